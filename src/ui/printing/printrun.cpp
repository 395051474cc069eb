/*
 * Takes a print run from the saved printer settings to the message the user sees when it fails.
 * preparePrinter() sets up a QPrinter from the request and the stored state and opens the system
 * print dialog where needed. paintJob() then splits the job into parts and hands them to
 * sendRun(), whose sendParts() paints each one and asks CUPS whether the queue took it. The
 * PrintSubmission filled on the way tells what went out and what was refused, and
 * PrintFailure::followAndTell() passes it to the job watcher before any message box opens. Runs
 * from the print center also store the printer's state, unless the printer failed to start.
 */
#include "ui/printing/printrun.h"
#include "ui/printing/cupsqueue.h"
#include "ui/printing/printercapabilities.h"
#include "ui/printing/printjobwatcher.h"

#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

namespace {

// These names are what is stored in the settings. Under a changed name the old value is no longer
// found, and applyPrinterState() reports the state as incomplete.
const QString group = QStringLiteral("printer");
const QString colorModeKey = QStringLiteral("color_mode");
const QString paperSourceKey = QStringLiteral("paper_source");
const QString outputFormatKey = QStringLiteral("output_format");
const QString outputFileNameKey = QStringLiteral("output_file_name");
const QString resolutionKey = QStringLiteral("resolution");

// Only read here, by savedForElsewhere(); savePrinterState() does not write it.
const QString modelKey = QStringLiteral("model");

// Where a printer that refused to start was going: its file or its queue.
void noteTarget(const QPrinter &printer, QString *failedTarget)
{
    if (failedTarget)
        *failedTarget = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                      : printer.printerName();
}

// Paints the job: on a printer queue one job per run of pages of one size,
// each titled as a part when there are several (a queue gives a whole job the
// media size of its last page, so a roll page of another length would come
// out cut or padded); into a PDF file one document, which keeps every page's
// size. onBegun runs once, when the first job has begun.
PrintRunStatus paintJob(QPrinter &printer, const PrintJob &job, const std::function<void()> &onBegun,
                        QString *failedTarget, PrintSubmission *submission)
{
    const QString title = job.documentName.isEmpty() ? PrintJobTitle::portrait() : job.documentName;
    const bool queue = printer.outputFormat() == QPrinter::NativeFormat;
    // For a file this is one part with an empty page list. On a queue, each inner list holds the
    // pages of one print job.
    const QList<QList<int>> parts = queue ? lf::pagesBySize(job.plan, job.medium) : QList<QList<int>>{QList<int>()};
    // The cells made for the printer the run really goes to (the system
    // print dialog may have chosen another).
    PlanPortraits portraits = job.portraits;
    // A job that brings its own resolution keeps its rendering. The job is const, so the choice is
    // made on a copy.
    if (portraits.rendering.ppi <= 0)
        portraits.rendering = lf::cellRenderingFor(printer);
    const PrintRunStatus status =
        lf::sendRun(printer, title, int(parts.size()),
                    [&](int part, int *pages) {
                        // Only the first part gets onBegun, so a run in three parts still reports
                        // its beginning once.
                        return lf::paintPlan(printer, job.plan, parts.at(part), job.medium, portraits, job.frames,
                                             part == 0 ? onBegun : std::function<void()>(), pages);
                    },
                    failedTarget, submission);
    // Filled after sendRun(), which overwrites the whole submission; a record set earlier would be
    // lost.
    if (submission) {
        submission->record.title = title;
        submission->record.medium = lf::mediumText(job.medium);
        submission->record.layout = job.recordedLayout;
        submission->record.settings = job.recordedSettings;
        submission->record.portraits = job.recorded;
    }
    return status;
}

} // namespace

namespace lf {

bool savedForElsewhere(QSettings &store, const QString &printerName)
{
    store.beginGroup(group);
    // Either sign is enough: a stored PDF format, or a stored file name even when no format was
    // stored.
    const bool toFile = (store.contains(outputFormatKey)
                         && store.value(outputFormatKey).toInt() == int(QPrinter::PdfFormat))
                        || !store.value(outputFileNameKey).toString().isEmpty();
    // A missing entry reads as an empty name, so it counts as another printer whenever printerName
    // is not empty.
    const bool otherPrinter = store.value(modelKey).toString() != printerName;
    store.endGroup();
    return toFile || otherPrinter;
}

bool applyPrinterState(QSettings &store, QPrinter &printer, PrinterStateParts parts)
{
    // Turns false for each missing key, also for a destination key the caller does not want
    // applied. The keys that are there are still applied.
    bool complete = true;
    store.beginGroup(group);
    if (store.contains(colorModeKey))
        printer.setColorMode(QPrinter::ColorMode(store.value(colorModeKey).toInt()));
    else
        complete = false;
    if (store.contains(paperSourceKey))
        printer.setPaperSource(QPrinter::PaperSource(store.value(paperSourceKey).toInt()));
    else
        complete = false;
    const bool destination = parts == PrinterStateParts::WithDestination;
    if (store.contains(outputFormatKey)) {
        if (destination)
            printer.setOutputFormat(QPrinter::OutputFormat(store.value(outputFormatKey).toInt()));
    } else {
        complete = false;
    }
    // Follows the format because QPrinter may change the format by the name: one ending in .pdf
    // selects PDF.
    if (store.contains(outputFileNameKey)) {
        if (destination)
            printer.setOutputFileName(store.value(outputFileNameKey).toString());
    } else {
        complete = false;
    }
    if (store.contains(resolutionKey))
        printer.setResolution(store.value(resolutionKey).toInt());
    else
        complete = false;
    store.endGroup();
    return complete;
}

void savePrinterState(QSettings &store, const QPrinter &printer)
{
    // After a run into a file, the PDF format and file name stored here make savedForElsewhere()
    // true, so the next run without a dialog asks first.
    store.beginGroup(group);
    store.setValue(colorModeKey, int(printer.colorMode()));
    store.setValue(paperSourceKey, int(printer.paperSource()));
    store.setValue(outputFormatKey, int(printer.outputFormat()));
    store.setValue(outputFileNameKey, printer.outputFileName());
    store.setValue(resolutionKey, printer.resolution());
    store.endGroup();
}

bool execSystemPrintDialog(QPrinter &printer)
{
    // The dialog changes printer in place, so after it the queue, format or file may differ from
    // what the request named.
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    return dialog.exec() == QDialog::Accepted;
}

QSize paperSizePoints(const QPrinter &printer)
{
    const QRectF paper = printer.paperRect(QPrinter::Point);
    // Cuts off fractions rather than rounding: a width of 595.9 points gives 595.
    return QSize(int(paper.width()), int(paper.height()));
}

bool preparePrinter(QPrinter &printer, QSettings &store, const PrinterRequest &request)
{
    if (!request.printerName.isEmpty())
        printer.setPrinterName(request.printerName);
    bool ask = request.showDialog;
    switch (request.saved) {
    case PrinterRequest::SavedState::Ignored:
        break;
    case PrinterRequest::SavedState::SettingsOnly:
        applyPrinterState(store, printer, PrinterStateParts::WithoutDestination);
        break;
    case PrinterRequest::SavedState::AsPrintCenter: {
        // "Print now!" prints on the printer shown. The state of a run that
        // went to a file, or that was saved with another printer, is not
        // taken on trust: the system print dialog opens first, on the
        // printer shown, as it does for a missing key.
        const bool elsewhere = !request.showDialog && savedForElsewhere(store, request.printerName);
        // The call stands left of the && so that colour mode, paper source and resolution are
        // applied even when the run was saved for elsewhere. In that case the destination is left
        // out and the dialog opens regardless of complete.
        const bool complete = applyPrinterState(store, printer,
                                                elsewhere ? PrinterStateParts::WithoutDestination
                                                          : PrinterStateParts::WithDestination)
                              && !elsewhere;
        ask = ask || !complete;
        break;
    }
    }
    // Comes after the stored state, so the page size asked for has the last word before the
    // dialog. The fuzzy match takes a standard size that is nearly equal, and otherwise keeps a
    // custom one.
    if (!request.pageSize.isEmpty())
        printer.setPageSize(QPageSize(request.pageSize, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    // False only when the dialog was opened and not accepted.
    return !ask || execSystemPrintDialog(printer);
}

lf::PaintOutcome sendParts(QPrinter &printer, const QString &title, int parts,
                           const std::function<lf::PaintOutcome(int part, int *pages)> &paintPart,
                           PrintSubmission &submission)
{
    const bool queue = printer.outputFormat() == QPrinter::NativeFormat;
    // Drops whatever the caller's submission held. For a file it then stays empty, since there is
    // no queue job to follow.
    submission = PrintSubmission();
    if (queue) {
        submission.printer = lf::cups::queueName(printer.printerName());
        submission.parts = parts;
    }
    for (int i = 0; i < parts; ++i) {
        const QString name = parts > 1 ? PrintJobTitle::part(title, i + 1, parts) : title;
        printer.setDocName(name);
        // Must be read before painting: it is the mark by which lastSubmission() tells this part's
        // job from earlier ones.
        const int newest = queue ? lf::cups::newestJobId(submission.printer) : 0;
        int pages = 0;
        // Parts already sent stay in submission, so jobs that did reach the queue can still be
        // followed.
        if (paintPart(i, &pages) == lf::PaintOutcome::CouldNotBegin)
            return lf::PaintOutcome::CouldNotBegin;
        // A file has no job to look up, and a part without pages is not to be mistaken for a
        // refused one.
        if (!queue || pages == 0)
            continue;
        const lf::cups::Submission sent = lf::cups::lastSubmission(submission.printer, newest, name);
        // No job id means the queue did not take the part. Later parts are not tried: if part 2 of
        // 3 is refused, sent holds part 1, refusedPart is 2 and part 3 is never painted.
        if (sent.jobIds.isEmpty()) {
            submission.refusedPart = i + 1;
            submission.status = sent.status;
            submission.statusMessage = sent.statusMessage;
            submission.printerStatus = lf::cups::printerStatus(submission.printer);
            break;
        }
        submission.sent.append({i + 1, pages, sent.jobIds.last()});
    }
    // Also returned after a refusal, which the submission alone tells; sendRun() looks there.
    return lf::PaintOutcome::Painted;
}

PrintRunStatus sendRun(QPrinter &printer, const QString &title, int parts,
                       const std::function<lf::PaintOutcome(int part, int *pages)> &paintPart,
                       QString *failedTarget, PrintSubmission *submission)
{
    PrintSubmission sent;
    const PaintOutcome outcome = sendParts(printer, title, parts, paintPart, sent);
    // Handed over before the outcome is checked, so a failed run also reports the parts sent
    // before it failed.
    if (submission)
        *submission = sent;
    if (outcome == PaintOutcome::CouldNotBegin) {
        noteTarget(printer, failedTarget);
        return PrintRunStatus::Failed;
    }
    return sent.refused() ? PrintRunStatus::Refused : PrintRunStatus::Printed;
}

lf::CellRendering cellRenderingFor(const QPrinter &printer)
{
    // A PDF file has no resolution of its own: it is made for the common
    // photo printer's.
    const bool queue = printer.outputFormat() == QPrinter::NativeFormat;
    // An empty name stands for a PDF file here: the output choice is loaded under it, and the
    // resolution passed on is 0.
    const QString name = queue ? cups::queueName(printer.printerName()) : QString();
    QSettings store;
    const PrinterOutputChoice choice = loadPrinterOutput(store, name);
    return CellRendering{outputPpi(queue ? cups::printerResolution(name) : 0, choice.highDetail), choice.sharpening};
}

QString mediumText(const PrintMedium &medium)
{
    // 72 points make an inch, shown with up to four significant digits: 612 by 792 points give
    // "8.5 x 11 in sheets", and a roll 1728 points wide gives "Roll 24 in".
    const auto inches = [](int points) { return QString::number(points / 72.0, 'g', 4); };
    return medium.roll ? QStringLiteral("Roll %1 in").arg(inches(medium.width))
                       : QStringLiteral("%1 x %2 in sheets").arg(inches(medium.width), inches(medium.height));
}

PrintJob portraitJob(const PageList &pages, const PrintMedium &medium, const QImage &image, bool frames,
                     const QString &documentName, const lf::CropStrips &strips)
{
    PrintJob job;
    job.plan = onePortraitPlan(pages);
    job.medium = medium;
    job.portraits = PlanPortraits{{image}, {}};
    // One entry, to go with the one image.
    job.portraits.strips = {strips};
    job.frames = frames;
    job.documentName = documentName;
    return job;
}

PrintRunStatus printJob(QPrinter &printer, const PrintJob &job, QString *failedTarget, PrintSubmission *submission)
{
    // Passes no onBegun: this way of printing stores no printer state.
    return paintJob(printer, job, {}, failedTarget, submission);
}

PrintRunStatus runOnPrintCenterPrinter(QSettings &store, const QString &printerName, bool showDialog,
                                       const QSizeF &pageSize,
                                       const std::function<PrintRunStatus(QPrinter &, const std::function<void()> &)> &send)
{
    QPrinter printer(QPrinter::ScreenResolution);
    PrinterRequest request;
    request.printerName = printerName;
    request.pageSize = pageSize;
    request.saved = PrinterRequest::SavedState::AsPrintCenter;
    request.showDialog = showDialog;
    // A cancelled dialog ends the run before anything is sent or stored.
    if (!preparePrinter(printer, store, request))
        return PrintRunStatus::Cancelled;

    // The state is kept once the printer has taken the job, so a printer that
    // refuses to start leaves the profile as it was.
    bool stateSaved = false;
    // Refers to locals of this function, so send may call it while it runs but must not keep it
    // for later.
    const auto saveState = [&] {
        savePrinterState(store, printer);
        stateSaved = true;
    };
    const PrintRunStatus status = send(printer, saveState);
    // Covers a send that never called saveState. A refused run is stored too, as the printer did
    // start; only a failed one is not.
    if (status != PrintRunStatus::Failed && !stateSaved)
        saveState();
    return status;
}

PrintRunStatus runPrintCenterJob(QSettings &store, const QString &printerName, bool showDialog,
                                 const PrintJob &job, QString *failedTarget, PrintSubmission *submission)
{
    return runOnPrintCenterPrinter(store, printerName, showDialog, QSizeF(job.medium.width, job.medium.height),
                                   [&](QPrinter &printer, const std::function<void()> &onBegun) {
                                       return paintJob(printer, job, onBegun, failedTarget, submission);
                                   });
}

} // namespace lf

void PrintFailure::followAndTell(QWidget *parent, PrintJobWatcher *jobs, PrintRunStatus status,
                                 const PrintSubmission &submission, const QString &failedTarget, const QString &order)
{
    // What went out before a refusal is followed all the same.
    if (jobs)
        jobs->follow(submission, order);
    // The boxes below block until closed, which is why following starts before them. Printed and
    // cancelled runs open none.
    if (status == PrintRunStatus::Failed)
        tell(parent, failedTarget);
    else if (status == PrintRunStatus::Refused)
        tellRefused(parent, submission);
}

void PrintFailure::tell(QWidget *parent, const QString &target)
{
    QMessageBox::warning(parent, tr("Printing failed"), couldNotStart(target));
}

QString PrintFailure::couldNotStart(const QString &target)
{
    return target.isEmpty() ? tr("Printing could not start. Nothing was printed.")
                            : tr("Printing on \"%1\" could not start. Nothing was printed.").arg(target);
}

void PrintFailure::tellRefused(QWidget *parent, const PrintSubmission &submission)
{
    // Built by hand rather than with QMessageBox::warning() to show the fix as a text of its own
    // under the reason.
    QMessageBox box(QMessageBox::Warning, tr("Not printed"), submission.refusalText(), QMessageBox::Ok, parent);
    box.setInformativeText(submission.refusalFix());
    box.exec();
}
