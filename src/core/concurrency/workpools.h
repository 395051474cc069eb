#pragma once

#include <QThreadPool>

#include <functional>

namespace lf {

// The program's worker threads, each pool named for one kind of work and
// sized here alone: whatever runs at once (the preview, read-ahead, the
// list's thumbnails, colour conversion, printing), the pixel work that keeps
// a processor busy shares one thread a processor (Bands), and the few
// threads beside it mostly wait for their bands or the disk, the background
// ones at a low priority. No other pool of threads is made by the program
// for pictures (libvips's workers are sized as Bands).
//
// The rule that keeps them from blocking one another: a task never waits
// for work queued behind it. It may wait for work already running (a full
// read of the same file, shared), or for bands of its own pixel work, which
// it runs itself when no worker has begun them (forEachBand); and a Bands
// task waits for nothing at all.
enum class WorkPool {
    // The picture the preview asked for: its stand-ins, its full read and
    // its copies for the view. Three: the newest request's two reads beside
    // one of an earlier request still giving up.
    Reading,
    // The neighbours of the picture shown, read ahead: one at a time, at a
    // low priority, so the newest request keeps the most of the processor.
    ReadingAhead,
    // The list's thumbnails: half the processors, at a low priority, so
    // that a thousand of them never hold up the preview or input.
    Thumbnails,
    // Handing read pictures' memory back to the system: one, since it is
    // done in steps that must not slow the reads beside it.
    Releasing,
    // Bands of rows of one picture's pixel work (turning, colour
    // conversion): one a processor. Its tasks never wait for anything.
    Bands,
};

// The pool of that kind of work; made on first use, with its size and
// priority. Lives until the program ends.
QThreadPool *workPool(WorkPool pool);

// Queues task on the pool through Qt Concurrent. Nothing waits for its
// future: a task tells of its own end (a posted call, a TaskGroup, BandWork).
void startOn(WorkPool pool, std::function<void()> task);

// Runs fn(firstRow, rowCount) over bands of height rows in parallel on the
// Bands pool and in the calling thread, and returns once all are done. A
// band that no worker has begun by then is run by the caller itself, so
// the call never waits behind other work queued on the pool and may be made
// from any thread, a Bands worker too. A band not begun once cancelled
// says true is skipped, and the call then returns false.
bool forEachBand(int height, const std::function<bool()> &cancelled,
                 const std::function<void(int firstRow, int rowCount)> &fn);
inline void forEachBand(int height, const std::function<void(int firstRow, int rowCount)> &fn)
{
    forEachBand(height, {}, fn);
}

} // namespace lf
