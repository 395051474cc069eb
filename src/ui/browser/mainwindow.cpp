#include "ui/browser/mainwindow.h"

#include "ui/app/accessibleinterfaces.h"
#include "ui/app/firstpaintprobe.h"
#include "ui/app/help.h"
#include "core/browser/folderwatcher.h"
#include "ui/browser/statusmessagetime.h"
#include "core/picture/picturereader.h"
#include "ui/preview/portraitpixmapitem.h"
#include "ui/printing/printjobwatcher.h"
#include "ui/settings/passwordvault.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QListWidgetItem>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <optional>

namespace {

// The default portrait folder, created at start when it is missing so that a
// first start can download and add pictures at once.
const QString kDefaultPortraitDir = QStringLiteral("./portraits");

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , scene(this)
    , ui(new Ui::MainWindow)
{
    lf::installAccessibleInterfaces();
    ui->setupUi(this);
    printJobs = new PrintJobWatcher(statusBar(), this);
    firstPaint = new lf::FirstPaintProbe(this);
    loadSettings();
    setUpPrintHistory();
    if (!passwordProblem.isEmpty())
        statusBar()->showMessage(passwordProblem, lf::statusMessageMs(10000));
    ui->menubar->setVisible(show_menu);
    ui->graphics_view->setScene(&scene);
    // The crops set are kept per picture from one run to the next.
    scene.setCropFile(lf::CropStore::defaultFile());
    {
        QSettings store;
        scene.setPreferences(lf::readPreviewPreferences(store));
    }
    ui->action_show_trims->setChecked(scene.preferences().show_trims);
    // The frame's commands on the preview itself too.
    ui->graphics_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->graphics_view->addActions(
        {ui->action_turn_frame, ui->action_show_trims, ui->action_switch_trim, ui->action_reset_crop});

    connect(&loader, &PortraitLoader::standInLoaded, this, &MainWindow::showStandIn);
    connect(&loader, &PortraitLoader::pictureLoaded, this, &MainWindow::showPicture);
    connect(&loader, &PortraitLoader::pictureFailed, this, &MainWindow::showPictureFailure);
    connect(&thumbnailLoader, &ThumbnailLoader::thumbnailLoaded, this, &MainWindow::showThumbnail);
    connect(&loader, &PortraitLoader::screenCopyMade, this, &MainWindow::showScreenCopy);
    // Once a resize of the preview settles, not at each of its steps.
    screenCopyCheck = new QTimer(this);
    screenCopyCheck->setSingleShot(true);
    screenCopyCheck->setInterval(150);
    connect(screenCopyCheck, &QTimer::timeout, this, &MainWindow::keepScreenCopySharp);
    ui->graphics_view->viewport()->installEventFilter(this);

    ui->job_list->setIconSize(QSize(kThumbnailEdge, kThumbnailEdge));
    emptyHint = new QLabel(
        tr("No portraits yet. Press Download to fetch your orders, or Open to add pictures."),
        ui->job_list->viewport());
    emptyHint->setObjectName(QStringLiteral("empty_hint_lbl"));
    emptyHint->setAccessibleName(tr("No portraits yet"));
    emptyHint->setWordWrap(true);
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setForegroundRole(QPalette::PlaceholderText);
    emptyHint->setMargin(12);
    emptyHint->hide();
    ui->job_list->viewport()->installEventFilter(this);
    // F1 opens help as in every other program, beside the form's Ctrl+H
    // (which the menu shows).
    ui->action_help_help->setShortcuts({ui->action_help_help->shortcut(), QKeySequence(Qt::Key_F1)});
    setUpNearThumbnails();
    // The menu's shortcuts work with the menu bar hidden too (the default):
    // its actions belong to the window as well.
    for (const QMenu *menu : ui->menubar->findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                addAction(action);
        }
    }

    // Files other programs add, remove or rename show without a refresh.
    folderWatcher = new lf::FolderWatcher(this);
    folderWatcher->setObjectName(QStringLiteral("portrait_folder_watcher"));
    connect(folderWatcher, &lf::FolderWatcher::changed, this, &MainWindow::rescanIfChanged);

    if (portrait_dir == kDefaultPortraitDir && !QFileInfo::exists(portrait_dir))
        QDir().mkpath(portrait_dir);
    // In this order once the window has been painted: the first portrait's
    // read (decoding it beside the window's own start only slows that start
    // down), the rest of the rows and their thumbnails (from
    // rescanPortraits), then the keyring, which keeps the event loop waiting
    // for its answer.
    firstPaint->runAfterFirstPaint([this] {
        if (loader.requestedPath().isEmpty())
            previewCurrentRow();
    });
    rescanPortraits();
    firstPaint->runAfterFirstPaint([this] { readPasswordAtStart(); });
    setWindowIcon(QIcon(QStringLiteral(":/images/lflogo.png")));
}

MainWindow::~MainWindow()
{
    delete ui;
}

namespace {

// Reads every form but the keyring's at once and leaves that one for
// MainWindow::readPasswordNow().
class DeferKeyringCodec : public PasswordCodec
{
public:
    QString protect(const QString &clearPassword) override { return vault.protect(clearPassword); }
    QString reveal(const QString &storedValue, QString *problem = nullptr) override
    {
        if (PasswordVault::formOf(storedValue) == PasswordVault::Form::Keyring) {
            deferred = storedValue;
            if (problem)
                problem->clear();
            return QString();
        }
        return vault.reveal(storedValue, problem);
    }
    bool isProtected(const QString &storedValue) const override { return vault.isProtected(storedValue); }

    PasswordVault vault;
    QString deferred;
};

} // namespace

void MainWindow::readPasswordNow()
{
    if (unreadPassword.isEmpty())
        return;
    // The keyring's answer is waited for in an event loop, where a close or
    // a dialog started by a timer can run. Until the answer is in, the
    // password stays unread for them: a save keeps the stored entry as it is,
    // and a reader asks the keyring itself.
    QString problem;
    const QString clear = PasswordVault().reveal(unreadPassword, &problem);
    if (unreadPassword.isEmpty())
        return; // a read started during this one's wait has told its answer
    unreadPassword.clear();
    storedPassword = problem.isEmpty() ? std::optional<QString>(clear) : std::nullopt;
    // A password set meanwhile (by a dialog, an import) stays.
    if (password.isEmpty()) {
        password = clear;
        passwordProblem = problem;
    }
}

void MainWindow::readPasswordAtStart()
{
    // Read once the window has been painted, so that a password the keyring
    // cannot give is reported at start.
    if (unreadPassword.isEmpty())
        return;
    readPasswordNow();
    if (!passwordProblem.isEmpty())
        statusBar()->showMessage(passwordProblem, lf::statusMessageMs(10000));
}

void MainWindow::loadSettings()
{
    QSettings store;
    store.beginGroup(QStringLiteral("main_window"));
    resize(store.value(QStringLiteral("size"), size()).toSize());
    move(store.value(QStringLiteral("pos"), pos()).toPoint());
    ui->splitter->restoreState(store.value(QStringLiteral("split")).toByteArray());
    store.endGroup();
    DeferKeyringCodec codec;
    lf::readSettingsRecord(store, *this, codec);
    unreadPassword = codec.deferred;
    if (!unreadPassword.isEmpty())
        storedPassword.reset(); // known once the keyring has answered
}

void MainWindow::saveSettings()
{
    // A password still unread is left in its entry as it is: no keyring
    // read is needed for that.
    QSettings store;
    store.beginGroup(QStringLiteral("main_window"));
    store.setValue(QStringLiteral("pos"), pos());
    store.setValue(QStringLiteral("size"), size());
    store.setValue(QStringLiteral("split"), ui->splitter->saveState());
    store.endGroup();
    lf::writeSettingsRecord(store, *this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    event->accept();
}

void MainWindow::openHelpFile(const QByteArray &fileName)
{
    // The help directory may be relative; it is taken against the working
    // directory, so the default "." finds the guide beside the program's run.
    // A file not there is taken from the program's installed help; a button
    // that found neither says so rather than doing nothing.
    const QString dir = QDir::current().absoluteFilePath(help_dir);
    lf::openFirstHelpFile(lf::helpFileCandidates(QString::fromUtf8(fileName), dir), this);
}

void MainWindow::on_exit_btn_clicked()
{
    close();
}

void MainWindow::on_action_help_help_triggered()
{
    lf::openHelpPage(this);
}

void MainWindow::on_action_reset_crop_triggered()
{
    scene.resetFrame();
}

void MainWindow::on_action_turn_frame_triggered()
{
    scene.turnFrame();
}

void MainWindow::on_turn_frame_btn_clicked()
{
    on_action_turn_frame_triggered();
}

void MainWindow::on_action_show_trims_toggled(bool on)
{
    PreviewPreferences preferences = scene.preferences();
    if (preferences.show_trims == on)
        return;
    preferences.show_trims = on;
    QSettings store;
    lf::writePreviewPreferences(store, preferences);
    scene.setPreferences(preferences);
}

void MainWindow::on_action_switch_trim_triggered()
{
    scene.switchTrim();
}

void MainWindow::on_job_list_currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    // Whatever is still being read for an earlier selection is dropped.
    loader.cancel();
    // The way the user goes, so that the neighbour that way is read first.
    const int row = current ? ui->job_list->row(current) : -1;
    if (row >= 0 && previewedRow >= 0 && row != previewedRow)
        travel = row > previewedRow ? 1 : -1;
    previewedRow = row;
    if (!current) {
        scene.clear();
        loader.readAhead({}); // no neighbours: nothing is kept for them
        emit currentPictureSettled();
        return;
    }
    // Nothing to print until the picture itself is read.
    pixmap = QPixmap();
    // Before the first paint the read waits for it (see the constructor).
    if (firstPaint->hasPainted())
        previewCurrentRow();
}

void MainWindow::previewCurrentRow()
{
    const QListWidgetItem *current = ui->job_list->currentItem();
    if (!current)
        return;
    loader.load(current->data(CanonicalPathRole).toString(), previewFitInto());
}

QSize MainWindow::previewFitInto() const
{
    // Before the window first shows the view has no size of its own yet: a
    // guess, which the copy is made again for once the view is laid out.
    if (!ui->graphics_view->isVisible())
        return QSize(640, 640) * ui->graphics_view->devicePixelRatioF();
    return ui->graphics_view->fitArea();
}

void MainWindow::keepScreenCopySharp()
{
    if (!scene.pixmapItem || scene.showsPreview() || pixmap.isNull())
        return;
    // A copy of any other size than the picture is shown at would be
    // resampled on every paint: made again whenever the view grows or
    // shrinks.
    const QSize fitInto = previewFitInto();
    const QSize wanted = PortraitLoader::screenCopySize(pixmap.size(), fitInto);
    const QPixmap copy = scene.pixmapItem->screenCopy();
    const QSize has = copy.isNull() ? QSize() : copy.size();
    if (wanted != has)
        loader.remakeScreenCopy(fitInto);
}

void MainWindow::showScreenCopy(const QString &path, const QImage &copy)
{
    if (scene.pixmapItem && !scene.showsPreview() && scene.shownKey() == path)
        scene.pixmapItem->setScreenCopy(copy.isNull() ? QPixmap() : QPixmap::fromImage(copy));
}

bool MainWindow::isPicturePending() const
{
    // A current row whose read has not been asked for waits for the first paint.
    return loader.isPending() || (ui->job_list->currentItem() && loader.requestedPath().isEmpty());
}

void MainWindow::showStandIn(const QString &path, const QImage &image, const QSize &fullSize)
{
    scene.showPreview(QPixmap::fromImage(image), fullSize, path);
    fitPreview();
    scene.settle();
}

void MainWindow::showPicture(const QString &path, const QImage &image, bool profileIgnored, const QImage &screenCopy)
{
    pixmap = QPixmap::fromImage(image);
    const QPixmap onScreen = QPixmap::fromImage(screenCopy);
    if (profileIgnored)
        statusBar()->showMessage(PictureReader::profileIgnoredMessage(currentName(path)),
                                 lf::statusMessageMs(5000));
    if (!scene.replacePreview(pixmap, path, onScreen)) {
        scene.showPortrait(pixmap, path, onScreen);
        fitPreview();
    }
    scene.settle();
    // A picture read ahead for a smaller view.
    keepScreenCopySharp();
    readAheadNeighbours();
    emit currentPictureSettled();
}

void MainWindow::readAheadNeighbours()
{
    // Once the current picture is shown: where the user goes next.
    const int row = ui->job_list->currentRow();
    if (row < 0)
        return;
    QStringList paths;
    for (const int next : {row + travel, row - travel})
        if (const QListWidgetItem *item = ui->job_list->item(next))
            paths << item->data(CanonicalPathRole).toString();
    loader.readAhead(paths);
}

void MainWindow::showPictureFailure(const QString &path, PictureFailure failure)
{
    pixmap = QPixmap();
    scene.clear();
    statusBar()->showMessage(PictureReader::cannotShowMessage(currentName(path), failure), lf::statusMessageMs(5000));
    emit currentPictureSettled();
}

QString MainWindow::currentName(const QString &path) const
{
    // The loader speaks only of the current row's picture.
    const QListWidgetItem *current = ui->job_list->currentItem();
    return current ? current->text() : QFileInfo(path).fileName();
}

void MainWindow::fitPreview()
{
    ui->graphics_view->fitPicture();
    ui->graphics_view->show();
}

void MainWindow::waitForPicture()
{
    readPictureNow();
    loader.waitForPicture();
}

void MainWindow::readPictureNow()
{
    // A read held back for the first paint starts now.
    if (loader.requestedPath().isEmpty())
        previewCurrentRow();
}
