// Layout planner speed: 99 portraits of each size on a 120 x 139-inch roll
// (8640 x 10000 points) and on a 24-inch roll, the planner against the plain
// transcription of its rules, with identical pages required.
#include "support/benchsupport.h"
#include "core/printing/pagelayoutplanner.h"
#include "../tests/support/referenceplanner.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times the same order on two roll widths, first as registered benchmarks and then as the medians
// behind the reported figures. Both planners go through layOutOnce, so each must offer layOut and
// pages. The loop in main runs whichever benchmarks were filtered out, and takes nothing from
// their timings.
struct Medium
{
    const char *name;
    int width;
    int height;
};

// Sizes are in points, 72 to the inch: 24 x 72 = 1728. The Arg values index this array, so a new
// entry needs an Arg in both registrations, while main picks it up by itself.
const Medium media[] = {{"roll_8640x10000", 8640, 10000}, {"roll_24in", 1728, 10000}};
const PortraitCounts order{99, 99, 99, 99};

template<typename Planner>
void layOutOnce(Planner &planner, const Medium &medium)
{
    // A copy, so that each run starts from the full order whatever layOut does to its counts.
    PortraitCounts counts = order;
    benchmark::DoNotOptimize(planner.layOut(counts, medium.width, medium.height));
    benchmark::DoNotOptimize(planner.pages);
}

void BM_Planner(benchmark::State &state)
{
    const Medium &medium = media[state.range(0)];
    // One planner serves all iterations here, unlike in medianMs.
    PageLayoutPlanner planner;
    for (auto _ : state)
        layOutOnce(planner, medium);
    state.SetLabel(medium.name);
}
BENCHMARK(BM_Planner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlainTranscription(benchmark::State &state)
{
    const Medium &medium = media[state.range(0)];
    lf::test::ReferencePlanner planner;
    for (auto _ : state)
        layOutOnce(planner, medium);
    state.SetLabel(medium.name);
}
BENCHMARK(BM_PlainTranscription)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Median of many runs, in milliseconds (a fresh planner each run, as a
// dialog that lays out from scratch would have).
template<typename Planner>
double medianMs(const Medium &medium, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        Planner planner;
        // Started after the planner is constructed, so construction is not timed.
        QElapsedTimer timer;
        timer.start();
        layOutOnce(planner, medium);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // The exact middle for an odd count: 301 runs give index 150, with 150 times on either side.
    // runs must be at least 1.
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const Medium &medium : media) {
        PageLayoutPlanner planner;
        lf::test::ReferencePlanner reference;
        PortraitCounts a = order;
        PortraitCounts b = order;
        // Return values, leftover counts and pages must all match; a mismatch fails the figure
        // below however fast the planner was.
        const bool same = planner.layOut(a, medium.width, medium.height)
                              == reference.layOut(b, medium.width, medium.height)
                          && a == b && planner.pages == reference.pages;
        const double ms = medianMs<PageLayoutPlanner>(medium, 301);
        const double plainMs = medianMs<lf::test::ReferencePlanner>(medium, 31);
        const QByteArray name = QByteArray("planner_") + medium.name;
        lf::bench::figure(name.constData(), ms <= 1.0 && same,
                          "%.3f ms (target: <= 1 ms, same pages as the plain transcription)", ms);
        std::printf("REFERENCE planner_plain_transcription_%s: %.3f ms, %lld pages (no target)\n", medium.name,
                    plainMs, static_cast<long long>(reference.pages.size()));
    }
    return lf::bench::exitStatus();
}
