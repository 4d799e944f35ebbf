// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace formlib {

// Ties a form shown modally to the window it is opened from, so that no window manager or
// compositor raises the blocked window over it. Qt sends the tie when the window is mapped:
// on X11 as WM_TRANSIENT_FOR (without one a dialog names Qt's hidden group leader), on Wayland
// as xdg_toplevel.set_parent (without one the dialog has no parent at all).
class ModalParent {
public:
    // The window a form about to be shown modally is opened from: the modal form in front,
    // else `active`, the window that was active before.
    static QWidget* Opener(QWidget* active);
    // Ties `modal` to `opener`'s window, nullptr unties it; sent with the next mapping, so
    // called once the native window exists and before it is mapped (on the show event).
    static void Tie(QWidget& modal, QWidget* opener);
};

} // namespace formlib
