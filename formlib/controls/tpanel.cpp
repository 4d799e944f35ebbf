// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tpanel.h"

#include <QAccessible>
#include <QPainter>
#include <qdrawutil.h>

namespace formlib {

TPanel::TPanel(QWidget* parent) : QWidget(parent), TControl(this)
{
    setAutoFillBackground(true);
}

void TPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
    // A screen reader reads the caption as the panel's name.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    bevelOuter_ = bevel;
    Realign();
}

void TPanel::SetBevelInner(TBevelCut bevel)
{
    bevelInner_ = bevel;
    Realign();
}

void TPanel::SetBorderWidth(int width)
{
    borderWidth_ = width;
    Realign();
}

QRect TPanel::ClientRect() const
{
    // Each bevel is one pixel thick: two bevels and a border of 3 give an inset of 5 on every
    // side.
    const int bevels = (bevelOuter_ != TBevelCut::bvNone) + (bevelInner_ != TBevelCut::bvNone);
    const int inset = bevels + borderWidth_;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanel::Realign()
{
    // The form aligns everything once it is loaded.
    if (Loading())
        return;
    AlignChildren(this, ClientRect());
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    for (const TBevelCut bevel : {bevelOuter_, bevelInner_}) {
        if (bevel == TBevelCut::bvNone)
            continue;
        qDrawShadePanel(&painter, r, palette(), bevel == TBevelCut::bvLowered, 1);
        // The border lies between the outer and the inner bevel.
        r.adjust(1 + borderWidth_, 1 + borderWidth_, -1 - borderWidth_, -1 - borderWidth_);
    }
    // The painter's pen is already the widget's text colour.
    if (!caption_.isEmpty())
        painter.drawText(ClientRect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void TPanel::resizeEvent(QResizeEvent*)
{
    Realign();
}

} // namespace formlib
