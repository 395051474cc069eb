#pragma once

#include "core/colour/colourengine.h"

#include <QCoreApplication>
#include <QString>

class QSettings;

// The paper profile chosen for a printer, kept in settings group "printer"
// under colour/<printer name>/ (profile, rendering_intent,
// black_point_compensation), so each printer keeps its own paper.
struct PrinterColourChoice
{
    QString profilePath; // empty: None, the printer manages colour
    lf::RenderingIntent intent = lf::RenderingIntent::Perceptual;
    bool blackPointCompensation = true;

    bool operator==(const PrinterColourChoice &other) const
    {
        return profilePath == other.profilePath && intent == other.intent
               && blackPointCompensation == other.blackPointCompensation;
    }
};

// A choice made usable: the profile opened, or None with the reason in words.
struct ResolvedPrinterColour
{
    lf::PrinterColour colour;
    QString problem; // empty when the choice is usable as it stands
};

class PrinterColourText
{
    Q_DECLARE_TR_FUNCTIONS(PrinterColour)

public:
    static QString gone(const QString &path);
    static QString unusable(const QString &path);
};

namespace lf {

PrinterColourChoice loadPrinterColour(QSettings &store, const QString &printer);
PrinterColourChoice loadPrinterColour(const QString &printer); // the application's store
void savePrinterColour(QSettings &store, const QString &printer, const PrinterColourChoice &choice);
void savePrinterColour(const QString &printer, const PrinterColourChoice &choice);

// Opens the chosen profile. A file that has gone, or that is no RGB output
// profile, gives None and says why.
ResolvedPrinterColour resolvePrinterColour(const PrinterColourChoice &choice);

} // namespace lf
