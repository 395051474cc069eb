// The Print Center's output choices: the resolution the printer is fed at
// (high detail), the output sharpening for the paper, and the printable area
// the printer reports for the medium (borderless where it can).
#include "ui/printing/printdialog.h"

#include "ui/printing/cupsqueue.h"
#include "ui/printing/printercapabilities.h"
#include "ui_printdialog.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QScopedValueRollback>
#include <QSettings>

void PrintDialog::takePrinterOutput()
{
    const QString queue = lf::cups::queueName(printerName);
    printerDpi = lf::cups::printerResolution(queue);
    QSettings store;
    output = lf::loadPrinterOutput(store, queue);
    media.borderless = output.borderless;
    marginsAskedFor.clear();
    showOutputChoice();
}

void PrintDialog::showOutputChoice()
{
    QScopedValueRollback<bool> guard(updating, true);
    ui->high_detail_check->setChecked(output.highDetail);
    ui->sharpening_combo->setCurrentIndex(int(output.sharpening.strength));
    ui->sharpening_paper_combo->setCurrentIndex(int(output.sharpening.paper));
    ui->sharpening_paper_combo->setEnabled(output.sharpening.strength != lf::SharpeningStrength::Off);
    ui->output_ppi_lbl->setText(tr("Prints at %1 ppi").arg(lf::outputPpi(printerDpi, output.highDetail)));
}

void PrintDialog::saveOutputChoice()
{
    if (printerName.isEmpty())
        return;
    QSettings store;
    lf::savePrinterOutput(store, lf::cups::queueName(printerName), output);
}

void PrintDialog::on_high_detail_check_toggled(bool checked)
{
    if (updating)
        return;
    output.highDetail = checked;
    saveOutputChoice();
    showOutputChoice();
}

void PrintDialog::on_sharpening_combo_currentIndexChanged(int index)
{
    if (updating || index < 0)
        return;
    output.sharpening.strength = lf::SharpeningStrength(index);
    saveOutputChoice();
    showOutputChoice();
}

void PrintDialog::on_sharpening_paper_combo_currentIndexChanged(int index)
{
    if (updating || index < 0)
        return;
    output.sharpening.paper = lf::SharpeningPaper(index);
    saveOutputChoice();
}

void PrintDialog::on_borderless_check_toggled(bool checked)
{
    if (updating)
        return;
    output.borderless = checked;
    media.borderless = checked;
    saveOutputChoice();
    relayout();
    showPrintableArea();
}

void PrintDialog::askPrintableArea()
{
    if (printerIndex < 0 || printerName.isEmpty())
        return;
    // One request per printer and medium, not one per keystroke of a count.
    const QString asked = QStringLiteral("%1 %2x%3").arg(printerName).arg(media.width).arg(media.height);
    if (asked != marginsAskedFor) {
        marginsAskedFor = asked;
        const lf::cups::MediumMargins margins =
            lf::cups::mediumMargins(printerName, QSize(media.width, roll == 1 ? rollLength : media.height));
        media.printerMargins = margins.margins;
        media.borderlessPossible = margins.borderless;
    }
    showPrintableArea();
}

void PrintDialog::showPrintableArea()
{
    QScopedValueRollback<bool> guard(updating, true);
    // Borderless is offered only where the printer can print it.
    ui->borderless_check->setVisible(media.borderlessPossible);
    ui->borderless_check->setChecked(media.borderless);
    const QMargins margins = media.margins();
    if (margins.isNull()) {
        ui->printable_area_lbl->clear();
        return;
    }
    // Inches with one decimal, as paper is spoken of.
    const auto inches = [this](int points) { return locale().toString(points / 72.0, 'f', 1); };
    const int width = media.width - margins.left() - margins.right();
    const int height = media.height - margins.top() - margins.bottom();
    ui->printable_area_lbl->setText(roll == 1 ? tr("Printable width %1 in").arg(inches(width))
                                              : tr("Printable area %1 x %2 in").arg(inches(width), inches(height)));
}

void PrintDialog::drawPrintableArea(const QSize &pageSize)
{
    const QMargins margins = media.margins();
    if (margins.isNull())
        return;
    // The edge the printer cannot reach, as a dashed line on the paper.
    const QRectF printable = QRectF(QPointF(0, 0), QSizeF(pageSize)).marginsRemoved(QMarginsF(margins));
    QPen pen(Qt::gray, 0, Qt::DashLine);
    previewScene->addRect(printable, pen, Qt::NoBrush);
}
