#pragma once

#include <QList>
#include <QtGlobal>
#include <QString>

// One entry of the portrait directory as the portrait list shows it.
struct PortraitEntry
{
    QString name; // the directory entry's own name
    bool link = false;
    quint64 inode = 0; // the entry's own (a link's, not its target's)
};

namespace lf {

// The readable files of directory (links to files included, hidden entries,
// folders and broken links left out), in the order of their names compared
// case-sensitively: what QDir::entryInfoList(QDir::Files | QDir::Readable,
// QDir::Name) gives, without a file-information object per entry, since the
// list is filled while the main window starts. Empty when directory cannot
// be read.
QList<PortraitEntry> listPortraitEntries(const QString &directory);

// A digest of a listing: the same for the same entries under the same names
// (a file renamed over another, or one removed and another made under its
// name, is another entry). It tells a folder whose list would not change
// from one whose would, without a rebuild; contents written into an entry
// in place do not change it.
quint64 listingStamp(const QList<PortraitEntry> &entries);

} // namespace lf
