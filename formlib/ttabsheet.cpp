/*
 * Each sheet adds itself to the page control it is given, which must not be null, and realigns its
 * children on every resize.
 */
#include "formlib/ttabsheet.h"

#include "formlib/tpagecontrol.h"

namespace formlib {

TTabSheet::TTabSheet(TPageControl* pageControl) : pageControl_(pageControl)
{
    setFocusPolicy(Qt::NoFocus);
    pageControl->AddPage(this);
}

void TTabSheet::SetCaption(const QString& caption)
{
    caption_ = caption;
    // The tab is found by index, so the sheet must already have been added.
    pageControl_->setTabText(PageIndex(), caption);
}

int TTabSheet::PageIndex() const
{
    return pageControl_->indexOf(this);
}

void TTabSheet::Realign()
{
    AlignChildren(this, rect());
}

void TTabSheet::resizeEvent(QResizeEvent*)
{
    Realign();
}

} // namespace formlib
