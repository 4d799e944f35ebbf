#include "formlib/tpagecontrol.h"

#include "formlib/focusorder.h"
#include "formlib/tform.h"
#include "formlib/ttabsheet.h"

#include <QTabBar>
#include <QToolButton>

namespace formlib {

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabPosition(QTabWidget::North);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    tabBar()->setExpanding(false);
    tabBar()->setFocusPolicy(Qt::StrongFocus);
    // The tab strip's scroll arrows are for the mouse; the focus never rests on them.
    for (QToolButton* arrow : tabBar()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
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
    TTabSheet* const behind = Pages(frontIndex_);
    frontIndex_ = index;
    TTabSheet* const front = Pages(index);
    auto* form = qobject_cast<TForm*>(window());
    if (!form || !behind || !front)
        return;
    // Qt has already moved a visible focus from the page gone behind onto the new one; the
    // classic rule takes the new page's first control rather than the one it remembers.
    const QWidget* focus = form->RememberedFocus();
    if (!focus || !(behind->isAncestorOf(focus) || front == focus || front->isAncestorOf(focus)))
        return;
    if (QWidget* first = FirstFocusable(front, FocusKind::AnyFocus))
        form->SetRememberedFocus(first);
}

} // namespace formlib
