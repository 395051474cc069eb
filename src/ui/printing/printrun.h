#pragma once

#include "core/printing/printjobtitle.h"
#include "core/printing/printplan.h"
#include "ui/printing/printsubmission.h"

#include <QCoreApplication>
#include <QString>

class QPrinter;
class QSettings;
class QWidget;

// Everything a run prints, one portrait's or a batch's: the plan on a
// medium, the pictures its cells show (each taken once per run: a single
// portrait's is the scene's croppedImage, the window's picture, not a copy)
// and the cutting frames flag.
struct PrintJob
{
    PrintPlan plan;
    PrintMedium medium;
    PlanPortraits portraits;
    bool frames = false;
    QString documentName; // job title at the printer; empty: "Portrait"
    // What the print history records of the run: each portrait with its
    // file, crop, sizes and counts, the layout and the colour settings.
    QList<lf::LedgerPortrait> recorded;
    QString recordedLayout;
    QVariantMap recordedSettings;
};

enum class PrintRunStatus {
    Printed,   // the run went through (the caller saves its profile and counts)
    Cancelled, // the system print dialog was cancelled: nothing printed, nothing saved
    Failed,    // painting could not begin: nothing printed, nothing saved
    Refused    // the print queue refused a part, or made no job of it: not
               // printed, nothing saved (the submission says what went out)
};

enum class PrinterStateParts {
    WithDestination,   // all five keys
    WithoutDestination // all but output_format and output_file_name
};

// How a run asks for its printer (preparePrinter).
struct PrinterRequest
{
    enum class SavedState {
        Ignored,     // the system print dialog's own defaults
        AsPrintCenter, // all five keys; the dialog when one is missing, or
                     // (without showDialog) when they are for elsewhere
        SettingsOnly // colour, paper source and resolution only
    };

    QString printerName; // empty: the system's default printer
    QSizeF pageSize;     // points; empty: the printer's own paper
    SavedState saved = SavedState::Ignored;
    bool showDialog = true; // the system print dialog whatever was saved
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

// Makes a screen-resolution printer ready for a run as request says: the
// printer named, the printer-state keys of store applied as asked, the page
// size set, then the system print dialog (no parent, page size shown) when
// request.showDialog or the saved state calls for it. False when that dialog
// was cancelled: nothing is to be printed then.
bool preparePrinter(QPrinter &printer, QSettings &store, const PrinterRequest &request);

// Sends a run of parts on a prepared printer, the part-th (from 0) painted by
// paintPart, which gives the pages it sent; each is titled as a part of
// title when there are several. On a printer queue each part's job is looked
// up once the queue has it, and a part the queue refuses (or makes no job
// of) ends the run there; submission receives what went out.
lf::PaintOutcome sendParts(QPrinter &printer, const QString &title, int parts,
                           const std::function<lf::PaintOutcome(int part, int *pages)> &paintPart,
                           PrintSubmission &submission);

// sendParts with its outcome as a run's status: Failed when painting could
// not begin (failedTarget, when given, receives the file or queue it was
// going to; the caller tells the user, PrintFailure::tell), Refused when the
// queue refused a part, else Printed. submission, when given, receives what
// went out.
PrintRunStatus sendRun(QPrinter &printer, const QString &title, int parts,
                       const std::function<lf::PaintOutcome(int part, int *pages)> &paintPart,
                       QString *failedTarget, PrintSubmission *submission);

// How a run's cells are made for printer: its queue's resolution brought to
// the output resolution (a PDF file's as a common photo printer's) with the
// high detail and sharpening kept for it.
lf::CellRendering cellRenderingFor(const QPrinter &printer);

// The medium as the history names it: "8.5 x 11 in sheets", "Roll 24 in".
QString mediumText(const PrintMedium &medium);

// A single portrait's run: its pages, every cell showing image (the crop),
// the 11x14 and 5x7 cells its trims.
PrintJob portraitJob(const PageList &pages, const PrintMedium &medium, const QImage &image, bool frames,
                     const QString &documentName = QString(), const lf::CropStrips &strips = lf::CropStrips());

// Paints the job on a prepared printer, titled job.documentName or
// "Portrait". On a printer queue the pages go as one job per run of pages of
// one size ("... (part 2 of 3)" when several), so each keeps its size there;
// into a PDF file as one document. Otherwise as sendRun.
PrintRunStatus printJob(QPrinter &printer, const PrintJob &job, QString *failedTarget = nullptr,
                        PrintSubmission *submission = nullptr);

// The Print Center's way to run anything on its printer: a screen-resolution
// printer named printerName, the printer-state keys of store applied, page
// size pageSize; the system print dialog when showDialog, when a key is
// missing, or (for "Print now!") when the saved state is for a file or for
// another printer than printerName (then the dialog opens on printerName,
// not on the file); cancelled: returns Cancelled. Then send runs with the
// printer and a hook that writes the printer-state keys, which it calls once
// painting has begun; they are written afterwards when it did not (nothing
// to send), unless painting could not begin.
PrintRunStatus runOnPrintCenterPrinter(QSettings &store, const QString &printerName, bool showDialog,
                                       const QSizeF &pageSize,
                                       const std::function<PrintRunStatus(QPrinter &, const std::function<void()> &)> &send);

// The Print Center run of a plan on the medium's page size. On Printed the
// caller saves the printer profile and the counts; on Failed, as printJob.
PrintRunStatus runPrintCenterJob(QSettings &store, const QString &printerName, bool showDialog,
                                 const PrintJob &job, QString *failedTarget = nullptr,
                                 PrintSubmission *submission = nullptr);

} // namespace lf

class PrintJobWatcher;

// What every print dialog says when a run could not begin or was refused.
class PrintFailure
{
    Q_DECLARE_TR_FUNCTIONS(PrintRun)

public:
    // What a run ends with, the same for every run: what went out is
    // followed in the main window's status bar (jobs, when there is one) as
    // order; a failure or refusal is told over parent.
    static void followAndTell(QWidget *parent, PrintJobWatcher *jobs, PrintRunStatus status,
                              const PrintSubmission &submission, const QString &failedTarget, const QString &order);
    // A warning over parent naming target (a file or queue; empty: none known).
    static void tell(QWidget *parent, const QString &target);
    // Its words.
    static QString couldNotStart(const QString &target);
    // A warning over parent that the queue refused the run, in its words.
    static void tellRefused(QWidget *parent, const PrintSubmission &submission);
};
