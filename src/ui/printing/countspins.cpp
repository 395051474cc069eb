#include "ui/printing/countspins.h"

#include "core/settings/settingsstore.h"

#include <QSpinBox>

namespace {

std::array<qint32 *, PortraitSizeCount> countMembers(SettingsRecord &r)
{
    return {&r.print_16x20, &r.print_11x14, &r.print_8x10, &r.print_5x7};
}

} // namespace

namespace lf {

PortraitCounts recordCounts(const SettingsRecord &record)
{
    return {record.print_16x20, record.print_11x14, record.print_8x10, record.print_5x7};
}

PortraitCounts spinCounts(const CountSpins &spins)
{
    PortraitCounts counts{};
    for (int i = 0; i < PortraitSizeCount; ++i)
        counts[i] = spins[i]->value();
    return counts;
}

void showCounts(const CountSpins &spins, const PortraitCounts &counts)
{
    for (int i = 0; i < PortraitSizeCount; ++i)
        spins[i]->setValue(counts[i]);
}

void showRecordCounts(const CountSpins &spins, const SettingsRecord *record)
{
    showCounts(spins, record ? recordCounts(*record) : PortraitCounts{});
}

void keepCountsInRecord(const CountSpins &spins, SettingsRecord *record)
{
    if (!record)
        return;
    const auto members = countMembers(*record);
    for (int i = 0; i < PortraitSizeCount; ++i)
        *members[i] = spins[i]->value();
}

} // namespace lf
