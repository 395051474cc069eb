#pragma once

#include <QColor>
#include <QSize>

// How sharp each portrait size prints from the crop of the current picture:
// pixels of the picture per inch of paper.
namespace lf {

// Below this a print looks soft at a normal viewing distance.
inline constexpr int SoftPrintPpi = 150;

// The pixels per inch that a print of size index sizeIndex gets from a crop
// of crop pixels: the part of the crop that is printed (the whole crop for
// 16x20 and 8x10, the centred full-height strip for 11x14 and 5x7, exactly
// as the print cuts it) over the print's inches, the lower of the two
// directions, rounded down so a print is never said to be sharper than it is.
// 0 for an empty crop or an unknown size.
int effectivePpi(const QSize &crop, int sizeIndex);

inline bool isSoftPrint(int ppi)
{
    return ppi < SoftPrintPpi;
}

// A warm warning colour for text on background: an orange red made dark
// enough on light backgrounds and light enough on dark ones to keep the
// contrast of body text (4.5 : 1 where the background allows it).
QColor warningTextColor(const QColor &background);

// The WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace lf
