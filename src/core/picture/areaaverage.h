#pragma once

#include <QImage>
#include <QSize>

namespace lf {

// The picture scaled down to size, each pixel the average of the picture's
// pixels it covers (those it covers in part counted by the part covered),
// rounded to the nearest level. QImage's smooth scaling averages the same
// way but drops the fractions of a level, a picture half a level darker on
// average; this keeps a screen copy as close to the picture as 8 bits go.
// Pictures of 32 bits a pixel (RGB32, ARGB32 premultiplied, RGBA8888
// premultiplied) keep their format; others are converted to ARGB32
// premultiplied first. A size no smaller than the picture in either
// direction, or empty, gives a null image. Done in bands of rows on the
// Bands pool (forEachBand) and the calling thread.
QImage areaAverageScaled(const QImage &picture, const QSize &size);

} // namespace lf
