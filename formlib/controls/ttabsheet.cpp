// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/ttabsheet.h"

#include <QStackedWidget>

namespace formlib {

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent), TControl(this) {}

void TTabSheet::SetCaption(const QString& caption)
{
    caption_ = caption;
    emit CaptionChanged(caption);
}

int TTabSheet::PageIndex() const
{
    // A tab widget keeps its pages on a stack of its own, in the order of their tabs.
    const auto* stack =
        pageControl_ ? qobject_cast<const QStackedWidget*>(parentWidget()) : nullptr;
    return stack ? stack->indexOf(this) : -1;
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
