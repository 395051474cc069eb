// The portrait browser's speed: dragging the crop frame over a 24-megapixel
// portrait, previewing a 24-megapixel JPEG (the first, scaled-down picture and
// the full one), rescanning a directory of 10,000 files, a folder of 1,000
// pictures filling in the thumbnails on screen (cold and warm cache) and arrowing
// through 50 portraits of 24 megapixels, and files another program drops
// into the watched folder (one, and a thousand at once). Each figure is
// printed at the end as a FIGURE line.
#include "support/benchsupport.h"
#include "ui/app/application.h"
#include "ui/app/firstpaintprobe.h"
#include "ui/browser/mainwindow.h"
#include "core/browser/folderwatcher.h"
#include "core/browser/thumbnailcache.h"
#include "ui/preview/portraitpixmapitem.h"
#include "ui/preview/portraitrectitem.h"
#include "ui/preview/portraitscene.h"
#include "ui/preview/portraitview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <functional>
#include <vector>

namespace {

constexpr int kPortraitWidth = 4000; // 24 megapixels, portrait orientation
constexpr int kPortraitHeight = 6000;
constexpr int kListedFiles = 10000;
constexpr int kThumbnailFiles = 1000;
constexpr int kArrowedPortraits = 50;

QTemporaryDir *workDir = nullptr;
QString jpegPath;        // the 24-megapixel JPEG
QString previewDir;      // a small picture, another, then the JPEG
QString listingDir;      // 10,000 entries, a third of them links
QString thumbnailDir;    // 1,000 pictures of 1,000 x 1,250
QString arrowDir;        // 50 copies of the 24-megapixel JPEG
QString dropSourceDir;   // 1,000 pictures of 400 x 500, to drop into a watched folder
QString smallJpegPath;   // one of them
std::vector<double> dragMs, previewMs, sharpMs, fullMs, readMs, rescanMs, bareMs;
std::vector<double> coldStallMs, warmStallMs, warmFillMs, coldFillMs, arrowStallMs;
std::vector<double> uncachedPreviewMs, scaledReadMs;
std::vector<double> keyToFullMs, keyStallMs, keyReadMs;
std::vector<double> droppedListedMs, droppedRefreshMs;
std::vector<double> burstRescans, burstStallMs, burstListedMs, burstRefreshMs;

using lf::bench::median;

// A photograph-like picture: smooth shading with fine grain, so that the
// JPEG decoder does about the work of a real portrait.
QImage makePortrait()
{
    QImage image(kPortraitWidth, kPortraitHeight, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < kPortraitHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kPortraitWidth; ++x) {
            const int grain = int(random.generate() & 15) - 8;
            const int r = std::clamp(60 + x * 150 / kPortraitWidth + grain, 0, 255);
            const int g = std::clamp(40 + y * 180 / kPortraitHeight + grain, 0, 255);
            const int b = std::clamp(200 - (x + y) * 150 / (kPortraitWidth + kPortraitHeight) + grain, 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

void prepareFiles()
{
    workDir = new QTemporaryDir;
    const QDir root(workDir->path());

    root.mkdir(QStringLiteral("preview"));
    previewDir = root.filePath(QStringLiteral("preview"));
    jpegPath = QDir(previewDir).filePath(QStringLiteral("c_portrait.jpg"));
    makePortrait().save(jpegPath, "JPEG", 90);
    QImage small(40, 50, QImage::Format_RGB32);
    small.fill(Qt::gray);
    small.save(QDir(previewDir).filePath(QStringLiteral("a_small.png")), "PNG");
    // A row between them, so that the JPEG is no neighbour of the small
    // picture: shown from the small one it would have been read ahead, and
    // its selection is timed from the file.
    small.save(QDir(previewDir).filePath(QStringLiteral("b_between.png")), "PNG");

    root.mkdir(QStringLiteral("thumbnails"));
    thumbnailDir = root.filePath(QStringLiteral("thumbnails"));
    {
        QImage picture = makePortrait().scaled(1000, 1250);
        const QString first = QDir(thumbnailDir).filePath(QStringLiteral("Subject_0000.jpg"));
        picture.save(first, "JPEG", 90);
        for (int i = 1; i < kThumbnailFiles; ++i)
            QFile::copy(first, QDir(thumbnailDir).filePath(QStringLiteral("Subject_%1.jpg").arg(i, 4, 10, QLatin1Char('0'))));
    }
    root.mkdir(QStringLiteral("dropsource"));
    dropSourceDir = root.filePath(QStringLiteral("dropsource"));
    {
        const QImage picture = makePortrait().scaled(400, 500);
        smallJpegPath = QDir(dropSourceDir).filePath(QStringLiteral("Drop_0000.jpg"));
        picture.save(smallJpegPath, "JPEG", 90);
        for (int i = 1; i < kThumbnailFiles; ++i)
            QFile::copy(smallJpegPath, QDir(dropSourceDir).filePath(QStringLiteral("Drop_%1.jpg").arg(i, 4, 10, QLatin1Char('0'))));
    }
    root.mkdir(QStringLiteral("arrow"));
    arrowDir = root.filePath(QStringLiteral("arrow"));
    for (int i = 0; i < kArrowedPortraits; ++i)
        QFile::copy(jpegPath, QDir(arrowDir).filePath(QStringLiteral("Portrait_%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));

    // Two thirds plain files, one third links to files elsewhere (as adding
    // a picture from outside removable media makes them).
    root.mkdir(QStringLiteral("listing"));
    root.mkdir(QStringLiteral("elsewhere"));
    listingDir = root.filePath(QStringLiteral("listing"));
    const QDir listing(listingDir);
    const QDir elsewhere(root.filePath(QStringLiteral("elsewhere")));
    for (int i = 0; i < kListedFiles; ++i) {
        const QString name = QStringLiteral("Subject%1_%2_%3.jpg").arg(i % 97).arg(100000 + i).arg(i);
        if (i % 3 == 2) {
            QFile target(elsewhere.filePath(name));
            target.open(QIODevice::WriteOnly);
            target.write("x");
            target.close();
            QFile::link(target.fileName(), listing.filePath(name + QStringLiteral(".lnk")));
        } else {
            QFile file(listing.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget, std::function<void()> onPaint = {})
        : onPaint(std::move(onPaint))
    {
        widget->installEventFilter(this);
    }
    int count = 0;
    std::function<void()> onPaint;
    QRect area; // of the last paint

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
            area = static_cast<QPaintEvent *>(event)->rect();
            if (onPaint)
                onPaint();
        }
        return false;
    }
};

// Runs the event loop until the widget has been repainted after before.
void waitForPaint(const PaintCounter &counter, int before)
{
    QElapsedTimer guard;
    guard.start();
    while (counter.count == before && guard.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void sendMouse(QWidget *viewport, QEvent::Type type, const QPointF &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void BM_CropFrameDrag(benchmark::State &state)
{
    MainWindow window;
    window.show_crop_frame = true;
    const QPixmap picture(jpegPath);
    window.scene.showPortrait(picture);
    PortraitView view;
    view.setScene(&window.scene);
    view.resize(1200, 800);
    view.show();
    QCoreApplication::processEvents();
    view.fitInView(window.scene.sceneRect(), Qt::KeepAspectRatio);

    // Shrink the frame so it has room to move, then grab its middle.
    window.scene.frame->setRect(QRectF(500, 1000, 2400, 3000));
    QCoreApplication::processEvents();
    QWidget *viewport = view.viewport();
    PaintCounter paints(viewport);
    const QPointF grab = view.mapFromScene(QPointF(1700, 2500));
    sendMouse(viewport, QEvent::MouseButtonPress, grab, Qt::LeftButton);

    int step = 0;
    int moved = 0;
    for (auto _ : state) {
        const QRectF frameBefore = window.scene.frame->rect();
        // Back and forth over 40 view pixels: every move changes the frame.
        ++step;
        const int offset = (step / 40) % 2 ? 40 - step % 40 : step % 40;
        const QPointF to = grab + QPointF(offset, offset / 2);
        const int before = paints.count;
        QElapsedTimer timer;
        timer.start();
        sendMouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
        waitForPaint(paints, before);
        const double ms = timer.nsecsElapsed() / 1e6;
        dragMs.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        moved += window.scene.frame->rect() != frameBefore;
    }
    if (moved < int(state.iterations()) / 2)
        lf::bench::skip(state, "the frame did not follow the mouse");
    state.counters["moves"] = moved;
    state.counters["painted_px"] = paints.area.width() * paints.area.height();
    sendMouse(viewport, QEvent::MouseButtonRelease, grab, Qt::NoButton);
}
BENCHMARK(BM_CropFrameDrag)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// Runs the event loop until done() holds or the time is up. Unlike
// lf::bench::runUntil, which looks every 5 ms, it looks after every event:
// the times here are read the moment it returns.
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

// The longest the event loop went without turning, measured by a timer
// that wants to run every millisecond.
class StallMeter
{
public:
    StallMeter()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const double ms = since.nsecsElapsed() / 1e6;
            longest = std::max(longest, ms);
            since.restart();
        });
    }
    void start()
    {
        longest = 0;
        since.start();
        timer.start();
    }
    double stop()
    {
        timer.stop();
        return std::max(longest, since.nsecsElapsed() / 1e6);
    }

private:
    QTimer timer;
    QElapsedTimer since;
    double longest = 0;
};

void BM_SelectRowPreview(benchmark::State &state)
{
    MainWindow window;
    window.portrait_dir = previewDir;
    window.resize(1201, 800);
    window.show();
    window.rescanPortraits();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
    QWidget *viewport = window.findChild<PortraitView *>(QStringLiteral("graphics_view"))->viewport();
    PaintCounter paints(viewport);
    runUntil([&] { return !window.isPicturePending(); }, 5000);
    const QString jpegKey = QFileInfo(jpegPath).canonicalFilePath();
    // Notes a paint of the preview while the scene shows the JPEG (its
    // stand-in or itself); the paint is done when the event loop returns.
    // A sharp preview is the scaled-down decode (or the picture), not the
    // list's thumbnail.
    bool paintedShown = false;
    bool paintedSharp = false;
    PaintCounter shownPaints(viewport, [&] {
        if (window.scene.shownKey() == jpegKey) {
            paintedShown = true;
            if (window.scene.pixmapItem && window.scene.pixmapItem->pixmap().width() > 256)
                paintedSharp = true;
        }
    });
    // As the user meets it: the list's thumbnails made before a row is chosen.
    runUntil([&] { return !lf::cachedThumbnail(jpegKey, lf::ThumbnailSize::Normal).isNull(); }, 10000);

    for (auto _ : state) {
        // The reader alone on the same file, interleaved so both see the
        // same machine state.
        QElapsedTimer readTimer;
        readTimer.start();
        const QImage image = QImageReader(jpegPath).read();
        readMs.push_back(readTimer.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(image.constBits());

        list->setCurrentRow(0);
        runUntil([&] { return !window.isPicturePending(); }, 5000);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        list->setCurrentRow(2);
        // The first picture of the portrait on screen: a paint while the
        // scene shows it (stand-in or picture), finished.
        paintedShown = false;
        paintedSharp = false;
        runUntil([&] { return paintedShown; }, 5000);
        const double ms = timer.nsecsElapsed() / 1e6;
        runUntil([&] { return paintedSharp; }, 5000);
        sharpMs.push_back(timer.nsecsElapsed() / 1e6);
        runUntil([&] { return !window.isPicturePending(); }, 10000);
        runUntil([&] { return paints.count > 0 && !window.scene.showsPreview(); }, 1000);
        fullMs.push_back(timer.nsecsElapsed() / 1e6);
        previewMs.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        if (window.pixmap.size() != QSize(kPortraitWidth, kPortraitHeight))
            lf::bench::skip(state, "the portrait was not loaded");
    }
    state.counters["read_ms"] = median(readMs);
    state.counters["sharp_ms"] = median(sharpMs);
    state.counters["full_ms"] = median(fullMs);
}
BENCHMARK(BM_SelectRowPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The first preview of a 24-megapixel JPEG whose thumbnail is not in the
// cache (a picture just added), against Qt's own read of it scaled down to
// the view, the least a first look can cost; alternating.
void BM_SelectRowPreviewUncached(benchmark::State &state)
{
    MainWindow window;
    window.portrait_dir = previewDir;
    window.resize(1201, 800);
    window.show();
    window.rescanPortraits();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
    auto *view = window.findChild<PortraitView *>(QStringLiteral("graphics_view"));
    runUntil([&] { return !window.isPicturePending(); }, 5000);
    const QString jpegKey = QFileInfo(jpegPath).canonicalFilePath();
    // The list's own thumbnails made first, so that they do not run beside
    // the measured reads; then the JPEG's taken out of the cache.
    runUntil([&] { return !lf::cachedThumbnail(jpegKey, lf::ThumbnailSize::Normal).isNull(); }, 10000);
    bool paintedShown = false;
    PaintCounter shownPaints(view->viewport(), [&] {
        if (window.scene.shownKey() == jpegKey)
            paintedShown = true;
    });

    for (auto _ : state) {
        for (const lf::ThumbnailSize size : {lf::ThumbnailSize::Normal, lf::ThumbnailSize::Large})
            QFile::remove(lf::thumbnailPath(jpegKey, size));
        const QSize fitInto = view->fitArea();
        QElapsedTimer readTimer;
        readTimer.start();
        QImageReader reader(jpegPath);
        reader.setScaledSize(reader.size().scaled(fitInto, Qt::KeepAspectRatio));
        const QImage scaled = reader.read();
        scaledReadMs.push_back(readTimer.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(scaled.constBits());

        list->setCurrentRow(0);
        runUntil([&] { return !window.isPicturePending(); }, 5000);
        QCoreApplication::processEvents();
        paintedShown = false;
        QElapsedTimer timer;
        timer.start();
        list->setCurrentRow(2);
        runUntil([&] { return paintedShown; }, 5000);
        const double ms = timer.nsecsElapsed() / 1e6;
        uncachedPreviewMs.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        runUntil([&] { return !window.isPicturePending(); }, 10000);
        if (!paintedShown)
            lf::bench::skip(state, "the portrait was not shown");
    }
    state.counters["scaled_read_ms"] = median(scaledReadMs);
}
BENCHMARK(BM_SelectRowPreviewUncached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// True when no row on screen shows the blank it starts with any more (rows
// far from the view hold no thumbnail).
bool thumbnailsShown(const QListWidget *list, qint64 blankKey)
{
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    if (!top.isValid())
        return list->count() == 0;
    const QModelIndex bottom = list->indexAt(QPoint(1, list->viewport()->height() - 2));
    const int last = bottom.isValid() ? bottom.row() : list->count() - 1;
    for (int i = top.row(); i <= last; ++i)
        if (list->item(i)->icon().cacheKey() == blankKey)
            return false;
    return true;
}

// Opens a window on the folder of 1,000 pictures and waits until every
// thumbnail on screen shows; returns the time from show, and the longest stall.
double fillThumbnails(double *stallMs)
{
    MainWindow window;
    window.portrait_dir = thumbnailDir;
    window.resize(1201, 800);
    StallMeter meter;
    QElapsedTimer timer;
    timer.start();
    window.rescanPortraits();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
    const qint64 blankKey = list->item(0)->icon().cacheKey();
    // From the window's first paint on (the start-up before it is the
    // start-up benchmark's): the thumbnails are made after it.
    PaintCounter listPaints(list->viewport());
    window.show();
    runUntil([&] { return listPaints.count > 0; }, 10000);
    meter.start();
    // Looked at every 25 ms only: the look itself runs on the GUI thread.
    double filledMs = -1;
    QTimer look;
    look.setInterval(25);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (filledMs < 0 && thumbnailsShown(list, blankKey))
            filledMs = timer.nsecsElapsed() / 1e6;
    });
    look.start();
    runUntil([&] { return filledMs >= 0; }, 120000);
    *stallMs = meter.stop();
    return filledMs;
}

void BM_ThousandThumbnails(benchmark::State &state)
{
    for (auto _ : state) {
        // Cold: no thumbnail in the cache; then warm: all of them there.
        QDir(lf::thumbnailFolder(lf::ThumbnailSize::Normal)).removeRecursively();
        double stall = 0;
        const double cold = fillThumbnails(&stall);
        double warmStall = 0;
        const double warm = fillThumbnails(&warmStall);
        if (cold < 0 || warm < 0) {
            lf::bench::skip(state, "not every thumbnail was shown");
            break;
        }
        coldFillMs.push_back(cold);
        coldStallMs.push_back(stall);
        warmFillMs.push_back(warm);
        warmStallMs.push_back(warmStall);
        state.SetIterationTime(warm / 1e3);
    }
    state.counters["cold_fill_ms"] = median(coldFillMs);
    state.counters["cold_stall_ms"] = lf::bench::largest(coldStallMs);
    state.counters["warm_stall_ms"] = lf::bench::largest(warmStallMs);
}
BENCHMARK(BM_ThousandThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Shows the window on the 50 portraits, its list focused, and waits for the
// first picture; returns the list.
QListWidget *showArrowWindow(MainWindow &window)
{
    window.portrait_dir = arrowDir;
    window.resize(1201, 800);
    window.show_crop_frame = true;
    window.rescanPortraits();
    window.show();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
    list->setFocus();
    runUntil([&] { return !window.isPicturePending(); }, 10000);
    return list;
}

// One press and release of the down arrow on the list.
void pressDown(QListWidget *list)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &release);
}

void BM_ArrowThroughPortraits(benchmark::State &state)
{
    for (auto _ : state) {
        MainWindow window;
        QListWidget *list = showArrowWindow(window);
        StallMeter meter;
        meter.start();
        // Down arrow ten times a second, as a key held down a little slowly.
        int pressed = 0;
        QTimer arrow;
        arrow.setInterval(100);
        QObject::connect(&arrow, &QTimer::timeout, [&] {
            pressDown(list);
            ++pressed;
        });
        arrow.start();
        runUntil([&] { return pressed >= kArrowedPortraits - 1; }, 60000);
        arrow.stop();
        runUntil([&] { return !window.isPicturePending(); }, 10000);
        const double stall = meter.stop();
        arrowStallMs.push_back(stall);
        state.SetIterationTime(stall / 1e3);
        if (list->currentRow() != kArrowedPortraits - 1 || window.pixmap.size() != QSize(kPortraitWidth, kPortraitHeight))
            lf::bench::skip(state, "the arrows did not reach the last portrait");
    }
}
BENCHMARK(BM_ArrowThroughPortraits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// Arrowing down through 50 portraits of 24 megapixels at one key every
// 300 ms, as a user looks at each: from each key to the paint of that
// portrait's full picture, and the longest stall; beside it, alternating,
// Qt's own read of one of them, what each key would wait for without the
// neighbours read ahead.
void BM_ArrowReadAhead(benchmark::State &state)
{
    for (auto _ : state) {
        MainWindow window;
        QListWidget *list = showArrowWindow(window);
        auto *view = window.findChild<PortraitView *>(QStringLiteral("graphics_view"));
        // A paint showing the current row's full picture ends its wait, once
        // that paint is done: the filter sees the event before the view
        // paints, and a call queued from it runs right after.
        QElapsedTimer sinceKey;
        bool waiting = false;
        bool painting = false; // the paint that ends the wait is under way
        PaintCounter paints(view->viewport(), [&] {
            const QListWidgetItem *current = list->currentItem();
            if (waiting && !painting && current && !window.scene.showsPreview()
                && window.scene.shownKey() == current->data(CanonicalPathRole).toString()) {
                painting = true;
                QTimer::singleShot(0, &paints, [&] {
                    keyToFullMs.push_back(sinceKey.nsecsElapsed() / 1e6);
                    waiting = false;
                    painting = false;
                });
            }
        });
        StallMeter meter;
        meter.start();
        int pressed = 0;
        QTimer arrow;
        arrow.setInterval(300);
        QObject::connect(&arrow, &QTimer::timeout, [&] {
            if (waiting)
                keyToFullMs.push_back(1e9); // never painted before the next key
            waiting = true;
            sinceKey.start();
            pressDown(list);
            ++pressed;
        });
        arrow.start();
        runUntil([&] { return pressed >= kArrowedPortraits - 1; }, 60000);
        arrow.stop();
        runUntil([&] { return !waiting; }, 10000);
        keyStallMs.push_back(meter.stop());
        if (waiting)
            keyToFullMs.push_back(1e9);
        state.SetIterationTime(lf::bench::largest(keyToFullMs) / 1e3);
        if (list->currentRow() != kArrowedPortraits - 1)
            lf::bench::skip(state, "the arrows did not reach the last portrait");

        QElapsedTimer read;
        read.start();
        const QImage image = QImageReader(jpegPath).read();
        keyReadMs.push_back(read.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["read_ms"] = median(keyReadMs);
}
BENCHMARK(BM_ArrowReadAhead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

bool listed(const QListWidget *list, const QString &name)
{
    return !list->findItems(name, Qt::MatchExactly).isEmpty();
}

// A folder of pictures inside the work folder, made anew.
QString freshFolder(const QString &name, int pictures)
{
    const QDir root(workDir->path());
    QDir(root.filePath(name)).removeRecursively();
    root.mkdir(name);
    for (int i = 0; i < pictures; ++i)
        QFile::copy(smallJpegPath, QDir(root.filePath(name)).filePath(QStringLiteral("Here_%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
    return root.filePath(name);
}

// Runs cp to completion with the event loop turning, as another program
// writing into the folder.
bool copyByAnotherProgram(const QStringList &arguments)
{
    QProcess cp;
    cp.start(QStringLiteral("/bin/sh"), arguments);
    if (!runUntil([&] { return cp.state() == QProcess::NotRunning; }, 30000))
        return false;
    return cp.exitStatus() == QProcess::NormalExit && cp.exitCode() == 0;
}

// A file another program copies into the watched folder, from the copy's
// start to its row in the list; against the same copy listed by F5 right
// after it ends, alternating.
void BM_FileDroppedListed(benchmark::State &state)
{
    const QString folder = freshFolder(QStringLiteral("dropone"), 20);
    MainWindow window;
    window.portrait_dir = folder;
    window.resize(1201, 800);
    window.show();
    window.rescanPortraits();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
    runUntil([&] { return !window.isPicturePending(); }, 5000);
    int n = 0;
    for (auto _ : state) {
        const QString watched = QStringLiteral("Dropped_%1.jpg").arg(n++);
        QElapsedTimer timer;
        timer.start();
        if (!copyByAnotherProgram({QStringLiteral("-c"), QStringLiteral("cp \"$0\" \"$1\""), smallJpegPath,
                                   QDir(folder).filePath(watched)})) {
            lf::bench::skip(state, "cp failed");
            break;
        }
        runUntil([&] { return listed(list, watched); }, 5000);
        const double ms = timer.nsecsElapsed() / 1e6;
        droppedListedMs.push_back(listed(list, watched) ? ms : 1e9);
        state.SetIterationTime(ms / 1e3);
        // Settled before the baseline: no rescan of the watcher's still due.
        runUntil([] { return false; }, lf::FolderWatcher::Delays{}.longestDelayMs);

        const QString refreshed = QStringLiteral("Dropped_%1.jpg").arg(n++);
        timer.restart();
        copyByAnotherProgram({QStringLiteral("-c"), QStringLiteral("cp \"$0\" \"$1\""), smallJpegPath,
                              QDir(folder).filePath(refreshed)});
        window.rescanPortraits();
        droppedRefreshMs.push_back(timer.nsecsElapsed() / 1e6);
        runUntil([] { return false; }, lf::FolderWatcher::Delays{}.longestDelayMs);
    }
    state.counters["refresh_ms"] = median(droppedRefreshMs);
}
BENCHMARK(BM_FileDroppedListed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A thousand pictures another program copies into the watched folder at
// once (one cp): how many rescans they cost, the longest stall from the
// copy's start until every row shows its thumbnail, and when they are all
// listed; against F5 on the same folder afterwards.
void BM_ThousandFilesDropped(benchmark::State &state)
{
    int iteration = 0;
    for (auto _ : state) {
        const QString folder = freshFolder(QStringLiteral("dropmany%1").arg(iteration++), 20);
        MainWindow window;
        window.portrait_dir = folder;
        window.resize(1201, 800);
        window.show();
        window.rescanPortraits();
        auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
        auto *watcher = window.findChild<lf::FolderWatcher *>(QStringLiteral("portrait_folder_watcher"));
        if (!watcher) {
            lf::bench::skip(state, "the folder is not watched");
            break;
        }
        const qint64 blankKey = list->item(0)->icon().cacheKey();
        runUntil([&] { return !window.isPicturePending() && thumbnailsShown(list, blankKey); }, 10000);
        int rescans = 0;
        QObject::connect(watcher, &lf::FolderWatcher::changed, [&] { ++rescans; });

        StallMeter meter;
        meter.start();
        QElapsedTimer timer;
        timer.start();
        // Started from a thread of its own: starting a process from the GUI
        // thread of this large one would itself stall it.
        std::atomic<bool> copied{false};
        std::thread cp([&] {
            const QByteArray command = "cp \"" + QFile::encodeName(dropSourceDir) + "\"/*.jpg \""
                                       + QFile::encodeName(folder) + "\"";
            copied = std::system(command.constData()) == 0;
        });
        double listedMs = -1;
        runUntil([&] {
            if (listedMs < 0 && list->count() == 20 + kThumbnailFiles)
                listedMs = timer.nsecsElapsed() / 1e6;
            return listedMs >= 0;
        }, 30000);
        cp.join();
        // Every thumbnail on screen in, looked at every 25 ms (the look
        // itself runs on the GUI thread).
        bool filled = false;
        QTimer look;
        look.setInterval(25);
        QObject::connect(&look, &QTimer::timeout, [&] { filled = thumbnailsShown(list, blankKey); });
        look.start();
        runUntil([&] { return filled; }, 60000);
        look.stop();
        // Anything still due comes within the watcher's longest delay.
        runUntil([] { return false; }, 2 * lf::FolderWatcher::Delays{}.longestDelayMs);
        burstStallMs.push_back(meter.stop());
        burstRescans.push_back(rescans);
        burstListedMs.push_back(listedMs < 0 ? 1e9 : listedMs);
        state.SetIterationTime(std::max(0.0, listedMs) / 1e3);

        QElapsedTimer refresh;
        refresh.start();
        window.rescanPortraits();
        burstRefreshMs.push_back(refresh.nsecsElapsed() / 1e6);
        if (listedMs < 0 || !filled || !copied)
            lf::bench::skip(state, "the dropped files were not all listed with their thumbnails");
    }
}
BENCHMARK(BM_ThousandFilesDropped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RescanPortraits(benchmark::State &state)
{
    MainWindow window;
    window.portrait_dir = listingDir;
    window.show();
    // A rescan before the window's first paint lists only a screenful: the
    // rescans timed here are the user's F5 on a window already shown.
    const auto *probe = window.findChild<lf::FirstPaintProbe *>();
    runUntil([&] { return probe && probe->hasPainted(); }, 10000);
    auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));

    for (auto _ : state) {
        // The bare listing: the same entries and each one's canonical path.
        QElapsedTimer bareTimer;
        bareTimer.start();
        const QFileInfoList entries =
            QDir(listingDir).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        qsizetype total = 0;
        for (const QFileInfo &entry : entries)
            total += entry.canonicalFilePath().size();
        bareMs.push_back(bareTimer.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(total);

        QElapsedTimer timer;
        timer.start();
        window.rescanPortraits();
        const double ms = timer.nsecsElapsed() / 1e6;
        rescanMs.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        if (list->count() != kListedFiles)
            lf::bench::skip(state, "not every file was listed");
    }
    state.counters["bare_ms"] = median(bareMs);
}
BENCHMARK(BM_RescanPortraits)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // Never the user's own settings or portraits.
    QTemporaryDir home;
    lf::bench::useHomeFolder(home.path());
    lf::setApplicationIdentity();
    QApplication app(argc, argv);

    prepareFiles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    using lf::bench::atMost;
    using lf::bench::largest;
    atMost("crop_frame_drag_median", dragMs, 16.0, " ms", "<= 16 ms");
    if (!previewMs.empty() && !readMs.empty()) {
        std::printf("# first preview (the list's thumbnail) painted %.1f ms, scaled-down decode painted %.1f ms, "
                    "full picture painted %.1f ms, QImageReader::read %.1f ms\n",
                    median(previewMs), median(sharpMs), median(fullMs), median(readMs));
        std::printf("# scaled-down decode painted / QImageReader::read: %.2fx\n", median(sharpMs) / median(readMs));
        const double ratio = median(previewMs) / median(readMs);
        lf::bench::figure("select_row_first_preview_vs_read", ratio <= 0.35, "%.2fx (target: <= 0.35x)", ratio);
        std::printf("# full picture painted / QImageReader::read: %.2fx\n", median(fullMs) / median(readMs));
    } else {
        lf::bench::noMeasurement("select_row_first_preview_vs_read", "<= 0.35x");
    }
    if (!uncachedPreviewMs.empty() && !scaledReadMs.empty()) {
        std::printf("# no cached thumbnail: first preview painted %.1f ms, QImageReader scaled read %.1f ms\n",
                    median(uncachedPreviewMs), median(scaledReadMs));
        const double ratio = median(uncachedPreviewMs) / median(scaledReadMs);
        lf::bench::figure("select_row_uncached_first_preview_vs_scaled_read", ratio <= 1.25,
                          "%.2fx (target: <= 1.25x)", ratio);
    } else {
        lf::bench::noMeasurement("select_row_uncached_first_preview_vs_scaled_read", "<= 1.25x");
    }
    if (!warmFillMs.empty())
        std::printf("# 1,000 pictures, the thumbnails on screen: cold cache %.0f ms, warm cache %.0f ms\n", median(coldFillMs),
                    median(warmFillMs));
    atMost("thumbnails_1000_cold_longest_stall", coldStallMs, 50.0, " ms", "<= 50 ms", largest);
    atMost("thumbnails_1000_warm_longest_stall", warmStallMs, 50.0, " ms", "<= 50 ms", largest);
    atMost("thumbnails_1000_warm_all_shown", warmFillMs, 1000.0, " ms", "<= 1000 ms");
    atMost("arrow_50_portraits_24mp_longest_stall", arrowStallMs, 50.0, " ms", "<= 50 ms", largest);
    if (!keyToFullMs.empty())
        std::printf("# arrowing at 300 ms a key: full picture painted %.1f ms after its key (median), QImageReader "
                    "read of one %.0f ms\n",
                    median(keyToFullMs), median(keyReadMs));
    atMost("arrow_300ms_full_picture_after_key_slowest", keyToFullMs, 16.0, " ms", "<= 16 ms", largest);
    atMost("arrow_300ms_longest_stall", keyStallMs, 50.0, " ms", "<= 50 ms", largest);
    if (!droppedListedMs.empty())
        std::printf("# a file dropped into the folder: listed by the watcher after %.0f ms (median), by F5 right "
                    "after the copy %.0f ms\n",
                    median(droppedListedMs), median(droppedRefreshMs));
    atMost("file_dropped_listed_slowest", droppedListedMs, 1000.0, " ms", "<= 1000 ms", largest);
    if (!burstListedMs.empty())
        std::printf("# 1,000 files dropped at once: all listed after %.0f ms (median), F5 on them %.0f ms\n",
                    median(burstListedMs), median(burstRefreshMs));
    atMost("drop_1000_files_rescans", burstRescans, 1.0, "", "1 rescan", largest);
    atMost("drop_1000_files_longest_stall", burstStallMs, 50.0, " ms", "<= 50 ms", largest);
    if (!rescanMs.empty() && !bareMs.empty()) {
        const double ratio = median(rescanMs) / median(bareMs);
        std::printf("# rescan %.1f ms, bare listing %.1f ms\n", median(rescanMs), median(bareMs));
        lf::bench::figure("rescan_10000_vs_bare_listing", ratio <= 2.0, "%.2fx (target: <= 2x)", ratio);
    } else {
        lf::bench::noMeasurement("rescan_10000_vs_bare_listing", "<= 2x");
    }
    delete workDir;
    return lf::bench::exitStatus();
}
