// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace formlib {

// Whether the program runs on Wayland, which differs from X11 in what a program may know and
// do: it reports no window positions and lets no program place its windows (the compositor
// does), it never reports a window minimised or back from it, and a state it sends (such as
// maximised) binds the window's size once acknowledged.
bool OnWayland();

} // namespace formlib
