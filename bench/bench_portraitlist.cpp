// The portrait list on a folder of 100,000 portraits: how soon the window
// paints its first rows and lists them all, against a bare QListWidget of
// the same names (alternating, in one run), and what each row costs in
// memory beyond the thumbnails of the rows near the view. Each figure is
// printed at the end as a FIGURE line.
#include "support/benchsupport.h"
#include "ui/app/application.h"
#include "ui/app/firstpaintprobe.h"
#include "ui/browser/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kPortraits = 100000;
constexpr int kMaxBytesPerRow = 2048;
constexpr int kLinksAFile = 20000;

QTemporaryDir *workDir = nullptr;
QString portraitDir; // 100,000 hard links to one small portrait
QString emptyDir;

std::vector<double> bareMs, firstPaintMs, listedMs;
std::vector<double> bytesPerRow;
double heldThumbnails = 0;

using lf::bench::median;

// Names as downloads make them; hard links to one small JPEG, so that the
// folder is made in a second and takes no room, while every row is a real
// picture with a thumbnail of its own.
void prepareFiles()
{
    workDir = new QTemporaryDir;
    const QDir root(workDir->path());
    root.mkdir(QStringLiteral("portraits"));
    root.mkdir(QStringLiteral("empty"));
    portraitDir = root.filePath(QStringLiteral("portraits"));
    emptyDir = root.filePath(QStringLiteral("empty"));
    QImage picture(160, 200, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, int(random.bounded(256))));
    // A file system may hold no more than 65,000 links to one file (ext4).
    std::vector<QByteArray> sources;
    for (int i = 0; i < kPortraits / kLinksAFile; ++i) {
        const QString source = root.filePath(QStringLiteral("portrait%1.jpg").arg(i));
        picture.setPixel(0, 0, qRgb(i, i, i));
        picture.save(source, "JPEG", 90);
        sources.push_back(QFile::encodeName(source));
    }
    for (int i = 0; i < kPortraits; ++i) {
        const QString name = QStringLiteral("Subject%1_%2_%3.jpg").arg(i % 997).arg(200000 + i).arg(i % 7);
        const QByteArray &source = sources[size_t(i / kLinksAFile)];
        if (::link(source.constData(), QFile::encodeName(QDir(portraitDir).filePath(name)).constData()) != 0) {
            lf::bench::fail("the portrait folder could not be made");
            return;
        }
    }
}

// Heap in use (glibc's count over every arena, small and mapped blocks).
qint64 heapInUse()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// The moment window has first been painted and flushed, by the probe the
// program itself uses; made after the window's own probe, it is told
// first, so its time comes before whatever the window does after its first
// paint (the rest of a long list).
class FirstPaint
{
public:
    FirstPaint(QWidget *window, const QElapsedTimer &clock)
    {
        (new lf::FirstPaintProbe(window))->runAfterFirstPaint([this, &clock] { ms = clock.nsecsElapsed() / 1e6; });
    }
    double ms = -1;
};

// Runs the event loop until done() holds, looking after every event.
template <typename Done>
bool runUntil(Done done, int timeoutMs)
{
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// One turn of the event loop after everything already posted: what the
// view put off (its layout) has run, and input would be handled now.
void settle()
{
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    runUntil([&] { return turned; }, 10000);
}

// The bare side: a list of the folder's names, read and shown; until it has
// painted them and the event loop is free (its first paint and its full
// listing at once).
double bareList()
{
    QElapsedTimer timer;
    timer.start();
    QListWidget list;
    list.setUniformItemSizes(true);
    list.addItems(QDir(portraitDir).entryList(QDir::Files | QDir::Readable, QDir::Name));
    FirstPaint painted(&list, timer);
    list.resize(420, 800);
    list.show();
    runUntil([&] { return painted.ms >= 0; }, 60000);
    settle();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (list.count() != kPortraits)
        lf::bench::fail("the bare list did not hold every name");
    return ms;
}

void BM_ListHundredThousand(benchmark::State &state)
{
    for (auto _ : state) {
        bareMs.push_back(bareList());

        QElapsedTimer timer;
        timer.start();
        MainWindow window;
        window.portrait_dir = portraitDir;
        window.resize(1201, 800);
        window.rescanPortraits();
        auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
        FirstPaint painted(&window, timer);
        window.show();
        runUntil([&] { return painted.ms >= 0; }, 60000);
        const double first = painted.ms;
        runUntil([&] { return list->count() == kPortraits; }, 120000);
        settle();
        const double listed = timer.nsecsElapsed() / 1e6;
        firstPaintMs.push_back(first);
        listedMs.push_back(listed);
        state.SetIterationTime(listed / 1e3);
        if (list->count() != kPortraits) {
            lf::bench::skip(state, "not every portrait was listed");
            break;
        }
        // Let the thumbnails near the view come in before the window goes.
        window.waitForPicture();
        lf::bench::runUntil([] { return false; }, 300);
    }
}
BENCHMARK(BM_ListHundredThousand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The rows that show a picture of their own (not the blank every row
// starts with, nor the generic icon of a file that is no picture).
int rowsWithThumbnails(const QListWidget *list, qint64 blankKey)
{
    int held = 0;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->icon().cacheKey() != blankKey)
            ++held;
    return held;
}

// The heap the list takes for the folder: the window shown on an empty
// folder, then on the 100,000 portraits with the thumbnails of the rows near
// the view in, scrolled through from top to bottom and back to the middle
// as a user would; less the pixels of the thumbnails it holds, a row.
void BM_ListMemory(benchmark::State &state)
{
    for (auto _ : state) {
        MainWindow window;
        window.portrait_dir = emptyDir;
        window.resize(1201, 800);
        window.show();
        window.rescanPortraits();
        lf::bench::runUntil([] { return false; }, 300);
        auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
        const qint64 before = heapInUse();

        window.portrait_dir = portraitDir;
        window.rescanPortraits();
        if (list->count() != kPortraits) {
            lf::bench::skip(state, "not every portrait was listed");
            break;
        }
        window.waitForPicture();
        const qint64 blankKey = list->item(list->count() - 1)->icon().cacheKey();
        const auto settleThumbnails = [&] {
            lf::bench::runUntil([&] { return list->item(list->indexAt(QPoint(1, 1)).row())->icon().cacheKey()
                                             != blankKey; },
                                10000);
            lf::bench::runUntil([] { return false; }, 200);
        };
        settleThumbnails();
        for (const int row : {kPortraits / 4, kPortraits / 2, 3 * kPortraits / 4, kPortraits - 1, kPortraits / 2}) {
            list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
            settleThumbnails();
        }
        const int held = rowsWithThumbnails(list, blankKey);
        const qreal ratio = list->devicePixelRatioF();
        const qint64 thumbnailBytes =
            qint64(held) * qRound(MainWindow::kThumbnailEdge * ratio) * qRound(MainWindow::kThumbnailEdge * ratio) * 4;
        const qint64 after = heapInUse();
        const double perRow = double(after - before - thumbnailBytes) / kPortraits;
        bytesPerRow.push_back(perRow);
        heldThumbnails = held;
        state.counters["bytes_a_row"] = perRow;
        state.counters["thumbnails_held"] = held;
    }
}
BENCHMARK(BM_ListMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings, portraits or thumbnails.
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()) + "/.cache");
    lf::setApplicationIdentity();
    QApplication app(argc, argv);

    prepareFiles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!firstPaintMs.empty() && !bareMs.empty()) {
        std::printf("# 100,000 portraits: first paint %.0f ms, all listed %.0f ms; a bare list of the names %.0f ms\n",
                    median(firstPaintMs), median(listedMs), median(bareMs));
        const double first = median(firstPaintMs) / median(bareMs);
        lf::bench::figure("list_100000_first_paint_vs_bare_list", first <= 1.5, "%.2fx (target: <= 1.5x)", first);
        const double listed = median(listedMs) / median(bareMs);
        lf::bench::figure("list_100000_all_listed_vs_bare_list", listed <= 2.0, "%.2fx (target: <= 2x)", listed);
    } else {
        lf::bench::noMeasurement("list_100000_first_paint_vs_bare_list", "<= 1.5x");
        lf::bench::noMeasurement("list_100000_all_listed_vs_bare_list", "<= 2x");
    }
    if (!bytesPerRow.empty()) {
        std::printf("# %.0f rows held a thumbnail when measured\n", heldThumbnails);
        lf::bench::atMost("list_100000_bytes_a_row_beyond_thumbnails", bytesPerRow, kMaxBytesPerRow, " B",
                          "<= 2048 B", lf::bench::largest);
    } else {
        lf::bench::noMeasurement("list_100000_bytes_a_row_beyond_thumbnails", "<= 2048 B");
    }
    delete workDir;
    return lf::bench::exitStatus();
}
