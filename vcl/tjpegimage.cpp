/*
 * Decodes JPEG bytes into the object's image, which stays unchanged if decoding fails.
 */
#include "vcl/tjpegimage.h"

namespace vcl {

bool TJPEGImage::LoadFromStream(const QByteArray& stream)
{
    QImage decoded;
    if (!decoded.loadFromData(stream, "JPEG"))
        return false;
    image_ = decoded;
    return true;
}

} // namespace vcl
