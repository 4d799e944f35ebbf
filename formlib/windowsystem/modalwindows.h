// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

namespace formlib {

// Keeps a modal form where a pupil can reach it, whatever the window manager does. While shown
// modally its frame is a dialog's, asking for no minimise and no maximise box; and a modal
// window minimised anyway comes back to the front as soon as a window it blocks is on the
// screen, since nothing else on the screen can answer the pupil then.
class ModalWindows {
public:
    // The frame a form has while it is shown modally.
    static Qt::WindowFlags ModalFrame(Qt::WindowFlags flags);
    // Follows the state of a window from its first showing on; more calls change nothing.
    static void Watch(QWidget* window);
};

} // namespace formlib
