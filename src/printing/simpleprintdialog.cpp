#include "printing/simpleprintdialog.h"

#include "app/help.h"
#include "browser/mainwindow.h"
#include "printing/printerprofile.h"
#include "printing/printrun.h"
#include "printing/countspins.h"
#include "ui_simpleprintdialog.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPrinter>
#include <QUrl>

SimplePrintDialog::SimplePrintDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SimplePrintDialog)
{
    ui->setupUi(this);
    mainWindow = qobject_cast<MainWindow *>(parent);
    resize(lf::loadPrintDialogSize(size()));
    lf::showRecordCounts(countSpins(), mainWindow);
    if (!hasPortrait()) {
        ui->label->setText(tr("There is no portrait to print. Choose a portrait in the main window first."));
        ui->print_btn->setEnabled(false);
    }
}

SimplePrintDialog::~SimplePrintDialog()
{
    delete ui;
}

CountSpins SimplePrintDialog::countSpins() const
{
    return CountSpins{ui->print_16_20_spin, ui->print_11_14_spin, ui->print_8_10_spin, ui->print_5_7_spin};
}

bool SimplePrintDialog::hasPortrait() const
{
    // The main window keeps its last picture when its list empties, but the
    // scene then shows nothing and there is no crop: nothing to print.
    return mainWindow && !mainWindow->pixmap.isNull() && mainWindow->scene.pixmapItem;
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
    const bool ok = planner.layOut(counts, width, height);
    pages = planner.pages;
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
    lf::keepCountsInRecord(countSpins(), mainWindow);
    // Nothing to print: not even the system print dialog is worth showing.
    if (!hasPortrait())
        return;

    QPrinter printer(QPrinter::ScreenResolution);
    if (!lf::execSystemPrintDialog(printer))
        return;
    const QSize paper = lf::paperSizePoints(printer);
    if (!layoutPages(paper.width(), paper.height()))
        return;

    PrintJob job;
    job.pages = pages;
    job.medium = PrintMedium::centredSheets(paper);
    // Taken once per run: every cell shows the same crop.
    job.image = mainWindow->scene.croppedPixmap();
    if (job.image.isNull())
        return;
    job.frames = mainWindow->print_frames;
    QString target;
    if (lf::printJob(printer, job, &target) == PrintRunStatus::Failed)
        PrintFailure::tell(this, target);
}
