// A newcomer's order from a 24-megapixel 4:5 portrait, 1 x 16x20, 0 x 11x14,
// 2 x 8x10 and 4 x 5x7 on a 24-inch roll, from the press of print to the job
// handed over: the Print Center's job made from its plan (lf::portraitJob)
// and painted by its job painter (lf::printJob, what the Print Center runs
// once the system print dialog has chosen "Print to file") into a PDF file,
// its cells resampled to 300 ppi and sharpened (Standard, glossy) as kept
// for that printer. The baseline: libvips alone resampling and sharpening
// the order's distinct images (16x20 and 8x10 of the whole crop, 5x7 of its
// strip) from packed RGB, plus a bare QPdfWriter writing each once,
// losslessly, on a page of its own. Rounds alternate the two. Target: median
// at most 1.3 x the baseline.
#include "support/barevips.h"
#include "support/benchsupport.h"

#include "core/printing/cellpixels.h"
#include "core/printing/outputquality.h"
#include "core/printing/pagelayoutplanner.h"
#include "core/printing/printrenderer.h"
#include "ui/app/application.h"
#include "ui/printing/printrun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int ppi = 300;
constexpr double sharpenAmount = 1.6; // Standard on glossy paper

QImage portrait;
std::vector<unsigned char> packed;
PageList pages;
QTemporaryDir *output = nullptr;
std::vector<double> oursMs, bareMs;

QImage portrait24mp()
{
    QImage image(4382, 5477, QImage::Format_RGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(grain.bounded(9u)) - 4;
            line[x] = qRgb(qBound(0, x * 255 / image.width() + n, 255), qBound(0, y * 255 / image.height() + n, 255),
                           qBound(0, 128 + ((x / 300 + y / 300) % 2) * 60 + n, 255));
        }
    }
    return image;
}

const PrintMedium roll{1728, 10000, true, 1, 0};

bool printCenterRun()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output->filePath(QStringLiteral("order.pdf")));
    printer.setPageSize(QPageSize(QSizeF(roll.width, roll.height), QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    const PrintJob job = lf::portraitJob(pages, roll, portrait, true, QStringLiteral("Bench_1: the order"));
    return lf::printJob(printer, job) == PrintRunStatus::Printed
           && QFileInfo(printer.outputFileName()).size() > 0;
}

bool bareRun()
{
    // The distinct images of the order, each as its cells print it.
    const QSize cells[] = {QSize(1152, 1440), QSize(576, 720), QSize(360, 504)};
    QPdfWriter writer(output->filePath(QStringLiteral("bare.pdf")));
    writer.setResolution(72);
    QPainter painter;
    bool first = true;
    for (const QSize &cell : cells) {
        const QImage pixels =
            lf::bench::bareVipsCell(packed, portrait.width(), portrait.height(),
                                    lf::portraitSourceRegion(cell, portrait.height()), lf::cellPixelSize(cell, ppi), ppi,
                                    sharpenAmount);
        if (pixels.isNull())
            return false;
        writer.setPageSize(QPageSize(QSizeF(cell), QPageSize::Point, QString(), QPageSize::FuzzyMatch));
        if (first) {
            if (!painter.begin(&writer))
                return false;
            painter.setRenderHint(QPainter::LosslessImageRendering);
            first = false;
        } else if (!writer.newPage()) {
            return false;
        }
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(cell)), pixels);
    }
    return painter.end();
}

void BM_OrderToSubmitted(benchmark::State &state)
{
    int round = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const bool ours = round++ % 2 == 0;
        const bool done = ours ? printCenterRun() : bareRun();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!done) {
            lf::bench::skip(state, ours ? "the Print Center run did not print" : "the baseline did not write");
            return;
        }
        (ours ? oursMs : bareMs).push_back(ms);
    }
}
BENCHMARK(BM_OrderToSubmitted)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    lf::setApplicationIdentity();
    QApplication app(argc, argv);
    output = new QTemporaryDir;
    {
        // A PDF file's printer, kept under no queue's name, sharpens Standard
        // for glossy paper.
        QSettings store;
        lf::PrinterOutputChoice choice;
        choice.sharpening = {lf::SharpeningStrength::Standard, lf::SharpeningPaper::Glossy};
        lf::savePrinterOutput(store, QString(), choice);
    }
    portrait = portrait24mp();
    packed = lf::bench::packedRgb(portrait);
    PageLayoutPlanner planner;
    PortraitCounts counts{1, 0, 2, 4};
    planner.layOut(counts, roll.width, roll.height);
    pages = planner.pages;
    // Once outside the rounds, both sides paged in.
    if (!printCenterRun() || !bareRun())
        lf::bench::fail("a warm-up round did not print");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double ours = lf::bench::median(oursMs);
    const double bare = lf::bench::median(bareMs);
    if (oursMs.empty() || bareMs.empty() || bare <= 0)
        lf::bench::noMeasurement("printorder_press_to_submitted", "<= 1.3 x libvips and QPdfWriter alone");
    else
        lf::bench::figure("printorder_press_to_submitted", ours <= 1.3 * bare,
                          "%.0f ms median = %.2f x libvips and QPdfWriter alone (%.0f ms) (target: <= 1.3 x)", ours,
                          ours / bare, bare);
    delete output;
    return lf::bench::exitStatus();
}
