// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tpagecontrol.h"

#include "formlib/controls/formnotice.h"
#include "formlib/controls/ttabsheet.h"

#include <QApplication>
#include <QTabBar>
#include <QToolButton>

namespace formlib {

// Turns pages behind a tab strip and tells the window which page left the front and which came. A
// page turned by a tab click, by SetActivePage or by a form key through TakeFormKey and
// SelectNextPage reaches CurrentChanged by Qt's signal, and the notice goes out from there. The
// strip stands for the control in focus matters: its focus policy is the Tab stop, and both focus
// routes begin with it.
TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent), TControl(this)
{
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    tabBar()->setExpanding(false);
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    // The tab strip's scroll arrows are for the mouse; the focus never rests on them.
    for (QToolButton* arrow : tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::CurrentChanged);
}

TTabSheet* TPageControl::ActivePage() const
{
    return qobject_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    setCurrentWidget(page);
}

TTabSheet* TPageControl::Pages(int index) const
{
    return qobject_cast<TTabSheet*>(widget(index));
}

void TPageControl::AddPage(TTabSheet* page)
{
    // In an empty control this already brings page to the front, so its PageChanged notice goes
    // out before pageControl_ is set.
    addTab(page, page->Caption());
    page->pageControl_ = this;
    connect(page, &TTabSheet::CaptionChanged, this,
            [this, page](const QString& caption) { setTabText(indexOf(page), caption); });
}

void TPageControl::SelectNextPage(bool forward)
{
    if (count() == 0)
        return;
    // Back is count() - 1 steps forward, which keeps the sum from going negative: from index 0 of
    // 3 pages, (0 + 2) % 3 gives 2.
    setCurrentIndex((currentIndex() + (forward ? 1 : count() - 1)) % count());
}

bool TPageControl::TabStop() const
{
    return tabBar()->focusPolicy() == Qt::StrongFocus;
}

void TPageControl::SetTabStop(bool tabStop)
{
    tabBar()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

std::optional<FocusRoute> TPageControl::TabRoute()
{
    FocusRoute route{{tabBar()}, {}};
    for (int i = 0; i < count(); ++i)
        route.containers << widget(i);
    return route;
}

// Offers the front page alone, where TabRoute lists them all.
std::optional<FocusRoute> TPageControl::EntryRoute()
{
    FocusRoute route{{tabBar()}, {}};
    if (QWidget* front = currentWidget())
        route.containers << front;
    return route;
}

bool TPageControl::IsFocusPart(const QWidget* part) const
{
    return part == tabBar();
}

bool TPageControl::TakeFormKey(FormKey key)
{
    if (key != FormKey::NextPage && key != FormKey::PreviousPage)
        return false;
    // Turned from outside, the pages take the focus onto their strip, so that the page that
    // comes to the front is the one a key then answers on, and is heard.
    if (const QWidget* focus = QApplication::focusWidget(); !focus || !isAncestorOf(focus))
        tabBar()->setFocus(Qt::ShortcutFocusReason);
    // Without pages nothing turns, yet the key still counts as used.
    SelectNextPage(key == FormKey::NextPage);
    return true;
}

void TPageControl::CurrentChanged(int index)
{
    // Must be read before frontIndex_ moves on; its initial -1 matches no widget, hence the null.
    TTabSheet* const behind = Pages(frontIndex_);
    frontIndex_ = index;
    FormNotice::PageChanged(behind, Pages(index)).SendFrom(this);
}

} // namespace formlib
