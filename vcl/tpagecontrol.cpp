#include "vcl/tpagecontrol.h"

#include "vcl/focusorder.h"
#include "vcl/ttabsheet.h"

#include <QTabBar>

namespace vcl {

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabPosition(QTabWidget::North);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    tabBar()->setExpanding(false);
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::PageChanged);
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

void TPageControl::SelectNextPage(bool forward)
{
    if (count() == 0)
        return;
    setCurrentIndex((currentIndex() + (forward ? 1 : count() - 1)) % count());
}

void TPageControl::SetTabStop(bool tabStop)
{
    tabBar()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TPageControl::AddPage(TTabSheet* page)
{
    addTab(page, QString());
}

void TPageControl::PageChanged(int index)
{
    TTabSheet* page = Pages(index);
    const QWidget* focus = window()->focusWidget();
    if (!page || !focus)
        return;
    // Qt has already moved the focus off the page that went behind: onto the new page.
    // The classic rule takes the new page's first control rather than the one it remembers.
    if (focus != page && !page->isAncestorOf(focus))
        return;
    if (QWidget* first = FirstFocusable(page, FocusKind::AnyFocus))
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace vcl
