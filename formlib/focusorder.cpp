/*
 * Finds the widget inside a container that gets the focus first, and the full order in which Tab
 * goes through it. Both walks take the controls sorted by tab order and descend by recursion into
 * panels and tab sheets. The search for the first one passes over hidden and disabled controls and
 * looks only into a page control's active page, while the chain keeps such controls and takes in
 * the pages of every tab.
 */
#include "formlib/focusorder.h"

#include "formlib/tcontrol.h"
#include "formlib/tpagecontrol.h"
#include "formlib/tpanel.h"
#include "formlib/tradiogroup.h"
#include "formlib/ttabsheet.h"

#include <QRadioButton>
#include <QTabBar>
#include <algorithm>

namespace formlib {

namespace {

bool Accepts(const QWidget* w, FocusKind kind)
{
    if (kind == FocusKind::TabStop)
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    return w->focusPolicy() != Qt::NoFocus;
}

bool IsContainer(const QWidget* w)
{
    return qobject_cast<const TPanel*>(w) || qobject_cast<const TTabSheet*>(w);
}

} // namespace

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
            // A control without a tab order is keyed by its place among the controls: tab orders
            // 2, -1, 0 give the keys 2, 1, 0, which reverses the three.
            entries.push_back(
                {control->TabOrder() >= 0 ? control->TabOrder() : index, index, child});
            ++index;
        }
    }
    // Only the keys are compared, so the sort has to be stable for controls with equal keys to
    // stay in the order they were found.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    QList<QWidget*> ordered;
    for (const Entry& e : entries)
        ordered << e.widget;
    return ordered;
}

QWidget* FirstFocusable(QWidget* container, FocusKind kind)
{
    for (QWidget* c : TabOrderedControls(container)) {
        if (c->isHidden() || !c->isEnabled())
            continue;
        if (auto* group = qobject_cast<TRadioGroup*>(c)) {
            // A group is entered at its chosen button. The group itself is tried only when there
            // is no such button, not when the button refuses the focus.
            if (QWidget* chosen = group->ItemButton(group->ItemIndex())) {
                if (Accepts(chosen, kind))
                    return chosen;
            } else if (Accepts(group, kind)) {
                return group;
            }
        } else if (auto* pages = qobject_cast<TPageControl*>(c)) {
            if (Accepts(pages->tabBar(), kind))
                return pages->tabBar();
            if (TTabSheet* page = pages->ActivePage()) {
                // A page with nothing to focus does not end the search, which goes on with the
                // next control.
                if (QWidget* inner = FirstFocusable(page, kind))
                    return inner;
            }
        } else if (IsContainer(c)) {
            if (QWidget* inner = FirstFocusable(c, kind))
                return inner;
        } else if (Accepts(c, kind)) {
            return c;
        }
    }
    return nullptr;
}

QList<QWidget*> FocusChain(QWidget* container)
{
    QList<QWidget*> chain;
    for (QWidget* c : TabOrderedControls(container)) {
        if (auto* group = qobject_cast<TRadioGroup*>(c)) {
            chain << group;
            for (int i = 0; i < group->ItemCount(); ++i)
                chain << group->ItemButton(i);
        } else if (auto* pages = qobject_cast<TPageControl*>(c)) {
            chain << pages->tabBar();
            for (int i = 0; i < pages->PageCount(); ++i)
                chain << FocusChain(pages->Pages(i));
        } else if (IsContainer(c)) {
            chain << FocusChain(c);
        } else if (c->focusPolicy() != Qt::NoFocus) {
            chain << c;
        }
    }
    return chain;
}

} // namespace formlib
