#pragma once

#include "formlib/tbindings.h"
#include "formlib/tcontrol.h"

#include <QPushButton>

namespace formlib {

// A push button. Clicking it (mouse, space, Enter, Esc for the cancel button, or Click())
// first copies its ModalResult to the form, then runs OnClick.
class TButton : public QPushButton, public TControl {
    Q_OBJECT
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
    void SetTabStop(bool tabStop);
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    void Click();

private:
    int modalResult_ = 0;
    bool cancel_ = false;
    bool default_ = false;
    TNotifyEvent onClick_;
};

} // namespace formlib
