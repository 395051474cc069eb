#pragma once

// A file that arrives in pieces (a download) written on a thread of its own
// and saved durably under its name only once it is whole: the thread that
// hands the pieces over never waits for the disk, and an earlier file of the
// same name stays until the new one is on disk.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QIODevice;

namespace lf {

class DurableFileWriter : public QObject
{
    Q_OBJECT

public:
    enum class Opened {
        Opened,
        NotAFile, // a link, folder, FIFO or device stands under the name
        Failed,   // the folder cannot be written (or the name is not one component)
    };

    // queueBytes: what may wait for the disk at most; past it the writer
    // takes no more until it has written some (hasRoom()).
    explicit DurableFileWriter(qint64 queueBytes = defaultQueueBytes, QObject *parent = nullptr);
    // A file still open is discarded.
    ~DurableFileWriter() override;

    // Starts a file that will be saved as name in folder. name must be a
    // single file-name component; nothing is ever written outside folder nor
    // through a link: the bytes go to a new hidden file beside name, which
    // replaces the directory entry itself when saved. A file already
    // open is discarded first.
    Opened open(const QString &folder, const QString &name);
    // A file is open and takes bytes (not yet given to save()).
    bool isOpen() const;
    // folder/name of the file open last.
    QString fileName() const { return path; }

    enum class WhenFull { Return, Wait };
    // Reads what source has available and queues it for writing, as long as
    // the queue has room (WhenFull::Return) or waiting for room as the disk
    // takes the queue (WhenFull::Wait, for the last bytes of a file). The
    // bytes read, or -1 once a write has failed (the file is then lost:
    // its save fails).
    qint64 writeFrom(QIODevice *source, WhenFull whenFull = WhenFull::Return);
    // Whether the writer takes more bytes now. While it does not,
    // roomAgain() follows once it has written part of its queue.
    bool hasRoom() const;
    // A write of the file open failed.
    bool hasFailed() const;
    // The bytes queued for the file open (written or not).
    qint64 size() const { return queuedBytes; }

    // Saves the file once the queue is written, on the writing thread: makes
    // its data durable, moves it over name and makes that durable too;
    // saved() tells how it went. Nothing more may be written to it.
    void save();
    // A save asked for has not finished yet.
    bool isSaving() const;
    // save() and waits for it; false when any of it failed, when name
    // still holds whatever it held before.
    bool commit();
    // Drops the file open, its queue and its temporary file. A save asked
    // for is waited for instead: its file is whole.
    void cancel();

    static constexpr qint64 defaultQueueBytes = 12 * 1024 * 1024;

signals:
    // From the writing thread: the queue has room again.
    void roomAgain();
    // From the writing thread: a write failed (full disk, size limit).
    void writeFailed();
    // From the writing thread: the save asked for is done (ok) or failed,
    // and then nothing changed under the name.
    void saved(bool ok);

private:
    struct Worker;

    std::unique_ptr<Worker> worker;
    QString path;
    qint64 queuedBytes = 0;
};

} // namespace lf
