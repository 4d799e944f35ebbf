// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace formlib {

// A form whose native window another program destroys (on X11, XDestroyWindow: a task
// manager, a script) is closed as by its close box, and gets a new native window when it is
// shown again; otherwise a modal form would go on blocking the windows under it with nothing
// left on the screen to answer. Installed once for the application; more calls change nothing.
void WatchForeignClose();

} // namespace formlib
