#include "core/browser/thumbnailcache.h"

#include "core/picture/picturereader.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace lf {

namespace {

const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");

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
    static const char kept[] = "!$&'()*+,=:@/~-._";
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QByteArray uri("file://");
    uri.reserve(uri.size() + bytes.size() * 3);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const bool alnum = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9');
        if (alnum || (b != 0 && std::strchr(kept, c))) {
            uri.append(c);
        } else {
            uri.append('%');
            uri.append(hex[b >> 4]);
            uri.append(hex[b & 0xF]);
        }
    }
    return QString::fromLatin1(uri);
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
    const QFileInfo info(path);
    if (!info.exists())
        return -1;
    return info.lastModified().toSecsSinceEpoch();
}

bool thumbnailMatches(const QImage &thumbnail, const QString &uri, qint64 mtime)
{
    if (thumbnail.isNull() || mtime < 0)
        return false;
    bool ok = false;
    const qint64 recorded = thumbnail.text(kMTimeKey).toLongLong(&ok);
    return ok && recorded == mtime && thumbnail.text(kUriKey) == uri;
}

QImage cachedThumbnail(const QString &path, ThumbnailSize size)
{
    const QString file = thumbnailPath(path, size);
    if (!QFileInfo::exists(file))
        return QImage();
    // QImageReader::text splits keys at their first colon, so the texts are
    // taken from the image read.
    QImageReader reader(file, "png");
    const QImage image = reader.read();
    return thumbnailMatches(image, thumbnailUri(path), thumbnailMTime(path)) ? image : QImage();
}

QImage storeThumbnail(const QString &path, ThumbnailSize size, const QImage &picture)
{
    const qint64 mtime = thumbnailMTime(path);
    if (picture.isNull() || mtime < 0)
        return QImage();
    const int edge = thumbnailPixels(size);
    QImage thumbnail = picture.width() > edge || picture.height() > edge
                           ? picture.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : picture;
    thumbnail.setText(kUriKey, thumbnailUri(path));
    thumbnail.setText(kMTimeKey, QString::number(mtime));
    thumbnail.setText(QStringLiteral("Software"), QStringLiteral("Lumenfold Printer"));

    // The cache is private to the user: folders 0700, files 0600.
    const QString folder = thumbnailFolder(size);
    if (!QDir().mkpath(folder))
        return thumbnail;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(QFileInfo(folder).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Written beside its place and renamed over it, so another program never
    // reads half a thumbnail.
    QSaveFile file(folder + QLatin1Char('/') + thumbnailFileName(path));
    if (!file.open(QIODevice::WriteOnly))
        return thumbnail;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QImageWriter writer(&file, "png");
    if (writer.write(thumbnail))
        file.commit();
    else
        file.cancelWriting();
    return thumbnail;
}

QImage thumbnailFor(const QString &path, ThumbnailSize size)
{
    const QImage cached = cachedThumbnail(path, size);
    if (!cached.isNull())
        return cached;
    const int edge = thumbnailPixels(size);
    const PictureRead read = PictureReader::read(path, QSize(edge, edge));
    if (read.failure != PictureFailure::None)
        return QImage();
    return storeThumbnail(path, size, read.image);
}

} // namespace lf
