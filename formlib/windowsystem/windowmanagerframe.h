// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace formlib {

// How much the window manager's frame adds to a window's client, counted as the definitions
// count their sizes. A window manager draws its frame in the screen's own pixels and knows
// nothing of a scale factor the program is given, so at scale 2 the frame of a window is as
// many pixels as at scale 1 while its client is twice as many: an outer size less the frame
// in Qt's logical pixels would give the client half the frame's height again. Where the
// program draws the frame itself (Wayland), the frame scales with it. Null while the window
// manager has not said.
QSize WindowManagerFrame(const QWidget& window);

} // namespace formlib
