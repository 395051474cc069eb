#include "core/printing/printresolution.h"

#include "core/printing/pagelayoutplanner.h"
#include "core/printing/printrenderer.h"
#include "core/preview/portraitcrop.h"

#include <QtMath>

namespace lf {

int effectivePpi(const QSize &crop, int sizeIndex)
{
    if (crop.isEmpty() || sizeIndex < 0 || sizeIndex >= PortraitSizeCount)
        return 0;
    const PortraitSize &size = PortraitSizes[sizeIndex];
    const QSize cell(size.width, size.height);
    QRect printed = cellRegion(cell, crop, CropStrips());
    if (printed.isNull())
        printed = QRect(QPoint(0, 0), crop);
    // Sizes are in points: 72 to the inch. A 5:4 crop is turned to fill the
    // cell, so its short side always runs across the size's short side.
    const double across = qMin(printed.width(), printed.height()) * 72.0 / size.width;
    const double down = qMax(printed.width(), printed.height()) * 72.0 / size.height;
    // A tiny allowance keeps 1600 / 16 from coming out as 99.999.
    return int(std::floor(qMin(across, down) + 1e-9));
}

namespace {

double channel(double c)
{
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor warningTextColor(const QColor &background)
{
    // One hue (orange red) whose lightness moves away from the background's
    // until the contrast is enough; the best reachable when it never is.
    constexpr int hue = 18;
    constexpr int saturation = 255;
    const bool darkBackground = luminance(background) < 0.18;
    QColor best;
    double bestRatio = 0;
    for (int step = 0; step <= 40; ++step) {
        const int lightness = darkBackground ? 150 + step * 105 / 40 : 110 - step * 110 / 40;
        const QColor candidate = QColor::fromHsl(hue, saturation, lightness).toRgb();
        const double ratio = contrastRatio(candidate, background);
        if (ratio > bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
        if (ratio >= 4.5)
            return candidate;
    }
    return best;
}

} // namespace lf
