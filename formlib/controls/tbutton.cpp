// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tbutton.h"

#include "formlib/controls/formnotice.h"
#include "formlib/controls/handlerguard.h"

#include <QPalette>

namespace formlib {

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::Clicked);
}

bool TButton::TakeFormKey(FormKey key)
{
    // Outside a QDialog a focused QPushButton ignores Enter; the classic button clicks.
    const bool clicks = key == FormKey::Enter || (key == FormKey::Cancel && cancel_) ||
                        (key == FormKey::Default && default_);
    if (clicks)
        click();
    return clicks;
}

void TButton::SetStoredColor(QPalette& palette, const QColor& color)
{
    // The face is the button's colour; its background stays its parent's.
    palette.setColor(QPalette::Button, color);
}

void TButton::Clicked()
{
    FormNotice::ModalResult(modalResult_).SendFrom(this);
    if (onClick_)
        CallGuarded(onClick_);
}

} // namespace formlib
