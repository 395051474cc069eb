// The portrait list of the main window: what a rescan lists, in which order,
// under which names and paths, and the preview of its first row.
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"
#include "core/browser/thumbnailcache.h"
#include "core/preview/framegeometry.h"
#include "ui/preview/portraitpixmapitem.h"
#include "ui/preview/portraitrectitem.h"
#include "ui/preview/portraitscene.h"
#include "ui/preview/portraitview.h"
#include "support/replacedatopen.h"

#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QAction>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &content = "x")
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

void writePicture(const QString &path, int w = 40, int h = 50)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

QListWidget *jobList(MainWindow &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("job_list"));
}

} // namespace

class TestPortraitList : public QObject
{
    Q_OBJECT

private slots:
    void listsFilesSortedCaseSensitively();
    void linksListedUnderTheirTargetsName();
    void directoryReachedThroughALink();
    void isFileListed_data();
    void isFileListed();
    void emptyOrMissingDirectory();
    void firstRowCurrentAndPreviewed();
    void unloadableFileLeavesPreviewEmpty();
    void rescanKeepsThePlace_data();
    void rescanKeepsThePlace();
    void rescanKeepsTheScrollPosition();
    void otherProgramsChangesShowWithoutRefresh();
    void neighboursReadAheadShownAndCropped();
    void pictureShownInOnePaintOfItsScreenCopy();
    void screenCopyRemadeWhenTheViewGrowsOrShrinks();
    void thumbnailsFromTheSharedCache();
    void pictureReplacedDuringItsThumbnailGetsItsOwn();
    void farRowsLetTheirThumbnailsGo();
    void changedPictureGetsItsNewThumbnailOnRescan();
    void pictureRewrittenInPlaceGetsItsNewThumbnail();
    void fifoSwappedInAfterTheListing();
    void quickSelectionsEndOnTheLastPicture();
    void emptyListShowsAHint();
    void refreshRescans();
    void longListCompleteWhereverItIsRead();
};

void TestPortraitList::listsFilesSortedCaseSensitively()
{
    QTemporaryDir dir;
    for (const char *name : {"a.jpg", "B.jpg", "notes.txt", "Smith_123_456.jpg", ".hidden.jpg", "no extension"})
        writeFile(dir.filePath(QString::fromLatin1(name)));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.jpg")));

    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    // Every type of file, no directories, no hidden files; upper case first.
    QCOMPARE(texts(list), QStringList({"B.jpg", "Smith_123_456.jpg", "a.jpg", "no extension", "notes.txt"}));

    const QString canonicalDir = QDir(dir.path()).canonicalPath();
    QCOMPARE(list->item(0)->data(CanonicalPathRole).toString(), canonicalDir + QStringLiteral("/B.jpg"));
    QCOMPARE(list->item(0)->data(AbsolutePathRole).toString(), QDir(dir.path()).absoluteFilePath("B.jpg"));
}

void TestPortraitList::linksListedUnderTheirTargetsName()
{
    QTemporaryDir elsewhere;
    QTemporaryDir dir;
    const QString picture = elsewhere.filePath(QStringLiteral("photo.jpg"));
    writePicture(picture);
    QVERIFY(QFile::link(picture, dir.filePath(QStringLiteral("photo.jpg.lnk"))));
    QVERIFY(QFile::link(picture, dir.filePath(QStringLiteral("again.lnk"))));
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone.jpg")), dir.filePath(QStringLiteral("gone.jpg.lnk"))));
    QVERIFY(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("folder.lnk"))));

    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    // Both links show the picture's name; a dangling link and a link to a
    // directory are not listed.
    QCOMPARE(texts(list), QStringList({"photo.jpg", "photo.jpg"}));
    const QString target = QFileInfo(picture).canonicalFilePath();
    QCOMPARE(list->item(0)->data(CanonicalPathRole).toString(), target);
    QCOMPARE(list->item(0)->data(AbsolutePathRole).toString(), dir.filePath(QStringLiteral("again.lnk")));
    QCOMPARE(list->item(1)->data(CanonicalPathRole).toString(), target);
    QCOMPARE(list->item(1)->data(AbsolutePathRole).toString(), dir.filePath(QStringLiteral("photo.jpg.lnk")));
    QVERIFY(window.isFileListed(QStringLiteral("photo.jpg")));
    QVERIFY(!window.isFileListed(QStringLiteral("photo.jpg.lnk")));
    // The link previews its target.
    window.waitForPicture();
    QVERIFY(!window.pixmap.isNull());
    QCOMPARE(window.pixmap.size(), QSize(40, 50));
}

void TestPortraitList::directoryReachedThroughALink()
{
    // The preview path is resolved all the way (the directory's link too);
    // the path to delete stays the entry as reached.
    QTemporaryDir real;
    QTemporaryDir other;
    writeFile(real.filePath(QStringLiteral("a.jpg")));
    writeFile(other.filePath(QStringLiteral("target.png")));
    QVERIFY(QFile::link(other.filePath(QStringLiteral("target.png")), real.filePath(QStringLiteral("b.lnk"))));
    const QString reached = other.filePath(QStringLiteral("portraits"));
    QVERIFY(QFile::link(real.path(), reached));

    MainWindow window;
    window.portrait_dir = reached;
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    QCOMPARE(texts(list), QStringList({"a.jpg", "target.png"}));
    QCOMPARE(list->item(0)->data(CanonicalPathRole).toString(),
             QFileInfo(real.filePath(QStringLiteral("a.jpg"))).canonicalFilePath());
    QCOMPARE(list->item(0)->data(AbsolutePathRole).toString(), reached + QStringLiteral("/a.jpg"));
    QCOMPARE(list->item(1)->data(CanonicalPathRole).toString(),
             QFileInfo(other.filePath(QStringLiteral("target.png"))).canonicalFilePath());
    QCOMPARE(list->item(1)->data(AbsolutePathRole).toString(), reached + QStringLiteral("/b.lnk"));
}

void TestPortraitList::isFileListed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    QTest::newRow("exact") << "Smith_123_456.jpg" << true;
    QTest::newRow("other case") << "smith_123_456.jpg" << false;
    QTest::newRow("without extension") << "Smith_123_456" << false;
    QTest::newRow("prefix of a name") << "Smith_123" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPortraitList::isFileListed()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("Smith_123_456.jpg")));
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    QCOMPARE(window.isFileListed(name), listed);
}

void TestPortraitList::emptyOrMissingDirectory()
{
    QTemporaryDir dir;
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    QCOMPARE(jobList(window)->count(), 0);
    QCOMPARE(jobList(window)->currentRow(), -1);
    QVERIFY(!window.scene.pixmapItem);

    writeFile(dir.filePath(QStringLiteral("a.jpg")));
    window.rescanPortraits();
    QCOMPARE(jobList(window)->count(), 1);
    window.portrait_dir = dir.filePath(QStringLiteral("missing"));
    window.rescanPortraits();
    QCOMPARE(jobList(window)->count(), 0);
}

void TestPortraitList::firstRowCurrentAndPreviewed()
{
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("A.png")), 60, 100);
    writePicture(dir.filePath(QStringLiteral("b.png")), 80, 80);
    MainWindow window;
    window.show_crop_frame = true;
    window.portrait_dir = dir.path();
    window.show();
    window.rescanPortraits();

    QListWidget *list = jobList(window);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->isSelected());
    // Read off the GUI thread: it comes in a moment.
    QTRY_COMPARE(window.pixmap.size(), QSize(60, 100));
    QVERIFY(window.scene.pixmapItem);
    QVERIFY(window.scene.frame);
    QCOMPARE(window.scene.sceneRect(), QRectF(0, 0, 60, 100));
    auto *view = window.findChild<QGraphicsView *>(QStringLiteral("graphics_view"));
    QVERIFY(view->isVisible());
    QCOMPARE(view->scene(), &window.scene);
    // One picture: the preview shows the window's pixmap, and what printing
    // takes is its crop read in place, not a copy.
    QCOMPARE(window.scene.pixmapItem->pixmap().cacheKey(), window.pixmap.cacheKey());
    const QImage picture = window.pixmap.toImage();
    const QImage crop = window.scene.croppedImage();
    QCOMPARE(crop, picture.copy(window.scene.cropRect()));
    QVERIFY(crop.constBits() >= picture.constBits() && crop.constBits() < picture.constBits() + picture.sizeInBytes());

    // Selecting another row previews it anew, with its own initial frame.
    list->setCurrentRow(1);
    QTRY_COMPARE(window.pixmap.size(), QSize(80, 80));
    QCOMPARE(window.scene.frame->rect(), QRectF(8, 0, 64, 80));
}

void TestPortraitList::unloadableFileLeavesPreviewEmpty()
{
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("b.png")));
    writeFile(dir.filePath(QStringLiteral("a.jpg")), "not a picture");
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    QCOMPARE(list->currentRow(), 0);
    window.waitForPicture();
    QVERIFY(window.pixmap.isNull());
    QVERIFY(!window.scene.pixmapItem);
    QVERIFY(window.scene.croppedPixmap().isNull());

    // A good picture, then an empty list: the picture loaded last is kept,
    // but nothing is shown and nothing is cropped.
    list->setCurrentRow(1);
    window.waitForPicture();
    QVERIFY(!window.pixmap.isNull());
    QFile::remove(dir.filePath(QStringLiteral("a.jpg")));
    QFile::remove(dir.filePath(QStringLiteral("b.png")));
    window.rescanPortraits();
    QCOMPARE(list->count(), 0);
    QVERIFY(!window.pixmap.isNull());
    QVERIFY(!window.scene.pixmapItem);
    QVERIFY(window.scene.croppedPixmap().isNull());
}

void TestPortraitList::rescanKeepsThePlace_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("kept"); // empty: no current row
    const QStringList abc{"a.png", "b.png", "c.png"};
    QTest::newRow("a file added above") << QStringList{"b.png", "c.png"} << "c.png" << QStringList{"a.png"}
                                        << QStringList{} << "c.png";
    QTest::newRow("another file removed") << abc << "c.png" << QStringList{} << QStringList{"a.png"} << "c.png";
    QTest::newRow("the current file removed: the next") << abc << "b.png" << QStringList{} << QStringList{"b.png"}
                                                        << "c.png";
    QTest::newRow("it and the next removed: the one after")
        << QStringList{"a.png", "b.png", "c.png", "d.png"} << "b.png" << QStringList{}
        << QStringList{"b.png", "c.png"} << "d.png";
    QTest::newRow("the last removed: the one before") << abc << "c.png" << QStringList{} << QStringList{"c.png"}
                                                      << "b.png";
    QTest::newRow("all removed") << abc << "b.png" << QStringList{} << abc << "";
    QTest::newRow("all replaced: the first") << QStringList{"b.png"} << "b.png" << QStringList{"c.png", "d.png"}
                                             << QStringList{"b.png"} << "c.png";
}

void TestPortraitList::rescanKeepsThePlace()
{
    QFETCH(QStringList, files);
    QFETCH(QString, current);
    QFETCH(QStringList, added);
    QFETCH(QStringList, removed);
    QFETCH(QString, kept);

    QTemporaryDir dir;
    for (const QString &name : files)
        writePicture(dir.filePath(name), 10 + 10 * int(name.at(0).unicode() - 'a'), 20);
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    list->setCurrentRow(int(files.indexOf(current)));
    window.waitForPicture();
    const qint64 shownBefore = window.pixmap.cacheKey();

    for (const QString &name : added)
        writePicture(dir.filePath(name), 10 + 10 * int(name.at(0).unicode() - 'a'), 20);
    for (const QString &name : removed)
        QVERIFY(QFile::remove(dir.filePath(name)));
    window.rescanPortraits();

    if (kept.isEmpty()) {
        QCOMPARE(list->count(), 0);
        QVERIFY(!list->currentItem());
        QVERIFY(!window.scene.pixmapItem);
        return;
    }
    QVERIFY(list->currentItem());
    QCOMPARE(list->currentItem()->text(), kept);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>({list->currentItem()}));
    window.waitForPicture();
    QCOMPARE(window.scene.shownKey(), list->currentItem()->data(CanonicalPathRole).toString());
    QCOMPARE(window.pixmap.width(), 10 + 10 * int(kept.at(0).unicode() - 'a'));
    // A file that stays is not read again.
    if (kept == current)
        QCOMPARE(window.pixmap.cacheKey(), shownBefore);
}

void TestPortraitList::rescanKeepsTheScrollPosition()
{
    QTemporaryDir dir;
    for (int i = 0; i < 100; ++i)
        writeFile(dir.filePath(QStringLiteral("p%1.txt").arg(i, 3, 10, QLatin1Char('0'))));
    MainWindow window;
    window.portrait_dir = dir.path();
    window.resize(900, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    list->setCurrentRow(45);
    list->scrollToItem(list->item(40), QAbstractItemView::PositionAtTop);
    const auto topText = [list] { return list->itemAt(QPoint(1, 1))->text(); };
    QCOMPARE(topText(), QStringLiteral("p040.txt"));

    // Rows come and go above the top and below it.
    for (const char *name : {"a1.txt", "a2.txt", "a3.txt", "z.txt"})
        writeFile(dir.filePath(QString::fromLatin1(name)));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("p010.txt"))));
    window.rescanPortraits();
    QCOMPARE(topText(), QStringLiteral("p040.txt"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("p045.txt"));

    // The top row itself gone: the one after it is at the top.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("p040.txt"))));
    window.rescanPortraits();
    QCOMPARE(topText(), QStringLiteral("p041.txt"));
}

void TestPortraitList::otherProgramsChangesShowWithoutRefresh()
{
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("b.png")), 10, 20);
    writePicture(dir.filePath(QStringLiteral("c.png")), 30, 40);
    MainWindow window;
    window.portrait_dir = dir.path();
    window.show();
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    list->setCurrentRow(1);
    window.waitForPicture();
    const qint64 shown = window.pixmap.cacheKey();

    // Another program adds, renames and removes files; no F5.
    QTemporaryDir aside;
    const auto run = [&](const QString &script) {
        QProcess shell;
        shell.setWorkingDirectory(aside.path());
        shell.setProcessEnvironment([&] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("F"), dir.path());
            return env;
        }());
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        return shell.waitForFinished() && shell.exitCode() == 0;
    };
    QVERIFY(run(QStringLiteral("cp \"$F/b.png\" \"$F/a.png\"")));
    QTRY_COMPARE(texts(list), QStringList({"a.png", "b.png", "c.png"}));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("c.png"));
    QVERIFY(run(QStringLiteral("rm \"$F/b.png\"")));
    QTRY_COMPARE(texts(list), QStringList({"a.png", "c.png"}));
    QVERIFY(run(QStringLiteral("mv \"$F/a.png\" \"$F/d.png\"")));
    QTRY_COMPARE(texts(list), QStringList({"c.png", "d.png"}));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("c.png"));
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(window.pixmap.cacheKey(), shown);

    // The folder removed: the empty list's hint, nothing shown; made again:
    // its files listed.
    QVERIFY(run(QStringLiteral("cp \"$F/c.png\" kept.png && rm -r \"$F\"")));
    QTRY_COMPARE(list->count(), 0);
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("empty_hint_lbl"))->isVisible());
    QVERIFY(!window.scene.pixmapItem);
    QVERIFY(run(QStringLiteral("mkdir \"$F\" && mv kept.png \"$F/e.png\"")));
    QTRY_COMPARE(texts(list), QStringList({"e.png"}));
    QVERIFY(!window.findChild<QLabel *>(QStringLiteral("empty_hint_lbl"))->isVisible());
    QTRY_COMPARE(window.scene.shownKey(), list->item(0)->data(CanonicalPathRole).toString());
}

void TestPortraitList::neighboursReadAheadShownAndCropped()
{
    QTemporaryDir dir;
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < colours.size(); ++i) {
        QImage image(1200, 1000 + 100 * i, QImage::Format_RGB32);
        image.fill(colours.at(i));
        QVERIFY(image.save(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), "JPEG", 90));
    }
    MainWindow window;
    window.portrait_dir = dir.path();
    window.show();
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    list->setCurrentRow(1);
    window.waitForPicture();
    // Both neighbours, the one below first (the way the user went).
    const QString above = list->item(0)->data(CanonicalPathRole).toString();
    const QString below = list->item(2)->data(CanonicalPathRole).toString();
    QCOMPARE(window.portraitLoader().readAheadPaths(), QStringList({below, above}));
    QTRY_COMPARE(window.portraitLoader().readAheadKept().size(), 2);

    // Arrowing on shows the picture itself at once; the crop and printing
    // take it.
    list->setCurrentRow(2);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!window.isPicturePending());
    QCOMPARE(window.pixmap.size(), QSize(1200, 1200));
    QCOMPARE(window.scene.shownKey(), below);
    QVERIFY(!window.scene.showsPreview());
    const QImage cropped = window.scene.croppedPixmap().toImage();
    QCOMPARE(cropped.size(), lf::centredCrop(1200, 1200).size());
    const QColor seen = cropped.pixelColor(cropped.width() / 2, cropped.height() / 2);
    QVERIFY2(seen.blue() > 200 && seen.red() < 40, qPrintable(seen.name()));
    // The new neighbour read ahead; the one two away dropped.
    QCOMPARE(window.portraitLoader().readAheadPaths(),
             QStringList({list->item(1)->data(CanonicalPathRole).toString()}));
}

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Shows window at size on folder and waits until its first picture is shown.
void showFirstPicture(MainWindow &window, const QString &folder, const QSize &size)
{
    window.portrait_dir = folder;
    window.resize(size);
    window.show();
    window.rescanPortraits();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.waitForPicture();
}

} // namespace

void TestPortraitList::pictureShownInOnePaintOfItsScreenCopy()
{
    // Too small for a stand-in, large enough for a copy for the view.
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("a.png")));
    writePicture(dir.filePath(QStringLiteral("b.png")), 1200, 1000);
    MainWindow window;
    showFirstPicture(window, dir.path(), QSize(900, 600));
    auto *view = window.findChild<PortraitView *>(QStringLiteral("graphics_view"));
    QTRY_VERIFY(!view->viewport()->visibleRegion().isEmpty());
    QTest::qWait(50);

    PaintCounter paints(view->viewport());
    jobList(window)->setCurrentRow(1);
    window.waitForPicture();
    QTest::qWait(100);
    // The new row and the picture shown and fitted in one paint, not the
    // window first and the scene's change after it.
    QCOMPARE(paints.count, 1);
    // Painted from the copy; the picture itself is what the crop reads.
    QVERIFY(window.scene.pixmapItem->paintedScreenCopy());
    QCOMPARE(window.scene.pixmapItem->pixmap().cacheKey(), window.pixmap.cacheKey());
    QCOMPARE(window.pixmap.size(), QSize(1200, 1000));
    // At the size the view shows the picture at, drawn as it is.
    const QSize copy = window.scene.pixmapItem->screenCopy().size();
    const QSize fitInto = view->fitArea();
    QVERIFY2(copy.width() <= fitInto.width() && copy.height() <= fitInto.height()
                 && (copy.width() == fitInto.width() || copy.height() == fitInto.height()),
             qPrintable(QStringLiteral("%1x%2").arg(copy.width()).arg(copy.height())));
    QVERIFY(window.scene.pixmapItem->paintedCopyUnscaled());
}

void TestPortraitList::screenCopyRemadeWhenTheViewGrowsOrShrinks()
{
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("a.png")), 3000, 2400);
    MainWindow window;
    showFirstPicture(window, dir.path(), QSize(700, 500));
    auto *view = window.findChild<PortraitView *>(QStringLiteral("graphics_view"));
    const QSize small = window.scene.pixmapItem->screenCopy().size();
    QVERIFY(!small.isEmpty());

    // Past the copy's size the picture itself is painted, until a copy for
    // the larger view comes.
    window.resize(1800, 1400);
    const auto copyFor = [&](const QSize &picture) {
        return PortraitLoader::screenCopySize(picture, view->fitArea());
    };
    QTRY_VERIFY(window.scene.pixmapItem->screenCopy().size() == copyFor(QSize(3000, 2400)));
    const QSize large = window.scene.pixmapItem->screenCopy().size();
    QVERIFY(large.width() > small.width());
    view->viewport()->repaint();
    QVERIFY(window.scene.pixmapItem->paintedCopyUnscaled());
    QCOMPARE(window.scene.pixmapItem->pixmap().size(), QSize(3000, 2400));

    // Smaller again: the larger copy is scaled down meanwhile, then one of
    // the new size is made.
    window.resize(600, 450);
    QTRY_VERIFY(window.scene.pixmapItem->screenCopy().size() == copyFor(QSize(3000, 2400)));
    QVERIFY(window.scene.pixmapItem->screenCopy().width() < large.width());
    view->viewport()->repaint();
    QVERIFY(window.scene.pixmapItem->paintedCopyUnscaled());
}

namespace {

// The colour in the middle of a row's icon as drawn at the screen's size.
QRgb iconCentre(const QListWidgetItem *item)
{
    const QImage image = item->icon().pixmap(QSize(MainWindow::kThumbnailEdge, MainWindow::kThumbnailEdge)).toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

bool allIconsShown(const QListWidget *list, const QList<QRgb> &colours)
{
    for (int i = 0; i < colours.size(); ++i)
    {
        const QRgb c = iconCentre(list->item(i));
        const QRgb e = colours.at(i);
        // JPEG's colours are near, not exact.
        if (qAbs(qRed(c) - qRed(e)) > 8 || qAbs(qGreen(c) - qGreen(e)) > 8 || qAbs(qBlue(c) - qBlue(e)) > 8
            || qAlpha(c) != 255)
            return false;
    }
    return true;
}

} // namespace

void TestPortraitList::thumbnailsFromTheSharedCache()
{
    QTemporaryDir dir;
    const QList<QPair<QString, QColor>> pictures = {
        {"a.png", Qt::red}, {"b.png", Qt::green}, {"c.jpg", Qt::blue}};
    for (const auto &p : pictures) {
        QImage image(400, 500, QImage::Format_RGB32);
        image.fill(p.second);
        QVERIFY(image.save(dir.filePath(p.first)));
    }
    writeFile(dir.filePath(QStringLiteral("notes.txt")), "not a picture");
    const QList<QRgb> colours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

    {
        MainWindow window;
        window.portrait_dir = dir.path();
        window.rescanPortraits();
        window.show();
        QListWidget *list = jobList(window);
        // The item texts and roles are the listing's as ever.
        QCOMPARE(texts(list), QStringList({"a.png", "b.png", "c.jpg", "notes.txt"}));
        QTRY_VERIFY(allIconsShown(list, colours));
        // A file that is not a picture gets a generic icon, not a blank.
        QTRY_VERIFY(qAlpha(iconCentre(list->item(3))) != 0);
        QCOMPARE(list->item(3)->data(CanonicalPathRole).toString(),
                 QDir(dir.path()).canonicalPath() + QStringLiteral("/notes.txt"));
    }

    // In the standard's place under the standard's name, with its texts.
    const QString canonicalDir = QDir(dir.path()).canonicalPath();
    for (const auto &p : pictures) {
        const QString picture = canonicalDir + QLatin1Char('/') + p.first;
        const QString file = qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/thumbnails/normal/")
                             + lf::thumbnailFileName(picture);
        QImageReader reader(file);
        QVERIFY2(reader.canRead(), qPrintable(file));
        QCOMPARE(QImage(file).text(QStringLiteral("Thumb::URI")), QString::fromLatin1(QUrl::fromLocalFile(picture).toEncoded()));
        QCOMPARE(QImage(file).text(QStringLiteral("Thumb::MTime")),
                 QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
        QCOMPARE(reader.size(), QSize(102, 128));
        // Painted over, so that a second start shows where it read from.
        QImage marked = reader.read();
        marked.fill(Qt::yellow);
        QVERIFY(marked.save(file));
    }

    MainWindow again;
    again.portrait_dir = dir.path();
    again.rescanPortraits();
    again.show();
    QTRY_VERIFY(allIconsShown(jobList(again), {qRgb(255, 255, 0), qRgb(255, 255, 0), qRgb(255, 255, 0)}));
}

void TestPortraitList::pictureReplacedDuringItsThumbnailGetsItsOwn()
{
    // A sync tool renames a new version over d.png just as its thumbnail's
    // read has opened the old one; the row is far enough from the first
    // that no preview or read ahead reads it first.
    QTemporaryDir dir;
    for (const char *name : {"a.png", "b.png", "c.png"})
        writePicture(dir.filePath(QString::fromLatin1(name)));
    QImage old(400, 500, QImage::Format_RGB32);
    old.fill(Qt::red);
    QVERIFY(old.save(dir.filePath(QStringLiteral("d.png"))));
    QImage replacement(300, 500, QImage::Format_RGB32);
    replacement.fill(Qt::blue);
    const QString incoming = dir.filePath(QStringLiteral(".d.png.part"));
    QVERIFY(replacement.save(incoming, "PNG"));
    const QList<QRgb> colours = {qRgb(0, 0x80, 0x80), qRgb(0, 0x80, 0x80), qRgb(0, 0x80, 0x80), qRgb(0, 0, 255)};
    {
        ReplacedAtOpen replaced(dir.filePath(QStringLiteral("d.png")), incoming);
        MainWindow window;
        window.portrait_dir = dir.path();
        window.rescanPortraits();
        window.show();
        QTRY_VERIFY(replaced.renamed());
        QTRY_VERIFY(allIconsShown(jobList(window), colours));
        window.waitForPicture();
    }
    // The cache holds the new version's thumbnail: the next window shows it
    // at once.
    MainWindow again;
    again.portrait_dir = dir.path();
    again.rescanPortraits();
    again.show();
    QTRY_VERIFY(allIconsShown(jobList(again), colours));
    const QImage cached = lf::cachedThumbnail(QDir(dir.path()).canonicalPath() + QStringLiteral("/d.png"),
                                              lf::ThumbnailSize::Normal);
    QCOMPARE(cached.size(), QSize(76, 128));
}

namespace {

// The rows whose icon is not the blank every row starts with.
QList<int> rowsWithThumbnails(const QListWidget *list, qint64 blankKey)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->icon().cacheKey() != blankKey)
            rows << row;
    return rows;
}

} // namespace

void TestPortraitList::farRowsLetTheirThumbnailsGo()
{
    QTemporaryDir dir;
    for (int i = 0; i < 300; ++i)
        writePicture(dir.filePath(QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0'))));
    MainWindow window;
    window.portrait_dir = dir.path();
    window.resize(1201, 600);
    window.rescanPortraits();
    window.show();
    QListWidget *list = jobList(window);
    QTRY_COMPARE(list->count(), 300);
    const qint64 blankKey = list->item(299)->icon().cacheKey();
    const int shown = list->indexAt(QPoint(1, list->viewport()->height() - 2)).row() + 1;
    QVERIFY(shown > 1 && shown < 100);
    const QRgb cyan = qRgb(0, 0x80, 0x80);
    QTRY_VERIFY(iconCentre(list->item(shown - 1)) == cyan && iconCentre(list->item(0)) == cyan);

    // Those on screen and a screenful below hold one; the rest of the list
    // does not.
    window.waitForPicture();
    QTRY_COMPARE(rowsWithThumbnails(list, blankKey).size(), 2 * shown);
    const QList<int> top = rowsWithThumbnails(list, blankKey);
    QCOMPARE(top.last(), 2 * shown - 1);
    // Painted over in the cache, so that the rows show where theirs come
    // from when they are back.
    for (const int row : top) {
        const QString file =
            lf::thumbnailPath(list->item(row)->data(CanonicalPathRole).toString(), lf::ThumbnailSize::Normal);
        QImage marked(file);
        QVERIFY2(!marked.isNull(), qPrintable(file));
        marked.fill(Qt::yellow);
        QVERIFY(marked.save(file));
    }

    // At the end of the list the first rows have let theirs go.
    list->scrollToBottom();
    QTRY_VERIFY(iconCentre(list->item(299)) == cyan);
    QTRY_VERIFY(rowsWithThumbnails(list, blankKey).first() >= 300 - 2 * shown - 1);
    QCOMPARE(list->item(0)->icon().cacheKey(), blankKey);
    QVERIFY(rowsWithThumbnails(list, blankKey).size() <= 2 * shown + 1);

    // Back at the top, they come from the cache.
    list->scrollToTop();
    QTRY_VERIFY(iconCentre(list->item(0)) == qRgb(255, 255, 0));
    QTRY_VERIFY(iconCentre(list->item(shown - 1)) == qRgb(255, 255, 0));
    QTRY_VERIFY(rowsWithThumbnails(list, blankKey).last() < 2 * shown + 1);
}

void TestPortraitList::changedPictureGetsItsNewThumbnailOnRescan()
{
    // The rows keep the thumbnails they show over a rescan, and get the
    // new one of a picture that changed.
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("a.png")));
    writePicture(dir.filePath(QStringLiteral("b.png")));
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    window.show();
    QListWidget *list = jobList(window);
    QTRY_VERIFY(allIconsShown(list, {qRgb(0, 0x80, 0x80), qRgb(0, 0x80, 0x80)}));
    window.waitForPicture();

    // Nothing changed: no thumbnail is made again, the rows keep theirs.
    QSignalSpy made(&window.listThumbnailLoader(), &ThumbnailLoader::thumbnailLoaded);
    const qint64 kept = list->item(0)->icon().cacheKey();
    window.rescanPortraits();
    QTest::qWait(200);
    QCOMPARE(made.count(), 0);
    QCOMPARE(list->item(0)->icon().cacheKey(), kept);

    QImage changed(40, 50, QImage::Format_RGB32);
    changed.fill(Qt::blue);
    const QString b = dir.filePath(QStringLiteral("b.png"));
    QVERIFY(changed.save(b, "PNG"));
    QFile file(b);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    window.rescanPortraits();
    QCOMPARE(iconCentre(list->item(0)), qRgb(0, 0x80, 0x80)); // kept meanwhile
    QTRY_VERIFY(allIconsShown(list, {qRgb(0, 0x80, 0x80), qRgb(0, 0, 255)}));
    // Only the changed file's.
    QCOMPARE(made.count(), 1);
    QCOMPARE(made.at(0).at(1).toString(), QFileInfo(b).canonicalFilePath());
    QCOMPARE(list->item(0)->icon().cacheKey(), kept);
}

void TestPortraitList::pictureRewrittenInPlaceGetsItsNewThumbnail()
{
    // Another program writes a listed picture anew in the same file (which
    // the folder's watch does not see), then a file of its own beside it:
    // the list's entries stay as they were, and the rows near the view get
    // the thumbnails of their files as they are now, without F5.
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("a.png")));
    writePicture(dir.filePath(QStringLiteral("b.png")));
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    window.show();
    QListWidget *list = jobList(window);
    QTRY_VERIFY(allIconsShown(list, {qRgb(0, 0x80, 0x80), qRgb(0, 0x80, 0x80)}));
    QSignalSpy rebuilt(&window, &MainWindow::portraitListRebuilt);

    QImage changed(40, 50, QImage::Format_RGB32);
    changed.fill(Qt::blue);
    QFile file(dir.filePath(QStringLiteral("b.png")));
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QVERIFY(changed.save(&file, "PNG"));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    writeFile(dir.filePath(QStringLiteral(".sync-state")));
    QTRY_VERIFY(allIconsShown(list, {qRgb(0, 0x80, 0x80), qRgb(0, 0, 255)}));
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(texts(list), QStringList({"a.png", "b.png"}));
}

void TestPortraitList::quickSelectionsEndOnTheLastPicture()
{
    // Large enough to be read in two steps (a quick stand-in, then the
    // picture), each with its own size.
    QTemporaryDir dir;
    const QList<QSize> sizes = {QSize(2000, 1500), QSize(1600, 2000), QSize(1800, 1800)};
    for (int i = 0; i < sizes.size(); ++i) {
        QImage image(sizes.at(i), QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 100, 200, 200));
        QVERIFY(image.save(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), "JPEG", 80));
    }
    MainWindow window;
    window.show_crop_frame = true;
    window.portrait_dir = dir.path();
    window.show();
    window.rescanPortraits();
    QListWidget *list = jobList(window);
    // Once the window has been painted, each selection starts its reads at
    // once: the quick ones below run side by side.
    QTRY_COMPARE(window.pixmap.size(), sizes.at(0));
    for (const int row : {1, 2, 0, 2, 1, 0, 1}) {
        list->setCurrentRow(row);
        QVERIFY(window.isPicturePending());
        QVERIFY(window.pixmap.isNull());
    }
    // Every read started above has ended when this returns, and what the
    // earlier ones posted late has been handled: it changed nothing.
    window.waitForPicture();
    QVERIFY(!window.isPicturePending());
    QCOMPARE(window.pixmap.size(), sizes.at(1));
    QCOMPARE(window.scene.pixmapItem->pixmap().size(), sizes.at(1));
    QCOMPARE(window.scene.sceneRect(), QRectF(QPointF(0, 0), sizes.at(1)));
    QCOMPARE(window.scene.frame->rect(), QRectF(lf::initialFrame(1600, 2000)));
    QCOMPARE(window.scene.croppedPixmap().size(), QSize(1600, 2000));
    QVERIFY(!window.scene.showsPreview());
    // Nor does anything still queued for the event loop.
    QCoreApplication::processEvents();
    QCOMPARE(window.pixmap.size(), sizes.at(1));
    QVERIFY(!window.scene.showsPreview());

    // Selected in the event loop, the last one wins as well.
    for (const int row : {0, 2, 1, 0})
        list->setCurrentRow(row);
    QTRY_VERIFY(!window.isPicturePending());
    QCOMPARE(window.pixmap.size(), sizes.at(0));
    QVERIFY(!window.scene.showsPreview());

    // Waiting for the picture (as printing does) leaves it ready at once.
    list->setCurrentRow(2);
    window.waitForPicture();
    QVERIFY(!window.isPicturePending());
    QCOMPARE(window.pixmap.size(), sizes.at(2));
    QCOMPARE(window.scene.croppedPixmap().size(), QSize(1440, 1800));
}

void TestPortraitList::emptyListShowsAHint()
{
    QTemporaryDir dir;
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    window.show();
    auto *hint = window.findChild<QLabel *>(QStringLiteral("empty_hint_lbl"));
    QVERIFY(hint);
    QCOMPARE(hint->text(),
             QStringLiteral("No portraits yet. Press Download to fetch your orders, or Open to add pictures."));
    QVERIFY(hint->isVisible());
    QVERIFY(!hint->accessibleName().isEmpty());
    QCOMPARE(hint->parentWidget(), jobList(window)->viewport());
    QCOMPARE(hint->geometry(), jobList(window)->viewport()->rect());

    writePicture(dir.filePath(QStringLiteral("a.png")));
    window.rescanPortraits();
    QVERIFY(!hint->isVisible());
    QFile::remove(dir.filePath(QStringLiteral("a.png")));
    window.rescanPortraits();
    QVERIFY(hint->isVisible());
}

void TestPortraitList::refreshRescans()
{
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("b.png")));
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    auto *refresh = window.findChild<QAction *>(QStringLiteral("action_refresh"));
    QVERIFY(refresh);
    QCOMPARE(refresh->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(refresh->text(), QStringLiteral("&Refresh"));
    // In the Edit menu, and reachable with the menu bar hidden.
    QVERIFY(window.actions().contains(refresh));
    QVERIFY(window.findChild<QMenu *>(QStringLiteral("menu_Edit"))->actions().contains(refresh));

    writePicture(dir.filePath(QStringLiteral("a.png")));
    QCOMPARE(texts(jobList(window)), QStringList({"b.png"}));
    refresh->trigger();
    QCOMPARE(texts(jobList(window)), QStringList({"a.png", "b.png"}));
}

void TestPortraitList::longListCompleteWhereverItIsRead()
{
    // A long list starts with the rows a screen holds and gets the rest once
    // painted; whatever reads the list before then sees all of it.
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < 150; ++i) {
        names << QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0'));
        writePicture(dir.filePath(names.last()));
    }
    {
        MainWindow hidden;
        hidden.portrait_dir = dir.path();
        hidden.rescanPortraits();
        QVERIFY(hidden.isFileListed(QStringLiteral("p149.png")));
        QCOMPARE(texts(jobList(hidden)), names);
    }
    MainWindow window;
    window.portrait_dir = dir.path();
    window.rescanPortraits();
    window.show();
    QTRY_COMPARE(texts(jobList(window)), names);
    QCOMPARE(jobList(window)->currentRow(), 0);
    // The first row's picture, read once the window has painted.
    QTRY_COMPARE(window.pixmap.size(), QSize(40, 50));
}

void TestPortraitList::fifoSwappedInAfterTheListing()
{
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("a.png")));
    writePicture(dir.filePath(QStringLiteral("b.png")));
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("b.png")));
    {
        MainWindow window;
        window.portrait_dir = dir.path();
        window.rescanPortraits();
        // Listed as a file, a FIFO by the time its thumbnail is made.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("b.png"))));
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        window.show();
        QListWidget *list = jobList(window);
        QCOMPARE(texts(list), QStringList({"a.png", "b.png"}));
        QTRY_VERIFY(allIconsShown(list, {qRgb(0, 0x80, 0x80)}));
        // Not a picture: the generic icon, as for any other such file.
        QTRY_VERIFY(qAlpha(iconCentre(list->item(1))) != 0);
        list->setCurrentRow(1);
        QTRY_VERIFY(window.pixmap.isNull());
    }
    // Closing did not wait for it; a reader still blocked in open() would
    // be let go here (and the test would have timed out above).
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(writer < 0);
}

LF_TEST_MAIN(TestPortraitList)
#include "tst_portraitlist.moc"
