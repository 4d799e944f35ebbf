// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/controls/tcontrol.h"

#include <QPixmap>
#include <QWidget>

namespace formlib {

// A picture drawn unscaled from the top-left corner, clipped to the control.
class TImage : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace formlib
