#include "ui/printing/simpleprintdialog.h"

#include "ui/app/help.h"
#include "ui/browser/mainwindow.h"
#include "core/printing/paperpacker.h"
#include "core/printing/paperusage.h"
#include "core/printing/printerprofile.h"
#include "core/printing/printresolution.h"
#include "ui/printing/printercolourrow.h"
#include "ui/printing/printrun.h"
#include "ui/printing/printjobwatcher.h"
#include "ui/printing/countspins.h"
#include "ui_simpleprintdialog.h"

#include <QFileInfo>
#include <QDesktopServices>
#include <QEvent>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopedValueRollback>
#include <QSettings>
#include <QUrl>

SimplePrintDialog::SimplePrintDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SimplePrintDialog)
{
    ui->setupUi(this);
    mainWindow = qobject_cast<MainWindow *>(parent);
    // A picture still being read is taken once it is; the dialog shows
    // meanwhile, saying so.
    const bool reading = mainWindow && mainWindow->isPicturePending();
    if (mainWindow && !mainWindow->pixmap.isNull() && !reading) {
        image = mainWindow->scene.croppedImage();
        strips = mainWindow->scene.cropStrips();
    }
    resize(lf::loadPrintDialogSize(size()));
    const QPageSize defaultPage = QPrinterInfo::defaultPrinter().defaultPageSize();
    const QPageSize page = defaultPage.isValid() ? defaultPage : QPageSize(QPageSize::Letter);
    paper = MediumChoice::centredSheets(page.name(), page.sizePoints());
    {
        QScopedValueRollback<bool> guard(fillingCounts, true);
        lf::showRecordCounts(countSpins(), mainWindow);
        layout = lf::loadPrintLayout();
        ui->layout_combo->setCurrentIndex(layout);
    }
    ui->package_picker->currentCounts = [this] { return lf::spinCounts(countSpins()); };
    connect(ui->package_picker, &PackagePicker::countsChosen, this, &SimplePrintDialog::applyPackage);
    showPaperUsed();
    showResolutions();
    // The system print dialog can then only print to a file: say why, and
    // how to add a printer, as the Print Center does.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        ui->no_printer_lbl->setText(
            tr("<b>No printer is installed.</b> To add one, open the printer settings of your system (on most "
               "desktops: Settings, then Printers), add the printer there and open this dialog again. "
               "Until then, <i>Print</i> can print to a PDF file."));
    } else {
        ui->no_printer_lbl->hide();
    }
    if (reading) {
        countsText = ui->label->text();
        ui->label->setText(tr("Reading the picture…"));
        ui->print_btn->setEnabled(false);
        connect(mainWindow, &MainWindow::currentPictureSettled, this, &SimplePrintDialog::takePicture,
                Qt::SingleShotConnection);
        return;
    }
    if (!hasPortrait())
        showNothingToPrint();
}

void SimplePrintDialog::showNothingToPrint()
{
    ui->label->setText(tr("There is no portrait to print. Choose a portrait in the main window first."));
    ui->print_btn->setEnabled(false);
}

void SimplePrintDialog::takePicture()
{
    if (!mainWindow->pixmap.isNull()) {
        image = mainWindow->scene.croppedImage();
        strips = mainWindow->scene.cropStrips();
    }
    showResolutions();
    if (!hasPortrait()) {
        showNothingToPrint();
        return;
    }
    ui->label->setText(countsText);
    ui->print_btn->setEnabled(true);
}

SimplePrintDialog::~SimplePrintDialog()
{
    delete ui;
}

CountSpins SimplePrintDialog::countSpins() const
{
    return CountSpins{ui->print_16_20_spin, ui->print_11_14_spin, ui->print_8_10_spin, ui->print_5_7_spin};
}

ResolutionLabels SimplePrintDialog::resolutionLabels() const
{
    return ResolutionLabels{ui->ppi_16_20_lbl, ui->ppi_11_14_lbl, ui->ppi_8_10_lbl, ui->ppi_5_7_lbl};
}

void SimplePrintDialog::showResolutions()
{
    // What each size gets from the crop that is printed (empty without one).
    lf::showResolutions(resolutionLabels(), image.size());
}

void SimplePrintDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The warning colour is chosen for the palette's background.
    if (event->type() == QEvent::PaletteChange)
        showResolutions();
}

bool SimplePrintDialog::hasPortrait() const
{
    // The main window keeps its last picture when its list empties, but the
    // scene then shows nothing and there is no crop: nothing to print.
    return mainWindow && !mainWindow->pixmap.isNull() && mainWindow->scene.pixmapItem && !image.isNull();
}

void SimplePrintDialog::on_help_btn_clicked()
{
    lf::openHelpPage();
}

bool SimplePrintDialog::layoutPages(int width, int height)
{
    if (!hasPortrait())
        return false;
    PortraitCounts counts = lf::spinCounts(countSpins());
    const bool ok = lf::layOutPages(PrintLayout(layout), counts, width, height, false, pages);
    if (!ok) {
        QMessageBox::critical(this, tr("Page size mismatch"),
                              tr("The largest selected portrait does not fin on the selected media."),
                              QMessageBox::Ok);
        return false;
    }
    return true;
}

void SimplePrintDialog::on_print_btn_clicked()
{
    lf::savePrintDialogSize(size());
    lf::savePrintLayout(layout);
    lf::keepCountsInRecord(countSpins(), mainWindow);
    // Nothing to print: not even the system print dialog is worth showing.
    if (!hasPortrait())
        return;

    QPrinter printer(QPrinter::ScreenResolution);
    {
        QSettings store;
        if (!lf::preparePrinter(printer, store, PrinterRequest()))
            return;
    }
    paper = MediumChoice::centredSheets(printer.pageLayout().pageSize().name(), lf::paperSizePoints(printer));
    if (!layoutPages(paper.width, paper.height))
        return;
    ui->paper_used_lbl->setText(PaperUsage::describe(pages, paper.width, paper.height, false, paper.sheetName()));

    // The printer is known once the system dialog has chosen it.
    PrintJobWatcher *jobs = mainWindow->printJobs;
    const PortraitCounts counts = lf::spinCounts(countSpins());
    const QString portrait = mainWindow->currentPortraitPath();
    const QString order = PrintJobWatcher::orderKey(portrait, counts);
    if (jobs && printer.outputFormat() == QPrinter::NativeFormat && jobs->isPending(printer.printerName(), order)) {
        if (!PrintJobWatcher::confirmReprint(this, printer.printerName()))
            return;
    } else if (printer.outputFormat() == QPrinter::NativeFormat && mainWindow->printedBefore(portrait)
               && !PrintJobWatcher::confirmPrintedBefore(
                   this, mainWindow->printedMark(QFileInfo(portrait).fileName()).text())) {
        return;
    }

    // The paper profile the Print Center keeps for the printer chosen.
    const lf::PrinterColour paperColour = PrinterColourRow::savedColourFor(printer, this);
    PrintJob job = lf::portraitJob(pages, paper.medium(),
                                   paperColour.managed() ? lf::toPrinter(image, paperColour) : image,
                                   mainWindow->print_frames, PrintJobTitle::portraitOrder(portrait, counts), strips);
    job.recorded = {mainWindow->ledgerPortrait(portrait, counts, mainWindow->scene.currentCrop())};
    job.recordedLayout = layout == 1 ? QStringLiteral("save paper") : QStringLiteral("as described");
    QString target;
    PrintSubmission submission;
    const PrintRunStatus status = lf::printJob(printer, job, &target, &submission);
    PrintFailure::followAndTell(this, jobs, status, submission, target, order);
}

void SimplePrintDialog::on_layout_combo_currentIndexChanged(int index)
{
    layout = index == 1 ? 1 : 0;
    showPaperUsed();
}

void SimplePrintDialog::on_print_16_20_spin_valueChanged(int)
{
    showPaperUsed();
}

void SimplePrintDialog::on_print_11_14_spin_valueChanged(int)
{
    showPaperUsed();
}

void SimplePrintDialog::on_print_8_10_spin_valueChanged(int)
{
    showPaperUsed();
}

void SimplePrintDialog::on_print_5_7_spin_valueChanged(int)
{
    showPaperUsed();
}

void SimplePrintDialog::applyPackage(const PortraitCounts &counts)
{
    {
        QScopedValueRollback<bool> guard(fillingCounts, true);
        lf::showCounts(countSpins(), counts);
    }
    showPaperUsed();
}

void SimplePrintDialog::showPaperUsed()
{
    if (fillingCounts)
        return;
    const PortraitCounts order = lf::spinCounts(countSpins());
    ui->package_picker->countsShown(order);
    // What the run would take on the paper expected; the system print
    // dialog may still choose another.
    PortraitCounts counts = order;
    PageList planned;
    if (lf::layOutPages(PrintLayout(layout), counts, paper.width, paper.height, false, planned))
        ui->paper_used_lbl->setText(PaperUsage::describe(planned, paper.width, paper.height, false, paper.sheetName()));
    else
        ui->paper_used_lbl->setText(tr("The largest selected portrait does not fit on %1.").arg(paper.sheetName()));
}
