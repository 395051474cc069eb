// Adding pictures to the portrait directory (Open) and deleting portraits
// (Delete), through the real slots, message boxes and file dialog.
#include "support/modaldriver.h"
#include "support/readonlyfolder.h"
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"
#include "ui/browser/statusmessagetime.h"
#include "core/browser/folderwatcher.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A failed save marks the running test as failed, but QVERIFY2 returns only from this helper, so
// the caller carries on. The data is PNG whatever the suffix: c.jpg and b.bmp hold PNG data too.
void writePicture(const QString &path, int w = 40, int h = 50)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

// Reads the rows from top to bottom, so a comparison with a QStringList checks the order of the
// list as well as its contents.
QStringList texts(MainWindow &window)
{
    QStringList result;
    const auto *list = window.findChild<QListWidget *>(QStringLiteral("job_list"));
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Finds the list by its object name, so renaming the widget would make this return null and the
// tests crash. The window keeps ownership.
QListWidget *jobList(MainWindow &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("job_list"));
}

// What a file dialog looked like when it was answered.
struct SeenFileDialog
{
    // Stays false when no file dialog was answered. The other fields then keep their defaults, so
    // tests check this one first or compare with values that differ from the defaults.
    bool seen = false;
    QString title;
    QString directory;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool modal = false;
    QWidget *parent = nullptr;
};

// Answers the next file dialog by choosing the given files (absolute paths),
// or cancels it when files is empty.
void chooseFilesInNextDialog(const QStringList &files, SeenFileDialog *seen)
{
    // Set up before the action is triggered, since the dialog is answered while the slot is still
    // running. The file list is captured by copy, but seen only by pointer, so the caller's struct
    // has to outlive the answer.
    lf::test::answerNextModal([files, seen](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        // Some other dialog came up instead. It is rejected so that its modal loop ends and the
        // test can go on, and seen stays false, which the caller's check then reports.
        if (!dialog) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            return;
        }
        seen->seen = true;
        seen->title = dialog->windowTitle();
        seen->directory = dialog->directory().absolutePath();
        seen->filters = dialog->nameFilters();
        seen->mode = dialog->fileMode();
        seen->modal = dialog->isModal();
        seen->parent = dialog->parentWidget();
        if (files.isEmpty()) {
            dialog->reject();
            return;
        }
        // QFileDialog takes several names in its edit field when each is in double quotes, as in
        // "/p/c.jpg" "/p/a.png". The order of the list is kept, which matters because the first
        // picture chosen is treated specially.
        QStringList quoted;
        for (const QString &file : files)
            quoted << QLatin1Char('"') + file + QLatin1Char('"');
        // The object name is the one Qt gives the edit field of its own widget-based dialog, so
        // this depends on that dialog being used and not the desktop's native one.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        // QFileDialog declares accept() protected, while it is public in QDialog. The call is
        // virtual, so it still runs the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept(); // the file dialog checks the names
    });
}

// What a message box said when it was answered.
struct SeenMessageBox
{
    // Set only when the modal window really was a message box, so a different dialog leaves it
    // false.
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *parent = nullptr;
};

void answerNextMessageBox(QMessageBox::StandardButton answer, SeenMessageBox *seen)
{
    // Works like the file dialog helper: set up before the trigger, with seen captured by pointer.
    // Everything is recorded before a button is clicked, because the click ends the box.
    lf::test::answerNextModal([answer, seen](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            return;
        }
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        // A box without an explicit default button returns null here, which is recorded as
        // NoButton.
        seen->defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen->parent = box->parentWidget();
        // A box without the answer's button is seen, not crashed on.
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    });
}

// Notes whether a modal window of the given class opens while the guard
// lives, and closes it so the test goes on.
class NoModalGuard
{
public:
    // The lambda keeps the bare className pointer and reads it at every tick, so the string must
    // live as long as the guard. The callers pass literals.
    explicit NoModalGuard(const char *className = "QDialog")
    {
        // A timer also fires inside the nested event loop of a modal dialog, which is how the
        // guard can see and close a dialog while the triggering call is still blocked. It polls
        // every 10 ms.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, className] {
            QWidget *w = QApplication::activeModalWidget();
            // inherits() accepts subclasses, so the default "QDialog" catches message boxes and
            // file dialogs alike, while a narrower name lets other dialogs through for another
            // helper to answer.
            if (w && w->isVisible() && w->inherits(className)) {
                opened = true;
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->reject();
            }
        });
        timer.start();
    }
    // Never goes back to false, so a dialog that opened and was closed again is still reported.
    bool opened = false;

private:
    QTimer timer;
};

// A picture folder outside /media and a portrait directory, with a window
// watching the latter.
struct Fixture
{
    // The members are built before this body runs, so the window exists already when its directory
    // is set, and the rescan is what makes it list the temporary folder.
    Fixture()
    {
        // Status-bar messages go in a tenth of their time.
        lf::setStatusMessageScaleForTesting(0.1);
        // Removing the group also removes open/dir, which earlier tests have written. Tests that
        // need a start directory must therefore set it after building the fixture.
        QSettings().remove(QStringLiteral("open"));
        window.portrait_dir = portraits.path();
        window.rescanPortraits();
    }
    QString picture(const QString &name) const { return QDir(pictures.path()).filePath(name); }
    QString portrait(const QString &name) const { return QDir(portraits.path()).filePath(name); }

    // Members are destroyed in reverse order, so the window goes first and the two folders are
    // removed only when nothing is watching or loading from them any more.
    QTemporaryDir pictures;
    QTemporaryDir portraits;
    MainWindow window;
};

// The tests look at the results as soon as this returns, so the slot has to finish within the
// click or trigger, including the dialogs it opens. Answers and guards must be in place
// beforehand.
void triggerOpen(MainWindow &window, bool byButton)
{
    if (byButton)
        window.findChild<QToolButton *>(QStringLiteral("open_btn"))->click();
    else
        window.findChild<QAction *>(QStringLiteral("action_open"))->trigger();
}

// Deletes whatever is selected in the list at that moment. Neither click() nor trigger() does
// anything when the button or action is disabled.
void triggerDelete(MainWindow &window, bool byButton)
{
    if (byButton)
        window.findChild<QToolButton *>(QStringLiteral("delete_btn"))->click();
    else
        window.findChild<QAction *>(QStringLiteral("action_delete"))->trigger();
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs each one with the _data slot of
// the same name. Every test builds its own Fixture, so windows and folders are fresh, but
// QSettings and the trash under XDG_DATA_HOME are shared from one test to the next.
class TestPortraitFiles : public QObject
{
    Q_OBJECT

private slots:
    void addThreePicturesAsLinks_data();
    void addThreePicturesAsLinks();
    void addSamePictureTwice();
    void addFromMediaCopies();
    void cancelledDialogChangesNothing();
    void missingPortraitDirectory_data();
    void missingPortraitDirectory();

    void deleteWithConfirmation_data();
    void deleteWithConfirmation();
    void deleteAnsweredNo();
    void deleteWithoutConfirmation();
    void deleteSeveralNamesThem();
    void deleteFailureShownInStatusBar();
    void deleteNothingSelected();
    void deleteMovesToTheTrash();
    void deleteWhereThereIsNoTrash_data();
    void deleteWhereThereIsNoTrash();
    void deleteFromReadOnlyFolder();
    void nameNotUtf8ShownAndTrashed();
    void deleteSelectsTheNextRow_data();
    void deleteSelectsTheNextRow();
    void ownChangesRescannedOnce_data();
    void ownChangesRescannedOnce();
};

void TestPortraitFiles::addThreePicturesAsLinks_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Open action") << false;
    QTest::newRow("Open button") << true;
}

void TestPortraitFiles::addThreePicturesAsLinks()
{
    QFETCH(bool, byButton);
    Fixture f;
    // The names are deliberately out of alphabetical order. With c.jpg chosen first but sorted
    // last, the order of choice and the order of the list can be told apart.
    for (const char *name : {"c.jpg", "a.png", "b.bmp"})
        writePicture(f.picture(QString::fromLatin1(name)));
    QDir(f.pictures.path()).mkdir(QStringLiteral("later"));
    writePicture(f.picture(QStringLiteral("later/d.png")));

    SeenFileDialog seen;
    chooseFilesInNextDialog({f.picture("c.jpg"), f.picture("a.png"), f.picture("b.bmp")}, &seen);
    triggerOpen(f.window, byButton);

    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Select an Image File"));
    QCOMPARE(seen.directory, QDir::current().absolutePath()); // first use: "."
    QCOMPARE(seen.filters, QStringList({"Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp *.heic *.heif "
                                        "*.PNG *.JPG *.JPEG *.BMP *.TIF *.TIFF *.WEBP *.HEIC *.HEIF)",
                                        "All files (*.*)"}));
    QCOMPARE(seen.mode, QFileDialog::ExistingFiles);
    QVERIFY(seen.modal);
    QCOMPARE(seen.parent, &f.window);

    // Linked under name + ".lnk", pointing to the chosen files; listed under
    // the pictures' own names.
    for (const char *name : {"c.jpg", "a.png", "b.bmp"}) {
        const QString link = f.portrait(QString::fromLatin1(name) + QStringLiteral(".lnk"));
        QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
        // Compares the target with the path that was chosen, so a link to some other file, or to a
        // copy, would fail.
        QCOMPARE(QFileInfo(link).symLinkTarget(), f.picture(QString::fromLatin1(name)));
    }
    QCOMPARE(texts(f.window), QStringList({"a.png", "b.bmp", "c.jpg"}));
    // The first picture chosen is the one shown.
    QCOMPARE(jobList(f.window)->currentRow(), 2);
    QCOMPARE(jobList(f.window)->selectedItems(), QList<QListWidgetItem *>({jobList(f.window)->item(2)}));
    f.window.waitForPicture();
    QVERIFY(!f.window.pixmap.isNull());
    QCOMPARE(QSettings().value(QStringLiteral("open/dir")).toString(), f.pictures.path());

    // The next use starts where the first picture came from last time.
    SeenFileDialog again;
    chooseFilesInNextDialog({f.picture("later/d.png")}, &again);
    triggerOpen(f.window, byButton);
    // The dialog recorded its directory when it opened, before the new choice was stored. It
    // therefore shows the first folder, while the setting checked next has already moved on to the
    // subfolder.
    QCOMPARE(again.directory, f.pictures.path());
    QCOMPARE(QSettings().value(QStringLiteral("open/dir")).toString(), f.picture(QStringLiteral("later")));
    QCOMPARE(texts(f.window), QStringList({"a.png", "b.bmp", "c.jpg", "d.png"}));
}

void TestPortraitFiles::addSamePictureTwice()
{
    Fixture f;
    writePicture(f.picture(QStringLiteral("photo.jpg")));
    SeenFileDialog seen;
    chooseFilesInNextDialog({f.picture("photo.jpg")}, &seen);
    triggerOpen(f.window, false);
    QCOMPARE(texts(f.window), QStringList({"photo.jpg"}));

    // The link exists already: nothing is created and nothing is reported.
    NoModalGuard noMessage("QMessageBox");
    chooseFilesInNextDialog({f.picture("photo.jpg")}, &seen);
    triggerOpen(f.window, false);
    QVERIFY(!noMessage.opened);
    // QDir::System makes the listing include links whose target is missing, so a stray broken link
    // left by the second attempt would show up as well.
    QCOMPARE(QDir(f.portraits.path()).entryList(QDir::Files | QDir::System), QStringList({"photo.jpg.lnk"}));
    QCOMPARE(texts(f.window), QStringList({"photo.jpg"}));
}

void TestPortraitFiles::addFromMediaCopies()
{
    // Qt replaces the XXXXXX with random characters. Being declared before the fixture, this
    // folder is removed only after the window has gone.
    QTemporaryDir media(QStringLiteral("/media/lf-test-XXXXXX"));
    if (!media.isValid())
        QSKIP("no directory can be made under /media here");
    Fixture f;
    const QString onMedia = QDir(media.path()).filePath(QStringLiteral("photo.jpg"));
    writePicture(onMedia, 30, 30);
    writePicture(f.picture(QStringLiteral("home.jpg")));

    SeenFileDialog seen;
    // One picture from /media and one from elsewhere in the same choice show that copying or
    // linking is decided for each file, not once for the whole selection.
    chooseFilesInNextDialog({onMedia, f.picture("home.jpg")}, &seen);
    triggerOpen(f.window, false);

    // The copy keeps the plain name, without the .lnk suffix that a link gets.
    const QFileInfo copied(f.portrait(QStringLiteral("photo.jpg")));
    QVERIFY(copied.exists());
    QVERIFY(!copied.isSymLink());
    QCOMPARE(copied.size(), QFileInfo(onMedia).size());
    QVERIFY(QFileInfo(f.portrait(QStringLiteral("home.jpg.lnk"))).isSymLink());
    QCOMPARE(texts(f.window), QStringList({"home.jpg", "photo.jpg"}));
    // The start directory follows the first file chosen, not the first one in the sorted list,
    // which is home.jpg.
    QCOMPARE(QSettings().value(QStringLiteral("open/dir")).toString(), media.path());
}

void TestPortraitFiles::cancelledDialogChangesNothing()
{
    Fixture f;
    // Has to come after the fixture, whose constructor clears this setting.
    QSettings().setValue(QStringLiteral("open/dir"), f.pictures.path());
    writePicture(f.portrait(QStringLiteral("kept.png")));
    f.window.rescanPortraits();
    // A rescan selects a row again, so an empty selection serves as a marker: if it is still empty
    // after the cancelled dialog, the list was not rebuilt.
    jobList(f.window)->clearSelection();

    SeenFileDialog seen;
    chooseFilesInNextDialog({}, &seen);
    triggerOpen(f.window, true);
    QVERIFY(seen.seen);
    QCOMPARE(seen.directory, f.pictures.path());
    QCOMPARE(QSettings().value(QStringLiteral("open/dir")).toString(), f.pictures.path());
    // No rescan: the cleared selection stays cleared.
    QVERIFY(jobList(f.window)->selectedItems().isEmpty());
    QCOMPARE(QDir(f.portraits.path()).entryList(QDir::Files), QStringList({"kept.png"}));
}

void TestPortraitFiles::missingPortraitDirectory_data()
{
    QTest::addColumn<QString>("portraitDir");
    QTest::newRow("relative, as configured") << "./no-such-portraits";
    QTest::newRow("a file, not a directory") << "FILE";
}

void TestPortraitFiles::missingPortraitDirectory()
{
    QFETCH(QString, portraitDir);
    Fixture f;
    // The temporary folder does not exist yet when the data rows are made, so the row holds only
    // the marker FILE, and the real path is filled in here.
    if (portraitDir == QLatin1String("FILE")) {
        portraitDir = f.portrait(QStringLiteral("plain-file"));
        writePicture(portraitDir);
    }
    f.window.portrait_dir = portraitDir;
    QSettings().setValue(QStringLiteral("open/dir"), f.pictures.path());

    SeenMessageBox seen;
    // Both helpers are active at once. The guard reacts only to file dialogs, so it does not
    // reject the message box that the next line is waiting for.
    NoModalGuard noFileDialog("QFileDialog");
    answerNextMessageBox(QMessageBox::Ok, &seen);
    triggerOpen(f.window, false);
    QVERIFY(seen.seen);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.title, QStringLiteral("Configuration problem"));
    // The path is shown as it was configured: the relative row must read ./no-such-portraits and
    // not an absolute path.
    QCOMPARE(seen.text, QStringLiteral("The portrait directory does not exist or is not writable:\n") + portraitDir);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.parent, &f.window);
    // The file dialog never opened and the start directory is unchanged.
    QVERIFY(!noFileDialog.opened);
    QCOMPARE(QSettings().value(QStringLiteral("open/dir")).toString(), f.pictures.path());
}

void TestPortraitFiles::deleteWithConfirmation_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Delete button") << true;
    QTest::newRow("Delete action") << false;
}

void TestPortraitFiles::deleteWithConfirmation()
{
    QFETCH(bool, byButton);
    Fixture f;
    writePicture(f.picture(QStringLiteral("photo.jpg")));
    QVERIFY(QFile::link(f.picture(QStringLiteral("photo.jpg")), f.portrait(QStringLiteral("photo.jpg.lnk"))));
    // The 20 by 20 size differs from the 40 by 50 of photo.jpg, so the size of the pixmap at the
    // end tells which picture is shown.
    writePicture(f.portrait(QStringLiteral("z.png")), 20, 20);
    f.window.confirm_del = true;
    f.window.rescanPortraits();
    // The list shows the link without its .lnk suffix, while the confirmation further down names
    // the directory entry, photo.jpg.lnk.
    QCOMPARE(texts(f.window), QStringList({"photo.jpg", "z.png"}));

    SeenMessageBox seen;
    answerNextMessageBox(QMessageBox::Yes, &seen);
    triggerDelete(f.window, byButton);

    QVERIFY(seen.seen);
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.title, QStringLiteral("Deleting files"));
    // Singular, and the entry's own name (the link) right after the line break.
    QCOMPARE(seen.text, QStringLiteral("Please confirm deletion of the following file:\nphoto.jpg.lnk"));
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen.parent, &f.window);

    // The link is gone, the picture it pointed to stays; the list is rebuilt.
    QVERIFY(!QFileInfo(f.portrait(QStringLiteral("photo.jpg.lnk"))).isSymLink());
    QVERIFY(QFileInfo::exists(f.picture(QStringLiteral("photo.jpg"))));
    QCOMPARE(texts(f.window), QStringList({"z.png"}));
    QCOMPARE(jobList(f.window)->currentRow(), 0);
    f.window.waitForPicture();
    QCOMPARE(f.window.pixmap.size(), QSize(20, 20));
}

void TestPortraitFiles::deleteAnsweredNo()
{
    Fixture f;
    writePicture(f.portrait(QStringLiteral("a.png")), 10, 10);
    writePicture(f.portrait(QStringLiteral("b.png")), 30, 30);
    f.window.confirm_del = true;
    f.window.rescanPortraits();
    // The second row is used so that a selection falling back to the top row would be noticed
    // after the answer No.
    jobList(f.window)->setCurrentRow(1);
    f.window.waitForPicture();
    // The cache key changes when a pixmap is replaced or modified. An equal key afterwards means
    // the picture was not even loaded again, which comparing sizes would not show.
    const qint64 pixmapKey = f.window.pixmap.cacheKey();

    SeenMessageBox seen;
    answerNextMessageBox(QMessageBox::No, &seen);
    triggerDelete(f.window, true);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Please confirm deletion of the following file:\nb.png"));
    QVERIFY(QFileInfo::exists(f.portrait(QStringLiteral("b.png"))));
    QCOMPARE(texts(f.window), QStringList({"a.png", "b.png"}));
    QCOMPARE(jobList(f.window)->currentRow(), 1);
    QVERIFY(jobList(f.window)->item(1)->isSelected());
    QCOMPARE(f.window.pixmap.cacheKey(), pixmapKey);
}

void TestPortraitFiles::deleteWithoutConfirmation()
{
    Fixture f;
    writePicture(f.portrait(QStringLiteral("a.png")));
    writePicture(f.portrait(QStringLiteral("b.png")));
    f.window.confirm_del = false;
    f.window.rescanPortraits();

    // With the default class name any dialog counts, be it the confirmation or the question asked
    // when there is no trash.
    NoModalGuard guard;
    triggerDelete(f.window, false);
    QVERIFY(!guard.opened);
    QVERIFY(!QFileInfo::exists(f.portrait(QStringLiteral("a.png"))));
    QCOMPARE(texts(f.window), QStringList({"b.png"}));
    QCOMPARE(jobList(f.window)->currentRow(), 0);
}

void TestPortraitFiles::deleteSeveralNamesThem()
{
    Fixture f;
    for (const char *name : {"a.png", "b.png", "c.png"})
        writePicture(f.portrait(QString::fromLatin1(name)));
    f.window.confirm_del = true;
    f.window.rescanPortraits();
    QListWidget *list = jobList(f.window);
    // In this mode setSelected() adds to the selection. With single selection, choosing c.png
    // would drop a.png and only one file would be deleted.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->item(2)->setSelected(true); // a.png selected by the rescan, then c.png

    SeenMessageBox seen;
    answerNextMessageBox(QMessageBox::Yes, &seen);
    triggerDelete(f.window, true);
    // With more than one file the wording turns plural, and the names are joined by a comma and a
    // space in list order.
    QCOMPARE(seen.text, QStringLiteral("Please confirm deletion of the following files:\na.png, c.png"));
    QCOMPARE(texts(f.window), QStringList({"b.png"}));
}

void TestPortraitFiles::deleteFailureShownInStatusBar()
{
    Fixture f;
    writePicture(f.portrait(QStringLiteral("a.png")));
    writePicture(f.portrait(QStringLiteral("b.png")));
    f.window.rescanPortraits();
    // Removed behind the list's back (a failure that holds for root too).
    QVERIFY(QFile::remove(f.portrait(QStringLiteral("a.png"))));

    triggerDelete(f.window, true);
    QCOMPARE(f.window.statusBar()->currentMessage(),
             QStringLiteral("Can't remove: ") + QDir(f.portraits.path()).absoluteFilePath(QStringLiteral("a.png")));
    // The list is rebuilt even though the removal failed, so the row of the vanished file
    // disappears.
    QCOMPARE(texts(f.window), QStringList({"b.png"}));
    // The fixture cut message times to a tenth, which is what lets the message disappear within
    // these three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(f.window.statusBar()->currentMessage().isEmpty(), 3000);
}

void TestPortraitFiles::deleteNothingSelected()
{
    Fixture f;
    writePicture(f.portrait(QStringLiteral("a.png")));
    f.window.confirm_del = true;
    f.window.rescanPortraits();
    jobList(f.window)->clearSelection();

    NoModalGuard guard;
    triggerDelete(f.window, false);
    QVERIFY(!guard.opened);
    QVERIFY(QFileInfo::exists(f.portrait(QStringLiteral("a.png"))));
    QCOMPARE(jobList(f.window)->count(), 1);
}

void TestPortraitFiles::deleteMovesToTheTrash()
{
    // The test's XDG_DATA_HOME is a temporary folder on the same file system
    // as the portraits, so the file goes to that home's trash.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    Fixture f;
    // The trash is shared with the other tests here, which also delete names such as a.png. A name
    // used nowhere else keeps the trash from having to choose a different one on a clash, so the
    // exact paths below can be checked.
    writePicture(f.portrait(QStringLiteral("Smith_1_2.png")));
    writePicture(f.portrait(QStringLiteral("z.png")));
    f.window.confirm_del = false;
    f.window.rescanPortraits();

    triggerDelete(f.window, true);
    QVERIFY(!QFileInfo::exists(f.portrait(QStringLiteral("Smith_1_2.png"))));
    const QString trashed = trash + QStringLiteral("/files/Smith_1_2.png");
    QVERIFY2(QFileInfo::exists(trashed), qPrintable(trashed));
    QCOMPARE(QImage(trashed).size(), QSize(40, 50));
    // The trash keeps two entries for each file: the file itself under files and a record under
    // info, with the same name plus .trashinfo.
    QFile info(trash + QStringLiteral("/info/Smith_1_2.png.trashinfo"));
    QVERIFY(info.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(info.readAll());
    QVERIFY2(text.startsWith(QStringLiteral("[Trash Info]\n")), qPrintable(text));
    // The path escaped as in URLs, as the trash records it (the test's
    // folder name has a space).
    const QByteArray recorded =
        QUrl::toPercentEncoding(QDir(f.portraits.path()).absoluteFilePath("Smith_1_2.png"), "/");
    // Slashes are excluded from the escaping, so /tmp/my dir/x.png is recorded as
    // /tmp/my%20dir/x.png.
    QVERIFY2(text.contains(QStringLiteral("Path=") + QString::fromLatin1(recorded)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("DeletionDate=")));
    QCOMPARE(f.window.statusBar()->currentMessage(), QStringLiteral("Moved to the trash: Smith_1_2.png"));
    QCOMPARE(texts(f.window), QStringList({"z.png"}));

    // A link goes to the trash itself; its picture stays where it is.
    writePicture(f.picture(QStringLiteral("elsewhere.png")));
    QVERIFY(QFile::link(f.picture(QStringLiteral("elsewhere.png")), f.portrait(QStringLiteral("a.lnk"))));
    f.window.rescanPortraits();
    jobList(f.window)->setCurrentRow(0);
    triggerDelete(f.window, false);
    // isSymLink() looks at the entry itself, so this fails if the link was followed and the
    // picture's contents were moved or copied instead.
    QVERIFY(QFileInfo(trash + QStringLiteral("/files/a.lnk")).isSymLink());
    QVERIFY(QFileInfo::exists(f.picture(QStringLiteral("elsewhere.png"))));
    QCOMPARE(f.window.statusBar()->currentMessage(), QStringLiteral("Moved to the trash: a.lnk"));
}

void TestPortraitFiles::deleteWhereThereIsNoTrash_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("status");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true << "Deleted permanently: a b.png";
    QTest::newRow("No") << int(QMessageBox::No) << false << "Not deleted: a b.png";
}

void TestPortraitFiles::deleteWhereThereIsNoTrash()
{
    QFETCH(int, answer);
    QFETCH(bool, removed);
    QFETCH(QString, status);
    // A trash that cannot be made (a file in its place): so for root too.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    // Earlier tests may have left a trash folder with files in it, and it must go before a plain
    // file can take its name.
    QDir(trash).removeRecursively();
    QVERIFY(QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME")));
    {
        // The inner scope closes the file again, leaving an empty one in place of the folder.
        QFile blocker(trash);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    Fixture f;
    writePicture(f.portrait(QStringLiteral("a b.png")));
    writePicture(f.portrait(QStringLiteral("z.png")));
    // With the ordinary confirmation off, the question about the missing trash is the only box
    // expected. It has to appear in spite of that setting, because this deletion cannot be undone.
    f.window.confirm_del = false;
    f.window.rescanPortraits();

    SeenMessageBox seen;
    answerNextMessageBox(QMessageBox::StandardButton(answer), &seen);
    triggerDelete(f.window, true);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("There is no trash on this drive. Delete 'a b.png' permanently?"));
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default, so pressing Enter without reading does not destroy the file.
    QCOMPARE(seen.defaultButton, QMessageBox::No);
    QCOMPARE(QFileInfo::exists(f.portrait(QStringLiteral("a b.png"))), !removed);
    QCOMPARE(f.window.statusBar()->currentMessage(), status);
    QCOMPARE(texts(f.window), removed ? QStringList({"z.png"}) : QStringList({"a b.png", "z.png"}));
    // Takes the blocking file away so that the trash can be created again by the next data row and
    // by later tests.
    QVERIFY(QFile::remove(trash));
}

void TestPortraitFiles::deleteFromReadOnlyFolder()
{
    // The home trash is there and usable: the folder is what refuses, and
    // deleting for good would be refused as well, so it is not offered.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    // The preceding test cleared the trash and left no folder behind, so both of its subfolders
    // are made here.
    QVERIFY(QDir().mkpath(trash + QStringLiteral("/files")));
    QVERIFY(QDir().mkpath(trash + QStringLiteral("/info")));
    Fixture f;
    writePicture(f.portrait(QStringLiteral("a-pic.png")));
    writePicture(f.portrait(QStringLiteral("z.png")));
    f.window.confirm_del = false;
    f.window.rescanPortraits();
    // Made only after the pictures are written, since writing would be refused afterwards. Being
    // declared after the fixture, it is also destroyed before the fixture removes the folder.
    lf::test::ReadOnlyFolder readOnly(f.portraits.path());
    // If the folder cannot be made to refuse changes, the deletion would simply succeed and the
    // test would prove nothing.
    if (!readOnly.refuses())
        QSKIP(qPrintable(readOnly.failure()));

    SeenMessageBox seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    triggerDelete(f.window, true);
    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Deleting files"));
    QCOMPARE(seen.text, QStringLiteral("Can't move 'a-pic.png' to the trash: the folder is read-only."));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::Ok);
    QCOMPARE(seen.parent, &f.window);
    QCOMPARE(f.window.statusBar()->currentMessage(), QStringLiteral("Not deleted: a-pic.png"));
    QVERIFY(QFileInfo::exists(f.portrait(QStringLiteral("a-pic.png"))));
    QCOMPARE(texts(f.window), QStringList({"a-pic.png", "z.png"}));
    // A move that was refused must leave no record behind. The trash was emptied before this test,
    // so a file found here could only come from this attempt.
    QCOMPARE(QDir(trash + QStringLiteral("/info")).entryList(QDir::Files), QStringList());
}

void TestPortraitFiles::nameNotUtf8ShownAndTrashed()
{
    // Bytes a camera card in another encoding may hold: no UTF-8 reads them.
    const QByteArray name("a-bad\xff.jpg");
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
    Fixture f;
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // The picture is encoded in memory and written through POSIX calls, because a QString path
    // cannot carry the raw byte 0xFF to the file system.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "JPEG"));
    const QByteArray native = QFile::encodeName(f.portraits.path()) + '/' + name;
    // O_EXCL makes the call fail if the name exists already, so the test knows that it created
    // this very file.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, jpeg.constData(), size_t(jpeg.size())), ssize_t(jpeg.size()));
    ::close(fd);
    f.window.confirm_del = false;
    f.window.rescanPortraits();
    f.window.show(); // thumbnails are made once the list has painted

    // U+FFFD, the replacement character, stands for the unreadable byte. It is for display only:
    // the file cannot be reached under this name.
    const QString shown = QStringLiteral("a-bad\uFFFD.jpg");
    QCOMPARE(texts(f.window), QStringList({shown}));
    QTRY_COMPARE(f.window.pixmap.size(), QSize(30, 40));
    // Its thumbnail too.
    const auto iconCentre = [&] { return jobList(f.window)->item(0)->icon().pixmap(64, 64).toImage().pixelColor(32, 32); };
    // Qt::darkGreen is red 0, green 128, blue 0. JPEG compression shifts colours slightly, so each
    // channel checked may be off by up to 11. The retry gives the thumbnail time to arrive.
    QTRY_VERIFY(qAbs(iconCentre().green() - 128) < 12 && iconCentre().red() < 12);

    triggerDelete(f.window, true);
    QCOMPARE(f.window.statusBar()->currentMessage(), QStringLiteral("Moved to the trash: ") + shown);
    struct stat st;
    QVERIFY(::lstat(native.constData(), &st) != 0);
    const QByteArray trashNative = QFile::encodeName(trash);
    // The trashed file must keep its original bytes in its name, not the replacement character
    // that the list and the status bar show.
    QVERIFY(::stat((trashNative + "/files/" + name).constData(), &st) == 0);
    QCOMPARE(qint64(st.st_size), qint64(jpeg.size()));
    QFile info;
    const int infoFd = ::open((trashNative + "/info/" + name + ".trashinfo").constData(), O_RDONLY);
    QVERIFY(infoFd >= 0);
    // The file is opened through a descriptor because its name has no exact QString form.
    // AutoCloseHandle makes QFile close the descriptor.
    QVERIFY(info.open(infoFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    // The record escapes the raw byte, giving %FF. Had the path passed through the displayed text,
    // it would hold %EF%BF%BD, the UTF-8 form of U+FFFD, and restoring would look for the wrong
    // name.
    QVERIFY(info.readAll().contains("a-bad%FF.jpg\n"));
    QCOMPARE(texts(f.window), QStringList());
    // QDir could not remove it with the test's home.
    QVERIFY(::unlink((trashNative + "/files/" + name).constData()) == 0);
}

void TestPortraitFiles::deleteSelectsTheNextRow_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("selected");
    // Each deletion starts from a, b, c. Without row 1 the list is a, c and row 1 is now c.
    // Without row 2 only a, b are left, so the selection moves up to b.
    QTest::newRow("first: the next") << 0 << "b.png";
    QTest::newRow("middle: the next") << 1 << "c.png";
    QTest::newRow("last: the one before") << 2 << "b.png";
}

void TestPortraitFiles::deleteSelectsTheNextRow()
{
    QFETCH(int, deleted);
    QFETCH(QString, selected);
    Fixture f;
    for (const char *name : {"a.png", "b.png", "c.png"})
        writePicture(f.portrait(QString::fromLatin1(name)));
    f.window.confirm_del = false;
    f.window.rescanPortraits();
    QListWidget *list = jobList(f.window);
    list->setCurrentRow(deleted);

    triggerDelete(f.window, true);
    QCOMPARE(list->count(), 2);
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), selected);
    // The current row and the selection are separate in Qt. Deleting acts on the selection, so
    // both must point to the same single row.
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>({list->currentItem()}));
    // And shown.
    f.window.waitForPicture();
    QCOMPARE(f.window.scene.shownKey(), list->currentItem()->data(CanonicalPathRole).toString());

    // The last one deleted leaves nothing selected and the hint.
    list->setCurrentRow(0);
    // Two portraits are left. The second call works without choosing a row only because the first
    // deletion selected the remaining one.
    triggerDelete(f.window, true);
    triggerDelete(f.window, true);
    QCOMPARE(list->count(), 0);
    QVERIFY(!list->currentItem());
    QVERIFY(!f.window.scene.pixmapItem);
}

void TestPortraitFiles::ownChangesRescannedOnce_data()
{
    QTest::addColumn<bool>("add");
    QTest::newRow("a picture added") << true;
    QTest::newRow("a portrait deleted") << false;
}

void TestPortraitFiles::ownChangesRescannedOnce()
{
    // The program lists its own change at once; the folder watcher's notice
    // of it, a moment later, rebuilds nothing. Another program's change is
    // still listed.
    QFETCH(bool, add);
    Fixture f;
    writePicture(f.portrait(QStringLiteral("a.png")));
    writePicture(f.portrait(QStringLiteral("b.png")));
    writePicture(f.picture(QStringLiteral("new.png")));
    f.window.confirm_del = false;
    f.window.rescanPortraits();
    auto *watcher = f.window.findChild<lf::FolderWatcher *>(QStringLiteral("portrait_folder_watcher"));
    QVERIFY(watcher);
    // The spies are attached after the first rescan, so both counts start at zero and cover only
    // the changes made below.
    QSignalSpy rebuilt(&f.window, &MainWindow::portraitListRebuilt);
    QSignalSpy noticed(watcher, &lf::FolderWatcher::changed);

    if (add) {
        SeenFileDialog seen;
        chooseFilesInNextDialog({f.picture(QStringLiteral("new.png"))}, &seen);
        triggerOpen(f.window, false);
        QVERIFY(seen.seen);
        QCOMPARE(texts(f.window), QStringList({"a.png", "b.png", "new.png"}));
    } else {
        jobList(f.window)->setCurrentRow(0);
        triggerDelete(f.window, false);
        QCOMPARE(texts(f.window), QStringList({"b.png"}));
    }
    QCOMPARE(rebuilt.count(), 1);
    // The watcher's notice arrives through the event loop, after the triggering call has returned.
    // Only once it has come, and pending events have been handled, does an unchanged count of 1
    // prove that it caused no second rebuild.
    QTRY_VERIFY(noticed.count() >= 1);
    QCoreApplication::processEvents();
    QCOMPARE(rebuilt.count(), 1);

    // Another program adds a file: the watcher's notice lists it.
    writePicture(f.portrait(QStringLiteral("c.png")));
    QTRY_COMPARE(rebuilt.count(), 2);
    QVERIFY(texts(f.window).contains(QStringLiteral("c.png")));
    // And renames one over another: the same names, another file.
    QVERIFY(QFile::copy(f.portrait(QStringLiteral("c.png")), f.portrait(QStringLiteral(".c.tmp"))));
    // At least three notices by now: the program's own change, c.png and the temporary copy.
    // Waiting for the third keeps it from being mistaken for the notice of the rename.
    QTRY_VERIFY(noticed.count() >= 3);
    QCoreApplication::processEvents();
    // Read afresh instead of assumed to be 2, so the test does not depend on whether the temporary
    // file caused a rebuild of its own.
    const int before = int(rebuilt.count());
    // QFile::rename() refuses to replace an existing file, whereas the POSIX call does so in one
    // step. The visible names stay the same, so a comparison of names alone would miss this
    // change.
    QVERIFY(::rename(QFile::encodeName(f.portrait(QStringLiteral(".c.tmp"))).constData(),
                     QFile::encodeName(f.portrait(QStringLiteral("b.png"))).constData())
            == 0);
    QTRY_COMPARE(rebuilt.count(), before + 1);
}

LF_TEST_MAIN(TestPortraitFiles)
#include "tst_portraitfiles.moc"
