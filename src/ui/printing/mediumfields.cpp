/*
 * Fills the widgets of a print dialog from a medium choice, in one direction only: nothing is read
 * back from them. The entries are listed first, and showing a medium then selects among them by
 * index.
 */
#include "ui/printing/mediumfields.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Either pointer may be null, which lets a dialog without the alignment pair use showMedium.
void enable(QWidget *field, QLabel *label, bool enabled)
{
    if (field)
        field->setEnabled(enabled);
    if (label)
        label->setEnabled(enabled);
}

void showLength(QDoubleSpinBox *spin, const MediumChoice &medium, int points, double maximum)
{
    const QSignalBlocker blocker(spin);
    // Decimals and maximum come before the value, because the spin box rounds and clamps what it
    // is given by the settings in force.
    spin->setDecimals(medium.unitInfo().decimals);
    spin->setMaximum(maximum);
    spin->setValue(medium.shown(points));
}

} // namespace

namespace lf {

void listMediumEntries(const MediumFields &fields, const MediumChoice &medium, const QString &customName)
{
    const QSignalBlocker blocker(fields.names);
    fields.names->clear();
    for (int entry = 0; entry < medium.customEntry(); ++entry)
        fields.names->addItem(medium.pageSizeName(entry));
    // The custom name must come last so that its index equals customEntry(): with a customEntry()
    // of 5, page sizes take 0 to 4.
    fields.names->addItem(customName);
}

void showMedium(const MediumFields &fields, const MediumChoice &medium)
{
    {
        const QSignalBlocker names(fields.names);
        const QSignalBlocker feed(fields.feedType);
        // Leaves the selection alone while the list is too short to hold the entry.
        if (fields.names->count() > medium.entry())
            fields.names->setCurrentIndex(medium.entry());
        fields.feedType->setCurrentIndex(medium.roll);
    }
    enable(fields.feedType, fields.feedTypeLabel, medium.feedEditable());
    enable(fields.width, fields.widthLabel, medium.widthEditable());
    enable(fields.height, fields.heightLabel, medium.heightEditable());
    enable(fields.vertAlignment, fields.vertAlignmentLabel, medium.vertAlignmentEditable());
    showLength(fields.width, medium, medium.width, medium.unitInfo().widthMaximum);
    showLength(fields.height, medium, medium.height, medium.unitInfo().heightMaximum);
}

} // namespace lf
