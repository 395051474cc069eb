#include "ui/browser/mainwindow.h"

#include "core/files/safefile.h"

#include "ui/app/accessibleinterfaces.h"
#include "ui/app/help.h"
#include "ui/browser/statusmessagetime.h"
#include "core/browser/thumbnailcache.h"
#include "core/picture/picturereader.h"
#include "ui/printing/printjobwatcher.h"
#include "ui/settings/passwordvault.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QThread>
#include <QUrl>

#include <utility>

namespace {

// The default portrait folder, created at start when it is missing so that a
// first start can download and add pictures at once.
const QString kDefaultPortraitDir = QStringLiteral("./portraits");

// A picture below this many pixels is read in full at once: a stand-in
// would cost about as much.
constexpr qint64 kPreviewWorthPixels = 2'000'000;

// The size of the picture at path once turned upright, from its header.
QSize uprightSize(QImageReader &reader)
{
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , scene(this)
    , ui(new Ui::MainWindow)
{
    lf::installAccessibleInterfaces();
    ui->setupUi(this);
    printJobs = new PrintJobWatcher(statusBar(), this);
    loadSettings();
    if (!passwordProblem.isEmpty())
        statusBar()->showMessage(passwordProblem, lf::statusMessageMs(10000));
    ui->menubar->setVisible(show_menu);
    ui->graphics_view->setScene(&scene);

    // The newest selection's two reads, beside one of an earlier selection
    // still running (its result is dropped).
    picturePool.setMaxThreadCount(3);
    thumbnailPool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
    thumbnailPool.setThreadPriority(QThread::LowPriority);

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
    // The menu's shortcuts work with the menu bar hidden too (the default):
    // its actions belong to the window as well.
    for (const QMenu *menu : ui->menubar->findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                addAction(action);
        }
    }

    if (portrait_dir == kDefaultPortraitDir && !QFileInfo::exists(portrait_dir))
        QDir().mkpath(portrait_dir);
    rescanPortraits();
    // A window that is not shown by the time events are handled (a test's)
    // reads its picture at once; a shown one after its first paint.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible())
                startDeferredPicture();
        },
        Qt::QueuedConnection);
    setWindowIcon(QIcon(QStringLiteral(":/images/lflogo.png")));
}

MainWindow::~MainWindow()
{
    // Workers post to this window: none may outlive it.
    ++pictureGeneration;
    ++listingGeneration;
    picturePool.clear();
    thumbnailPool.clear();
    picturePool.waitForDone();
    thumbnailPool.waitForDone();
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
    // A password set meanwhile (by a dialog, an import) stays.
    const QString stored = std::exchange(unreadPassword, QString());
    if (!stored.isEmpty() && password.isEmpty())
        password = PasswordVault().reveal(stored, &passwordProblem);
}

bool MainWindow::event(QEvent *event)
{
    // Once the window has been painted for the first time, the keyring is
    // read, so that a password it cannot give is reported at start.
    if (event->type() == QEvent::Paint && !unreadPassword.isEmpty() && !passwordReadQueued) {
        passwordReadQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (unreadPassword.isEmpty())
                    return;
                readPasswordNow();
                if (!passwordProblem.isEmpty())
                    statusBar()->showMessage(passwordProblem, lf::statusMessageMs(10000));
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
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
}

void MainWindow::saveSettings()
{
    // Written back unread, an unchanged password would look cleared.
    readPasswordNow();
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
    const QString dir = QDir::current().absoluteFilePath(help_dir);
    const QString path = QDir::cleanPath(dir + QLatin1Char('/') + QString::fromUtf8(fileName));
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::on_exit_btn_clicked()
{
    close();
}

void MainWindow::on_action_help_help_triggered()
{
    lf::openHelpPage();
}

void MainWindow::on_action_reset_crop_triggered()
{
    scene.resetFrame();
}

void MainWindow::on_job_list_currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    // Whatever is still being read for an earlier selection is dropped.
    ++pictureGeneration;
    picturePending = false;
    deferredPicture = {};
    if (!current) {
        scene.clear();
        return;
    }
    startPicture(current->data(CanonicalPathRole).toString(), current->text());
}

void MainWindow::startPicture(const QString &path, const QString &name)
{
    picturePending = true;
    // Nothing to print until the picture itself is read.
    pixmap = QPixmap();
    // The first portrait is read once the window has painted: decoding it
    // beside the window's own start only slows that start down.
    if (!windowPainted) {
        deferredPicture = {path, name};
        return;
    }
    deferredPicture = {};
    const int generation = pictureGeneration;
    // Before the window first shows the view has no size of its own yet.
    const QSize fitInto = ui->graphics_view->viewport()->size().expandedTo(QSize(640, 640))
                          * ui->graphics_view->devicePixelRatioF();

    // One worker reads the stand-ins, one after the other:
    // - the list's thumbnail when the cache has it: on screen at once;
    // - a decode scaled down to the view, cheap where the format decodes at
    //   a reduced size (JPEG), skipped where it would cost as much as the
    //   picture.
    // Another reads the picture meanwhile.
    picturePool.start([this, generation, path, name, fitInto] {
        if (generation != pictureGeneration)
            return;
        // Not a file (a FIFO put in its place): the header reads nothing,
        // rather than waiting in open() for a writer.
        QFile file;
        lf::openRegularFile(file, path);
        QImageReader header(&file);
        header.setAutoTransform(true);
        const QSize full = uprightSize(header);
        const qint64 pixels = full.isValid() ? qint64(full.width()) * full.height() : 0;
        auto postStandIn = [&](const QImage &image) {
            PictureResult standIn{generation, false, path, name, full, {image, PictureFailure::None}};
            // Orientation from the picture as read: the header's guess may differ.
            const QSize got = image.size();
            if ((got.width() > got.height()) != (full.width() > full.height()) && got.width() != got.height())
                standIn.fullSize.transpose();
            if (generation == pictureGeneration)
                QMetaObject::invokeMethod(
                    this, [this, standIn] { applyPicture(standIn); }, Qt::QueuedConnection);
        };
        if (pixels >= kPreviewWorthPixels) {
            for (const lf::ThumbnailSize size : {lf::ThumbnailSize::Large, lf::ThumbnailSize::Normal}) {
                const QImage thumbnail = lf::cachedThumbnail(path, size);
                if (!thumbnail.isNull()) {
                    postStandIn(thumbnail);
                    break;
                }
            }
        }
        if (pixels >= kPreviewWorthPixels && pixels >= 2 * qint64(fitInto.width()) * fitInto.height()
            && header.supportsOption(QImageIOHandler::ScaledSize) && generation == pictureGeneration) {
            const PictureRead scaled = PictureReader::read(path, fitInto);
            if (scaled.failure == PictureFailure::None)
                postStandIn(scaled.image);
        }
    });
    picturePool.start([this, generation, path, name] {
        if (generation != pictureGeneration)
            return;
        PictureResult result{generation, true, path, name, QSize(), PictureReader::read(path)};
        // The reader gives the display format already: the window takes the
        // pixels as they are.
        result.fullSize = result.read.image.size();
        if (generation != pictureGeneration)
            return;
        QMetaObject::invokeMethod(
            this, [this, result] { applyPicture(result); }, Qt::QueuedConnection);
    });
}

void MainWindow::applyPicture(const PictureResult &result)
{
    if (result.generation != pictureGeneration || !picturePending)
        return;
    if (!result.full) {
        scene.showPreview(QPixmap::fromImage(result.read.image), result.fullSize, result.path);
        fitPreview();
        return;
    }
    picturePending = false;
    if (result.read.failure != PictureFailure::None) {
        pixmap = QPixmap();
        scene.clear();
        statusBar()->showMessage(PictureReader::cannotShowMessage(result.name, result.read.failure),
                                 lf::statusMessageMs(5000));
        return;
    }
    pixmap = QPixmap::fromImage(result.read.image);
    if (result.read.profileIgnored)
        statusBar()->showMessage(PictureReader::profileIgnoredMessage(result.name), 5000);
    if (!scene.replacePreview(pixmap, result.path)) {
        scene.showPortrait(pixmap, result.path);
        fitPreview();
    }
}

void MainWindow::fitPreview()
{
    ui->graphics_view->fitPicture();
    ui->graphics_view->show();
}

void MainWindow::startDeferredPicture()
{
    windowPainted = true;
    if (deferredPicture.first.isEmpty())
        return;
    const auto [path, name] = deferredPicture;
    startPicture(path, name);
}

void MainWindow::waitForPicture()
{
    if (!picturePending)
        return;
    startDeferredPicture();
    // Each decode posts its result before it ends: once they are done, the
    // picture is among this window's posted calls.
    picturePool.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
