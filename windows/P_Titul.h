#pragma once

#include "vcl/tform.h"

namespace vcl {
class TButton;
class TImage;
class TLabel;
class TPanel;
} // namespace vcl

// The title window, the program's main window: closing it ends the program.
class TForm1 : public vcl::TForm {
    Q_OBJECT

public:
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TLabel* Label5 = nullptr;
    vcl::TLabel* Label6 = nullptr;
    vcl::TLabel* Label7 = nullptr;
    vcl::TLabel* Label8 = nullptr;
    vcl::TImage* Image1 = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;

    void Button1Click();
    // Starts a test: every choice cleared, page 1 in front, the test window shown modally.
    void Button2Click();

private:
    const vcl::TBindings& Bindings() const override;
};

extern TForm1* Form1;
