#pragma once

// Watches the portrait folder for other programs' changes: files added,
// removed or renamed in it, and the folder itself removed, made again or
// replaced (by another folder or a link moved into its place). A burst of
// changes (a thousand files copied in) is told once, after the changes pause
// for a quiet interval, and never later than a longest delay after the
// first (both given to the constructor, Delays by default), so that a
// list rebuilt on it is current within a second without being rebuilt for
// each file.

#include "core/browser/changecoalescer.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace lf {

class FolderWatcher : public QObject
{
    Q_OBJECT

public:
    // How long a burst of changes is waited out before it is told.
    // A copy of a thousand files runs for most of a second, with no pause
    // between them as long as the quiet interval; the longest delay leaves
    // room for the rescan within the second.
    struct Delays
    {
        int quietMs = 150;
        int longestDelayMs = 800;
    };

    explicit FolderWatcher(QObject *parent = nullptr);
    explicit FolderWatcher(const Delays &delays, QObject *parent = nullptr);

    const Delays &delays() const { return waits; }

    // Watches the folder at path (a relative one against the working
    // directory as it is now); an empty path watches nothing. Setting the
    // folder watched already changes nothing.
    void setFolder(const QString &path);
    // The folder watched, absolute; empty when none.
    QString folder() const { return watchedPath; }

    // A folder's device and inode; none for a missing folder.
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        bool exists() const { return inode != 0; }
        bool operator!=(const Identity &other) const { return device != other.device || inode != other.inode; }
    };

signals:
    // The folder's entries may differ from when it was last told.
    void changed();

private:
    // Watches the folder, when it is there, and the nearest existing folder
    // above it, which sees the folder go, come back or be replaced.
    void arm();
    // The nearest existing folder above the folder; empty when none.
    QString nearestAbove() const;
    void directoryChanged(const QString &path);
    void notice();
    void timeout();

    Delays waits;
    QFileSystemWatcher watcher;
    QTimer timer;
    QElapsedTimer clock;
    ChangeCoalescer coalescer;
    QString watchedPath;
    Identity armedIdentity; // of the folder when armed; none: it was missing
    QString armedAbove;     // the folder above watched
};

} // namespace lf
