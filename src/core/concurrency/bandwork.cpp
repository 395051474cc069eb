#include "core/concurrency/bandwork.h"

#include "core/concurrency/workpools.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <deque>
#include <utility>

namespace lf {

// Shared with the pool's tasks, one queued for each piece: a task that
// begins once the caller took its piece finds nothing to run and holds only
// this.
struct BandWork::Shared
{
    QMutex mutex;
    QWaitCondition ended;
    std::deque<std::function<void()>> untaken;
    int running = 0;

    // Runs the oldest untaken piece, if any is left; true when one was run.
    bool runOne()
    {
        QMutexLocker lock(&mutex);
        if (untaken.empty())
            return false;
        std::function<void()> piece = std::move(untaken.front());
        untaken.pop_front();
        ++running;
        lock.unlock();
        piece();
        piece = nullptr;
        lock.relock();
        if (--running == 0 && untaken.empty())
            ended.wakeAll();
        return true;
    }
};

BandWork::BandWork()
    : d(std::make_shared<Shared>())
{
}

BandWork::~BandWork()
{
    waitForDone();
}

void BandWork::add(std::function<void()> piece)
{
    {
        QMutexLocker lock(&d->mutex);
        d->untaken.push_back(std::move(piece));
    }
    startOn(WorkPool::Bands, [shared = d] { shared->runOne(); });
}

void BandWork::waitForDone()
{
    while (d->runOne()) {
    }
    QMutexLocker lock(&d->mutex);
    while (d->running > 0 || !d->untaken.empty())
        d->ended.wait(&d->mutex);
}

} // namespace lf
