// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace formlib {

// The faces that screen readers get of the controls, where Qt's own would hide what the screen
// shows or say it twice:
// - a panel with a caption reads as static text (a captionless one is a pane of controls), a
//   picture as a graphic described by its hint;
// - a page control is its tab strip, whose tabs are the pages themselves, each named by its
//   caption and described by its hint or else by its labels' texts; the strip is named and
//   described by the page in front;
// - a label says whom it stands for: its FocusControl, or else, in a dialog, the dialog, which
//   then reads it in its description;
// - a choice is a radio button that tells its place among its group's choices (the group's
//   PlaceHint) and is not labelled by its group again, as it sits inside it.
// The application installs them once as it starts; doing it again does nothing.
void InstallAccessibleControls();

enum class LabelKind { Any, Free };

// The captions of the labels shown inside container, one a line, in the order they were
// made; Free takes only the labels that stand for no control.
QString LabelTexts(const QWidget* container, LabelKind kind);

} // namespace formlib
