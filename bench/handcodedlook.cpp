// SPDX-License-Identifier: GPL-3.0-or-later
#include "handcodedlook.h"

#include <QStyleFactory>
#include <QStyleOption>

// Adjusts Qt's "Windows" style through a proxy and supplies a matching palette, which the caller
// has to install separately. The proxy owns the base style created here. Each override changes one
// case and forwards the rest to QProxyStyle; the drawing ones alter a copy of the option, since
// the original is const. The base style draws its parts through the proxy, so a focus mark inside
// a button also passes through drawPrimitive.
HandCodedStyle::HandCodedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int HandCodedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const
{
    // The total for both sides of a tab's caption, so about 6 pixels each.
    if (metric == PM_TabBarTabHSpace)
        return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void HandCodedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const
{
    // The cast gives null for a missing option or one of another type, and such calls fall through
    // unchanged.
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        focus && element == PE_FrameFocusRect) {
        QStyleOptionFocusRect shown = *focus;
        // The base style leaves out the focus mark until the keyboard has moved the focus; this
        // flag makes it draw at once.
        shown.state |= State_KeyboardFocusChange;
        QProxyStyle::drawPrimitive(element, &shown, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void HandCodedStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Testing button first also covers a null option, so reading its state here is valid.
    if (button && element == CE_PushButton && (option->state & State_HasFocus)) {
        QStyleOptionButton marked = *button;
        // DefaultButton is what makes the base style draw the extra frame. Only the copy has it,
        // so the widget's own default setting is unaffected.
        marked.features |=
            QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
        QProxyStyle::drawControl(element, &marked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QPalette HandCodedPalette()
{
    const QColor face(240, 240, 240);
    const QColor text(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor shadow(160, 160, 160);
    const QColor link(0, 102, 204);
    const QColor grey(109, 109, 109);
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, face},
        {QPalette::WindowText, text},
        {QPalette::Base, white},
        {QPalette::AlternateBase, face},
        {QPalette::Text, text},
        {QPalette::Button, face},
        {QPalette::ButtonText, text},
        {QPalette::BrightText, white},
        {QPalette::Light, white},
        {QPalette::Midlight, QColor(227, 227, 227)},
        {QPalette::Mid, shadow},
        {QPalette::Dark, shadow},
        {QPalette::Shadow, QColor(105, 105, 105)},
        {QPalette::Highlight, QColor(0, 120, 215)},
        {QPalette::HighlightedText, white},
        {QPalette::ToolTipBase, QColor(255, 255, 225)},
        {QPalette::ToolTipText, text},
        {QPalette::PlaceholderText, grey},
        {QPalette::Link, link},
        {QPalette::LinkVisited, link},
    };
    // Without a colour group, setColor writes the active, inactive and disabled groups alike.
    for (const auto& [role, colour] : roles)
        palette.setColor(role, colour);
    // Has to follow the loop above, which would otherwise overwrite the disabled grey of 109 with
    // black.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}
