// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tlabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace formlib {

TLabel::TLabel(QWidget* parent) : QLabel(parent), TControl(this)
{
    // QLabel would guess rich text from the content and collapse spaces.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    AdjustBounds();
    NameFocusControl();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    if (transparent)
        setAutoFillBackground(false);
}

void TLabel::SetStoredColor(QPalette& palette, const QColor& color)
{
    if (transparent_)
        palette.setColor(QPalette::Window, color);
    else
        FillBackground(*this, palette, color);
}

void TLabel::SetFocusControl(QWidget* control)
{
    // The control this label named before goes back to its own name.
    if (focusControl_ && focusControl_ != control)
        focusControl_->setAccessibleName(QString());
    focusControl_ = control;
    NameFocusControl();
}

void TLabel::NameFocusControl()
{
    if (focusControl_)
        focusControl_->setAccessibleName(text());
}

void TLabel::AdjustBounds()
{
    if (Loading())
        return;
    const bool oneLine = autoSize_ && !wordWrap_;
    // A fixed box wraps what is too wide; the one-line label must never wrap.
    setWordWrap(!oneLine);
    if (!oneLine)
        return;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(text()), metrics.height());
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

} // namespace formlib
