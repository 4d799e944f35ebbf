// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QString;
class QWidget;

namespace formlib {

// A face of the layer's own, whose description is its help text as well: screen readers on
// Windows read one or the other (UI Automation's full description and help text). Faces say
// their texts in Text().
class DescribedAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const final
    {
        return Text(t == QAccessible::Help ? QAccessible::Description : t);
    }

protected:
    virtual QString Text(QAccessible::Text t) const { return QAccessibleWidget::text(t); }
};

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
