// Several portraits in one run: every portrait gets exactly its cells, kept
// together; label strips only when asked, before their portrait's cells and
// never over a picture; and on paper each cell shows its own portrait
// (pixels read back from the PDF).
#include "support/testmain.h"

#include "core/printing/batchplanner.h"
#include "support/pdfprobe.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

constexpr int Roll24 = 1728;
constexpr int RollLength = 10000;

const QList<PortraitCounts> threeOrders{{1, 0, 2, 4}, {0, 1, 0, 2}, {0, 0, 2, 4}};

int sizeOf(const QRect &cell)
{
    for (int s = 0; s < PortraitSizeCount; ++s) {
        const QSize upright(PortraitSizes[s].width, PortraitSizes[s].height);
        if (cell.size() == upright || cell.size() == upright.transposed())
            return s;
    }
    return -1;
}

// The cells of each portrait, per size, as the plan hands them out.
QList<PortraitCounts> handedOut(const PrintPlan &plan, int portraits)
{
    QList<PortraitCounts> counts(portraits, PortraitCounts{});
    for (qsizetype p = 0; p < plan.pages.size(); ++p) {
        const PrintPage &page = plan.pages[p];
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            const int portrait = plan.cellPortraits[p].value(i - PageLayoutPlanner::FirstCell, -1);
            if (portrait >= 0 && portrait < portraits)
                ++counts[portrait][sizeOf(page[i])];
        }
    }
    return counts;
}

QImage solid(const QColor &colour)
{
    QImage image(80, 100, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestBatchPlanner : public QObject
{
    Q_OBJECT

private slots:
    void everyPortraitGetsItsCells_data();
    void everyPortraitGetsItsCells();
    void labelsBeforeTheirCells();
    void eachCellPrintsItsOwnPortrait_data();
    void eachCellPrintsItsOwnPortrait();
};

void TestBatchPlanner::everyPortraitGetsItsCells_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("roll");
    QTest::addColumn<bool>("labels");
    QTest::newRow("roll, as described") << 0 << Roll24 << RollLength << true << false;
    QTest::newRow("roll, save paper") << 1 << Roll24 << RollLength << true << false;
    QTest::newRow("roll, save paper, labels") << 1 << Roll24 << RollLength << true << true;
    QTest::newRow("16x20 sheets, save paper") << 1 << 1152 << 1440 << false << false;
    // Labels are for rolls: on sheets they are left out.
    QTest::newRow("16x20 sheets, labels asked") << 1 << 1152 << 1440 << false << true;
}

void TestBatchPlanner::everyPortraitGetsItsCells()
{
    QFETCH(int, layout);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, roll);
    QFETCH(bool, labels);
    PrintPlan plan;
    QVERIFY(lf::planBatch(threeOrders, PrintLayout(layout), width, height, roll, labels, plan));
    QCOMPARE(plan.cellPortraits.size(), plan.pages.size());
    QCOMPARE(plan.labels.size(), plan.pages.size());
    QCOMPARE(handedOut(plan, 3), threeOrders);
    qsizetype strips = 0;
    for (const QList<BatchLabel> &pageLabels : std::as_const(plan.labels))
        strips += pageLabels.size();
    QCOMPARE(strips, labels && roll ? 3 : 0);

    // Planned together, the batch takes no more paper than its portraits
    // planned each on their own.
    if (!labels) {
        qint64 apart = 0;
        for (PortraitCounts order : threeOrders) {
            PageList own;
            QVERIFY(lf::layOutPages(PrintLayout(layout), order, width, height, roll, own));
            const PaperUse use = PaperPacker::paperUse(own, roll);
            apart += roll ? use.length : use.sheets;
        }
        const PaperUse together = PaperPacker::paperUse(plan.pages, roll);
        QVERIFY(roll ? together.length <= apart : together.sheets <= apart);
    }
}

void TestBatchPlanner::labelsBeforeTheirCells()
{
    // A portrait with nothing to print gets no label.
    const QList<PortraitCounts> orders{{1, 0, 2, 4}, {0, 0, 0, 0}, {0, 2, 0, 0}};
    PrintPlan plan;
    QVERIFY(lf::planBatch(orders, PrintLayout::SavePaper, Roll24, RollLength, true, true, plan));
    QCOMPARE(plan.pages.size(), 1);
    const QList<BatchLabel> &labels = plan.labels.first();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels[0].portrait, 0);
    QCOMPARE(labels[1].portrait, 2);
    const PrintPage &page = plan.pages.first();
    for (qsizetype l = 0; l < labels.size(); ++l) {
        const QRect strip = labels[l].strip;
        QVERIFY(strip.height() <= 18); // a quarter inch at most
        QCOMPARE(strip.width(), Roll24);
        const int end = l + 1 < labels.size() ? labels[l + 1].strip.top() : RollLength;
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            QVERIFY2(!page[i].intersects(strip), "a label over a picture");
            const int portrait = plan.cellPortraits.first()[i - PageLayoutPlanner::FirstCell];
            if (portrait == labels[l].portrait) {
                QVERIFY(page[i].top() > strip.bottom());
                QVERIFY(page[i].bottom() < end);
            }
        }
    }
    // The printed page holds the strips too: it starts with the first one.
    QCOMPARE(lf::placePage(plan, 0, PrintMedium{Roll24, RollLength, true, 0, 0}).pageSize.height(),
             PageLayoutPlanner::cellBounds(page).bottom() + 1);
    QCOMPARE(labels[0].strip.top(), 0);
}

void TestBatchPlanner::eachCellPrintsItsOwnPortrait_data()
{
    QTest::addColumn<bool>("labels");
    QTest::newRow("without labels") << false;
    QTest::newRow("with labels") << true;
}

void TestBatchPlanner::eachCellPrintsItsOwnPortrait()
{
    QFETCH(bool, labels);
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    PrintPlan plan;
    QVERIFY(lf::planBatch(threeOrders, PrintLayout::SavePaper, Roll24, RollLength, true, labels, plan));
    const PrintMedium medium{Roll24, RollLength, true, 0, 0};

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("batch.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(72);
        const PlanPortraits portraits{{solid(Qt::red), solid(Qt::green), solid(Qt::blue)},
                                      {QStringLiteral("Ada_1001_1.jpg"), QStringLiteral("Ben_1002_2.jpg"),
                                       QStringLiteral("Cy_1003_3.jpg")},
                                      {}};
        QVERIFY(lf::paintPlan(writer, plan, {}, medium, portraits, false) == lf::PaintOutcome::Painted);
    }
    const QList<QSizeF> sizes = lf::test::pdfPageSizes(path);
    QCOMPARE(sizes.size(), plan.pages.size());
    constexpr int dpi = 36;
    for (int p = 0; p < plan.pages.size(); ++p) {
        const PagePlacement placement = lf::placePage(plan, p, medium);
        QVERIFY(qAbs(sizes[p].height() - placement.pageSize.height()) < 1.5);
        const QImage image = lf::test::pdfPageImage(path, p + 1, dpi);
        QVERIFY(!image.isNull());
        const PrintPage &page = plan.pages[p];
        for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
            const QRect cell = page[i].translated(placement.offset);
            const QColor expected = colours[plan.cellPortraits[p][i - PageLayoutPlanner::FirstCell]];
            const QColor found = lf::test::colorAtPoint(image, cell.center().x(), cell.center().y(), dpi);
            QVERIFY2(lf::test::similarColor(found, expected),
                     qPrintable(QStringLiteral("cell %1 of page %2 is %3").arg(i).arg(p + 1).arg(found.name())));
        }
        // Dark type in every strip, and nowhere else outside the pictures
        // (white paper only).
        int darkInStrips = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPointF point((x + 0.5) * 72.0 / dpi, (y + 0.5) * 72.0 / dpi);
                bool inCell = false;
                for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size() && !inCell; ++i)
                    inCell = QRectF(page[i].translated(placement.offset)).adjusted(-2, -2, 2, 2).contains(point);
                if (inCell)
                    continue;
                bool inStrip = false;
                for (const BatchLabel &label : plan.labels[p])
                    inStrip = inStrip || QRectF(label.strip).contains(point);
                const bool dark = qGray(image.pixel(x, y)) < 128;
                if (inStrip && dark)
                    ++darkInStrips;
                else if (dark)
                    QFAIL(qPrintable(QStringLiteral("dark paper outside strips at %1,%2").arg(point.x()).arg(point.y())));
            }
        }
        QCOMPARE(darkInStrips > 0, labels);
    }
}

LF_TEST_MAIN(TestBatchPlanner)
#include "tst_batchplanner.moc"
