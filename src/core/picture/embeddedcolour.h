#pragma once

// Pictures decoded in the colours their header (pictureheader.h) gives: Qt
// keeps only the profiles it understands (RGB matrix ones), and decodes CMYK
// by a naive formula. CMYK JPEGs and TIFFs are decoded here instead, so
// their ink values reach the colour engine.

#include "core/picture/pictureheader.h"

#include <QImage>
#include <QSize>

namespace lf {

// The CMYK picture whose header gave colour decoded and converted into sRGB
// through its profile (a CMYK one), scaled down to fit fitInto when valid;
// null when it cannot be decoded so (the caller reads it as any other
// picture then).
QImage readCmykPicture(const EmbeddedColour &colour, const QSize &fitInto = QSize());

class ColourProfile;

// The JPEG whose header gave colour decoded with libjpeg and converted
// through profile (RGB, grey or CMYK, as the file's samples) into sRGB as
// its rows are decoded, scaled down to fit fitInto when valid; null when it
// is no JPEG, cannot be decoded so, or the profile does not describe its
// samples.
QImage readJpegInSRgb(const EmbeddedColour &colour, const ColourProfile &profile, const QSize &fitInto = QSize());

} // namespace lf
