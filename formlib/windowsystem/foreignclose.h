// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace formlib {

// Tells a window that another program destroyed its native window (on X11, XDestroyWindow: a
// task manager, a script), so that it can close as by its close box and get a new native
// window when shown again; otherwise a modal window would go on blocking the windows under it
// with nothing left on the screen to answer.
class ForeignClose {
public:
    // `destroyed` runs from the event loop once the news has come, while `window` exists.
    // Once for each window.
    static void Watch(QWidget* window, std::function<void()> destroyed);
};

} // namespace formlib
