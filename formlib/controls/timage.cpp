// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/timage.h"

#include <QPainter>

namespace formlib {

// Holds a picture that each paint event draws afresh; a new one shows at the next paint without
// resizing the control.
TImage::TImage(QWidget* parent) : QWidget(parent), TControl(this) {}

void TImage::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace formlib
