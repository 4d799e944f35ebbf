// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/events.h"
#include "formlib/controls/tcontrol.h"

#include <QPushButton>

namespace formlib {

// A push button. Clicking it (mouse, space, Enter, Esc for the cancel button, or Click())
// first announces its ModalResult, which its form takes over, then runs OnClick.
class TButton : public QPushButton, public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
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
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void SetTabStop(bool tabStop);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    void Click();

signals:
    // Emitted on every click before OnClick runs.
    void ModalResultClicked(int modalResult);

private:
    int modalResult_ = 0;
    bool cancel_ = false;
    bool default_ = false;
    TNotifyEvent onClick_;
};

} // namespace formlib
