/*
 * Sends Qt's clicked signal and direct Click() calls down one path.
 */
#include "formlib/tbutton.h"

#include "formlib/tapplication.h"
#include "formlib/tform.h"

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
    // ShowModal looks at the result again after the handler returns, so a handler can put it back
    // to mrNone and keep the form open.
    if (auto* form = qobject_cast<TForm*>(window()))
        form->SetModalResult(modalResult_);
    if (onClick_)
        CallGuarded(onClick_);
}

} // namespace formlib
