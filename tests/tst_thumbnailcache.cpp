// The shared thumbnail cache: names as other programs compute them, the
// texts that tie a thumbnail to its picture, reuse while the picture is
// unchanged and a new thumbnail when it changes.
#include "support/testmain.h"

#include "core/browser/thumbnailcache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

class TestThumbnailCache : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void foldersUnderTheCacheHome();
    void madeStoredAndReused();
    void changedPictureGetsANewThumbnail();
    void notAPictureLeavesNoThumbnail();
    void smallPictureNotEnlarged();
};

void TestThumbnailCache::names_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("fileName");
    // Computed independently (MD5 of the URI's bytes); the first is the
    // standard's own example.
    QTest::newRow("plain") << "/home/jens/photos/me.png" << "file:///home/jens/photos/me.png"
                           << "c6ee772d9e49320e97ec29a7eb5b1697.png";
    QTest::newRow("space and accent escaped") << QString::fromUtf8("/tmp/a b\u00e9.jpg")
                                              << "file:///tmp/a%20b%C3%A9.jpg"
                                              << "dae1fdbaaafb8b4c281f320c8ae99cb7.png";
    // Escaped as GLib's g_filename_to_uri escapes them, so that the file
    // managers' thumbnails are this program's too.
    QTest::newRow("semicolon") << "/tmp/a;b.jpg" << "file:///tmp/a%3Bb.jpg"
                               << "686251495c63f3ec8cf4eaf86c3ab656.png";
    QTest::newRow("brackets") << "/tmp/[1].jpg" << "file:///tmp/%5B1%5D.jpg"
                              << "10e645e69c61d4805eb02f051e72bdb4.png";
    QTest::newRow("space") << "/tmp/a b.jpg" << "file:///tmp/a%20b.jpg" << "45f1b47640b52dc5428fd58ac89fec15.png";
    QTest::newRow("hash") << "/tmp/#1.jpg" << "file:///tmp/%231.jpg" << "8825a72cb85d8c56e9b83d0e904ffe08.png";
    QTest::newRow("percent") << "/tmp/100%.jpg" << "file:///tmp/100%25.jpg"
                             << "2ba70347a30cce2a84756396bb7c6be1.png";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/tmp/Zo\u00eb \u00c5se.jpg")
                               << "file:///tmp/Zo%C3%AB%20%C3%85se.jpg"
                               << "fbb9d589aa5eda198ad6140931297a47.png";
    QTest::newRow("kept as they are") << "/tmp/!$&'()*+,=:@~-._.jpg" << "file:///tmp/!$&'()*+,=:@~-._.jpg"
                                      << "f4f5904781d29c963ae316102a9faec5.png";
    QTest::newRow("other reserved escaped") << "/tmp/\"<>?\\^`{|}.jpg"
                                            << "file:///tmp/%22%3C%3E%3F%5C%5E%60%7B%7C%7D.jpg"
                                            << "7f00f6fcb085e3fa3fd945862de7886d.png";
}

void TestThumbnailCache::names()
{
    QFETCH(QString, path);
    QFETCH(QString, uri);
    QFETCH(QString, fileName);
    QCOMPARE(lf::thumbnailUri(path), uri);
    QCOMPARE(lf::thumbnailFileName(path), fileName);
}

void TestThumbnailCache::foldersUnderTheCacheHome()
{
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    QVERIFY(!cache.isEmpty());
    QCOMPARE(lf::thumbnailFolder(lf::ThumbnailSize::Normal), cache + "/thumbnails/normal");
    QCOMPARE(lf::thumbnailFolder(lf::ThumbnailSize::Large), cache + "/thumbnails/large");
    QCOMPARE(lf::thumbnailPixels(lf::ThumbnailSize::Normal), 128);
    QCOMPARE(lf::thumbnailPixels(lf::ThumbnailSize::Large), 256);
}

void TestThumbnailCache::madeStoredAndReused()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("portrait.png");
    QImage image(800, 1000, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QVERIFY(image.save(picture));

    for (const lf::ThumbnailSize size : {lf::ThumbnailSize::Normal, lf::ThumbnailSize::Large}) {
        const int edge = lf::thumbnailPixels(size);
        const QImage made = lf::thumbnailFor(picture, size);
        QCOMPARE(made.size(), QSize(edge * 4 / 5, edge));

        const QString file = lf::thumbnailPath(picture, size);
        QCOMPARE(QFileInfo(file).fileName(), lf::thumbnailFileName(picture));
        // Private to the user, as the cache wants it.
        const QFileDevice::Permissions permissions = QFileInfo(file).permissions();
        QVERIFY(permissions & QFileDevice::ReadOwner);
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                 | QFileDevice::WriteOther)));
        QImageReader reader(file);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(QImage(file).text("Thumb::URI"), QString::fromLatin1(QUrl::fromLocalFile(picture).toEncoded()));
        QCOMPARE(QImage(file).text("Thumb::MTime"), QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
        QCOMPARE(reader.read().pixel(10, 10), qRgb(0x80, 0, 0));

        // Reused as it is: a thumbnail painted over in the cache comes back
        // painted over.
        QImage marked = QImage(file);
        marked.fill(Qt::blue);
        QVERIFY(marked.save(file));
        QCOMPARE(lf::thumbnailFor(picture, size).pixel(10, 10), qRgb(0, 0, 255));
    }
    // Nothing but the two thumbnails in the cache.
    QCOMPARE(QDir(lf::thumbnailFolder(lf::ThumbnailSize::Normal)).entryList(QDir::Files).size(), 1);
}

void TestThumbnailCache::changedPictureGetsANewThumbnail()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("changing.png");
    QImage image(200, 250, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(picture));
    QCOMPARE(lf::thumbnailFor(picture, lf::ThumbnailSize::Normal).pixel(5, 5), qRgb(0, 255, 0));

    image.fill(Qt::yellow);
    QVERIFY(image.save(picture));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();

    QVERIFY(lf::cachedThumbnail(picture, lf::ThumbnailSize::Normal).isNull());
    QCOMPARE(lf::thumbnailFor(picture, lf::ThumbnailSize::Normal).pixel(5, 5), qRgb(255, 255, 0));
    QVERIFY(!lf::cachedThumbnail(picture, lf::ThumbnailSize::Normal).isNull());
    QVERIFY(lf::thumbnailMatches(QImage(lf::thumbnailPath(picture, lf::ThumbnailSize::Normal)),
                                 lf::thumbnailUri(picture), lf::thumbnailMTime(picture)));
    QVERIFY(!lf::thumbnailMatches(QImage(lf::thumbnailPath(picture, lf::ThumbnailSize::Normal)),
                                  lf::thumbnailUri(dir.filePath("other.png")), lf::thumbnailMTime(picture)));
}

void TestThumbnailCache::notAPictureLeavesNoThumbnail()
{
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.jpg");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    QVERIFY(lf::thumbnailFor(text, lf::ThumbnailSize::Normal).isNull());
    QVERIFY(!QFileInfo::exists(lf::thumbnailPath(text, lf::ThumbnailSize::Normal)));
    QVERIFY(lf::thumbnailFor(dir.filePath("missing.png"), lf::ThumbnailSize::Normal).isNull());
}

void TestThumbnailCache::smallPictureNotEnlarged()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("small.png");
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QVERIFY(image.save(picture));
    QCOMPARE(lf::thumbnailFor(picture, lf::ThumbnailSize::Large).size(), QSize(40, 50));
}

LF_TEST_MAIN(TestThumbnailCache)
#include "tst_thumbnailcache.moc"
