// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/focusorder.h"

#include "formlib/controls/tcontrol.h"

#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace formlib {

namespace {

bool Accepts(const QWidget* w, FocusKind kind)
{
    // Qt::StrongFocus contains the TabFocus bit and passes for both kinds; Qt::ClickFocus lacks it
    // and passes for AnyFocus only.
    if (kind == FocusKind::TabStop)
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    return w->focusPolicy() != Qt::NoFocus;
}

// A plain control is its own only stop.
FocusRoute RouteOf(QWidget* w, std::optional<FocusRoute> route)
{
    // No route and an empty route differ: without one the widget stands for itself, while a route
    // with empty lists offers no stop at all.
    return route ? std::move(*route) : FocusRoute{{w}, {}};
}

struct OrderedControl {
    QWidget* widget;
    TControl* control;
};

// The controls directly inside container, in TabOrder (creation order where none is given).
std::vector<OrderedControl> TabOrderedControls(QWidget* container)
{
    struct Entry {
        int key;
        int index;
        OrderedControl control;
    };
    std::vector<Entry> entries;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (TControl* control = ControlOf(child)) {
            // Counts the controls so far, so other child widgets leave no gaps in the numbering.
            const int index = int(entries.size());
            // A given TabOrder can tie with a creation index: a first control with TabOrder 1 and
            // a second with none both get key 1, and the first stays ahead.
            entries.push_back(
                {control->TabOrder() >= 0 ? control->TabOrder() : index, index, {child, control}});
        }
    }
    // The creation order breaks ties, so a plain sort does: it needs no buffer of its own.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
    std::vector<OrderedControl> ordered;
    ordered.reserve(entries.size());
    for (const Entry& e : entries)
        ordered.push_back(e.control);
    return ordered;
}

// Appends to the caller's list, so nested containers land in place, straight after the widgets of
// the control they belong to. Hidden and disabled controls are kept, unlike in FirstFocusable.
void AppendFocusChain(QWidget* container, QList<QWidget*>& chain)
{
    for (const auto& [c, control] : TabOrderedControls(container)) {
        const FocusRoute route = RouteOf(c, control->TabRoute());
        for (QWidget* w : route.widgets) {
            if (w->focusPolicy() != Qt::NoFocus)
                chain << w;
        }
        for (QWidget* inner : route.containers)
            AppendFocusChain(inner, chain);
    }
}

} // namespace

QWidget* FirstFocusable(QWidget* container, FocusKind kind)
{
    for (const auto& [c, control] : TabOrderedControls(container)) {
        // Skipping a control skips all it contains. isHidden() stays false for a child that was
        // not hidden itself while its window is not shown yet, so the search also works before the
        // first showing.
        if (c->isHidden() || !c->isEnabled())
            continue;
        const FocusRoute route = RouteOf(c, control->EntryRoute());
        for (QWidget* w : route.widgets) {
            if (Accepts(w, kind))
                return w;
        }
        for (QWidget* inner : route.containers) {
            // An inner container without a match yields nullptr, and the search moves on to the
            // next container and then the next control.
            if (QWidget* found = FirstFocusable(inner, kind))
                return found;
        }
    }
    return nullptr;
}

QList<QWidget*> FocusChain(QWidget* container)
{
    QList<QWidget*> chain;
    AppendFocusChain(container, chain);
    return chain;
}

} // namespace formlib
