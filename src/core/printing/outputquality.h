#pragma once

#include <QString>

class QSettings;

// How a print's pixels are made for the paper: the resolution each cell is
// resampled to, and the output sharpening after it.
namespace lf {

// The resolution a photo printer is fed at: its own resolution divided by
// the smallest whole number that brings it to 360 ppi or less (600 gives
// 300, 720 gives 360, 1200 gives 300), or with highDetail to 720 or less
// (600, 720, 1200 gives 600). A printer that names no resolution (0 or
// less) is fed 300 ppi, 600 in high detail.
int outputPpi(int printerDpi, bool highDetail);

enum class SharpeningStrength { Off, Low, Standard, High };
enum class SharpeningPaper { Glossy, Matte };

struct OutputSharpening
{
    SharpeningStrength strength = SharpeningStrength::Off;
    SharpeningPaper paper = SharpeningPaper::Glossy;

    bool operator==(const OutputSharpening &other) const
    {
        return strength == other.strength && paper == other.paper;
    }
};

// What one run makes of its cells: resampled to ppi pixels per inch of the
// cell (0: each cell draws the crop's own pixels, as the screen preview
// does), then sharpened.
struct CellRendering
{
    int ppi = 0;
    OutputSharpening sharpening;
};

// A printer's output choices, kept in settings group "printer": the
// sharpening beside its colour choices (colour/<printer>/sharpening and
// sharpening_paper), high detail and borderless under
// output/<printer>/ (high_detail, borderless).
struct PrinterOutputChoice
{
    bool highDetail = false;
    bool borderless = true; // where the printer can print borderless
    OutputSharpening sharpening;

    bool operator==(const PrinterOutputChoice &other) const
    {
        return highDetail == other.highDetail && borderless == other.borderless
               && sharpening == other.sharpening;
    }
};

PrinterOutputChoice loadPrinterOutput(QSettings &store, const QString &printer);
void savePrinterOutput(QSettings &store, const QString &printer, const PrinterOutputChoice &choice);

} // namespace lf
