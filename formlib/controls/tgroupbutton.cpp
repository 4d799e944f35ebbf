// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tgroupbutton.h"

namespace formlib {

TGroupButton::TGroupButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

bool TGroupButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void TGroupButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    emit FocusEntered();
}

void TGroupButton::nextCheckState()
{
    // Every click comes here, by the mouse, the space bar or click().
    QRadioButton::nextCheckState();
    setFocus(Qt::MouseFocusReason);
}

} // namespace formlib
