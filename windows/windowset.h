// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace formlib {
class TForm;
}

// Creates the program's windows in the order the program relies on: the title window Form1
// first, which so becomes the main window, then U_Test and U_Res, both hidden. The application
// must be initialised; its message loop shows the title window. The program, its tests and the
// benchmark all start through this.
void CreateWindowSet();

// The windows CreateWindowSet made, in its order: every window the program shows is one of them.
QList<formlib::TForm*> WindowSet();
