#include "core/printing/printerprofile.h"

#include <QSettings>

namespace {

const QString group = QStringLiteral("printer");
const QString layoutKey = QStringLiteral("layout");

// Indexes that no combo box offers fall back to the first entry.
int index3(const QVariant &value, int fallback)
{
    const int index = value.toInt();
    return index >= 0 && index <= 2 ? index : fallback;
}

} // namespace

namespace lf {

PrinterProfile loadPrinterProfile(QSettings &store, const QSize &defaultSize)
{
    PrinterProfile profile;
    store.beginGroup(group);
    profile.size = store.value(QStringLiteral("size"), defaultSize).toSize();
    profile.model = store.value(QStringLiteral("model"), QString()).toString();
    profile.paperFormat = store.value(QStringLiteral("paper_format"), QStringLiteral("Letter")).toString();
    profile.mediaWidth = store.value(QStringLiteral("media_width"), 612).toInt();
    profile.mediaHeight = store.value(QStringLiteral("media_height"), 792).toInt();
    profile.units = index3(store.value(QStringLiteral("units"), 0), 0);
    profile.roll = store.value(QStringLiteral("roll"), 0).toInt() == 1 ? 1 : 0;
    profile.horzAlignment = index3(store.value(QStringLiteral("horz_alignment"), 0), 0);
    profile.vertAlignment = index3(store.value(QStringLiteral("vert_alignment"), 0), 0);
    profile.layout = store.value(layoutKey, 0).toInt() == 1 ? 1 : 0;
    store.endGroup();
    return profile;
}

PrinterProfile loadPrinterProfile(const QSize &defaultSize)
{
    QSettings store;
    return loadPrinterProfile(store, defaultSize);
}

void savePrinterProfile(QSettings &store, const PrinterProfile &profile)
{
    store.beginGroup(group);
    store.setValue(QStringLiteral("size"), profile.size);
    store.setValue(QStringLiteral("model"), profile.model);
    store.setValue(QStringLiteral("paper_format"), profile.paperFormat);
    store.setValue(QStringLiteral("media_width"), profile.mediaWidth);
    store.setValue(QStringLiteral("media_height"), profile.mediaHeight);
    store.setValue(QStringLiteral("units"), profile.units);
    store.setValue(QStringLiteral("roll"), profile.roll);
    store.setValue(QStringLiteral("horz_alignment"), profile.horzAlignment);
    store.setValue(QStringLiteral("vert_alignment"), profile.vertAlignment);
    store.setValue(layoutKey, profile.layout);
    store.endGroup();
}

void savePrinterProfile(const PrinterProfile &profile)
{
    QSettings store;
    savePrinterProfile(store, profile);
}

int loadPrintLayout(QSettings &store)
{
    store.beginGroup(group);
    const int layout = store.value(layoutKey, 0).toInt() == 1 ? 1 : 0;
    store.endGroup();
    return layout;
}

int loadPrintLayout()
{
    QSettings store;
    return loadPrintLayout(store);
}

void savePrintLayout(QSettings &store, int layout)
{
    store.beginGroup(group);
    store.setValue(layoutKey, layout);
    store.endGroup();
}

void savePrintLayout(int layout)
{
    QSettings store;
    savePrintLayout(store, layout);
}

QSize loadPrintDialogSize(QSettings &store, const QSize &defaultSize)
{
    store.beginGroup(group);
    const QSize size = store.value(QStringLiteral("size"), defaultSize).toSize();
    store.endGroup();
    return size;
}

QSize loadPrintDialogSize(const QSize &defaultSize)
{
    QSettings store;
    return loadPrintDialogSize(store, defaultSize);
}

void savePrintDialogSize(QSettings &store, const QSize &size)
{
    store.beginGroup(group);
    store.setValue(QStringLiteral("size"), size);
    store.endGroup();
}

void savePrintDialogSize(const QSize &size)
{
    QSettings store;
    savePrintDialogSize(store, size);
}

} // namespace lf
