// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

namespace formlib {

enum class FocusKind { TabStop, AnyFocus };

// The first control inside container, in tab order, that is shown, enabled and can take the
// focus (as a Tab stop, or at all), looked for along each control's EntryRoute.
QWidget* FirstFocusable(QWidget* container, FocusKind kind);

// Every widget inside container that can take the focus, in the order Tab visits them,
// along each control's TabRoute.
QList<QWidget*> FocusChain(QWidget* container);

} // namespace formlib
