// The paper profile of each printer in the Print Center: the colour row and
// what it lists, the choice kept per printer across a restart and an
// export and import, a profile file that has gone said in words, the soft
// proof and gamut warning of the preview against Little CMS, prints read
// back from the CUPS queue against Little CMS's transform into the paper,
// and a colour target that arrives pixel for pixel.
#include "support/colourfixtures.h"
#include "support/picturefixtures.h"
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/printoutput.h"
#include "support/testmain.h"

#include "core/colour/colourengine.h"
#include "core/config/configfile.h"
#include "core/printing/colourtarget.h"
#include "core/printing/printercolour.h"
#include "ui/browser/mainwindow.h"
#include "ui/config/configstore.h"
#include "ui/printing/colourtargetrun.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printercolourrow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QColorSpace>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrinterInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUuid>

#include <lcms2.h>

#include <memory>

using namespace lf::test;

namespace {

// Has to lie inside the gamut of the lustre test profile: the row that turns the gamut warning on
// with this colour expects the plain proof, not the warning colour.
const QColor skin(200, 120, 90);

// Returns null after the warning when no descendant of that type has the name. Most callers use
// the result at once, so the warning is the last thing printed before the crash and tells which
// widget was renamed.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

QString rgb(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Compares channel by channel with the tolerance included, and ignores alpha. With a tolerance of
// 2, (202, 118, 90) matches (200, 120, 90), while (203, 120, 90) doesn't.
bool within(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Serves both as the place the profile is written to and as the key it is looked up by in the
// combo box and the saved choice, so all of them must use this same string.
QString lustrePath()
{
    return QDir::homePath() + QStringLiteral("/.local/share/icc/lustre.icc");
}

// The preview's paper drawn one scene point per pixel.
QImage renderPreview(QGraphicsScene *scene)
{
    // The scene rectangle may start away from the origin. It is drawn to a target at (0, 0), so a
    // pixel is the scene point less the rectangle's top-left corner.
    const QRectF paper = scene->sceneRect();
    QImage image(paper.size().toSize(), QImage::Format_RGB32);
    // QImage leaves its memory uninitialised. Black makes any spot the scene doesn't paint read
    // the same each time, and unlike the colours tested.
    image.fill(Qt::black);
    QPainter p(&image);
    scene->render(&p, QRectF(QPointF(0, 0), paper.size()), paper);
    return image;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test and each data row. A row
// therefore starts with an empty settings store and a new window, while the lustre profile and the
// temporary directory last for the whole run. Tests that need the Print Center go through
// openDialog, then choosePaper if a profile is wanted, and compare a sampled pixel with a colour
// worked out separately through Little CMS.
class TestPrinterColour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choiceKeptPerPrinter();
    void colourRowLists();
    void goneProfileSaidInWords();
    void softProofPreview_data();
    void softProofPreview();
    void printedThroughCups_data();
    void printedThroughCups();
    void colourTargetArrivesUnchanged();

private:
    std::unique_ptr<PrintDialog> openDialog(const QColor &portrait);
    void choosePaper(PrintDialog *dialog, int intent, bool bpc);

    // Must outlive the dialog built on it. The tests hold the dialog in a local variable, so it is
    // gone before cleanup resets the window.
    std::unique_ptr<MainWindow> window;
    // Shared by all tests, so file names must not clash. satin.icc is never written here, which is
    // what makes it the missing profile.
    QTemporaryDir dir;
};

// The folder is made first because opening a file for writing doesn't create its parents. The
// profile has to be there before any colour row is built, since the tests expect to find it
// listed.
void TestPrinterColour::initTestCase()
{
    QVERIFY(QDir().mkpath(QFileInfo(lustrePath()).path()));
    QVERIFY(writeFile(lustrePath(), lutRgbOutputProfile(4)));
}

// The store is cleared before the window is built, so that nothing saved by an earlier test or row
// can be read while it starts up.
void TestPrinterColour::init()
{
    QSettings().clear();
    window = std::make_unique<MainWindow>();
}

void TestPrinterColour::cleanup()
{
    window.reset();
}

// Shows a one-colour portrait in the window and opens the Print Center on it. With a single
// colour, the exact crop doesn't matter to a sample taken inside the print; 400 x 500 also has the
// 4:5 shape of an 8x10. qFail is used because QVERIFY can't return from a function with a result.
// It records the failure but doesn't stop, so the dialog is returned even then.
std::unique_ptr<PrintDialog> TestPrinterColour::openDialog(const QColor &portrait)
{
    QImage image(400, 500, QImage::Format_RGB32);
    image.fill(portrait);
    window->pixmap = QPixmap::fromImage(image);
    window->scene.showPortrait(window->pixmap);
    auto dialog = std::make_unique<PrintDialog>(window.get());
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        QTest::qFail("the dialog was never shown", __FILE__, __LINE__);
    // An error ends the wait as well, so a failed layout doesn't have to run into the timeout.
    if (!QTest::qWaitFor([&] { return dialog->layoutValid || dialog->errorShown; }))
        QTest::qFail("the first layout never ran", __FILE__, __LINE__);
    // Delivers what the first layout may have left in the event queue, before the test starts
    // changing widgets.
    QCoreApplication::sendPostedEvents();
    return dialog;
}

// Picks the lustre profile as a user would. The intent is a combo box index, which must keep the
// order of lf::RenderingIntent, as printedThroughCups compares the two as numbers. A failed
// QVERIFY leaves only this function; the calling test goes on.
void TestPrinterColour::choosePaper(PrintDialog *dialog, int intent, bool bpc)
{
    auto *profiles = child<QComboBox>(dialog, "colour_profile_combo");
    const int lustre = profiles->findData(lustrePath());
    // findData gives -1 for a profile that isn't listed, and index 0 is None, so only an index
    // above 0 is a real profile.
    QVERIFY(lustre > 0);
    profiles->setCurrentIndex(lustre);
    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so the test has to
    // emit it.
    emit profiles->activated(lustre);
    child<QComboBox>(dialog, "rendering_intent_combo")->setCurrentIndex(intent);
    child<QCheckBox>(dialog, "black_point_check")->setChecked(bpc);
}

void TestPrinterColour::choiceKeptPerPrinter()
{
    const PrinterColourChoice lustre{lustrePath(), lf::RenderingIntent::RelativeColorimetric, false};
    {
        // The inner scope destroys this store, which writes its changes out, before the next one
        // is opened.
        QSettings store;
        lf::savePrinterColour(store, QStringLiteral("studio-roll"), lustre);
    }
    // A restart: a new store object on the same file.
    QSettings store;
    QCOMPARE(lf::loadPrinterColour(store, QStringLiteral("studio-roll")), lustre);
    // Another printer keeps its own: none saved, None.
    QCOMPARE(lf::loadPrinterColour(store, QStringLiteral("office")), PrinterColourChoice());
    QVERIFY(PrinterColourChoice().profilePath.isEmpty());

    // Through the configuration file into an empty store.
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    QVERIFY(lf::writeConfigFile(&file, lf::collectConfiguration(store)));
    // Writing leaves the position at the end of the buffer, where a read would find nothing.
    file.seek(0);
    QVariantMap config;
    QVERIFY(lf::readConfigFile(&file, &config));
    // A separate INI file, so the choice can only have come through the exported configuration and
    // not from the default store.
    QSettings imported(dir.filePath(QStringLiteral("imported.ini")), QSettings::IniFormat);
    lf::storeConfiguration(imported, config);
    QCOMPARE(lf::loadPrinterColour(imported, QStringLiteral("studio-roll")), lustre);
}

void TestPrinterColour::colourRowLists()
{
    PrinterColourRow row;
    auto *profiles = child<QComboBox>(&row, "colour_profile_combo");
    QCOMPARE(profiles->itemText(0), QStringLiteral("None — the printer manages colour"));
    QCOMPARE(profiles->itemText(profiles->count() - 1), QStringLiteral("Other…"));
    // The expected text differs from the file name lustre.icc. If the profile weren't listed,
    // findData's -1 would give an empty text and the comparison would fail.
    QCOMPARE(profiles->itemText(profiles->findData(lustrePath())), QStringLiteral("Test Lustre"));
    auto *intents = child<QComboBox>(&row, "rendering_intent_combo");
    QCOMPARE(intents->itemText(0), QStringLiteral("Perceptual"));
    QCOMPARE(intents->itemText(1), QStringLiteral("Relative colorimetric"));
    QVERIFY(!row.softProof());
    QVERIFY(!row.gamutWarning());
    QVERIFY(!row.colour().managed());

    // "Other…": a file from anywhere joins the list; cancelling keeps the choice.
    const QString elsewhere = dir.filePath(QStringLiteral("measured-v2.icc"));
    QVERIFY(writeFile(elsewhere, lutRgbOutputProfile(2)));
    QString picked;
    // The lambda holds picked by reference, so assigning to it later changes the picker's answer.
    // While it is empty, it stands for a cancelled file dialog.
    row.pickProfileFile = [&picked](QWidget *) { return picked; };
    emit profiles->activated(profiles->count() - 1);
    QCOMPARE(profiles->currentIndex(), 0);
    picked = elsewhere;
    // The current index is moved to the last entry first, as a real click would do, so the row has
    // to move it on to the added profile itself.
    profiles->setCurrentIndex(profiles->count() - 1);
    emit profiles->activated(profiles->count() - 1);
    QCOMPARE(profiles->currentText(), QStringLiteral("Test Lustre v2"));
    QCOMPARE(row.choice().profilePath, elsewhere);
    QVERIFY(row.colour().managed());
}

void TestPrinterColour::goneProfileSaidInWords()
{
    // Checked before the printer is looked for, so this part runs on machines without one.
    const ResolvedPrinterColour gone =
        lf::resolvePrinterColour({dir.filePath(QStringLiteral("satin.icc")), lf::RenderingIntent::Perceptual, true});
    QVERIFY(!gone.colour.managed());
    QCOMPARE(gone.problem,
             QStringLiteral("The printer profile satin.icc is gone: prints go without colour conversion, as with None."));

    if (QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("no printer to open the Print Center on (scripts/test starts a CUPS queue)");
    const QString printer = QPrinterInfo::availablePrinters().first().printerName();
    {
        // Saved before the dialog is opened, so the missing profile is already the printer's
        // choice when the Print Center starts.
        QSettings store;
        store.setValue(QStringLiteral("printer/model"), printer);
        lf::savePrinterColour(store, printer, {dir.filePath(QStringLiteral("satin.icc")), lf::RenderingIntent::Perceptual, true});
    }
    auto dialog = openDialog(skin);
    QCOMPARE(child<QComboBox>(dialog.get(), "colour_profile_combo")->currentIndex(), 0);
    auto *problem = child<QLabel>(dialog.get(), "colour_problem_lbl");
    // isVisible is true only when the parents are shown too, which openDialog has seen to.
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), gone.problem);
}

void TestPrinterColour::softProofPreview_data()
{
    QTest::addColumn<QColor>("portrait");
    QTest::addColumn<bool>("gamutWarning");
    QTest::addColumn<bool>("outOfGamut");
    QTest::newRow("skin") << skin << false << false;
    // With the warning on but the colour in gamut, the plain proof must still show; this catches a
    // warning that covers everything.
    QTest::newRow("skin, gamut warning") << skin << true << false;
    QTest::newRow("pure green, gamut warning") << QColor(0, 255, 0) << true << true;
}

void TestPrinterColour::softProofPreview()
{
    QFETCH(QColor, portrait);
    QFETCH(bool, gamutWarning);
    QFETCH(bool, outOfGamut);

    auto dialog = openDialog(portrait);
    auto *scene = dialog->findChild<QGraphicsView *>(QStringLiteral("graphics_view"))->scene();
    // Leaves a single 8x10 on the sheet, so the sampled point can't belong to another print.
    child<QSpinBox>(dialog.get(), "print_16_20_spin")->setValue(0);
    child<QSpinBox>(dialog.get(), "print_11_14_spin")->setValue(0);
    child<QSpinBox>(dialog.get(), "print_8_10_spin")->setValue(1);
    child<QSpinBox>(dialog.get(), "print_5_7_spin")->setValue(0);
    // The scene has 72 points to the inch, so 288 is 4 inches and 360 is 5 inches: half of 8 and
    // half of 10.
    const QPoint middle(288, 360); // of the 8x10 at the top-left corner
    // Off by default: the preview is the paper as the printer gets it.
    QVERIFY(within(renderPreview(scene).pixelColor(middle), portrait, 1));
    // Choosing a profile mustn't change the preview until the soft proof is ticked. Index 1 is
    // relative colorimetric, the same intent the expected colour below uses.
    choosePaper(dialog.get(), 1, false);
    QVERIFY(within(renderPreview(scene).pixelColor(middle), portrait, 1));

    child<QCheckBox>(dialog.get(), "soft_proof_check")->setChecked(true);
    child<QCheckBox>(dialog.get(), "gamut_warning_check")->setChecked(gamutWarning);
    const QColor shown = renderPreview(scene).pixelColor(middle);
    // Out of gamut, the warning colour replaces the proof. Otherwise Little CMS works out the
    // proof from the same version 4 profile that initTestCase wrote.
    const QColor expected = outOfGamut ? QColor::fromRgb(lf::gamutWarningColour)
                                       : lcmsProof(lutRgbOutputProfile(4), portrait, INTENT_RELATIVE_COLORIMETRIC);
    QVERIFY2(within(shown, expected, 2), qPrintable(rgb(shown) + QStringLiteral(" vs ") + rgb(expected)));

    // The gamut warning box is left as it was, so in the last two rows this also checks that the
    // warning doesn't show without the soft proof.
    child<QCheckBox>(dialog.get(), "soft_proof_check")->setChecked(false);
    QVERIFY(within(renderPreview(scene).pixelColor(middle), portrait, 1));
}

void TestPrinterColour::printedThroughCups_data()
{
    QTest::addColumn<int>("intent"); // -1: None
    QTest::addColumn<bool>("bpc");
    QTest::newRow("None") << -1 << false;
    QTest::newRow("perceptual") << 0 << true;
    QTest::newRow("relative colorimetric") << 1 << false;
    // Differs from the row above only in black point compensation, to check that the setting
    // reaches the print.
    QTest::newRow("relative colorimetric, BPC") << 1 << true;
}

void TestPrinterColour::printedThroughCups()
{
    QFETCH(int, intent);
    QFETCH(bool, bpc);
    const QString why = cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QString queue = cupsQueue();
    {
        QSettings store;
        savePrinterStateFor(store, queue);
    }
    auto dialog = openDialog(skin);
    auto *printers = child<QComboBox>(dialog.get(), "printer_combo");
    printers->setCurrentIndex(printers->findText(queue));
    // A sheet no other test prints on, so its PDF is told from theirs.
    auto *names = child<QComboBox>(dialog.get(), "media_name_combo");
    // The last name in the list is the one that lets the size be typed in below. An 8x10 is 576 x
    // 720 points, so it fits on 604 x 778.
    names->setCurrentIndex(names->count() - 1);
    child<QComboBox>(dialog.get(), "media_unit_combo")->setCurrentIndex(0);
    child<QComboBox>(dialog.get(), "feed_type_combo")->setCurrentIndex(0);
    child<QDoubleSpinBox>(dialog.get(), "media_width_spin")->setValue(604);
    child<QDoubleSpinBox>(dialog.get(), "media_height_spin")->setValue(778);
    // Proves that the two numbers were taken as points, and so that the first unit in the list is
    // the right one.
    QCOMPARE(QSize(dialog->mediaWidth, dialog->mediaHeight), QSize(604, 778));
    child<QSpinBox>(dialog.get(), "print_16_20_spin")->setValue(0);
    child<QSpinBox>(dialog.get(), "print_11_14_spin")->setValue(0);
    child<QSpinBox>(dialog.get(), "print_8_10_spin")->setValue(1);
    child<QSpinBox>(dialog.get(), "print_5_7_spin")->setValue(0);
    if (intent >= 0)
        choosePaper(dialog.get(), intent, bpc);
    // Must be taken before the click: a job that finished first would count as an old file, and
    // the wait would miss it.
    const QSet<QString> before = pdfFiles();
    QTest::mouseClick(child<QPushButton>(dialog.get(), "print_now_btn"), Qt::LeftButton);
    // Other jobs may write to the same place, so a new file counts only with one page of this
    // unusual size.
    const PdfDocument doc = waitForPdf(before, [](const PdfDocument &d) {
        return d.pages == 1 && aboutSize(d.pageSizes.value(0), QSize(604, 778));
    });
    QVERIFY2(!doc.path.isEmpty(), "cups-pdf wrote no file for the job");

    // The middle of the 8x10 at the sheet's top-left corner.
    const QColor onPaper = colorAtPoint(pdfPageImage(doc.path, 1, 72), 288, 360, 72);
    const QColor expected = intent < 0 ? skin
                                       : lcmsTransform(QByteArray(), lutRgbOutputProfile(4), skin,
                                                       intent == 0 ? INTENT_PERCEPTUAL : INTENT_RELATIVE_COLORIMETRIC, bpc);
    QVERIFY2(within(onPaper, expected, 2), qPrintable(rgb(onPaper) + QStringLiteral(" vs ") + rgb(expected)));
    // Still one embedded image for the one crop.
    QList<int> objects;
    // An image may be listed more than once, so distinct object numbers are counted. A crop cut
    // into strips or embedded twice would give more than one.
    for (const PdfImage &image : pdfImages(doc.path))
        if (!objects.contains(image.object))
            objects.append(image.object);
    QCOMPARE(objects.size(), 1);

    // Kept with the printer for the next start.
    QSettings store;
    const PrinterColourChoice saved = lf::loadPrinterColour(store, queue);
    QCOMPARE(saved.profilePath, intent < 0 ? QString() : lustrePath());
    // For None only the empty path is checked; the intent and black point compensation aren't
    // compared.
    if (intent >= 0) {
        QCOMPARE(int(saved.intent), intent);
        QCOMPARE(saved.blackPointCompensation, bpc);
    }
}

void TestPrinterColour::colourTargetArrivesUnchanged()
{
    // 8 x 6 patches of 5 x 5 pixels at 20 pixels an inch: 2 x 1.5 inches,
    // tagged Adobe RGB, which must not be applied.
    QImage target(40, 30, QImage::Format_RGB32);
    // Filled row by row, so the patch at (px, py) has index py * 8 + px. checkPatches relies on
    // that order.
    QList<QColor> patches;
    for (int py = 0; py < 6; ++py)
        for (int px = 0; px < 8; ++px) {
            // The steps make neighbouring patches differ clearly, so a shift or a swap shows up.
            // Patch (1, 0) is (37, 13, 129); patch (7, 5) wraps round to (58, 190, 40).
            const QColor patch((px * 37 + py * 11) % 256, (px * 13 + py * 71) % 256, (px * 89 + py * 29 + 40) % 256);
            patches.append(patch);
            // The temporary painter ends with the statement, so none is still active on the image
            // when it is saved.
            QPainter(&target).fillRect(px * 5, py * 5, 5, 5, patch);
        }
    // Rounds to 787 dots a metre, or 19.99 an inch, at which 40 pixels would be 144.07 points.
    // sizePoints is still expected to give 144.
    target.setDotsPerMeterX(qRound(20 * 100 / 2.54));
    target.setDotsPerMeterY(qRound(20 * 100 / 2.54));
    // Only attaches the tag; setColorSpace leaves the pixel values alone.
    target.setColorSpace(QColorSpace::AdobeRgb);
    const QString path = dir.filePath(QStringLiteral("target.tif"));
    QVERIFY(target.save(path, "TIFF"));

    const QImage read = ColourTarget::read(path, nullptr);
    QCOMPARE(ColourTarget::sizePoints(read), QSizeF(144, 108));
    const PrintMedium letter{612, 792, false, 0, 0};
    // Centred on the page: (612 - 144) / 2 = 234 and (792 - 108) / 2 = 342.
    QCOMPARE(ColourTarget::offset(QSizeF(144, 108), letter), QPointF(234, 342));
    // A target 700 points wide doesn't fit on 612, and an empty size says so.
    QVERIFY(ColourTarget::pageSize(QSizeF(700, 108), letter).isEmpty());
    // With the flag set, the page keeps the medium's width and takes its length from the target,
    // rounded up from 108.4 to 109 so that nothing is cut off.
    QCOMPARE(ColourTarget::pageSize(QSizeF(144, 108.4), PrintMedium{612, 792, true, 0, 0}), QSizeF(612, 109));

    // At the target's own resolution every pixel of it is one pixel of the page.
    auto checkPatches = [&](const QString &pdf, int tolerance) {
        const QImage page = pdfPageImage(pdf, 1, 20);
        QCOMPARE(page.size(), QSize(170, 220));
        for (int i = 0; i < patches.size(); ++i) {
            const QColor seen = page.pixelColor(65 + (i % 8) * 5 + 2, 95 + (i / 8) * 5 + 2);
            QVERIFY2(within(seen, patches.at(i), tolerance),
                     qPrintable(QStringLiteral("patch %1: %2 vs %3").arg(i).arg(rgb(seen), rgb(patches.at(i)))));
        }
    };
    const QString file = dir.filePath(QStringLiteral("target.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Painted straight to a PDF first, so the exact comparison runs even where there is no CUPS
    // queue.
    QCOMPARE(ColourTarget::paint(printer, read, letter), lf::PaintOutcome::Painted);
    checkPatches(file, 0);

    const QString why = cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QSettings store;
    savePrinterStateFor(store, cupsQueue());
    // The file is looked up by its job title, so a fresh random part keeps one from an earlier run
    // from being taken for this one.
    const QString title = QStringLiteral("lftarget-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    QString problem;
    QCOMPARE(ColourTargetRun::print(store, cupsQueue(), false, path, letter, &problem, title), PrintRunStatus::Printed);
    const QString printed = waitForCupsPdf(title);
    QVERIFY2(!printed.isEmpty(), "cups-pdf wrote no file for the target");
    checkPatches(printed, 0);
    // The page must come out at the full letter size, not cut down to the target.
    QCOMPARE(pdfPageSizes(printed).value(0), QSizeF(612, 792));
}

LF_TEST_MAIN(TestPrinterColour)
#include "tst_printercolour.moc"
