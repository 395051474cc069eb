#pragma once

#include <QList>
#include <QString>

// One entry of the portrait directory as the portrait list shows it.
struct PortraitEntry
{
    QString name; // the directory entry's own name
    bool link = false;
};

namespace lf {

// The readable files of directory (links to files included, hidden entries,
// folders and broken links left out), in the order of their names compared
// case-sensitively: what QDir::entryInfoList(QDir::Files | QDir::Readable,
// QDir::Name) gives, without a file-information object per entry, since the
// list is filled while the main window starts. Empty when directory cannot
// be read.
QList<PortraitEntry> listPortraitEntries(const QString &directory);

} // namespace lf
