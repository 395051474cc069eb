#include "ui/printing/colourtargetrun.h"

#include "core/printing/colourtarget.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>

void ColourTargetRun::pickAndPrint(QWidget *parent, const QString &printerName, const PrintMedium &medium)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, tr("Print a colour target"), QString(), ColourTarget::fileFilter());
    if (path.isEmpty())
        return;
    QSettings store;
    QString problem;
    if (print(store, printerName, true, path, medium, &problem) == PrintRunStatus::Failed)
        QMessageBox::warning(parent, tr("Colour target"), problem);
}

PrintRunStatus ColourTargetRun::print(QSettings &store, const QString &printerName, bool showDialog,
                                      const QString &path, const PrintMedium &medium, QString *problem,
                                      const QString &documentName)
{
    QString error;
    const QImage target = ColourTarget::read(path, &error);
    if (target.isNull()) {
        if (problem)
            *problem = error;
        return PrintRunStatus::Failed;
    }
    const QSizeF size = ColourTarget::sizePoints(target);
    const QSizeF page = ColourTarget::pageSize(size, medium);
    if (page.isEmpty()) {
        if (problem)
            *problem = ColourTarget::tooLarge(size);
        return PrintRunStatus::Failed;
    }
    const QString title = documentName.isEmpty() ? tr("Colour target") : documentName;
    // The printer as the Print Center's own run prepares it.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPrinterName(printerName);
    const bool elsewhere = !showDialog && lf::savedForElsewhere(store, printerName);
    const bool complete = lf::applyPrinterState(store, printer,
                                                elsewhere ? PrinterStateParts::WithoutDestination
                                                          : PrinterStateParts::WithDestination)
                          && !elsewhere;
    printer.setPageSize(QPageSize(page, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    if ((showDialog || !complete) && !lf::execSystemPrintDialog(printer))
        return PrintRunStatus::Cancelled;
    printer.setDocName(title);
    PrintRunStatus status = PrintRunStatus::Printed;
    QString failedTarget;
    if (ColourTarget::paint(printer, target, medium, [&] { lf::savePrinterState(store, printer); })
        == lf::PaintOutcome::CouldNotBegin) {
        status = PrintRunStatus::Failed;
        failedTarget = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
    }
    if (status == PrintRunStatus::Failed && problem)
        *problem = failedTarget.isEmpty() ? tr("Printing could not start. Nothing was printed.")
                                          : tr("Printing on \"%1\" could not start. Nothing was printed.").arg(failedTarget);
    return status;
}
