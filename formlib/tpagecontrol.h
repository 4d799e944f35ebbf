#pragma once

#include "formlib/tcontrol.h"

#include <QTabWidget>

namespace formlib {

class TTabSheet;

// Pages behind tabs in one row along the top, with scroll arrows when they do not fit.
// When the page holding the focus goes behind, the focus goes to the new front page.
class TPageControl : public QTabWidget, public TControl {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    void SelectNextPage(bool forward);
    void SetTabStop(bool tabStop);

private:
    friend class TTabSheet;
    void AddPage(TTabSheet* page);
    void PageChanged(int index);

    int frontIndex_ = -1;
};

} // namespace formlib
