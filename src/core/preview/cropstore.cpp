/*
 * Holds crops in a hash keyed by picture path, each beside the file stamp and pixel size it was
 * set for. The constructor fills the hash from one JSON file, skipping entries that do not hold
 * together; lookups and changes then touch memory alone until save() writes the whole hash back.
 * The dirty flag links the two halves: whatever alters an entry sets it, and a successful save
 * clears it.
 */
#include "core/preview/cropstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace lf {

namespace {

// The largest crop file read: a crop takes some 200 bytes, so this holds
// tens of thousands of pictures' and keeps a stray huge file from being
// read into memory.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// The keys must match those the constructor reads. JSON numbers are doubles here, so the stamp's
// whole numbers are exact up to 2^53.
QJsonObject toJson(const QString &picturePath, const FileStamp &stamp, const QSize &picture, const PortraitCrop &crop)
{
    QJsonObject o;
    o.insert(QStringLiteral("path"), picturePath);
    o.insert(QStringLiteral("mtime"), double(stamp.mtime));
    o.insert(QStringLiteral("size"), double(stamp.size));
    o.insert(QStringLiteral("picture"), QJsonArray{picture.width(), picture.height()});
    o.insert(QStringLiteral("frame"),
             QJsonArray{crop.frame.x(), crop.frame.y(), crop.frame.width(), crop.frame.height()});
    o.insert(QStringLiteral("turned"), crop.turned);
    o.insert(QStringLiteral("strip11x14"), crop.strips.strip11x14);
    o.insert(QStringLiteral("strip5x7"), crop.strips.strip5x7);
    return o;
}

} // namespace

CropStore::CropStore(const QString &file)
    : path(file)
{
    // Without a path the store lives in memory only: nothing is loaded, and save() reports success
    // without writing.
    if (path.isEmpty())
        return;
    QFile in;
    if (openRegularFile(in, path, FollowLinks::No) != OpenedFile::Opened || in.size() > kMaxFileBytes)
        return;
    // Damaged JSON needs no branch of its own: each step of this chain yields an empty value on
    // failure, so the loop simply has nothing to go through.
    const QJsonArray all = QJsonDocument::fromJson(in.readAll()).object().value(QStringLiteral("crops")).toArray();
    for (const QJsonValue &value : all) {
        const QJsonObject o = value.toObject();
        const QString picturePath = o.value(QStringLiteral("path")).toString();
        const QJsonArray picture = o.value(QStringLiteral("picture")).toArray();
        const QJsonArray frame = o.value(QStringLiteral("frame")).toArray();
        // One bad entry is passed over alone; the others still load.
        if (picturePath.isEmpty() || picture.size() != 2 || frame.size() != 4)
            continue;
        Entry entry;
        entry.stamp.mtime = qint64(o.value(QStringLiteral("mtime")).toDouble(-1));
        entry.stamp.size = qint64(o.value(QStringLiteral("size")).toDouble(-1));
        entry.picture = QSize(picture.at(0).toInt(), picture.at(1).toInt());
        entry.crop.frame = QRectF(frame.at(0).toDouble(), frame.at(1).toDouble(), frame.at(2).toDouble(),
                                  frame.at(3).toDouble());
        entry.crop.turned = o.value(QStringLiteral("turned")).toBool();
        // A missing strip reads as -1, to be told apart from a stored 0.
        entry.crop.strips.strip11x14 = o.value(QStringLiteral("strip11x14")).toInt(-1);
        entry.crop.strips.strip5x7 = o.value(QStringLiteral("strip5x7")).toInt(-1);
        // A frame that is no frame of this picture is not kept.
        if (!entry.stamp.isValid() || entry.picture.isEmpty() || !(entry.crop.frame.width() > 0)
            || !(entry.crop.frame.height() > 0)
            || !QRectF(QPointF(0, 0), QSizeF(entry.picture)).adjusted(-1, -1, 1, 1).contains(entry.crop.frame))
            continue;
        // The check above leaves one pixel of slack on each side, so in a 4000 x 5000 picture a
        // frame may reach from -1 to 4001 across. A path listed twice keeps its last entry.
        // Loading leaves dirty unset, so skipped entries stay in the file until some change is
        // saved.
        entries.insert(picturePath, entry);
    }
}

QString CropStore::defaultFile()
{
    // The folder depends on the application's name, which must be set before this is called.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/crops.json");
}

std::optional<PortraitCrop> CropStore::crop(const QString &picturePath, const QSize &picture)
{
    const auto found = entries.constFind(picturePath);
    if (found == entries.constEnd())
        return std::nullopt;
    if (found->stamp != stampAt(picturePath) || found->picture != picture) {
        // Another picture by now: its crop is of no use any more.
        entries.erase(found);
        // The next save then removes the stale entry from the file too.
        dirty = true;
        return std::nullopt;
    }
    return found->crop;
}

void CropStore::setCrop(const QString &picturePath, const QSize &picture, const PortraitCrop &crop)
{
    // Stamped at this moment, so the crop belongs to the file as it is now. Without a valid stamp
    // nothing is stored, and an earlier entry for the path stays.
    const FileStamp stamp = stampAt(picturePath);
    if (picturePath.isEmpty() || !stamp.isValid())
        return;
    const auto found = entries.constFind(picturePath);
    // Setting an identical crop again leaves dirty alone and so spares a rewrite.
    if (found != entries.constEnd() && found->stamp == stamp && found->picture == picture && found->crop == crop)
        return;
    entries.insert(picturePath, Entry{stamp, picture, crop});
    dirty = true;
}

void CropStore::removeCrop(const QString &picturePath)
{
    if (entries.remove(picturePath) > 0)
        dirty = true;
}

bool CropStore::save()
{
    if (!dirty || path.isEmpty())
        return true;
    QJsonArray all;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        all.append(toJson(it.key(), it->stamp, it->picture, it->crop));
    QJsonObject root;
    root.insert(QStringLiteral("crops"), all);
    // The folder has to exist before the file can be written in it. Either failure leaves dirty
    // set, so a later save() tries again.
    if (!makePrivateFolders(QFileInfo(path).absolutePath())
        || !replaceFile(path, QJsonDocument(root).toJson(QJsonDocument::Compact)))
        return false;
    dirty = false;
    return true;
}

} // namespace lf
