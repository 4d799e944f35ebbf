// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/clientlayout.h"

#include "formlib/controls/tcontrol.h"

#include <QEvent>
#include <QWidget>

namespace formlib {

ClientLayout::ClientLayout(QWidget* client) : QObject(client), client_(client) {}

void ClientLayout::Loaded()
{
    client_->installEventFilter(this);
    const QList<QWidget*> children = client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        child->installEventFilter(this);
    AlignChildren(client_, client_->rect());
    // findChildren lists a widget ahead of its own descendants, so each Realign works inside a
    // parent that already has its size.
    for (QWidget* w : client_->findChildren<QWidget*>()) {
        if (TControl* control = ControlOf(w))
            control->Realign();
    }
    UpdateExtent();
}

bool ClientLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize)
        return false;
    if (watched == client_) {
        // A move of the client leaves its rect() as it was, so only a resize places the children
        // again.
        if (event->type() == QEvent::Resize)
            AlignChildren(client_, client_->rect());
    } else {
        // Children move in bursts (a window shown, a panel aligned): the extent follows once.
        extentUpdate_.Ask(this, [this] { UpdateExtent(); });
    }
    return false;
}

void ClientLayout::UpdateExtent()
{
    QSize extent(0, 0);
    for (const QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const TControl* control = ControlOf(child);
        // Aligned children take their size from the client; counting them would stop the minimum
        // from ever shrinking below the current size.
        if (!control || control->Align() != TAlign::alNone || child->isHidden())
            continue;
        // QRect::right() is left + width - 1, hence the + 1: a control at x 10 that is 100 wide
        // has right() 109 and needs an extent of 110.
        extent =
            extent.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
    }
    client_->setMinimumSize(extent);
}

} // namespace formlib
