// The Print Center: its form, the medium fields and units, layout and preview
// on every edit, the error pane, the saved profile, and print runs through
// the real CUPS queue read back from the PDF files it writes.
#include "support/resolutionlabels.h"
#include "support/modaldriver.h"
#include "support/printoutput.h"
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"
#include "ui/printing/previewcellitem.h"
#include "core/printing/paperusage.h"
#include "core/printing/printjobtitle.h"
#include "core/printing/printpackages.h"
#include "ui/printing/countspins.h"
#include "core/printing/printresolution.h"
#include "core/picture/picturereader.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printjobwatcher.h"
#include "ui/printing/simpleprintdialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <memory>

namespace {

// A 4:5 portrait whose parts can be told apart on paper: four coloured
// quadrants between two magenta side bands that 5x7 and 11x14 prints cut off.
QImage testPortrait()
{
    // The numbers matter to the 5x7 checks: a 5:7 strip of a 1000-pixel-high picture is about 714
    // pixels wide, which leaves out about 43 pixels on either side, just more than the 40-pixel
    // magenta bands. Magenta in a 5x7 cell therefore means the wrong part of the picture was
    // taken.
    QImage image(800, 1000, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 400, 500, Qt::red);
    p.fillRect(400, 0, 400, 500, Qt::green);
    p.fillRect(0, 500, 400, 500, Qt::blue);
    p.fillRect(400, 500, 400, 500, Qt::yellow);
    p.fillRect(0, 0, 40, 1000, Qt::magenta);
    p.fillRect(760, 0, 40, 1000, Qt::magenta);
    return image;
}

// The colour a sample most looks like (print and preview both blur edges).
QString colourName(QRgb c)
{
    // The gap between the two limits is deliberate slack: a channel from 110 to 160 counts as
    // neither high nor low, so a blurred sample such as (255, 130, 0) comes out as "other" instead
    // of being forced to red or yellow. The cases exclude one another, so their order does not
    // matter. Black and cyan have no case and also give "other".
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    auto high = [](int v) { return v > 160; };
    auto low = [](int v) { return v < 110; };
    if (high(r) && low(g) && low(b))
        return QStringLiteral("red");
    if (low(r) && high(g) && low(b))
        return QStringLiteral("green");
    if (low(r) && low(g) && high(b))
        return QStringLiteral("blue");
    if (high(r) && high(g) && low(b))
        return QStringLiteral("yellow");
    if (high(r) && low(g) && high(b))
        return QStringLiteral("magenta");
    if (high(r) && high(g) && high(b))
        return QStringLiteral("white");
    return QStringLiteral("other");
}

// Looks through the whole tree of children by object name and type. A wrong name or a wrong type
// gives null; callers here use the result without a check, so the warning is what tells which
// widget was missing when a test stops on it.
template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// Reads the plan back from what is on view. The list follows the stacking order, bottom first,
// which for items of equal height is the order they were added in. Graphics items are no QObjects,
// hence dynamic_cast to pick the cells out from the paper and whatever else the scene holds.
QList<QRect> previewCells(QGraphicsScene *scene)
{
    QList<QRect> cells;
    const auto items = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items)
        if (auto *cell = dynamic_cast<PreviewCellItem *>(item))
            cells.append(cell->cell());
    return cells;
}

// The preview's paper drawn one scene point per pixel.
using lf::test::aboutSize;

// One scene unit is one point, so a Letter page gives 612 x 792 pixels and a sample's pixel
// position can be read as a position on the paper. The black ground is there to show gaps: a spot
// the scene leaves unpainted is named "other", never "white" as paper would be.
QImage renderPreview(QGraphicsScene *scene)
{
    const QRectF paper = scene->sceneRect();
    QImage image(paper.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    scene->render(&p, QRectF(QPointF(0, 0), paper.size()), paper);
    return image;
}

} // namespace

// Tests of the dialog through its widgets, found by object name, and through its public state
// (pages, medium, roll). Functions ending in _data give the rows for the test of the same name.
// Those that need a real print queue ask for the reason it is unavailable first and skip
// themselves with that text, so the rest still run on a machine without CUPS.
class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this pair around each test, and for a test with rows around each row, so no
    // row sees settings or a window left by the one before.
    void init();
    void cleanup();

    void form();
    void formBuddies_data();
    void formBuddies();
    void mediaUnits_data();
    void mediaUnits();
    void threePages();
    void alignmentRedrawsUnitDoesNot();
    void mediaErrorWrittenOnceAndBlocksPrinting();
    void rollLaysOutOnTenThousandPoints();
    void previewTurnsAndCutsAsThePrint();
    void noPortrait_data();
    void noPortrait();
    void printActionOpensChosenDialog_data();
    void printActionOpensChosenDialog();
    void openedWhileThePictureIsRead_data();
    void openedWhileThePictureIsRead();
    void resolutionBesideEachCount_data();
    void resolutionBesideEachCount();
    void opensNoSmallerThanItsForm_data();
    void opensNoSmallerThanItsForm();
    void noPrinterInstalled();
    void layoutChoice_data();
    void layoutChoice();
    void packageFillsTheCounts();

    // With the CUPS queue.
    void pageSizeAndCustomEntries();
    void firstStartThenPrintNow();
    void cancelledSystemDialogSavesNothing();
    void savedCustomSizeComesBack_data();
    void savedCustomSizeComesBack();
    void previewAgreesWithPaper();
    void printNowAfterPrintToFile();
    void savedPrinterGoneThenSystemDialog();
    void returnInAFieldOpensTheSystemDialog_data();
    void returnInAFieldOpensTheSystemDialog();

private:
    // The caller owns the dialog, which is built on the window: it has to be gone before the
    // window is. A local in a test is, since it ends with the test function and cleanup() comes
    // after that.
    std::unique_ptr<PrintDialog> openDialog(bool withPortrait = true, const QImage &portrait = testPortrait());
    // Counts go from the largest size to the smallest, the same order as in PortraitCounts: {0, 0,
    // 1, 2} is one 8x10 and two 5x7.
    void setCounts(PrintDialog *dialog, int c16x20, int c11x14, int c8x10, int c5x7);
    void chooseCustomSize(PrintDialog *dialog, int width, int height, bool roll);
    void useLetterSheet(PrintDialog *dialog);

    // The main window the dialogs are opened on. Tests set its picture and options before opening
    // a dialog and read the counts and the print job status back from it afterwards.
    std::unique_ptr<MainWindow> window;
};

void TestPrintDialog::init()
{
    // The settings are emptied before the window is made, since a window picks up its stored
    // settings, such as the portrait folder, when it starts. The other way round it would still
    // carry the previous test's values.
    QSettings().clear();
    window = std::make_unique<MainWindow>();
}

void TestPrintDialog::cleanup()
{
    // Also runs when a check has failed, because a failing check merely returns from the test
    // function. A test that has already reset the window leaves an empty pointer here, and
    // resetting that does nothing.
    window.reset();
}

// A Letter sheet: the profile's medium when no printer is installed, else
// the same as a custom size (the queue may call its page size otherwise).
void TestPrintDialog::useLetterSheet(PrintDialog *dialog)
{
    // An empty list of media means no printer, and then there is no "Custom size" entry to choose
    // either; the default medium is relied on instead. The comparison that follows holds both ways
    // to 8.5 x 11 inches, which at 72 points an inch is 612 x 792.
    if (child<QComboBox>(dialog, "media_name_combo")->count() > 0)
        chooseCustomSize(dialog, 612, 792, false);
    QCOMPARE(QSize(dialog->mediaWidth, dialog->mediaHeight), QSize(612, 792));
}

std::unique_ptr<PrintDialog> TestPrintDialog::openDialog(bool withPortrait, const QImage &portrait)
{
    // Both the window's pixmap and its scene must be set: a pixmap alone, with a cleared scene,
    // counts as no portrait at all, as noPortrait() checks.
    if (withPortrait) {
        window->pixmap = QPixmap::fromImage(portrait);
        window->scene.showPortrait(window->pixmap);
    }
    auto dialog = std::make_unique<PrintDialog>(window.get());
    dialog->show();
    // The first layout runs on a timer once the dialog is on screen; the
    // widget layouts it asks for (the preview takes the error pane's place)
    // follow as posted events.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        QTest::qFail("the dialog was never shown", __FILE__, __LINE__);
    // Ends on a valid plan or on an error, so a test that expects the error does not sit out the
    // wait. Without a portrait there is no wait. The failures are recorded by direct calls to
    // qFail because the QFAIL macro returns without a value, which this function cannot do; the
    // dialog is still handed back and the test goes on.
    if (withPortrait && !QTest::qWaitFor([&] { return dialog->layoutValid || dialog->errorShown; }))
        QTest::qFail("the first layout never ran", __FILE__, __LINE__);
    QCoreApplication::sendPostedEvents();
    return dialog;
}

void TestPrintDialog::setCounts(PrintDialog *dialog, int c16x20, int c11x14, int c8x10, int c5x7)
{
    // The spin boxes are set one after another, and each one that really changes lays the pages
    // out again, so a plan may pass through stages the test never asked for. What the test sees is
    // the plan after the last change. Setting a value a box already has emits no signal and lays
    // out nothing.
    child<QSpinBox>(dialog, "print_16_20_spin")->setValue(c16x20);
    child<QSpinBox>(dialog, "print_11_14_spin")->setValue(c11x14);
    child<QSpinBox>(dialog, "print_8_10_spin")->setValue(c8x10);
    child<QSpinBox>(dialog, "print_5_7_spin")->setValue(c5x7);
}

// The order of the steps counts. The custom entry comes first, since a page size of the printer
// locks the feed and size fields. Points come next, so that the numbers are taken as points: 612
// entered with mm chosen would be a medium of about 1735 points. A failed check leaves this
// helper, not the test that called it.
void TestPrintDialog::chooseCustomSize(PrintDialog *dialog, int width, int height, bool roll)
{
    auto *names = child<QComboBox>(dialog, "media_name_combo");
    names->setCurrentIndex(names->count() - 1);
    QCOMPARE(names->currentText(), QStringLiteral("Custom size"));
    child<QComboBox>(dialog, "media_unit_combo")->setCurrentIndex(0);
    child<QComboBox>(dialog, "feed_type_combo")->setCurrentIndex(roll ? 1 : 0);
    child<QDoubleSpinBox>(dialog, "media_width_spin")->setValue(width);
    // On a roll the height field is disabled and the height plays no part, so the height passed in
    // is neither entered nor checked.
    if (!roll)
        child<QDoubleSpinBox>(dialog, "media_height_spin")->setValue(height);
    QCOMPARE(dialog->mediaWidth, width);
    if (!roll)
        QCOMPARE(dialog->mediaHeight, height);
}

void TestPrintDialog::form()
{
    auto dialog = openDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Center"));
    // With the settings emptied no saved size applies, so this is the form's own size, the one
    // opensNoSmallerThanItsForm() takes as the lower limit.
    QCOMPARE(dialog->size(), QSize(753, 740));
    QCOMPARE(child<QLabel>(dialog.get(), "label")->text(),
             QStringLiteral("Select the number of portraits you want to print."));
    // The ampersand marks the key that reaches the field with Alt, here 6 for 16x20. It is part of
    // the text, so moving it breaks the comparison as well as the shortcut.
    QCOMPARE(child<QLabel>(dialog.get(), "label_3")->text(), QStringLiteral("1&6\"x20\":"));
    QCOMPARE(child<QLabel>(dialog.get(), "label_6")->text(), QStringLiteral("&5\"x7\":"));
    QCOMPARE(child<QPushButton>(dialog.get(), "print_now_btn")->text(), QStringLiteral("&Print now!"));
    QCOMPARE(child<QPushButton>(dialog.get(), "print_dialog_btn")->text(), QStringLiteral("Print &dialog"));
    QCOMPARE(child<QPushButton>(dialog.get(), "print_guide_btn")->text(), QStringLiteral("Sh&ow guide"));
    QCOMPARE(child<QPushButton>(dialog.get(), "cancel_btn")->text(), QStringLiteral("&Close"));
    QCOMPARE(child<QSpinBox>(dialog.get(), "print_16_20_spin")->maximum(), 99);

    auto *units = child<QComboBox>(dialog.get(), "media_unit_combo");
    QCOMPARE(units->count(), 3);
    QCOMPARE(units->itemText(1), QStringLiteral("mm"));
    QCOMPARE(child<QComboBox>(dialog.get(), "feed_type_combo")->itemText(1), QStringLiteral("roll"));
    QCOMPARE(child<QComboBox>(dialog.get(), "vert_alignment_combo")->itemText(2), QStringLiteral("bottom"));

    // The control column, the preview and the error pane share the middle
    // row 1 : 3 : 3, and only one of the last two shows.
    auto *middle = dialog->findChild<QHBoxLayout *>(QStringLiteral("middle_row"));
    // A layout is found by name like a widget, but it is no widget, so child() cannot be used for
    // it. The places 0, 1 and 2 below are the order in which the row was filled.
    QVERIFY(middle);
    QCOMPARE(middle->stretch(0), 1);
    QCOMPARE(middle->stretch(1), 3);
    QCOMPARE(middle->stretch(2), 3);
    QCOMPARE(middle->itemAt(1)->widget()->objectName(), QStringLiteral("graphics_view"));
    QCOMPARE(middle->itemAt(2)->widget()->objectName(), QStringLiteral("errors_browser"));
    // isVisible() is true only when the dialog itself is on screen, which is why this test goes
    // through openDialog() and not a bare constructor.
    QVERIFY(child<QWidget>(dialog.get(), "graphics_view")->isVisible());
    QVERIFY(!child<QWidget>(dialog.get(), "errors_browser")->isVisible());
    QVERIFY(!child<QGraphicsView>(dialog.get(), "graphics_view")->isInteractive());

    // Tab order, as the keyboard walks it.
    const QStringList order = {"prev_page_btn",      "next_page_btn",       "printer_combo",    "media_unit_combo",
                               "media_width_spin",   "media_height_spin",   "horiz_alignment_combo",
                               "vert_alignment_combo", "print_16_20_spin",  "print_11_14_spin", "print_8_10_spin",
                               "print_5_7_spin",     "graphics_view",       "errors_browser",   "help_btn",
                               "print_guide_btn",    "print_dialog_btn",    "print_now_btn",    "cancel_btn"};
    // The focus chain is a ring that also holds widgets not in the list, such as labels and the
    // inner parts of spin boxes, so names outside the list are passed over. The limit of 200 steps
    // ends the walk when a listed widget is missing from the ring; the comparison then shows
    // which. The list leaves out the feed, media name, layout and package boxes, so their places
    // are not checked.
    QStringList walked;
    QWidget *w = child<QWidget>(dialog.get(), "prev_page_btn");
    for (int i = 0; i < 200 && walked.size() < order.size(); ++i, w = w->nextInFocusChain())
        if (order.contains(w->objectName()) && !walked.contains(w->objectName()))
            walked.append(w->objectName());
    QCOMPARE(walked, order);
}

// An empty text means that the text is not compared: the page label's wording changes with the
// plan, so its row checks the buddy alone.
void TestPrintDialog::formBuddies_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("buddy");
    QTest::newRow("page") << "page_num_label" << "" << "prev_page_btn";
    QTest::newRow("printer") << "label_15" << "Printe&r:" << "printer_combo";
    QTest::newRow("format") << "label_16" << "Format:" << "printer_combo";
    QTest::newRow("unit") << "label_11" << "Media &unit:" << "media_unit_combo";
    QTest::newRow("type") << "feed_type_lbl" << "Media &type:" << "feed_type_combo";
    QTest::newRow("width") << "media_width_lbl" << "Media &width:" << "media_width_spin";
    QTest::newRow("height") << "media_height_lbl" << "Media &height" << "media_height_spin";
    QTest::newRow("horz") << "label_13" << "Hor&z alignment" << "horiz_alignment_combo";
    QTest::newRow("vert") << "vert_alignment_lbl" << "&Vert alignment" << "vert_alignment_combo";
    QTest::newRow("16x20") << "label_3" << "1&6\"x20\":" << "print_16_20_spin";
    QTest::newRow("11x14") << "label_4" << "1&1\"x14\":" << "print_11_14_spin";
    QTest::newRow("8x10") << "label_5" << "&8\"x10\":" << "print_8_10_spin";
    QTest::newRow("5x7") << "label_6" << "&5\"x7\":" << "print_5_7_spin";
}

void TestPrintDialog::formBuddies()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, buddy);
    // Never shown: texts and buddies are set when the dialog is built, so there is no need to wait
    // for the window or for the first layout.
    PrintDialog dialog(window.get());
    auto *l = dialog.findChild<QLabel *>(label);
    QVERIFY(l);
    if (!text.isEmpty())
        QCOMPARE(l->text(), text);
    // Checked apart from the name below, since a label without a buddy gives null and reading its
    // name would crash in place of failing.
    QVERIFY(l->buddy());
    QCOMPARE(l->buddy()->objectName(), buddy);
}

// The limits are one length in three units: 8640 points are 120 inches or 3048 mm, and 25920
// points are 360 inches or 9144 mm. Likewise 612 points are 8.5 inches or 215.9 mm. A change to
// one row's limit has to be made in the other two.
void TestPrintDialog::mediaUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("widthMaximum");
    QTest::addColumn<double>("heightMaximum");
    QTest::addColumn<QString>("shownWidth");
    QTest::addColumn<double>("typed");
    QTest::newRow("points") << 0 << 0 << 8640.0 << 25920.0 << "612" << 612.0;
    QTest::newRow("mm") << 1 << 1 << 3048.0 << 9144.0 << "215.9" << 215.9;
    QTest::newRow("inch") << 2 << 2 << 120.0 << 360.0 << "8.50" << 8.5;
}

void TestPrintDialog::mediaUnits()
{
    QFETCH(int, unit);
    QFETCH(int, decimals);
    QFETCH(double, widthMaximum);
    QFETCH(double, heightMaximum);
    QFETCH(QString, shownWidth);
    QFETCH(double, typed);
    auto dialog = openDialog(false);
    // The fields show the medium from the start, printer or not.
    QCOMPARE(child<QDoubleSpinBox>(dialog.get(), "media_width_spin")->value(), double(dialog->mediaWidth));
    QCOMPARE(child<QDoubleSpinBox>(dialog.get(), "media_height_spin")->value(), double(dialog->mediaHeight));
    // A medium of 612 points in every unit, whatever the printer offers.
    dialog->mediaWidth = 612;
    // The medium was written straight to the member, which no field notices. The fields are
    // refreshed by a change of unit, and a combo box signals only a real change, so another unit
    // is chosen first: mm on the way to points, points on the way to mm or inches.
    child<QComboBox>(dialog.get(), "media_unit_combo")->setCurrentIndex(unit == 0 ? 1 : 0);
    child<QComboBox>(dialog.get(), "media_unit_combo")->setCurrentIndex(unit);
    QCOMPARE(dialog->unit, unit);
    auto *width = child<QDoubleSpinBox>(dialog.get(), "media_width_spin");
    auto *height = child<QDoubleSpinBox>(dialog.get(), "media_height_spin");
    QCOMPARE(width->decimals(), decimals);
    QCOMPARE(width->maximum(), widthMaximum);
    QCOMPARE(height->maximum(), heightMaximum);
    QCOMPARE(width->minimum(), 0.0);
    QCOMPARE(width->stepType(), QAbstractSpinBox::AdaptiveDecimalStepType);
    // The field writes its number in the user's locale, so the expected text is built the same
    // way: 215.9 reads "215,9" where the comma is the decimal sign.
    QCOMPARE(width->text(), QLocale().toString(shownWidth.toDouble(), 'f', decimals));
    QCOMPARE(dialog->mediaWidth, 612); // showing never changes the medium

    // Typed back, the value becomes the same whole points again.
    width->setValue(0);
    // Going through zero makes the next step a real change. The field already shows the typed
    // value, and setting it again would emit nothing, so the check of the conversion back would
    // pass without having converted.
    QCOMPARE(dialog->mediaWidth, 0);
    width->setValue(typed);
    // Width is kept in whole points and the field in the chosen unit: 215.9 / 25.4 x 72 is 612,
    // and so is 8.5 x 72.
    QCOMPARE(dialog->mediaWidth, 612);
}

void TestPrintDialog::threePages()
{
    auto dialog = openDialog();
    // On Letter every 8x10 needs a page of its own.
    useLetterSheet(dialog.get());
    // An 8x10 is 576 x 720 points. Two need 1152 across or 1440 down, more than Letter's 612 x 792
    // gives, and turned it is 720 wide and does not fit at all, so three portraits make three
    // pages.
    setCounts(dialog.get(), 0, 0, 3, 0);
    QCOMPARE(dialog->pages.size(), 3);
    auto *label = child<QLabel>(dialog.get(), "page_num_label");
    auto *prev = child<QToolButton>(dialog.get(), "prev_page_btn");
    auto *next = child<QToolButton>(dialog.get(), "next_page_btn");
    QCOMPARE(label->text(), QStringLiteral("Page 1 of 3"));
    QVERIFY(!prev->isEnabled());
    QVERIFY(next->isEnabled());
    QVERIFY(child<QPushButton>(dialog.get(), "print_now_btn")->isEnabled());
    QVERIFY(child<QPushButton>(dialog.get(), "print_dialog_btn")->isEnabled());

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Page 2 of 3"));
    QVERIFY(prev->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Page 3 of 3"));
    QVERIFY(!next->isEnabled());
    QVERIFY(prev->isEnabled());
    // The preview holds the cells of the page on view and not those of the pages turned past;
    // otherwise there would be three here.
    QCOMPARE(previewCells(dialog->previewScene).size(), 1);

    // A new layout starts again on page 1.
    setCounts(dialog.get(), 0, 0, 2, 0);
    // Page 3 was on view and no longer exists after the count drops to two, so a page number
    // carried over would point past the end of the plan.
    QCOMPARE(label->text(), QStringLiteral("Page 1 of 2"));
}

void TestPrintDialog::alignmentRedrawsUnitDoesNot()
{
    auto dialog = openDialog();
    useLetterSheet(dialog.get());
    auto *label = child<QLabel>(dialog.get(), "page_num_label");
    // Two pages, the second on view: a new layout would go back to page 1.
    setCounts(dialog.get(), 0, 0, 2, 0);
    QTest::mouseClick(child<QToolButton>(dialog.get(), "next_page_btn"), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Page 2 of 2"));
    // Left and top are the first entries of both alignment boxes, so the cell starts at the
    // paper's corner. The paper has 612 - 576 = 36 points to spare across and 792 - 720 = 72 down,
    // which gives the offsets below: 18 when centred across, 72 at the bottom.
    QCOMPARE(previewCells(dialog->previewScene), QList<QRect>{QRect(0, 0, 576, 720)});

    child<QComboBox>(dialog.get(), "horiz_alignment_combo")->setCurrentIndex(1);
    QCOMPARE(previewCells(dialog->previewScene), QList<QRect>{QRect(18, 0, 576, 720)});
    child<QComboBox>(dialog.get(), "vert_alignment_combo")->setCurrentIndex(2);
    QCOMPARE(previewCells(dialog->previewScene), QList<QRect>{QRect(18, 72, 576, 720)});
    QCOMPARE(label->text(), QStringLiteral("Page 2 of 2")); // redrawn, not laid out again

    // The items themselves are compared, by address: equal lists mean that the scene was left
    // alone, where a redraw would have made new items that merely look the same.
    const QList<QGraphicsItem *> items = dialog->previewScene->items();
    child<QComboBox>(dialog.get(), "media_unit_combo")->setCurrentIndex(2);
    QCOMPARE(dialog->previewScene->items(), items);
    QCOMPARE(label->text(), QStringLiteral("Page 2 of 2"));

    // A count typed into a spin box lays out again at once.
    auto *spin = child<QSpinBox>(dialog.get(), "print_5_7_spin");
    // The old value is selected so that the key replaces it: typed beside the 0 it would not be a
    // plain 1. No Return and no change of focus follows, so the new layout must come from the
    // keystroke itself. The 5x7 finds no room beside an 8x10 on Letter, hence a third page.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_1);
    QCOMPARE(label->text(), QStringLiteral("Page 1 of 3"));
}

void TestPrintDialog::mediaErrorWrittenOnceAndBlocksPrinting()
{
    auto dialog = openDialog();
    useLetterSheet(dialog.get());
    auto *errors = child<QTextBrowser>(dialog.get(), "errors_browser");
    auto *view = child<QWidget>(dialog.get(), "graphics_view");
    auto *printNow = child<QPushButton>(dialog.get(), "print_now_btn");
    auto *printDialog = child<QPushButton>(dialog.get(), "print_dialog_btn");
    setCounts(dialog.get(), 0, 0, 2, 0);
    // A good plan has to be there first: the test then follows it through failure and back, and
    // can tell buttons that were switched off from buttons that were never on.
    QCOMPARE(dialog->pages.size(), 2);
    QVERIFY(printNow->isEnabled());

    auto *label = child<QLabel>(dialog.get(), "page_num_label");
    auto *prev = child<QToolButton>(dialog.get(), "prev_page_btn");
    auto *next = child<QToolButton>(dialog.get(), "next_page_btn");
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Page 2 of 2"));
    QVERIFY(prev->isEnabled());

    // A failed layout leaves nothing to page through.
    auto *big = child<QSpinBox>(dialog.get(), "print_16_20_spin");
    // A 16x20 is 1152 x 1440 points and fits a 612 x 792 sheet neither upright nor turned. The two
    // 8x10 still fit, yet one portrait too large fails the whole order.
    big->setValue(1);
    QVERIFY(errors->isVisible());
    QVERIFY(!view->isVisible());
    QVERIFY(!printNow->isEnabled());
    QVERIFY(!printDialog->isEnabled());
    QCOMPARE(label->text(), QStringLiteral("No pages"));
    QVERIFY(!prev->isEnabled());
    QVERIFY(!next->isEnabled());
    // Two more failing layouts in a row. The exact comparison below allows the sentence once, so
    // text added to the pane at each failure, in place of replacing it, would be caught.
    big->setValue(2);
    big->setValue(3);
    QCOMPARE(errors->toPlainText(), QStringLiteral("Media size is too small to fit the largest portrait."));

    // An alignment change must not bring back a preview of the failed plan.
    child<QComboBox>(dialog.get(), "horiz_alignment_combo")->setCurrentIndex(2);
    // Alignment normally just redraws the page on view. With no valid plan there is nothing to
    // redraw, and the pane and the disabled buttons must stay as the failure left them.
    QVERIFY(errors->isVisible());
    QVERIFY(!printNow->isEnabled());

    // With the large portrait gone the two 8x10 are laid out anew. The view starts at page 1,
    // although page 2 was on view before the failure.
    big->setValue(0);
    QVERIFY(!errors->isVisible());
    QVERIFY(view->isVisible());
    QVERIFY(printNow->isEnabled());
    QVERIFY(printDialog->isEnabled());
    QCOMPARE(label->text(), QStringLiteral("Page 1 of 2"));
    QVERIFY(!prev->isEnabled());
    QVERIFY(next->isEnabled());

    // Failing again after a good plan must write the message again: whatever keeps it from being
    // repeated has to be reset by the success in between.
    big->setValue(1);
    QCOMPARE(errors->toPlainText(), QStringLiteral("Media size is too small to fit the largest portrait."));
}

void TestPrintDialog::rollLaysOutOnTenThousandPoints()
{
    auto dialog = openDialog();
    auto *feed = child<QComboBox>(dialog.get(), "feed_type_combo");
    auto *names = child<QComboBox>(dialog.get(), "media_name_combo");
    if (names->count() > 0) {
        // A roll 1728 points wide is 24 inches. The 792 is passed for form's sake, as the helper
        // leaves the height alone for a roll.
        chooseCustomSize(dialog.get(), 1728, 792, true);
    } else {
        // Without a printer there is no custom entry, so the width goes straight to the member. It
        // is set before the feed is switched, so that whatever the switch sets off already finds
        // the new width.
        dialog->mediaWidth = 1728;
        feed->setCurrentIndex(1);
    }
    QCOMPARE(dialog->roll, 1);
    // A roll has no sheet height to enter, and its page ends where the portraits end, which leaves
    // no spare length to align in. Both fields are disabled together with their labels.
    QVERIFY(!child<QWidget>(dialog.get(), "media_height_spin")->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "media_height_lbl")->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "vert_alignment_combo")->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "vert_alignment_lbl")->isEnabled());

    // Five turned 16x20 portraits need 5760 points: far beyond the sheet
    // height in the field, well within the roll.
    setCounts(dialog.get(), 5, 0, 0, 0);
    // Two portraits side by side would need at least 2304 points across, more than the 1728 there
    // are. Turned, each takes 1440 across and 1152 along the roll, so five take 5760 and the last
    // starts at 4 x 1152 = 4608.
    QCOMPARE(dialog->pages.size(), 1);
    const QList<QRect> cells = previewCells(dialog->previewScene);
    QCOMPARE(cells.size(), 5);
    QCOMPARE(cells.first(), QRect(0, 0, 1440, 1152));
    QCOMPARE(cells.last(), QRect(0, 4608, 1440, 1152));
    // The paper is as long as the portraits on it, and all of it is in view.
    QCOMPARE(dialog->previewScene->sceneRect(), QRectF(0, 0, 1728, 5760));
    auto *view = child<QGraphicsView>(dialog.get(), "graphics_view");
    // The page's corners are mapped into the view's pixels, where rounding can push the edge
    // slightly past the viewport; the allowance of two pixels covers that and no more.
    const QRect shown = view->mapFromScene(dialog->previewScene->sceneRect()).boundingRect();
    QVERIFY2(view->viewport()->rect().adjusted(-2, -2, 2, 2).contains(shown), "the roll page is cut off");

    child<QComboBox>(dialog.get(), "horiz_alignment_combo")->setCurrentIndex(1);
    // Spare width is 1728 - 1440 = 288 points, half of it on either side.
    QCOMPARE(previewCells(dialog->previewScene).first(), QRect(144, 0, 1440, 1152));
    // Back to sheets: the same order no longer fits the sheet.
    feed->setCurrentIndex(0);
    QCOMPARE(dialog->roll, 0);
    QVERIFY(child<QWidget>(dialog.get(), "vert_alignment_combo")->isEnabled());
}

void TestPrintDialog::previewTurnsAndCutsAsThePrint()
{
    auto dialog = openDialog();
    useLetterSheet(dialog.get());
    // One 5x7 on Letter is placed turned at (0, 0, 504, 360).
    setCounts(dialog.get(), 0, 0, 0, 1);
    // Upright a 5x7 is 360 x 504 points; here width and height have changed places. The quadrants
    // therefore meet at (252, 180), and the four samples below lie well inside one quadrant each.
    QCOMPARE(previewCells(dialog->previewScene), QList<QRect>{QRect(0, 0, 504, 360)});
    const QImage preview = renderPreview(dialog->previewScene);
    QCOMPARE(preview.size(), QSize(612, 792));
    // Turned by -90 degrees: the portrait's top runs down the cell's left
    // side, its left edge along the cell's bottom.
    QCOMPARE(colourName(preview.pixel(100, 60)), QStringLiteral("green"));   // top right of the picture
    QCOMPARE(colourName(preview.pixel(100, 300)), QStringLiteral("red"));    // top left
    QCOMPARE(colourName(preview.pixel(400, 60)), QStringLiteral("yellow"));  // bottom right
    QCOMPARE(colourName(preview.pixel(400, 300)), QStringLiteral("blue"));   // bottom left
    // The 5x7 strip leaves out the picture's side bands.
    QCOMPARE(colourName(preview.pixel(100, 355)), QStringLiteral("red"));
    // Both edge samples lie within five points of the cell's long sides. Were the whole picture
    // squeezed into the cell, each magenta band would be 40 x 360 / 800 = 18 points deep there and
    // these samples would show it.
    QCOMPARE(colourName(preview.pixel(100, 4)), QStringLiteral("green"));
    QCOMPARE(colourName(preview.pixel(560, 100)), QStringLiteral("white"));  // paper
}

void TestPrintDialog::noPortrait_data()
{
    QTest::addColumn<bool>("lastPictureKept");
    QTest::newRow("none loaded") << false;
    // The list emptied: the window keeps its last picture, the scene is clear.
    QTest::newRow("list emptied") << true;
}

void TestPrintDialog::noPortrait()
{
    QFETCH(bool, lastPictureKept);
    if (lastPictureKept) {
        // The pixmap is set and the scene then cleared by hand, to have a picture left in the
        // window that is no longer shown. Either dialog has to go by the scene, or it would offer
        // to print a portrait the user no longer sees.
        window->pixmap = QPixmap::fromImage(testPortrait());
        window->scene.clear();
    }
    // Asked for without a portrait, since the helper would otherwise put one into the window and
    // undo the state set up above.
    auto dialog = openDialog(false);
    // A count above zero, so that the empty plan and the disabled buttons come from the missing
    // portrait and not from an empty order.
    setCounts(dialog.get(), 0, 0, 1, 0);
    QVERIFY(dialog->pages.isEmpty());
    auto *errors = child<QTextBrowser>(dialog.get(), "errors_browser");
    QVERIFY(errors->isVisible());
    QVERIFY(errors->toPlainText().contains(QStringLiteral("no portrait to print")));
    QVERIFY(!child<QPushButton>(dialog.get(), "print_now_btn")->isEnabled());
    QVERIFY(!child<QPushButton>(dialog.get(), "print_dialog_btn")->isEnabled());
    QCOMPARE(child<QLabel>(dialog.get(), "page_num_label")->text(), QStringLiteral("No pages"));

    // The simple dialog is not shown: its button and its text must be right as soon as it is built
    // on the same window.
    SimplePrintDialog simple(window.get());
    QVERIFY(!simple.findChild<QPushButton *>(QStringLiteral("print_btn"))->isEnabled());
    QVERIFY(simple.findChild<QLabel *>(QStringLiteral("label"))->text().contains(QStringLiteral("no portrait to print")));
}

void TestPrintDialog::printActionOpensChosenDialog_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<QString>("expected");
    QTest::newRow("advanced") << true << "PrintDialog";
    QTest::newRow("simple") << false << "SimplePrintDialog";
}

void TestPrintDialog::printActionOpensChosenDialog()
{
    QFETCH(bool, advanced);
    QFETCH(QString, expected);
    window->advanced_print_dialog = advanced;
    for (const char *trigger : {"action", "button"}) {
        // Declared outside the callback, which writes to them by reference. That works because the
        // trigger below does not return until the modal dialog has closed, so both are still alive
        // when the callback runs.
        QString opened;
        QWidget *parent = nullptr;
        // Set up before the trigger, since opening a modal dialog blocks the caller in the
        // dialog's own event loop. The callback must close the dialog, or the trigger would never
        // come back.
        lf::test::answerNextModal([&](QWidget *w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            parent = w->parentWidget();
            qobject_cast<QDialog *>(w)->reject();
        });
        if (qstrcmp(trigger, "action") == 0)
            window->findChild<QAction *>(QStringLiteral("action_print"))->trigger();
        else
            QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("print_btn")), Qt::LeftButton);
        QCOMPARE(opened, expected);
        QCOMPARE(parent, window.get());
    }
}

// Each dialog is tried with a picture that reads well and with one that fails, since the pending
// state has to end in both cases, in a plan or in a message.
void TestPrintDialog::openedWhileThePictureIsRead_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<bool>("readable");
    QTest::newRow("Print Center") << true << true;
    QTest::newRow("simple dialog") << false << true;
    // Read to its end and found damaged: nothing to print, said so.
    QTest::newRow("Print Center, damaged picture") << true << false;
    QTest::newRow("simple dialog, damaged picture") << false << false;
}

// The print command while the portrait's picture is still being read (held
// here once its file is open): the dialog comes at once and says so, with
// nothing to print yet, and takes the picture in once it is read. Before,
// the command waited for the read with the window frozen.
void TestPrintDialog::openedWhileThePictureIsRead()
{
    QFETCH(bool, advanced);
    QFETCH(bool, readable);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Avery_1001_1.png"));
    // Saved as a real file because the reader, not the pixmap, is under test here; the other tests
    // put their picture into the window directly.
    QVERIFY(testPortrait().save(path));
    if (!readable)
        QVERIFY(QFile::resize(path, 200)); // the header, then the file ends
    struct Held
    {
        // State shared by the test and the reader, which waits elsewhere while the window stays
        // responsive; the flags are atomic for that reason. The gate starts without a permit, so
        // the first reader stops at it.
        QString path;
        QSemaphore gate;
        std::atomic<bool> holding{false};
        std::atomic<bool> gaveUp{false};
    };
    // Shared ownership, because the hook keeps a copy of its own: the state lasts as long as the
    // hook does, even when a failed check leaves this function early.
    const auto held = std::make_shared<Held>();
    // The path is resolved, as a temporary folder may be reached through a symbolic link and the
    // hook compares plain strings. With the unresolved path no read would match and none would be
    // held.
    held->path = QFileInfo(path).canonicalFilePath();
    // Every read of the picture waits at the gate; a window that waited for
    // the read would see its dialog only once the gate gave up.
    PictureReader::setOpenedHookForTesting([held](const QString &opened) {
        if (opened != held->path)
            return;
        // Raised before the wait, so that the test can see a reader standing at the gate. The wait
        // gives up after 20 seconds, so a dialog that blocks on the read shows up as a failure and
        // not as a test that hangs.
        held->holding = true;
        held->gaveUp = !held->gate.tryAcquire(1, 20000);
        if (!held->gaveUp)
            held->gate.release(); // for the next reader too
    });
    // The window made by init() started from empty settings. It is dropped and a new one made
    // after the folder is stored, so that the new one starts by reading the picture in it.
    window.reset();
    QSettings().setValue("settings/portrait_dir", folder.path());
    window = std::make_unique<MainWindow>();
    window->advanced_print_dialog = advanced;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Nothing may be checked before the reader is known to be held: until then the read might not
    // have begun, and the test would prove nothing about a dialog opened in the middle of it.
    QTRY_VERIFY(held->holding);
    QVERIFY(window->isPicturePending());

    // Set inside the callback and checked at the end. A failed check in the callback leaves just
    // the callback, and a callback that never ran would fail nothing, so the flags prove that the
    // steps were reached.
    bool sawReading = false;
    bool shownWhileHeld = false;
    bool filledIn = false;
    lf::test::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        QVERIFY(dialog);
        // Both halves are needed: the reader has not run out of time, and the window still counts
        // the picture as pending. Together they mean that the dialog came up during the read and
        // not after it.
        shownWhileHeld = !held->gaveUp && window->isPicturePending();
        // Whatever fails below, the read goes on and the dialog closes.
        struct Closing
        {
            // A guard for the early returns hidden in the checks: its destructor runs on whichever
            // way the callback is left. It opens the gate if that has not been done, then closes
            // the dialog, without which the print command would not return. The flag keeps the
            // gate from being opened twice.
            QDialog *dialog;
            Held *held;
            bool released = false;
            ~Closing()
            {
                if (!released)
                    held->gate.release();
                dialog->reject();
            }
        } closing{dialog, held.get()};
        // No resolution can be given while the picture's size is not yet taken in, so an empty
        // label is the pending state here and a filled one the sign that the picture has arrived.
        auto *resolution = child<QLabel>(dialog, "ppi_8_10_lbl");
        QVERIFY(resolution->text().isEmpty());
        auto *print = child<QPushButton>(dialog, advanced ? "print_dialog_btn" : "print_btn");
        if (advanced) {
            auto *pane = child<QTextBrowser>(dialog, "errors_browser");
            // Asked relative to the dialog, so the answer depends on which of the two panes is
            // switched on and not on whether the window system has the dialog on screen at that
            // moment.
            sawReading = pane->isVisibleTo(dialog) && pane->toPlainText() == QStringLiteral("Reading the picture…");
            // The count is entered while the picture is still missing. It has to be kept and laid
            // out once the picture is there, which the "Page 1 of 1" below confirms.
            child<QSpinBox>(dialog, "print_8_10_spin")->setValue(1);
        } else {
            sawReading = child<QLabel>(dialog, "label")->text() == QStringLiteral("Reading the picture…");
        }
        QVERIFY(!print->isEnabled());
        // Read: the dialog takes the picture in.
        held->gate.release();
        closing.released = true;
        // The waiting form of the check keeps the event loop running. The end of the read reaches
        // the window through that loop, so a plain check here would see the picture still pending.
        QTRY_VERIFY(!window->isPicturePending());
        if (!readable) {
            // The same wording as when no portrait was ever chosen: a damaged file ends in the
            // ordinary state of nothing to print, with the button still off and no resolution
            // shown.
            const QString nothing =
                QStringLiteral("There is no portrait to print. Choose a portrait in the main window first.");
            QTRY_COMPARE(advanced ? child<QTextBrowser>(dialog, "errors_browser")->toPlainText()
                                  : child<QLabel>(dialog, "label")->text(),
                         nothing);
            QVERIFY(!print->isEnabled());
            QVERIFY(resolution->text().isEmpty());
            filledIn = true;
            return;
        }
        QTRY_VERIFY(!resolution->text().isEmpty());
        QVERIFY(print->isEnabled());
        if (advanced) {
            QTRY_VERIFY(child<QGraphicsView>(dialog, "graphics_view")->isVisibleTo(dialog));
            // Ampersands are taken out before comparing, so the check is about the page numbers
            // and not about a shortcut mark in the label.
            QCOMPARE(child<QLabel>(dialog, "page_num_label")->text().remove(QLatin1Char('&')),
                     QStringLiteral("Page 1 of 1"));
        } else {
            QCOMPARE(child<QLabel>(dialog, "label")->text(),
                     QStringLiteral("Select the number of portraits you want to print."));
        }
        filledIn = true;
    });
    window->findChild<QAction *>(QStringLiteral("action_print"))->trigger();
    // The window goes first and the hook after it, so no read of this window is under way when the
    // hook is taken away. Taking it away is needed as well: it would stay in force for the tests
    // that follow.
    window.reset(); // its reads end with it
    PictureReader::setOpenedHookForTesting({});
    QVERIFY(shownWhileHeld);
    QVERIFY(sawReading);
    QVERIFY(filledIn);
}

void TestPrintDialog::resolutionBesideEachCount_data()
{
    // The rows come from the shared test support, so the names and types fetched below (portrait,
    // texts, soft) must match the columns added there.
    lf::test::addResolutionRows();
}

void TestPrintDialog::resolutionBesideEachCount()
{
    QFETCH(QSize, portrait);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, soft);
    // A plain colour will do: the resolution follows from the number of pixels and the print size,
    // not from what the picture shows.
    QImage picture(portrait, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    auto dialog = openDialog(true, picture);
    lf::test::checkResolutionLabels(dialog.get(), texts, soft);
    const char *const *names = lf::test::resolutionLabelNames;
    // In the same order as the label names and the two lists of expected values, since one index
    // is used for all four. Largest size first, as in the counts.
    const char *spins[] = {"print_16_20_spin", "print_11_14_spin", "print_8_10_spin", "print_5_7_spin"};
    auto *grid = dialog->findChild<QGridLayout *>(QStringLiteral("counts_grid"));
    QVERIFY(grid);
    for (int i = 0; i < 4; ++i) {
        auto *label = child<QLabel>(dialog.get(), names[i]);
        // Beside its count, in the same row.
        int row, column, labelRow, labelColumn, span;
        // Gives row, column and the two spans. The spans are of no interest, so both go into one
        // throwaway variable.
        grid->getItemPosition(grid->indexOf(child<QWidget>(dialog.get(), spins[i])), &row, &column, &span, &span);
        grid->getItemPosition(grid->indexOf(label), &labelRow, &labelColumn, &span, &span);
        QCOMPARE(QPoint(labelColumn, labelRow), QPoint(column + 1, row));
    }

    // A dark palette: the warning keeps its contrast there too.
    QPalette dark = dialog->palette();
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dialog->setPalette(dark);
    for (int i = 0; i < 4; ++i) {
        auto *label = child<QLabel>(dialog.get(), names[i]);
        const QColor text = label->palette().color(QPalette::WindowText);
        // Checked in both directions: a soft size has the warning colour and a size that is fine
        // must not have it. The limit of 4.5 below is the contrast WCAG asks of normal text at
        // level AA, and it is applied to warnings and plain labels alike.
        QCOMPARE(text == lf::warningTextColor(QColor(0x35, 0x35, 0x35)), soft.at(i));
        QVERIFY(lf::contrastRatio(text, QColor(0x35, 0x35, 0x35)) >= 4.5);
    }
}

void TestPrintDialog::opensNoSmallerThanItsForm_data()
{
    QTest::addColumn<QSize>("saved");
    QTest::newRow("the simple dialog's size") << QSize(465, 449);
    QTest::newRow("tiny") << QSize(100, 80);
    QTest::newRow("larger than the form") << QSize(1000, 900);
}

void TestPrintDialog::opensNoSmallerThanItsForm()
{
    QFETCH(QSize, saved);
    // Stored before the dialog is made, which reads it on opening. The value may come from the
    // simple dialog, whose form is smaller than this one.
    QSettings().setValue(QStringLiteral("printer/size"), saved);
    auto dialog = openDialog();
    // The form's own 753 x 740 at least, however small the saved size.
    QCOMPARE(dialog->size(), saved.expandedTo(QSize(753, 740)));
    // The shared key is left as it was.
    QCOMPARE(QSettings().value(QStringLiteral("printer/size")).toSize(), saved);
}

void TestPrintDialog::noPrinterInstalled()
{
    // The variable tells the two runs of this function apart. The first run starts the test
    // program again with it set and judges the result; the second finds it set and does the real
    // checks. Without it the program would go on starting itself.
    if (!qEnvironmentVariableIsSet("LF_TEST_NO_PRINTER")) {
        // Qt lists the printers of a process once: look in a process of its
        // own whose CUPS server has no queue at all (a socket nobody serves).
        QTemporaryDir cups;
        // Starts from a copy of this process's environment, so the second run keeps the display
        // and library settings and differs in just the two entries added.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), cups.filePath(QStringLiteral("cups.sock")));
        environment.insert(QStringLiteral("LF_TEST_NO_PRINTER"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(environment);
        // Both output channels go into one text, which is printed when the second run fails; its
        // own failure messages would otherwise be lost.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("noPrinterInstalled")});
        QVERIFY(process.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
        // An exit code of 0 is not enough, since a skipped test also ends with 0. The PASS line
        // shows that the checks were run and held.
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestPrintDialog::noPrinterInstalled()")), qPrintable(output));
        return;
    }
    // Makes sure of the setting first: if a printer were found here after all, the checks below
    // would fail for a misleading reason.
    QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
    auto dialog = openDialog();
    QCOMPARE(child<QComboBox>(dialog.get(), "printer_combo")->count(), 0);
    QCOMPARE(child<QComboBox>(dialog.get(), "media_name_combo")->count(), 0);
    // The pane says why, and how to add one.
    auto *notice = child<QLabel>(dialog.get(), "no_printer_lbl");
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("No printer is installed")));
    QVERIFY(notice->text().contains(QStringLiteral("add the printer")));
    QVERIFY(!notice->accessibleName().isEmpty());
    // The layout still runs on the saved medium (a Letter sheet).
    setCounts(dialog.get(), 0, 0, 2, 0);
    // Planning needs a portrait and a medium but no printer, so the preview works as usual with
    // the default Letter sheet.
    QCOMPARE(child<QLabel>(dialog.get(), "page_num_label")->text(), QStringLiteral("Page 1 of 2"));
    QVERIFY(child<QWidget>(dialog.get(), "graphics_view")->isVisible());
    // "Print now!" has nowhere to print and says why; the system print
    // dialog can still print to a file.
    auto *printNow = child<QPushButton>(dialog.get(), "print_now_btn");
    QVERIFY(!printNow->isEnabled());
    QCOMPARE(printNow->toolTip(), QStringLiteral("No printer is installed. Print dialog can print to a PDF file."));
    QVERIFY(child<QPushButton>(dialog.get(), "print_dialog_btn")->isEnabled());
}

void TestPrintDialog::layoutChoice_data()
{
    QTest::addColumn<bool>("roll");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("paperUsed");

    // The newcomer's order: one 16x20, two 8x10, four 5x7.
    QTest::newRow("24-inch roll, as described") << true << 0 << 1 << QStringLiteral("Roll 24 in × 34.0 in, 1 page");
    QTest::newRow("24-inch roll, save paper") << true << 1 << 1 << QStringLiteral("Roll 24 in × 27.0 in, 1 page");
    // The share covered can be worked out from the order: 320 + 2 x 80 + 4 x 35 = 620 square
    // inches of portraits. Three sheets of 320 make 960, so 65 %; two make 640, so 97 %.
    QTest::newRow("16x20 sheets, as described")
        << false << 0 << 3 << QStringLiteral("3 sheets of 16 × 20 in, 65 % covered");
    QTest::newRow("16x20 sheets, save paper")
        << false << 1 << 2 << QStringLiteral("2 sheets of 16 × 20 in, 97 % covered");
}

void TestPrintDialog::layoutChoice()
{
    QFETCH(bool, roll);
    QFETCH(int, layout);
    QFETCH(int, pages);
    QFETCH(QString, paperUsed);

    // The expected texts are written with a decimal point, so the locale is fixed before the
    // dialog is made, and set back to the system's at the end for the tests after this one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto dialog = openDialog();
    auto *layouts = child<QComboBox>(dialog.get(), "layout_combo");
    QCOMPARE(layouts->currentIndex(), 0); // as described unless chosen
    QCOMPARE(layouts->itemText(0), QStringLiteral("As described"));
    QCOMPARE(layouts->itemText(1), QStringLiteral("Save paper"));
    if (child<QComboBox>(dialog.get(), "media_name_combo")->count() > 0) {
        // In points, 24 inches are 1728 and a 16 x 20 inch sheet is 1152 x 1440. For the roll the
        // height is ignored.
        chooseCustomSize(dialog.get(), roll ? 1728 : 1152, 1440, roll);
    } else {
        // The members are set by hand, for want of a custom entry without a printer. For sheets
        // the feed box is already at 0 and signals nothing; the counts set next bring the layout
        // that uses the new size.
        dialog->mediaWidth = roll ? 1728 : 1152;
        dialog->mediaHeight = 1440;
        child<QComboBox>(dialog.get(), "feed_type_combo")->setCurrentIndex(roll ? 1 : 0);
    }
    setCounts(dialog.get(), 1, 0, 2, 4);
    // Chosen after the counts, so for the paper-saving rows the change of layout itself has to
    // plan the order again.
    layouts->setCurrentIndex(layout);
    QCOMPARE(dialog->pages.size(), pages);
    QCOMPARE(child<QLabel>(dialog.get(), "paper_used_lbl")->text(), paperUsed);
    QCOMPARE(child<QLabel>(dialog.get(), "page_num_label")->text(), QStringLiteral("Page 1 of %1").arg(pages));

    // The preview shows the chosen layout's first page, each cell named
    // by its size for the screen.
    QList<QRect> planned = dialog->pages.first().mid(PageLayoutPlanner::FirstCell);
    QList<QRect> shown = previewCells(dialog->previewScene);
    // The planner's order and the scene's stacking order need not agree, and the comparison is
    // about places and sizes, so both lists are put in order of distance from the paper's corner.
    std::sort(planned.begin(), planned.end(), [](const QRect &a, const QRect &b) { return a.topLeft().manhattanLength() < b.topLeft().manhattanLength(); });
    std::sort(shown.begin(), shown.end(), [](const QRect &a, const QRect &b) { return a.topLeft().manhattanLength() < b.topLeft().manhattanLength(); });
    QCOMPARE(shown, planned);
    for (QGraphicsItem *item : dialog->previewScene->items()) {
        if (auto *cell = dynamic_cast<PreviewCellItem *>(item))
            QCOMPARE(cell->sizeName(), lf::portraitSizeName(cell->cell().size()));
    }

    // Kept with the printer profile of a completed run, and chosen again
    // by the next Print Center.
    dialog->savePrinterProfile();
    QCOMPARE(QSettings().value(QStringLiteral("printer/layout")).toInt(), layout);
    // The first dialog is closed before the next one opens, so the layout found there can have
    // come through the settings alone.
    dialog.reset();
    auto next = openDialog();
    QCOMPARE(child<QComboBox>(next.get(), "layout_combo")->currentIndex(), layout);
    QLocale::setDefault(QLocale::system());
}

void TestPrintDialog::packageFillsTheCounts()
{
    // Stored before the dialog opens, since that is when its list of packages is filled. The
    // numbers run from 16x20 down to 5x7.
    lf::savePrintPackages({{QStringLiteral("Letter set"), {0, 0, 1, 2}}});
    auto dialog = openDialog();
    useLetterSheet(dialog.get());
    auto *packages = child<QComboBox>(dialog.get(), "package_combo");
    // Sizes with a count of zero are left out of the entry's text.
    QCOMPARE(packages->itemText(1), QStringLiteral("Letter set: 1 × 8x10, 2 × 5x7"));
    packages->setCurrentIndex(1);
    // Changing the index in code does not emit activated(); Qt keeps that signal for a choice made
    // by the user. It is emitted by hand here to stand for the click.
    emit packages->activated(1);
    QCOMPARE(lf::spinCounts({child<QSpinBox>(dialog.get(), "print_16_20_spin"),
                             child<QSpinBox>(dialog.get(), "print_11_14_spin"),
                             child<QSpinBox>(dialog.get(), "print_8_10_spin"),
                             child<QSpinBox>(dialog.get(), "print_5_7_spin")}),
             (PortraitCounts{0, 0, 1, 2}));
    QVERIFY(dialog->layoutValid);
    // Counts the portraits over all pages, less the leading entries of each page that are not
    // portraits. One 8x10 and two 5x7 make three, however they are spread over the pages.
    qsizetype cells = 0;
    for (const PrintPage &page : std::as_const(dialog->pages))
        cells += page.size() - PageLayoutPlanner::FirstCell;
    QCOMPARE(cells, 3);
    // Changing a count afterwards leaves the package.
    child<QSpinBox>(dialog.get(), "print_5_7_spin")->setValue(3);
    // Entry 0 stands for no package. The counts no longer match the chosen one, so leaving its
    // name on view would misstate the order.
    QCOMPARE(packages->currentIndex(), 0);
}

void TestPrintDialog::pageSizeAndCustomEntries()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    auto dialog = openDialog();
    auto *names = child<QComboBox>(dialog.get(), "media_name_combo");
    auto *feed = child<QComboBox>(dialog.get(), "feed_type_combo");
    auto *width = child<QWidget>(dialog.get(), "media_width_spin");
    auto *height = child<QWidget>(dialog.get(), "media_height_spin");
    // At least one page size of the printer besides the custom entry, which stands last; the steps
    // below switch between the two kinds.
    QVERIFY(names->count() > 1);
    QCOMPARE(names->itemText(names->count() - 1), QStringLiteral("Custom size"));

    // A custom size on a roll, then a page size of the printer.
    chooseCustomSize(dialog.get(), 1000, 1200, true);
    QVERIFY(feed->isEnabled());
    QVERIFY(width->isEnabled());
    QVERIFY(!height->isEnabled());
    feed->setCurrentIndex(0);
    QVERIFY(height->isEnabled());
    // Left on roll on purpose: choosing a page size of the printer must take the feed back to
    // sheets by itself, which is checked after the choice.
    feed->setCurrentIndex(1);

    // The entry is looked up by its size in points and not by its name, as printers name the same
    // paper differently. The entries stand in the order of the printer's page sizes, so one index
    // serves both; the last entry, the custom one, has no page size behind it and is left out of
    // the loop.
    const QPageSize a4(QPageSize::A4);
    int entry = -1;
    for (int i = 0; i < names->count() - 1; ++i)
        if (dialog->printers.at(dialog->printerIndex).supportedPageSizes().at(i).sizePoints() == a4.sizePoints())
            entry = i;
    QVERIFY(entry >= 0);
    names->setCurrentIndex(entry);
    QCOMPARE(dialog->roll, 0);
    QCOMPARE(feed->currentIndex(), 0);
    // The printer's page size fixes feed, width and height, so the fields are locked but go on
    // showing its values: A4 is 595 points wide.
    QVERIFY(!feed->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "feed_type_lbl")->isEnabled());
    QVERIFY(!width->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "media_width_lbl")->isEnabled());
    QVERIFY(!height->isEnabled());
    QCOMPARE(QSize(dialog->mediaWidth, dialog->mediaHeight), a4.sizePoints());
    QCOMPARE(child<QDoubleSpinBox>(dialog.get(), "media_width_spin")->value(), 595.0);

    // Back to custom: the medium keeps the page size's dimensions.
    names->setCurrentIndex(names->count() - 1);
    // The fields open again with the A4 numbers in them and not with the 1000 x 1200 entered
    // before, so a custom size can start from a known paper.
    QVERIFY(width->isEnabled());
    QVERIFY(height->isEnabled());
    QCOMPARE(QSize(dialog->mediaWidth, dialog->mediaHeight), a4.sizePoints());
}

void TestPrintDialog::firstStartThenPrintNow()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    auto dialog = openDialog();
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    auto *names = child<QComboBox>(dialog.get(), "media_name_combo");
    QVERIFY(printers->count() > 0);
    QCOMPARE(printers->currentIndex(), 0);
    // "Letter" when the printer offers it by that name; otherwise the page
    // size nearest to the default 612 x 792 medium (CUPS: "US Letter").
    int letter = names->findText(QStringLiteral("Letter"));
    if (letter < 0) {
        const QList<QPageSize> sizes = QPrinterInfo::availablePrinters().first().supportedPageSizes();
        // Distance is the difference in width plus that in height: A4, 595 x 842, is 17 + 50 = 67
        // away. An exact match ends the search, and of two equally near sizes the first is kept.
        int best = 1000000000;
        for (int i = 0; i < sizes.size() && best > 0; ++i) {
            const QSize pt = sizes.at(i).sizePoints();
            if (const int d = std::abs(pt.width() - 612) + std::abs(pt.height() - 792); d < best) {
                best = d;
                letter = i;
            }
        }
    }
    QCOMPARE(names->currentIndex(), qMax(0, letter));
    QCOMPARE(child<QComboBox>(dialog.get(), "media_unit_combo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(dialog.get(), "feed_type_combo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(dialog.get(), "horiz_alignment_combo")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>(dialog.get(), "vert_alignment_combo")->currentIndex(), 0);

    // Print on the test queue, on a medium no other test uses.
    printers->setCurrentIndex(printers->findText(qEnvironmentVariable("LF_CUPS_QUEUE")));
    // The PDF of this run is recognised by its page size, so the medium is an unusual one. At 600
    // x 780 it still holds one 8x10 a page, which gives three pages for three portraits.
    chooseCustomSize(dialog.get(), 600, 780, false);
    setCounts(dialog.get(), 0, 0, 3, 0);
    QCOMPARE(dialog->pages.size(), 3);

    // First run: the system print dialog is forced even for "Print now!".
    QSet<QString> before = lf::test::pdfFiles();
    QString shown;
    lf::test::answerNextModal([&shown](QWidget *w) {
        shown = QString::fromLatin1(w->metaObject()->className());
        qobject_cast<QDialog *>(w)->accept();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("QPrintDialog"));

    QSettings store;
    store.beginGroup(QStringLiteral("printer"));
    // These are the printer's own choices, which the Print Center has no fields for. They first
    // come from the system dialog; while one of them is missing, "Print now!" has to ask.
    for (const char *key : {"color_mode", "paper_source", "output_format", "output_file_name", "resolution"})
        QVERIFY2(store.contains(QLatin1String(key)), key);
    QCOMPARE(store.value(QStringLiteral("model")).toString(), qEnvironmentVariable("LF_CUPS_QUEUE"));
    QCOMPARE(store.value(QStringLiteral("paper_format")).toString(), QStringLiteral("Custom size"));
    QCOMPARE(store.value(QStringLiteral("media_width")).toInt(), 600);
    QCOMPARE(store.value(QStringLiteral("media_height")).toInt(), 780);
    store.endGroup();
    // The counts go back to the window once a run is accepted; after a cancelled one they stay at
    // zero, as cancelledSystemDialogSavesNothing() checks.
    QCOMPARE(window->print_8x10, 3);

    // The number of sizes is compared as well, since all_of is true for an empty list and a file
    // whose sizes could not be read would pass.
    auto matches = [](const lf::test::PdfDocument &doc) {
        return doc.pages == 3 && doc.pageSizes.size() == 3
               && std::all_of(doc.pageSizes.begin(), doc.pageSizes.end(),
                              [](const QSize &size) { return aboutSize(size, QSize(600, 780)); });
    };
    QVERIFY2(!lf::test::waitForPdf(before, matches).path.isEmpty(), "no PDF of the three planned pages");

    // Second run: all printer-state keys exist, so no system dialog. The
    // first has printed by then (a press while it is pending would ask).
    QTRY_VERIFY_WITH_TIMEOUT(window->printJobs->statusText().startsWith(QStringLiteral("Printed on")), 30000);
    before = lf::test::pdfFiles();
    shown.clear();
    {
        // Watches only during this click: any modal window would be the
        // system print dialog.
        QTimer watcher;
        // Looks for a modal window every 10 ms while the click is being handled. It closes what it
        // finds, because a dialog left open would block the click for good; the noted class name
        // then fails the check below. The block around it ends the watch with the click.
        watcher.setInterval(10);
        connect(&watcher, &QTimer::timeout, [&shown] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                shown = QString::fromLatin1(d->metaObject()->className());
                d->reject();
            }
        });
        watcher.start();
        // A system dialog would be modal: it could only open and be seen
        // within the click.
        QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    }
    QCOMPARE(shown, QString());
    QVERIFY2(!lf::test::waitForPdf(before, matches).path.isEmpty(), "\"Print now!\" printed nothing");

    // One printer-state key gone: the system dialog is forced again, and
    // cancelling it leaves the profile as it was.
    QTRY_VERIFY_WITH_TIMEOUT(window->printJobs->statusText().startsWith(QStringLiteral("Printed on")), 30000);
    {
        QSettings edit;
        edit.remove(QStringLiteral("printer/resolution"));
    }
    // A change that has not been saved. The profile holds 0 from the earlier runs, so if
    // cancelling saved anything, the 2 would turn up in the settings at the end.
    child<QComboBox>(dialog.get(), "horiz_alignment_combo")->setCurrentIndex(2);
    shown.clear();
    lf::test::answerNextModal([&shown](QWidget *w) {
        shown = QString::fromLatin1(w->metaObject()->className());
        qobject_cast<QDialog *>(w)->reject();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("QPrintDialog"));
    QSettings after;
    QVERIFY(!after.contains(QStringLiteral("printer/resolution")));
    QCOMPARE(after.value(QStringLiteral("printer/horz_alignment")).toInt(), 0);
}

void TestPrintDialog::cancelledSystemDialogSavesNothing()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    auto dialog = openDialog();
    chooseCustomSize(dialog.get(), 590, 770, false);
    setCounts(dialog.get(), 0, 0, 1, 0);
    QVERIFY(child<QPushButton>(dialog.get(), "print_dialog_btn")->isEnabled());
    // Jobs are counted from this one on, so those of earlier tests with the same title do not
    // matter.
    const int newestBefore = lf::test::newestQueueJob();
    lf::test::rejectNextModal();
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_dialog_btn"), Qt::LeftButton);
    QSettings store;
    store.beginGroup(QStringLiteral("printer"));
    // Not one key may be written, which is stricter than checking that the printer's name is
    // missing. It holds because init() emptied the settings.
    QCOMPARE(store.childKeys(), QStringList());
    store.endGroup();
    QCOMPARE(window->print_8x10, 0);
    QCOMPARE(lf::test::jobsTitledSince(newestBefore, PrintJobTitle::portraitOrder(window->currentPortraitPath(),
                                                                                 {0, 0, 1, 0})),
             0);
}

void TestPrintDialog::savedCustomSizeComesBack_data()
{
    QTest::addColumn<int>("roll");
    QTest::newRow("sheets") << 0;
    QTest::newRow("roll") << 1;
}

void TestPrintDialog::savedCustomSizeComesBack()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QFETCH(int, roll);
    {
        QSettings store;
        store.beginGroup(QStringLiteral("printer"));
        // Larger than the form both ways, so the saved size is used as it stands and is not raised
        // to 753 x 740.
        store.setValue(QStringLiteral("size"), QSize(800, 760));
        store.setValue(QStringLiteral("model"), qEnvironmentVariable("LF_CUPS_QUEUE"));
        store.setValue(QStringLiteral("paper_format"), QStringLiteral("Custom size"));
        // The medium is stored in points whatever unit is on view. With unit 2, inches, the field
        // has to show 1000 / 72 = 13.89 while the member stays at 1000.
        store.setValue(QStringLiteral("media_width"), 1000);
        store.setValue(QStringLiteral("media_height"), 1500);
        store.setValue(QStringLiteral("units"), 2);
        store.setValue(QStringLiteral("roll"), roll);
        store.setValue(QStringLiteral("horz_alignment"), 2);
        store.setValue(QStringLiteral("vert_alignment"), 1);
        store.endGroup();
    }
    auto dialog = openDialog();
    QCOMPARE(dialog->size(), QSize(800, 760));
    QCOMPARE(child<QComboBox>(dialog.get(), "printer_combo")->currentText(), qEnvironmentVariable("LF_CUPS_QUEUE"));
    QCOMPARE(child<QComboBox>(dialog.get(), "media_name_combo")->currentText(), QStringLiteral("Custom size"));
    QCOMPARE(dialog->mediaWidth, 1000);
    QCOMPARE(dialog->mediaHeight, 1500);
    QCOMPARE(dialog->roll, roll);
    QCOMPARE(child<QComboBox>(dialog.get(), "feed_type_combo")->currentIndex(), roll);
    QVERIFY(child<QWidget>(dialog.get(), "feed_type_combo")->isEnabled());
    QVERIFY(child<QWidget>(dialog.get(), "media_width_spin")->isEnabled());
    // A saved roll must lock the same fields as one chosen by hand: the height and the vertical
    // alignment, but not the width.
    QCOMPARE(child<QWidget>(dialog.get(), "media_height_spin")->isEnabled(), roll == 0);
    QCOMPARE(child<QWidget>(dialog.get(), "vert_alignment_combo")->isEnabled(), roll == 0);
    QCOMPARE(child<QDoubleSpinBox>(dialog.get(), "media_width_spin")->text(), QLocale().toString(1000 / 72.0, 'f', 2));
    QCOMPARE(child<QComboBox>(dialog.get(), "horiz_alignment_combo")->currentIndex(), 2);
    QCOMPARE(child<QComboBox>(dialog.get(), "vert_alignment_combo")->currentIndex(), 1);
}

void TestPrintDialog::previewAgreesWithPaper()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    // The window's option is set before the dialog is opened on it, so that preview and print both
    // have the frames.
    window->print_frames = true;
    auto dialog = openDialog();
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    printers->setCurrentIndex(printers->findText(qEnvironmentVariable("LF_CUPS_QUEUE")));
    chooseCustomSize(dialog.get(), 600, 780, false);
    // Page 1: an upright 8x10, the whole picture; page 2: a turned 5x7, its
    // strip. Both centred, with cutting frames.
    setCounts(dialog.get(), 0, 0, 1, 1);
    child<QComboBox>(dialog.get(), "horiz_alignment_combo")->setCurrentIndex(1);
    child<QComboBox>(dialog.get(), "vert_alignment_combo")->setCurrentIndex(1);
    QCOMPARE(dialog->pages.size(), 2);
    // The previews are drawn before printing and in page order, so the list index matches the page
    // of the PDF less one. The turned 5x7 is centred at (600 - 504) / 2 = 48 and (780 - 360) / 2 =
    // 210.
    QList<QImage> previews = {renderPreview(dialog->previewScene)};
    QTest::mouseClick(child<QToolButton>(dialog.get(), "next_page_btn"), Qt::LeftButton);
    previews.append(renderPreview(dialog->previewScene));
    QCOMPARE(previewCells(dialog->previewScene), QList<QRect>{QRect(48, 210, 504, 360)});

    const QSet<QString> before = lf::test::pdfFiles();
    lf::test::acceptNextModal();
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_dialog_btn"), Qt::LeftButton);
    const lf::test::PdfDocument printed = lf::test::waitForPdf(before, [](const lf::test::PdfDocument &doc) {
        return doc.pages == 2 && aboutSize(doc.pageSizes.value(0), QSize(600, 780));
    });
    QVERIFY2(!printed.path.isEmpty(), "no PDF of this run");

    for (int page = 0; page < 2; ++page) {
        const QImage &preview = previews.at(page);
        const QImage paper = lf::test::rasterPage(printed.path, page + 1);
        // Preview and paper are both at one pixel a point, so the same pixel position is the same
        // spot on the sheet. The sizes may differ slightly by rounding, hence the smaller of the
        // two as the limit of the loops.
        QVERIFY(aboutSize(paper.size(), preview.size()));
        // Compare on a grid, away from colour edges: the same colour everywhere.
        int compared = 0;
        for (int y = 6; y < qMin(paper.height(), preview.height()); y += 12) {
            for (int x = 6; x < qMin(paper.width(), preview.width()); x += 12) {
                const QString colour = colourName(preview.pixel(x, y));
                bool nearEdge = false;
                // Looks at the eight neighbours four pixels away. If one of them has another
                // colour, the point lies near an edge, where the two renderers blur differently,
                // and is left out. Positions off the page are moved to its border.
                for (int dy = -4; dy <= 4 && !nearEdge; dy += 4)
                    for (int dx = -4; dx <= 4 && !nearEdge; dx += 4) {
                        const QPoint p(qBound(0, x + dx, preview.width() - 1), qBound(0, y + dy, preview.height() - 1));
                        nearEdge = colourName(preview.pixel(p)) != colour;
                    }
                if (nearEdge)
                    continue;
                ++compared;
                // Added to both sides of the comparison, so it changes nothing in the result but
                // puts the page and the place into the message when a colour differs.
                const QString where = QStringLiteral(" on page %1 at %2,%3").arg(page + 1).arg(x).arg(y);
                QCOMPARE(colourName(paper.pixel(x, y)) + where, colour + where);
            }
        }
        // The grid has 50 x 65 = 3250 points a page. Asking for more than 2000 keeps the test from
        // passing because nearly all of them were taken for edge points.
        QVERIFY(compared > 2000);
    }
}

void TestPrintDialog::printNowAfterPrintToFile()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString queue = qEnvironmentVariable("LF_CUPS_QUEUE");
    auto dialog = openDialog();
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    printers->setCurrentIndex(printers->findText(queue));
    chooseCustomSize(dialog.get(), 610, 770, false);
    setCounts(dialog.get(), 0, 0, 1, 0);

    // First to a file, through the system dialog.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("proof.pdf"));
    // Works the system dialog as a user would: the last entry of its printer list is printing to a
    // file, and the name goes into the field beside it. Both are found by the object names Qt
    // gives them.
    lf::test::answerNextModal([pdf](QWidget *w) {
        if (auto *entries = w->findChild<QComboBox *>(QStringLiteral("printers")))
            entries->setCurrentIndex(entries->count() - 1); // print to file
        if (auto *name = w->findChild<QLineEdit *>(QStringLiteral("filename")))
            name->setText(pdf);
        qobject_cast<QDialog *>(w)->accept();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_dialog_btn"), Qt::LeftButton);
    // Opened straight after the click, without waiting: a PDF written by Qt itself is complete
    // when the print command returns, unlike a job that has to pass through the queue.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray proof = file.readAll();
    file.close();
    QVERIFY(proof.startsWith("%PDF"));
    // The time is kept as well as the contents, because a second run over the same file could
    // write the very same bytes.
    const QDateTime written = QFileInfo(pdf).lastModified();
    QCOMPARE(QSettings().value(QStringLiteral("printer/output_file_name")).toString(), pdf);

    // Then "Print now!" with the queue shown: the system dialog comes first,
    // on the queue, and the job reaches the queue; the proof is untouched.
    const QSet<QString> before = lf::test::pdfFiles();
    // Starts with a text that is neither a queue nor a file name, so a dialog that never came is
    // told apart from one on the wrong printer.
    QString shownOn = QStringLiteral("(not shown)");
    lf::test::answerNextModal([&shownOn](QWidget *w) {
        if (auto *system = qobject_cast<QPrintDialog *>(w)) {
            // For a printer set to PDF the file name is noted in place of the printer's, so if the
            // earlier print to a file were still in force, the failure would show the path it was
            // about to overwrite.
            shownOn = system->printer()->outputFormat() == QPrinter::PdfFormat ? system->printer()->outputFileName()
                                                                               : system->printer()->printerName();
        }
        qobject_cast<QDialog *>(w)->accept();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    QCOMPARE(shownOn, queue);
    const lf::test::PdfDocument printed = lf::test::waitForPdf(before, [](const lf::test::PdfDocument &doc) {
        return doc.pages == 1 && aboutSize(doc.pageSizes.value(0), QSize(610, 770));
    });
    QVERIFY2(!printed.path.isEmpty(), "\"Print now!\" did not reach the queue");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), proof);
    QCOMPARE(QFileInfo(pdf).lastModified(), written);
    // The profile has to leave the PDF format too, or the next "Print now!" would go back to the
    // file.
    QCOMPARE(QSettings().value(QStringLiteral("printer/output_format")).toInt(), int(QPrinter::NativeFormat));
}

// The profile's printer was removed: "Print now!" waits for a printer and
// says why, beside the list and in its tip. The printer chosen in the system
// print dialog instead is the one the profile keeps, with its paper, and the
// Print Center shows it from then on.
void TestPrintDialog::savedPrinterGoneThenSystemDialog()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString queue = qEnvironmentVariable("LF_CUPS_QUEUE");
    {
        QSettings store;
        store.beginGroup(QStringLiteral("printer"));
        // A queue name that no system is expected to have stands for the removed printer; the
        // paper is saved with it, as a real profile would have it.
        store.setValue(QStringLiteral("model"), QStringLiteral("lf-removed-queue"));
        store.setValue(QStringLiteral("paper_format"), QStringLiteral("Letter"));
        store.setValue(QStringLiteral("media_width"), 612);
        store.setValue(QStringLiteral("media_height"), 792);
        store.endGroup();
    }
    auto dialog = openDialog();
    setCounts(dialog.get(), 0, 0, 1, 0);
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    auto *printNow = child<QPushButton>(dialog.get(), "print_now_btn");
    auto *notice = child<QLabel>(dialog.get(), "no_printer_lbl");
    // No printer is chosen in its stead: falling back to the first in the list would send the
    // order somewhere the user never picked.
    QCOMPARE(printers->currentIndex(), -1);
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("lf-removed-queue")));
    QVERIFY(!printNow->isEnabled());
    QCOMPARE(printNow->toolTip(), QStringLiteral("The printer \"lf-removed-queue\" is not installed. Choose another "
                                                 "printer in the list, or in Print dialog."));
    // The reason shown in the tip is also given to screen readers, which do not depend on the
    // pointer resting on the button.
    QCOMPARE(printNow->accessibleDescription(), printNow->toolTip());
    QVERIFY(child<QPushButton>(dialog.get(), "print_dialog_btn")->isEnabled());

    const QSet<QString> before = lf::test::pdfFiles();
    lf::test::answerNextModal([&queue](QWidget *w) {
        if (auto *entries = w->findChild<QComboBox *>(QStringLiteral("printers")))
            entries->setCurrentIndex(entries->findText(queue));
        qobject_cast<QDialog *>(w)->accept();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_dialog_btn"), Qt::LeftButton);
    const lf::test::PdfDocument printed = lf::test::waitForPdf(before, [](const lf::test::PdfDocument &doc) {
        return doc.pages == 1 && aboutSize(doc.pageSizes.value(0), QSize(612, 792));
    });
    QVERIFY2(!printed.path.isEmpty(), "nothing reached the queue chosen in the system dialog");

    // The dialog now shows the printer that printed, on the same medium.
    QCOMPARE(printers->currentText(), queue);
    QVERIFY(!notice->isVisible());
    QVERIFY(printNow->isEnabled());
    QCOMPARE(printNow->toolTip(), QString());
    QCOMPARE(QSize(dialog->mediaWidth, dialog->mediaHeight), QSize(612, 792));
    const QString paper = child<QComboBox>(dialog.get(), "media_name_combo")->currentText();
    // The paper's name depends on the queue, so it is read from the list and compared with the
    // settings and with the next dialog, not with a fixed text.
    QVERIFY(!paper.isEmpty());
    QSettings store;
    store.beginGroup(QStringLiteral("printer"));
    // What is saved is the printer that printed, replacing the name of the removed one, together
    // with its name for the paper and the same 612 x 792 points.
    QCOMPARE(store.value(QStringLiteral("model")).toString(), queue);
    QCOMPARE(store.value(QStringLiteral("paper_format")).toString(), paper);
    QCOMPARE(store.value(QStringLiteral("media_width")).toInt(), 612);
    QCOMPARE(store.value(QStringLiteral("media_height")).toInt(), 792);
    store.endGroup();

    // And the next Print Center opens on it.
    dialog.reset();
    auto again = openDialog();
    QCOMPARE(child<QComboBox>(again.get(), "printer_combo")->currentText(), queue);
    QCOMPARE(child<QComboBox>(again.get(), "media_name_combo")->currentText(), paper);
    QVERIFY(!child<QLabel>(again.get(), "no_printer_lbl")->isVisible());
}

void TestPrintDialog::returnInAFieldOpensTheSystemDialog_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("a count") << "print_8_10_spin";
    QTest::newRow("the medium width") << "media_width_spin";
    QTest::newRow("the unit") << "media_unit_combo";
}

// Return in a field presses the default button, "Print dialog": the system
// print dialog comes (and is cancelled), and nothing prints on Return alone.
void TestPrintDialog::returnInAFieldOpensTheSystemDialog()
{
    if (const QString why = lf::test::cupsUnavailableReason(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QFETCH(QString, field);
    auto dialog = openDialog();
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    printers->setCurrentIndex(printers->findText(qEnvironmentVariable("LF_CUPS_QUEUE")));
    chooseCustomSize(dialog.get(), 580, 760, false);
    setCounts(dialog.get(), 0, 0, 1, 0);
    // In a dialog, Return presses the default button. A button with autoDefault becomes the
    // default while it has the focus, so that is ruled out for "Print now!" as well.
    QVERIFY(child<QPushButton>(dialog.get(), "print_dialog_btn")->isDefault());
    QVERIFY(!child<QPushButton>(dialog.get(), "print_now_btn")->isDefault());
    QVERIFY(!child<QPushButton>(dialog.get(), "print_now_btn")->autoDefault());

    auto *target = child<QWidget>(dialog.get(), field.toLatin1().constData());
    // The focus is put on the field, and the key is sent there and not to the button, since the
    // point is that the field passes Return on to the dialog.
    target->setFocus();
    QString shown;
    lf::test::answerNextModal([&shown](QWidget *w) {
        shown = QString::fromLatin1(w->metaObject()->className());
        qobject_cast<QDialog *>(w)->reject();
    });
    const QSet<QString> before = lf::test::pdfFiles();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(shown, QStringLiteral("QPrintDialog"));
    // The Return that opened the system dialog, and its cancelling, must not also close the Print
    // Center.
    QVERIFY(dialog->isVisible());
    QSettings store;
    store.beginGroup(QStringLiteral("printer"));
    QVERIFY(!store.contains(QStringLiteral("model")));
    store.endGroup();
    // Waits for something that should not come, so the test always spends the whole time; the
    // limit is kept to three seconds. The size of 580 x 760 appears in no other test here, so a
    // file of that size could only be from this one.
    const auto printed = lf::test::waitForPdf(
        before, [](const lf::test::PdfDocument &doc) { return aboutSize(doc.pageSizes.value(0), QSize(580, 760)); },
        3000);
    QCOMPARE(printed.path, QString());
}

// The class is declared in a .cpp file, so its meta-object code has to be included below; without
// it Qt Test could not find the slots and the program would not link.
LF_TEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
