#pragma once

#include "core/printing/pagelayoutplanner.h"

#include <QSize>
#include <QString>

#include <array>

class QLabel;

// The four labels beside the count spin boxes of a print dialog that show each
// size's print resolution, in the size order of PortraitSizes.
using ResolutionLabels = std::array<QLabel *, PortraitSizeCount>;

namespace lf {

// Shows text and toolTip on label, with the warning look (bold, in a warning
// colour for the label's own background) when soft, else the plain look.
// Run again after a palette change: the colour follows the palette.
void showResolution(QLabel *label, const QString &text, const QString &toolTip, bool soft);

// Shows each size's resolution for a crop of cropSize pixels ("300 ppi",
// with a tool tip saying what it means), warning below the soft-print
// limit; the labels are emptied when there is no crop.
void showResolutions(const ResolutionLabels &labels, const QSize &cropSize);

} // namespace lf
