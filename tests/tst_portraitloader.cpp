// The portrait loader without a window: the newest request wins, stand-ins
// come before their picture, failures are signalled, one full read of a
// file is shared by whoever needs it at the same time, and the neighbours
// read ahead are handed over at once, at most two kept, dropped when no
// longer neighbours, read again when their file changed; the picture just
// left is kept as the neighbour behind rather than read again.
#include "support/testmain.h"

#include "core/browser/portraitloader.h"
#include "core/picture/sharedpicturereads.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

namespace {

// Pictures of their own sizes, large enough to get a stand-in (JPEG), and
// one whose format decodes only in full (TIFF).
struct Folder
{
    QTemporaryDir dir;
    QStringList paths;
    QList<QSize> sizes;

    Folder()
    {
        const QList<QSize> all = {QSize(2000, 1500), QSize(1600, 2000), QSize(1800, 1800)};
        for (int i = 0; i < all.size(); ++i) {
            QImage image(all.at(i), QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 100, 200, 200));
            const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            if (!image.save(path, "JPEG", 80))
                qFatal("cannot write %s", qPrintable(path));
            paths << path;
            sizes << all.at(i);
        }
        QImage tiff(1200, 1000, QImage::Format_RGB32);
        tiff.fill(Qt::darkYellow);
        paths << dir.filePath(QStringLiteral("deep.tif"));
        sizes << tiff.size();
        if (!tiff.save(paths.last(), "TIFF"))
            qFatal("cannot write the TIFF");
    }
};

} // namespace

class TestPortraitLoader : public QObject
{
    Q_OBJECT

private slots:
    void newestRequestWins_data();
    void newestRequestWins();
    void standInBeforeThePicture();
    void failuresAreSignalled_data();
    void failuresAreSignalled();
    void cancelledRequestSaysNothing();
    void oneFullReadIsShared();
    void cancelledReadIsReadAgainByTheOther();
    void screenCopyOf_data();
    void screenCopyOf();
    void readAheadHandedOverAtOnce();
    void readAheadKeepsTwoNeighboursAtMost_data();
    void readAheadKeepsTwoNeighboursAtMost();
    void readAheadOfAChangedFileReadAgain();
    void readAheadStillRunningIsJoined();
    void pictureLeftIsKeptBehind();
};

void TestPortraitLoader::newestRequestWins_data()
{
    QTest::addColumn<QList<int>>("requests");
    QTest::newRow("three pictures") << QList<int>{0, 1, 2};
    QTest::newRow("back to the first") << QList<int>{0, 1, 2, 0};
    QTest::newRow("the same twice") << QList<int>{1, 1};
    QTest::newRow("a TIFF last") << QList<int>{2, 0, 3};
}

void TestPortraitLoader::newestRequestWins()
{
    QFETCH(QList<int>, requests);
    Folder folder;
    PortraitLoader loader;
    QSignalSpy loaded(&loader, &PortraitLoader::pictureLoaded);
    QSignalSpy standIns(&loader, &PortraitLoader::standInLoaded);
    for (const int i : requests)
        loader.load(folder.paths.at(i), QSize(400, 400));
    const int last = requests.last();
    QCOMPARE(loader.requestedPath(), folder.paths.at(last));
    QVERIFY(loader.isPending());

    // Every read has ended by the time this returns, the earlier ones too:
    // their results came in and were dropped.
    loader.waitForPicture();
    QVERIFY(!loader.isPending());
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).at(0).toString(), folder.paths.at(last));
    QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), folder.sizes.at(last));
    for (const QList<QVariant> &standIn : standIns)
        QCOMPARE(standIn.at(0).toString(), folder.paths.at(last));
}

void TestPortraitLoader::standInBeforeThePicture()
{
    // Large enough that its full decode takes many times the stand-in's,
    // which JPEG decodes at an eighth of the size.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.jpg"));
    QImage large(6000, 7500, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    QVERIFY(large.save(path, "JPEG", 90));
    large = QImage();

    PortraitLoader loader;
    QStringList said;
    connect(&loader, &PortraitLoader::standInLoaded, this,
            [&](const QString &, const QImage &image, const QSize &fullSize) {
                const bool fits = !image.isNull() && image.width() <= 400 && image.height() <= 400;
                said << QStringLiteral("stand-in %1 of %2x%3")
                            .arg(fits ? QStringLiteral("fitting") : QStringLiteral("too large"))
                            .arg(fullSize.width())
                            .arg(fullSize.height());
            });
    connect(&loader, &PortraitLoader::pictureLoaded, this, [&](const QString &, const QImage &image, bool) {
        said << QStringLiteral("picture %1x%2").arg(image.width()).arg(image.height());
    });
    loader.load(path, QSize(400, 400));
    QTRY_VERIFY_WITH_TIMEOUT(!loader.isPending(), 30000);
    // Fits the view, stands for the full size; the picture replaces it.
    QCOMPARE(said, QStringList({"stand-in fitting of 6000x7500", "picture 6000x7500"}));
}

void TestPortraitLoader::failuresAreSignalled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<PictureFailure>("failure");
    QTest::newRow("not a picture") << "notes.jpg" << QByteArray("plain text") << PictureFailure::NotAPicture;
    QTest::newRow("missing") << "gone.jpg" << QByteArray() << PictureFailure::Unreadable;
}

void TestPortraitLoader::failuresAreSignalled()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(PictureFailure, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    PortraitLoader loader;
    QSignalSpy loaded(&loader, &PortraitLoader::pictureLoaded);
    QSignalSpy failed(&loader, &PortraitLoader::pictureFailed);
    loader.load(path, QSize(400, 400));
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), path);
    QCOMPARE(failed.at(0).at(1).value<PictureFailure>(), failure);
    QVERIFY(loaded.isEmpty());
    QVERIFY(!loader.isPending());
}

void TestPortraitLoader::cancelledRequestSaysNothing()
{
    Folder folder;
    PortraitLoader loader;
    QSignalSpy loaded(&loader, &PortraitLoader::pictureLoaded);
    QSignalSpy standIns(&loader, &PortraitLoader::standInLoaded);
    loader.load(folder.paths.at(0), QSize(400, 400));
    loader.cancel();
    QVERIFY(!loader.isPending());
    QCOMPARE(loader.requestedPath(), QString());
    // The next request's wait covers the cancelled one's reads as well.
    loader.load(folder.paths.at(2), QSize(400, 400));
    loader.waitForPicture();
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).at(0).toString(), folder.paths.at(2));
    for (const QList<QVariant> &standIn : standIns)
        QCOMPARE(standIn.at(0).toString(), folder.paths.at(2));
}

void TestPortraitLoader::oneFullReadIsShared()
{
    // The first read is held (between its steps) until the second reader
    // waits for it: both get the one picture, not a copy each.
    Folder folder;
    const QString path = folder.paths.at(3);
    SharedPictureReads reads;
    PictureRead first;
    PictureRead second;
    QThread *starter = QThread::create([&] {
        first = reads.read(path, [&] {
            QElapsedTimer guard;
            guard.start();
            while (reads.readersOf(path) < 2 && guard.elapsed() < 30000)
                QThread::yieldCurrentThread();
            return false;
        });
    });
    starter->start();
    QTRY_COMPARE(reads.readersOf(path), 1);
    second = reads.read(path);
    QVERIFY(starter->wait(30000));
    delete starter;
    QCOMPARE(first.failure, PictureFailure::None);
    QCOMPARE(second.image.size(), folder.sizes.at(3));
    QCOMPARE(second.image.constBits(), first.image.constBits());
    QCOMPARE(reads.readersOf(path), 0);
}

void TestPortraitLoader::cancelledReadIsReadAgainByTheOther()
{
    // The reader who started gives up once the other waits: the other reads
    // the picture itself rather than taking the cancelled result.
    Folder folder;
    const QString path = folder.paths.at(3);
    SharedPictureReads reads;
    PictureRead first;
    QThread *starter = QThread::create([&] {
        first = reads.read(path, [&] {
            QElapsedTimer guard;
            guard.start();
            while (reads.readersOf(path) < 2 && guard.elapsed() < 30000)
                QThread::yieldCurrentThread();
            return true;
        });
    });
    starter->start();
    QTRY_COMPARE(reads.readersOf(path), 1);
    const PictureRead second = reads.read(path);
    QVERIFY(starter->wait(30000));
    delete starter;
    QCOMPARE(first.failure, PictureFailure::Cancelled);
    QCOMPARE(second.failure, PictureFailure::None);
    QCOMPARE(second.image.size(), folder.sizes.at(3));
}

namespace {

// The colour in the middle of a picture.
QColor middle(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}

} // namespace

void TestPortraitLoader::screenCopyOf_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("copy");
    // The size the view shows the picture at, to the nearest pixel (489.75
    // wide rounds up to 490).
    QTest::newRow("24 MP into its view") << QSize(4000, 6000) << QSize(640, 695) << QSize(463, 695);
    QTest::newRow("24 MP into the default window's view") << QSize(4000, 6000) << QSize(434, 651) << QSize(434, 651);
    QTest::newRow("rounded up, not down") << QSize(3000, 4000) << QSize(800, 653) << QSize(490, 653);
    QTest::newRow("landscape into a tall view") << QSize(3000, 2000) << QSize(600, 900) << QSize(600, 400);
    QTest::newRow("a little larger than the view") << QSize(1000, 1000) << QSize(800, 700) << QSize(700, 700);
    QTest::newRow("at its own size: none") << QSize(800, 700) << QSize(800, 900) << QSize();
    QTest::newRow("smaller than the view: none") << QSize(300, 200) << QSize(800, 700) << QSize();
    QTest::newRow("no view yet: none") << QSize(4000, 6000) << QSize() << QSize();
}

void TestPortraitLoader::screenCopyOf()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, view);
    QFETCH(QSize, copy);
    // Columns one pixel wide, black and white: averaged they are grey,
    // sampled they would stay black or white.
    QImage image(picture, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    const QImage made = PortraitLoader::screenCopyOf(image, view);
    QCOMPARE(made.isNull(), !copy.isValid());
    if (made.isNull())
        return;
    QCOMPARE(made.size(), copy);
    // Every pixel of a row between black and white, grey on average.
    const int y = made.height() / 2;
    int sum = 0;
    for (int x = 0; x < made.width(); ++x) {
        const int red = made.pixelColor(x, y).red();
        QVERIFY2(red > 20 && red < 235, qPrintable(QStringLiteral("%1 at %2").arg(red).arg(x)));
        sum += red;
    }
    QVERIFY2(qAbs(sum / made.width() - 128) < 16, qPrintable(QString::number(sum / made.width())));
}

void TestPortraitLoader::readAheadHandedOverAtOnce()
{
    Folder f;
    PortraitLoader loader;
    QSignalSpy standIns(&loader, &PortraitLoader::standInLoaded);
    QSignalSpy pictures(&loader, &PortraitLoader::pictureLoaded);
    loader.load(f.paths.at(0), QSize(640, 640));
    QTRY_COMPARE(pictures.count(), 1);
    // With its copy for the view.
    QCOMPARE(pictures.first().at(3).value<QImage>().size(), QSize(640, 480));
    loader.readAhead({f.paths.at(1), f.paths.at(2)});
    QCOMPARE(loader.readAheadPaths(), QStringList({f.paths.at(1), f.paths.at(2)}));
    QTRY_COMPARE(loader.readAheadKept(), QStringList({f.paths.at(1), f.paths.at(2)}));

    // The next request: its picture, upright and whole, on the next turn of
    // the event loop, with no stand-in and no read.
    standIns.clear();
    loader.load(f.paths.at(1), QSize(640, 640));
    QCoreApplication::sendPostedEvents(&loader, QEvent::MetaCall);
    QCOMPARE(pictures.count(), 2);
    QCOMPARE(pictures.last().at(0).toString(), f.paths.at(1));
    const QImage image = pictures.last().at(1).value<QImage>();
    QCOMPARE(image.size(), f.sizes.at(1));
    QVERIFY(near(middle(image), QColor::fromHsv(100, 200, 200)));
    const QImage copy = pictures.last().at(3).value<QImage>();
    QCOMPARE(copy.size(), QSize(512, 640));
    QVERIFY(near(middle(copy), QColor::fromHsv(100, 200, 200)));
    QVERIFY(!loader.isPending());
    QCOMPARE(standIns.count(), 0);
    // Handed over, no longer kept beside it.
    QCOMPARE(loader.readAheadKept(), QStringList({f.paths.at(2)}));
}

void TestPortraitLoader::readAheadKeepsTwoNeighboursAtMost_data()
{
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("then");
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("three asked: the first two") << QList<int>{1, 2, 3} << QList<int>{} << QList<int>{1, 2};
    QTest::newRow("moved on: the old ones dropped") << QList<int>{1, 2} << QList<int>{3} << QList<int>{3};
    QTest::newRow("one stays") << QList<int>{1, 2} << QList<int>{2, 3} << QList<int>{2, 3};
    QTest::newRow("the current one is not read ahead") << QList<int>{0, 1} << QList<int>{} << QList<int>{1};
    QTest::newRow("nothing asked: all dropped") << QList<int>{1, 2} << QList<int>{-1} << QList<int>{};
}

void TestPortraitLoader::readAheadKeepsTwoNeighboursAtMost()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, then);
    QFETCH(QList<int>, kept);
    Folder f;
    const auto pathsOf = [&](const QList<int> &rows) {
        QStringList paths;
        for (const int row : rows)
            if (row >= 0)
                paths << f.paths.at(row);
        return paths;
    };
    PortraitLoader loader;
    QSignalSpy pictures(&loader, &PortraitLoader::pictureLoaded);
    loader.load(f.paths.at(0), QSize(640, 640));
    QTRY_COMPARE(pictures.count(), 1);
    loader.readAhead(pathsOf(first));
    if (!then.isEmpty())
        loader.readAhead(pathsOf(then));
    QCOMPARE(loader.readAheadPaths(), pathsOf(kept));
    QTRY_COMPARE(loader.readAheadKept(), pathsOf(kept));
    // Nothing of a dropped read is handed over later.
    QTest::qWait(50);
    QCOMPARE(loader.readAheadKept(), pathsOf(kept));
}

void TestPortraitLoader::readAheadOfAChangedFileReadAgain()
{
    Folder f;
    PortraitLoader loader;
    QSignalSpy pictures(&loader, &PortraitLoader::pictureLoaded);
    loader.readAhead({f.paths.at(1)});
    QTRY_COMPARE(loader.readAheadKept(), QStringList({f.paths.at(1)}));
    // Another program writes another picture under the same name.
    QImage other(f.sizes.at(1), QImage::Format_RGB32);
    other.fill(Qt::red);
    QVERIFY(other.save(f.paths.at(1), "JPEG", 80));
    QFile file(f.paths.at(1));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    loader.load(f.paths.at(1), QSize(640, 640));
    QTRY_COMPARE(pictures.count(), 1);
    QVERIFY(near(middle(pictures.last().at(1).value<QImage>()), Qt::red));
}

void TestPortraitLoader::readAheadStillRunningIsJoined()
{
    Folder f;
    PortraitLoader loader;
    QSignalSpy pictures(&loader, &PortraitLoader::pictureLoaded);
    // Asked for while its read ahead runs: the two share one read, and the
    // newest request still wins over it.
    loader.readAhead({f.paths.at(2), f.paths.at(1)});
    loader.load(f.paths.at(2), QSize(640, 640));
    QVERIFY(!loader.readAheadPaths().contains(f.paths.at(2)));
    loader.load(f.paths.at(1), QSize(640, 640));
    QTRY_COMPARE(pictures.count(), 1);
    QTest::qWait(50);
    QCOMPARE(pictures.count(), 1);
    QCOMPARE(pictures.last().at(0).toString(), f.paths.at(1));
    QCOMPARE(pictures.last().at(1).value<QImage>().size(), f.sizes.at(1));
}

void TestPortraitLoader::pictureLeftIsKeptBehind()
{
    Folder f;
    PortraitLoader loader;
    QSignalSpy pictures(&loader, &PortraitLoader::pictureLoaded);
    loader.load(f.paths.at(0), QSize(640, 640));
    QTRY_COMPARE(pictures.count(), 1);
    const qint64 first = pictures.last().at(1).value<QImage>().cacheKey();

    // Arrowing on: the picture left is a neighbour at once, with no read.
    loader.load(f.paths.at(1), QSize(640, 640));
    QTRY_COMPARE(pictures.count(), 2);
    loader.readAhead({f.paths.at(2), f.paths.at(0)});
    QVERIFY(loader.readAheadKept().contains(f.paths.at(0)));
    // Going back hands over the very picture shown before.
    loader.load(f.paths.at(0), QSize(640, 640));
    QCoreApplication::sendPostedEvents(&loader, QEvent::MetaCall);
    QCOMPARE(pictures.count(), 3);
    QCOMPARE(pictures.last().at(1).value<QImage>().cacheKey(), first);

    // One that is no neighbour of the next picture is let go.
    loader.load(f.paths.at(2), QSize(640, 640));
    QTRY_COMPARE(pictures.count(), 4);
    loader.readAhead({f.paths.at(3)});
    QCOMPARE(loader.readAheadPaths(), QStringList({f.paths.at(3)}));
    loader.load(f.paths.at(0), QSize(640, 640));
    QCoreApplication::sendPostedEvents(&loader, QEvent::MetaCall);
    QVERIFY(loader.isPending()); // read anew
    QTRY_COMPARE(pictures.count(), 5);
    QVERIFY(pictures.last().at(1).value<QImage>().cacheKey() != first);
}

LF_TEST_MAIN(TestPortraitLoader)
#include "tst_portraitloader.moc"
