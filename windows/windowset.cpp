// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/windowset.h"

#include "formlib/application/tapplication.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

// Creates the three windows and lists them in the same order. WindowSet copies the global
// pointers, so call it after CreateWindowSet.
void CreateWindowSet()
{
    formlib::Application->CreateForm(Form1);
    formlib::Application->CreateForm(U_Test);
    formlib::Application->CreateForm(U_Res);
}

QList<formlib::TForm*> WindowSet()
{
    return {Form1, U_Test, U_Res};
}
