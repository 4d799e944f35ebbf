// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tcontrol.h"

#include <QWidget>
#include <array>

namespace formlib {

void TControl::SetLoading(bool loading)
{
    loading_ = loading;
    if (!loading)
        Loaded();
}

void AlignChildren(QWidget* container, QRect area)
{
    static constexpr std::array order{TAlign::alTop, TAlign::alBottom, TAlign::alLeft,
                                      TAlign::alRight, TAlign::alClient};
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const TAlign align : order) {
        for (QWidget* child : children) {
            const auto* control = dynamic_cast<TControl*>(child);
            if (!control || control->Align() != align || child->isHidden())
                continue;
            QRect r = child->geometry();
            switch (align) {
            case TAlign::alTop:
                r = QRect(area.left(), area.top(), area.width(), r.height());
                area.setTop(r.bottom() + 1);
                break;
            case TAlign::alBottom:
                r = QRect(area.left(), area.bottom() + 1 - r.height(), area.width(), r.height());
                area.setBottom(r.top() - 1);
                break;
            case TAlign::alLeft:
                r = QRect(area.left(), area.top(), r.width(), area.height());
                area.setLeft(r.right() + 1);
                break;
            case TAlign::alRight:
                r = QRect(area.right() + 1 - r.width(), area.top(), r.width(), area.height());
                area.setRight(r.left() - 1);
                break;
            case TAlign::alClient:
                r = area;
                break;
            case TAlign::alNone:
                break;
            }
            child->setGeometry(r);
        }
    }
}

} // namespace formlib
