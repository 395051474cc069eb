// What reaches a real queue: cells at exactly their pixel size at the
// output resolution of the queue's own resolution (a driverless printer at
// 300, 600 and 1200 dpi, and the PPD queue of cups-pdf), the margins a
// printer reports kept free of ink, and borderless pages where it prints
// them.
#include "support/testmain.h"
#include "support/ippeveprinter.h"
#include "support/pdfprobe.h"

#include "core/printing/cellpixels.h"
#include "core/printing/mediumchoice.h"
#include "core/printing/outputquality.h"
#include "core/printing/pagelayoutplanner.h"
#include "ui/printing/printercapabilities.h"
#include "ui/printing/printrun.h"

#include <QDeadlineTimer>
#include <QPrinter>
#include <QSet>
#include <QUuid>

using lf::test::IppEvePrinter;

namespace {

// The colours stay dark on purpose of the later checks: red runs 40 to 189, green 30 to 149 and
// blue is 90, so qGray gives at most (189 * 11 + 149 * 16 + 90 * 5) / 32 = 153. The ink checks
// below compare against 200, so brighter colours here could make printed areas pass for paper.
QImage portrait()
{
    QImage image(800, 1000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x % 150, 30 + y % 120, 90));
    return image;
}

// One 8x10 and two 5x7 on Letter sheets: two pages, two cell sizes.
PageList letterPages(int width, int height)
{
    PageLayoutPlanner planner;
    PortraitCounts counts{0, 0, 1, 2};
    // A layout the planner refuses gives an empty list, which callers can tell from a real plan by
    // its page count.
    if (!planner.layOut(counts, width, height))
        return {};
    return planner.pages;
}

// Collects the sizes the planned cells should have in pixels. As a set it drops repeats and order,
// so comparing it with embeddedSizes() tells which sizes occur, not how often.
QSet<QSize> cellSizes(const PageList &pages, int ppi)
{
    QSet<QSize> sizes;
    for (const PrintPage &page : pages)
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i)
            sizes.insert(lf::cellPixelSize(page.at(i).size(), ppi));
    return sizes;
}

QSet<QSize> embeddedSizes(const QString &pdf)
{
    QSet<QSize> sizes;
    for (const lf::test::PdfImage &image : lf::test::pdfImages(pdf))
        sizes.insert(QSize(image.width, image.height));
    return sizes;
}

PrintRunStatus printOn(const QString &queue, const PageList &pages, const PrintMedium &medium, const QString &title)
{
    // The device starts at screen resolution, so a 300 ppi image in the output cannot come from
    // this constructor.
    QPrinter device(QPrinter::ScreenResolution);
    device.setPrinterName(queue);
    return lf::printJob(device, lf::portraitJob(pages, medium, portrait(), false, title));
}

// The first document the printer received, once complete; empty when none
// came within a minute.
QString waitForDocument(const IppEvePrinter &printer)
{
    // One minute in milliseconds, shared by the arrival of the document and its completion.
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        // value(0) yields an empty string while the list is still empty, where at(0) would assert.
        const QString document = printer.documents().value(0);
        if (!document.isEmpty() && !lf::test::pdfPageSizes(document).isEmpty())
            return document;
        // qWait keeps the event loop running between polls, which a plain sleep would not.
        QTest::qWait(200);
    }
    return QString();
}

// Whether every pixel of the band within margin points of the page's edges
// is paper white, on a page rasterised at 72 dpi.
bool marginsWhite(const QImage &page, int margin)
{
    // With a 612 x 792 page and margin 18, the band is x 0 to 17 and 594 to 611, y 0 to 17 and 774
    // to 791. A null image has no pixels and returns true, so the caller checks the page size
    // first.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool inMargin = x < margin || y < margin || x >= page.width() - margin || y >= page.height() - margin;
            // A limit of 245 instead of 255 lets faint rasteriser tints at the edge count as
            // paper.
            if (inMargin && qGray(page.pixel(x, y)) < 245)
                return false;
        }
    return true;
}

} // namespace

class TestPrintQuality : public QObject
{
    Q_OBJECT

private slots:
    void cellsAtTheQueuesResolution_data();
    void cellsAtTheQueuesResolution();
    void ppdQueueResolution();
    void marginsKeptFreeOfInk();
    void borderlessPrinterGetsTodaysPages();
};

void TestPrintQuality::cellsAtTheQueuesResolution_data()
{
    // dpi is what the printer offers, ppi the density expected of the embedded images. They differ
    // above 300: the 600 and 1200 dpi rows still expect 300.
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("ppi");
    QTest::newRow("300 dpi") << 300 << 300;
    QTest::newRow("600 dpi") << 600 << 300;
    QTest::newRow("1200 dpi") << 1200 << 300;
}

void TestPrintQuality::cellsAtTheQueuesResolution()
{
    QFETCH(int, dpi);
    QFETCH(int, ppi);
    const QString queue = QStringLiteral("Quality%1").arg(dpi);
    // The printer object must live until the document has been read, so it is a local of the whole
    // test. The queue name carries the dpi, which keeps the rows apart.
    IppEvePrinter printer(queue, IppEvePrinter::Model{0, dpi, 0});
    if (!printer.unavailableReason().isEmpty())
        QSKIP(qPrintable(printer.unavailableReason()));
    QCOMPARE(lf::cups::printerResolution(queue), dpi);
    QPrinter device(QPrinter::ScreenResolution);
    device.setPrinterName(queue);
    // Checks the chosen density by itself first, so a failure here is not mistaken for one in
    // painting.
    QCOMPARE(lf::cellRenderingFor(device).ppi, ppi);
    const PageList pages = letterPages(612, 792);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(printOn(queue, pages, PrintMedium{612, 792, false, 0, 0}, QStringLiteral("Quality %1").arg(dpi)),
             PrintRunStatus::Printed);
    const QString document = waitForDocument(printer);
    // The source is 800 x 1000 pixels, while an 8 inch wide cell at 300 ppi needs 2400. Embedding
    // the source unscaled would therefore fail this comparison.
    QCOMPARE(embeddedSizes(document), cellSizes(pages, ppi));
}

void TestPrintQuality::ppdQueueResolution()
{
    const QString queue = lf::test::cupsQueue();
    if (queue.isEmpty())
        QSKIP("no CUPS test queue (run through scripts/test)");
    // cups-pdf's PPD: DefaultResolution 300dpi, and no margins at all.
    QCOMPARE(lf::cups::printerResolution(queue), 300);
    const lf::cups::MediumMargins margins = lf::cups::mediumMargins(queue, QSize(612, 792));
    QVERIFY(margins.borderless);
    QCOMPARE(margins.margins, QMargins());
    const PageList pages = letterPages(612, 792);
    // The PDF is looked up by job title, so 12 random hex digits keep output of an earlier run
    // from matching.
    const QString title = QStringLiteral("lfquality-%1").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    QCOMPARE(printOn(queue, pages, PrintMedium{612, 792, false, 0, 0}, title), PrintRunStatus::Printed);
    const QString pdf = lf::test::waitForCupsPdf(title);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(embeddedSizes(pdf), cellSizes(pages, 300));
}

void TestPrintQuality::marginsKeptFreeOfInk()
{
    const QString queue = QStringLiteral("QualityMargins");
    // The last value is the margin in hundredths of a millimetre: 635 is 6.35 mm, a quarter inch,
    // hence the 18 points expected below.
    IppEvePrinter printer(queue, IppEvePrinter::Model{0, 600, 635});
    if (!printer.unavailableReason().isEmpty())
        QSKIP(qPrintable(printer.unavailableReason()));
    const lf::cups::MediumMargins margins = lf::cups::mediumMargins(queue, QSize(612, 792));
    // Margins of zero would look the same whether reported or not, so known is checked separately.
    QVERIFY(margins.known);
    QVERIFY(!margins.borderless);
    QCOMPARE(margins.margins, QMargins(18, 18, 18, 18));
    // The medium as the Print Center holds it: planned on 576 x 756 points.
    MediumChoice media;
    media.printerMargins = margins.margins;
    media.borderlessPossible = margins.borderless;
    // 612 - 2 * 18 = 576 and 792 - 2 * 18 = 756.
    QCOMPARE(media.planWidth(), 576);
    QCOMPARE(media.planHeight(), 756);
    const PageList pages = letterPages(media.planWidth(), media.planHeight());
    QVERIFY(!pages.isEmpty());
    QCOMPARE(printOn(queue, pages, media.medium(), QStringLiteral("Margins")), PrintRunStatus::Printed);
    const QString document = waitForDocument(printer);
    const QImage page = lf::test::pdfPageImage(document, 1, 72);
    // The sheet keeps its full size although the plan is smaller. At 72 dpi one pixel is one
    // point, so the margin can be passed on as pixels.
    QCOMPARE(page.size(), QSize(612, 792));
    QVERIFY(marginsWhite(page, 18));
    // The 8x10 starts just inside the margins.
    QVERIFY(qGray(page.pixel(20, 20)) < 200);
}

void TestPrintQuality::borderlessPrinterGetsTodaysPages()
{
    const QString queue = QStringLiteral("QualityBorderless");
    IppEvePrinter printer(queue, IppEvePrinter::Model{0, 600, 0});
    if (!printer.unavailableReason().isEmpty())
        QSKIP(qPrintable(printer.unavailableReason()));
    const lf::cups::MediumMargins margins = lf::cups::mediumMargins(queue, QSize(612, 792));
    QVERIFY(margins.borderless);
    MediumChoice media;
    media.printerMargins = margins.margins;
    media.borderlessPossible = margins.borderless;
    QCOMPARE(media.medium().margins, QMargins());
    const PageList pages = letterPages(media.planWidth(), media.planHeight());
    // Planned on the full sheet, the first cell block starts in the very corner.
    QCOMPARE(PageLayoutPlanner::cellBounds(pages.first()).topLeft(), QPoint(0, 0));
    QCOMPARE(printOn(queue, pages, media.medium(), QStringLiteral("Borderless")), PrintRunStatus::Printed);
    const QImage page = lf::test::pdfPageImage(waitForDocument(printer), 1, 72);
    // One pixel in from the corner must carry ink, where the test with margins demands paper.
    QVERIFY(qGray(page.pixel(1, 1)) < 200);
}

LF_TEST_MAIN(TestPrintQuality)
#include "tst_printquality.moc"
