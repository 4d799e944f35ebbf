// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace formlib {

// The faces that screen readers get of the controls Qt would show as nameless panes: a panel
// with a caption reads as static text (a captionless one is a pane of controls), a picture as a
// graphic described by its hint. The application installs them once as it starts; doing it
// again does nothing.
void InstallAccessibleControls();

} // namespace formlib
