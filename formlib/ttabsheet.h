#pragma once

#include "formlib/tcontrol.h"

#include <QWidget>

namespace formlib {

class TPageControl;

// One page of a TPageControl; its caption is the tab's text.
class TTabSheet : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TTabSheet(TPageControl* pageControl);

    TPageControl* PageControl() const { return pageControl_; }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int PageIndex() const;
    void Realign();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TPageControl* pageControl_ = nullptr;
    QString caption_;
};

} // namespace formlib
