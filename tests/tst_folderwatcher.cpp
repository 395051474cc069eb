// Watching the portrait folder: files added, removed and renamed are told;
// a thousand at once are told once or nearly; the folder removed, made
// again or replaced (by another folder, by a link) is told and watched
// again; changes beside the folder and in a folder no longer watched are not.
#include "support/testmain.h"

#include "core/browser/folderwatcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

namespace {

bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// A folder "portraits" inside a temporary one, with a file in it.
struct Place
{
    Place()
    {
        QDir(root.path()).mkdir(QStringLiteral("portraits"));
        touch(folder() + QStringLiteral("/a.jpg"));
    }
    QString folder() const { return root.filePath(QStringLiteral("portraits")); }
    QString beside(const QString &name) const { return root.filePath(name); }
    QTemporaryDir root;
};

using Change = std::function<bool(const Place &)>;

// Short waits keep the suite quick; what is tested is how they are applied,
// not their length.
constexpr lf::FolderWatcher::Delays testDelays{20, 80};
constexpr int quietMs = testDelays.quietMs;
constexpr int longestDelayMs = testDelays.longestDelayMs;

// Waits for the watcher's count-th telling, woken by the signal itself
// rather than polled, so that each case costs the watcher's delays alone.
bool toldAtLeast(QSignalSpy &told, int count)
{
    QElapsedTimer waited;
    waited.start();
    while (told.count() < count && waited.elapsed() < 5000)
        told.wait(int(5000 - waited.elapsed()));
    return told.count() >= count;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestFolderWatcher : public QObject
{
    Q_OBJECT

private slots:
    void filesTold_data();
    void filesTold();
    void thousandFilesToldOnce();
    void folderItself_data();
    void folderItself();
    void missingFolderWatchedFromAbove();
    void besideTheFolderNotTold();
    void anotherFolderWatchedInstead();
};

void TestFolderWatcher::filesTold_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("added") << Change([](const Place &p) { return touch(p.folder() + "/b.jpg"); });
    QTest::newRow("removed") << Change([](const Place &p) { return QFile::remove(p.folder() + "/a.jpg"); });
    QTest::newRow("renamed") << Change([](const Place &p) {
        return QFile::rename(p.folder() + "/a.jpg", p.folder() + "/c.jpg");
    });
    QTest::newRow("moved in") << Change([](const Place &p) {
        return touch(p.beside("d.jpg")) && QFile::rename(p.beside("d.jpg"), p.folder() + "/d.jpg");
    });
    QTest::newRow("moved out") << Change([](const Place &p) {
        return QFile::rename(p.folder() + "/a.jpg", p.beside("a.jpg"));
    });
    QTest::newRow("link added") << Change([](const Place &p) {
        return touch(p.beside("e.jpg")) && QFile::link(p.beside("e.jpg"), p.folder() + "/e.jpg.lnk");
    });
}

void TestFolderWatcher::filesTold()
{
    QFETCH(Change, change);
    Place place;
    lf::FolderWatcher watcher(testDelays);
    QSignalSpy told(&watcher, &lf::FolderWatcher::changed);
    watcher.setFolder(place.folder());
    QCOMPARE(watcher.folder(), place.folder());
    QVERIFY(change(place));
    QVERIFY(toldAtLeast(told, 1));
    QCOMPARE(told.count(), 1);
}

void TestFolderWatcher::thousandFilesToldOnce()
{
    Place place;
    lf::FolderWatcher watcher(testDelays);
    QSignalSpy told(&watcher, &lf::FolderWatcher::changed);
    watcher.setFolder(place.folder());
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 1000; ++i)
        QVERIFY(touch(place.folder() + QStringLiteral("/p%1.jpg").arg(i)));
    const qint64 took = burst.elapsed();
    QVERIFY(toldAtLeast(told, 1));
    // Whatever is still due comes within the longest delay.
    QTest::qWait(longestDelayMs + quietMs);
    // Once for a burst that took less than the longest delay, as here on
    // any but a badly loaded machine; never more than once a longest delay.
    QVERIFY2(told.count() <= 1 + took / longestDelayMs,
             qPrintable(QStringLiteral("%1 times for a burst of %2 ms").arg(told.count()).arg(took)));
}

void TestFolderWatcher::folderItself_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("thereAfter");
    QTest::newRow("removed") << Change([](const Place &p) { return QDir(p.folder()).removeRecursively(); })
                             << false;
    QTest::newRow("removed and made again") << Change([](const Place &p) {
        return QDir(p.folder()).removeRecursively() && QDir(p.root.path()).mkdir("portraits");
    }) << true;
    QTest::newRow("replaced by another folder") << Change([](const Place &p) {
        return QDir(p.root.path()).mkdir("new") && QDir().rename(p.folder(), p.beside("old"))
               && QDir().rename(p.beside("new"), p.folder());
    }) << true;
    QTest::newRow("replaced by a link") << Change([](const Place &p) {
        return QDir(p.root.path()).mkdir("elsewhere") && QDir().rename(p.folder(), p.beside("old"))
               && QFile::link(p.beside("elsewhere"), p.folder());
    }) << true;
}

void TestFolderWatcher::folderItself()
{
    QFETCH(Change, change);
    QFETCH(bool, thereAfter);
    Place place;
    lf::FolderWatcher watcher(testDelays);
    QSignalSpy told(&watcher, &lf::FolderWatcher::changed);
    watcher.setFolder(place.folder());
    QVERIFY(change(place));
    QVERIFY(toldAtLeast(told, 1));
    if (!thereAfter)
        return;
    // Watched again: a file added to what is there now is told.
    QTest::qWait(longestDelayMs);
    const int before = told.count();
    QVERIFY(touch(place.folder() + QStringLiteral("/new.jpg")));
    QVERIFY(toldAtLeast(told, before + 1));
    QCOMPARE(told.count(), before + 1);
}

void TestFolderWatcher::missingFolderWatchedFromAbove()
{
    // Two levels missing: the nearest folder there is tells when they come.
    Place place;
    lf::FolderWatcher watcher(testDelays);
    QSignalSpy told(&watcher, &lf::FolderWatcher::changed);
    watcher.setFolder(place.beside("above/portraits"));
    // One level, then, once that is seen, the other.
    QVERIFY(QDir(place.root.path()).mkdir("above"));
    QTest::qWait(quietMs);
    QCOMPARE(told.count(), 0);
    QVERIFY(QDir(place.beside("above")).mkdir("portraits"));
    QVERIFY(toldAtLeast(told, 1));
    QCOMPARE(told.count(), 1);
    QVERIFY(touch(place.beside("above/portraits/a.jpg")));
    QVERIFY(toldAtLeast(told, 2));
    QCOMPARE(told.count(), 2);
    // The folder above removed with it, then made again.
    QVERIFY(QDir(place.beside("above")).removeRecursively());
    QVERIFY(toldAtLeast(told, 3));
    QCOMPARE(told.count(), 3);
    QVERIFY(QDir(place.root.path()).mkpath("above/portraits"));
    QVERIFY(toldAtLeast(told, 4));
    QCOMPARE(told.count(), 4);
    QVERIFY(touch(place.beside("above/portraits/b.jpg")));
    QVERIFY(toldAtLeast(told, 5));
    QCOMPARE(told.count(), 5);
}

void TestFolderWatcher::besideTheFolderNotTold()
{
    Place place;
    lf::FolderWatcher watcher(testDelays);
    QSignalSpy told(&watcher, &lf::FolderWatcher::changed);
    watcher.setFolder(place.folder());
    QVERIFY(touch(place.beside("other.jpg")));
    QVERIFY(QDir(place.root.path()).mkdir("other"));
    QTest::qWait(longestDelayMs + quietMs);
    QCOMPARE(told.count(), 0);
}

void TestFolderWatcher::anotherFolderWatchedInstead()
{
    Place place;
    QVERIFY(QDir(place.root.path()).mkdir("second"));
    lf::FolderWatcher watcher(testDelays);
    QSignalSpy told(&watcher, &lf::FolderWatcher::changed);
    watcher.setFolder(place.folder());
    watcher.setFolder(place.beside("second"));
    QVERIFY(touch(place.folder() + QStringLiteral("/b.jpg")));
    QVERIFY(touch(place.beside("second/b.jpg")));
    QVERIFY(toldAtLeast(told, 1));
    QCOMPARE(told.count(), 1);
    QTest::qWait(longestDelayMs + quietMs);
    QCOMPARE(told.count(), 1);
    // None at all: nothing is told.
    watcher.setFolder(QString());
    QVERIFY(watcher.folder().isEmpty());
    QVERIFY(touch(place.beside("second/c.jpg")));
    QTest::qWait(longestDelayMs + quietMs);
    QCOMPARE(told.count(), 1);
}

LF_TEST_MAIN(TestFolderWatcher)
#include "tst_folderwatcher.moc"
