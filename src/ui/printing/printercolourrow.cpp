/*
 * Lets the user choose an ICC profile, a rendering intent and black point compensation for a
 * printer, and turns the choice into the colour conversion used for preview and paper. showChoice
 * fills the widgets from a stored choice, choice reads them back, and resolve derives the usable
 * colour or a problem text from them. User changes pass through resolve where the conversion is
 * affected and then emit colourChanged; showChoice emits nothing, so its caller has to refresh
 * what depends on the colour.
 */
#include "ui/printing/printercolourrow.h"

#include "ui_printercolourrow.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QScopedValueRollback>

namespace {

// The entry that opens the file picker; every other entry holds a path
// (None an empty one).
const QString otherEntry = QStringLiteral("\x01other");

} // namespace

PrinterColourRow::PrinterColourRow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PrinterColourRow)
{
    ui->setupUi(this);
    ui->colour_problem_lbl->hide();
    // Kept as a replaceable function, so the file choice can be supplied without opening a dialog.
    // An empty path stands for a cancelled choice.
    pickProfileFile = [](QWidget *parent) {
        return QFileDialog::getOpenFileName(parent, tr("Printer profile"), QString(),
                                            tr("ICC profiles (*.icc *.icm *.ICC *.ICM)"));
    };
    // Looked up once and reused whenever the list is refilled; it has to be there before
    // showChoice builds the entries.
    found = lf::rgbOutputProfiles();
    showChoice(PrinterColourChoice());
}

PrinterColourRow::~PrinterColourRow()
{
    delete ui;
}

lf::PrinterColour PrinterColourRow::savedColourFor(const QPrinter &printer, QWidget *parent)
{
    // The stored profile describes a printer's paper, so output to a PDF file gets a default,
    // unset colour instead.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return lf::PrinterColour();
    const ResolvedPrinterColour paperColour = lf::resolvePrinterColour(lf::loadPrinterColour(printer.printerName()));
    // A problem is reported but does not stop the run: the colour that was resolved is returned
    // all the same.
    if (!paperColour.problem.isEmpty())
        QMessageBox::warning(parent, tr("Printer profile"), paperColour.problem);
    return paperColour.colour;
}

void PrinterColourRow::fillProfiles(const QString &current)
{
    QScopedValueRollback<bool> guard(updating, true);
    ui->colour_profile_combo->clear();
    ui->colour_profile_combo->addItem(tr("None — the printer manages colour"), QString());
    // An empty path is the None entry added above, so no extra entry has to be made for it.
    bool listed = current.isEmpty();
    for (const lf::ProfileFile &file : std::as_const(found)) {
        ui->colour_profile_combo->addItem(file.description, file.path);
        ui->colour_profile_combo->setItemData(ui->colour_profile_combo->count() - 1, file.path, Qt::ToolTipRole);
        listed = listed || file.path == current;
    }
    if (!listed) {
        // A file picked elsewhere: named by its profile, or its file name.
        QString name = lf::ColourProfile::fromFile(current).description();
        if (name.isEmpty())
            name = QFileInfo(current).fileName();
        ui->colour_profile_combo->addItem(name, current);
        ui->colour_profile_combo->setItemData(ui->colour_profile_combo->count() - 1, current, Qt::ToolTipRole);
    }
    ui->colour_profile_combo->addItem(tr("Other…"), otherEntry);
    const int index = ui->colour_profile_combo->findData(current);
    ui->colour_profile_combo->setCurrentIndex(index < 0 ? 0 : index);
    // Remembered so that cancelling the file picker can return to it: with None at 0, profiles at
    // 1 and 2 and Other at 3, cancelling from profile 2 goes back to index 2.
    lastIndex = ui->colour_profile_combo->currentIndex();
}

void PrinterColourRow::showChoice(const PrinterColourChoice &choice)
{
    {
        QScopedValueRollback<bool> guard(updating, true);
        // Relies on the box listing the intents in the order of the enum's values; choice reads
        // index 1 back as relative colorimetric and the rest as perceptual.
        ui->rendering_intent_combo->setCurrentIndex(int(choice.intent));
        ui->black_point_check->setChecked(choice.blackPointCompensation);
    }
    // A profile file that has gone falls back to None, so printing does not depend on a missing
    // file.
    const bool present = choice.profilePath.isEmpty() || QFileInfo(choice.profilePath).isFile();
    fillProfiles(present ? choice.profilePath : QString());
    resolve();
    // Comes after resolve, which has just replaced the problem text with the result for None and
    // would wipe this message.
    if (!present) {
        problemText = PrinterColourText::gone(choice.profilePath);
        ui->colour_problem_lbl->setText(problemText);
        ui->colour_problem_lbl->show();
    }
}

QString PrinterColourRow::shownPath() const
{
    const QString path = ui->colour_profile_combo->currentData().toString();
    // The Other entry is an action and holds a marker instead of a path, so it must not get out as
    // a file name.
    return path == otherEntry ? QString() : path;
}

PrinterColourChoice PrinterColourRow::choice() const
{
    PrinterColourChoice choice;
    choice.profilePath = shownPath();
    choice.intent = ui->rendering_intent_combo->currentIndex() == 1 ? lf::RenderingIntent::RelativeColorimetric
                                                                    : lf::RenderingIntent::Perceptual;
    choice.blackPointCompensation = ui->black_point_check->isChecked();
    return choice;
}

// A matter of the preview alone: it is not part of choice and so is not stored with the printer.
bool PrinterColourRow::softProof() const
{
    return ui->soft_proof_check->isChecked();
}

bool PrinterColourRow::gamutWarning() const
{
    return ui->gamut_warning_check->isChecked();
}

QString PrinterColourRow::problem() const
{
    return problemText;
}

void PrinterColourRow::resolve()
{
    const ResolvedPrinterColour result = lf::resolvePrinterColour(choice());
    resolved = result.colour;
    problemText = result.problem;
    ui->colour_problem_lbl->setText(problemText);
    ui->colour_problem_lbl->setVisible(!problemText.isEmpty());
    const bool managed = resolved.managed();
    // Without a profile these options have no effect and are greyed out, but their ticks stay.
    // Callers therefore test managed() as well as softProof().
    ui->rendering_intent_combo->setEnabled(managed);
    ui->rendering_intent_lbl->setEnabled(managed);
    ui->black_point_check->setEnabled(managed);
    ui->soft_proof_check->setEnabled(managed);
    ui->gamut_warning_check->setEnabled(managed);
}

// activated answers to the user alone and also fires when the current entry is picked again, which
// a change of index would not.
void PrinterColourRow::on_colour_profile_combo_activated(int index)
{
    if (updating)
        return;
    if (ui->colour_profile_combo->itemData(index).toString() == otherEntry) {
        const QString path = pickProfileFile ? pickProfileFile(this) : QString();
        if (path.isEmpty()) { // cancelled: the choice stays
            QScopedValueRollback<bool> guard(updating, true);
            ui->colour_profile_combo->setCurrentIndex(lastIndex);
            return;
        }
        // Refills the list with the picked file in it and selects that entry, so the box does not
        // rest on Other.
        fillProfiles(path);
    }
    lastIndex = ui->colour_profile_combo->currentIndex();
    resolve();
    emit colourChanged();
}

void PrinterColourRow::on_rendering_intent_combo_currentIndexChanged(int)
{
    if (updating)
        return;
    resolve();
    emit colourChanged();
}

void PrinterColourRow::on_black_point_check_toggled(bool)
{
    if (updating)
        return;
    // Before the signal, because listeners read the resolved colour as soon as it arrives.
    resolve();
    emit colourChanged();
}

void PrinterColourRow::on_soft_proof_check_toggled(bool)
{
    // No resolve here: proofing changes how the preview looks, not the conversion for the paper.
    if (!updating)
        emit colourChanged();
}

void PrinterColourRow::on_gamut_warning_check_toggled(bool)
{
    if (!updating)
        emit colourChanged();
}
