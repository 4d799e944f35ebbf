// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/controls/tjpegimage.h"

namespace formlib {

// Decodes into a local image first, so a failed load keeps the picture held before.
bool TJPEGImage::LoadFromStream(const QByteArray& stream)
{
    QImage decoded;
    if (!decoded.loadFromData(stream, "JPEG"))
        return false;
    image_ = decoded;
    return true;
}

} // namespace formlib
