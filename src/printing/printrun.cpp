#include "printing/printrun.h"
#include "printing/printrenderer_p.h"

#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

namespace {

const QString group = QStringLiteral("printer");
const QString colorModeKey = QStringLiteral("color_mode");
const QString paperSourceKey = QStringLiteral("paper_source");
const QString outputFormatKey = QStringLiteral("output_format");
const QString outputFileNameKey = QStringLiteral("output_file_name");
const QString resolutionKey = QStringLiteral("resolution");

// Where a printer that refused to start was going: its file or its queue.
void noteTarget(const QPrinter &printer, QString *failedTarget)
{
    if (failedTarget)
        *failedTarget = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                      : printer.printerName();
}

} // namespace

namespace lf {

bool applyPrinterState(QSettings &store, QPrinter &printer)
{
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
    if (store.contains(outputFormatKey))
        printer.setOutputFormat(QPrinter::OutputFormat(store.value(outputFormatKey).toInt()));
    else
        complete = false;
    if (store.contains(outputFileNameKey))
        printer.setOutputFileName(store.value(outputFileNameKey).toString());
    else
        complete = false;
    if (store.contains(resolutionKey))
        printer.setResolution(store.value(resolutionKey).toInt());
    else
        complete = false;
    store.endGroup();
    return complete;
}

void savePrinterState(QSettings &store, const QPrinter &printer)
{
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
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    return dialog.exec() == QDialog::Accepted;
}

QSize paperSizePoints(const QPrinter &printer)
{
    const QRectF paper = printer.paperRect(QPrinter::Point);
    return QSize(int(paper.width()), int(paper.height()));
}

PrintRunStatus printJob(QPrinter &printer, const PrintJob &job, QString *failedTarget)
{
    if (!job.documentName.isEmpty())
        printer.setDocName(job.documentName);
    if (paintPages(printer, job.pages, job.medium, job.image, job.frames)
        == PaintOutcome::CouldNotBegin) {
        noteTarget(printer, failedTarget);
        return PrintRunStatus::Failed;
    }
    return PrintRunStatus::Printed;
}

PrintRunStatus runPrintCenterJob(QSettings &store, const QString &printerName, bool showDialog,
                                 const PrintJob &job, QString *failedTarget)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPrinterName(printerName);
    if (!job.documentName.isEmpty())
        printer.setDocName(job.documentName);
    const bool complete = applyPrinterState(store, printer);
    printer.setPageSize(QPageSize(QSizeF(job.medium.width, job.medium.height), QPageSize::Point,
                                  QString(), QPageSize::FuzzyMatch));
    if ((showDialog || !complete) && !execSystemPrintDialog(printer))
        return PrintRunStatus::Cancelled;

    // The state is kept once the printer has taken the job, so a printer that
    // refuses to start leaves the profile as it was.
    bool stateSaved = false;
    const auto saveState = [&] {
        savePrinterState(store, printer);
        stateSaved = true;
    };
    if (detail::paintPages(printer, job.pages, job.medium, job.image, job.frames, nullptr, saveState)
        == PaintOutcome::CouldNotBegin) {
        noteTarget(printer, failedTarget);
        return PrintRunStatus::Failed;
    }
    if (!stateSaved)
        saveState();
    return PrintRunStatus::Printed;
}

PrintRunStatus runPrintCenterJob(const QString &printerName, bool showDialog, const PrintJob &job,
                                 QString *failedTarget)
{
    QSettings store;
    return runPrintCenterJob(store, printerName, showDialog, job, failedTarget);
}

} // namespace lf

void PrintFailure::tell(QWidget *parent, const QString &target)
{
    QMessageBox::warning(parent, tr("Printing failed"),
                         target.isEmpty()
                             ? tr("Printing could not start. Nothing was printed.")
                             : tr("Printing on \"%1\" could not start. Nothing was printed.").arg(target));
}
