// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/windowsystem/modalparent.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace formlib {

QWidget* ModalParent::Opener(QWidget* active)
{
    // Modal forms can nest: the front one blocks the others, `active` perhaps among them.
    if (QWidget* const modal = QApplication::activeModalWidget())
        return modal;
    return active;
}

void ModalParent::Tie(QWidget& modal, QWidget* opener)
{
    QWindow* const window = modal.windowHandle();
    QWindow* const parent = opener ? opener->window()->windowHandle() : nullptr;
    // An opener inside `modal` would make the window its own parent, so that is skipped; a null
    // parent passes and clears an earlier tie.
    if (window && parent != window)
        window->setTransientParent(parent);
}

} // namespace formlib
