#pragma once

#include "core/files/safefile.h"
#include "core/preview/portraitcrop.h"

#include <QHash>
#include <QSize>
#include <QString>

#include <optional>

namespace lf {

// The crops the user set, kept per picture across runs in one small file of
// the user's data folder. A crop is found again by the picture's path, and
// only while the file there has the size and modification time it had and
// the picture the same pixels across: a picture whose content changed drops
// its crop. The file is written whole beside itself and renamed over
// (replaceFile), never through a link.
class CropStore
{
public:
    // Reads file when there is one; an unreadable or damaged one is an
    // empty store (and is replaced at the next save).
    explicit CropStore(const QString &file = QString());

    // Where the program keeps its crops: crops.json in AppDataLocation.
    static QString defaultFile();

    QString file() const { return path; }

    // The crop kept for the picture at picturePath of picture pixels, as
    // the file is now; none when there is none or the file changed (which
    // drops it).
    std::optional<PortraitCrop> crop(const QString &picturePath, const QSize &picture);
    // Keeps a crop for the picture at picturePath as the file is now.
    void setCrop(const QString &picturePath, const QSize &picture, const PortraitCrop &crop);
    void removeCrop(const QString &picturePath);

    // True when something changed since the last save.
    bool isDirty() const { return dirty; }
    // Writes the store when it changed; false when the file could not be
    // written (the crops stay in memory).
    bool save();

private:
    struct Entry
    {
        FileStamp stamp;
        QSize picture;
        PortraitCrop crop;
    };

    QString path;
    QHash<QString, Entry> entries;
    bool dirty = false;
};

} // namespace lf
