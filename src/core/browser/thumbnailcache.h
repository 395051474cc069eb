#pragma once

// The desktop's shared thumbnail cache: thumbnails that file managers and
// this program make and read alike. A thumbnail is a PNG named after the MD5
// of its picture's URI, under $XDG_CACHE_HOME/thumbnails/normal (at most
// 128 pixels) or large (256), carrying the picture's URI, modification time
// and size; it is good while they match the picture's (the size where the
// thumbnail records one: other programs' may not).

#include "core/files/safefile.h"

#include <QImage>
#include <QString>

namespace lf {

enum class ThumbnailSize {
    Normal, // fits 128 x 128
    Large,  // fits 256 x 256
};

// The edge of the square a thumbnail of that size fits into.
int thumbnailPixels(ThumbnailSize size);

// The folder of that size: $XDG_CACHE_HOME/thumbnails/normal or .../large.
QString thumbnailFolder(ThumbnailSize size);

// The file URI of a path made absolute, percent-encoded as the desktop
// writes it ("file:///a/b%20c%3B.jpg").
QString thumbnailUri(const QString &path);

// The cache file's name for a picture: the lower-case hex MD5 of its URI,
// then ".png".
QString thumbnailFileName(const QString &path);

// Where the thumbnail of the picture at path lives.
QString thumbnailPath(const QString &path, ThumbnailSize size);

// The picture's modification time as the cache records it (seconds since
// 1970); -1 when the file cannot be read.
qint64 thumbnailMTime(const QString &path);

// True when a cached thumbnail belongs to the picture at uri in the version
// stamped file.
bool thumbnailMatches(const QImage &thumbnail, const QString &uri, const FileStamp &file);

// The cached thumbnail of the picture at path, or a null image when there is
// none or it is out of date.
QImage cachedThumbnail(const QString &path, ThumbnailSize size);

// Scales a picture down to fit the size (never up) and writes it to the
// cache with its URI and the stamp of the file it was read from (taken when
// that file was opened), replacing any earlier one in a single rename.
// Returns the thumbnail (null when picture is). One of a file no longer at
// path (another renamed over it since) is returned but not cached.
QImage storeThumbnail(const QString &path, ThumbnailSize size, const QImage &picture, const FileStamp &file);

// The thumbnail of the picture at path: the cached one while it is current,
// otherwise read from the picture (scaled down on decode) and cached. Null
// when the file is not a picture.
QImage thumbnailFor(const QString &path, ThumbnailSize size);
// The same without looking in the cache first: for a caller that just did.
QImage newThumbnail(const QString &path, ThumbnailSize size);

} // namespace lf
