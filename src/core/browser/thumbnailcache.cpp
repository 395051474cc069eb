#include "core/browser/thumbnailcache.h"

#include "core/files/nativepath.h"
#include "core/files/safefile.h"
#include "core/picture/picturereader.h"
#include "core/picture/pictureheader.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>

namespace lf {

namespace {

const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");
const QString kSizeKey = QStringLiteral("Thumb::Size");

// Tries of a thumbnail whose file is replaced while it is read: a sync tool
// renaming versions in one after another would otherwise keep it reading.
constexpr int kReadTries = 3;

} // namespace

int thumbnailPixels(ThumbnailSize size)
{
    return size == ThumbnailSize::Large ? 256 : 128;
}

QString thumbnailFolder(ThumbnailSize size)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails/")
           + (size == ThumbnailSize::Large ? QStringLiteral("large") : QStringLiteral("normal"));
}

QString thumbnailUri(const QString &path)
{
    // Escaped byte for byte as GLib's g_filename_to_uri does, since the file
    // managers name their thumbnails after that text: a byte is kept as it is
    // only when it is unreserved or one of !$&'()*+,=:@/~ (so ";", "[" and
    // "]" are escaped, where QUrl keeps them). The bytes are the name's own
    // on disk, so a name that is not UTF-8 still matches.
    const QByteArray bytes = nativePath(QFileInfo(path).absoluteFilePath());
    return QString::fromLatin1("file://" + bytes.toPercentEncoding(QByteArrayLiteral("!$&'()*+,=:@/~")));
}

QString thumbnailFileName(const QString &path)
{
    const QByteArray md5 = QCryptographicHash::hash(thumbnailUri(path).toUtf8(), QCryptographicHash::Md5);
    return QString::fromLatin1(md5.toHex()) + QStringLiteral(".png");
}

QString thumbnailPath(const QString &path, ThumbnailSize size)
{
    return thumbnailFolder(size) + QLatin1Char('/') + thumbnailFileName(path);
}

qint64 thumbnailMTime(const QString &path)
{
    return stampAt(path).mtime;
}

bool thumbnailMatches(const QImage &thumbnail, const QString &uri, const FileStamp &file)
{
    if (thumbnail.isNull() || !file.isValid())
        return false;
    bool ok = false;
    const qint64 recorded = thumbnail.text(kMTimeKey).toLongLong(&ok);
    if (!ok || recorded != file.mtime || thumbnail.text(kUriKey) != uri)
        return false;
    // A file renamed in within the same second as the one it replaced
    // differs by its size, where the thumbnail records one.
    const QString size = thumbnail.text(kSizeKey);
    return size.isEmpty() || size.toLongLong() == file.size;
}

QImage cachedThumbnail(const QString &path, ThumbnailSize size)
{
    // Only a file of the cache's own: a link at a thumbnail's name, or a
    // FIFO, is not followed or read.
    QFile file;
    if (openRegularFile(file, thumbnailPath(path, size), FollowLinks::No) != OpenedFile::Opened)
        return QImage();
    if (readPictureHeader(&file).damaged)
        return QImage();
    QImageReader reader(&file, "png");
    // Larger than its size allows, it is no thumbnail: the header tells,
    // before a pixel of it is decoded.
    const QSize stored = reader.size();
    const int edge = thumbnailPixels(size);
    if (!stored.isValid() || stored.width() > edge || stored.height() > edge)
        return QImage();
    // QImageReader::text splits keys at their first colon, so the texts are
    // taken from the image read.
    const QImage image = reader.read();
    return thumbnailMatches(image, thumbnailUri(path), stampAt(path)) ? image : QImage();
}

QImage storeThumbnail(const QString &path, ThumbnailSize size, const QImage &picture, const FileStamp &file)
{
    if (picture.isNull() || !file.isValid())
        return QImage();
    const int edge = thumbnailPixels(size);
    QImage thumbnail = picture.width() > edge || picture.height() > edge
                           ? picture.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : picture;
    thumbnail.setText(kUriKey, thumbnailUri(path));
    thumbnail.setText(kMTimeKey, QString::number(file.mtime));
    thumbnail.setText(kSizeKey, QString::number(file.size));
    thumbnail.setText(QStringLiteral("Software"), QStringLiteral("Lumenfold Printer"));

    // A thumbnail of a file that another replaced while it was read is not
    // the picture at path: cached, it would pass for the new one's whenever
    // their stamps agree, and be in the way of its thumbnail otherwise.
    if (stampAt(path) != file)
        return thumbnail;

    // The cache is private to the user: the folders it makes 0700, files
    // 0600. Folders that exist keep the mode they have, and a cache that
    // cannot be written is not written.
    const QString folder = thumbnailFolder(size);
    if (!makePrivateFolders(folder))
        return thumbnail;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (writer.write(thumbnail))
        replaceFile(folder + QLatin1Char('/') + thumbnailFileName(path), png);
    return thumbnail;
}

QImage thumbnailFor(const QString &path, ThumbnailSize size)
{
    const QImage cached = cachedThumbnail(path, size);
    return cached.isNull() ? newThumbnail(path, size) : cached;
}

QImage newThumbnail(const QString &path, ThumbnailSize size)
{
    const int edge = thumbnailPixels(size);
    PictureRead read;
    for (int tries = 0; tries < kReadTries; ++tries) {
        read = PictureReader::read(path, QSize(edge, edge));
        // Read again when another file was renamed over the one read.
        if (read.failure != PictureFailure::None || stampAt(path) == read.file)
            break;
    }
    if (read.failure != PictureFailure::None)
        return QImage();
    return storeThumbnail(path, size, read.image, read.file);
}

} // namespace lf
