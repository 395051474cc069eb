#include "core/files/durablefilewriter.h"

#include "core/files/nativepath.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lf {

namespace {

// The pieces the bytes are queued and written in: large enough that a
// write costs few calls, small enough that the queue moves evenly.
constexpr qsizetype pieceBytes = 1024 * 1024;
// The written bytes are sent to the disk in steps of this size as they are
// written, and the writer waits for the step that lies syncLagSteps behind:
// the disk works while the file arrives, the data not yet on disk stays
// bounded, and the durable save at the end has little left to wait for. The
// lag is long enough that a disk that keeps up never makes the writer wait.
constexpr qint64 syncStepBytes = 8 * 1024 * 1024;
constexpr qint64 syncLagSteps = 8;

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool singleComponent(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

} // namespace

// The writing thread and what it shares with the caller's thread. Pieces go
// round: taken from spare, filled by the caller, queued, written, spare again.
struct DurableFileWriter::Worker
{
    explicit Worker(DurableFileWriter *owner, int pieces)
        : owner(owner)
        , queueLimit(pieces)
    {
        thread = std::thread([this] { run(); });
    }
    ~Worker()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void run();
    void syncRanges();
    // Saves the file written: durable, moved over its name, the folder's
    // entry durable too. Without the lock; the thread's own.
    bool save();
    // Waits until the thread writes nothing and no save is pending; the
    // lock held.
    void waitIdle(std::unique_lock<std::mutex> &lock)
    {
        changed.wait(lock, [this] { return queue.empty() && !writing && !saveWanted; });
    }
    void closeFolder()
    {
        if (folderFd >= 0)
            ::close(folderFd);
        folderFd = -1;
    }

    DurableFileWriter *owner;
    const int queueLimit;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;    // to the thread: work, or stop
    std::condition_variable changed; // from the thread: a piece written, the file synced
    std::deque<QByteArray> queue;
    std::vector<QByteArray> spare;
    bool writing = false;
    bool full = false; // the caller found no room; roomAgain() is owed
    bool failed = false;
    bool saveWanted = false; // once the queue is written
    bool saved = false;      // the last save's outcome
    bool stopping = false;
    int fd = -1;       // the temporary file, -1 when none is open
    int folderFd = -1; // the folder it is in
    QByteArray temporaryName;
    QByteArray finalName;
    // The thread's own: how far the file is written, its write-out started
    // and known to be finished.
    qint64 written = 0;
    qint64 startedTo = 0;
    qint64 waitedTo = 0;

    // The caller's own: the piece being filled.
    QByteArray filling;
};

void DurableFileWriter::Worker::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty() || saveWanted; });
        if (stopping)
            return;
        if (!queue.empty()) {
            QByteArray piece = std::move(queue.front());
            queue.pop_front();
            const bool skip = failed;
            writing = true;
            lock.unlock();
            const bool ok = skip || writeAll(fd, piece.constData(), piece.size());
            if (ok && !skip) {
                written += piece.size();
                syncRanges();
            }
            lock.lock();
            writing = false;
            piece.resize(0);
            spare.push_back(std::move(piece));
            const bool newlyFailed = !ok && !failed;
            failed = failed || !ok;
            // Room for two pieces: soon enough that a caller holding bytes
            // back is never the reason the disk runs dry.
            const bool room = full && int(queue.size()) <= queueLimit - 2;
            full = full && !room;
            changed.notify_all();
            if (newlyFailed || room) {
                lock.unlock();
                if (newlyFailed)
                    emit owner->writeFailed();
                if (room)
                    emit owner->roomAgain();
                lock.lock();
            }
            continue;
        }
        // Everything queued is written: save it.
        lock.unlock();
        const bool ok = save();
        lock.lock();
        ::close(fd);
        fd = -1;
        closeFolder();
        saveWanted = false;
        saved = ok;
        changed.notify_all();
        lock.unlock();
        emit owner->saved(ok);
        lock.lock();
    }
}

bool DurableFileWriter::Worker::save()
{
    bool ok = !failed && ::fdatasync(fd) == 0;
    // rename() replaces the directory entry itself, whatever it is now: a
    // link put there meanwhile is replaced, never written through.
    ok = ok && ::renameat(folderFd, temporaryName.constData(), folderFd, finalName.constData()) == 0;
    if (ok)
        ::fsync(folderFd); // the new entry; a folder that cannot be synced has nothing more to do
    else
        ::unlinkat(folderFd, temporaryName.constData(), 0);
    return ok;
}

void DurableFileWriter::Worker::syncRanges()
{
#ifdef Q_OS_LINUX
    if (written - startedTo < syncStepBytes)
        return;
    // Starts the write-out of the new step without waiting for it.
    ::sync_file_range(fd, startedTo, written - startedTo, SYNC_FILE_RANGE_WRITE);
    startedTo = written;
    const qint64 waitTo = startedTo - syncLagSteps * syncStepBytes;
    if (waitTo > waitedTo) {
        ::sync_file_range(fd, waitedTo, waitTo - waitedTo,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        waitedTo = waitTo;
    }
#endif
}

DurableFileWriter::DurableFileWriter(qint64 queueBytes, QObject *parent)
    : QObject(parent)
    , worker(std::make_unique<Worker>(this, int(qMax<qint64>(3, queueBytes / pieceBytes))))
{
}

DurableFileWriter::~DurableFileWriter()
{
    cancel();
    worker.reset(); // the thread ends before the signals it emits go
}

bool DurableFileWriter::isOpen() const
{
    const std::lock_guard<std::mutex> lock(worker->mutex);
    return worker->fd >= 0 && !worker->saveWanted;
}

bool DurableFileWriter::isSaving() const
{
    const std::lock_guard<std::mutex> lock(worker->mutex);
    return worker->saveWanted;
}

DurableFileWriter::Opened DurableFileWriter::open(const QString &folder, const QString &name)
{
    cancel();
    path = QDir(folder).filePath(name);
    const QByteArray nativeName = nativePath(name);
    if (!singleComponent(nativeName))
        return Opened::Failed;
    const int folderFd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return Opened::Failed;
    struct stat st;
    if (::fstatat(folderFd, nativeName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
        ::close(folderFd);
        return Opened::NotAFile;
    }
    static thread_local std::mt19937_64 random{std::random_device{}()};
    QByteArray temporaryName;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        // Hidden, so a listing of the folder does not show a half file, and
        // short, so any name has room for it.
        temporaryName = ".lf-download-" + QByteArray::number(quint64(random()), 36);
        // O_EXCL and O_NOFOLLOW: nothing placed under the name meanwhile is
        // ever opened.
        fd = ::openat(folderFd, temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        ::close(folderFd);
        return Opened::Failed;
    }
    const std::lock_guard<std::mutex> lock(worker->mutex);
    worker->fd = fd;
    worker->folderFd = folderFd;
    worker->temporaryName = temporaryName;
    worker->finalName = nativeName;
    worker->failed = false;
    worker->full = false;
    worker->written = worker->startedTo = worker->waitedTo = 0;
    queuedBytes = 0;
    return Opened::Opened;
}

bool DurableFileWriter::hasFailed() const
{
    const std::lock_guard<std::mutex> lock(worker->mutex);
    return worker->fd >= 0 && worker->failed;
}

bool DurableFileWriter::hasRoom() const
{
    const std::lock_guard<std::mutex> lock(worker->mutex);
    return int(worker->queue.size()) < worker->queueLimit;
}

qint64 DurableFileWriter::writeFrom(QIODevice *source, WhenFull whenFull)
{
    Worker &w = *worker;
    qint64 total = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(w.mutex);
            if (whenFull == WhenFull::Wait)
                w.changed.wait(lock, [&w] { return w.failed || int(w.queue.size()) < w.queueLimit; });
            if (w.failed || w.fd < 0 || w.saveWanted)
                return -1;
            if (int(w.queue.size()) >= w.queueLimit) {
                w.full = true;
                return total;
            }
            if (w.filling.isNull()) {
                if (w.spare.empty()) {
                    w.filling.reserve(pieceBytes);
                } else {
                    w.filling = std::move(w.spare.back());
                    w.spare.pop_back();
                }
            }
        }
        // Straight from the source into the piece: the one copy of the
        // bytes on their way to the disk.
        const qsizetype used = w.filling.size();
        w.filling.resize(pieceBytes);
        const qint64 got = source->read(w.filling.data() + used, pieceBytes - used);
        w.filling.resize(used + qMax<qint64>(0, got));
        if (got <= 0)
            return total;
        total += got;
        queuedBytes += got;
        if (w.filling.size() == pieceBytes) {
            {
                const std::lock_guard<std::mutex> lock(w.mutex);
                w.queue.push_back(std::move(w.filling));
            }
            w.filling = QByteArray();
            w.wake.notify_one();
        }
    }
}

void DurableFileWriter::save()
{
    Worker &w = *worker;
    {
        const std::lock_guard<std::mutex> lock(w.mutex);
        if (w.fd < 0 || w.saveWanted)
            return;
        if (!w.filling.isEmpty())
            w.queue.push_back(std::move(w.filling));
        w.filling = QByteArray();
        w.saveWanted = true;
    }
    w.wake.notify_one();
}

bool DurableFileWriter::commit()
{
    Worker &w = *worker;
    std::unique_lock<std::mutex> lock(w.mutex);
    if (w.fd < 0)
        return false;
    lock.unlock();
    save();
    lock.lock();
    w.waitIdle(lock);
    return w.saved;
}

void DurableFileWriter::cancel()
{
    Worker &w = *worker;
    std::unique_lock<std::mutex> lock(w.mutex);
    // A save asked for goes through: its bytes are all queued, and the file
    // it makes is whole.
    if (!w.saveWanted) {
        for (QByteArray &piece : w.queue) {
            piece.resize(0);
            w.spare.push_back(std::move(piece));
        }
        w.queue.clear();
    }
    w.waitIdle(lock);
    if (w.fd >= 0) {
        ::close(w.fd);
        w.fd = -1;
        ::unlinkat(w.folderFd, w.temporaryName.constData(), 0);
    }
    w.closeFolder();
    w.filling.resize(0);
}

} // namespace lf
