// A print run to PDF: 99 x 5x7, 99 x 11x14 and 99 x 8x10 from a 24-megapixel
// portrait on a 24-inch roll. Figures: the time of the run, and the file size
// against the sum of the distinct embedded images (each source region is cut
// once, so the file should hold about one copy of each).
#include "printing/pagelayoutplanner.h"
#include "printing/printrenderer.h"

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
#include <QTemporaryDir>

#include <cstdio>

namespace {

// 4382 x 5477 pixels (24 MP, 4:5): smooth gradients with a little grain,
// which compresses about like a photograph.
QPixmap portrait24mp()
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
    return QPixmap::fromImage(image);
}

struct RunResult
{
    double seconds = 0;
    qint64 fileBytes = 0;
    qint64 distinctImageBytes = 0;
    int imageUses = 0;
    int distinctImages = 0;
    int pages = 0;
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
    }
    result.distinctImages = int(seen.size());
}

void BM_PrintRunToPdf(benchmark::State &state)
{
    const QPixmap image = portrait24mp();
    PageLayoutPlanner planner;
    PortraitCounts counts{0, 99, 99, 99};
    planner.layOut(counts, 1728, 10000);
    const PrintMedium medium{1728, 10000, true, 1, 0};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        lf::paintPages(printer, planner.pages, medium, image, true, &result.pages);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double ratio = result.distinctImageBytes > 0 ? double(result.fileBytes) / result.distinctImageBytes : 0;
    std::printf("FIGURE printrun_pdf_size: %.1f MB = %.2f x the %d distinct embedded images (%.1f MB; "
                "%d image uses on %d pages) (target: <= 1.5 x) %s\n",
                result.fileBytes / 1e6, ratio, result.distinctImages, result.distinctImageBytes / 1e6,
                result.imageUses, result.pages, ratio > 0 && ratio <= 1.5 ? "PASS" : "MISS");
    std::printf("FIGURE printrun_pdf_time: %.2f s for 297 cells from a 24 MP portrait (target: <= 5 s) %s\n",
                result.seconds, result.seconds <= 5.0 ? "PASS" : "MISS");
    return 0;
}
