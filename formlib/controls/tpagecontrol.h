// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/tcontrol.h"

#include <QTabWidget>

namespace formlib {

class TTabSheet;

// Pages behind tabs in one row along the top, with scroll arrows when they do not fit.
class TPageControl : public QTabWidget, public TControl {
    Q_OBJECT
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
public:
    explicit TPageControl(QWidget* parent = nullptr);

    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    // Adds page behind the others, its tab showing the page's caption.
    void AddPage(TTabSheet* page);
    void SelectNextPage(bool forward);
    bool TabStop() const;
    void SetTabStop(bool tabStop);

    std::optional<FocusRoute> TabRoute() override;
    std::optional<FocusRoute> EntryRoute() override;

signals:
    // Another page came to the front; behind is null for the first page added.
    void PageChanged(TTabSheet* behind, TTabSheet* front);

private:
    void CurrentChanged(int index);

    int frontIndex_ = -1;
};

} // namespace formlib
