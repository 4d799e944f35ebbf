// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tbutton.h"

#include "formlib/controls/handlerguard.h"

namespace formlib {

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::Click);
}

void TButton::SetTabStop(bool tabStop)
{
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TButton::Click()
{
    emit ModalResultClicked(modalResult_);
    if (onClick_)
        CallGuarded(onClick_);
}

} // namespace formlib
