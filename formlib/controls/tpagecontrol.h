// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/tcontrol.h"

#include <QTabWidget>

namespace formlib {

class TTabSheet;

// Pages behind tabs in one row along the top, with scroll arrows when they do not fit.
class TPageControl : public QTabWidget, public TControl {
    Q_OBJECT
    Q_PROPERTY(TTabStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(QString PlaceHint READ PlaceHint WRITE SetPlaceHint)
public:
    // Tabs are the only style there is.
    enum class TTabStyle { tsTabs };
    Q_ENUM(TTabStyle)

    explicit TPageControl(QWidget* parent = nullptr);

    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    // Adds page behind the others, its tab showing the page's caption.
    void AddPage(TTabSheet* page);
    void SelectNextPage(bool forward);
    // How a screen reader tells a page's place, %1 its number and %2 the number of pages
    // (say '%1 of %2'), after the page's name; empty, it is not told.
    QString PlaceHint() const { return placeHint_; }
    void SetPlaceHint(const QString& hint) { placeHint_ = hint; }
    TTabStyle Style() const { return TTabStyle::tsTabs; }
    void SetStyle(TTabStyle) {}
    // Whether the tab strip is a Tab stop.
    bool TabStop() const override;
    void SetTabStop(bool tabStop) override;

    std::optional<FocusRoute> TabRoute() override;
    std::optional<FocusRoute> EntryRoute() override;
    // The tab strip takes the focus for the page control.
    bool IsFocusPart(const QWidget* part) const override;
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages; from outside the pages, the focus goes to
    // the tab strip.
    bool TakeFormKey(FormKey key) override;

private:
    void CurrentChanged(int index);

    int frontIndex_ = -1;
    QString placeHint_;
};

} // namespace formlib
