#pragma once

#include "core/printing/printrenderer.h"
#include "ui/printing/printrun.h"

#include <QCoreApplication>
#include <QString>

class PrintJobWatcher;
class QSettings;
class QWidget;

// "Print a colour target…" of the Print Center: a profiling target printed
// on its printer and medium, at its own size and without colour conversion.
class ColourTargetRun
{
    Q_DECLARE_TR_FUNCTIONS(ColourTargetRun)

public:
    // Picks the file, runs the system print dialog on the Print Center's
    // printer and prints it; what went out is followed by jobs (when there
    // is one) as every run is, what went wrong is said in a message box.
    static void pickAndPrint(QWidget *parent, const QString &printerName, const PrintMedium &medium,
                             PrintJobWatcher *jobs);
    // The same once the file at path is picked.
    static void printPicked(QWidget *parent, const QString &printerName, const PrintMedium &medium,
                            PrintJobWatcher *jobs, const QString &path);

    // Prints the file as the Print Center's print run does (printer state
    // of store, the system print dialog when showDialog or a key is
    // missing), as one job titled documentName or "Colour target", looked up
    // on a queue as every run's parts are. problem receives why it was not
    // printed (read, size or start); submission, when given, what went out.
    static PrintRunStatus print(QSettings &store, const QString &printerName, bool showDialog,
                                const QString &path, const PrintMedium &medium, QString *problem,
                                const QString &documentName = QString(), PrintSubmission *submission = nullptr);
};
