#pragma once

// Colour fixtures made with Little CMS, the colour oracle of the tests:
// profiles built from known transforms, pictures with them embedded, and
// Little CMS's own answers to compare against.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

namespace lf::test {

// Ghostscript's CMYK press profile (package libgs-common).
QString defaultCmykProfilePath();

// An RGB output profile (a paper) made of lookup tables only: device RGB
// of narrow primaries (gamma 1.8) to Lab and back, sampled on a 17-point
// grid, so bright sRGB greens and reds lie outside it. ICC version 2 or 4.
QByteArray lutRgbOutputProfile(int version = 4);
// The same paper as a matrix profile of display class (not an output one).
QByteArray matrixRgbDisplayProfile();
// A grey profile of the given gamma.
QByteArray greyProfile(double gamma, int version = 4);

// A JPEG's bytes with icc embedded as APP2 ICC_PROFILE segments after SOI.
QByteArray withJpegProfile(const QByteArray &jpeg, const QByteArray &icc);

// Little CMS's own transform of one colour from profile "from" to "to" (an
// empty one is sRGB; a grey "from" takes the red channel as its grey).
QColor lcmsTransform(const QByteArray &from, const QByteArray &to, const QColor &colour, int intent,
                     bool blackPointCompensation = false);
// Two steps, at 16 bits: sRGB into the paper with intent, then back to sRGB
// absolute colorimetric (what a soft proof shows).
QColor lcmsProof(const QByteArray &paper, const QColor &colour, int intent, bool blackPointCompensation = false);

// Runs a Little CMS tool (jpgicc, tificc) and waits; false when it failed.
bool runColourTool(const QString &program, const QStringList &arguments);

} // namespace lf::test
