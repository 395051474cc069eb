// A 24-megapixel 4:5 crop (4382 x 5477) made into a 16x20 cell's pixels at
// 300 ppi (4800 x 6000) with Standard glossy sharpening, as a print run makes
// them (lf::cellPixels, from the QImage the scene holds to the QImage the PDF
// engine embeds), against libvips doing the same operations alone on the
// same pixels in its own packed RGB form: the same bilinear enlargement
// with centres kept, the same unsharp mask on the lightness, back to 8-bit
// sRGB in memory. Both sides run in this process, so on as many libvips
// threads; the rounds alternate them. Target: median at most 1.2 x libvips.
#include "support/barevips.h"
#include "support/benchsupport.h"

#include "core/printing/cellpixels.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>

#include <vector>

namespace {

constexpr int ppi = 300;
const QSize target(4800, 6000); // 16 x 20 inches at 300 ppi
const lf::OutputSharpening sharpening{lf::SharpeningStrength::Standard, lf::SharpeningPaper::Glossy};

QImage crop;
std::vector<unsigned char> packedRgb; // the same pixels as R, G, B bytes
std::vector<double> oursMs, vipsMs;

// Smooth gradients, hard-edged squares and a little grain: edges for the
// sharpening to find, about the work of a photograph.
void makeCrop()
{
    crop = QImage(4382, 5477, QImage::Format_RGB32);
    QRandomGenerator grain(11);
    for (int y = 0; y < crop.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(crop.scanLine(y));
        for (int x = 0; x < crop.width(); ++x) {
            const int n = int(grain.bounded(9u)) - 4;
            const QRgb rgb = qRgb(qBound(0, x * 255 / crop.width() + n, 255), qBound(0, y * 255 / crop.height() + n, 255),
                                  qBound(0, 128 + ((x / 300 + y / 300) % 2) * 60 + n, 255));
            line[x] = rgb;
        }
    }
    packedRgb = lf::bench::packedRgb(crop);
}

bool bareVips()
{
    return !lf::bench::bareVipsCell(packedRgb, crop.width(), crop.height(), QRect(), target, ppi, 1.6).isNull();
}

void BM_CellPixelsAgainstVips(benchmark::State &state)
{
    int round = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        if (round++ % 2 == 0) {
            clock.start();
            const QImage pixels = lf::cellPixels(crop, QRect(), target, ppi, sharpening);
            const double ms = clock.nsecsElapsed() / 1e6;
            if (pixels.size() != target) {
                lf::bench::skip(state, "the cell's pixels did not come");
                return;
            }
            oursMs.push_back(ms);
        } else {
            clock.start();
            const bool done = bareVips();
            const double ms = clock.nsecsElapsed() / 1e6;
            if (!done) {
                lf::bench::skip(state, "libvips alone did not resample");
                return;
            }
            vipsMs.push_back(ms);
        }
    }
}
BENCHMARK(BM_CellPixelsAgainstVips)->Iterations(12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    makeCrop();
    // Once outside the rounds: libvips started (as a run has it) and both
    // pipelines' code paged in.
    if (lf::cellPixels(crop, QRect(), target, ppi, sharpening).size() != target || !bareVips())
        lf::bench::fail("a warm-up round did not resample");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double ours = lf::bench::median(oursMs);
    const double bare = lf::bench::median(vipsMs);
    std::printf("REFERENCE cellpixels_vips_alone: %.0f ms median on %d libvips threads\n", bare,
                vips_concurrency_get());
    if (oursMs.empty() || vipsMs.empty() || bare <= 0)
        lf::bench::noMeasurement("cellpixels_24mp_to_16x20_300ppi", "<= 1.2 x libvips alone");
    else
        lf::bench::figure("cellpixels_24mp_to_16x20_300ppi", ours <= 1.2 * bare,
                          "%.0f ms median = %.2f x libvips alone (%.0f ms) (target: <= 1.2 x libvips alone)", ours,
                          ours / bare, bare);
    return lf::bench::exitStatus();
}
