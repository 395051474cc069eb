// Paper saved by the "Save paper" packing against the planner's own layout,
// on seeded random orders of 0 to 4 of each size, on 17-, 24-, 36- and
// 44-inch rolls and on Letter, 13x19 and 16x20 sheets; the time either takes
// to plan; every order of 0 to 4 of each size on each of these media against
// the least paper any guillotine layout takes (worked out by a separate
// exact solver); and batches of 20 portraits, each with a package a studio
// might sell, on a 24-inch roll against the area bound. The two sides run
// alternately, order by order. On Letter, for one, no two cells share a
// sheet, and the planner already turns a last 5x7, so there is nothing to
// save.
#include "core/printing/pagelayoutplanner.h"
#include "core/printing/paperpacker.h"
#include "support/benchsupport.h"
#include "support/guillotineoptimum.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

struct Medium
{
    const char *name;
    int width;
    int height;
    bool roll;
};

constexpr int RollLength = 10000;

const Medium media[] = {
    {"roll_17in", 17 * 72, RollLength, true},   {"roll_24in", 24 * 72, RollLength, true},
    {"roll_36in", 36 * 72, RollLength, true},   {"roll_44in", 44 * 72, RollLength, true},
    {"sheet_letter", 612, 792, false},          {"sheet_13x19", 13 * 72, 19 * 72, false},
    {"sheet_16x20", 16 * 72, 20 * 72, false},
};

constexpr int OrdersPerMedium = 200;

// The paper a run takes, as a length: on a roll its used length; on sheets
// the sheets before the last in full and the last as far as it is used (the
// order in which the packing weighs them, as one number).
double paper(const PageList &pages, const Medium &medium)
{
    const PaperUse use = PaperPacker::paperUse(pages, medium.roll);
    return medium.roll ? double(use.length) : double(use.sheets - 1) * medium.height + double(use.length);
}

// Whether a portrait of size index fits the medium at all, either way up.
bool fits(int size, const Medium &medium)
{
    const PortraitSize &s = PortraitSizes[size];
    return (s.width <= medium.width && s.height <= medium.height)
           || (s.height <= medium.width && s.width <= medium.height);
}

PortraitCounts randomOrder(QRandomGenerator &random, const Medium &medium)
{
    PortraitCounts counts{};
    for (int i = 0; i < PortraitSizeCount; ++i)
        counts[i] = fits(i, medium) ? int(random.bounded(5)) : 0;
    return counts;
}

struct Timed
{
    PageList pages;
    double ms = 0;
};

Timed described(PortraitCounts counts, const Medium &medium)
{
    QElapsedTimer timer;
    timer.start();
    PageLayoutPlanner planner;
    planner.layOut(counts, medium.width, medium.height);
    return {planner.pages, timer.nsecsElapsed() / 1e6};
}

Timed savePaper(PortraitCounts counts, const Medium &medium)
{
    QElapsedTimer timer;
    timer.start();
    PaperPacker packer;
    packer.layOut(counts, medium.width, medium.height, medium.roll);
    return {packer.pages, timer.nsecsElapsed() / 1e6};
}

// The caps of the exhaustive tables: 0 to 4 of each size that fits the
// medium at all.
PortraitCounts tableCaps(const Medium &medium)
{
    PortraitCounts caps{};
    for (int i = 0; i < PortraitSizeCount; ++i)
        caps[i] = fits(i, medium) ? 4 : 0;
    return caps;
}

double paper(const PaperUse &use, const Medium &medium)
{
    return medium.roll ? double(use.length) : double(use.sheets - 1) * medium.height + double(use.length);
}

// The least length any layout of the order can take on a roll: its area
// over the width, sharpened by what can stand side by side. Across the roll
// at any height lies a row of portraits, each one side wide, together no
// wider than the roll; a portrait lies in rows for as long as its other side.
// Priced at y[i] a portrait, a portrait lying with width s and length l earns
// y[i] / l a point of length, and no row earns more than the best row K(y);
// so the order takes at least sum(count[i] y[i]) / K(y), for any prices
// (those in proportion to the areas give the area over the widest row). The
// prices are searched for the highest bound. Also at least the longest short
// side.
double areaBound(const PortraitCounts &counts, int width)
{
    const int inches = width / 72;
    // The best row for prices y: a 0/1 knapsack over the portraits (no more
    // of a size than a row can hold), each either way up, widths in inches.
    const auto bestRow = [&](const std::array<double, PortraitSizeCount> &y) {
        std::vector<double> best(std::size_t(inches) + 1, 0.0);
        for (int i = 0; i < PortraitSizeCount; ++i) {
            const int w = PortraitSizes[i].width / 72;
            const int h = PortraitSizes[i].height / 72;
            const int copies = std::min(counts[i], inches / w);
            for (int n = 0; n < copies; ++n) {
                for (int at = inches; at >= 0; --at) {
                    if (at >= w)
                        best[std::size_t(at)] = std::max(best[std::size_t(at)], best[std::size_t(at - w)] + y[i] / h);
                    if (at >= h)
                        best[std::size_t(at)] = std::max(best[std::size_t(at)], best[std::size_t(at - h)] + y[i] / w);
                }
            }
        }
        return best[std::size_t(inches)];
    };
    const auto bound = [&](const std::array<double, PortraitSizeCount> &y) {
        double value = 0;
        for (int i = 0; i < PortraitSizeCount; ++i)
            value += counts[i] * y[i];
        const double row = bestRow(y);
        return row > 0 ? value / row * 72 : 0.0;
    };
    std::array<double, PortraitSizeCount> y{};
    int shortSide = 0;
    for (int i = 0; i < PortraitSizeCount; ++i) {
        if (counts[i] > 0) {
            y[i] = double(PortraitSizes[i].area()) / (72 * 72);
            shortSide = std::max(shortSide, PortraitSizes[i].width);
        }
    }
    double highest = bound(y);
    for (double step = 0.5; step > 1e-4; step /= 2) {
        bool better = true;
        while (better) {
            better = false;
            for (int i = 0; i < PortraitSizeCount; ++i) {
                for (double factor : {1 + step, 1 / (1 + step)}) {
                    if (counts[i] == 0)
                        continue;
                    std::array<double, PortraitSizeCount> tried = y;
                    tried[i] *= factor;
                    const double b = bound(tried);
                    if (b > highest * (1 + 1e-12)) {
                        highest = b;
                        y = tried;
                        better = true;
                    }
                }
            }
        }
    }
    return std::max(highest, double(shortSide));
}

QString describe(const PortraitCounts &counts)
{
    return QStringLiteral("%1/%2/%3/%4").arg(counts[0]).arg(counts[1]).arg(counts[2]).arg(counts[3]);
}

// Every order of 0 to 4 of each size on every medium against the guillotine
// optimum: none may take more. The orders that do are listed.
void optimumTable()
{
    std::printf("Every order of 0-4 of each size (16x20/11x14/8x10/5x7) against the guillotine optimum:\n");
    for (const Medium &medium : media) {
        QElapsedTimer solving;
        solving.start();
        const PortraitCounts caps = tableCaps(medium);
        const lf::test::GuillotineOptimum optimum(caps, medium.width, medium.height, medium.roll);
        const double solveMs = solving.nsecsElapsed() / 1e6;
        int orders = 0;
        int above = 0;
        int below = 0;
        double worstExcess = 0;
        double slowestMs = 0;
        for (int a0 = 0; a0 <= caps[0]; ++a0)
            for (int a1 = 0; a1 <= caps[1]; ++a1)
                for (int a2 = 0; a2 <= caps[2]; ++a2)
                    for (int a3 = 0; a3 <= caps[3]; ++a3) {
                        const PortraitCounts order{a0, a1, a2, a3};
                        if (a0 + a1 + a2 + a3 == 0)
                            continue;
                        const Timed packed = savePaper(order, medium);
                        slowestMs = std::max(slowestMs, packed.ms);
                        const double got = paper(packed.pages, medium);
                        const double best = paper(optimum.of(order), medium);
                        ++orders;
                        if (got > best) {
                            ++above;
                            worstExcess = std::max(worstExcess, got - best);
                            if (above <= 8)
                                std::printf("  %s %s: %.0f pt, the optimum %.0f pt (+%.1f in)\n", medium.name,
                                            qPrintable(describe(order)), got, best, (got - best) / 72);
                        } else if (got < best) {
                            ++below; // the planner's own layout, not cut edge to edge
                        }
                    }
        const QByteArray name = QByteArray("packing_optimum_") + medium.name;
        lf::bench::figure(name.constData(), above == 0,
                          "%d of %d orders above the guillotine optimum, worst by %.1f in (target: 0); "
                          "%d below it (the planner's uncut layout); slowest plan %.2f ms, the solver %.0f ms",
                          above, orders, worstExcess / 72, below, slowestMs, solveMs);
    }
}

// Batches of 20 portraits, each of one package, in every mix of one or two
// packages (ten of each) and in seeded random mixes, on a 24-inch roll,
// against the area bound. The packages are those a studio might save,
// single-size ones included.
void mixTable(double &worstMs)
{
    struct Package
    {
        const char *name;
        PortraitCounts counts;
    };
    const Package packages[] = {
        {"A", {1, 0, 2, 4}},      {"B", {0, 1, 2, 4}},      {"C", {0, 0, 2, 4}},      {"D", {1, 1, 0, 2}},
        {"E", {0, 2, 2, 0}},      {"F", {0, 0, 1, 8}},      {"16x20", {1, 0, 0, 0}},  {"11x14", {0, 1, 0, 0}},
        {"8x10", {0, 0, 1, 0}},   {"5x7", {0, 0, 0, 1}},    {"2x11x14", {0, 2, 0, 0}}, {"4x5x7", {0, 0, 0, 4}},
    };
    constexpr int PackageCount = int(std::size(packages));
    constexpr double Target = 1.06;
    const Medium &roll24 = media[1];
    std::printf("Batches of 20 portraits on a 24-inch roll, against the area bound (target: <= %.2f x; the bound "
                "counts the widths the portraits can fill side by side):\n",
                Target);
    double worst = 0;
    int mixes = 0;
    int misses = 0;
    const auto run = [&](const QString &mix, const PortraitCounts &total) {
        const Timed packed = savePaper(total, roll24);
        worstMs = std::max(worstMs, packed.ms);
        const double ratio = paper(packed.pages, roll24) / areaBound(total, roll24.width);
        worst = std::max(worst, ratio);
        ++mixes;
        const bool pass = ratio <= Target;
        if (!pass)
            ++misses;
        qint64 area = 0;
        for (int i = 0; i < PortraitSizeCount; ++i)
            area += PortraitSizes[i].area() * total[i];
        std::printf("  %-26s %-14s %.3f x  %s  (area over the full width: %.3f x)\n", qPrintable(mix),
                    qPrintable(describe(total)), ratio, pass ? "PASS" : "MISS",
                    paper(packed.pages, roll24) / (double(area) / roll24.width));
    };
    for (int p = 0; p < PackageCount; ++p) {
        for (int q = p; q < PackageCount; ++q) {
            PortraitCounts total{};
            for (int i = 0; i < PortraitSizeCount; ++i)
                total[i] = 10 * packages[p].counts[i] + 10 * packages[q].counts[i];
            run(p == q ? QStringLiteral("20 x %1").arg(QLatin1String(packages[p].name))
                       : QStringLiteral("10 x %1 + 10 x %2")
                             .arg(QLatin1String(packages[p].name), QLatin1String(packages[q].name)),
                total);
        }
    }
    QRandomGenerator random(515151u);
    for (int batch = 0; batch < 20; ++batch) {
        PortraitCounts total{};
        for (int portrait = 0; portrait < 20; ++portrait) {
            const PortraitCounts &package = packages[random.bounded(PackageCount)].counts;
            for (int i = 0; i < PortraitSizeCount; ++i)
                total[i] += package[i];
        }
        run(QStringLiteral("random mix %1").arg(batch + 1), total);
    }
    lf::bench::figure("packing_batch_mixes_roll_24in", misses == 0,
                      "%d of %d mixes above %.2f x the area bound, the worst %.3f x (target: 0 above)", misses,
                      mixes, Target, worst);
}

} // namespace

int main()
{
    double totalPacked = 0;
    double totalBase = 0;
    double pooledSum = 0;
    int pooledCount = 0;
    double worstMs = 0;
    double worstDescribedMs = 0;
    double optimumSum = 0;
    for (bool roll : {true, false}) {
        double ratioSum = 0;
        double feedOptimumSum = 0;
        int ratioCount = 0;
        for (const Medium &medium : media) {
            if (medium.roll != roll)
                continue;
            QRandomGenerator random(20261221u + quint32(medium.width) * 7u + quint32(medium.height));
            const lf::test::GuillotineOptimum optimum(tableCaps(medium), medium.width, medium.height, medium.roll);
            double mediumSum = 0;
            double boundSum = 0; // what no packing can beat, against the planner
            double mediumOptimumSum = 0; // what no cuttable packing can beat
            int mediumCount = 0;
            double packedPaper = 0;
            double basePaperSum = 0;
            for (int n = 0; n < OrdersPerMedium; ++n) {
                const PortraitCounts order = randomOrder(random, medium);
                // Alternating which side runs first keeps caches and clocks fair.
                Timed base;
                Timed packed;
                if (n % 2) {
                    base = described(order, medium);
                    packed = savePaper(order, medium);
                } else {
                    packed = savePaper(order, medium);
                    base = described(order, medium);
                }
                worstMs = std::max(worstMs, packed.ms);
                worstDescribedMs = std::max(worstDescribedMs, base.ms);
                const double basePaper = paper(base.pages, medium);
                if (basePaper <= 0)
                    continue; // an empty order takes no paper either way
                const double packedLength = paper(packed.pages, medium);
                const double ratio = packedLength / basePaper;
                packedPaper += packedLength;
                basePaperSum += basePaper;
                mediumSum += ratio;
                boundSum += areaBound(order, medium.width) / basePaper;
                mediumOptimumSum += paper(optimum.of(order), medium) / basePaper;
                ++mediumCount;
            }
            std::printf("REFERENCE packing_%s: mean paper %.3f x the planner's (mean ratio %.3f) over %d orders; "
                        "the best guillotine layouts %.3f x, the area bound %.3f x the planner's\n",
                        medium.name, packedPaper / basePaperSum, mediumSum / mediumCount, mediumCount,
                        mediumOptimumSum / mediumCount, boundSum / mediumCount);
            totalPacked += packedPaper;
            totalBase += basePaperSum;
            ratioSum += mediumSum;
            feedOptimumSum += mediumOptimumSum;
            ratioCount += mediumCount;
        }
        const char *name = roll ? "packing_paper_rolls" : "packing_paper_sheets";
        if (ratioCount == 0) {
            lf::bench::noMeasurement(name, "<= 0.92");
            continue;
        }
        const double feedMean = ratioSum / ratioCount;
        lf::bench::figure(name, feedMean <= 0.92,
                          "%.3f x the planner's paper, mean over %d orders (target: <= 0.92; "
                          "the best guillotine layouts %.3f x)",
                          feedMean, ratioCount, feedOptimumSum / ratioCount);
        pooledSum += ratioSum;
        optimumSum += feedOptimumSum;
        pooledCount += ratioCount;
    }
    std::printf("REFERENCE packing_paper_all_media: %.3f x the planner's paper, mean over %d orders; "
                "%.3f x its total; the best guillotine layouts %.3f x\n",
                pooledSum / pooledCount, pooledCount, totalPacked / totalBase, optimumSum / pooledCount);

    // A day's batch: 20 portraits, each with a package a studio might sell,
    // chosen at random, planned together on a 24-inch roll; and, for
    // reference, the same with an order of 0 to 4 of each size per portrait.
    const PortraitCounts packages[] = {
        {1, 0, 2, 4}, {0, 1, 2, 4}, {0, 0, 2, 4}, {1, 1, 0, 2}, {0, 2, 2, 0}, {0, 0, 1, 8},
    };
    const Medium &roll24 = media[1];
    QRandomGenerator random(424242u);
    double worstBatchRatio = 0;
    double worstRandomRatio = 0;
    for (int batch = 0; batch < 10; ++batch) {
        for (bool randomOrders : {false, true}) {
            PortraitCounts total{};
            for (int portrait = 0; portrait < 20; ++portrait) {
                const PortraitCounts package = randomOrders ? randomOrder(random, roll24)
                                                            : packages[random.bounded(int(std::size(packages)))];
                for (int i = 0; i < PortraitSizeCount; ++i)
                    total[i] += package[i];
            }
            const Timed base = described(total, roll24);
            const Timed packed = savePaper(total, roll24);
            worstMs = std::max(worstMs, packed.ms);
            worstDescribedMs = std::max(worstDescribedMs, base.ms);
            const double ratio = paper(packed.pages, roll24) / areaBound(total, roll24.width);
            double &worst = randomOrders ? worstRandomRatio : worstBatchRatio;
            worst = std::max(worst, ratio);
        }
    }
    std::printf("REFERENCE packing_batch_20_random_orders_roll_24in: %.3f x the area bound, worst of 10 batches\n",
                worstRandomRatio);
    lf::bench::figure("packing_batch_20_roll_24in", worstBatchRatio > 0 && worstBatchRatio <= 1.06,
                      "%.3f x the area bound, worst of 10 batches (target: <= 1.06)", worstBatchRatio);
    optimumTable();
    mixTable(worstMs);
    lf::bench::figure("packing_plan_time", worstMs <= 50,
                      "%.2f ms, slowest plan (target: <= 50 ms; planner's slowest %.2f ms)", worstMs, worstDescribedMs);
    return lf::bench::exitStatus();
}
