// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/P_Titul.h"

#include "formlib/controls/tbutton.h"
#include "formlib/controls/timage.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpanel.h"
#include "formlib/form/formbindings.h"
#include "windows/P_Test.h"

// Handles the title window's commands: Button1Click closes it, and Button2Click hands control to
// the test window's StartTest.
TForm1* Form1 = nullptr;

void TForm1::Button1Click()
{
    Close();
}

void TForm1::Button2Click()
{
    // U_Test must already be created, as it starts out null. StartTest clears old choices, so each
    // click begins a blank test.
    U_Test->StartTest();
}

const formlib::FormBindings& TForm1::Bindings() const
{
    // Built once, on the first call. It holds member pointers, not object addresses, so one table
    // can serve any TForm1 instance.
    static const formlib::FormBindings bindings{
        {formlib::Member("Label1", &TForm1::Label1), formlib::Member("Label2", &TForm1::Label2),
         formlib::Member("Label3", &TForm1::Label3), formlib::Member("Label4", &TForm1::Label4),
         formlib::Member("Label5", &TForm1::Label5), formlib::Member("Label6", &TForm1::Label6),
         formlib::Member("Label7", &TForm1::Label7), formlib::Member("Label8", &TForm1::Label8),
         formlib::Member("Image1", &TForm1::Image1), formlib::Member("Panel1", &TForm1::Panel1),
         formlib::Member("Button1", &TForm1::Button1),
         formlib::Member("Button2", &TForm1::Button2)},
        {formlib::Handler("Button1Click", &TForm1::Button1Click),
         formlib::Handler("Button2Click", &TForm1::Button2Click)}};
    return bindings;
}
