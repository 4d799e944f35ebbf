// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace formlib {

// What a screen reader announces for a form: a dialog when it has a dialog's frame (its border
// style, or shown modally), else a window, named by its caption. Qt gives a plain widget window
// the role of a nameless pane. It is described by its hint and, as a dialog, by the texts of its
// labels that stand for no control, since screen readers read only some of them on their own.
// The application installs it, with the controls' faces, once as it starts; doing it again
// does nothing.
void InstallAccessibleForms();

} // namespace formlib
