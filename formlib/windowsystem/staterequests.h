// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace formlib {

// Answers the window states a form is asked into and cannot hold. A window manager or
// compositor may maximise or make full screen a fixed-size form whatever its hints say: the
// form goes back to its normal state. On Wayland that request is a configure Qt has already
// acknowledged, and the form's next frame, of its fixed size, would break the protocol and
// end the program; the form is mapped afresh instead, as a new window in its normal state.
// Wayland also never reports a window back from being minimised, so a modal form minimised
// there is mapped afresh at once: the windows it blocks cannot answer the pupil meanwhile, and so
// is one whose keyboard the compositor hands to a window it blocks, as a compositor does that
// minimises it by a request of its own and says nothing; any other form minimised there is
// mapped afresh when the program hands it the keyboard back.
class StateRequests {
public:
    // Follows the window's state from its first showing on; more calls change nothing.
    static void Watch(QWidget* window);
    // Called before the program hands the keyboard back to a form: on Wayland one minimised
    // since it was last active is mapped afresh, as no request there brings it back.
    static void BringBack(QWidget* window);
};

} // namespace formlib
