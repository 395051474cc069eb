#pragma once

#include "core/browser/thumbnailcache.h"
#include "core/concurrency/taskgroup.h"
#include "core/picture/sharedpicturereads.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

// Makes the portrait list's thumbnails on the Thumbnails pool (low
// priority) and hands them over as signals on the thread that owns the
// loader, a few at a time, so that a thousand of them never hold up input.
// A list asked for replaces the one before: nothing more of that one is
// signalled. A thumbnail that needs a full decode of its picture shares the
// full reads given (the picture loader's): one being read for the preview
// is not decoded a second time.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    // reads: shared with the picture loader; a set of its own when null.
    explicit ThumbnailLoader(std::shared_ptr<SharedPictureReads> reads = {}, QObject *parent = nullptr);
    // Gives up what is under way and waits for the workers to end.
    ~ThumbnailLoader() override;

    // Starts making the thumbnails of paths, replacing those of an earlier
    // list still being made: each a square of edge device pixels with the
    // picture centred in it, at the device pixel ratio given.
    void loadThumbnails(const QStringList &paths, lf::ThumbnailSize size, int edge, qreal ratio);
    // Drops the thumbnails still being made.
    void cancelThumbnails();

signals:
    // The thumbnail of paths[index] of the current list; a null image when
    // the file is not a picture.
    void thumbnailLoaded(int index, const QString &path, const QImage &image);

private:
    struct Thumbnail
    {
        int batch = 0;
        int index = 0;
        QString path;
        QImage image;
    };

    QImage makeThumbnail(int batch, const QString &path, lf::ThumbnailSize size, int edge, qreal ratio);
    void queueThumbnail(Thumbnail thumbnail);
    void emitThumbnails();

    std::shared_ptr<SharedPictureReads> m_fullReads;
    std::atomic<int> m_batch{0}; // the newest list
    QMutex m_mutex;
    std::vector<Thumbnail> m_made; // made, not yet signalled
    bool m_emitPosted = false;
    lf::TaskGroup m_tasks; // last: the workers end before the rest goes
};
