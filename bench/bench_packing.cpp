// Paper saved by the "Save paper" packing against the planner's own layout,
// on seeded random orders of 0 to 4 of each size, on 17-, 24-, 36- and
// 44-inch rolls and on Letter, 13x19 and 16x20 sheets; the time either takes
// to plan; and a batch of 20 portraits, each with a random package, on a
// 24-inch roll against the area bound. The two sides run alternately, order
// by order. Beside each paper figure stands the least paper any guillotine
// layout takes (the packing searched without a budget), so a miss can be read
// against what no cuttable packing could beat: on Letter, for one, no two
// cells share a sheet, and the planner already turns a last 5x7.
#include "core/printing/pagelayoutplanner.h"
#include "core/printing/paperpacker.h"
#include "support/benchsupport.h"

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

// The packing with a search budget that covers every pair of part orders of
// an order of 0 to 4 of each size: the least paper any guillotine layout can
// take, which no cuttable packing can beat.
PageList guillotineOptimum(PortraitCounts counts, const Medium &medium)
{
    PaperPacker packer;
    packer.searchBudget = std::numeric_limits<qint64>::max();
    packer.layOut(counts, medium.width, medium.height, medium.roll);
    return packer.pages;
}

// The least length any layout of the order can take on a roll: its area over
// the width, or the longest short side when that is more.
double areaBound(const PortraitCounts &counts, int width)
{
    qint64 area = 0;
    int shortSide = 0;
    for (int i = 0; i < PortraitSizeCount; ++i) {
        area += PortraitSizes[i].area() * counts[i];
        if (counts[i] > 0)
            shortSide = std::max(shortSide, PortraitSizes[i].width);
    }
    return std::max(double(area) / width, double(shortSide));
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
                mediumOptimumSum += paper(guillotineOptimum(order, medium), medium) / basePaper;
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
    lf::bench::figure("packing_plan_time", worstMs <= 50,
                      "%.2f ms, slowest plan (target: <= 50 ms; planner's slowest %.2f ms)", worstMs, worstDescribedMs);
    return lf::bench::exitStatus();
}
