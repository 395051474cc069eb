#pragma once

#include "core/printing/pagelayoutplanner.h"

#include <array>

class QSpinBox;
struct SettingsRecord;

// The four count spin boxes of a print dialog, in the size order of
// PortraitSizes (16x20, 11x14, 8x10, 5x7).
using CountSpins = std::array<QSpinBox *, PortraitSizeCount>;

namespace lf {

// The record's print_16x20 ... print_5x7, in the same order.
PortraitCounts recordCounts(const SettingsRecord &record);

// The spin boxes' values.
PortraitCounts spinCounts(const CountSpins &spins);

// Shows the counts in the spin boxes.
void showCounts(const CountSpins &spins, const PortraitCounts &counts);
// Shows the record's counts in the spin boxes (all 0 without a record).
void showRecordCounts(const CountSpins &spins, const SettingsRecord *record);
// Writes the spin boxes' values into the record (nothing without one).
void keepCountsInRecord(const CountSpins &spins, SettingsRecord *record);

} // namespace lf
