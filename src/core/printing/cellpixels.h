#pragma once

#include "core/printing/outputquality.h"

#include <QImage>
#include <QRect>
#include <QSize>

// The pixels a printed cell carries: the part of the crop it prints,
// resampled once with libvips to exactly the cell's inches at the output
// resolution, then sharpened for the paper.
namespace lf {

// The pixel size of a cell of cellPoints (72 to the inch) at ppi, upright
// (the short side across, as the picture stands).
QSize cellPixelSize(const QSize &cellPoints, int ppi);

// region of image (the whole image when null) resampled to exactly target
// pixels: Lanczos 3 where it is reduced, bilinear (no blocks, no ringing)
// where it is enlarged, pixel centres kept in place. Then sharpened with
// sharpening at ppi. An RGB32 image (Format_RGB32) whatever image was; null
// when image or target is empty.
QImage cellPixels(const QImage &image, const QRect &region, const QSize &target, int ppi,
                  const OutputSharpening &sharpening);

// The output sharpening alone, on an image at ppi: an unsharp mask on the
// lightness whose radius grows with the resolution and whose amount grows
// with the strength, matte papers more, its halo bounded. Off returns the
// image as it is.
QImage sharpenForPrint(const QImage &image, int ppi, const OutputSharpening &sharpening);

} // namespace lf
