// Print rendering on real printers: pages painted through Qt's PDF engine to
// a file and through the CUPS queue of the test server, read back with
// poppler: page sizes, embedded images, and pixels for cell placement, the
// -90 degree turn, the strips, the alignment offsets and the cutting frames.
#include "support/modaldriver.h"
#include "support/pdfprobe.h"
#include "support/testmain.h"

#include "core/printing/mediumchoice.h"
#include "core/printing/pagelayoutplanner.h"
#include "core/printing/printrenderer.h"
#include "ui/printing/printrun.h"

#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

using namespace lf::test;

namespace {

const QColor red(220, 30, 30);
const QColor green(30, 200, 30);
const QColor blue(30, 30, 220);
const QColor yellow(230, 220, 30);
const QColor magenta(220, 30, 220);
const QColor cyan(30, 210, 220);
const QColor white(255, 255, 255);

// An 800 x 1000 portrait: four coloured quadrants, the outer 7 pixel columns
// magenta (shown only by the whole image) and the next 36 cyan (shown also
// by the 11x14 strip, x 7 to 793, but not by the 5x7 strip, x 43 to 757).
QImage testPortrait()
{
    QImage image(800, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 400, 500, red);
    painter.fillRect(400, 0, 400, 500, green);
    painter.fillRect(0, 500, 400, 500, blue);
    painter.fillRect(400, 500, 400, 500, yellow);
    painter.fillRect(7, 0, 36, 1000, cyan);
    painter.fillRect(757, 0, 36, 1000, cyan);
    painter.fillRect(0, 0, 7, 1000, magenta);
    painter.fillRect(793, 0, 7, 1000, magenta);
    painter.end();
    return image;
}

PrintPage page(int w, int h, const QList<QRect> &cells)
{
    PrintPage result{QRect(QPoint(w, 0), QPoint(w, h)), QRect(QPoint(0, h), QPoint(w - 1, h))};
    result += cells;
    return result;
}

bool isDark(const QColor &color)
{
    return color.isValid() && color.red() < 110 && color.green() < 110 && color.blue() < 110;
}

// Runs fn, answering a modal window that it opens; tells whether one was
// opened. The answer is disarmed when fn returns, so a window of a later
// test is never answered by this one.
bool answerModalDuring(const std::function<void(QWidget *)> &answer, const std::function<void()> &fn)
{
    auto armed = std::make_shared<bool>(true);
    auto appeared = std::make_shared<bool>(false);
    answerNextModal(
        [=](QWidget *w) {
            if (!*armed)
                return;
            *appeared = true;
            answer(w);
        },
        30000);
    fn();
    *armed = false;
    return *appeared;
}

void acceptWidget(QWidget *w)
{
    QMetaObject::invokeMethod(w, "accept");
}

void rejectWidget(QWidget *w)
{
    QMetaObject::invokeMethod(w, "reject");
}

// Accepts the system print dialog the way a user prints to a file: picks its
// print-to-file entry (the last printer entry; a CUPS printer may be the
// default) and types the file name.
std::function<void(QWidget *)> acceptPrintToFile(const QString &pdf)
{
    return [pdf](QWidget *w) {
        if (auto *printers = w->findChild<QComboBox *>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1);
        if (auto *fileName = w->findChild<QLineEdit *>(QStringLiteral("filename")))
            fileName->setText(pdf);
        acceptWidget(w);
    };
}

// Where the system print dialog was opened: a file (its name) or a printer
// (empty), as the run prepared the printer.
QString openedOn(QWidget *w)
{
    auto *dialog = qobject_cast<QPrintDialog *>(w);
    if (!dialog || !dialog->printer())
        return QStringLiteral("(no print dialog)");
    const QPrinter *printer = dialog->printer();
    return printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
}

void writePrinterState(QSettings &store, QPrinter::OutputFormat format, const QString &fileName,
                       const QString &model)
{
    store.beginGroup(QStringLiteral("printer"));
    store.setValue(QStringLiteral("model"), model);
    store.setValue(QStringLiteral("color_mode"), int(QPrinter::Color));
    store.setValue(QStringLiteral("paper_source"), int(QPrinter::Auto));
    store.setValue(QStringLiteral("output_format"), int(format));
    store.setValue(QStringLiteral("output_file_name"), fileName);
    store.setValue(QStringLiteral("resolution"), 96);
    store.endGroup();
}

constexpr int dpi = 144;

} // namespace

class TestPrintRenderer : public QObject
{
    Q_OBJECT

private slots:
    void sourceRegions_data();
    void sourceRegions();
    void pagePlacement_data();
    void pagePlacement();
    void pagesBySize_data();
    void pagesBySize();
    void cellLeavesTransform();
    void cutRegionsPaintLikeSourceRects_data();
    void cutRegionsPaintLikeSourceRects();
    void sheetPagesToPdf_data();
    void sheetPagesToPdf();
    void rollPagesToPdf();
    void emptyRollSendsNothing();
    void paintingCannotBegin();
    void printCenterRun_data();
    void printCenterRun();
    void printCenterRunFailureSavesNothing();
    void printCenterRunWithNothingToSend_data();
    void printCenterRunWithNothingToSend();
    void throughCupsQueue();
    void rollOfSeveralLengthsThroughCupsQueue();

private:
    QTemporaryDir dir;
};

void TestPrintRenderer::sourceRegions_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("imageHeight");
    QTest::addColumn<QRect>("region");
    QTest::newRow("8x10: whole") << QSize(576, 720) << 1000 << QRect();
    QTest::newRow("16x20 turned: whole") << QSize(1440, 1152) << 1000 << QRect();
    QTest::newRow("5x7") << QSize(360, 504) << 1000 << QRect(43, 0, 714, 1000);
    QTest::newRow("5x7 turned") << QSize(504, 360) << 1000 << QRect(43, 0, 714, 1000);
    QTest::newRow("11x14") << QSize(792, 1008) << 1000 << QRect(7, 0, 786, 1000);
    QTest::newRow("11x14 turned, 24 MP") << QSize(1008, 792) << 5477 << QRect(39, 0, 4303, 5477);
}

void TestPrintRenderer::sourceRegions()
{
    QFETCH(QSize, cell);
    QFETCH(int, imageHeight);
    QFETCH(QRect, region);
    QCOMPARE(lf::portraitSourceRegion(cell, imageHeight), region);
}

void TestPrintRenderer::pagePlacement_data()
{
    QTest::addColumn<PrintPage>("page");
    QTest::addColumn<PrintMedium>("medium");
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<QPoint>("offset");

    const PrintPage rollTwo16x20 = page(1728, 10000, {QRect(0, 0, 1440, 1152), QRect(0, 1152, 1440, 1152)});
    const PrintPage letter8x10 = page(612, 792, {QRect(0, 0, 576, 720)});
    QTest::newRow("roll, centred") << rollTwo16x20 << PrintMedium{1728, 5000, true, 1, 2}
                                   << QSize(1728, 2304) << QPoint(144, 0);
    QTest::newRow("roll, right") << rollTwo16x20 << PrintMedium{1728, 5000, true, 2, 0}
                                 << QSize(1728, 2304) << QPoint(288, 0);
    QTest::newRow("letter, bottom") << letter8x10 << PrintMedium{612, 792, false, 0, 2}
                                    << QSize(612, 792) << QPoint(0, 72);
    const PrintMedium simpleDialog = MediumChoice::centredSheets(QStringLiteral("Letter"), QSize(612, 792)).medium();
    QTest::newRow("letter, simple dialog") << letter8x10 << simpleDialog << QSize(612, 792) << QPoint(18, 36);
    QTest::newRow("odd rest truncates") << page(613, 793, {QRect(0, 0, 576, 720)})
                                        << PrintMedium{613, 793, false, 1, 1} << QSize(613, 793)
                                        << QPoint(18, 36);
    QTest::newRow("empty sheet") << page(612, 792, {}) << PrintMedium{612, 792, false, 2, 2}
                                 << QSize(612, 792) << QPoint(612, 792);
    QTest::newRow("empty roll") << page(1728, 10000, {}) << PrintMedium{1728, 792, true, 1, 1}
                                << QSize(1728, 0) << QPoint(864, 0);
}

void TestPrintRenderer::pagePlacement()
{
    QFETCH(PrintPage, page);
    QFETCH(PrintMedium, medium);
    QFETCH(QSize, pageSize);
    QFETCH(QPoint, offset);
    const PagePlacement placement = lf::placePage(page, medium);
    QCOMPARE(placement.pageSize, pageSize);
    QCOMPARE(placement.offset, offset);
}

void TestPrintRenderer::pagesBySize_data()
{
    QTest::addColumn<PageList>("pages");
    QTest::addColumn<PrintMedium>("medium");
    QTest::addColumn<QList<int>>("groupSizes"); // pages per group

    const PrintPage sheet8x10 = page(612, 792, {QRect(0, 0, 576, 720)});
    const PrintPage sheetEmpty = page(612, 792, {});
    QTest::newRow("sheets: one job") << PageList{sheet8x10, sheet8x10, sheetEmpty} << PrintMedium{}
                                     << QList<int>{3};

    // Nine 16x20 on a 24-inch roll: 9216 points, then 1152.
    PageLayoutPlanner planner;
    PortraitCounts nine{9, 0, 0, 0};
    planner.layOut(nine, 1728, 10000);
    const PrintMedium roll{1728, 792, true, 0, 0};
    QTest::newRow("roll of nine 16x20") << planner.pages << roll << QList<int>{1, 1};

    const PrintPage long16x20 = page(1728, 10000, {QRect(0, 0, 1440, 1152), QRect(0, 1152, 1440, 1152)});
    const PrintPage short5x7 = page(1728, 10000, {QRect(0, 0, 504, 360)});
    QTest::newRow("roll: equal lengths together")
        << PageList{long16x20, long16x20, short5x7, short5x7, long16x20} << roll << QList<int>{2, 2, 1};
    QTest::newRow("roll: a page without cells is not fed")
        << PageList{long16x20, page(1728, 10000, {}), long16x20} << roll << QList<int>{2};
    QTest::newRow("roll: nothing to feed") << PageList{page(1728, 10000, {})} << roll << QList<int>{};
}

void TestPrintRenderer::pagesBySize()
{
    QFETCH(PageList, pages);
    QFETCH(PrintMedium, medium);
    QFETCH(QList<int>, groupSizes);
    const QList<PageList> groups = lf::pagesBySize(pages, medium);
    QList<int> sizes;
    for (const PageList &group : groups) {
        sizes.append(int(group.size()));
        // One printed size per group.
        for (const PrintPage &p : group)
            QCOMPARE(lf::placePage(p, medium).pageSize, lf::placePage(group.first(), medium).pageSize);
    }
    QCOMPARE(sizes, groupSizes);
    for (qsizetype i = 1; i < groups.size(); ++i)
        QVERIFY(lf::placePage(groups.at(i).first(), medium).pageSize
                != lf::placePage(groups.at(i - 1).first(), medium).pageSize);
}

void TestPrintRenderer::cellLeavesTransform()
{
    QImage target(600, 600, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.translate(10, 20);
    const QTransform before = painter.worldTransform();
    lf::PortraitRegions regions(testPortrait());
    lf::drawPortraitCell(painter, QRect(0, 0, 504, 360), regions, true);
    QCOMPARE(painter.worldTransform(), before);
    painter.end();
    // Turned about the bottom-left corner: the portrait's top-left (red) is
    // at the cell's bottom-left, its top-right (green) at the top-left.
    QVERIFY(similarColor(target.pixelColor(10 + 20, 20 + 340), red));
    QVERIFY(similarColor(target.pixelColor(10 + 20, 20 + 20), green));
    QVERIFY(similarColor(target.pixelColor(10 + 484, 20 + 340), blue));
    QVERIFY(similarColor(target.pixelColor(10 + 484, 20 + 20), yellow));
}

void TestPrintRenderer::cutRegionsPaintLikeSourceRects_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::newRow("16x20") << QRect(3, 5, 1152, 1440);
    QTest::newRow("11x14") << QRect(0, 0, 792, 1008);
    QTest::newRow("11x14 turned") << QRect(10, 0, 1008, 792);
    QTest::newRow("8x10 turned") << QRect(0, 7, 720, 576);
    QTest::newRow("5x7") << QRect(0, 0, 360, 504);
    QTest::newRow("5x7 turned") << QRect(1, 1, 504, 360);
}

void TestPrintRenderer::cutRegionsPaintLikeSourceRects()
{
    // The images made once per region put the same pixels on paper as
    // drawing the image with a source rectangle per cell.
    QFETCH(QRect, cell);
    const QImage image = testPortrait();
    QImage cut(1200, 1500, QImage::Format_RGB32);
    QImage direct(1200, 1500, QImage::Format_RGB32);
    cut.fill(Qt::white);
    direct.fill(Qt::white);
    lf::PortraitRegions regions(image);
    QPainter a(&cut);
    lf::drawPortraitCell(a, cell, regions, true);
    a.end();
    QPainter b(&direct);
    lf::drawPortraitCell(b, cell, image, image.height(), true);
    b.end();
    QCOMPARE(cut, direct);
}

void TestPrintRenderer::sheetPagesToPdf_data()
{
    QTest::addColumn<bool>("frames");
    QTest::newRow("without frames") << false;
    QTest::newRow("with frames") << true;
}

void TestPrintRenderer::sheetPagesToPdf()
{
    QFETCH(bool, frames);
    // A 1200 x 1950 sheet: an 8x10, a 5x7 upright and one turned, an 11x14;
    // right and bottom aligned, so the block (1080 x 1872) moves by
    // (120, 78). Then an empty sheet, which prints blank.
    const PrintMedium medium{1200, 1950, false, 2, 2};
    const QRect cell8x10(0, 0, 576, 720);
    const QRect cell5x7(576, 0, 360, 504);
    const QRect cell5x7turned(576, 504, 504, 360);
    const QRect cell11x14(0, 864, 792, 1008);
    const PageList pages{page(1200, 1950, {cell8x10, cell5x7, cell5x7turned, cell11x14}),
                         page(1200, 1950, {})};
    const QString pdf = dir.filePath(QStringLiteral("sheets-%1.pdf").arg(frames));

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    int sent = -1;
    QCOMPARE(lf::paintPages(printer, pages, medium, testPortrait(), frames, &sent), lf::PaintOutcome::Painted);
    QCOMPARE(sent, 2);

    QCOMPARE(pdfPageSizes(pdf), (QList<QSizeF>{QSizeF(1200, 1950), QSizeF(1200, 1950)}));

    // One embedded image per source region, whatever the number of cells.
    const QList<PdfImage> images = pdfImages(pdf);
    QCOMPARE(images.size(), 4);
    QMap<int, int> widthByObject;
    for (const PdfImage &image : images) {
        QCOMPARE(image.page, 1);
        QCOMPARE(image.height, 1000);
        widthByObject.insert(image.object, image.width);
    }
    QList<int> widths = widthByObject.values();
    std::sort(widths.begin(), widths.end());
    QCOMPARE(widths, (QList<int>{714, 786, 800}));

    const QImage sheet = pdfPageImage(pdf, 1, dpi);
    QVERIFY(!sheet.isNull());
    const auto at = [&](const QRect &cell, double x, double y) {
        return colorAtPoint(sheet, 120 + cell.x() + x, 78 + cell.y() + y, dpi);
    };
    // Outside the block: paper.
    QVERIFY(similarColor(colorAtPoint(sheet, 60, 30, dpi), white, 10));
    QVERIFY(similarColor(colorAtPoint(sheet, 1150, 1940, dpi), white, 10));
    QVERIFY(similarColor(colorAtPoint(sheet, 400, 1950 - 1872 - 10, dpi), white, 10));
    // 8x10: the whole image, magenta edges included.
    QVERIFY(similarColor(at(cell8x10, 2.5, 300), magenta));
    QVERIFY(similarColor(at(cell8x10, 15, 300), cyan));
    QVERIFY(similarColor(at(cell8x10, 100, 100), red));
    QVERIFY(similarColor(at(cell8x10, 476, 100), green));
    QVERIFY(similarColor(at(cell8x10, 100, 620), blue));
    QVERIFY(similarColor(at(cell8x10, 476, 620), yellow));
    // 5x7 upright: the centred strip, neither band.
    QVERIFY(similarColor(at(cell5x7, 3, 100), red));
    QVERIFY(similarColor(at(cell5x7, 357, 100), green));
    QVERIFY(similarColor(at(cell5x7, 3, 400), blue));
    // 5x7 turned: top-left of the portrait at the cell's bottom-left; the
    // portrait's left edge runs along the cell's bottom, without bands.
    QVERIFY(similarColor(at(cell5x7turned, 20, 340), red));
    QVERIFY(similarColor(at(cell5x7turned, 20, 20), green));
    QVERIFY(similarColor(at(cell5x7turned, 484, 340), blue));
    QVERIFY(similarColor(at(cell5x7turned, 484, 20), yellow));
    QVERIFY(similarColor(at(cell5x7turned, 100, 357), red));
    // 11x14: the wider strip shows the cyan band but no magenta.
    QVERIFY(similarColor(at(cell11x14, 2.5, 100), cyan));
    QVERIFY(similarColor(at(cell11x14, 789.5, 100), cyan));
    QVERIFY(similarColor(at(cell11x14, 100, 100), red));

    // Cutting frames: a black line on every cell's outline, after the image.
    for (const QRect &cell : {cell8x10, cell5x7, cell5x7turned, cell11x14}) {
        const QColor left = at(cell, 0.2, cell.height() / 2.0 + 7);
        const QColor top = at(cell, cell.width() / 2.0 + 7, 0.2);
        QVERIFY2(isDark(left) == frames, qPrintable(QStringLiteral("left edge of %1,%2").arg(cell.x()).arg(cell.y())));
        QVERIFY2(isDark(top) == frames, qPrintable(QStringLiteral("top edge of %1,%2").arg(cell.x()).arg(cell.y())));
    }

    // The empty sheet is blank paper.
    const QImage blank = pdfPageImage(pdf, 2, 18);
    QVERIFY(!blank.isNull());
    bool allWhite = true;
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            allWhite = allWhite && blank.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY(allWhite);
}

void TestPrintRenderer::rollPagesToPdf()
{
    // The planner's 24-inch roll with two 16x20, centred; then a page of one
    // turned 5x7. Each page is as long as its cells.
    PageLayoutPlanner planner;
    PortraitCounts counts{2, 0, 0, 0};
    QVERIFY(planner.layOut(counts, 1728, 10000));
    PageList pages = planner.pages;
    pages.append(page(1728, 10000, {QRect(0, 0, 504, 360)}));
    const PrintMedium medium{1728, 3000, true, 1, 2};
    const QString pdf = dir.filePath(QStringLiteral("roll.pdf"));

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QCOMPARE(lf::paintPages(printer, pages, medium, testPortrait(), false), lf::PaintOutcome::Painted);
    QCOMPARE(pdfPageSizes(pdf), (QList<QSizeF>{QSizeF(1728, 2304), QSizeF(1728, 360)}));
    QCOMPARE(pdfImages(pdf).size(), 3);

    const QImage first = pdfPageImage(pdf, 1, 36);
    // Shifted right by 144: paper left of it, the turned portrait after it
    // (its top-left, red, at the cell's bottom-left).
    QVERIFY(similarColor(colorAtPoint(first, 100, 500, 36), white, 10));
    QVERIFY(similarColor(colorAtPoint(first, 1650, 500, 36), white, 10));
    QVERIFY(similarColor(colorAtPoint(first, 144 + 100, 1152 - 100, 36), red));
    QVERIFY(similarColor(colorAtPoint(first, 144 + 100, 100, 36), green));
    QVERIFY(similarColor(colorAtPoint(first, 144 + 1340, 1152 - 100, 36), blue));
    QVERIFY(similarColor(colorAtPoint(first, 144 + 100, 1152 + 1052, 36), red));

    const QImage second = pdfPageImage(pdf, 2, 36);
    QVERIFY(similarColor(colorAtPoint(second, (1728 - 504) / 2 + 40, 320, 36), red));
}

void TestPrintRenderer::emptyRollSendsNothing()
{
    // All counts 0 on a roll: one page without length, which is not fed.
    PageLayoutPlanner planner;
    PortraitCounts counts{0, 0, 0, 0};
    QVERIFY(planner.layOut(counts, 1728, 10000));
    const QString pdf = dir.filePath(QStringLiteral("empty-roll.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    int sent = -1;
    QCOMPARE(lf::paintPages(printer, planner.pages, PrintMedium{1728, 792, true, 0, 0}, testPortrait(), true, &sent),
             lf::PaintOutcome::Painted);
    QCOMPARE(sent, 0);
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintRenderer::paintingCannotBegin()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("no-such-folder/out.pdf")));
    const PrintJob job =
        lf::portraitJob({page(612, 792, {QRect(0, 0, 576, 720)})}, PrintMedium{}, testPortrait(), false);
    QString target;
    PrintRunStatus status = PrintRunStatus::Printed;
    // The run only reports; the dialogs tell the user.
    QVERIFY(!answerModalDuring(rejectWidget, [&] { status = lf::printJob(printer, job, &target); }));
    QCOMPARE(status, PrintRunStatus::Failed);
    QCOMPARE(target, printer.outputFileName());
}

void TestPrintRenderer::printCenterRun_data()
{
    QTest::addColumn<bool>("showDialog");
    QTest::addColumn<QString>("missingKey");
    QTest::addColumn<bool>("savedToFile");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("acceptDialog");
    QTest::addColumn<PrintRunStatus>("status");

    // "Print now!" never goes to the file of an earlier run unasked: the
    // system dialog comes first, on the printer shown (here none: the
    // system's default).
    QTest::newRow("print now, saved for a file") << false << QString() << true << QString() << true
                                                 << PrintRunStatus::Printed;
    QTest::newRow("print now, saved with another printer")
        << false << QString() << false << QStringLiteral("Another printer") << true << PrintRunStatus::Printed;
    for (const char *key : {"color_mode", "paper_source", "output_format", "output_file_name", "resolution"})
        QTest::newRow(key) << false << QString::fromLatin1(key) << true << QString() << true
                           << PrintRunStatus::Printed;
    QTest::newRow("missing key, cancelled") << false << QStringLiteral("resolution") << true << QString() << false
                                            << PrintRunStatus::Cancelled;
    QTest::newRow("print dialog, accepted") << true << QString() << true << QString() << true
                                            << PrintRunStatus::Printed;
    QTest::newRow("print dialog, cancelled") << true << QString() << true << QString() << false
                                             << PrintRunStatus::Cancelled;
}

void TestPrintRenderer::printCenterRun()
{
    QFETCH(bool, showDialog);
    QFETCH(QString, missingKey);
    QFETCH(bool, savedToFile);
    QFETCH(QString, model);
    QFETCH(bool, acceptDialog);
    QFETCH(PrintRunStatus, status);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').remove(',');
    const QString pdf = dir.filePath(QStringLiteral("center-%1.pdf").arg(tag));
    const QString earlier = dir.filePath(QStringLiteral("earlier-%1.pdf").arg(tag));
    QSettings store(dir.filePath(QStringLiteral("center-%1.ini").arg(tag)), QSettings::IniFormat);
    writePrinterState(store, savedToFile ? QPrinter::PdfFormat : QPrinter::NativeFormat,
                      savedToFile ? earlier : QString(), model);
    if (!missingKey.isEmpty())
        store.remove(QStringLiteral("printer/") + missingKey);
    const QStringList keysBefore = store.allKeys();

    const PrintJob job = lf::portraitJob({page(612, 792, {QRect(0, 0, 576, 720)})}, PrintMedium{612, 792, false, 0, 2},
                                         testPortrait(), false, {});
    PrintRunStatus result = PrintRunStatus::Failed;
    QString opened = QStringLiteral("(not shown)");
    const auto answer = [&](QWidget *w) {
        opened = openedOn(w);
        if (acceptDialog)
            acceptPrintToFile(pdf)(w);
        else
            rejectWidget(w);
    };
    answerModalDuring(answer, [&] { result = lf::runPrintCenterJob(store, QString(), showDialog, job, nullptr); });
    QCOMPARE(result, status);
    // Shown every time here; for "Print now!" never on the earlier file
    // (Qt's dialog itself moves to a printer when there is one).
    QVERIFY(opened != QStringLiteral("(not shown)"));
    if (!showDialog)
        QCOMPARE(opened, QString());
    QVERIFY(!QFile::exists(earlier));

    store.beginGroup(QStringLiteral("printer"));
    if (status == PrintRunStatus::Printed) {
        QCOMPARE(pdfPageSizes(pdf), QList<QSizeF>{QSizeF(612, 792)});
        // Bottom alignment: the 8x10 starts 72 points down.
        const QImage sheet = pdfPageImage(pdf, 1, 72);
        QVERIFY(similarColor(colorAtPoint(sheet, 300, 36, 72), white, 10));
        QVERIFY(!similarColor(colorAtPoint(sheet, 300, 100, 72), white, 10));
        // All five keys written back from the printer.
        QCOMPARE(store.value(QStringLiteral("output_format")).toInt(), int(QPrinter::PdfFormat));
        QCOMPARE(store.value(QStringLiteral("output_file_name")).toString(), pdf);
        QVERIFY(store.contains(QStringLiteral("color_mode")));
        QVERIFY(store.contains(QStringLiteral("paper_source")));
        QVERIFY(store.value(QStringLiteral("resolution")).toInt() > 0);
    } else {
        QVERIFY(!QFile::exists(pdf));
        store.endGroup();
        QCOMPARE(store.allKeys(), keysBefore);
        store.beginGroup(QStringLiteral("printer"));
    }
    store.endGroup();
}

void TestPrintRenderer::printCenterRunFailureSavesNothing()
{
    // The saved file's folder goes away once the user has confirmed the
    // system dialog (a drive unplugged): the PDF file cannot be opened.
    const QString folder = dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(folder));
    const QString storePath = dir.filePath(QStringLiteral("failure.ini"));
    QSettings store(storePath, QSettings::IniFormat);
    writePrinterState(store, QPrinter::PdfFormat, folder + QStringLiteral("/out.pdf"), QString());
    store.sync();
    QFile file(storePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const PrintJob job =
        lf::portraitJob({page(612, 792, {QRect(0, 0, 576, 720)})}, PrintMedium{}, testPortrait(), true);
    QString target;
    PrintRunStatus status = PrintRunStatus::Printed;
    const auto acceptThenUnplug = [&](QWidget *w) {
        acceptPrintToFile(folder + QStringLiteral("/out.pdf"))(w);
        QDir(folder).removeRecursively();
    };
    QVERIFY(answerModalDuring(acceptThenUnplug,
                              [&] { status = lf::runPrintCenterJob(store, QString(), true, job, &target); }));
    // The run only reports; the dialogs tell the user.
    QCOMPARE(status, PrintRunStatus::Failed);
    QCOMPARE(target, folder + QStringLiteral("/out.pdf"));
    store.sync();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestPrintRenderer::printCenterRunWithNothingToSend_data()
{
    QTest::addColumn<PageList>("pages");
    QTest::addColumn<bool>("roll");
    QTest::newRow("no portrait loaded: no pages") << PageList{} << false;
    QTest::newRow("all counts 0 on a roll") << PageList{page(1728, 10000, {})} << true;
}

void TestPrintRenderer::printCenterRunWithNothingToSend()
{
    // The run completes (the dialog then saves its profile) without a job
    // and without the system dialog: the state is complete and for the
    // printer shown (none: the system's default).
    QFETCH(PageList, pages);
    QFETCH(bool, roll);
    QSettings store(dir.filePath(QStringLiteral("nothing-%1.ini").arg(roll)), QSettings::IniFormat);
    writePrinterState(store, QPrinter::NativeFormat, QString(), QString());
    store.setValue(QStringLiteral("printer/resolution"), 97);
    const PrintJob job = lf::portraitJob(pages, PrintMedium{1728, 792, roll, 0, 0}, testPortrait(), true, {});
    PrintRunStatus status = PrintRunStatus::Failed;
    QVERIFY(!answerModalDuring(rejectWidget, [&] { status = lf::runPrintCenterJob(store, QString(), false, job, nullptr); }));
    QCOMPARE(status, PrintRunStatus::Printed);
    QCOMPARE(store.value(QStringLiteral("printer/resolution")).toInt(), 97);
}

void TestPrintRenderer::throughCupsQueue()
{
    const QString queue = cupsQueue();
    if (queue.isEmpty())
        QSKIP("no CUPS server (CUPS_SERVER and LF_CUPS_QUEUE unset; scripts/test starts one as root)");

    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    QVERIFY2(!info.isNull(), "Qt does not list the CUPS queue (print support plugin missing?)");
    QVERIFY(info.supportedPageSizes().size() > 10);

    // A native run of the Print Center on the queue, without the system
    // dialog: a Letter sheet with an 8x10 at the bottom and a framed turned 5x7.
    QSettings store(dir.filePath(QStringLiteral("cups.ini")), QSettings::IniFormat);
    writePrinterState(store, QPrinter::NativeFormat, QString(), queue);
    store.setValue(QStringLiteral("printer/resolution"), 300);

    const QString title = QStringLiteral("lftest-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    const PrintJob job =
        lf::portraitJob({page(612, 792, {QRect(0, 0, 576, 720)}), page(612, 792, {QRect(0, 0, 504, 360)})},
                        PrintMedium{612, 792, false, 0, 2}, testPortrait(), true, title);
    PrintRunStatus status = PrintRunStatus::Failed;
    QVERIFY(!answerModalDuring(rejectWidget, [&] { status = lf::runPrintCenterJob(store, queue, false, job, nullptr); }));
    QCOMPARE(status, PrintRunStatus::Printed);
    store.beginGroup(QStringLiteral("printer"));
    QCOMPARE(store.value(QStringLiteral("output_format")).toInt(), int(QPrinter::NativeFormat));
    QCOMPARE(store.value(QStringLiteral("resolution")).toInt(), 300);
    store.endGroup();

    // Sheets are one job, under the run's own title.
    const QString pdf = waitForCupsPdf(title);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the job");
    QVERIFY2(!pdf.contains(QStringLiteral("part")), qPrintable(pdf));
    QCOMPARE(pdfPageSizes(pdf), (QList<QSizeF>{QSizeF(612, 792), QSizeF(612, 792)}));

    const QImage first = pdfPageImage(pdf, 1, dpi);
    QVERIFY(similarColor(colorAtPoint(first, 300, 36, dpi), white, 10));
    QVERIFY(similarColor(colorAtPoint(first, 2.5, 72 + 300, dpi), magenta));
    QVERIFY(similarColor(colorAtPoint(first, 100, 72 + 100, dpi), red));
    QVERIFY(similarColor(colorAtPoint(first, 476, 72 + 620, dpi), yellow));
    QVERIFY(isDark(colorAtPoint(first, 300, 72.2, dpi)));
    // Page 2: the turned 5x7 at the top (vertical alignment bottom moves it
    // down by (792 - 360)), its portrait's top-left at the bottom-left.
    const QImage second = pdfPageImage(pdf, 2, dpi);
    QVERIFY(similarColor(colorAtPoint(second, 20, 432 + 340, dpi), red));
    QVERIFY(similarColor(colorAtPoint(second, 20, 432 + 20, dpi), green));
    QVERIFY(similarColor(colorAtPoint(second, 484, 432 + 340, dpi), blue));
    QVERIFY(similarColor(colorAtPoint(second, 300, 200, dpi), white, 10));

    // A roll: the page as long as its portraits, a size no sheet has.
    const QString rollTitle = title + QStringLiteral("-roll");
    const PrintJob rollJob = lf::portraitJob({page(1728, 10000, {QRect(0, 0, 1440, 1152), QRect(0, 1152, 504, 360)})},
                                             PrintMedium{1728, 3000, true, 1, 0},
                                             testPortrait(),
                                             false,
                                             rollTitle);
    QVERIFY(!answerModalDuring(rejectWidget, [&] { status = lf::runPrintCenterJob(store, queue, false, rollJob, nullptr); }));
    QCOMPARE(status, PrintRunStatus::Printed);
    const QString rollPdf = waitForCupsPdf(rollTitle);
    QVERIFY2(!rollPdf.isEmpty(), "cups-pdf wrote no file for the roll job");
    QCOMPARE(pdfPageSizes(rollPdf), QList<QSizeF>{QSizeF(1728, 1512)});
    const QImage roll = pdfPageImage(rollPdf, 1, 36);
    QVERIFY(similarColor(colorAtPoint(roll, 100, 500, 36), white, 10));
    QVERIFY(similarColor(colorAtPoint(roll, 144 + 100, 1152 - 100, 36), red));
    QVERIFY(similarColor(colorAtPoint(roll, 144 + 40, 1152 + 320, 36), red));
}

void TestPrintRenderer::rollOfSeveralLengthsThroughCupsQueue()
{
    const QString queue = cupsQueue();
    if (queue.isEmpty())
        QSKIP("no CUPS server (CUPS_SERVER and LF_CUPS_QUEUE unset; scripts/test starts one as root)");

    // Nine 16x20 on a 24-inch roll: a page of eight (9216 points) and a page
    // of one (1152). A queue gives a job one media size, so each length is a
    // job of its own; both must come out at their own length, every portrait
    // whole.
    PageLayoutPlanner planner;
    PortraitCounts counts{9, 0, 0, 0};
    QVERIFY(planner.layOut(counts, 1728, 10000));
    QCOMPARE(planner.pages.size(), 2);
    QSettings store(dir.filePath(QStringLiteral("cups-roll.ini")), QSettings::IniFormat);
    writePrinterState(store, QPrinter::NativeFormat, QString(), queue);
    const QString title = QStringLiteral("lfroll-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    const PrintJob job =
        lf::portraitJob(planner.pages, PrintMedium{1728, 792, true, 0, 0}, testPortrait(), false, title);
    PrintRunStatus status = PrintRunStatus::Failed;
    QVERIFY(!answerModalDuring(rejectWidget, [&] { status = lf::runPrintCenterJob(store, queue, false, job, nullptr); }));
    QCOMPARE(status, PrintRunStatus::Printed);

    const QStringList parts = waitForCupsPdfParts(title, 2);
    QVERIFY2(parts.size() == 2, qPrintable(parts.join(QLatin1Char(' '))));
    QCOMPARE(pdfPageSizes(parts.at(0)), QList<QSizeF>{QSizeF(1728, 9216)});
    QCOMPARE(pdfPageSizes(parts.at(1)), QList<QSizeF>{QSizeF(1728, 1152)});

    // Every turned portrait: its top-left (red) at the cell's bottom-left,
    // top-right (green) at the top-left, bottom-left (blue) at the
    // bottom-right, away from the bands along the cell's long sides; paper
    // to the right of the cells.
    constexpr int rollDpi = 18;
    int portraits = 0;
    for (int part = 0; part < 2; ++part) {
        const QImage paper = pdfPageImage(parts.at(part), 1, rollDpi);
        QVERIFY(!paper.isNull());
        const PrintPage &planned = planner.pages.at(part);
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < planned.size(); ++i) {
            const QRect cell = planned.at(i);
            const QString where = QStringLiteral(" in part %1, cell at y %2").arg(part + 1).arg(cell.y());
            QVERIFY2(similarColor(colorAtPoint(paper, cell.left() + 100, cell.bottom() - 100, rollDpi), red),
                     qPrintable(QStringLiteral("red") + where));
            QVERIFY2(similarColor(colorAtPoint(paper, cell.left() + 100, cell.top() + 100, rollDpi), green),
                     qPrintable(QStringLiteral("green") + where));
            QVERIFY2(similarColor(colorAtPoint(paper, cell.right() - 100, cell.bottom() - 100, rollDpi), blue),
                     qPrintable(QStringLiteral("blue") + where));
            QVERIFY2(similarColor(colorAtPoint(paper, cell.right() - 100, cell.top() + 100, rollDpi), yellow),
                     qPrintable(QStringLiteral("yellow") + where));
            QVERIFY2(similarColor(colorAtPoint(paper, 1600, cell.center().y(), rollDpi), white, 10),
                     qPrintable(QStringLiteral("paper") + where));
            ++portraits;
        }
    }
    QCOMPARE(portraits, 9);
}

LF_TEST_MAIN(TestPrintRenderer)
#include "tst_printrenderer.moc"
