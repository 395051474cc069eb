// The page layout planner: the worked examples, the placement result bits,
// and a seeded comparison with a plain transcription of the placement rules
// over thousands of random orders and media.
#include "support/testmain.h"

#include "core/printing/pagelayoutplanner.h"
#include "support/referenceplanner.h"

#include <QRandomGenerator>

namespace {

QRect cell(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

class TestPageLayoutPlanner : public QObject
{
    Q_OBJECT

private slots:
    void sizeTable();
    void examples_data();
    void examples();
    void placementSteps();
    void barrierCornersAreDropped();
    void matchesPlainRules();
    void stepsMatchPlainRules();
};

void TestPageLayoutPlanner::sizeTable()
{
    QCOMPARE(PortraitSizes[Size16x20].width, 1152);
    QCOMPARE(PortraitSizes[Size16x20].height, 1440);
    QCOMPARE(PortraitSizes[Size11x14].width, 792);
    QCOMPARE(PortraitSizes[Size11x14].height, 1008);
    QCOMPARE(PortraitSizes[Size8x10].width, 576);
    QCOMPARE(PortraitSizes[Size8x10].height, 720);
    QCOMPARE(PortraitSizes[Size5x7].width, 360);
    QCOMPARE(PortraitSizes[Size5x7].height, 504);
    QCOMPARE(PortraitSizes[Size5x7].area(), qint64(360 * 504));
}

void TestPageLayoutPlanner::examples_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<PortraitCounts>("counts");
    QTest::addColumn<bool>("success");
    QTest::addColumn<PageList>("pages");
    QTest::addColumn<PortraitCounts>("remaining");

    const PrintPage letter{cell(612, 0, 612, 792), cell(0, 792, 611, 792)};
    const PrintPage roll24{cell(1728, 0, 1728, 10000), cell(0, 10000, 1727, 10000)};

    QTest::newRow("all counts 0") << 612 << 792 << PortraitCounts{0, 0, 0, 0} << true
                                  << PageList{letter} << PortraitCounts{0, 0, 0, 0};
    QTest::newRow("letter: one 8x10, two 5x7")
        << 612 << 792 << PortraitCounts{0, 0, 1, 2} << true
        << PageList{letter + PrintPage{cell(0, 0, 575, 719)},
                    letter + PrintPage{cell(0, 0, 503, 359), cell(0, 360, 503, 719)}}
        << PortraitCounts{0, 0, 0, 0};
    QTest::newRow("24-inch roll: two 16x20 turned")
        << 1728 << 10000 << PortraitCounts{2, 0, 0, 0} << true
        << PageList{roll24 + PrintPage{cell(0, 0, 1439, 1151), cell(0, 1152, 1439, 2303)}}
        << PortraitCounts{0, 0, 0, 0};
    QTest::newRow("16x20 on letter") << 612 << 792 << PortraitCounts{1, 0, 0, 0} << false
                                     << PageList{letter} << PortraitCounts{1, 0, 0, 0};
    QTest::newRow("16x20 and 5x7 on letter")
        << 612 << 792 << PortraitCounts{1, 0, 0, 1} << false
        << PageList{letter + PrintPage{cell(0, 0, 503, 359)}, letter} << PortraitCounts{1, 0, 0, 0};
    QTest::newRow("400 x 400 fits nothing")
        << 400 << 400 << PortraitCounts{0, 0, 0, 1} << false
        << PageList{PrintPage{cell(400, 0, 400, 400), cell(0, 400, 399, 400)}}
        << PortraitCounts{0, 0, 0, 1};
}

void TestPageLayoutPlanner::examples()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(PortraitCounts, counts);
    QFETCH(bool, success);
    QFETCH(PageList, pages);
    QFETCH(PortraitCounts, remaining);

    PageLayoutPlanner planner;
    QCOMPARE(planner.layOut(counts, width, height), success);
    QCOMPARE(planner.pages, pages);
    QCOMPARE(counts, remaining);
}

void TestPageLayoutPlanner::placementSteps()
{
    // Letter sheet, one 8x10 and two 5x7, one call at a time.
    PageLayoutPlanner planner;
    planner.startPage(612, 792);
    PortraitCounts counts{0, 0, 1, 2};
    QList<QPoint> corners{QPoint(0, 0)};
    int used = 0;
    qint64 area = 0;

    QCOMPARE(planner.placeNext(counts, corners, used, area, 612), int(Size8x10));
    QCOMPARE(corners, (QList<QPoint>{QPoint(576, 0), QPoint(0, 720)}));
    QCOMPARE(used, 720);
    QCOMPARE(area, qint64(576 * 720));
    counts[Size8x10] = 0;

    // Nothing fits: nothing changes.
    const PageList before = planner.pages;
    QCOMPARE(planner.placeNext(counts, corners, used, area, 612), -1);
    QCOMPARE(corners, (QList<QPoint>{QPoint(576, 0), QPoint(0, 720)}));
    QCOMPARE(used, 720);
    QCOMPARE(planner.pages, before);

    // A turned 5x7 carries the turned bit; the size is in the low bits.
    planner.startPage(612, 792);
    corners = {QPoint(0, 0)};
    used = 0;
    area = 0;
    const int result = planner.placeNext(counts, corners, used, area, 612);
    QCOMPARE(result, Size5x7 | PageLayoutPlanner::TurnedFlag);
    QCOMPARE(result & 3, int(Size5x7));
    QCOMPARE(planner.pages.last().last(), cell(0, 0, 503, 359));
    QCOMPARE(corners, (QList<QPoint>{QPoint(504, 0), QPoint(0, 360)}));

    // An upright placement has no turned bit.
    PageLayoutPlanner upright;
    upright.startPage(360, 504);
    corners = {QPoint(0, 0)};
    used = 0;
    area = 0;
    QCOMPARE(upright.placeNext(counts, corners, used, area, 360), int(Size5x7));
}

void TestPageLayoutPlanner::barrierCornersAreDropped()
{
    // A 5x7 that fills the width leaves the corner (W, 0) on the barrier; it
    // never fits and is gone after the next call.
    PageLayoutPlanner planner;
    planner.startPage(360, 2000);
    PortraitCounts counts{0, 0, 0, 2};
    QList<QPoint> corners{QPoint(0, 0)};
    int used = 0;
    qint64 area = 0;
    QCOMPARE(planner.placeNext(counts, corners, used, area, 360), int(Size5x7));
    QCOMPARE(corners, (QList<QPoint>{QPoint(360, 0), QPoint(0, 504)}));
    QCOMPARE(planner.placeNext(counts, corners, used, area, 360), int(Size5x7));
    QCOMPARE(corners, (QList<QPoint>{QPoint(360, 504), QPoint(0, 1008)}));
    QCOMPARE(planner.pages.last().last(), cell(0, 504, 359, 1007));
}

void TestPageLayoutPlanner::matchesPlainRules()
{
    // Media from smaller than a 5x7 to a 120-inch roll; orders mostly small
    // (many pages, many failures), some up to the spin boxes' 99.
    QRandomGenerator random(20261220);
    const int cases = 10000;
    PageLayoutPlanner planner; // reused, as the Print Center reuses it
    qint64 cells = 0;
    int failures = 0;
    for (int n = 0; n < cases; ++n) {
        int w = 0;
        int h = 0;
        switch (n < 2 ? 4 + n : random.bounded(4)) {
        case 4: // the media of the speed benchmark, 99 of each
            w = 8640;
            h = 10000;
            break;
        case 5:
            w = 1728;
            h = 10000;
            break;
        case 0: // sheets around the common paper sizes
            w = random.bounded(300, 1300);
            h = random.bounded(300, 1800);
            break;
        case 1: // rolls
            w = random.bounded(300, 8641);
            h = 10000;
            break;
        case 2: // anything the medium fields allow
            w = random.bounded(0, 8641);
            h = random.bounded(0, 25921);
            break;
        default: // exact multiples and edges of the portrait sides
            w = std::array<int, 8>{360, 504, 720, 864, 1008, 1152, 1440, 1728}[random.bounded(8)]
                + random.bounded(-1, 2);
            h = std::array<int, 6>{504, 720, 792, 1008, 1440, 2016}[random.bounded(6)]
                + random.bounded(-1, 2);
            break;
        }
        const int maxCount = random.bounded(100) < 8 ? 100 : random.bounded(1, 13);
        PortraitCounts counts{};
        for (int &count : counts)
            count = random.bounded(100) < 30 ? 0 : random.bounded(maxCount);
        if (n < 2)
            counts = {99, 99, 99, 99};
        const QByteArray where = QByteArray("case ") + QByteArray::number(n) + ": "
            + QByteArray::number(w) + " x " + QByteArray::number(h) + " counts "
            + QByteArray::number(counts[0]) + " " + QByteArray::number(counts[1]) + " "
            + QByteArray::number(counts[2]) + " " + QByteArray::number(counts[3]);

        PortraitCounts expectedCounts = counts;
        lf::test::ReferencePlanner reference;
        const bool expected = reference.layOut(expectedCounts, w, h);
        const bool actual = planner.layOut(counts, w, h);
        QVERIFY2(actual == expected, where.constData());
        QVERIFY2(counts == expectedCounts, where.constData());
        QVERIFY2(planner.pages == reference.pages, where.constData());

        failures += actual ? 0 : 1;
        const QRect medium(0, 0, w, h);
        for (const PrintPage &page : std::as_const(planner.pages)) {
            for (qsizetype i = PageLayoutPlanner::FirstCell; i < page.size(); ++i) {
                ++cells;
                QVERIFY2(medium.contains(page[i]), where.constData());
                for (qsizetype k = PageLayoutPlanner::FirstCell; k < i; ++k)
                    QVERIFY2(!page[i].intersects(page[k]), where.constData());
            }
        }
    }
    qInfo("%d cases, %lld cells placed, %d failed layouts", cases, cells, failures);

    // Degenerate media (no width, no height, negative): the barriers keep
    // QRect's rules for rectangles without extent; the result must still be
    // the plain rules' one.
    for (int w : {-5, -1, 0, 1, 359, 360, 504}) {
        for (int h : {-5, -1, 0, 1, 359, 360, 504}) {
            PortraitCounts counts{0, 0, 1, 2};
            PortraitCounts expectedCounts = counts;
            lf::test::ReferencePlanner reference;
            const bool expected = reference.layOut(expectedCounts, w, h);
            QCOMPARE(planner.layOut(counts, w, h), expected);
            QCOMPARE(counts, expectedCounts);
            QCOMPARE(planner.pages, reference.pages);
        }
    }
}

void TestPageLayoutPlanner::stepsMatchPlainRules()
{
    // Driven one placement at a time, with the caller now and then handing
    // in a corner list of its own (reordered, trimmed or with a corner
    // added): every call must still match the plain rules.
    QRandomGenerator random(4242);
    for (int n = 0; n < 300; ++n) {
        const int w = random.bounded(300, 3000);
        const int h = random.bounded(300, 3000);
        PageLayoutPlanner planner;
        lf::test::ReferencePlanner reference;
        planner.startPage(w, h);
        reference.startPage(w, h);
        PortraitCounts counts{};
        for (int &count : counts)
            count = random.bounded(0, 15);
        QList<QPoint> corners{QPoint(0, 0)};
        int used = 0;
        qint64 area = 0;
        for (int step = 0; step < 60; ++step) {
            switch (random.bounded(10)) {
            case 0:
                std::reverse(corners.begin(), corners.end());
                break;
            case 1:
                if (!corners.isEmpty())
                    corners.removeAt(random.bounded(int(corners.size())));
                break;
            case 2:
                corners.append(QPoint(random.bounded(w), random.bounded(h)));
                break;
            default:
                break;
            }
            QList<QPoint> expectedCorners = corners;
            int expectedUsed = used;
            qint64 expectedArea = area;
            const int expected = reference.placeNext(counts, expectedCorners, expectedUsed, expectedArea, w);
            const int actual = planner.placeNext(counts, corners, used, area, w);
            QCOMPARE(actual, expected);
            QCOMPARE(corners, expectedCorners);
            QCOMPARE(used, expectedUsed);
            QCOMPARE(area, expectedArea);
            QCOMPARE(planner.pages, reference.pages);
            if (actual >= 0)
                --counts[actual & 3];
            else if (random.bounded(2)) {
                planner.startPage(w, h);
                reference.startPage(w, h);
                corners = {QPoint(0, 0)};
                used = 0;
                area = 0;
            }
        }
    }
}

LF_TEST_MAIN(TestPageLayoutPlanner)
#include "tst_pagelayoutplanner.moc"
