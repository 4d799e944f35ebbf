// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/tcontrol.h"

#include <QLabel>
#include <QPointer>

namespace formlib {

// Static text, always plain. With AutoSize and without WordWrap it takes exactly the size
// of its one-line text; otherwise it is a fixed box that wraps and clips. The control it stands
// for (FocusControl) is called by its caption, so a screen reader names that control as the
// label does on the screen.
class TLabel : public QLabel, public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(QWidget* FocusControl READ FocusControl WRITE SetFocusControl)
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* control);

    // A transparent label leaves its background to its parent.
    void SetStoredColor(QPalette& palette, const QColor& color) override;

protected:
    void Loaded() override { AdjustBounds(); }
    void changeEvent(QEvent* event) override;

private:
    // Re-applies the automatic size.
    void AdjustBounds();
    void NameFocusControl();

    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    QPointer<QWidget> focusControl_;
};

} // namespace formlib
