// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/P_Res.h"

#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/form/formbindings.h"

TU_Res* U_Res = nullptr;
// Starts at 0, the value seen before any test is finished.
quiz::Score LastScore = 0;

void TU_Res::Button1Click()
{
    Close();
}

const formlib::FormBindings& TU_Res::Bindings() const
{
    // Built on the first call and shared afterwards; being static, it outlives the reference
    // returned. The strings tie names to members.
    static const formlib::FormBindings bindings{
        {formlib::Member("Label1", &TU_Res::Label1), formlib::Member("Label2", &TU_Res::Label2),
         formlib::Member("Button1", &TU_Res::Button1)},
        {formlib::Handler("Button1Click", &TU_Res::Button1Click)}};
    return bindings;
}
