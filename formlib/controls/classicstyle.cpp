// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/classicstyle.h"

#include <QStyleFactory>
#include <QStyleOption>

namespace formlib {

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    // Qt's 24 pixels around a tab's caption make twenty short tabs wider than the page
    // control; the classic tab has 6 on each side.
    if (metric == PM_TabBarTabHSpace)
        return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    // The base style draws focus marks only once a key has moved the focus.
    if (element == PE_FrameFocusRect) {
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        if (focus) {
            QStyleOptionFocusRect shown = *focus;
            shown.state |= State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(element, &shown, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    // The focused push button is the one Enter clicks, and the classic look frames it in
    // black as well as marking its focus.
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton marked = *button;
            marked.features |=
                QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace formlib
