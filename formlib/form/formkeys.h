// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/events.h"
#include "formlib/controls/tcontrol.h"

class QKeyEvent;
class QWidget;

namespace formlib {

// The keys a form sees before its focused control: the KeyPreview handler, Esc for the
// Cancel button, Enter for the focused or the Default button, and Ctrl+Tab for the pages
// around the focus or else the form's first page control.
// One application-wide event filter hands every key press to the keys of its window.
class FormKeys {
public:
    explicit FormKeys(QWidget& window);
    ~FormKeys();
    FormKeys(const FormKeys&) = delete;
    FormKeys& operator=(const FormKeys&) = delete;

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }

    // Set while a modal form has its result but has not closed yet: the handler that set it
    // may still be running, and a key typed meanwhile belongs to no window.
    void SetEnding(bool ending) { ending_ = ending; }
    // Called as the window is shown.
    void Showing();
    // Shown, not ending and blocked by no modal window: a form that is not acts on no key.
    bool Answering() const;
    // True when the key was used up here; otherwise it goes on to receiver.
    bool Take(QWidget* receiver, const QKeyEvent* event);

private:
    bool Preview(const QKeyEvent* event);
    bool DialogKey(QWidget* receiver, const QKeyEvent* event);
    // Offers key to the form's shown and enabled controls in creation order, until one takes it.
    bool OfferToControls(FormKey key) const;

    QWidget& window_;
    bool keyPreview_ = false;
    bool ending_ = false;
    TKeyEvent onKeyDown_;
};

} // namespace formlib
