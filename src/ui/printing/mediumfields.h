#pragma once

#include "core/printing/mediumchoice.h"

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

// The widgets in which a print dialog shows its MediumChoice. The vertical
// alignment pair is optional (the batch has none).
struct MediumFields
{
    QComboBox *names = nullptr;
    QComboBox *feedType = nullptr;
    QLabel *feedTypeLabel = nullptr;
    QDoubleSpinBox *width = nullptr;
    QLabel *widthLabel = nullptr;
    QDoubleSpinBox *height = nullptr;
    QLabel *heightLabel = nullptr;
    QComboBox *vertAlignment = nullptr;
    QLabel *vertAlignmentLabel = nullptr;
};

namespace lf {

// Lists the medium's page sizes, then customName for the custom size.
void listMediumEntries(const MediumFields &fields, const MediumChoice &medium, const QString &customName);

// Shows the medium without a signal of the widgets: its entry and feed type,
// which fields may be changed, and the width and height in its unit (its
// decimals and maxima).
void showMedium(const MediumFields &fields, const MediumChoice &medium);

} // namespace lf
