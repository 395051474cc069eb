#include "core/concurrency/taskgroup.h"

#include <QMutexLocker>

namespace lf {

TaskGroup::~TaskGroup()
{
    waitForDone();
}

void TaskGroup::run(WorkPool pool, std::function<void()> task)
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_pending;
    }
    startOn(pool, [this, task = std::move(task)]() mutable {
        // What the task holds goes with it, before its owner may go.
        std::function<void()> mine = std::move(task);
        mine();
        mine = nullptr;
        QMutexLocker lock(&m_mutex);
        if (--m_pending == 0)
            m_ended.wakeAll();
    });
}

void TaskGroup::waitForDone()
{
    QMutexLocker lock(&m_mutex);
    while (m_pending > 0)
        m_ended.wait(&m_mutex);
}

int TaskGroup::pending() const
{
    QMutexLocker lock(&m_mutex);
    return m_pending;
}

} // namespace lf
