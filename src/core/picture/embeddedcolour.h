#pragma once

// What a picture file says of its colour, read from the file itself: Qt
// keeps only the profiles it understands (RGB matrix ones), and decodes CMYK
// by a naive formula. CMYK JPEGs and TIFFs are decoded here instead, so
// their ink values reach the colour engine.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace lf {

struct EmbeddedColour
{
    QByteArray icc;     // the embedded ICC profile, empty when none
    bool cmyk = false;  // the samples are CMYK (JPEG or TIFF, 8 bits each)
};

// The profile and the kind of samples of the picture at path; format is the
// reader's name for its format ("jpeg", "png", "tiff", "webp", ...).
EmbeddedColour embeddedColour(const QString &path, const QByteArray &format);

// The CMYK picture at path decoded and converted into sRGB through icc
// (a CMYK profile), scaled down to fit fitInto when valid; null when it
// cannot be decoded so (the caller reads it as any other picture then).
QImage readCmykPicture(const QString &path, const QByteArray &format, const QByteArray &icc,
                       const QSize &fitInto = QSize());

class ColourProfile;

// A JPEG decoded with libjpeg and converted through profile (RGB, grey or
// CMYK, as the file's samples) into sRGB as its rows are decoded, scaled
// down to fit fitInto when valid; null when the file cannot be decoded so
// or the profile does not describe its samples.
QImage readJpegInSRgb(const QString &path, const ColourProfile &profile, const QSize &fitInto = QSize());

} // namespace lf
