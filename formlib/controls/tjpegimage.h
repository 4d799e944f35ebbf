// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace formlib {

// A JPEG-compressed picture as a definition stores it.
class TJPEGImage {
public:
    // False when the stream does not decode as JPEG.
    bool LoadFromStream(const QByteArray& stream);
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

} // namespace formlib
