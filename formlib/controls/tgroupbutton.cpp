// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tgroupbutton.h"

namespace formlib {

TGroupButton::TGroupButton(const QString& text, QWidget* parent,
                           std::function<void()> tabStopChanged)
    : QRadioButton(text, parent), tabStopChanged_(std::move(tabStopChanged))
{
}

bool TGroupButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void TGroupButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    tabStopChanged_();
}

void TGroupButton::checkStateSet()
{
    QRadioButton::checkStateSet();
    tabStopChanged_();
}

void TGroupButton::nextCheckState()
{
    // Every click comes here, by the mouse, the space bar or click(); Qt sets the check of a
    // click by the mouse or the space bar without telling checkStateSet().
    QRadioButton::nextCheckState();
    tabStopChanged_();
    setFocus(Qt::MouseFocusReason);
}

} // namespace formlib
