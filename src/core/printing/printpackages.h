#pragma once

#include "core/printing/pagelayoutplanner.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QSettings;

// A named set of portrait counts that a studio sells as one ("Package A: 1 x
// 16x20, 2 x 8x10, 4 x 5x7"): choosing it fills the counts of a print dialog.
struct PrintPackage
{
    QString name;
    PortraitCounts counts{};

    bool operator==(const PrintPackage &other) const { return name == other.name && counts == other.counts; }
};

using PrintPackages = QList<PrintPackage>;

// The words for a package.
class PrintPackageText
{
    Q_DECLARE_TR_FUNCTIONS(PrintPackages)

public:
    // "Package A: 1 × 16x20, 2 × 8x10, 4 × 5x7" (sizes of count 0 left out;
    // "Package A: nothing" when all are).
    static QString describe(const PrintPackage &package);
};

namespace lf {

// The packages of the settings store, in their saved order: the array
// "packages" with name and the four count keys of the settings record.
// Entries without a name are skipped; counts are kept within 0 to 99.
PrintPackages loadPrintPackages(QSettings &store);
PrintPackages loadPrintPackages(); // the application's store

// Replaces the stored packages by these, in one transaction.
void savePrintPackages(QSettings &store, const PrintPackages &packages);
void savePrintPackages(const PrintPackages &packages);

// The index of the package of that name (exact), or -1.
int findPrintPackage(const PrintPackages &packages, const QString &name);

} // namespace lf
