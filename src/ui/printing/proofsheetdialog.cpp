/*
 * Lays a list of portraits out as captioned cells on contact sheets and prints them. The widgets'
 * slots write each choice into the medium, and replan() turns medium and number across into the
 * plan, the sheet count shown and the state of the Print button. Printing runs the system dialog
 * first, then reads the pictures at cell size, converts their colours where a profile applies and
 * hands the job on. Frames are looked up on the dialog's own thread; only the file reads go to
 * worker threads.
 */
#include "ui/printing/proofsheetdialog.h"

#include "core/browser/thumbnailcache.h"
#include "core/colour/colourengine.h"
#include "core/orders/keptorders.h"
#include "core/picture/pictureheader.h"
#include "core/picture/picturereader.h"
#include "core/preview/framegeometry.h"
#include "core/printing/proofsheet.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/printercolourrow.h"
#include "ui/printing/printjobwatcher.h"
#include "ui_proofsheetdialog.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopedValueRollback>
#include <QSettings>
#include <QThreadPool>

#include <cmath>

namespace {

// The picture's size upright, from its header alone (no decode).
QSize uprightSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    const lf::PictureHeader header = lf::readPictureHeader(&file);
    // Reading the header has moved the file position, so the file is rewound before QImageReader
    // looks at it.
    if (header.damaged || !file.seek(0))
        return QSize();
    QImageReader reader(&file);
    QSize size = reader.size();
    // The Rotate90 bit is also part of the 270 degree turn and of the mirrored quarter turns, so
    // this one test covers each case where width and height swap: a stored 6000 x 4000 becomes
    // 4000 x 6000.
    if (size.isValid() && (PictureReader::orientation(reader, header) & QImageIOHandler::TransformationRotate90))
        size.transpose();
    return size;
}

// The corner is rounded down and the size to the nearest pixel, at least 1, so a tiny frame never
// becomes empty. For example (5, 7) 30 x 50 at 0.25 gives (1, 1) 8 x 13. The result can reach past
// the picture's edge, so the caller clips it.
QRect scaledRect(const QRect &rect, double factor)
{
    return QRect(int(std::floor(rect.x() * factor)), int(std::floor(rect.y() * factor)),
                 qMax(1, int(std::lround(rect.width() * factor))), qMax(1, int(std::lround(rect.height() * factor))));
}

} // namespace

ProofSheetDialog::ProofSheetDialog(const QStringList &portraitPaths, QWidget *parent)
    : QDialog(parent)
    , paths(portraitPaths)
    , ui(new Ui::ProofSheetDialog)
{
    ui->setupUi(this);
    // Null when the parent is some other widget; frames then come from the initial crop and the
    // run gets no job watcher.
    mainWindow = qobject_cast<MainWindow *>(parent);

    QSettings store;
    const KeptOrders kept = lf::loadKeptOrders(store);
    for (const QString &path : std::as_const(paths)) {
        const QString name = kept.value(path).name;
        captions.append(name.isEmpty() ? QFileInfo(path).fileName() : name);
    }
    ui->portraits_lbl->setText(paths.size() == 1
                                   ? tr("1 portrait on a proof sheet, with its name under it.")
                                   : tr("%n portraits on a proof sheet, each with its name under it.", "",
                                        int(paths.size())));

    // The Print Center's printer and medium, as the batch takes them.
    profile = lf::loadPrinterProfile(size());
    media = MediumChoice::fromProfile(profile);
    const QPrinterInfo printer = QPrinterInfo::printerInfo(profile.model);
    if (printer.isNull())
        media.setPrinter({}, QSize());
    else
        media.setPrinter(printer.supportedPageSizes(), printer.maximumPhysicalPageSize().sizePoints());
    {
        // Filling the widgets emits their change signals. While filling is set the slots neither
        // write half-filled values back into media nor plan; the single replan() after this block
        // does that work.
        QScopedValueRollback<bool> guard(filling, true);
        const QString custom = tr("Custom size");
        lf::listMediumEntries(mediumFields(), media, custom);
        media.restoreEntry(profile.paperFormat, custom);
        ui->media_width_spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
        ui->media_height_spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
        const QString unitNames[] = {tr("points"), tr("mm"), tr("inch")};
        // A stored unit outside 0 to 2 is shown as points instead of reading past the array.
        const QString suffix = QLatin1Char(' ') + unitNames[media.unit >= 0 && media.unit <= 2 ? media.unit : 0];
        ui->media_width_spin->setSuffix(suffix);
        ui->media_height_spin->setSuffix(suffix);
        ui->across_spin->setRange(ProofAcrossMin, ProofAcrossMax);
        ui->across_spin->setValue(ProofAcrossDefault);
        showMediumFields();
    }
    replan();
}

ProofSheetDialog::~ProofSheetDialog()
{
    delete ui;
}

PrintMedium ProofSheetDialog::medium() const
{
    PrintMedium placed = media.medium();
    placed.horzAlignment = 0;
    placed.vertAlignment = 0;
    return placed;
}

MediumFields ProofSheetDialog::mediumFields() const
{
    return MediumFields{ui->media_name_combo, ui->feed_type_combo,   ui->feed_type_lbl,
                        ui->media_width_spin, ui->media_width_lbl,   ui->media_height_spin,
                        ui->media_height_lbl};
}

void ProofSheetDialog::showMediumFields()
{
    lf::showMedium(mediumFields(), media);
}

void ProofSheetDialog::replan()
{
    if (filling)
        return;
    // The plan is kept as a member because printOn() prints this very one; each change to the
    // medium, the number across or the marks must therefore end in replan().
    planValid = lf::planProofSheet(int(paths.size()), ui->across_spin->value(), media.planWidth(), media.planHeight(),
                                   ui->marks_check->isChecked(), plan);
    // Said before anything prints: how much paper the proofs take.
    ui->sheets_lbl->setText(planValid ? ProofSheetText::takes(plan, int(paths.size()), ui->across_spin->value(),
                                                              medium(), media.sheetName())
                                      : ProofSheetText::tooSmall(ui->across_spin->value(), media.sheetName()));
    ui->print_btn->setEnabled(planValid && !paths.isEmpty());
}

void ProofSheetDialog::on_across_spin_valueChanged(int)
{
    replan();
}

void ProofSheetDialog::on_marks_check_toggled(bool)
{
    replan();
}

void ProofSheetDialog::on_media_name_combo_currentIndexChanged(int index)
{
    // A combo box reports index -1 when it has no current entry, which is nothing to choose.
    if (index < 0 || filling)
        return;
    media.chooseEntry(index);
    showMediumFields();
    replan();
}

void ProofSheetDialog::on_feed_type_combo_currentIndexChanged(int index)
{
    if (filling)
        return;
    // Entry 1 of the feed combo is the roll, any other the sheet.
    media.setRoll(index == 1);
    showMediumFields();
    replan();
}

void ProofSheetDialog::on_media_width_spin_valueChanged(double value)
{
    if (filling)
        return;
    // The spin box shows the chosen unit, so its value is converted back before it is stored.
    media.width = media.fromShown(value);
    replan();
}

void ProofSheetDialog::on_media_height_spin_valueChanged(double value)
{
    if (filling)
        return;
    media.height = media.fromShown(value);
    replan();
}

QImage ProofSheetDialog::proofPicture(const QString &path, int neededHeight, const MainWindow *frames)
{
    const QSize full = uprightSize(path);
    if (!full.isValid())
        return QImage();
    // The frame is in pixels of the upright full-size picture, which is why that size has to be
    // known before anything is read.
    return readProof(path, full, frameOf(path, full, frames), neededHeight);
}

QRect ProofSheetDialog::frameOf(const QString &path, const QSize &full, const MainWindow *frames)
{
    return frames ? frames->scene.printFrame(path, full) : lf::initialFrame(full.width(), full.height());
}

QImage ProofSheetDialog::readProof(const QString &path, const QSize &full, const QRect &frame, int neededHeight)
{
    if (frame.isEmpty() || !full.isValid())
        return QImage();
    // The picture's scale at which its frame is neededHeight high.
    const double scale = qMin(1.0, double(neededHeight) / frame.height());
    // Sized on the whole picture, not on the frame, since the crop comes after the read. A 4000 x
    // 6000 picture with a frame 4800 high and 1200 needed has scale 0.25 and is wanted at 1000 x
    // 1500. The scale stops at 1, so small pictures are not enlarged.
    const QSize wanted(qMax(1, int(std::ceil(full.width() * scale))), qMax(1, int(std::ceil(full.height() * scale))));
    const int large = lf::thumbnailPixels(lf::ThumbnailSize::Large);
    QImage picture;
    if (wanted.width() <= large && wanted.height() <= large) {
        // The desktop's large thumbnail has pixels enough: no decode at all.
        picture = lf::cachedThumbnail(path, lf::ThumbnailSize::Large);
    }
    // Reached both when the thumbnail would be too small and when the cache had none to give.
    if (picture.isNull())
        picture = PictureReader::read(path, wanted).image;
    if (picture.isNull())
        return QImage();
    // The factor comes from the width actually received, not the one wanted, so the cut fits a
    // thumbnail or decode of another size too. Clipping matters because QImage::copy() fills
    // whatever lies outside the picture with blank pixels.
    const QRect cut = scaledRect(frame, double(picture.width()) / full.width()).intersected(picture.rect());
    return picture.copy(cut);
}

QList<QImage> ProofSheetDialog::proofPictures() const
{
    const int needed = lf::proofPixelsNeeded(media.planWidth(), ui->across_spin->value());
    // The sizes (headers only) and frames first, here, where the scene
    // lives; then the reads side by side.
    QList<QSize> sizes;
    QList<QRect> frames;
    for (const QString &path : paths) {
        sizes.append(uprightSize(path));
        frames.append(sizes.last().isValid() ? frameOf(path, sizes.last(), mainWindow) : QRect());
    }
    // Sized in full before the first task starts: each task writes through a pointer to its own
    // element, so the list must not be resized or copied while they run. A picture that fails
    // stays null in its place, which keeps the order of paths.
    QList<QImage> pictures(paths.size());
    QThreadPool pool;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QImage *out = &pictures[i];
        pool.start([path = paths.at(i), full = sizes.at(i), frame = frames.at(i), needed, out] {
            *out = readProof(path, full, frame, needed);
        });
    }
    // The tasks hold pointers into the local list, so it may be returned only once they have all
    // finished.
    pool.waitForDone();
    return pictures;
}

PrintRunStatus ProofSheetDialog::printOn(QPrinter &printer, QString *failedTarget, PrintSubmission *submission)
{
    PrintJob job;
    job.plan = plan;
    job.medium = medium();
    // Images, names and captions are parallel lists in the order of paths.
    job.portraits.images = proofPictures();
    job.portraits.names = captions;
    job.portraits.captions = captions;
    // Taken from the printer as the system dialog left it, since another one may have been chosen
    // there. The conversion changes this job's images only; without a managed profile they go out
    // as read.
    const lf::PrinterColour paperColour = PrinterColourRow::savedColourFor(printer, this);
    if (paperColour.managed())
        for (QImage &image : job.portraits.images)
            image = lf::toPrinter(image, paperColour);
    job.documentName = ProofSheetText::jobTitle(int(paths.size()));
    return lf::printJob(printer, job, failedTarget, submission);
}

void ProofSheetDialog::on_print_btn_clicked()
{
    if (!planValid || paths.isEmpty())
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    PrinterRequest request;
    request.printerName = profile.model;
    request.pageSize = QSizeF(media.width, media.height);
    request.saved = PrinterRequest::SavedState::SettingsOnly;
    request.showDialog = true;
    {
        QSettings store;
        // Cancelling ends here, before any picture is read.
        if (!lf::preparePrinter(printer, store, request))
            return;
    }
    QString target;
    PrintSubmission submission;
    const PrintRunStatus status = printOn(printer, &target, &submission);
    // Called for whatever status the run ended with; without a main window there is no watcher to
    // pass on.
    PrintFailure::followAndTell(this, mainWindow ? mainWindow->printJobs : nullptr, status, submission, target,
                                ProofSheetText::jobTitle(int(paths.size())));
}
