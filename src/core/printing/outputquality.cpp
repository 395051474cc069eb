/*
 * Chooses the resolution cells are resampled to, and keeps each printer's output choices in the
 * settings. Loading and saving walk the same two groups, colour/ and output/ under "printer", so a
 * key changed in one must change in the other. Each beginGroup is paired with an endGroup, which
 * leaves the caller's store in the group it came with.
 */
#include "core/printing/outputquality.h"

#include <QSettings>

namespace {

const QString group = QStringLiteral("printer");

// Queue names hold no slash, but an instance ("Photo/draft") would open a
// sub-group: it is kept out of the key, as the colour choices do.
QString printerKey(const QString &printer)
{
    QString name = printer;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    // An empty name would leave no printer part in the path, so it gets "_".
    return name.isEmpty() ? QStringLiteral("_") : name;
}

int clamped(int value, int last)
{
    // An out-of-range value falls back to 0, not to the nearest end: a stored strength of 4 reads
    // as Off, not High.
    return value < 0 || value > last ? 0 : value;
}

} // namespace

namespace lf {

int outputPpi(int printerDpi, bool highDetail)
{
    const int limit = highDetail ? 720 : 360;
    // Must precede the division: a resolution of 0 would give a divisor of 0.
    if (printerDpi <= 0)
        return highDetail ? 600 : 300;
    // The smallest divisor that brings it within the limit.
    const int divisor = (printerDpi + limit - 1) / limit;
    // For 2400 the divisor is (2400 + 359) / 360 = 7, which gives 342.
    return printerDpi / divisor;
}

PrinterOutputChoice loadPrinterOutput(QSettings &store, const QString &printer)
{
    PrinterOutputChoice choice;
    const QString name = printerKey(printer);
    store.beginGroup(group);
    store.beginGroup(QStringLiteral("colour/") + name);
    choice.sharpening.strength = SharpeningStrength(clamped(store.value(QStringLiteral("sharpening"), 0).toInt(), 3));
    choice.sharpening.paper = SharpeningPaper(clamped(store.value(QStringLiteral("sharpening_paper"), 0).toInt(), 1));
    store.endGroup();
    store.beginGroup(QStringLiteral("output/") + name);
    choice.highDetail = store.value(QStringLiteral("high_detail"), false).toBool();
    choice.borderless = store.value(QStringLiteral("borderless"), true).toBool();
    store.endGroup();
    store.endGroup();
    return choice;
}

void savePrinterOutput(QSettings &store, const QString &printer, const PrinterOutputChoice &choice)
{
    const QString name = printerKey(printer);
    store.beginGroup(group);
    store.beginGroup(QStringLiteral("colour/") + name);
    // Stored as the enumerator's number, so reordering the enum would change the meaning of saved
    // settings.
    store.setValue(QStringLiteral("sharpening"), int(choice.sharpening.strength));
    store.setValue(QStringLiteral("sharpening_paper"), int(choice.sharpening.paper));
    store.endGroup();
    store.beginGroup(QStringLiteral("output/") + name);
    store.setValue(QStringLiteral("high_detail"), choice.highDetail);
    store.setValue(QStringLiteral("borderless"), choice.borderless);
    store.endGroup();
    store.endGroup();
}

} // namespace lf
