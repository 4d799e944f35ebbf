// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace formlib {

// What a screen reader announces for a form: a dialog when it has a dialog's frame (its border
// style, or shown modally), else a window, named by its caption. Qt gives a plain widget window
// the role of a nameless pane. The application installs it once as it starts; doing it again
// does nothing.
void InstallAccessibleForms();

} // namespace formlib
