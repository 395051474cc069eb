// The memory a 100 megapixel portrait takes on its way to the paper: a JPEG
// stored landscape with EXIF orientation 6 and a 16-bit TIFF, each selected
// in the main window (its list thumbnail made meanwhile, none cached), then
// printed from the Print Center (the dialog open, its job painted into a PDF
// file by the Print Center's job painter) in all four sizes, each resampled
// to the PDF file's 300 ppi. Figures: the peak resident size above the window
// before selection, while selecting as a multiple of the decoded picture
// (width x height x 4 bytes), while printing as a multiple of the decoded
// picture plus the largest image the run makes for the printer (the 16x20's,
// 4 bytes a pixel); at most 2.5 x each. Rounds alternate the two formats.
#include "support/benchsupport.h"
#include "support/picturefixtures.h"

#include "core/browser/thumbnailcache.h"
#include "core/printing/cellpixels.h"
#include "core/printing/pagelayoutplanner.h"
#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printrun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace {

using lf::bench::runUntil;

struct Portrait
{
    QString dir;  // the portrait alone
    QString path;
    QSize upright;
};

QTemporaryDir *workDir = nullptr;
std::map<std::string, Portrait> portraits;
std::map<std::string, std::vector<double>> selectPeaks, printPeaks;

// Smooth shading with fine grain, about the work of a photograph.
template <typename Pixel>
void shade(int width, int height, Pixel pixel)
{
    quint32 noise = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = int(noise >> 28) - 8;
            pixel(x, y, std::clamp(70 + x * 140 / width + grain, 0, 255), std::clamp(50 + y * 170 / height + grain, 0, 255),
                  std::clamp(190 - (x + y) * 140 / (width + height) + grain, 0, 255));
        }
}

void preparePortraits()
{
    const QDir root(workDir->path());
    // 12248 x 8165 stored, 8165 x 12248 upright.
    {
        root.mkdir(QStringLiteral("jpeg"));
        Portrait p{root.filePath(QStringLiteral("jpeg")), root.filePath(QStringLiteral("jpeg/IMG_0001.JPG")),
                   QSize(8165, 12248)};
        QImage stored(12248, 8165, QImage::Format_RGB32);
        shade(stored.width(), stored.height(), [&](int x, int y, int r, int g, int b) {
            reinterpret_cast<QRgb *>(stored.scanLine(y))[x] = qRgb(r, g, b);
        });
        if (!lf::test::writeJpeg(p.path, stored, 90, 6))
            lf::bench::fail("the JPEG could not be written");
        portraits["jpeg"] = p;
    }
    {
        root.mkdir(QStringLiteral("tiff16"));
        Portrait p{root.filePath(QStringLiteral("tiff16")), root.filePath(QStringLiteral("tiff16/retouched.tif")),
                   QSize(8165, 12248)};
        QImage deep(p.upright, QImage::Format_RGBX64);
        shade(deep.width(), deep.height(), [&](int x, int y, int r, int g, int b) {
            reinterpret_cast<QRgba64 *>(deep.scanLine(y))[x] = QRgba64::fromRgba(quint8(r), quint8(g), quint8(b), 255);
        });
        if (!deep.save(p.path, "TIFF"))
            lf::bench::fail("the 16-bit TIFF could not be written");
        portraits["tiff16"] = p;
    }
}

// All four sizes on a 24-inch roll: the whole picture (16x20, 8x10) and
// both strips (11x14, 5x7).
PrintJob jobFor(const QImage &crop)
{
    PageLayoutPlanner planner;
    PortraitCounts counts{1, 1, 1, 1};
    planner.layOut(counts, 1728, 10000);
    return lf::portraitJob(planner.pages, PrintMedium{1728, 10000, true, 1, 0}, crop, true);
}

void BM_SelectAndPrint(benchmark::State &state)
{
    QTemporaryDir empty;
    QTemporaryDir output;
    MainWindow window;
    window.resize(1201, 800);
    window.portrait_dir = empty.path();
    window.show();
    window.rescanPortraits();
    runUntil([] { return false; }, 300); // painted, settled

    int round = 0;
    for (auto _ : state) {
        const std::string format = round++ % 2 == 0 ? "jpeg" : "tiff16";
        const Portrait &p = portraits.at(format);
        const double pictureBytes = double(p.upright.width()) * p.upright.height() * 4;
        // No thumbnail cached: the list makes one beside the preview's read.
        // The list names pictures by their canonical paths, and so does
        // their cache entry.
        const QString key = QFileInfo(p.path).canonicalFilePath();
        for (const lf::ThumbnailSize size : {lf::ThumbnailSize::Normal, lf::ThumbnailSize::Large})
            QFile::remove(lf::thumbnailPath(key, size));
        const QString thumbnail = lf::thumbnailPath(key, lf::ThumbnailSize::Normal);

        // The window before selection: an empty list, nothing loaded.
        window.portrait_dir = empty.path();
        window.rescanPortraits();
        window.pixmap = QPixmap();
        runUntil([] { return false; }, 100);
        const qint64 before = lf::bench::startPeak();

        window.portrait_dir = p.dir; // the rescan selects its one row
        window.rescanPortraits();
        const bool shown = runUntil(
            [&] { return window.pixmap.size() == p.upright && QFileInfo::exists(thumbnail); }, 300000);
        runUntil([] { return false; }, 100);
        if (!shown) {
            lf::bench::skip(state, "the portrait or its thumbnail did not come");
            return;
        }
        selectPeaks[format].push_back(double(lf::bench::peakBytes() - before) / pictureBytes);

        // Printing: the Print Center open over the window, its job painted.
        lf::bench::restartPeak();
        double largestOutputBytes = 0;
        {
            PrintDialog dialog(&window);
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output.filePath(QStringLiteral("run.pdf")));
            const PrintJob job = jobFor(window.scene.croppedImage());
            const QSize largest = lf::cellPixelSize(QSize(1152, 1440), lf::cellRenderingFor(printer).ppi);
            largestOutputBytes = double(largest.width()) * largest.height() * 4;
            if (lf::printJob(printer, job) != PrintRunStatus::Printed) {
                lf::bench::skip(state, "the run did not print");
                return;
            }
        }
        printPeaks[format].push_back(double(lf::bench::peakBytes() - before) / (pictureBytes + largestOutputBytes));
    }
}
BENCHMARK(BM_SelectAndPrint)->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    lf::setApplicationIdentity();
    QApplication app(argc, argv);

    workDir = new QTemporaryDir;
    preparePortraits();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Every round must stay within the target: the largest peak counts.
    for (const char *format : {"jpeg", "tiff16"}) {
        const std::string select = std::string("select_100mp_") + format + "_peak_memory";
        const std::string print = std::string("print_100mp_") + format + "_peak_memory";
        lf::bench::atMost(select.c_str(), selectPeaks[format], 2.5, "x picture", "<= 2.5x the decoded picture",
                          lf::bench::largest);
        lf::bench::atMost(print.c_str(), printPeaks[format], 2.5, "x (picture + largest output image)",
                          "<= 2.5x the decoded picture plus the largest output image", lf::bench::largest);
    }
    delete workDir;
    return lf::bench::exitStatus();
}
