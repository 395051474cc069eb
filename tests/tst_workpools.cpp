// The program's worker pools: the banded loop covers every row once, never
// waits behind work queued on its pool (it runs what no worker has begun,
// from any thread, a Bands worker too), and stops at a cancel; an owner's
// task group waits for its own tasks only.
#include "support/testmain.h"

#include "core/concurrency/bandwork.h"
#include "core/concurrency/taskgroup.h"
#include "core/concurrency/workpools.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Holds every worker of a pool until released (or destroyed), so that
// whatever is queued on it behind them is not begun.
class PoolHeld
{
public:
    explicit PoolHeld(lf::WorkPool pool)
    {
        const int workers = lf::workPool(pool)->maxThreadCount();
        for (int i = 0; i < workers; ++i)
            lf::startOn(pool, [gate = gate, started = started] {
                started->release();
                gate->acquire();
            });
        started->acquire(workers); // every worker is busy from here
        held = workers;
    }
    ~PoolHeld() { release(); }
    void release() { gate->release(std::exchange(held, 0)); }

private:
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> started = std::make_shared<QSemaphore>();
    int held = 0;
};

} // namespace

class TestWorkPools : public QObject
{
    Q_OBJECT

private slots:
    void everyRowOnce_data();
    void everyRowOnce();
    void bandsNeverWaitBehindQueuedWork();
    void bandsFromBandWorkers();
    void cancelSkipsTheBandsLeft();
    void bandWorkRunsWhatNoWorkerBegan();
    void taskGroupWaitsForItsOwnOnly();
};

void TestWorkPools::everyRowOnce_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("none") << 0;
    QTest::newRow("one row") << 1;
    QTest::newRow("under one band") << 63;
    QTest::newRow("one band exactly") << 64;
    QTest::newRow("just over") << 65;
    QTest::newRow("many bands, uneven") << 4097;
    QTest::newRow("more rows than 64 bands") << 100'003;
}

void TestWorkPools::everyRowOnce()
{
    QFETCH(int, height);
    std::vector<std::atomic<int>> seen(size_t(height) + 1);
    std::atomic<int> emptyBands{0};
    const bool done = lf::forEachBand(height, {}, [&](int first, int count) {
        if (count <= 0)
            ++emptyBands;
        for (int row = first; row < first + count; ++row)
            ++seen[size_t(row)];
    });
    QVERIFY(done);
    QCOMPARE(emptyBands.load(), 0);
    for (int row = 0; row < height; ++row)
        QCOMPARE(seen[size_t(row)].load(), 1);
    QCOMPARE(seen[size_t(height)].load(), 0);
}

// With every worker of the pool busy, the caller runs all the bands itself
// and returns while those workers still run.
void TestWorkPools::bandsNeverWaitBehindQueuedWork()
{
    PoolHeld held(lf::WorkPool::Bands);
    std::atomic<int> rows{0};
    std::atomic<int> otherThreads{0};
    QThread *caller = QThread::currentThread();
    QVERIFY(lf::forEachBand(10'000, {}, [&](int, int count) {
        rows += count;
        if (QThread::currentThread() != caller)
            ++otherThreads;
    }));
    QCOMPARE(rows.load(), 10'000);
    QCOMPARE(otherThreads.load(), 0);
}

// Bands workers that themselves spread work over bands (a picture turned on
// a worker while others convert): none waits for one queued behind it.
void TestWorkPools::bandsFromBandWorkers()
{
    const int tasks = 3 * lf::workPool(lf::WorkPool::Bands)->maxThreadCount();
    auto finished = std::make_shared<QSemaphore>();
    auto rows = std::make_shared<std::atomic<int>>(0);
    for (int i = 0; i < tasks; ++i)
        lf::startOn(lf::WorkPool::Bands, [finished, rows] {
            lf::forEachBand(2000, [&](int, int count) { *rows += count; });
            finished->release();
        });
    QVERIFY2(finished->tryAcquire(tasks, 30000), "a band worker waited for work queued behind it");
    QCOMPARE(rows->load(), tasks * 2000);
}

void TestWorkPools::cancelSkipsTheBandsLeft()
{
    // Held, so the bands run one after the other in this thread and the
    // cancel falls between two of them.
    PoolHeld held(lf::WorkPool::Bands);
    int bands = 0;
    const bool done = lf::forEachBand(
        10'000, [&] { return bands > 0; }, [&](int, int) { ++bands; });
    QVERIFY(!done);
    QCOMPARE(bands, 1);
    // Nothing to give up: every band runs.
    QVERIFY(lf::forEachBand(10'000, [] { return false; }, [](int, int) {}));
}

void TestWorkPools::bandWorkRunsWhatNoWorkerBegan()
{
    PoolHeld held(lf::WorkPool::Bands);
    std::vector<int> order;
    {
        lf::BandWork work;
        for (int piece = 0; piece < 5; ++piece)
            work.add([&order, piece] { order.push_back(piece); });
        work.waitForDone();
        QCOMPARE(order, std::vector<int>({0, 1, 2, 3, 4}));
    }
    // The tasks queued for those pieces begin once the workers are free,
    // find nothing left and end.
    held.release();
    QTRY_COMPARE(lf::workPool(lf::WorkPool::Bands)->activeThreadCount(), 0);
    QCOMPARE(order.size(), size_t(5));
}

void TestWorkPools::taskGroupWaitsForItsOwnOnly()
{
    auto gate = std::make_shared<QSemaphore>();
    lf::TaskGroup held;
    held.run(lf::WorkPool::Reading, [gate] { gate->acquire(); });
    std::atomic<bool> ran{false};
    {
        lf::TaskGroup mine;
        mine.run(lf::WorkPool::Reading, [&] { ran = true; });
        mine.waitForDone(); // not held up by the other group's task
        QVERIFY(ran);
        QCOMPARE(mine.pending(), 0);
    }
    QCOMPARE(held.pending(), 1);
    gate->release();
    held.waitForDone();
    QCOMPARE(held.pending(), 0);
}

LF_TEST_MAIN(TestWorkPools)
#include "tst_workpools.moc"
