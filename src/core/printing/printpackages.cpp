#include "core/printing/printpackages.h"

#include <QSettings>
#include <QStringList>

namespace {

const QString arrayName = QStringLiteral("packages");
const QString nameKey = QStringLiteral("name");
const char *const countKeys[PortraitSizeCount] = {"print_16x20", "print_11x14", "print_8x10", "print_5x7"};

// The count spin boxes' range.
constexpr int MaxCount = 99;

} // namespace

QString PrintPackageText::describe(const PrintPackage &package)
{
    QStringList parts;
    for (int i = 0; i < PortraitSizeCount; ++i) {
        if (package.counts[i] > 0)
            parts.append(tr("%1 × %2").arg(package.counts[i]).arg(QLatin1String(PortraitSizes[i].name)));
    }
    return tr("%1: %2").arg(package.name, parts.isEmpty() ? tr("nothing") : parts.join(tr(", ")));
}

namespace lf {

PrintPackages loadPrintPackages(QSettings &store)
{
    PrintPackages packages;
    const int size = store.beginReadArray(arrayName);
    for (int i = 0; i < size; ++i) {
        store.setArrayIndex(i);
        PrintPackage package;
        package.name = store.value(nameKey).toString().trimmed();
        if (package.name.isEmpty())
            continue;
        for (int j = 0; j < PortraitSizeCount; ++j)
            package.counts[j] = qBound(0, store.value(QLatin1String(countKeys[j]), 0).toInt(), MaxCount);
        packages.append(package);
    }
    store.endArray();
    return packages;
}

PrintPackages loadPrintPackages()
{
    QSettings store;
    return loadPrintPackages(store);
}

void savePrintPackages(QSettings &store, const PrintPackages &packages)
{
    // Entries beyond the new size would outlive a removal in the store.
    store.remove(arrayName);
    store.beginWriteArray(arrayName, int(packages.size()));
    for (int i = 0; i < packages.size(); ++i) {
        store.setArrayIndex(i);
        store.setValue(nameKey, packages[i].name);
        for (int j = 0; j < PortraitSizeCount; ++j)
            store.setValue(QLatin1String(countKeys[j]), packages[i].counts[j]);
    }
    store.endArray();
}

void savePrintPackages(const PrintPackages &packages)
{
    QSettings store;
    savePrintPackages(store, packages);
}

int findPrintPackage(const PrintPackages &packages, const QString &name)
{
    for (int i = 0; i < packages.size(); ++i) {
        if (packages[i].name == name)
            return i;
    }
    return -1;
}

} // namespace lf
