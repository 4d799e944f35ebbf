// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/focusorder.h"

#include "formlib/controls/tcontrol.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace formlib {

namespace {

bool Accepts(const QWidget* w, FocusKind kind)
{
    if (kind == FocusKind::TabStop)
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    return w->focusPolicy() != Qt::NoFocus;
}

// A plain control is its own only stop.
FocusRoute RouteOf(QWidget* w, std::optional<FocusRoute> route)
{
    return route ? *route : FocusRoute{{w}, {}};
}

// The controls directly inside container, in TabOrder (creation order where none is given).
QList<QWidget*> TabOrderedControls(QWidget* container)
{
    struct Entry {
        int key;
        int index;
        QWidget* widget;
    };
    std::vector<Entry> entries;
    int index = 0;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (const auto* control = dynamic_cast<const TControl*>(child)) {
            entries.push_back(
                {control->TabOrder() >= 0 ? control->TabOrder() : index, index, child});
            ++index;
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    QList<QWidget*> ordered;
    for (const Entry& e : entries)
        ordered << e.widget;
    return ordered;
}

} // namespace

QWidget* FirstFocusable(QWidget* container, FocusKind kind)
{
    for (QWidget* c : TabOrderedControls(container)) {
        if (c->isHidden() || !c->isEnabled())
            continue;
        const FocusRoute route = RouteOf(c, dynamic_cast<TControl*>(c)->EntryRoute());
        for (QWidget* w : route.widgets) {
            if (Accepts(w, kind))
                return w;
        }
        for (QWidget* inner : route.containers) {
            if (QWidget* found = FirstFocusable(inner, kind))
                return found;
        }
    }
    return nullptr;
}

QList<QWidget*> FocusChain(QWidget* container)
{
    QList<QWidget*> chain;
    for (QWidget* c : TabOrderedControls(container)) {
        const FocusRoute route = RouteOf(c, dynamic_cast<TControl*>(c)->TabRoute());
        for (QWidget* w : route.widgets) {
            if (w->focusPolicy() != Qt::NoFocus)
                chain << w;
        }
        for (QWidget* inner : route.containers)
            chain << FocusChain(inner);
    }
    return chain;
}

} // namespace formlib
