#include "ui/printing/colourtargetrun.h"

#include "core/printing/colourtarget.h"
#include "ui/printing/printjobwatcher.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>

void ColourTargetRun::pickAndPrint(QWidget *parent, const QString &printerName, const PrintMedium &medium,
                                   PrintJobWatcher *jobs)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, tr("Print a colour target"), QString(), ColourTarget::fileFilter());
    if (!path.isEmpty())
        printPicked(parent, printerName, medium, jobs, path);
}

void ColourTargetRun::printPicked(QWidget *parent, const QString &printerName, const PrintMedium &medium,
                                  PrintJobWatcher *jobs, const QString &path)
{
    QSettings store;
    QString problem;
    PrintSubmission submission;
    const PrintRunStatus status = print(store, printerName, true, path, medium, &problem, QString(), &submission);
    if (status == PrintRunStatus::Failed) {
        QMessageBox::warning(parent, tr("Colour target"), problem);
        return;
    }
    submission.record.title = PrintJobTitle::colourTarget();
    submission.record.medium = lf::mediumText(medium);
    // Followed, and a refusal said, as for every other run.
    PrintFailure::followAndTell(parent, jobs, status, submission, QString(),
                                PrintJobWatcher::orderKey(path, PortraitCounts{}));
}

PrintRunStatus ColourTargetRun::print(QSettings &store, const QString &printerName, bool showDialog,
                                      const QString &path, const PrintMedium &medium, QString *problem,
                                      const QString &documentName, PrintSubmission *submission)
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
    const QString title = documentName.isEmpty() ? PrintJobTitle::colourTarget() : documentName;
    QString failedTarget;
    const PrintRunStatus status = lf::runOnPrintCenterPrinter(
        store, printerName, showDialog, page, [&](QPrinter &printer, const std::function<void()> &onBegun) {
            return lf::sendRun(
                printer, title, 1,
                [&](int, int *pages) {
                    const lf::PaintOutcome outcome = ColourTarget::paint(printer, target, medium, onBegun);
                    *pages = outcome == lf::PaintOutcome::Painted ? 1 : 0;
                    return outcome;
                },
                &failedTarget, submission);
        });
    if (status == PrintRunStatus::Failed && problem)
        *problem = PrintFailure::couldNotStart(failedTarget);
    return status;
}
