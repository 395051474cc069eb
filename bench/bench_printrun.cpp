// A Print Center run to PDF: 99 x 5x7, 99 x 11x14 and 99 x 8x10 from a
// 24-megapixel portrait on a 24-inch roll, painted by the Print Center's own
// job painter (lf::printJob, what lf::runPrintCenterJob runs once the system
// print dialog has chosen "Print to file") on a printer prepared as the run
// prepares it. Figures: the number of distinct images the PDF embeds against the
// distinct source regions of the order (each region should be embedded once
// and drawn by reference in every cell), the file size against the sum of
// those distinct images, and the time of the run.
#include "support/benchsupport.h"
#include "core/printing/pagelayoutplanner.h"
#include "core/printing/printrenderer.h"
#include "ui/printing/printrun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QPageSize>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// 4382 x 5477 pixels (24 MP, 4:5): smooth gradients with a little grain,
// which compresses about like a photograph.
QImage portrait24mp()
{
    QImage image(4382, 5477, QImage::Format_RGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(grain.bounded(9u)) - 4;
            line[x] = qRgb(qBound(0, x * 255 / image.width() + n, 255),
                           qBound(0, y * 255 / image.height() + n, 255),
                           qBound(0, 128 + ((x / 300 + y / 300) % 2) * 60 + n, 255));
        }
    }
    return image;
}

struct RunResult
{
    double seconds = 0;
    qint64 fileBytes = 0;
    qint64 distinctImageBytes = 0;
    qint64 oneCopyBytes = 0; // one image of each distinct pixel size
    int imageUses = 0;
    int distinctImages = 0;
    int pages = 0;
    int expectedImages = 0;
    bool printed = false;
};
RunResult result;

// Sizes in pdfimages' "1.2M" / "345K" / "12B" notation.
qint64 parseSize(const QString &text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^([0-9.]+)([BKMG])$")).match(text);
    if (!m.hasMatch())
        return 0;
    double value = m.captured(1).toDouble();
    const QChar unit = m.captured(2).at(0);
    if (unit == QLatin1Char('K'))
        value *= 1024;
    else if (unit == QLatin1Char('M'))
        value *= 1024 * 1024;
    else if (unit == QLatin1Char('G'))
        value *= 1024.0 * 1024 * 1024;
    return qint64(value);
}

void measureImages(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    process.waitForFinished(600000);
    QSet<int> seen;
    QSet<QPair<int, int>> dimensions;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        bool numeric = false;
        if (f.size() < 16 || (f[0].toInt(&numeric), !numeric))
            continue;
        ++result.imageUses;
        const int object = f[10].toInt();
        if (seen.contains(object))
            continue;
        seen.insert(object);
        result.distinctImageBytes += parseSize(f[14]);
        const QPair<int, int> pixels(f[3].toInt(), f[4].toInt());
        if (!dimensions.contains(pixels)) {
            dimensions.insert(pixels);
            result.oneCopyBytes += parseSize(f[14]);
        }
    }
    result.distinctImages = int(seen.size());
}

// The distinct source regions the order's sizes cut from an image that tall:
// the whole image, or a full-height strip of the size's aspect.
int distinctRegions(const PortraitCounts &counts, int imageHeight)
{
    QSet<QPair<int, int>> regions;
    for (int i = 0; i < PortraitSizeCount; ++i) {
        if (counts[size_t(i)] == 0)
            continue;
        const PortraitSize &size = PortraitSizes[size_t(i)];
        const QRect region = lf::portraitSourceRegion(QSize(size.width, size.height), imageHeight);
        regions.insert(region.isNull() ? qMakePair(-1, -1) : qMakePair(region.x(), region.width()));
    }
    return int(regions.size());
}

void BM_PrintRunToPdf(benchmark::State &state)
{
    const QImage image = portrait24mp();
    PageLayoutPlanner planner;
    PortraitCounts counts{0, 99, 99, 99};
    result.expectedImages = distinctRegions(counts, image.height()); // before the planner takes the counts
    planner.layOut(counts, 1728, 10000);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    const PrintJob job = lf::portraitJob(planner.pages, PrintMedium{1728, 10000, true, 1, 0}, image, true);
    result.pages = int(planner.pages.size());

    // "Print now!" never sends a run to a file without the system dialog,
    // so the printer is the one that dialog leaves for a PDF file.
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QSizeF(job.medium.width, job.medium.height), QPageSize::Point, QString(),
                                      QPageSize::FuzzyMatch));
        result.printed = lf::printJob(printer, job) == PrintRunStatus::Printed;
        result.seconds = timer.nsecsElapsed() / 1e9;
    }
    result.fileBytes = QFileInfo(pdf).size();
    measureImages(pdf);
    state.counters["pages"] = result.pages;
    state.counters["file_MB"] = result.fileBytes / 1e6;
}
BENCHMARK(BM_PrintRunToPdf)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Against one copy of each distinct image: a job that embeds a copy per
    // cell is as large as the sum of its embedded images, not as one copy.
    const double ratio = result.oneCopyBytes > 0 ? double(result.fileBytes) / result.oneCopyBytes : 0;
    const bool printed = result.printed && result.imageUses > 0;
    if (!result.printed)
        lf::bench::fail("the Print Center run did not print");
    lf::bench::figure("printrun_distinct_images", printed && result.distinctImages <= result.expectedImages,
                      "%d distinct images embedded for %d image uses (target: <= %d, one per distinct source "
                      "region)",
                      result.distinctImages, result.imageUses, result.expectedImages);
    lf::bench::figure("printrun_pdf_size", printed && ratio > 0 && ratio <= 1.5,
                      "%.1f MB = %.2f x one copy of each differently sized image (%.1f MB; %d image uses on %d "
                      "pages) (target: <= 1.5 x)",
                      result.fileBytes / 1e6, ratio, result.oneCopyBytes / 1e6, result.imageUses, result.pages);
    lf::bench::figure("printrun_pdf_time", printed && result.seconds <= 5.0,
                      "%.2f s for 297 cells from a 24 MP portrait (target: <= 5 s)", result.seconds);
    return lf::bench::exitStatus();
}
