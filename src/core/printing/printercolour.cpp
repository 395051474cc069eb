#include "core/printing/printercolour.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString group = QStringLiteral("printer");

// Printer names are queue names (letters, digits, dashes and underscores),
// but a slash would open a sub-group: it is kept out of the key.
QString colourGroup(const QString &printer)
{
    QString name = printer;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("colour/") + (name.isEmpty() ? QStringLiteral("_") : name);
}

} // namespace

QString PrinterColourText::gone(const QString &path)
{
    return tr("The printer profile %1 is gone: prints go without colour conversion, as with None.")
        .arg(QFileInfo(path).fileName());
}

QString PrinterColourText::unusable(const QString &path)
{
    return tr("The printer profile %1 cannot be used (it is no RGB printer profile): prints go without "
              "colour conversion, as with None.")
        .arg(QFileInfo(path).fileName());
}

namespace lf {

PrinterColourChoice loadPrinterColour(QSettings &store, const QString &printer)
{
    PrinterColourChoice choice;
    store.beginGroup(group);
    store.beginGroup(colourGroup(printer));
    choice.profilePath = store.value(QStringLiteral("profile"), QString()).toString();
    choice.intent = store.value(QStringLiteral("rendering_intent"), 0).toInt() == 1
                        ? RenderingIntent::RelativeColorimetric
                        : RenderingIntent::Perceptual;
    choice.blackPointCompensation = store.value(QStringLiteral("black_point_compensation"), true).toBool();
    store.endGroup();
    store.endGroup();
    return choice;
}

PrinterColourChoice loadPrinterColour(const QString &printer)
{
    QSettings store;
    return loadPrinterColour(store, printer);
}

void savePrinterColour(QSettings &store, const QString &printer, const PrinterColourChoice &choice)
{
    store.beginGroup(group);
    store.beginGroup(colourGroup(printer));
    store.setValue(QStringLiteral("profile"), choice.profilePath);
    store.setValue(QStringLiteral("rendering_intent"), int(choice.intent));
    store.setValue(QStringLiteral("black_point_compensation"), choice.blackPointCompensation);
    store.endGroup();
    store.endGroup();
}

void savePrinterColour(const QString &printer, const PrinterColourChoice &choice)
{
    QSettings store;
    savePrinterColour(store, printer, choice);
}

ResolvedPrinterColour resolvePrinterColour(const PrinterColourChoice &choice)
{
    ResolvedPrinterColour resolved;
    if (choice.profilePath.isEmpty())
        return resolved;
    if (!QFileInfo(choice.profilePath).isFile()) {
        resolved.problem = PrinterColourText::gone(choice.profilePath);
        return resolved;
    }
    const ColourProfile profile = ColourProfile::fromFile(choice.profilePath);
    if (profile.space() != ColourProfile::Space::Rgb) {
        resolved.problem = PrinterColourText::unusable(choice.profilePath);
        return resolved;
    }
    resolved.colour = {profile, choice.intent, choice.blackPointCompensation};
    return resolved;
}

} // namespace lf
