// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct xcb_connection_t;

namespace formlib {

// The program's connection to the X server when it runs on X11, otherwise nullptr: for what the
// window manager says or is asked directly, where Qt's own figures fall short.
xcb_connection_t* X11Connection();

} // namespace formlib
