// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/ttabsheet.h"

#include "formlib/controls/tpagecontrol.h"

namespace formlib {

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent), TControl(this)
{
    setFocusPolicy(Qt::NoFocus);
}

void TTabSheet::SetCaption(const QString& caption)
{
    caption_ = caption;
    // The page is named after its tab, for screen readers.
    setAccessibleName(caption);
    emit CaptionChanged(caption);
}

int TTabSheet::PageIndex() const
{
    const TPageControl* pages = PageControl();
    return pages ? pages->indexOf(this) : -1;
}

TPageControl* TTabSheet::PageControl() const
{
    // A tab widget keeps its pages on a stack of its own.
    const QWidget* stack = parentWidget();
    return stack ? qobject_cast<TPageControl*>(stack->parentWidget()) : nullptr;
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
