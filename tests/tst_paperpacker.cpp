// The "Save paper" packing: a newcomer's order on a roll and on sheets, never
// more paper than the planner, and every layout checked here, independently
// of the packer, for straight edge-to-edge cuts, overlaps and the medium.
#include "support/guillotineoptimum.h"
#include "support/testmain.h"

#include "core/printing/pagelayoutplanner.h"
#include "core/printing/paperpacker.h"

#include <QRandomGenerator>

namespace {

constexpr int RollLength = 10000;

// Whether the rectangles can be separated by straight cuts from edge to edge
// of their region, again and again, until each piece holds one rectangle.
bool guillotine(const QList<QRect> &rects)
{
    if (rects.size() <= 1)
        return true;
    for (bool vertical : {true, false}) {
        for (const QRect &r : rects) {
            const int cut = vertical ? r.right() + 1 : r.bottom() + 1;
            QList<QRect> before;
            QList<QRect> after;
            bool crossed = false;
            for (const QRect &o : rects) {
                const int low = vertical ? o.left() : o.top();
                const int high = vertical ? o.right() : o.bottom();
                if (high < cut)
                    before.append(o);
                else if (low >= cut)
                    after.append(o);
                else
                    crossed = true;
            }
            if (!crossed && !before.isEmpty() && !after.isEmpty())
                return guillotine(before) && guillotine(after);
        }
    }
    return false;
}

// Every way a page list can be wrong for this order on this medium; empty
// when it is right.
QString layoutFault(const PageList &pages, const PortraitCounts &order, int width, int height)
{
    PortraitCounts found{};
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const PrintPage &page = pages[p];
        if (page.size() < 2 || page[0] != QRect(QPoint(width, 0), QPoint(width, height))
            || page[1] != QRect(QPoint(0, height), QPoint(width - 1, height)))
            return QStringLiteral("page %1: barriers").arg(p);
        const QList<QRect> cells = page.mid(2);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QRect &c = cells[i];
            if (c.left() < 0 || c.top() < 0 || c.right() >= width || c.bottom() >= height)
                return QStringLiteral("page %1: cell %2 outside the medium").arg(p).arg(i);
            for (qsizetype j = i + 1; j < cells.size(); ++j) {
                if (c.intersects(cells[j]))
                    return QStringLiteral("page %1: cells %2 and %3 overlap").arg(p).arg(i).arg(j);
            }
            int size = -1;
            for (int s = 0; s < PortraitSizeCount; ++s) {
                const QSize upright(PortraitSizes[s].width, PortraitSizes[s].height);
                if (c.size() == upright || c.size() == upright.transposed())
                    size = s;
            }
            if (size < 0)
                return QStringLiteral("page %1: cell %2 of no portrait size").arg(p).arg(i);
            ++found[size];
        }
        if (!guillotine(cells))
            return QStringLiteral("page %1: not cuttable edge to edge").arg(p);
    }
    if (found != order)
        return QStringLiteral("the cells are not the order");
    return QString();
}

PaperUse plannerUse(PortraitCounts counts, int width, int height, bool roll)
{
    PageLayoutPlanner planner;
    planner.layOut(counts, width, height);
    return PaperPacker::paperUse(planner.pages, roll);
}

} // namespace

class TestPaperPacker : public QObject
{
    Q_OBJECT

private slots:
    void newcomersOrder_data();
    void newcomersOrder();
    void neverMorePaper_data();
    void neverMorePaper();
    void reachesTheGuillotineOptimum_data();
    void reachesTheGuillotineOptimum();
    void randomOrders();
    void failsAsThePlannerFails();
    void checkerRejectsUncuttable();
};

void TestPaperPacker::newcomersOrder_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("roll");
    QTest::addColumn<PaperUse>("atMost");

    // One 16x20 upright, the four 5x7 turned in the 8-inch strip beside it,
    // the two 8x10 below: 28 inches. The planner takes 34.
    QTest::newRow("24-inch roll") << 1728 << RollLength << true << PaperUse{0, 28 * 72};
    // The 16x20 alone, then the rest on one sheet.
    QTest::newRow("16x20 sheets") << 1152 << 1440 << false << PaperUse{2, 1440};
}

void TestPaperPacker::newcomersOrder()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, roll);
    QFETCH(PaperUse, atMost);

    const PortraitCounts order{1, 0, 2, 4};
    PortraitCounts counts = order;
    PaperPacker packer;
    QVERIFY(packer.layOut(counts, width, height, roll));
    QCOMPARE(counts, (PortraitCounts{0, 0, 0, 0}));
    QCOMPARE(layoutFault(packer.pages, order, width, height), QString());
    const PaperUse use = PaperPacker::paperUse(packer.pages, roll);
    QVERIFY2(!(atMost < use), qPrintable(QStringLiteral("%1 sheets, %2 points").arg(use.sheets).arg(use.length)));
    QVERIFY(use < plannerUse(order, width, height, roll));
}

void TestPaperPacker::neverMorePaper_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("roll");
    QTest::addColumn<PortraitCounts>("order");

    QTest::newRow("empty order") << 1728 << RollLength << true << PortraitCounts{0, 0, 0, 0};
    QTest::newRow("one 8x10 on Letter") << 612 << 792 << false << PortraitCounts{0, 0, 1, 0};
    QTest::newRow("Letter, 8x10 and 5x7") << 612 << 792 << false << PortraitCounts{0, 0, 1, 2};
    QTest::newRow("two 16x20 on a 24-inch roll") << 1728 << RollLength << true << PortraitCounts{2, 0, 0, 0};
    QTest::newRow("11x14 only, 17-inch roll") << 1224 << RollLength << true << PortraitCounts{0, 7, 0, 0};
    QTest::newRow("one of each, 44-inch roll") << 3168 << RollLength << true << PortraitCounts{1, 1, 1, 1};
    QTest::newRow("13x19 sheets") << 936 << 1368 << false << PortraitCounts{0, 3, 4, 5};
    QTest::newRow("more than one roll page") << 1224 << RollLength << true << PortraitCounts{9, 0, 0, 3};
    QTest::newRow("large order, 24-inch roll") << 1728 << RollLength << true << PortraitCounts{40, 35, 44, 60};
    QTest::newRow("99 of each, 36-inch roll") << 2592 << RollLength << true << PortraitCounts{99, 99, 99, 99};
    QTest::newRow("99 of each, 16x20 sheets") << 1152 << 1440 << false << PortraitCounts{99, 99, 99, 99};
    QTest::newRow("odd custom sheet") << 1000 << 1100 << false << PortraitCounts{0, 2, 3, 9};
}

void TestPaperPacker::neverMorePaper()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, roll);
    QFETCH(PortraitCounts, order);

    PortraitCounts counts = order;
    PaperPacker packer;
    QVERIFY(packer.layOut(counts, width, height, roll));
    QCOMPARE(layoutFault(packer.pages, order, width, height), QString());
    QVERIFY(!(plannerUse(order, width, height, roll) < PaperPacker::paperUse(packer.pages, roll)));
}

void TestPaperPacker::reachesTheGuillotineOptimum_data()
{
    QTest::addColumn<int>("inches");
    QTest::addColumn<PortraitCounts>("order");
    QTest::addColumn<int>("optimum"); // points of roll

    // Orders of 13 to 16 portraits whose search once stopped short of the
    // least paper a guillotine layout takes, by 1 to 6 inches.
    QTest::newRow("17-inch roll, 3/4/3/4") << 17 << PortraitCounts{3, 4, 3, 4} << 9144;
    QTest::newRow("17-inch roll, 4/3/3/4") << 17 << PortraitCounts{4, 3, 3, 4} << 9792;
    QTest::newRow("17-inch roll, 4/4/3/4") << 17 << PortraitCounts{4, 4, 3, 4} << 10584;
    QTest::newRow("24-inch roll, 3/3/4/4") << 24 << PortraitCounts{3, 3, 4, 4} << 6048;
    QTest::newRow("24-inch roll, 4/3/4/4") << 24 << PortraitCounts{4, 3, 4, 4} << 7200;
    QTest::newRow("36-inch roll, 2/4/4/4") << 36 << PortraitCounts{2, 4, 4, 4} << 3528;
    QTest::newRow("36-inch roll, 3/3/4/4") << 36 << PortraitCounts{3, 3, 4, 4} << 3888;
    QTest::newRow("36-inch roll, 3/4/3/4") << 36 << PortraitCounts{3, 4, 3, 4} << 4032;
    QTest::newRow("36-inch roll, 3/4/4/3") << 36 << PortraitCounts{3, 4, 4, 3} << 4104;
    QTest::newRow("36-inch roll, 4/2/4/4") << 36 << PortraitCounts{4, 2, 4, 4} << 4176;
    QTest::newRow("36-inch roll, 4/3/3/4") << 36 << PortraitCounts{4, 3, 3, 4} << 4320;
    QTest::newRow("36-inch roll, 4/3/4/3") << 36 << PortraitCounts{4, 3, 4, 3} << 4464;
    QTest::newRow("36-inch roll, 4/3/4/4") << 36 << PortraitCounts{4, 3, 4, 4} << 4464;
    QTest::newRow("36-inch roll, 4/4/2/4") << 36 << PortraitCounts{4, 4, 2, 4} << 4464;
    QTest::newRow("36-inch roll, 4/4/3/3") << 36 << PortraitCounts{4, 4, 3, 3} << 4608;
    QTest::newRow("36-inch roll, 4/4/3/4") << 36 << PortraitCounts{4, 4, 3, 4} << 4608;
    QTest::newRow("36-inch roll, 4/4/4/2") << 36 << PortraitCounts{4, 4, 4, 2} << 4680;
    QTest::newRow("36-inch roll, 4/4/4/3") << 36 << PortraitCounts{4, 4, 4, 3} << 4680;
    QTest::newRow("36-inch roll, 4/4/4/4") << 36 << PortraitCounts{4, 4, 4, 4} << 4824;
    QTest::newRow("44-inch roll, 2/4/4/4") << 44 << PortraitCounts{2, 4, 4, 4} << 2880;
    QTest::newRow("44-inch roll, 3/4/3/4") << 44 << PortraitCounts{3, 4, 3, 4} << 3312;
    QTest::newRow("44-inch roll, 3/4/4/4") << 44 << PortraitCounts{3, 4, 4, 4} << 3384;
    QTest::newRow("44-inch roll, 4/3/4/3") << 44 << PortraitCounts{4, 3, 4, 3} << 3672;
    QTest::newRow("44-inch roll, 4/3/4/4") << 44 << PortraitCounts{4, 3, 4, 4} << 3672;
    QTest::newRow("44-inch roll, 4/4/3/3") << 44 << PortraitCounts{4, 4, 3, 3} << 3816;
    QTest::newRow("44-inch roll, 4/4/4/2") << 44 << PortraitCounts{4, 4, 4, 2} << 3888;
    QTest::newRow("44-inch roll, 4/4/4/3") << 44 << PortraitCounts{4, 4, 4, 3} << 3888;
    QTest::newRow("44-inch roll, 4/4/4/4") << 44 << PortraitCounts{4, 4, 4, 4} << 3888;
}

void TestPaperPacker::reachesTheGuillotineOptimum()
{
    QFETCH(int, inches);
    QFETCH(PortraitCounts, order);
    QFETCH(int, optimum);

    const int width = inches * 72;
    // The figure is the separate exact solver's too.
    const lf::test::GuillotineOptimum solver(order, width, RollLength, true);
    QCOMPARE(solver.of(order).length, qint64(optimum));

    PortraitCounts counts = order;
    PaperPacker packer;
    QVERIFY(packer.layOut(counts, width, RollLength, true));
    QCOMPARE(layoutFault(packer.pages, order, width, RollLength), QString());
    QCOMPARE(PaperPacker::paperUse(packer.pages, true).length, qint64(optimum));
}

void TestPaperPacker::randomOrders()
{
    struct Medium
    {
        int width;
        int height;
        bool roll;
    };
    const Medium media[] = {{1224, RollLength, true}, {1728, RollLength, true}, {2592, RollLength, true},
                            {3168, RollLength, true}, {612, 792, false},        {936, 1368, false},
                            {1152, 1440, false},      {800, 2000, true}};
    QRandomGenerator random(2112);
    int better = 0;
    for (const Medium &m : media) {
        for (int n = 0; n < 60; ++n) {
            PortraitCounts order{};
            for (int i = 0; i < PortraitSizeCount; ++i)
                order[i] = int(random.bounded(n % 3 ? 5 : 12));
            PortraitCounts plannerCounts = order;
            PageLayoutPlanner planner;
            const bool plannerOk = planner.layOut(plannerCounts, m.width, m.height);
            PortraitCounts counts = order;
            PaperPacker packer;
            const bool ok = packer.layOut(counts, m.width, m.height, m.roll);
            QCOMPARE(ok, plannerOk);
            if (!ok) {
                QCOMPARE(packer.pages, planner.pages);
                continue;
            }
            QCOMPARE(layoutFault(packer.pages, order, m.width, m.height), QString());
            const PaperUse planned = PaperPacker::paperUse(planner.pages, m.roll);
            const PaperUse packed = PaperPacker::paperUse(packer.pages, m.roll);
            QVERIFY(!(planned < packed));
            if (packed < planned)
                ++better;
        }
    }
    // Not a quota: the packing must actually be in use, not merely fall back.
    QVERIFY(better > 0);
}

void TestPaperPacker::failsAsThePlannerFails()
{
    // A 16x20 does not fit a Letter sheet: the planner's partial pages and
    // remaining counts, so the dialogs say the same as they do today.
    PortraitCounts plannerCounts{1, 0, 0, 1};
    PageLayoutPlanner planner;
    QVERIFY(!planner.layOut(plannerCounts, 612, 792));
    PortraitCounts counts{1, 0, 0, 1};
    PaperPacker packer;
    QVERIFY(!packer.layOut(counts, 612, 792, false));
    QCOMPARE(packer.pages, planner.pages);
    QCOMPARE(counts, plannerCounts);
}

void TestPaperPacker::checkerRejectsUncuttable()
{
    // The pinwheel: four cells around a hole, no straight cut runs through.
    const QList<QRect> pinwheel{QRect(0, 0, 2, 1), QRect(2, 0, 1, 2), QRect(1, 2, 2, 1), QRect(0, 1, 1, 2)};
    QVERIFY(!guillotine(pinwheel));
    QVERIFY(guillotine({QRect(0, 0, 2, 1), QRect(2, 0, 1, 2), QRect(0, 1, 2, 2)}));
}

LF_TEST_MAIN(TestPaperPacker)
#include "tst_paperpacker.moc"
