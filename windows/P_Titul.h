// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/form/tform.h"

namespace formlib {
class TButton;
class TImage;
class TLabel;
class TPanel;
} // namespace formlib

// The title window, the program's main window: closing it ends the program.
class TForm1 : public formlib::TForm {
    Q_OBJECT

public:
    formlib::TLabel* Label1 = nullptr;
    formlib::TLabel* Label2 = nullptr;
    formlib::TLabel* Label3 = nullptr;
    formlib::TLabel* Label4 = nullptr;
    formlib::TLabel* Label5 = nullptr;
    formlib::TLabel* Label6 = nullptr;
    formlib::TLabel* Label7 = nullptr;
    formlib::TLabel* Label8 = nullptr;
    formlib::TImage* Image1 = nullptr;
    formlib::TPanel* Panel1 = nullptr;
    formlib::TButton* Button1 = nullptr;
    formlib::TButton* Button2 = nullptr;

    void Button1Click();
    // Starts a test in the test window.
    void Button2Click();

private:
    const formlib::FormBindings& Bindings() const override;
};

extern TForm1* Form1;
