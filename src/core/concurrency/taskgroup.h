#pragma once

#include "core/concurrency/workpools.h"

#include <QMutex>
#include <QWaitCondition>

#include <functional>

namespace lf {

// The tasks one owner started on the shared pools, so that it can wait for
// its own (before it goes away, or for a result they post) without
// waiting for, or dropping, anyone else's work on the same pool.
// Thread-safe.
class TaskGroup
{
public:
    TaskGroup() = default;
    // Waits for the tasks still running or queued.
    ~TaskGroup();
    TaskGroup(const TaskGroup &) = delete;
    TaskGroup &operator=(const TaskGroup &) = delete;

    // Queues task on pool.
    void run(WorkPool pool, std::function<void()> task);
    // Returns once every task run() queued has ended.
    void waitForDone();
    // How many of them are queued or running.
    int pending() const;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_ended;
    int m_pending = 0;
};

} // namespace lf
