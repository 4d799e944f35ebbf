// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/events.h"
#include "formlib/controls/tcontrol.h"

#include <QPushButton>

namespace formlib {

// A push button. Every click (mouse, space, Enter when focused, Esc for the Cancel button,
// Enter for the Default one, or Click()) first tells its window its ModalResult, which a form
// takes over, then runs OnClick.
class TButton : public QPushButton, public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
public:
    explicit TButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    bool Default() const { return default_; }
    void SetDefault(bool isDefault) { default_ = isDefault; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    // The contract's name for Qt's click(): nothing happens while the button is disabled.
    void Click() { click(); }

    bool TakeFormKey(FormKey key) override;
    void SetStoredColor(QPalette& palette, const QColor& color) override;

private:
    void Clicked();

    int modalResult_ = 0;
    bool cancel_ = false;
    bool default_ = false;
    TNotifyEvent onClick_;
};

} // namespace formlib
