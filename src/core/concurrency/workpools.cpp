#include "core/concurrency/workpools.h"

#include "core/concurrency/bandwork.h"

#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <utility>

namespace lf {

namespace {

struct PoolSize
{
    int threads;
    QThread::Priority priority;
};

PoolSize sizeOf(WorkPool pool)
{
    const int processors = std::max(1, QThread::idealThreadCount());
    switch (pool) {
    case WorkPool::Reading:
        return {3, QThread::InheritPriority};
    case WorkPool::ReadingAhead:
        return {1, QThread::LowPriority};
    case WorkPool::Thumbnails:
        return {std::max(1, processors / 2), QThread::LowPriority};
    case WorkPool::Releasing:
        return {1, QThread::InheritPriority};
    case WorkPool::Bands:
        break;
    }
    return {processors, QThread::InheritPriority};
}

QThreadPool *makePool(WorkPool pool)
{
    const PoolSize size = sizeOf(pool);
    auto *made = new QThreadPool; // never deleted: workers may run while the program ends
    made->setMaxThreadCount(size.threads);
    made->setThreadPriority(size.priority);
    return made;
}

} // namespace

QThreadPool *workPool(WorkPool pool)
{
    static QThreadPool *const reading = makePool(WorkPool::Reading);
    static QThreadPool *const ahead = makePool(WorkPool::ReadingAhead);
    static QThreadPool *const thumbnails = makePool(WorkPool::Thumbnails);
    static QThreadPool *const releasing = makePool(WorkPool::Releasing);
    static QThreadPool *const bands = makePool(WorkPool::Bands);
    switch (pool) {
    case WorkPool::Reading:
        return reading;
    case WorkPool::ReadingAhead:
        return ahead;
    case WorkPool::Thumbnails:
        return thumbnails;
    case WorkPool::Releasing:
        return releasing;
    case WorkPool::Bands:
        break;
    }
    return bands;
}

void startOn(WorkPool pool, std::function<void()> task)
{
    const QFuture<void> unwatched = QtConcurrent::run(workPool(pool), std::move(task));
    Q_UNUSED(unwatched)
}

bool forEachBand(int height, const std::function<bool()> &cancelled,
                 const std::function<void(int firstRow, int rowCount)> &fn)
{
    // A band for each worker and one for the caller, of at least 64 rows:
    // a conversion touches every pixel of a photograph, and one thread would
    // take about as long as the decode.
    const int bands = std::clamp(std::min(workPool(WorkPool::Bands)->maxThreadCount() + 1, height / 64), 1, 64);
    const int rows = (height + bands - 1) / bands;
    std::atomic<bool> gaveUp{false};
    const auto runBand = [&](int band) {
        const int first = band * rows;
        const int count = std::max(0, std::min(rows, height - first));
        if (gaveUp || (cancelled && cancelled()))
            gaveUp = true;
        else if (count > 0)
            fn(first, count);
    };
    BandWork work;
    for (int band = 1; band < bands; ++band)
        work.add([&runBand, band] { runBand(band); });
    runBand(0);
    work.waitForDone();
    return !gaveUp;
}

} // namespace lf
