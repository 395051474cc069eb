#pragma once

// The desktop's trash (the freedesktop.org layout): the home trash for
// files on the home's drive, the drive's own trash ($topdir/.Trash/$uid or
// $topdir/.Trash-$uid) for others. Names are taken byte for byte, so a name
// that is not UTF-8 goes to the trash, and comes back, as it was.

#include <QString>

namespace lf {

enum class TrashResult {
    Trashed,
    NoTrash,        // no trash on that drive can take it (none, or not writable)
    FolderReadOnly, // the entry's folder refuses to let it go (read-only)
    Failed,  // the file is gone or cannot be moved
};

// Moves the entry at path (a link itself, not what it points to) into its
// drive's trash with a record of where it was and when it went; inTrash
// gets its place there.
TrashResult moveToTrash(const QString &path, QString *inTrash = nullptr);

} // namespace lf
