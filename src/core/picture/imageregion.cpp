#include "core/picture/imageregion.h"

#include <QColorSpace>

namespace lf {

QImage imageRegion(const QImage &image, const QRect &region)
{
    const QRect inside = region.intersected(image.rect());
    if (image.isNull() || inside.isEmpty())
        return QImage();
    if (inside == image.rect())
        return image;
    // Whole bytes a pixel: the formats the reader gives (32 bits) and any
    // other of 8 bits or more. A packed one-bit image is copied.
    if (image.depth() < 8)
        return image.copy(inside);
    auto *kept = new QImage(image); // shares the pixels; released with the region
    const uchar *first = kept->constBits() + qsizetype(inside.y()) * kept->bytesPerLine()
                         + qsizetype(inside.x()) * (kept->depth() / 8);
    QImage part(
        first, inside.width(), inside.height(), kept->bytesPerLine(), kept->format(),
        [](void *held) { delete static_cast<QImage *>(held); }, kept);
    part.setColorSpace(image.colorSpace());
    part.setDotsPerMeterX(image.dotsPerMeterX());
    part.setDotsPerMeterY(image.dotsPerMeterY());
    part.setDevicePixelRatio(image.devicePixelRatio());
    if (image.format() == QImage::Format_Indexed8)
        part.setColorTable(image.colorTable());
    return part;
}

} // namespace lf
