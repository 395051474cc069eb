// Selecting a camera photograph in the main window: a 24 and a 100
// megapixel JPEG in Adobe RGB, stored landscape with EXIF orientation 6 (a
// portrait shot upright), from the selection until the full upright picture
// is painted in the preview, against a bare QImageReader decode of the same
// file with its orientation applied; and the peak memory of that selection
// against the decoded picture's own bytes. Both sides alternate in one run.
#include "support/benchsupport.h"
#include "support/picturefixtures.h"

#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"
#include "ui/preview/portraitview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using lf::bench::median;
using lf::bench::runUntil;

struct Photo
{
    QString dir;  // a small picture (row 0), then the photograph (row 1)
    QString path;
    QSize upright;
};

QTemporaryDir *workDir = nullptr;
std::map<int, Photo> photos; // by megapixels

struct Samples
{
    std::vector<double> selectMs, decodeMs, peakRatio, decodePeakRatio;
};
std::map<int, Samples> samples;

// A photograph-like picture, stored landscape: smooth shading with fine
// grain, so the decoder does about the work of a real photograph.
QImage makePhotograph(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; x += 2) {
            const quint32 noise = random.generate();
            for (int i = 0; i < 2 && x + i < width; ++i) {
                const int grain = int((noise >> (8 * i)) & 15) - 8;
                const int r = std::clamp(70 + (x + i) * 140 / width + grain, 0, 255);
                const int g = std::clamp(50 + y * 170 / height + grain, 0, 255);
                const int b = std::clamp(190 - (x + i + y) * 140 / (width + height) + grain, 0, 255);
                line[x + i] = qRgb(r, g, b);
            }
        }
    }
    image.setColorSpace(QColorSpace::AdobeRgb);
    return image;
}

void preparePhoto(int megapixels, int width, int height)
{
    const QDir root(workDir->path());
    const QString name = QStringLiteral("mp%1").arg(megapixels);
    root.mkdir(name);
    Photo photo;
    photo.dir = root.filePath(name);
    photo.path = QDir(photo.dir).filePath(QStringLiteral("c_IMG_0001.JPG"));
    photo.upright = QSize(height, width); // orientation 6 turns it upright
    if (!lf::test::writeJpeg(photo.path, makePhotograph(width, height), 90, 6))
        std::fprintf(stderr, "could not write %s\n", qPrintable(photo.path));
    QImage small(40, 50, QImage::Format_RGB32);
    small.fill(Qt::gray);
    small.save(QDir(photo.dir).filePath(QStringLiteral("a_small.png")), "PNG");
    // A row between the two, so that the photograph is no neighbour of the
    // small picture: shown from the small one it would have been read
    // ahead, and its selection is timed from the file.
    small.save(QDir(photo.dir).filePath(QStringLiteral("b_between.png")), "PNG");
    photos[megapixels] = photo;
}

// Counts the paints of the preview that show the full-size picture: a
// preview may first show a smaller decode, which does not count.
class FullPaints : public QObject
{
public:
    FullPaints(QWidget *viewport, const MainWindow *window)
        : window(window)
    {
        viewport->installEventFilter(this);
    }
    QSize full;
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && window->pixmap.size() == full)
            ++count;
        return false;
    }

private:
    const MainWindow *window;
};

double bareDecode(const Photo &photo, double *peakRatio)
{
    const qint64 before = lf::bench::startPeak();
    QElapsedTimer timer;
    timer.start();
    QImageReader reader(photo.path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    const double ms = timer.nsecsElapsed() / 1e6;
    benchmark::DoNotOptimize(image.constBits());
    *peakRatio = image.isNull() ? 0 : double(lf::bench::peakBytes() - before) / double(image.sizeInBytes());
    return image.size() == photo.upright ? ms : -1;
}

void BM_SelectPhotograph(benchmark::State &state)
{
    const int megapixels = int(state.range(0));
    const Photo &photo = photos.at(megapixels);
    Samples &s = samples[megapixels];
    const qint64 pictureBytes = qint64(photo.upright.width()) * photo.upright.height() * 4;

    MainWindow window;
    window.portrait_dir = photo.dir;
    window.resize(1201, 800);
    window.show();
    window.rescanPortraits();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
    FullPaints paints(window.findChild<PortraitView *>(QStringLiteral("graphics_view"))->viewport(), &window);
    paints.full = photo.upright;

    int round = 0;
    for (auto _ : state) {
        // The other row first, until it is shown, so the photograph is
        // selected afresh each time.
        list->setCurrentRow(0);
        if (!runUntil([&] { return window.pixmap.size() == QSize(40, 50); }, 60000)) {
            lf::bench::skip(state, "the small picture was not shown");
            return;
        }
        runUntil([] { return false; }, 50); // its paint, and any work after it
        // The photograph left last time is let go on a worker thread.
        QThreadPool::globalInstance()->waitForDone();

        const bool bareFirst = round++ % 2 == 0;
        double bareRatio = 0;
        double bareMs = bareFirst ? bareDecode(photo, &bareRatio) : 0;

        const qint64 before = lf::bench::startPeak();
        const int paintsBefore = paints.count;
        QElapsedTimer timer;
        timer.start();
        list->setCurrentRow(2);
        const bool shown = runUntil([&] { return paints.count > paintsBefore; }, 120000);
        const double ms = timer.nsecsElapsed() / 1e6;
        const qint64 peak = lf::bench::peakBytes() - before;
        if (!shown) {
            lf::bench::skip(state, "the photograph was not painted at full size");
            return;
        }
        s.selectMs.push_back(ms);
        s.peakRatio.push_back(double(peak) / double(pictureBytes));
        state.SetIterationTime(ms / 1e3);

        if (!bareFirst)
            bareMs = bareDecode(photo, &bareRatio);
        if (bareMs < 0) {
            lf::bench::skip(state, "QImageReader did not decode the photograph upright");
            return;
        }
        s.decodeMs.push_back(bareMs);
        s.decodePeakRatio.push_back(bareRatio);
    }
    state.counters["decode_ms"] = median(s.decodeMs);
    state.counters["peak_x"] = median(s.peakRatio);
}
BENCHMARK(BM_SelectPhotograph)->Arg(24)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SelectPhotograph)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    lf::setApplicationIdentity();
    QApplication app(argc, argv);

    workDir = new QTemporaryDir;
    preparePhoto(24, 6000, 4000);
    preparePhoto(100, 12248, 8165);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const int megapixels : {24, 100}) {
        const Samples &s = samples[megapixels];
        const QByteArray speed = QStringLiteral("select_%1mp_photo_vs_decode").arg(megapixels).toLatin1();
        const QByteArray memory = QStringLiteral("select_%1mp_photo_peak_memory").arg(megapixels).toLatin1();
        if (s.selectMs.empty() || s.decodeMs.empty()) {
            lf::bench::noMeasurement(speed.constData(), "<= 1.15x");
            lf::bench::noMeasurement(memory.constData(), "<= 2.5x the decoded picture");
            continue;
        }
        std::printf("# %d MP: selection %.0f ms, QImageReader decode %.0f ms; peak %.2fx (decode alone %.2fx) of "
                    "the %.0f MiB picture\n",
                    megapixels, median(s.selectMs), median(s.decodeMs), median(s.peakRatio),
                    median(s.decodePeakRatio),
                    double(photos.at(megapixels).upright.width()) * photos.at(megapixels).upright.height() * 4
                        / (1 << 20));
        const double ratio = median(s.selectMs) / median(s.decodeMs);
        lf::bench::figure(speed.constData(), ratio <= 1.15, "%.2fx (target: <= 1.15x)", ratio);
        lf::bench::atMost(memory.constData(), s.peakRatio, 2.5, "x picture", "<= 2.5x the decoded picture");
    }
    delete workDir;
    return lf::bench::exitStatus();
}
