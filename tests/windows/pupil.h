// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a pupil does to the program's windows, for the scenario tests: the windows are created
// as the program creates them, and keys go to whatever has the focus.

#include <QList>
#include <Qt>
#include <functional>

class QWidget;

namespace formlib {
class TForm;
}

namespace pupil {

// Initialises the application and creates the windows as the program does (CreateWindowSet), once
// per test process.
void StartProgram();

// Presses a key where the keyboard focus is (or on the active window).
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

void Click(QWidget* widget);

// Every top-level window on the screen, of the program's set or not, in the program's order.
QList<QWidget*> ShownWindows();

// Runs `inside` once `form` has been shown modally by `open`, and returns when `open` does.
// A form not made active within thirty seconds, or still open thirty seconds after `inside`, is
// closed and fails the test: deadlines a loaded machine keeps.
void WhileModal(formlib::TForm* form, const std::function<void()>& open,
                const std::function<void()>& inside);

} // namespace pupil
