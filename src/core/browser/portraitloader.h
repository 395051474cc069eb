#pragma once

#include "core/concurrency/taskgroup.h"
#include "core/picture/picturereader.h"
#include "core/picture/sharedpicturereads.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// Reads what the portrait browser shows, on worker threads, and hands it
// over as signals on the thread that owns the loader:
// - the picture of the portrait asked for last (load): first, for a large
//   one, quick stand-ins (the cached thumbnail, a decode scaled down to the
//   view where the format decodes at a reduced size), then the picture
//   itself. The newest request wins: whatever is still being read for an
//   earlier one is given up between the bands of its work and never
//   signalled. On the Reading pool;
// - the neighbours of the picture shown (readAhead): read in full on the
//   ReadingAhead pool once it is shown, at most two kept, so that the next
//   load() of one of them delivers it at once. Whatever is kept or being
//   read for a picture that is no longer a neighbour is dropped; a load()
//   of one still being read joins that read. The picture just left is
//   kept rather than read again when it is asked for ahead (the neighbour
//   behind), so that arrowing one way reads each picture once.
// Each picture comes with a copy scaled down to the view, made on the
// worker that read it: painting a full 24-megapixel picture into the view
// samples it afresh on every paint, far longer than a frame.
// Its full reads are shared (sharedReads()) with the list's ThumbnailLoader:
// a thumbnail that needs a full decode of the picture being read for the
// preview shares that decode.
class PortraitLoader : public QObject
{
    Q_OBJECT

public:
    explicit PortraitLoader(QObject *parent = nullptr);
    // reads: the full reads to share with others who read whole pictures.
    explicit PortraitLoader(std::shared_ptr<SharedPictureReads> reads, QObject *parent = nullptr);
    // Gives up what is under way and waits for the workers to end.
    ~PortraitLoader() override;

    // Starts reading the picture at path (a canonical path) for the
    // preview; fitInto is the view's size in device pixels, which a
    // stand-in fits. Drops whatever an earlier request has not delivered.
    void load(const QString &path, const QSize &fitInto);
    // Drops the current request: nothing more is signalled for it.
    void cancel();
    // The path of the current request; empty when there is none.
    QString requestedPath() const { return m_path; }
    // True from load() until pictureLoaded or pictureFailed for it.
    bool isPending() const { return m_pending; }
    // Blocks until the current request's picture is read and signalled.
    // For tests and tools: the window never waits, it is told.
    void waitForPicture();
    // The full reads this loader makes, for a ThumbnailLoader to share.
    std::shared_ptr<SharedPictureReads> sharedReads() const { return m_fullReads; }

    // Reads the pictures at paths ahead (the neighbours of the one asked for
    // last, the one the user most likely goes to first), keeping at most
    // maxReadAhead; drops what is kept or being read for any other path.
    void readAhead(const QStringList &paths);
    // The paths kept or being read ahead, in the order asked for.
    QStringList readAheadPaths() const;
    // The paths whose picture is read ahead and kept.
    QStringList readAheadKept() const;
    static constexpr int maxReadAhead = 2;

    // A picture below this many pixels gets no stand-in: one would cost
    // about as much as the picture.
    static constexpr qint64 standInWorthPixels = 2'000'000;

    // The copy of picture the view paints when it fits picture into
    // fitInto (device pixels): scaled down to the very size it is shown at,
    // each pixel the average of the picture's pixels it covers; null when
    // the view shows picture at its own size or larger.
    static QImage screenCopyOf(const QImage &picture, const QSize &fitInto);
    // The size of that copy for a picture of the given size; invalid when
    // it gets none.
    static QSize screenCopySize(const QSize &picture, const QSize &fitInto);
    // Makes the copy of the picture delivered last for a view of fitInto
    // anew (the view grew or shrank), and the copies of the pictures read
    // from now on at that size; screenCopyMade brings it (null when that
    // view needs none), unless another picture is asked for meanwhile.
    void remakeScreenCopy(const QSize &fitInto);

signals:
    // A scaled-down stand-in for the picture at path, of fullSize pixels.
    void standInLoaded(const QString &path, const QImage &image, const QSize &fullSize);
    // The picture at path, upright, in sRGB, in the display format;
    // profileIgnored: its embedded colour profile was damaged, its numbers
    // are taken as sRGB; screenCopy: screenCopyOf(image) for the view's size
    // given to load() (or the one before, for a picture read ahead).
    void pictureLoaded(const QString &path, const QImage &image, bool profileIgnored, const QImage &screenCopy);
    void pictureFailed(const QString &path, PictureFailure failure);
    // The copy remakeScreenCopy made of the picture at path, shown still;
    // null when the view needs none now.
    void screenCopyMade(const QString &path, const QImage &copy);

private:
    // A picture read in full, and its copy for the view.
    struct Loaded
    {
        PictureRead read;
        QImage screenCopy;
    };

    // A picture read ahead, or being read.
    struct Ahead
    {
        QString path;
        std::shared_ptr<std::atomic<bool>> dropped; // tells its read to give up
        QDateTime modified;                          // of the file when its read began
        qint64 size = -1;
        bool done = false;
        Loaded read;
    };

    // The picture delivered last, or the one left for the current request:
    // the file as it was when its read began, and what was read.
    struct Delivered
    {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        Loaded read;
    };

    // The full read of path through m_fullReads, with its copy for a view
    // of fitInto; on a worker.
    Loaded readInFull(const QString &path, const QSize &fitInto, const std::function<bool()> &cancelled);
    // Reads the stand-ins of a request, calling startPicture (once, or not
    // at all) when the picture's own read should begin beside them.
    void readStandIns(int generation, const QString &path, const QSize &fitInto,
                      const std::function<void()> &startPicture);
    void keepAhead(const std::shared_ptr<std::atomic<bool>> &token, Loaded read);
    void readPicture(int generation, const QString &path, const QSize &fitInto);
    void deliverStandIn(int generation, const QString &path, const QImage &image, const QSize &fullSize);
    void deliverPicture(int generation, const QString &path, const Loaded &loaded);

    QList<Ahead> m_ahead; // on the loader's thread only
    Delivered m_shown;    // the current request's picture, once delivered
    Delivered m_left;     // the picture shown before the current request
    QSize m_fitInto;      // the view's, as the newest request gave it
    QDateTime m_modified; // of the current request's file when asked for
    qint64 m_size = -1;
    std::shared_ptr<SharedPictureReads> m_fullReads;
    std::atomic<int> m_generation{0}; // the newest request
    QString m_path;
    bool m_pending = false;

    // Last: the workers end before the rest goes.
    lf::TaskGroup m_reading;     // the requests' reads and copies, on the Reading pool
    lf::TaskGroup m_readingAhead; // on the ReadingAhead pool
};
