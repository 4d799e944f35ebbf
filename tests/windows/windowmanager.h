// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The X11 window manager as the X11 tests see it: what the X server says of a window, requests
// sent as another program (a task bar, xdotool) sends them, and a way to know that the window
// manager has acted on every request made before, rather than guessing a time for it.

#include <QtGlobal>

class QWidget;

namespace windowmanager {

// Mapped and shown on the screen, as the X server says, whatever Qt believes.
bool Viewable(const QWidget* window);

// Sends the window manager a client message about `window` through the root window, on the
// program's own connection: Qt learns of its outcome only from the window manager.
void Ask(const QWidget* window, const char* request, quint32 first, quint32 second = 0);

// Blocks the program's thread until the window manager has acted on every request the program
// has made so far, then lets the program read all the news of the window system up to then.
// The proof is a later request of our own about `managed` (a window the window manager
// manages) that it answers by writing that window's state, which it does only after the
// requests before. False when no answer came within the deadline.
bool CaughtUp(const QWidget* managed);

} // namespace windowmanager
