// Names on prints: the planners leave a strip under every cell in both
// layouts, on sheets and rolls, alone or in a batch; the strip says the
// order's name and ID, else the file name's; and on paper (the PDF the CUPS
// queue writes) each name stands in its strip beside its cell and never on
// the picture.
#include "support/testmain.h"

#include "support/pdfprobe.h"
#include "support/pdftext.h"
#include "support/printoutput.h"
#include "core/printing/batchplanner.h"
#include "core/printing/namestrips.h"
#include "core/printing/paperusage.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/simpleprintdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QListWidget>
#include <QSpinBox>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The index among the page's cells of the cell a strip is under; -1 for none.
int cellAbove(const PrintPage &page, const QRect &strip)
{
    // The entries before FirstCell are not cells, so the search starts after them and the result
    // counts from the first cell. That makes it the index the plan's cellPortraits list uses for
    // the same page.
    for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
        // The strip must match to the unit. QRect's bottom() is top + height - 1, so a cell with
        // top 0 and height 504 ends at 503 and its strip has to start at 504.
        const QRect &cell = page[i];
        if (strip == QRect(cell.left(), cell.bottom() + 1, cell.width(), NameStripHeight))
            return int(i - PageLayoutPlanner::FirstCell);
    }
    return -1;
}

// Whether every cell that the medium has room to name has its strip right
// under it, as wide as it and NameStripHeight high, naming the cell's
// portrait, and nothing overlaps anything else on the page.
QString stripProblem(const PrintPlan &plan, int mediaWidth, int mediaHeight, bool roll)
{
    // Returns the first problem found, in words for QVERIFY2 to print, or an empty string when the
    // plan keeps the rules.
    for (qsizetype p = 0; p < plan.pages.size(); ++p) {
        const PrintPage &page = plan.pages[p];
        // value() gives an empty list when the plan holds no strips for the page. Such a page then
        // fails only if one of its cells is owed a name.
        const QList<NameStrip> strips = plan.nameStrips.value(p);
        QList<QRect> all;
        int owed = 0;
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            const QRect cell = page[i];
            // The plan holds bare rectangles, so the size is found back through its name. What is
            // kept is its index in PortraitSizes, which nameStripRoom takes.
            int size = -1;
            for (int s = 0; s < PortraitSizeCount; ++s)
                if (lf::portraitSizeName(cell.size()) == QLatin1String(PortraitSizes[s].name))
                    size = s;
            // Stops here so that -1 never reaches nameStripRoom as a size.
            if (size < 0)
                return QStringLiteral("a cell of no portrait size");
            // A cell whose size leaves no room for a strip on this medium is owed none. It still
            // joins the rectangles checked for overlap.
            owed += lf::nameStripRoom(size, NameStripHeight, mediaWidth, mediaHeight) > 0 ? 1 : 0;
            all << cell;
        }
        // The count alone does not show that the strips are spread one to a cell. The search below
        // puts each strip under some cell, and two strips under the same cell would be equal
        // rectangles, which the overlap check reports.
        if (strips.size() != owed)
            return QStringLiteral("page %1: %2 strips for %3 cells to name").arg(p).arg(strips.size()).arg(owed);
        for (const NameStrip &strip : strips) {
            const int cell = cellAbove(page, strip.strip);
            if (cell < 0)
                return QStringLiteral("page %1: a strip under no cell").arg(p);
            // cellPortraits runs parallel to the cells, counted from zero, so cellAbove's result
            // indexes it directly.
            if (plan.cellPortraits[p][cell] != strip.portrait)
                return QStringLiteral("page %1: a strip naming another portrait than its cell's").arg(p);
            // Strips go into the same list as the cells, so the pass below compares cells with
            // cells, strips with strips and each with the other.
            all << strip.strip;
        }
        for (qsizetype a = 0; a < all.size(); ++a) {
            const QRect &r = all[a];
            // right() and bottom() are the last column and row inside the rectangle: one that
            // fills a 612 wide medium has right() 611 and passes, 612 is off. A roll has no fixed
            // end, so its length is not checked here.
            if (r.left() < 0 || r.top() < 0 || r.right() >= mediaWidth || (!roll && r.bottom() >= mediaHeight))
                return QStringLiteral("page %1: off the medium").arg(p);
            // Starting at a + 1 compares each pair once and never a rectangle with itself.
            // Rectangles that only touch do not intersect, so a strip starting on the row after
            // its cell passes.
            for (qsizetype b = a + 1; b < all.size(); ++b)
                if (r.intersects(all[b]))
                    return QStringLiteral("page %1: overlap").arg(p);
        }
    }
    return QString();
}

int cellCount(const PrintPlan &plan)
{
    // The entries before FirstCell are taken off page by page, as they are not portraits.
    int n = 0;
    for (const PrintPage &page : plan.pages)
        n += int(page.size()) - PageLayoutPlanner::FirstCell;
    return n;
}

// Whether no pixel of the cell (inset by two points for the edge's
// antialiasing) strays from colour: no ink of a name on the picture.
bool cellClean(const QImage &page, const QRect &cell, const QColor &colour)
{
    // The cell's coordinates are used as pixel coordinates, so the page must be rastered at one
    // pixel per unit of the plan and the cell already moved to its place on the paper. The bounds
    // are inclusive because right() and bottom() lie inside the cell.
    for (int y = cell.top() + 2; y <= cell.bottom() - 2; ++y)
        for (int x = cell.left() + 2; x <= cell.right() - 2; ++x)
            if (!lf::test::similarColor(page.pixelColor(x, y), colour, 40))
                return false;
    return true;
}

bool hasInk(const QImage &page, const QRect &area)
{
    // One dark pixel is enough. The area must lie outside the pictures: by qGray's weights pure
    // red comes to 87 and pure blue to 39, both under 110, and would count as ink.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 110)
                return true;
    return false;
}

} // namespace

// The tests go from the plan to the paper: the planners' rectangles, the caption's words, the
// dialogs' check box, then printed pages. Each portrait is one flat colour, so a printed cell
// shows both which portrait it holds and whether anything was drawn on it.
class TestNameOnPrints : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void planLeavesRoomUnderEveryCell_data();
    void planLeavesRoomUnderEveryCell();
    void withoutNamesTheLayoutIsUnchanged_data();
    void withoutNamesTheLayoutIsUnchanged();
    void captionFromOrderElseFileName_data();
    void captionFromOrderElseFileName();
    void offByDefaultAndKept();
    void singlePortraitNamed();
    void namesPrintedBesideEachCell_data();
    void namesPrintedBesideEachCell();

private:
    // Lives as long as the test object, so init() writes the same four files over again for each
    // row. The window is made anew each time.
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

void TestNameOnPrints::init()
{
    // Qt Test calls init() before every test function and every data row, so no row inherits the
    // names setting or the medium another one stored. Clearing comes before the window is made, so
    // the window cannot start from old values.
    QSettings().clear();
    // The order matters: the batch test addresses the portraits as 0 to 3 and lists its expected
    // captions and colours in the same order. Three of the names carry an order number and Cy.png
    // does not, which covers both forms of caption.
    const QList<QPair<QString, QColor>> pictures{{QStringLiteral("Avery Quinn_5150_101.png"), Qt::red},
                                                 {QStringLiteral("Ben_1002_2.png"), Qt::green},
                                                 {QStringLiteral("Cy.png"), Qt::blue},
                                                 {QStringLiteral("Dee_1004_4.png"), Qt::yellow}};
    for (const auto &[name, colour] : pictures) {
        QImage image(400, 500, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(folder.filePath(name)));
    }
    window = std::make_unique<MainWindow>();
    window->portrait_dir = folder.path();
    window->print_frames = false;
}

void TestNameOnPrints::cleanup()
{
    // Destroys the window while the folder it was pointed at still exists.
    window.reset();
}

void TestNameOnPrints::planLeavesRoomUnderEveryCell_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("roll");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<PortraitCounts>>("orders");
    // One PortraitCounts for each portrait, one count for each size. This batch owes 3 + 1 + 5 = 9
    // cells, the next one 9 + 6 + 9 = 24.
    const QList<PortraitCounts> package{{0, 0, 1, 2}, {0, 1, 0, 0}, {1, 0, 0, 4}};
    const QList<PortraitCounts> many{{0, 0, 3, 6}, {0, 2, 2, 2}, {0, 0, 0, 9}};
    QTest::newRow("as described, letter") << 0 << false << false << 612 << 792 << QList<PortraitCounts>{{0, 0, 1, 4}};
    QTest::newRow("save paper, letter") << 1 << false << false << 612 << 792 << QList<PortraitCounts>{{0, 0, 1, 4}};
    // A 16x20 on 16x20 sheets has no room for a name: it prints without.
    QTest::newRow("as described, 16x20 sheets") << 0 << false << false << 1152 << 1440 << package;
    QTest::newRow("save paper, 16x20 sheets") << 1 << false << false << 1152 << 1440 << package;
    // Widths and heights are in points, 72 to the inch: 1728 x 7200 is a roll 24 inches wide
    // planned over 100 inches.
    QTest::newRow("as described, roll") << 0 << true << false << 1728 << 7200 << many;
    QTest::newRow("save paper, roll") << 1 << true << false << 1728 << 7200 << many;
    QTest::newRow("labelled roll") << 0 << true << true << 1728 << 7200 << package;
    QTest::newRow("labelled roll, save paper") << 1 << true << true << 1728 << 7200 << many;
}

void TestNameOnPrints::planLeavesRoomUnderEveryCell()
{
    QFETCH(int, layout);
    QFETCH(bool, roll);
    QFETCH(bool, labels);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QList<PortraitCounts>, orders);
    PrintPlan plan;
    // The strip height is handed to the planner because the room has to be part of the layout;
    // strips added to a finished tight layout would fall on the cells below.
    QVERIFY(lf::planBatch(orders, PrintLayout(layout), width, height, roll, labels, plan, NameStripHeight));
    const QString problem = stripProblem(plan, width, height, roll);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Each count is a number of prints, so their sum is the number of cells expected over all
    // pages: {0, 0, 1, 4} gives 5.
    int owed = 0;
    for (const PortraitCounts &order : orders)
        for (int count : order)
            owed += count;
    // stripProblem looks only at cells that are in the plan, so a portrait left out would go
    // unnoticed there. This count catches it.
    QCOMPARE(cellCount(plan), owed);
    // A labelled roll keeps its label strips clear of the name strips.
    for (qsizetype p = 0; p < plan.labels.size(); ++p)
        for (const BatchLabel &label : plan.labels[p])
            for (const NameStrip &strip : plan.nameStrips.value(p))
                QVERIFY(!label.strip.intersects(strip.strip));

    // A single portrait's plan the same way.
    PortraitCounts counts = orders.first();
    PageList blocks;
    QVERIFY(lf::layOutPages(PrintLayout(layout), counts, width, height, roll, blocks, NameStripHeight));
    // layOutPages only leaves the room; namedPortraitPlan puts the strips into it. Both must get
    // the same height, or the strips would not fit the gaps left for them.
    const PrintPlan single = lf::namedPortraitPlan(blocks, NameStripHeight);
    const QString singleProblem = stripProblem(single, width, height, roll);
    QVERIFY2(singleProblem.isEmpty(), qPrintable(singleProblem));
}

void TestNameOnPrints::withoutNamesTheLayoutIsUnchanged_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("roll");
    QTest::newRow("as described") << 0 << false;
    QTest::newRow("save paper") << 1 << false;
    QTest::newRow("as described, roll") << 0 << true;
    QTest::newRow("save paper, roll") << 1 << true;
}

void TestNameOnPrints::withoutNamesTheLayoutIsUnchanged()
{
    QFETCH(int, layout);
    QFETCH(bool, roll);
    const PortraitCounts order{1, 1, 2, 3};
    // Each call gets its own copy of the counts, so nothing the first call does to them can reach
    // the second.
    PortraitCounts a = order;
    PortraitCounts b = order;
    PageList plain;
    PageList stripless;
    QVERIFY(lf::layOutPages(PrintLayout(layout), a, 1728, 2880, roll, plain));
    // An explicit height of 0 must give the same pages as leaving the argument out.
    QVERIFY(lf::layOutPages(PrintLayout(layout), b, 1728, 2880, roll, stripless, 0));
    QCOMPARE(stripless, plain);
    const PrintPlan plan = lf::namedPortraitPlan(plain, 0);
    QCOMPARE(plan.pages, plain);
    // Without names the list itself is empty, rather than holding an empty list for each page.
    // That is why the tests read a page's strips with value() and not by index.
    QVERIFY(plan.nameStrips.isEmpty());
}

void TestNameOnPrints::captionFromOrderElseFileName_data()
{
    QTest::addColumn<QString>("orderName");
    QTest::addColumn<QString>("orderId");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("caption");
    // With no order data the file name is split at its underscores: the name, the order number,
    // and a last number that the caption leaves out.
    QTest::newRow("service's file name") << QString() << QString() << QStringLiteral("Avery Quinn_5150_101.jpg")
                                         << QStringLiteral("Avery Quinn · order 5150");
    // The two numbers are taken from the right, so earlier underscores stay in the name: 3 is
    // dropped, 77 is the order and Mary_Jo remains.
    QTest::newRow("underscore in the name") << QString() << QString() << QStringLiteral("Mary_Jo_77_3.jpg")
                                            << QStringLiteral("Mary_Jo · order 77");
    // A file name without the two numbers is shown whole, less its extension.
    QTest::newRow("another form") << QString() << QString() << QStringLiteral("Cy.png") << QStringLiteral("Cy");
    // The order's own data wins over a file name that could have supplied both parts.
    QTest::newRow("the order's name and ID") << QStringLiteral("Avery Q.") << QStringLiteral("A-9")
                                             << QStringLiteral("Avery Quinn_5150_101.jpg")
                                             << QStringLiteral("Avery Q. · order A-9");
    // The parts are not mixed: the 1 in x_1_2.jpg is not borrowed as the missing ID.
    QTest::newRow("the order's name alone") << QStringLiteral("Dee") << QString() << QStringLiteral("x_1_2.jpg")
                                            << QStringLiteral("Dee");
    // Nor is the x borrowed as the name. With nothing before it, the word Order takes a capital.
    QTest::newRow("the order's ID alone") << QString() << QStringLiteral("88") << QStringLiteral("x_1_2.jpg")
                                          << QStringLiteral("Order 88");
}

void TestNameOnPrints::captionFromOrderElseFileName()
{
    QFETCH(QString, orderName);
    QFETCH(QString, orderId);
    QFETCH(QString, fileName);
    QFETCH(QString, caption);
    QCOMPARE(lf::portraitCaption(orderName, orderId, fileName), caption);
}

void TestNameOnPrints::offByDefaultAndKept()
{
    {
        // The inner block destroys this dialog before the next is made, so a ticked box in the
        // second can only come from the stored setting.
        BatchPrintDialog dialog(window.get());
        auto *names = dialog.findChild<QCheckBox *>(QStringLiteral("names_check"));
        QVERIFY(names);
        QVERIFY(!names->isChecked());
        dialog.setCounts(0, {0, 0, 1, 0});
        QVERIFY(dialog.plan.nameStrips.value(0).isEmpty());
        // Ticking the box must plan again at once: the same single cell has no strip before and
        // one after.
        names->setChecked(true);
        QCOMPARE(dialog.plan.nameStrips.value(0).size(), 1);
    }
    BatchPrintDialog again(window.get());
    QVERIFY(again.findChild<QCheckBox *>(QStringLiteral("names_check"))->isChecked());
    QVERIFY(lf::loadPrintNames());
}

void TestNameOnPrints::singlePortraitNamed()
{
    // The portrait shown in the main window: Avery Quinn's.
    window->rescanPortraits();
    auto *list = window->findChild<QListWidget *>(QStringLiteral("job_list"));
    // Polls until the list holds the four pictures, as the rescan need not be finished when the
    // call returns.
    QTRY_COMPARE(list->count(), 4);
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text().startsWith(QLatin1String("Avery")))
            list->setCurrentRow(row);
    window->waitForPicture();
    // Stored before either dialog is made, since each sets its check box from it on opening.
    lf::savePrintNames(true);

    PrintDialog center(window.get());
    QVERIFY(center.findChild<QCheckBox *>(QStringLiteral("names_check"))->isChecked());
    QCOMPARE(center.caption, QStringLiteral("Avery Quinn · order 5150"));
    center.findChild<QSpinBox *>(QStringLiteral("print_8_10_spin"))->setValue(1);
    // Called directly so that the plan read below surely reflects the count just set.
    center.relayout();
    QVERIFY(center.layoutValid);
    QVERIFY(!center.plan.nameStrips.value(0).isEmpty());
    // The strips are placed against the plan's pages, so the dialog's own page list has to be the
    // same one.
    QCOMPARE(center.pages, center.plan.pages);
    // The preview shows the strip's words as they print.
    bool shown = false;
    // The scene holds other kinds of items too; the cast gives null for those and they are passed
    // over.
    for (QGraphicsItem *item : center.findChild<QGraphicsView *>(QStringLiteral("graphics_view"))->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            shown = shown || text->text() == center.caption;
    QVERIFY(shown);

    SimplePrintDialog simple(window.get());
    simple.findChild<QSpinBox *>(QStringLiteral("print_5_7_spin"))->setValue(2);
    QCOMPARE(simple.caption, QStringLiteral("Avery Quinn · order 5150"));
    QVERIFY(simple.layoutPages(612, 792));
    // Every cell on the page has its strip, so the two numbers agree once the entries before
    // FirstCell are taken off.
    QCOMPARE(simple.plan.nameStrips.value(0).size(),
             simple.plan.pages.value(0).size() - PageLayoutPlanner::FirstCell);
    // Unticking has two effects to check: the next layout has no strips, and the shared setting is
    // off for dialogs opened later.
    simple.findChild<QCheckBox *>(QStringLiteral("names_check"))->setChecked(false);
    QVERIFY(simple.layoutPages(612, 792));
    QVERIFY(simple.plan.nameStrips.isEmpty());
    QVERIFY(!lf::loadPrintNames());
}

void TestNameOnPrints::namesPrintedBesideEachCell_data()
{
    QTest::addColumn<bool>("roll");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("labels");
    QTest::newRow("sheets, as described") << false << 0 << false;
    QTest::newRow("sheets, save paper") << false << 1 << false;
    QTest::newRow("labelled roll") << true << 0 << true;
}

void TestNameOnPrints::namesPrintedBesideEachCell()
{
    QFETCH(bool, roll);
    QFETCH(int, layout);
    QFETCH(bool, labels);
    const QString why = lf::test::cupsUnavailableReason();
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // The medium goes into the settings before the dialog is made, so that the dialog opens on it.
    // The width is 1728 for the roll and 612 for the sheets.
    QSettings store;
    store.setValue(QStringLiteral("printer/paper_format"), QStringLiteral("Custom size"));
    store.setValue(QStringLiteral("printer/media_width"), roll ? 1728 : 612);
    store.setValue(QStringLiteral("printer/media_height"), 792);
    store.setValue(QStringLiteral("printer/roll"), roll ? 1 : 0);
    store.sync();

    BatchPrintDialog dialog(window.get());
    dialog.findChild<QComboBox *>(QStringLiteral("layout_combo"))->setCurrentIndex(layout);
    dialog.findChild<QCheckBox *>(QStringLiteral("label_check"))->setChecked(labels);
    dialog.findChild<QCheckBox *>(QStringLiteral("names_check"))->setChecked(true);
    // The counts give 2 + 2 + 1 + 1 = 6 cells, the number of strips looked for on paper at the
    // end.
    dialog.setCounts(0, {0, 0, 1, 1});
    dialog.setCounts(1, {0, 0, 0, 2});
    dialog.setCounts(2, {0, 0, 0, 1});
    dialog.setCounts(3, {0, 0, 0, 1});
    QVERIFY(dialog.planValid);
    const PrintPlan plan = dialog.plan;
    const PrintMedium medium = dialog.medium();
    const QList<QList<int>> parts = lf::pagesBySize(plan, medium);
    QCOMPARE(parts.size(), 1); // one job: one file to read back
    // A page's number in the file is its place in this list, not its index in the plan, so each
    // loop below looks the plan's page up through it.
    const QList<int> pageIndexes = parts.first();
    const int pages = int(pageIndexes.size());
    const QStringList expected{QStringLiteral("Avery Quinn · order 5150"), QStringLiteral("Ben · order 1002"),
                               QStringLiteral("Cy"), QStringLiteral("Dee · order 1004")};
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};

    // Into a PDF file of its own first, for its words: the queue's filters
    // redraw the type as shapes without their letters. Each strip's words
    // are read from the strip's area alone, and no picture has any.
    QTemporaryDir out;
    QPrinter file(QPrinter::ScreenResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(out.filePath(QStringLiteral("names.pdf")));
    QCOMPARE(dialog.printOn(file), PrintRunStatus::Printed);
    for (int p = 0; p < pages; ++p) {
        const int index = pageIndexes.at(p);
        // The plan's rectangles are relative to its own page. The placement's offset moves them to
        // where they land on the paper, and strips and cells need the same shift.
        const PagePlacement placement = lf::placePage(plan, index, medium);
        for (const NameStrip &named : plan.nameStrips.value(index)) {
            const QRect strip = named.strip.translated(placement.offset);
            // The PDF's pages count from 1. The area is grown by one point on each side so that a
            // letter reaching the strip's edge is not cut off.
            QCOMPARE(lf::test::pdfText(file.outputFileName(), p + 1, strip.adjusted(-1, -1, 1, 1)),
                     expected.at(named.portrait));
        }
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < plan.pages.at(index).size(); ++i) {
            const QRect cell = plan.pages.at(index)[i].translated(placement.offset);
            // The cell is shrunk by two points instead, so that words in the strip right under it
            // are not read as part of the picture.
            QCOMPARE(lf::test::pdfText(file.outputFileName(), p + 1, cell.adjusted(2, 2, -2, -2)), QString());
        }
    }

    // Then through the queue, for the pixels on paper.
    const PagePlacement first = lf::placePage(plan, pageIndexes.first(), medium);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPrinterName(lf::test::cupsQueue());
    static QSet<QString> seen; // a file an earlier row read is not this row's
    // Taken before printing starts; taken afterwards, it could already hold this run's file, which
    // would then be passed over as old.
    QSet<QString> before = lf::test::pdfFiles();
    before.unite(seen);
    QCOMPARE(dialog.printOn(printer), PrintRunStatus::Printed);
    // Other suites print on the queue meanwhile: this run is the batch of
    // four portraits (cups-pdf names the file after the job's title).
    const lf::test::PdfDocument doc = lf::test::waitForPdf(before, [&](const lf::test::PdfDocument &d) {
        // Title, page count and size of the first page must all fit before a new file is taken for
        // this run's.
        return QFileInfo(d.path).fileName().contains(QLatin1String("4_portraits")) && d.pages == pages
               && lf::test::aboutSize(d.pageSizes.value(0), first.pageSize);
    });
    QVERIFY2(!doc.path.isEmpty(), "cups-pdf wrote no file for the batch");
    seen.insert(QFileInfo(doc.path).fileName());
    // The run printed the plan it showed.
    QCOMPARE(dialog.plan.pages, plan.pages);

    int strips = 0;
    for (int p = 0; p < pages; ++p) {
        const int index = pageIndexes.at(p);
        const QImage page = lf::test::rasterPage(doc.path, p + 1);
        QVERIFY(!page.isNull());
        const PagePlacement placement = lf::placePage(plan, index, medium);
        const PrintPage &cells = plan.pages.at(index);
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < cells.size(); ++i) {
            // i counts from the start of the page and cellPortraits from the first cell, hence the
            // difference.
            const int portrait = plan.cellPortraits[index][i - PageLayoutPlanner::FirstCell];
            const QRect cell = cells[i].translated(placement.offset);
            // A wrong portrait in the cell fails here as well as a name on the picture, since the
            // colour asked for is that of the portrait the plan puts there.
            QVERIFY2(cellClean(page, cell, colours.at(portrait)), qPrintable(expected.at(portrait)));
        }
        for (const NameStrip &named : plan.nameStrips.value(index)) {
            QVERIFY(hasInk(page, named.strip.translated(placement.offset)));
            ++strips;
        }
    }
    // Guards against the loops passing on nothing: all six cells must have had a strip, and each
    // strip its ink.
    QCOMPARE(strips, 6);
}

LF_TEST_MAIN(TestNameOnPrints)
#include "tst_nameonprints.moc"
