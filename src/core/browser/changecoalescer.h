#pragma once

// When to act on a stream of change notices: once the notices have paused
// for a quiet interval, and never later than a longest delay after the
// first notice not acted on yet, so that a burst of a thousand costs one
// action and a steady trickle still acts in time. Pure bookkeeping on times
// the caller gives (milliseconds on any steady clock); FolderWatcher drives
// it with a timer.

#include <QtGlobal>

namespace lf {

class ChangeCoalescer
{
public:
    ChangeCoalescer(qint64 quietMs, qint64 longestDelayMs);

    // A notice at now.
    void notice(qint64 now);
    // True while a notice waits to be acted on.
    bool isPending() const { return pendingSince >= 0; }
    // When to act, at the latest: -1 when nothing waits.
    qint64 dueAt() const;
    // Asked at now (a timer set for dueAt() fired): true when it is time to
    // act, which clears the notices; false when a later notice moved the
    // time on, or nothing waits.
    bool take(qint64 now);

private:
    qint64 quiet;
    qint64 longest;
    qint64 pendingSince = -1; // the first notice not acted on
    qint64 lastNotice = -1;
};

} // namespace lf
