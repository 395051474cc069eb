/*
 * Lets callers that ask for the same path at once share one decode, through an entry in running
 * that the first of them inserts and removes, with mutex guarding the hash and the entries'
 * fields.
 */
#include "core/picture/sharedpicturereads.h"

#include <QMutexLocker>

PictureRead SharedPictureReads::read(const QString &path, const std::function<bool()> &cancelled)
{
    QMutexLocker lock(&mutex);
    for (;;) {
        const auto found = running.constFind(path);
        if (found == running.constEnd())
            break;
        // The copied pointer keeps the entry alive after its reader has removed it from running.
        const std::shared_ptr<Read> other = found.value();
        ++other->readers;
        while (!other->done)
            finished.wait(&mutex);
        --other->readers;
        if (other->result.failure != PictureFailure::Cancelled)
            return other->result;
        // Given up by whoever started it; another of the waiters, or this
        // one, reads it again.
    }
    const auto mine = std::make_shared<Read>();
    running.insert(path, mine);
    lock.unlock();
    PictureRead result = PictureReader::read(path, QSize(), cancelled);
    lock.relock();
    mine->result = result;
    mine->done = true;
    --mine->readers;
    // Done under the lock that sets done, so a waiter woken by a cancelled read cannot find that
    // same entry again.
    running.remove(path);
    finished.wakeAll();
    return result;
}

int SharedPictureReads::readersOf(const QString &path) const
{
    QMutexLocker lock(&mutex);
    const auto found = running.constFind(path);
    return found == running.constEnd() ? 0 : found.value()->readers;
}
