// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window whose definition the application tests embed as the resource TMAINWINDOW.
#include "formlib/controls/tbutton.h"
#include "formlib/form/formbindings.h"
#include "formlib/form/tform.h"

class TMainWindow : public formlib::TForm {
    Q_OBJECT
public:
    formlib::TButton* CloseButton = nullptr;
    // Tells whether the global MainWindow already pointed at this form at the latest call of
    // Bindings().
    bool referenceSetBeforeLoading = false;
    void CloseButtonClick() { Close(); }

private:
    const formlib::FormBindings& Bindings() const override;
};

inline TMainWindow* MainWindow = nullptr;

inline const formlib::FormBindings& TMainWindow::Bindings() const
{
    // The cast is needed because Bindings() is const. The flag stays false if the form is asked
    // for its bindings before the caller's pointer is set.
    const_cast<TMainWindow*>(this)->referenceSetBeforeLoading = MainWindow == this;
    static const formlib::FormBindings bindings{
        {formlib::Member("CloseButton", &TMainWindow::CloseButton)},
        {formlib::Handler("CloseButtonClick", &TMainWindow::CloseButtonClick)}};
    return bindings;
}
