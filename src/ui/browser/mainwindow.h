#pragma once

#include "core/browser/portraitlisting.h"
#include "core/picture/picturereader.h"
#include "ui/preview/portraitscene.h"
#include "core/settings/settingsstore.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMutex>
#include <QPixmap>
#include <QThreadPool>

#include <atomic>
#include <vector>

class PrintJobWatcher;
class QLabel;
class QListWidgetItem;

namespace Ui {
class MainWindow;
}

// Roles of the portrait list's items.
enum PortraitListRole {
    CanonicalPathRole = Qt::UserRole,     // the path to preview (links resolved)
    AbsolutePathRole = Qt::UserRole + 1,  // the directory entry itself, to delete
};

// The program's only top-level window: the portrait list, the preview and
// the commands that open every dialog. It owns the settings record, which the
// dialogs read and change through their parent pointer.
//
// Pictures are read on worker threads: the selected portrait first as a
// quick scaled-down decode, then in full; the list's thumbnails one by one
// after the window shows. The newest selection wins; results for an older
// one are dropped.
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

    // Rebuilds the portrait list from the portrait directory; row 0 becomes current.
    void rescanPortraits();
    // True when the list holds an item whose text is exactly fileName.
    bool isFileListed(const QString &fileName) const;
    // Opens a file of the help directory with the desktop's handler.
    void openHelpFile(const QByteArray &fileName);
    // The portrait shown (its canonical path); empty when none is.
    QString currentPortraitPath() const;
    // Waits until the current portrait's full picture is read and shown, so
    // that pixmap and the scene's crop are the picture itself; printing
    // calls it before a print dialog opens.
    void waitForPicture();
    // True while the current portrait's full picture is still being read.
    bool isPicturePending() const { return picturePending; }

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

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_action_settings_triggered();
    void on_settings_btn_clicked();
    void on_print_btn_clicked();
    void on_action_print_triggered();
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

private:
    // What a worker read for the preview.
    struct PictureResult
    {
        int generation = 0;
        bool full = false;  // the picture itself, not a scaled-down stand-in
        QString path;       // canonical path, the key of the portrait
        QString name;       // the list's text, for messages
        QSize fullSize;     // of the picture (a stand-in's estimate)
        PictureRead read;
    };
    // A thumbnail a worker made, for a row of one listing.
    struct ThumbnailResult
    {
        int listing = 0;
        int row = 0;
        QString path;
        QImage image; // null: not a picture
    };

    // Copies or links pictures chosen by the user into the portrait directory.
    void addPictures();
    // Deletes the selected portraits, after a confirmation when asked for.
    void deleteSelectedPortraits();

    // Starts reading the portrait at path for the preview.
    void startPicture(const QString &path, const QString &name);
    void applyPicture(const PictureResult &result);
    void fitPreview();

    // Queues the thumbnails of the current listing (after the window shows).
    void startThumbnails();
    void queueThumbnailResult(ThumbnailResult result);
    void applyThumbnails();
    QIcon placeholderIcon() const;
    QIcon notAPictureIcon() const;
    void updateEmptyHint();
    QListWidgetItem *portraitItem(const PortraitEntry &entry) const;
    // Adds the rows held back while the window first shows.
    void completeListing();
    // Starts the reads held back until the window's first paint.
    void startDeferredPicture();

    Ui::MainWindow *ui;
    QLabel *emptyHint = nullptr;

    QThreadPool picturePool;           // the preview's decodes
    QThreadPool thumbnailPool;         // the list's thumbnails
    std::atomic<int> pictureGeneration{0}; // the newest selection
    bool picturePending = false;
    std::atomic<int> listingGeneration{0}; // the newest rescan
    bool thumbnailsQueued = true;          // the listing's thumbnails are started
    static constexpr int kFirstShownRows = 48; // more than a screen holds at any size
    QList<PortraitEntry> heldBackRows;     // listed, not yet in the list
    bool windowPainted = false;            // the list has painted once (or never will)
    QPair<QString, QString> deferredPicture; // path and name to read after that paint
    QString listedCanonicalDir;
    QString listedAbsoluteDir;
    QMutex thumbnailMutex;
    std::vector<ThumbnailResult> thumbnailResults; // made, not yet shown
    bool thumbnailDrainPosted = false;
    QString unreadPassword; // the stored form of a password not read yet
    bool passwordReadQueued = false;
};
