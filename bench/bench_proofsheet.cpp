// A proof sheet of 200 24-megapixel portraits (JPEG, 4:5) on US Letter, 4
// across: from the press of Print (the system print dialog left out, the
// printer the one it leaves for a PDF file) to the job handed over, against
// making the 200 large thumbnails of the same files alone (as the portrait
// list makes them, side by side on as many threads). The two sides take
// turns, each three times, and the medians are compared: the proofs should
// take no more than 1.5 x the thumbnails, as their pictures are read no
// larger than their cells need.
#include "support/benchsupport.h"
#include "core/browser/thumbnailcache.h"
#include "core/printing/proofsheet.h"
#include "ui/printing/proofsheetdialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>

namespace {

constexpr int portraits = 200;

// 4382 x 5477 pixels (24 MP, 4:5): smooth gradients with a little grain,
// which compresses about like a photograph.
QImage portrait24mp(int seed)
{
    QImage image(4382, 5477, QImage::Format_RGB32);
    QRandomGenerator grain{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(grain.bounded(5u)) - 2;
            line[x] = qRgb(qBound(0, x * 255 / image.width() + n, 255),
                           qBound(0, y * 255 / image.height() + n, 255),
                           qBound(0, 128 + ((x / 300 + y / 300) % 2) * 60 + n, 255));
        }
    }
    return image;
}

void clearThumbnails()
{
    QDir(lf::thumbnailFolder(lf::ThumbnailSize::Large)).removeRecursively();
    QDir(lf::thumbnailFolder(lf::ThumbnailSize::Normal)).removeRecursively();
}

double thumbnailsSeconds(const QStringList &paths)
{
    clearThumbnails();
    QElapsedTimer timer;
    timer.start();
    QThreadPool pool;
    for (const QString &path : paths)
        pool.start([path] { lf::newThumbnail(path, lf::ThumbnailSize::Large); });
    pool.waitForDone();
    return timer.nsecsElapsed() / 1e9;
}

double proofsSeconds(const QStringList &paths, const QString &pdf, bool *printed)
{
    clearThumbnails();
    QElapsedTimer timer;
    timer.start();
    ProofSheetDialog dialog(paths);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QSizeF(dialog.media.width, dialog.media.height), QPageSize::Point, QString(),
                                  QPageSize::FuzzyMatch));
    *printed = dialog.planValid && dialog.printOn(printer) == PrintRunStatus::Printed;
    return timer.nsecsElapsed() / 1e9;
}

std::vector<double> thumbnailSamples;
std::vector<double> proofSamples;
bool allPrinted = true;

void BM_ProofSheet(benchmark::State &state)
{
    QTemporaryDir dir;
    // A handful of distinct pictures, each copied to make 200 files: every
    // file is read on its own all the same.
    QStringList paths;
    QList<QString> originals;
    for (int i = 0; i < 4; ++i) {
        const QString path = dir.filePath(QStringLiteral("original %1.jpg").arg(i));
        portrait24mp(i + 1).save(path, "JPEG", 88);
        originals.append(path);
    }
    for (int i = 0; i < portraits; ++i) {
        const QString path = dir.filePath(QStringLiteral("Child %1_%2_1.jpg").arg(i).arg(5000 + i));
        QFile::copy(originals.at(i % originals.size()), path);
        paths.append(path);
    }
    const QString pdf = dir.filePath(QStringLiteral("proofs.pdf"));
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            thumbnailSamples.push_back(thumbnailsSeconds(paths));
            bool printed = false;
            proofSamples.push_back(proofsSeconds(paths, pdf, &printed));
            allPrinted = allPrinted && printed && QFile(pdf).size() > 0;
        }
    }
    state.counters["thumbnails_s"] = lf::bench::median(thumbnailSamples);
    state.counters["proofs_s"] = lf::bench::median(proofSamples);
}
BENCHMARK(BM_ProofSheet)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    qputenv("XDG_CACHE_HOME", QDir(home.path()).filePath(QStringLiteral(".cache")).toUtf8());
    QApplication app(argc, argv);
    // The Print Center's medium: US Letter sheets.
    QSettings().setValue(QStringLiteral("printer/paper_format"), QStringLiteral("Custom size"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!allPrinted)
        lf::bench::fail("the proof sheet did not print");
    const double thumbnails = lf::bench::median(thumbnailSamples);
    const double proofs = lf::bench::median(proofSamples);
    const double ratio = thumbnails > 0 ? proofs / thumbnails : 0;
    lf::bench::figure("proofsheet_time", allPrinted && ratio > 0 && ratio <= 1.5,
                      "%.2f s for a proof sheet of %d 24 MP portraits = %.2f x the %.2f s their thumbnails take "
                      "(target: <= 1.5 x)",
                      proofs, portraits, ratio, thumbnails);
    return lf::bench::exitStatus();
}
