#include "ui/printing/printdialog.h"

#include "ui/app/help.h"
#include "ui/browser/mainwindow.h"
#include "core/printing/paperusage.h"
#include "ui/printing/previewcellitem.h"
#include "core/printing/printerprofile.h"
#include "core/printing/printresolution.h"
#include "ui/printing/printrun.h"
#include "ui/printing/cupsqueue.h"
#include "ui/printing/printerlistdelegate.h"
#include "ui/printing/printjobwatcher.h"
#include "ui/printing/colourtargetrun.h"
#include "core/printing/printercolour.h"
#include "ui/printing/countspins.h"
#include "ui_printdialog.h"

#include <QFileInfo>
#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPalette>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QUrl>

PrintDialog::PrintDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PrintDialog)
{
    updating = true;
    errorShown = false;
    ui->setupUi(this);
    previewScene = new QGraphicsScene(this);
    ui->errors_browser->hide();
    currentPage = 0;
    mainWindow = qobject_cast<MainWindow *>(parent);
    // A picture still being read is taken once it is; the dialog shows
    // meanwhile, saying so.
    readingPicture = mainWindow && mainWindow->isPicturePending();
    if (mainWindow && !mainWindow->pixmap.isNull() && !readingPicture) {
        image = mainWindow->scene.croppedImage();
        strips = mainWindow->scene.cropStrips();
        previewImage = lf::previewResolution(image);
    }
    previewPixmaps = std::make_unique<lf::PreviewPixmaps>(
        previewImage, lf::scaledStrips(strips, image.size(), previewImage.size()));
    showResolutions();

    loadPrinterProfile();

    ui->media_width_spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    ui->media_height_spin->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);

    ui->media_unit_combo->setCurrentIndex(unit);
    ui->horiz_alignment_combo->setCurrentIndex(horzAlignment);
    ui->vert_alignment_combo->setCurrentIndex(vertAlignment);
    ui->feed_type_combo->setCurrentIndex(roll);

    lf::showRecordCounts(countSpins(), mainWindow);
    ui->layout_combo->setCurrentIndex(layout);
    ui->package_picker->currentCounts = [this] { return lf::spinCounts(countSpins()); };
    ui->package_picker->setShownNameLength(12);
    connect(ui->package_picker, &PackagePicker::countsChosen, this, &PrintDialog::applyPackage);

    printers = QPrinterInfo::availablePrinters();
    ui->printer_combo->setItemDelegate(new PrinterListDelegate(ui->printer_combo));
    for (const QPrinterInfo &printer : std::as_const(printers))
        ui->printer_combo->addItem(printer.printerName());
    const QString savedPrinter = printerName;

    printerIndex = printerName.isEmpty() ? 0 : ui->printer_combo->findText(printerName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (printerIndex >= printers.size())
        printerIndex = -1;
    ui->printer_combo->setCurrentIndex(printerIndex);
    if (takePrinter(printerIndex)) {
        // The saved medium on this printer: its page size by name, a custom
        // medium as it was saved, else (a first start's "Letter" on a driver
        // that lists that paper as "ANSI A" or "US Letter") the page size
        // nearest to it rather than the printer's first.
        media.restoreEntry(paperFormat, tr("Custom size"));
        showMediumFields();
        relayout();
    } else {
        // No printer to take a medium from: the fields still show the
        // medium that the layout and the preview use.
        updateMediaFields();
    }
    printerName = ui->printer_combo->currentText();

    ui->graphics_view->setScene(previewScene);
    ui->graphics_view->setInteractive(false);

    updating = false;
    errorShown = false;
    // The pane may hold the line of a layout tried while the fields were
    // being filled; start clean so it is written once for the user.
    ui->errors_browser->clear();

    if (printers.isEmpty())
        showNoPrinter();
    else if (printerIndex < 0)
        showSavedPrinterGone(savedPrinter);
    else
        ui->no_printer_lbl->hide();
    showPrintNowState();
    askPrinterStates();
    if (readingPicture) {
        showReadingPicture();
        connect(mainWindow, &MainWindow::currentPictureSettled, this, &PrintDialog::takePicture,
                Qt::SingleShotConnection);
        return;
    }
    if (!hasPortrait()) {
        showNothingToPrint();
        return;
    }
    QTimer::singleShot(42, Qt::CoarseTimer, this, [this] {
        relayout();
        drawPreview();
    });
}

PrintDialog::~PrintDialog()
{
    delete ui;
}

CountSpins PrintDialog::countSpins() const
{
    // The order, largest portrait first, is what ties each box to its size. It has to stay the
    // same as in CountSpins, or one size's count would be planned as another's.
    return CountSpins{ui->print_16_20_spin, ui->print_11_14_spin, ui->print_8_10_spin, ui->print_5_7_spin};
}

ResolutionLabels PrintDialog::resolutionLabels() const
{
    return ResolutionLabels{ui->ppi_16_20_lbl, ui->ppi_11_14_lbl, ui->ppi_8_10_lbl, ui->ppi_5_7_lbl};
}

void PrintDialog::showResolutions()
{
    // What each size gets from the crop that is printed (empty without one).
    lf::showResolutions(resolutionLabels(), image.size());
}

void PrintDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The warning colour is chosen for the palette's background.
    if (event->type() == QEvent::PaletteChange)
        showResolutions();
}

// The gate for planning, preview and printing. It also tests mainWindow, which is why drawPreview
// and printPages can use that pointer without a test of their own once this has returned true.
bool PrintDialog::hasPortrait() const
{
    // The main window keeps its last picture when its list empties, but the
    // scene then shows nothing and there is no crop: nothing to print.
    return mainWindow && !mainWindow->pixmap.isNull() && !image.isNull();
}

void PrintDialog::loadPrinterProfile()
{
    const PrinterProfile profile = lf::loadPrinterProfile(size());
    // The size key is shared with the much smaller simple print dialog: never
    // open smaller than this form is laid out for (the preview needs the
    // room), as far as the screen has it.
    QSize formSize = size().expandedTo(minimumSizeHint());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        formSize = formSize.boundedTo(screen->availableSize()).expandedTo(minimumSizeHint());
    resize(profile.size.expandedTo(formSize));
    printerName = profile.model;
    paperFormat = profile.paperFormat;
    media = MediumChoice::fromProfile(profile);
    layout = profile.layout;
}

void PrintDialog::savePrinterProfile()
{
    lf::keepCountsInRecord(countSpins(), mainWindow);
    PrinterProfile profile;
    profile.size = size();
    // A run into a file with no printer shown keeps the printer and paper
    // saved before rather than forgetting them.
    profile.model = printerUsable() ? ui->printer_combo->currentText() : goneName;
    profile.paperFormat = ui->media_name_combo->count() > 0 ? ui->media_name_combo->currentText() : paperFormat;
    media.keepIn(profile);
    profile.layout = layout;
    lf::savePrinterProfile(profile);
    lf::savePrinterColour(profile.model, ui->colour_row->choice());
}

PrintMedium PrintDialog::medium() const
{
    return media.medium();
}

MediumFields PrintDialog::mediumFields() const
{
    return MediumFields{ui->media_name_combo,     ui->feed_type_combo,      ui->feed_type_lbl,
                        ui->media_width_spin,     ui->media_width_lbl,      ui->media_height_spin,
                        ui->media_height_lbl,     ui->vert_alignment_combo, ui->vert_alignment_lbl};
}

void PrintDialog::selectPrinter(int index)
{
    if (takePrinter(index))
        selectNearestPageSize();
}

bool PrintDialog::takePrinter(int index)
{
    if (index < 0 || index >= printers.size())
        return false;
    {
        QScopedValueRollback<bool> guard(updating, true);
        const QPrinterInfo &printer = printers.at(index);
        media.setPrinter(printer.supportedPageSizes(), printer.maximumPhysicalPageSize().sizePoints());
        lf::listMediumEntries(mediumFields(), media, tr("Custom size"));
        printerName = printer.printerName();
        printerIndex = index;
        // Each printer keeps its own paper profile.
        ui->colour_row->showChoice(lf::loadPrinterColour(printerName));
        takePrinterOutput();
    }
    if (savedPrinterGone) {
        savedPrinterGone = false;
        goneName.clear();
        ui->no_printer_lbl->hide();
    }
    showPrintNowState();
    showPreviewColour();
    return true;
}

void PrintDialog::selectNearestPageSize()
{
    applyMediaEntry(media.nearestEntry());
}

void PrintDialog::on_printer_combo_currentIndexChanged(int index)
{
    if (updating)
        return;
    selectPrinter(index);
}

void PrintDialog::on_media_name_combo_currentIndexChanged(int index)
{
    if (index < 0 || updating)
        return;
    applyMediaEntry(index);
}

void PrintDialog::applyMediaEntry(int index)
{
    if (printerIndex < 0 || printerIndex >= printers.size())
        return;
    media.chooseEntry(index);
    showMediumFields();
    relayout();
}

void PrintDialog::updateMediaFields()
{
    QScopedValueRollback<bool> guard(updating, true);
    showMediumFields();
}

void PrintDialog::showMediumFields()
{
    lf::showMedium(mediumFields(), media);
    showRollLimit();
}

void PrintDialog::on_media_unit_combo_currentIndexChanged(int index)
{
    if (updating)
        return;
    // The medium itself stays in points, so a new unit rewrites the fields and needs no new
    // layout. An index of -1 falls back to the first unit.
    unit = index < 0 ? 0 : index;
    updateMediaFields();
}

void PrintDialog::on_media_width_spin_valueChanged(double value)
{
    if (updating)
        return;
    mediaWidth = media.fromShown(value);
    relayout();
}

void PrintDialog::on_media_height_spin_valueChanged(double value)
{
    if (updating)
        return;
    mediaHeight = media.fromShown(value);
    relayout();
}

void PrintDialog::applyFeedType(int index)
{
    media.setRoll(index == 1);
    showMediumFields();
}

void PrintDialog::on_feed_type_combo_currentIndexChanged(int index)
{
    if (updating)
        return;
    applyFeedType(index);
    relayout();
    drawPreview();
}

void PrintDialog::on_horiz_alignment_combo_currentIndexChanged(int index)
{
    if (updating)
        return;
    // Alignment moves the planned cells on the paper without changing the plan, so a redraw is
    // enough: drawPreview places the page anew from medium().
    horzAlignment = index < 0 ? 0 : index;
    drawPreview();
}

void PrintDialog::on_vert_alignment_combo_currentIndexChanged(int index)
{
    if (updating)
        return;
    vertAlignment = index < 0 ? 0 : index;
    drawPreview();
}

// Unlike the medium slots, the four count slots do not test updating. A burst of count changes is
// held back by fillingCounts inside relayout instead.
void PrintDialog::on_print_16_20_spin_textChanged(const QString &)
{
    relayout();
}

void PrintDialog::on_print_11_14_spin_textChanged(const QString &)
{
    relayout();
}

void PrintDialog::on_print_8_10_spin_textChanged(const QString &)
{
    relayout();
}

void PrintDialog::on_print_5_7_spin_textChanged(const QString &)
{
    relayout();
}

void PrintDialog::on_layout_combo_currentIndexChanged(int index)
{
    if (updating)
        return;
    layout = index == 1 ? 1 : 0;
    relayout();
}

void PrintDialog::applyPackage(const PortraitCounts &counts)
{
    // One layout for the whole package, not one per count filled in.
    {
        // Without the guard the slot of every changed count would plan pages from a mixture of old
        // and new counts, and might report an error for an order nobody chose.
        QScopedValueRollback<bool> guard(fillingCounts, true);
        lf::showCounts(countSpins(), counts);
    }
    // Outside the block on purpose: relayout returns at once while fillingCounts is still set.
    relayout();
}

void PrintDialog::relayout()
{
    if (fillingCounts)
        return;
    const PortraitCounts order = lf::spinCounts(countSpins());
    ui->package_picker->countsShown(order);
    if (!hasPortrait())
        return;
    PortraitCounts counts = order;
    askPrintableArea();
    if (!lf::layOutPages(PrintLayout(layout), counts, media.planWidth(), media.planHeight(), roll == 1, pages)) {
        layoutValid = false;
        ui->paper_used_lbl->clear();
        updatePageLabel();
        showMediaError();
        return;
    }
    layoutValid = true;
    currentPage = 0;
    showPaperUsed();
    updatePageLabel();
    drawPreview();
}

void PrintDialog::showPaperUsed()
{
    ui->paper_used_lbl->setText(PaperUsage::describe(pages, mediaWidth, mediaHeight, roll == 1, media.sheetName()));
}

void PrintDialog::showMediaError()
{
    ui->graphics_view->hide();
    ui->errors_browser->show();
    // The line stays in the pane once appended, and drawPreview merely hides the pane. Later
    // failures show it again without adding a second copy.
    if (!errorShown) {
        ui->errors_browser->append(tr("Media size is too small to fit the largest portrait."));
        errorShown = true;
    }
}

void PrintDialog::showNothingToPrint()
{
    updatePageLabel();
    ui->graphics_view->hide();
    ui->errors_browser->show();
    ui->errors_browser->setPlainText(tr("There is no portrait to print. Choose a portrait in the main window first."));
}

void PrintDialog::showReadingPicture()
{
    updatePageLabel();
    ui->graphics_view->hide();
    ui->errors_browser->show();
    ui->errors_browser->setPlainText(tr("Reading the picture…"));
}

void PrintDialog::takePicture()
{
    readingPicture = false;
    if (!mainWindow->pixmap.isNull()) {
        image = mainWindow->scene.croppedImage();
        strips = mainWindow->scene.cropStrips();
        previewImage = lf::previewResolution(image);
    }
    showPreviewColour();
    showResolutions();
    if (!hasPortrait()) {
        showNothingToPrint();
        return;
    }
    ui->errors_browser->clear();
    errorShown = false;
    relayout();
}

void PrintDialog::showNoPrinter()
{
    // The layout and the preview still work on the saved medium, but the
    // empty lists need a word of why, and of what to do.
    ui->no_printer_lbl->setText(
        tr("<b>No printer is installed.</b> To add one, open the printer settings of your system (on most "
           "desktops: Settings, then Printers), add the printer there and open the Print Center again. "
           "Until then, <i>Print dialog</i> can print to a PDF file."));
    ui->no_printer_lbl->show();
}

void PrintDialog::setPrintingEnabled(bool enabled)
{
    ui->print_dialog_btn->setEnabled(enabled);
    showPrintNowState();
}

bool PrintDialog::printerUsable() const
{
    return printerIndex >= 0 && printerIndex < printers.size();
}

void PrintDialog::showPrintNowState()
{
    // "Print now!" prints on the printer shown without asking: with none
    // shown it would go wherever the system's default points, so it waits
    // for a choice. It prints what "Print dialog" prints, which can still
    // choose a printer (or a PDF file) in the system print dialog.
    const QString why = noPrinterReason();
    ui->print_now_btn->setEnabled(ui->print_dialog_btn->isEnabled() && why.isEmpty());
    ui->print_now_btn->setToolTip(why);
    ui->print_now_btn->setAccessibleDescription(why);
}

QString PrintDialog::noPrinterReason() const
{
    if (printerUsable())
        return QString();
    if (printers.isEmpty())
        return tr("No printer is installed. Print dialog can print to a PDF file.");
    if (!goneName.isEmpty())
        return tr("The printer \"%1\" is not installed. Choose another printer in the list, or in Print dialog.")
            .arg(goneName);
    return tr("No printer is chosen. Choose one in the list, or in Print dialog.");
}

int PrintDialog::mediumEntry() const
{
    const int custom = ui->media_name_combo->count() - 1;
    if (!printerUsable() || roll == 1)
        return custom;
    const QList<QPageSize> sizes = printers.at(printerIndex).supportedPageSizes();
    for (int i = 0; i < sizes.size() && i < custom; ++i)
        if (sizes.at(i).sizePoints() == QSize(mediaWidth, mediaHeight))
            return i;
    return custom;
}

void PrintDialog::showPrinterUsed(const QString &queue)
{
    if (queue.isEmpty() || (printerUsable() && lf::cups::queueName(printerName) == queue))
        return;
    int index = ui->printer_combo->findText(queue, Qt::MatchExactly | Qt::MatchCaseSensitive);
    for (int i = 0; index < 0 && i < ui->printer_combo->count(); ++i)
        if (lf::cups::queueName(ui->printer_combo->itemText(i)) == queue)
            index = i;
    if (index < 0)
        return; // installed since the dialog opened: the list does not know it
    // Choosing the printer moves to its page size nearest to the medium; the
    // run printed on the medium itself, and that is what is kept.
    const int width = mediaWidth;
    const int height = mediaHeight;
    const int feed = roll;
    {
        QScopedValueRollback<bool> guard(updating, true);
        ui->printer_combo->setCurrentIndex(index);
    }
    selectPrinter(index);
    mediaWidth = width;
    mediaHeight = height;
    roll = feed;
    const int entry = mediumEntry();
    if (entry == ui->media_name_combo->count() - 1) {
        {
            QScopedValueRollback<bool> guard(updating, true);
            ui->feed_type_combo->setCurrentIndex(feed);
        }
        applyFeedType(feed);
    }
    {
        QScopedValueRollback<bool> guard(updating, true);
        ui->media_name_combo->setCurrentIndex(entry);
    }
    applyMediaEntry(entry);
}

void PrintDialog::updatePageLabel()
{
    // A failed layout's partial pages are nothing to page through.
    const int n = layoutValid ? int(pages.size()) : 0;
    if (n > 0)
        ui->page_num_label->setText(tr("Page %1 of %2").arg(currentPage + 1).arg(n));
    else
        ui->page_num_label->setText(tr("No pages"));
    ui->prev_page_btn->setEnabled(n > 0 && currentPage > 0);
    // Needs no test for an empty list: with n = 0 this is 0 < -1, which is false. With three pages
    // the button works at index 0 and 1 and stops at 2, shown as page 3.
    ui->next_page_btn->setEnabled(currentPage < n - 1);
    setPrintingEnabled(n > 0 && layoutValid && hasPortrait());
}

void PrintDialog::on_next_page_btn_clicked()
{
    if (!layoutValid)
        return;
    if (currentPage < pages.size() - 1) {
        ++currentPage;
        updatePageLabel();
        drawPreview();
    }
}

void PrintDialog::on_prev_page_btn_clicked()
{
    if (!layoutValid)
        return;
    if (currentPage > 0) {
        --currentPage;
        updatePageLabel();
        drawPreview();
    }
}

void PrintDialog::drawPreview()
{
    if (!hasPortrait() || pages.isEmpty() || !layoutValid)
        return;
    ui->errors_browser->hide();
    ui->graphics_view->show();

    const PrintPage &page = pages.at(currentPage);
    const PagePlacement placement = lf::placePage(page, medium());
    previewScene->clear();
    const QRectF paper(QPointF(0, 0), QSizeF(placement.pageSize));
    previewScene->setSceneRect(paper);
    previewScene->addRect(paper, QPen(Qt::transparent), QBrush(Qt::white, Qt::SolidPattern));
    const bool frames = mainWindow->print_frames;
    for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i)
        previewScene->addItem(new PreviewCellItem(page.at(i).translated(placement.offset), previewPixmaps.get(), frames));
    drawPrintableArea(placement.pageSize);

    ui->graphics_view->setBackgroundBrush(QBrush(QGuiApplication::palette().color(QPalette::Current, QPalette::Window), Qt::SolidPattern));
    // The whole planned page, also on a roll where it is as long as its cells.
    ui->graphics_view->fitInView(paper, Qt::KeepAspectRatio);
}

void PrintDialog::on_print_now_btn_clicked()
{
    printPages(false);
}

void PrintDialog::on_print_dialog_btn_clicked()
{
    printPages(true);
}

void PrintDialog::on_print_guide_btn_clicked()
{
    if (mainWindow)
        mainWindow->openHelpFile(QByteArrayLiteral("guide.pdf"));
}

void PrintDialog::on_help_btn_clicked()
{
    lf::openHelpPage();
}

void PrintDialog::printPages(bool showDialog)
{
    // A stale or partial plan, or no portrait, must never reach the paper;
    // nor a run without a printer that asks for none.
    if (!hasPortrait() || !layoutValid || pages.isEmpty() || (!showDialog && !printerUsable()))
        return;
    PrintJobWatcher *jobs = mainWindow->printJobs;
    const PortraitCounts counts = lf::spinCounts(countSpins());
    const QString portrait = mainWindow->currentPortraitPath();
    const QString order = PrintJobWatcher::orderKey(portrait, counts);
    if (jobs && jobs->isPending(printerName, order)) {
        if (!PrintJobWatcher::confirmReprint(this, printerName))
            return;
    } else if (mainWindow->printedBefore(portrait)
               && !PrintJobWatcher::confirmPrintedBefore(
                   this, mainWindow->printedMark(QFileInfo(portrait).fileName()).text())) {
        return;
    }
    // Into the paper's numbers once, before the print run cuts its regions
    // from it: each distinct region is still one image of the job.
    const lf::PrinterColour colour = ui->colour_row->colour();
    PrintJob job = lf::portraitJob(pages, medium(), colour.managed() ? lf::toPrinter(image, colour) : image,
                                   mainWindow->print_frames, PrintJobTitle::portraitOrder(portrait, counts), strips);
    job.recorded = {mainWindow->ledgerPortrait(portrait, counts, mainWindow->scene.currentCrop())};
    job.recordedLayout = layout == 1 ? QStringLiteral("save paper") : QStringLiteral("as described");
    const PrinterColourChoice colourChoice = ui->colour_row->choice();
    job.recordedSettings = {{QStringLiteral("profile"), colourChoice.profilePath},
                            {QStringLiteral("intent"), int(colourChoice.intent)},
                            {QStringLiteral("black_point_compensation"), colourChoice.blackPointCompensation},
                            {QStringLiteral("medium_width"), job.medium.width},
                            {QStringLiteral("medium_height"), job.medium.height},
                            {QStringLiteral("roll"), job.medium.roll}};
    QString target;
    PrintSubmission submission;
    QSettings store;
    const PrintRunStatus status = lf::runPrintCenterJob(store, printerName, showDialog, job, &target, &submission);
    if (status == PrintRunStatus::Cancelled)
        return;
    if (status == PrintRunStatus::Printed) {
        showPrinterUsed(submission.printer);
        savePrinterProfile();
    }
    PrintFailure::followAndTell(this, jobs, status, submission, target, order);
}

void PrintDialog::showSavedPrinterGone(const QString &name)
{
    // An empty box would not say why: name the printer of the last print.
    savedPrinterGone = true;
    goneName = name;
    ui->printer_combo->setPlaceholderText(tr("%1 (not installed)").arg(name));
    ui->no_printer_lbl->setText(
        tr("<b>The printer \"%1\" is not installed.</b> It printed your last run. Choose another printer "
           "above, or add it again in the printer settings of your system (on most desktops: Settings, then "
           "Printers).")
            .arg(name.toHtmlEscaped()));
    ui->no_printer_lbl->show();
}

void PrintDialog::askPrinterStates()
{
    const auto show = [this](const QList<lf::PrinterStatus> &states) { showPrinterStates(states); };
    // The same function receives the answer either way: through the main window's watcher when
    // there is one, else from a direct query on the spot.
    if (mainWindow && mainWindow->printJobs)
        mainWindow->printJobs->askPrinterStates(this, show);
    else
        show(lf::cups::printerStatuses());
}

void PrintDialog::showPrinterStates(const QList<lf::PrinterStatus> &states)
{
    for (int i = 0; i < ui->printer_combo->count(); ++i) {
        const QString queue = lf::cups::queueName(ui->printer_combo->itemText(i));
        // Stays empty when no status matches the queue, which clears the state and the tool tip
        // left from an earlier answer.
        QString state;
        for (const lf::PrinterStatus &status : states)
            if (status.name == queue)
                state = lf::JobStateText::printerListState(status);
        ui->printer_combo->setItemData(i, state, PrinterListDelegate::StateRole);
        ui->printer_combo->setItemData(i, state.isEmpty() ? QVariant() : QVariant(state), Qt::ToolTipRole);
    }
}

void PrintDialog::showRollLimit()
{
    const bool limited = media.rollLimited();
    ui->roll_limit_lbl->setVisible(limited);
    if (!limited)
        return;
    ui->roll_limit_lbl->setText(tr("%1 feeds at most %2 %3 of roll per page: the portraits are planned on pages "
                                   "that long.")
                                    .arg(printerName, media.shownText(rollLength), ui->media_unit_combo->currentText()));
}

void PrintDialog::showPreviewColour()
{
    // The preview shows the paper: as the printer gets it, or soft proofed
    // through its profile (converted once here, not on every layout).
    const lf::PrinterColour colour = ui->colour_row->colour();
    QImage shown = previewImage;
    if (ui->colour_row->softProof() && colour.managed() && !previewImage.isNull())
        shown = lf::softProof(previewImage, colour, ui->colour_row->gamutWarning());
    previewPixmaps =
        std::make_unique<lf::PreviewPixmaps>(shown, lf::scaledStrips(strips, image.size(), previewImage.size()));
}

void PrintDialog::on_colour_row_colourChanged()
{
    // The cells in the scene still point to the pixmaps replaced here, so the redraw has to follow
    // at once.
    showPreviewColour();
    drawPreview();
}

void PrintDialog::on_colour_target_btn_clicked()
{
    ColourTargetRun::pickAndPrint(this, printerName, medium(), mainWindow ? mainWindow->printJobs : nullptr);
}
