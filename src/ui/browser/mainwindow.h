#pragma once

#include "core/browser/portraitlisting.h"
#include "core/browser/portraitloader.h"
#include "core/browser/thumbnailloader.h"
#include "core/files/safefile.h"
#include "core/picture/picturereader.h"
#include "core/printing/pagelayoutplanner.h"
#include "ui/browser/portraititem.h"
#include "ui/preview/portraitscene.h"
#include "core/settings/settingsstore.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QSet>

#include <memory>
#include <optional>
#include <utility>

class PrintJobWatcher;
class PrintQueuePane;
class PrintHistoryWindow;
namespace lf {
class PrintLedger;
struct LedgerEntry;
struct LedgerPortrait;
struct PrintedMark;
}
class QLabel;
class QTimer;
class QListWidgetItem;

namespace lf {
class FirstPaintProbe;
class FolderWatcher;
}

namespace Ui {
class MainWindow;
}

// Roles of the portrait list's items.
enum PortraitListRole {
    CanonicalPathRole = Qt::UserRole,     // the path to preview (links resolved)
    AbsolutePathRole = Qt::UserRole + 1,  // the directory entry itself, to delete
    PrintedMarkRole = Qt::UserRole + 2,   // 0 none, 1 printed, 2 failed (its last run), 3 both
};

// The program's only top-level window: the portrait list, the preview and
// the commands that open every dialog. It owns the settings record, which the
// dialogs read and change through their parent pointer.
//
// Pictures are read by a PortraitLoader on worker threads: the selected
// portrait first as a quick scaled-down decode, then in full; the list's
// thumbnails one by one after the window shows, by a ThumbnailLoader. The
// newest selection wins.
// What would slow the window's first appearance (the first portrait's read,
// the rows beyond a screenful, the thumbnails, the keyring) waits for its
// first paint.
class MainWindow : public QMainWindow, public SettingsRecord
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    PortraitScene scene;
    QPixmap pixmap; // the picture last loaded for the preview; null: nothing to print
    // Follows the print jobs of the dialogs in this window's status bar.
    PrintJobWatcher *printJobs = nullptr;
    // The print queue pane, made when first shown (File > Print queue).
    PrintQueuePane *printQueue = nullptr;
    // Every run on record: the station's file, and the studio's server when
    // the settings name one.
    lf::PrintLedger *printLedger = nullptr;
    // What the print history says of the portrait named so in the folder.
    lf::PrintedMark printedMark(const QString &name) const;
    // The print history window while it is open (File > Print history).
    PrintHistoryWindow *historyWindow() const { return history; }
    // Where the station keeps its print history.
    static QString printHistoryFile();
    // What the history records of the portrait at path (canonical or
    // absolute) printed with these counts and crop: its name in the folder,
    // the subject and order its name gives, the file to hash.
    lf::LedgerPortrait ledgerPortrait(const QString &path, const PortraitCounts &counts, const QRect &frame) const;
    // The same with the whole crop: its frame, whether it is turned (5:4)
    // and where its trims sit.
    lf::LedgerPortrait ledgerPortrait(const QString &path, const PortraitCounts &counts,
                                      const lf::PortraitCrop &crop) const;
    // True when the history holds a completed print of the same picture
    // content for the same order as the portrait at path.
    bool printedBefore(const QString &path) const;

    // Rebuilds the portrait list from the portrait directory, keeping its
    // place: the same file current when it is still there (else the row
    // after it, or before it at the end; row 0 in another folder), the same
    // row at the top. The preview is read again only for another file, and
    // a row keeps its thumbnail while its file has the same size and
    // modification time. The program calls it right after changing the
    // folder itself; the folder watcher's notice of that change then finds
    // the listing as it was and rebuilds nothing.
    void rescanPortraits();
    // True when the list holds an item whose text is exactly fileName.
    bool isFileListed(const QString &fileName) const;
    // Opens a file of the help directory with the desktop's handler, else
    // the one installed with the program; when neither is there, a message
    // box names the files looked for.
    void openHelpFile(const QByteArray &fileName);
    // The portrait shown (its canonical path); empty when none is.
    QString currentPortraitPath() const;
    // What a proof sheet shows: the portraits selected when several are,
    // else all of the list's, in list order (canonical paths).
    QStringList proofPortraits() const;
    // Waits until the current portrait's full picture is read and shown, so
    // that pixmap and the scene's crop are the picture itself. The window's
    // own commands never wait: a print dialog opened meanwhile is told by
    // currentPictureSettled.
    void waitForPicture();
    // Starts reading the current portrait's picture now if it waits for the
    // window's first paint.
    void readPictureNow();
    // True while the current portrait's full picture is still being read
    // (or waits for the window's first paint to be read).
    bool isPicturePending() const;
    // What reads the pictures (and reads the neighbours ahead).
    const PortraitLoader &portraitLoader() const { return loader; }
    // What makes the list's thumbnails.
    const ThumbnailLoader &listThumbnailLoader() const { return thumbnailLoader; }

    void loadSettings();
    void saveSettings();
    // A password kept in the keyring is read once the window has been
    // painted, or earlier when something needs it, not while the window
    // starts: the keyring takes longer to answer than the window takes to
    // appear. Whatever reads `password` or `passwordProblem` from outside this
    // window's own code (the download and settings dialogs) calls this first.
    void readPasswordNow();

    // The edge of a list thumbnail, in screen pixels.
    static constexpr int kThumbnailEdge = 64;

signals:
    // The portrait list was rebuilt from the folder.
    void portraitListRebuilt();
    // The current portrait's read has ended: its picture is shown (pixmap
    // and the scene's crop are the picture itself), it could not be read,
    // or there is no current portrait any more.
    void currentPictureSettled();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_action_settings_triggered();
    void on_settings_btn_clicked();
    void on_print_btn_clicked();
    void on_action_print_triggered();
    void on_print_batch_btn_clicked();
    void on_action_print_batch_triggered();
    void on_action_import_orders_triggered();
    void on_action_print_proofs_triggered();
    void on_action_print_queue_triggered(bool checked);
    void on_action_print_history_triggered();
    void on_print_history_btn_clicked();
    void on_exit_btn_clicked();
    void on_action_help_help_triggered();
    void on_action_help_about_triggered();
    void on_download_btn_clicked();
    void on_action_download_Center_triggered();
    void on_job_list_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_action_open_triggered();
    void on_open_btn_clicked();
    void on_delete_btn_clicked();
    void on_action_delete_triggered();
    void on_action_refresh_triggered();
    void on_action_reset_crop_triggered();
    void on_action_turn_frame_triggered();
    void on_turn_frame_btn_clicked();
    void on_action_show_trims_toggled(bool on);
    void on_action_switch_trim_triggered();

private:
    // Copies or links pictures chosen by the user into the portrait directory.
    void addPictures();
    // Deletes the selected portraits, after a confirmation when asked for.
    void deleteSelectedPortraits();

    // Starts reading the current row's picture for the preview.
    void previewCurrentRow();
    void showStandIn(const QString &path, const QImage &image, const QSize &fullSize);
    void showPicture(const QString &path, const QImage &image, bool profileIgnored, const QImage &screenCopy);
    void showPictureFailure(const QString &path, PictureFailure failure);
    // The list's text of the picture at path, for messages.
    QString currentName(const QString &path) const;
    void fitPreview();
    // What a picture is fitted into in the preview, in device pixels.
    QSize previewFitInto() const;
    // Asks for a copy of the picture shown for the preview's size when the
    // one it has is smaller than the view now shows it (the view grew).
    void keepScreenCopySharp();
    void showScreenCopy(const QString &path, const QImage &copy);
    QTimer *screenCopyCheck = nullptr; // a moment after the preview's last resize

    // Only the rows near the view hold their thumbnails (those on screen and
    // a screenful either side): a row's thumbnail costs ten times the row,
    // and a folder may hold a hundred thousand. Rows that move away let
    // theirs go; back near the view they get it again, from the cache.
    void setUpNearThumbnails();
    // From now on the rows near the view get their thumbnails (the list is
    // complete).
    void startThumbnails();
    // Lets go of the thumbnails of rows that left the view's neighbourhood
    // and asks for those of the rows that came into it.
    void updateNearThumbnails();
    // The first and last row the viewport shows; -1, -1 when none.
    std::pair<int, int> shownRows() const;
    void showThumbnail(int index, const QString &path, const QImage &image);
    QIcon placeholderIcon() const;
    QIcon notAPictureIcon() const;
    void updateEmptyHint();
    QListWidgetItem *portraitItem(const PortraitEntry &entry) const;
    // Adds the rows held back until the window's first paint. Completing
    // the list changes no row that was shown, only adds the rest.
    void completeListing() const;
    // Reads a keyring password held back until the first paint, and tells
    // when it cannot be read.
    void readPasswordAtStart();

    // Where the list is, so that a rebuilt list keeps it: the rows' keys
    // (their directory entries), the current and the top row, and the
    // picture shown.
    struct ListPlace
    {
        QStringList rows;
        int current = -1;
        int top = -1;
        bool currentVisible = false;
        QString shown;     // canonical path of the current row's picture
        QString preferred; // a directory entry to make current instead, when listed
        bool reload = false; // read the current picture again even when it stays
    };
    ListPlace listPlace() const;
    // Rebuilds the list (from listed, the folder's entries as just listed,
    // when given) and puts it back at place.
    void rescanPortraitsAt(const ListPlace &place, const QList<PortraitEntry> *listed = nullptr);
    void rebuildPortraitList(const QList<PortraitEntry> *listed);
    // The folder watcher's notice: rebuilds the list only when the folder's
    // entries differ from those last listed (another program's change, not
    // the program's own one already listed).
    void rescanIfChanged();
    // True when a row near the view holds a thumbnail of its file as it was
    // before a change of size or modification time.
    bool shownThumbnailsOutdated() const;
    void restorePlace(const ListPlace &place);
    // Reads the current row's neighbours ahead, the one the user goes
    // towards first.
    void readAheadNeighbours();
    int previewedRow = -1; // the row last previewed
    int travel = 1;        // +1 down the list, -1 up
    QStringList listedKeys() const;

    // The print history: the ledger opened once the keyring has answered
    // (a studio's server password is there), runs recorded as the job
    // watcher sees them, its status in the status bar.
    void setUpPrintHistory();
    // Opens the history on the station's file and the studio's server the
    // settings name; without one, only when always (the file is open).
    void openPrintHistoryStores(bool always);
    void reprint(const lf::LedgerEntry &entry);
    PrintHistoryWindow *history = nullptr;
    QLabel *historyStatus = nullptr;

    Ui::MainWindow *ui;
    lf::FolderWatcher *folderWatcher = nullptr; // rescans when other programs change the folder
    // A row's thumbnail and the stamp of its file when it was asked for.
    struct CarriedThumbnail
    {
        QIcon icon;
        lf::FileStamp file; // invalid: a thumbnail from before a rebuild, not made again yet
    };
    QHash<QString, CarriedThumbnail> carriedIcons; // thumbnails shown before a rebuild, by canonical path
    QHash<int, lf::FileStamp> thumbnailStamps;     // of the rows holding one made for their file
    QList<lf::FileStamp> requestedStamps;          // the loader's current request: its files' stamps by index
    std::optional<quint64> listedStamp;            // listingStamp of the folder last listed
    QTimer *nearThumbnailsCheck = nullptr; // once a scroll or resize has been handled
    bool thumbnailsWanted = false;         // the list is complete and painted
    int nearFirst = 0;                     // the rows whose thumbnails are kept
    int nearLast = -1;
    QSet<int> thumbnailRows;               // the rows that hold one (all near the view)
    QSet<int> carriedRows;                 // of those, the ones still showing the one from before a rebuild
    QList<int> requestedRows;              // the loader's current request: its rows by index
    mutable QIcon genericIcon;             // of a file that is no picture, made once
    QLabel *emptyHint = nullptr;
    lf::FirstPaintProbe *firstPaint = nullptr; // owned by this window

    PortraitLoader loader;
    ThumbnailLoader thumbnailLoader{loader.sharedReads()}; // the list's, sharing the loader's full reads
    int listingGeneration = 0;                  // the newest rescan
    static constexpr int kFirstShownRows = 48;  // more than a screen holds at any size
    mutable QList<PortraitEntry> heldBackRows;  // listed, not yet in the list
    std::shared_ptr<const PortraitItem::Folder> listedFolder; // shared by the rows
    QString unreadPassword; // the stored form of a password not read yet
};
