/*
 * Turns counts typed per portrait into one print plan, shows its pages and sends them to a
 * printer. A change of count, package, medium, layout or label ends in replan(), which reads the
 * widgets, rewrites plan and planValid, and refreshes the paper text, the page buttons and the
 * preview. The spin boxes hold the counts, and orders() reads them back; portraits, spins and
 * packageCombos share one row index. While filling is true replan() returns at once, so a bulk
 * fill costs one plan, made by whoever started it. Full pictures are read late, when a cell or a
 * job first asks portraitCrop() for one.
 */
#include "ui/printing/batchprintdialog.h"

#include "core/browser/portraitlisting.h"
#include "core/browser/thumbnailcache.h"
#include "core/colour/colourengine.h"
#include "core/picture/picturereader.h"
#include "core/preview/framegeometry.h"
#include "core/printing/jobstate.h"
#include "core/printing/paperusage.h"
#include "ui/app/help.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/countspins.h"
#include "ui/printing/previewcellitem.h"
#include "ui/printing/printercolourrow.h"
#include "ui/printing/printjobwatcher.h"
#include "ui_batchprintdialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSpinBox>

// The order of the steps matters: the packages are loaded before fillTable() offers them, the rows
// exist before restoreKept() writes counts into them, and replan() comes last so that it sees the
// medium and the kept counts together.
BatchPrintDialog::BatchPrintDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BatchPrintDialog)
{
    ui->setupUi(this);
    // Null when the parent is of another type. Each later use tests for that: a crop then starts
    // from its initial frame, and no portrait is recorded with the job.
    mainWindow = qobject_cast<MainWindow *>(parent);
    // Made before the medium and layout widgets are set: setupUi() has already connected the slots
    // named after them, and a slot that reaches replan() draws into this scene.
    previewScene = new QGraphicsScene(this);
    ui->graphics_view->setScene(previewScene);
    ui->graphics_view->setInteractive(false);

    // The printer the Print Center keeps, and its medium as the Print
    // Center would choose it on that printer.
    profile = lf::loadPrinterProfile(size());
    media = MediumChoice::fromProfile(profile);
    // A printer that is no longer installed, or an empty model name, gives a null info; the medium
    // then gets no page sizes from a printer.
    const QPrinterInfo printer = QPrinterInfo::printerInfo(profile.model);
    if (printer.isNull())
        media.setPrinter({}, QSize());
    else
        media.setPrinter(printer.supportedPageSizes(), printer.maximumPhysicalPageSize().sizePoints());
    const QString custom = tr("Custom size");
    lf::listMediumEntries(mediumFields(), media, custom);
    media.restoreEntry(profile.paperFormat, custom);
    ui->media_width_spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    ui->media_height_spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    const QString unitNames[] = {tr("points"), tr("mm"), tr("inch")};
    // A unit outside 0 to 2 is shown as points instead of reading past the array: a unit of 3
    // takes index 0.
    const QString suffix = QLatin1Char(' ') + unitNames[media.unit >= 0 && media.unit <= 2 ? media.unit : 0];
    ui->media_width_spin->setSuffix(suffix);
    ui->media_height_spin->setSuffix(suffix);
    ui->medium_lbl->setText(tr("Printer: %1.").arg(profile.model.isEmpty() ? tr("none chosen") : profile.model));
    {
        // Setting the index calls the layout combo's slot, and the guard keeps that from planning
        // before the table has rows.
        QScopedValueRollback<bool> guard(filling, true);
        ui->layout_combo->setCurrentIndex(profile.layout);
    }
    ui->label_check->setChecked(false);
    showMediumFields();

    packages = lf::loadPrintPackages();
    fillTable();
    restoreKept();
    replan();
}

// Frees the generated struct alone. The widgets it points to and previewScene are children of the
// dialog and go with the base class.
BatchPrintDialog::~BatchPrintDialog()
{
    delete ui;
}

// Collects the folder's pictures first and builds the rows after, so that the row count is known
// when the cells are set. It appends to portraits, spins and packageCombos without clearing them,
// so it may run once per dialog.
void BatchPrintDialog::fillTable()
{
    QScopedValueRollback<bool> guard(filling, true);
    const QString folder = mainWindow ? mainWindow->portrait_dir : QString();
    const QDir dir(folder);
    for (const PortraitEntry &entry : lf::listPortraitEntries(folder)) {
        // This path is also the key under which keep() and restoreKept() store the row's order, so
        // a picture reached through a link shares the key of its target.
        const QString path = QFileInfo(dir.filePath(entry.name)).canonicalFilePath();
        // The list's own thumbnail from the shared cache: a decode only for
        // a picture the list has not seen yet; none for what is no picture.
        const QImage thumbnail = lf::thumbnailFor(path, lf::ThumbnailSize::Normal);
        // A file left out here takes no row: row numbers count portraits, not entries of the
        // folder.
        if (thumbnail.isNull())
            continue;
        Portrait portrait;
        portrait.name = entry.name;
        portrait.path = path;
        portrait.thumbnail = QPixmap::fromImage(thumbnail);
        // Moved because a Portrait owns its preview through a unique_ptr and cannot be copied.
        portraits.push_back(std::move(portrait));
    }

    // Column 0 is the name, size s sits in column s + 1, and the package comes last, in column
    // PortraitSizeCount + 1. The cell widgets below are placed by the same numbers.
    QStringList headers{tr("Portrait")};
    for (const PortraitSize &size : PortraitSizes)
        headers.append(QLatin1String(size.name));
    headers.append(tr("Package"));
    ui->portrait_table->setColumnCount(int(headers.size()));
    ui->portrait_table->setHorizontalHeaderLabels(headers);
    ui->portrait_table->setRowCount(int(portraits.size()));
    ui->portrait_table->verticalHeader()->setDefaultSectionSize(52);
    // The name says which row is which; the room goes to it. A name too
    // long for the column loses its middle rather than its file extension.
    ui->portrait_table->verticalHeader()->hide();
    ui->portrait_table->setWordWrap(false);
    ui->portrait_table->setTextElideMode(Qt::ElideMiddle);
    ui->portrait_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int row = 0; row < int(portraits.size()); ++row) {
        auto *item = new QTableWidgetItem(QIcon(portraits[std::size_t(row)].thumbnail), QString());
        // Enabled but neither selectable nor editable: the name is only shown.
        item->setFlags(Qt::ItemIsEnabled);
        // The item has to be in the table before showRowName(), which looks it up there and does
        // nothing when it finds none.
        ui->portrait_table->setItem(row, 0, item);
        showRowName(row);
        std::array<QSpinBox *, PortraitSizeCount> rowSpins{};
        for (int s = 0; s < PortraitSizeCount; ++s) {
            auto *spin = new QSpinBox(ui->portrait_table);
            spin->setRange(0, 99);
            spin->setAccessibleName(tr("%1 prints of %2").arg(QLatin1String(PortraitSizes[s].name),
                                                              portraits[std::size_t(row)].name));
            // The row is not captured, since replan() reads all the spin boxes again. A count
            // changed by hand also makes the counts worth keeping again after a print.
            connect(spin, &QSpinBox::valueChanged, this, [this] {
                if (filling)
                    return;
                countsPrinted = false;
                replan();
            });
            // The table takes ownership of the spin box; the pointer kept in spins only refers to
            // it.
            ui->portrait_table->setCellWidget(row, s + 1, spin);
            rowSpins[std::size_t(s)] = spin;
        }
        spins.push_back(rowSpins);
        auto *combo = new QComboBox(ui->portrait_table);
        // As wide as a short package name; the list opens as wide as the
        // longest.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(10);
        combo->addItem(tr("No package"));
        // The package's name alone keeps the column narrow; its counts show
        // in the row's spin boxes once chosen, and in its tip before.
        for (const PrintPackage &package : std::as_const(packages)) {
            combo->addItem(package.name);
            combo->setItemData(combo->count() - 1, PrintPackageText::describe(package), Qt::ToolTipRole);
        }
        combo->setAccessibleName(tr("Package of %1").arg(portraits[std::size_t(row)].name));
        // activated comes from the user's choice alone, so replan() can set the combo back without
        // changing counts. Entry 1 is packages[0]; entry 0, no package, leaves the counts as they
        // are.
        connect(combo, &QComboBox::activated, this, [this, row](int index) {
            if (index >= 1 && index <= packages.size())
                setCounts(row, packages[index - 1].counts);
        });
        ui->portrait_table->setCellWidget(row, PortraitSizeCount + 1, combo);
        packageCombos.push_back(combo);
    }
    ui->portrait_table->resizeColumnsToContents();
    ui->portrait_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// Gives one entry per row, rows of zeros included, so that entry p belongs to portraits[p] and the
// portrait numbers in the plan can be used as indexes.
QList<PortraitCounts> BatchPrintDialog::orders() const
{
    QList<PortraitCounts> result;
    for (const CountSpins &row : spins)
        result.append(lf::spinCounts(row));
    return result;
}

// Writes the row's spin boxes under the guard, then plans once. The inner block has to end before
// replan(), which does nothing while filling is true. A portrait number out of range is ignored.
void BatchPrintDialog::setCounts(int portrait, const PortraitCounts &counts)
{
    if (portrait < 0 || std::size_t(portrait) >= spins.size())
        return;
    {
        QScopedValueRollback<bool> guard(filling, true);
        lf::showCounts(spins[std::size_t(portrait)], counts);
    }
    countsPrinted = false;
    replan();
}

// Reads the picture on first use and keeps only the cropped part. With the crop it fills strips,
// frame and turned, so callers that need those must call this first. A picture that cannot be read
// leaves the crop null, and the next call tries again. The index is not checked, and the reference
// points into portraits.
const QImage &BatchPrintDialog::portraitCrop(int index)
{
    Portrait &portrait = portraits[std::size_t(index)];
    if (portrait.crop.isNull()) {
        const PictureRead read = PictureReader::read(portrait.path);
        if (!read.image.isNull()) {
            const QSize size = read.image.size();
            lf::PortraitCrop crop{QRectF(lf::initialFrame(size.width(), size.height())), false, {}};
            if (mainWindow)
                crop = mainWindow->scene.printCrop(portrait.path, size);
            portrait.crop = read.image.copy(crop.frame.toRect());
            portrait.strips = crop.strips;
            // Rounded in the same way as for the copy above, so that frame names the pixels crop
            // was taken from; printOn() records it.
            portrait.frame = crop.frame.toRect();
            portrait.turned = crop.turned;
        }
    }
    return portrait.crop;
}

// Reads the picture again, since only its crop is kept in memory. The frame must lie wholly inside
// it: in a picture 3000 wide, a frame from 2000 with a width of 1500 would end at 3500 and is
// ignored.
void BatchPrintDialog::useFrame(int index, const QRect &frame)
{
    Portrait &portrait = portraits[std::size_t(index)];
    const PictureRead read = PictureReader::read(portrait.path);
    if (read.image.isNull() || frame.isEmpty() || !read.image.rect().contains(frame))
        return;
    portrait.crop = read.image.copy(frame);
    portrait.frame = frame;
    // Built from the former crop; drawPreview() makes a new one when it finds none.
    portrait.preview.reset();
    replan();
}

// Makes the plan anew from what the widgets show and refreshes all that depends on it. Code that
// sets widgets under the filling guard has to call this once the guard has ended.
void BatchPrintDialog::replan()
{
    if (filling)
        return;
    const QList<PortraitCounts> all = orders();
    // Only index 1 gives the second layout; any other, such as -1 for a combo without a choice,
    // gives layout 0.
    planValid = lf::planBatch(all, PrintLayout(ui->layout_combo->currentIndex() == 1 ? 1 : 0), media.width,
                              media.planHeight(), media.roll == 1, ui->label_check->isChecked(), plan);
    // A package stays chosen only while the row still has exactly its counts. If its 2 prints of a
    // size are changed to 3, the combo goes back to entry 0 and the 3 stays.
    for (std::size_t row = 0; row < packageCombos.size(); ++row) {
        const int chosen = packageCombos[row]->currentIndex() - 1;
        if (chosen >= 0 && packages[chosen].counts != all[int(row)])
            packageCombos[row]->setCurrentIndex(0);
    }
    // The new plan may have fewer pages than the old one, and both calls below use currentPage as
    // an index.
    currentPage = 0;
    ui->paper_used_lbl->setText(planValid ? paperUsed() : misfitText(all));
    updatePageLabel();
    drawPreview();
}

MediumFields BatchPrintDialog::mediumFields() const
{
    return MediumFields{ui->media_name_combo, ui->feed_type_combo,   ui->feed_type_lbl,
                        ui->media_width_spin, ui->media_width_lbl,   ui->media_height_spin,
                        ui->media_height_lbl};
}

// Only the enabled state of the label box changes here, so a tick set on a roll is still there
// when the user comes back from sheets.
void BatchPrintDialog::showMediumFields()
{
    lf::showMedium(mediumFields(), media);
    // Labels go before a portrait's cells on a roll only.
    ui->label_check->setEnabled(media.roll == 1);
}

void BatchPrintDialog::on_media_name_combo_currentIndexChanged(int index)
{
    // A combo that has no current entry reports -1, which names no medium.
    if (index < 0)
        return;
    media.chooseEntry(index);
    showMediumFields();
    replan();
}

void BatchPrintDialog::on_feed_type_combo_currentIndexChanged(int index)
{
    media.setRoll(index == 1);
    showMediumFields();
    replan();
}

// The box shows the width in the chosen unit, so it is converted before it is stored. The medium
// fields are not written again here, which leaves the number being typed alone.
void BatchPrintDialog::on_media_width_spin_valueChanged(double value)
{
    media.width = media.fromShown(value);
    replan();
}

void BatchPrintDialog::on_media_height_spin_valueChanged(double value)
{
    media.height = media.fromShown(value);
    replan();
}

// Needs a valid plan. Sheets are described from the pages themselves; on a roll the lengths of the
// placed pages are added up, and a page without length does not count: heights of 300, 0 and 450
// give a length of 750 on 2 pages.
QString BatchPrintDialog::paperUsed() const
{
    if (media.roll == 0)
        return PaperUsage::describe(plan.pages, media.width, media.height, false, media.sheetName());
    qint64 length = 0;
    int printed = 0;
    for (int page = 0; page < plan.pages.size(); ++page) {
        const int pageLength = lf::placePage(plan, page, medium()).pageSize.height();
        if (pageLength > 0) {
            length += pageLength;
            ++printed;
        }
    }
    return PaperUsage::describeRoll(media.width, length, printed);
}

// A failed plan counts as 0 pages, which turns Next off as well. On the last of 3 pages
// currentPage is 2, the label says page 3 of 3, and 2 < 2 keeps Next disabled.
void BatchPrintDialog::updatePageLabel()
{
    const int n = planValid ? int(plan.pages.size()) : 0;
    ui->page_num_label->setText(n > 0 ? tr("Page %1 of %2").arg(currentPage + 1).arg(n) : tr("No pages"));
    ui->prev_page_btn->setEnabled(currentPage > 0);
    ui->next_page_btn->setEnabled(currentPage < n - 1);
    // A valid plan is not enough to print: at least one count has to be above 0.
    bool any = false;
    for (const PortraitCounts &counts : orders()) {
        for (int count : counts)
            any = any || count > 0;
    }
    ui->print_btn->setEnabled(planValid && any);
}

// Draws the current page from nothing each time. The scene's items go with clear(), while the
// scaled pictures stay in their portraits, so turning pages does not scale them again.
void BatchPrintDialog::drawPreview()
{
    previewScene->clear();
    if (!planValid || plan.pages.isEmpty())
        return;
    const PrintPage &page = plan.pages.at(currentPage);
    const PagePlacement placement = lf::placePage(plan, currentPage, medium());
    const QRectF paper(QPointF(0, 0), QSizeF(placement.pageSize));
    previewScene->setSceneRect(paper);
    previewScene->addRect(paper, QPen(Qt::transparent), QBrush(Qt::white, Qt::SolidPattern));
    const bool frames = mainWindow && mainWindow->print_frames;
    const QList<int> &cellPortraits = plan.cellPortraits.at(currentPage);
    for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
        // cellPortraits counts from the first cell while page has other entries before it, hence
        // the shift. A cell without an entry in the list reads as -1 and is skipped.
        const int p = cellPortraits.value(i - PageLayoutPlanner::FirstCell, -1);
        if (p < 0)
            continue;
        Portrait &portrait = portraits[std::size_t(p)];
        if (!portrait.preview) {
            // Has to come before portrait.strips is read, as the first call fills the strips too.
            // They are measured on the crop and are scaled to the size shown.
            const QImage &crop = portraitCrop(p);
            const QImage shown = lf::previewResolution(crop);
            portrait.preview = std::make_unique<lf::PreviewPixmaps>(
                shown, lf::scaledStrips(portrait.strips, crop.size(), shown.size()));
        }
        // The scene owns the item, but the pixmaps it is given still belong to the portrait.
        previewScene->addItem(new PreviewCellItem(page.at(i).translated(placement.offset), portrait.preview.get(), frames));
    }
    for (const BatchLabel &label : plan.labels.at(currentPage)) {
        auto *text = previewScene->addSimpleText(portraits[std::size_t(label.portrait)].name);
        QFont font = text->font();
        // Multiplied first, because 5 / 9 alone is 0 in whole numbers: a label 18 high would get a
        // font of 10 pixels.
        font.setPixelSize(BatchLabelHeight * 5 / 9);
        text->setFont(font);
        const QRect strip = label.strip.translated(placement.offset);
        // Centred by the text's height, which is right only once the font is set: a text 14 high
        // in a strip 20 high starts 3 below its top.
        text->setPos(strip.left() + 4, strip.top() + (strip.height() - text->boundingRect().height()) / 2);
    }
    ui->graphics_view->setBackgroundBrush(
        QBrush(QGuiApplication::palette().color(QPalette::Current, QPalette::Window), Qt::SolidPattern));
    ui->graphics_view->fitInView(paper, Qt::KeepAspectRatio);
}

void BatchPrintDialog::on_prev_page_btn_clicked()
{
    if (currentPage > 0) {
        --currentPage;
        updatePageLabel();
        drawPreview();
    }
}

void BatchPrintDialog::on_next_page_btn_clicked()
{
    // The size is signed, so an empty plan gives -1 as the last index and the page stays where it
    // is.
    if (planValid && currentPage < plan.pages.size() - 1) {
        ++currentPage;
        updatePageLabel();
        drawPreview();
    }
}

void BatchPrintDialog::on_layout_combo_currentIndexChanged(int)
{
    replan();
}

void BatchPrintDialog::on_label_check_toggled(bool)
{
    replan();
}

void BatchPrintDialog::on_help_btn_clicked()
{
    lf::openHelpPage();
}

// Gathers the plan, the crops and what is to be recorded into one job and hands it to
// lf::printJob(). It does not test planValid itself; on_print_btn_clicked() does so before
// calling.
PrintRunStatus BatchPrintDialog::printOn(QPrinter &printer, QString *failedTarget, PrintSubmission *submission)
{
    PrintJob job;
    job.plan = plan;
    job.medium = medium();
    int wantedPortraits = 0;
    const QList<PortraitCounts> all = orders();
    for (int p = 0; p < int(portraits.size()); ++p) {
        bool wanted = false;
        for (int count : all.at(p))
            wanted = wanted || count > 0;
        wantedPortraits += wanted ? 1 : 0;
        // The call also fills strips, frame and turned, which the lines below read. A portrait
        // without prints still takes a place, with a null image, so that the lists keep the plan's
        // portrait numbers.
        job.portraits.images.append(wanted ? portraitCrop(p) : QImage());
        job.portraits.names.append(portraits[std::size_t(p)].name);
        job.portraits.strips.append(portraits[std::size_t(p)].strips);
        if (wanted && mainWindow) {
            const Portrait &portrait = portraits[std::size_t(p)];
            lf::LedgerPortrait recorded = mainWindow->ledgerPortrait(portrait.path, all.at(p),
                                                                     lf::PortraitCrop{QRectF(portrait.frame), portrait.turned, portrait.strips});
            // What an order list gave goes before what the main window knows; an empty name or id
            // leaves that in place.
            if (!portrait.orderName.isEmpty())
                recorded.name = portrait.orderName;
            if (!portrait.orderId.isEmpty())
                recorded.orderId = portrait.orderId;
            // Holds the wanted portraits only, unlike the lists above: with the third of 3
            // portraits wanted, images has 3 entries and this has 1.
            job.recorded.append(recorded);
        }
    }
    job.recordedLayout = ui->layout_combo->currentIndex() == 1 ? QStringLiteral("save paper")
                                                               : QStringLiteral("as described");
    job.recordedSettings = {{QStringLiteral("medium_width"), job.medium.width},
                            {QStringLiteral("medium_height"), job.medium.height},
                            {QStringLiteral("roll"), job.medium.roll},
                            {QStringLiteral("layout"), ui->layout_combo->currentIndex()}};
    // The paper profile the Print Center keeps for the printer chosen, as
    // for a single portrait: each crop converted into it once.
    const lf::PrinterColour paperColour = PrinterColourRow::savedColourFor(printer, this);
    // Converts the job's own images. The crops in portraits keep their colours, so the preview and
    // a later run on another printer start from unconverted pictures.
    if (paperColour.managed())
        for (QImage &image : job.portraits.images)
            image = lf::toPrinter(image, paperColour);
    job.frames = mainWindow && mainWindow->print_frames;
    job.documentName = PrintJobTitle::batch(wantedPortraits);
    return lf::printJob(printer, job, failedTarget, submission);
}

// Makes the printer ready, runs the job and reports how it went. When preparePrinter() says no,
// nothing is sent and the counts stay as they are.
void BatchPrintDialog::on_print_btn_clicked()
{
    if (!planValid)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    PrinterRequest request;
    request.printerName = profile.model;
    request.pageSize = QSizeF(media.width, media.height);
    request.saved = PrinterRequest::SavedState::SettingsOnly;
    // A batch is many prints at once: the system print dialog always asks.
    request.showDialog = true;
    {
        // The store ends with this block, so that settings changed through it are written before
        // the run starts.
        QSettings store;
        if (!lf::preparePrinter(printer, store, request))
            return;
    }
    QString target;
    PrintSubmission submission;
    const PrintRunStatus status = printOn(printer, &target, &submission);
    // With any other status the counts are still to be printed, and keep() saves them for next
    // time.
    if (status == PrintRunStatus::Printed)
        countsPrinted = true;
    // Followed in the main window's status bar to its end, as every run is.
    PortraitCounts total{};
    // Adds up each size over all portraits: rows with 1 and 2 prints of a size give a total of 3
    // for it.
    for (const PortraitCounts &counts : orders())
        for (int i = 0; i < PortraitSizeCount; ++i)
            total[i] += counts[i];
    PrintFailure::followAndTell(this, mainWindow ? mainWindow->printJobs : nullptr, status, submission, target,
                                PrintJobWatcher::orderKey(mainWindow ? mainWindow->portrait_dir : QString(), total));
}
