#pragma once

#include <QImage>
#include <QRect>

namespace lf {

// The pixels of region of image as an image of their own, without copying
// them: it reads image's memory (and keeps it alive as long as it lives),
// and copies only if something writes to it. Each call makes a new image
// (its own cache key, so a PDF embeds each such image once however often it
// is drawn). The whole image when region covers it; null when it lies
// outside or image is null.
QImage imageRegion(const QImage &image, const QRect &region);

} // namespace lf
