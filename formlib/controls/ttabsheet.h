// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/tcontrol.h"

#include <QWidget>

namespace formlib {

class TPageControl;

// One page of a TPageControl; its caption is the tab's text, which the page control keeps
// up to date through CaptionChanged.
class TTabSheet : public QWidget, public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    explicit TTabSheet(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The page's place among its page control's pages; -1 before it is added to one.
    int PageIndex() const;
    // The page control that holds this page, or nullptr.
    TPageControl* PageControl() const { return pageControl_; }
    void Realign() override;
    std::optional<FocusRoute> TabRoute() override { return FocusRoute{{}, {this}}; }

signals:
    void CaptionChanged(const QString& caption);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Only the page control adds a page, and says so; the page needs nothing else of it.
    friend class TPageControl;

    QString caption_;
    TPageControl* pageControl_ = nullptr;
};

} // namespace formlib
