// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace formlib {

// How much the window manager's frame adds to a window's client, counted as the definitions
// count their sizes. A window manager draws its frame in the screen's own pixels and knows
// nothing of a scale factor the program is given, so at scale 2 the frame of a window is as
// many pixels as at scale 1 while its client is twice as many: an outer size less the frame
// in Qt's logical pixels would give the client half the frame's height again. Where the
// program draws the frame itself (Wayland), the frame scales with it. Windows scales the frame
// it draws with the screen's dots per inch, though not by the scale factor: there the frame is
// counted as Windows would draw it at 96 dpi, so that the client is the design's at any scale.
// Null while the window manager has not said.
QSize WindowManagerFrame(const QWidget& window);

// The frame as the window manager draws it, in screen pixels, where it says so in screen pixels
// (X11); nullopt elsewhere or while it has not said.
std::optional<QMargins> ScreenFrame(const QWidget& window);

// Where the top-left corner of `window`'s frame, `frame` as ScreenFrame gave it, is in screen
// pixels, where the window system says so in them (X11); nullopt elsewhere.
std::optional<QPoint> ScreenFramePlace(const QWidget& window, const QMargins& frame);

// The size of the screen `window` is on, in screen pixels, where the window system says so in
// them (X11); nullopt elsewhere. Qt's logical size of it, scaled back, may be a pixel off.
std::optional<QSize> ScreenSizeInPixels(const QWidget& window);

// Puts the top-left corner of `window`'s frame, `frame` as ScreenFrame gave it, at `at` in screen
// pixels, where the window system takes a place in them (X11; nothing is done elsewhere). Qt
// places a window in whole logical pixels, which under a scale factor may miss the pixel where a
// frame belongs.
void PlaceFrameInScreenPixels(const QWidget& window, const QMargins& frame, QPoint at);

} // namespace formlib
