#pragma once

#include "core/printing/printrenderer.h"
#include "ui/printing/printsubmission.h"

#include <QCoreApplication>
#include <QString>

class QPrinter;
class QSettings;
class QWidget;

// Everything a run prints: the planned pages on a medium, the portrait image
// (the scene's croppedImage, taken once per run: the window's picture, not a
// copy) and the cutting frames flag.
struct PrintJob
{
    PageList pages;
    PrintMedium medium;
    QImage image;
    bool frames = false;
    QString documentName; // job title at the printer; empty: "Portrait"
};

enum class PrintRunStatus {
    Printed,   // the run went through (the caller saves its profile and counts)
    Cancelled, // the system print dialog was cancelled: nothing printed, nothing saved
    Failed,    // painting could not begin: nothing printed, nothing saved
    Refused    // the print queue refused a part, or made no job of it: not
               // printed, nothing saved (the submission says what went out)
};

// The titles of print jobs at the printer.
class PrintJobTitle
{
    Q_DECLARE_TR_FUNCTIONS(PrintRun)

public:
    // A run's title when the dialog gives none.
    static QString portrait();
    // The title of one job of a run sent in several (pages of several sizes
    // on a roll): "Portrait (part 2 of 3)".
    static QString part(const QString &title, int part, int parts);
};

enum class PrinterStateParts {
    WithDestination,   // all five keys
    WithoutDestination // all but output_format and output_file_name
};

namespace lf {

// The printer-state keys of group "printer": applies color_mode, paper_source,
// output_format, output_file_name and resolution (in this order) where
// present (the destination keys only WithDestination). Returns false when any
// is absent (the system print dialog must be shown then).
bool applyPrinterState(QSettings &store, QPrinter &printer,
                       PrinterStateParts parts = PrinterStateParts::WithDestination);

// Whether the saved printer state is for somewhere other than printerName:
// a file (output_format PDF or an output_file_name), or another printer than
// the profile's model.
bool savedForElsewhere(QSettings &store, const QString &printerName);

// Writes the printer's colorMode, paperSource, outputFormat, outputFileName
// and resolution into those keys.
void savePrinterState(QSettings &store, const QPrinter &printer);

// Runs the system print dialog on the printer (no parent, page size shown).
bool execSystemPrintDialog(QPrinter &printer);

// The printer's paper in whole points (paperRect in points, truncated).
QSize paperSizePoints(const QPrinter &printer);

// Sends a run of parts on a prepared printer, the part-th (from 0) painted by
// paintPart, which gives the pages it sent; each is titled as a part of
// title when there are several. On a printer queue each part's job is looked
// up once the queue has it, and a part the queue refuses (or makes no job
// of) ends the run there; submission receives what went out.
lf::PaintOutcome sendParts(QPrinter &printer, const QString &title, int parts,
                           const std::function<lf::PaintOutcome(int part, int *pages)> &paintPart,
                           PrintSubmission &submission);

// Paints the job on a prepared printer, titled job.documentName or
// "Portrait". On a printer queue the pages go as one job per run of pages of
// one size ("... (part 2 of 3)" when several), so each keeps its size there;
// into a PDF file as one document.
// When painting cannot begin it returns Failed and, when failedTarget is
// given, the file or queue it was going to; the caller tells the user
// (PrintFailure::tell). On a queue each part's job is looked up once the
// queue has it; when the queue refuses a part (or makes no job of it) the
// rest is not sent and it returns Refused. submission, when given, receives
// what went out.
PrintRunStatus printJob(QPrinter &printer, const PrintJob &job, QString *failedTarget = nullptr,
                        PrintSubmission *submission = nullptr);

// The Print Center run: a screen-resolution printer named printerName, the
// printer-state keys of the application's store applied, page size
// medium.width x medium.height; the system print dialog when showDialog,
// when a key is missing, or (for "Print now!") when the saved state is for a
// file or for another printer than printerName (then the dialog opens on
// printerName, not on the file); cancelled: returns Cancelled. Then the pages
// painted and the printer-state keys written once painting has begun (or
// when there is nothing to send). On Printed the caller saves the printer
// profile and the counts; on Failed, as printJob.
PrintRunStatus runPrintCenterJob(const QString &printerName, bool showDialog, const PrintJob &job,
                                 QString *failedTarget = nullptr, PrintSubmission *submission = nullptr);
// The same on a given store (tests).
PrintRunStatus runPrintCenterJob(QSettings &store, const QString &printerName, bool showDialog,
                                 const PrintJob &job, QString *failedTarget = nullptr,
                                 PrintSubmission *submission = nullptr);

} // namespace lf

// What both print dialogs say when a run could not begin.
class PrintFailure
{
    Q_DECLARE_TR_FUNCTIONS(PrintRun)

public:
    // A warning over parent naming target (a file or queue; empty: none known).
    static void tell(QWidget *parent, const QString &target);
    // A warning over parent that the queue refused the run, in its words.
    static void tellRefused(QWidget *parent, const PrintSubmission &submission);
};
