// The shared thumbnail cache: names as other programs compute them, the
// texts that tie a thumbnail to its picture, reuse while the picture is
// unchanged and a new thumbnail when it changes; what another program may
// have put in the cache (links, oversized "thumbnails", folders of its own
// modes) neither written through nor trusted.
#include "support/testmain.h"

#include "core/browser/thumbnailcache.h"
#include "support/replacedatopen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// There is no fallback to the home folder's cache, so the test run must set the variable:
// removeThumbnails() deletes below this path. foldersUnderTheCacheHome() checks that it is not
// empty.
QString cacheHome()
{
    return qEnvironmentVariable("XDG_CACHE_HOME");
}

// Starts each case with no thumbnails folder at all.
void removeThumbnails()
{
    const QString thumbnails = cacheHome() + "/thumbnails";
    // A folder left at 0500 by foldersKeepTheirModes() would not let its files be deleted, so the
    // modes are opened first, the outer folder before the inner ones. Folders that do not exist
    // make chmod() fail, which does no harm here.
    for (const char *folder : {"", "/normal", "/large"})
        ::chmod(QFile::encodeName(thumbnails + folder).constData(), 0700);
    // The condition is the whole "link or file" part. A link is removed as a link, so that what it
    // points to is left alone; only a real folder is removed with its contents.
    QFileInfo(thumbnails).isSymLink() || QFileInfo(thumbnails).isFile() ? QFile::remove(thumbnails)
                                                                          : QDir(thumbnails).removeRecursively();
}

// stat() follows links, so for a link this is the mode of its target. The mask keeps the
// permission bits together with setuid, setgid and sticky. A path that cannot be reached gives -1,
// also when a part of it is a file and not a folder.
int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// 300 x 400 is 3:4, so a normal thumbnail of such a picture is 96 x 128, the size the tests below
// expect.
QString writePicture(const QTemporaryDir &dir, const QString &name, const QColor &color)
{
    const QString picture = dir.filePath(name);
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(color);
    image.save(picture);
    return picture;
}

// A PNG "thumbnail" of the picture, as large as asked, with the picture's
// right texts; headerOnly leaves out its pixels (a 14000 x 14000 header).
QByteArray claimedThumbnail(const QString &picture, int edge, bool headerOnly)
{
    QImage image(headerOnly ? 1 : edge, headerOnly ? 1 : edge, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // The picture must already be on disk, since its modification time goes into the texts. With
    // both texts right, a test can be sure that a refusal has another cause.
    image.setText("Thumb::URI", lf::thumbnailUri(picture));
    image.setText("Thumb::MTime", QString::number(lf::thumbnailMTime(picture)));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    if (headerOnly) {
        // The IHDR chunk's width and height, and its CRC to match.
        const qsizetype type = png.indexOf("IHDR");
        // PNG stores numbers with the highest byte first: 14000 is 0x36B0 and becomes 00 00 36 B0.
        const auto put32 = [&](qsizetype at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                png[at + i] = char(value >> (24 - 8 * i));
        };
        // The width follows directly after the four letters of the chunk's type, and the height
        // four bytes later.
        put32(type + 4, quint32(edge));
        put32(type + 8, quint32(edge));
        quint32 crc = 0xFFFFFFFFu;
        // The CRC covers the type and the 13 data bytes, 17 in all, but not the length in front of
        // them. It has to fit the changed numbers, or a PNG reader would reject the header as
        // damaged before looking at the size it claims.
        for (qsizetype i = type; i < type + 4 + 13; ++i) {
            crc ^= quint8(png[i]);
            // One step of CRC-32 for each bit, lowest first. 0 - (crc & 1) is all ones for a set
            // bit and zero otherwise, so the polynomial is mixed in only when a one is shifted
            // out.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        // PNG stores the complement of the running value, directly behind the 13 data bytes.
        put32(type + 4 + 13, ~crc);
    }
    return png;
}

} // namespace

class TestThumbnailCache : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void foldersUnderTheCacheHome();
    void madeStoredAndReused();
    void changedPictureGetsANewThumbnail();
    void replacedWhileReadGetsItsOwnThumbnail_data();
    void replacedWhileReadGetsItsOwnThumbnail();
    void notAPictureLeavesNoThumbnail();
    void smallPictureNotEnlarged();
    void linkAtTheThumbnailsName_data();
    void linkAtTheThumbnailsName();
    void oversizedThumbnailRemade_data();
    void oversizedThumbnailRemade();
    void foldersKeepTheirModes_data();
    void foldersKeepTheirModes();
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
    // Left as it is, a hash sign would begin the URI's fragment and a percent sign, as in the next
    // row, would begin an escape.
    QTest::newRow("hash") << "/tmp/#1.jpg" << "file:///tmp/%231.jpg" << "8825a72cb85d8c56e9b83d0e904ffe08.png";
    QTest::newRow("percent") << "/tmp/100%.jpg" << "file:///tmp/100%25.jpg"
                             << "2ba70347a30cce2a84756396bb7c6be1.png";
    // Each UTF-8 byte is escaped by itself, so the two bytes of the first accented letter become
    // %C3%AB. The hex digits must be capitals: the file name is a hash of this text, and %c3 would
    // lead to another one.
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
    // The URI is compared before the name made from it, so a wrong escape fails with readable text
    // and not with two unlike hashes.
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
        // The longer side fills the edge and the shorter one is rounded down: 128 * 4 / 5 gives
        // 102, and 256 * 4 / 5 gives 204.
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
        // The time is kept as text in whole seconds, so changes within one second cannot be told
        // apart by it.
        QCOMPARE(QImage(file).text("Thumb::MTime"), QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
        QCOMPARE(reader.read().pixel(10, 10), qRgb(0x80, 0, 0));

        // Reused as it is: a thumbnail painted over in the cache comes back
        // painted over.
        QImage marked = QImage(file);
        // fill() changes only the pixels. The texts read from the file stay with the image and are
        // saved again, so the blue thumbnail still matches its picture and has to be returned as
        // it is.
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
                                 lf::thumbnailUri(picture), lf::stampAt(picture)));
    QVERIFY(!lf::thumbnailMatches(QImage(lf::thumbnailPath(picture, lf::ThumbnailSize::Normal)),
                                  lf::thumbnailUri(dir.filePath("other.png")), lf::stampAt(picture)));
}

namespace {

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 40 && qGreen(pixel) < 40;
}

} // namespace

void TestThumbnailCache::replacedWhileReadGetsItsOwnThumbnail_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("sameSecond");
    // PNG is read in full, JPEG scaled down as it is decoded; a file renamed
    // in with the very modification time of the one it replaces (a sync
    // tool keeping the source's time) differs only by its size.
    QTest::newRow("png, newer") << "png" << false;
    QTest::newRow("png, same second") << "png" << true;
    QTest::newRow("jpeg, newer") << "jpeg" << false;
    QTest::newRow("jpeg, same second") << "jpeg" << true;
}

void TestThumbnailCache::replacedWhileReadGetsItsOwnThumbnail()
{
    QFETCH(QString, format);
    QFETCH(bool, sameSecond);
    QTemporaryDir dir;
    const QString picture = dir.filePath("portrait." + format);
    const QString incoming = dir.filePath(".portrait.incoming");
    QImage old(300, 400, QImage::Format_RGB32);
    old.fill(Qt::red);
    QVERIFY(old.save(picture, format.toLatin1()));
    QImage replacement(200, 250, QImage::Format_RGB32);
    replacement.fill(Qt::blue);
    QVERIFY(replacement.save(incoming, format.toLatin1()));
    const QDateTime then = QDateTime::currentDateTime().addSecs(-3600);
    setModified(picture, then);
    setModified(incoming, sameSecond ? then : then.addSecs(60));
    QVERIFY(QFileInfo(picture).size() != QFileInfo(incoming).size());

    QImage made;
    {
        ReplacedAtOpen replaced(picture, incoming);
        made = lf::thumbnailFor(picture, lf::ThumbnailSize::Normal);
        QVERIFY(replaced.renamed());
    }
    QCOMPARE(made.size(), QSize(102, 128));
    QVERIFY(isBlue(made.pixel(50, 64)));

    // Cached for the file that is there now, stamped with its own time and
    // size.
    const QImage cached = lf::cachedThumbnail(picture, lf::ThumbnailSize::Normal);
    QVERIFY(!cached.isNull());
    QVERIFY(isBlue(cached.pixel(50, 64)));
    QCOMPARE(cached.text("Thumb::MTime"), QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
    QCOMPARE(cached.text("Thumb::Size"), QString::number(QFileInfo(picture).size()));

    // Replaced again within the same second: the size tells it.
    const QDateTime now = QFileInfo(picture).lastModified();
    QVERIFY(old.save(picture, format.toLatin1()));
    setModified(picture, now);
    QVERIFY(lf::cachedThumbnail(picture, lf::ThumbnailSize::Normal).isNull());
    QCOMPARE(lf::thumbnailFor(picture, lf::ThumbnailSize::Normal).size(), QSize(96, 128));
    removeThumbnails();
}

void TestThumbnailCache::notAPictureLeavesNoThumbnail()
{
    QTemporaryDir dir;
    // Named like a picture, so it is the content that has to decide.
    const QString text = dir.filePath("notes.jpg");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    QVERIFY(lf::thumbnailFor(text, lf::ThumbnailSize::Normal).isNull());
    // A failed attempt must not leave an entry behind under the picture's thumbnail name.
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
    // The picture fits into 256 x 256 already and keeps its own size.
    QCOMPARE(lf::thumbnailFor(picture, lf::ThumbnailSize::Large).size(), QSize(40, 50));
}

void TestThumbnailCache::linkAtTheThumbnailsName_data()
{
    QTest::addColumn<bool>("toAThumbnail");
    // A link to a file of the user's: never written through.
    QTest::newRow("to a precious file") << false;
    // A link to a thumbnail outside the cache: never read through either.
    QTest::newRow("to a thumbnail elsewhere") << true;
}

void TestThumbnailCache::linkAtTheThumbnailsName()
{
    QFETCH(bool, toAThumbnail);
    removeThumbnails();
    QTemporaryDir dir;
    const QString picture = writePicture(dir, "linked.png", Qt::green);
    const QString precious = dir.filePath("precious.txt");
    // At 100 pixels and with the right texts, the planted thumbnail has nothing wrong with it
    // except that it is reached through a link. Being magenta and square, it would be noticed at
    // once if it were returned.
    const QByteArray content = toAThumbnail ? claimedThumbnail(picture, 100, false) : QByteArray("my notes\n");
    QFile file(precious);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The folder has to exist before a link can be put into it.
    QVERIFY(QDir().mkpath(lf::thumbnailFolder(lf::ThumbnailSize::Normal)));
    const QString cached = lf::thumbnailPath(picture, lf::ThumbnailSize::Normal);
    QVERIFY(QFile::link(precious, cached));

    QVERIFY(lf::cachedThumbnail(picture, lf::ThumbnailSize::Normal).isNull());
    const QImage made = lf::thumbnailFor(picture, lf::ThumbnailSize::Normal);
    // 96 x 128 in the picture's own green means that it was made from the picture and not read
    // through the link.
    QCOMPARE(made.size(), QSize(96, 128));
    QCOMPARE(made.pixel(5, 5), qRgb(0, 255, 0));

    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file behind the link still has its old bytes, so the new thumbnail was not written
    // through it.
    QCOMPARE(file.readAll(), content);
    // The link itself replaced by the new thumbnail.
    QVERIFY(!QFileInfo(cached).isSymLink());
    QCOMPARE(QImage(cached).size(), QSize(96, 128));
    QCOMPARE(modeOf(cached), 0600);
}

void TestThumbnailCache::oversizedThumbnailRemade_data()
{
    QTest::addColumn<int>("edge");
    QTest::addColumn<bool>("headerOnly");
    QTest::addColumn<bool>("claimsAfterPixels");
    QTest::newRow("2000 pixels") << 2000 << false << false;
    QTest::newRow("header claiming 14000") << 14000 << true << false;
    // A thumbnail's size, but a chunk after its pixels claims 671 MB, which
    // libpng would ask for as it reads the texts there.
    QTest::newRow("chunk after the pixels claiming 671 MB") << 100 << false << true;
}

void TestThumbnailCache::oversizedThumbnailRemade()
{
    QFETCH(int, edge);
    QFETCH(bool, headerOnly);
    QFETCH(bool, claimsAfterPixels);
    removeThumbnails();
    QTemporaryDir dir;
    const QString picture = writePicture(dir, "claimed.png", Qt::blue);
    QVERIFY(QDir().mkpath(lf::thumbnailFolder(lf::ThumbnailSize::Normal)));
    QFile cached(lf::thumbnailPath(picture, lf::ThumbnailSize::Normal));
    QVERIFY(cached.open(QIODevice::WriteOnly));
    QByteArray png = claimedThumbnail(picture, edge, headerOnly);
    if (claimsAfterPixels)
        png.insert(png.size() - 12, QByteArray("\x28\x00\x00\x1A" "prVt" "a few bytes", 19));
    cached.write(png);
    cached.close();
    // Its texts are right; its size, or what it claims, is not a thumbnail's.
    QCOMPARE(QImageReader(cached.fileName()).size(), QSize(edge, edge));

    QVERIFY(lf::cachedThumbnail(picture, lf::ThumbnailSize::Normal).isNull());
    const QImage made = lf::thumbnailFor(picture, lf::ThumbnailSize::Normal);
    QCOMPARE(made.size(), QSize(96, 128));
    QCOMPARE(made.pixel(5, 5), qRgb(0, 0, 255));
    QCOMPARE(QImageReader(cached.fileName()).size(), QSize(96, 128));
}

void TestThumbnailCache::foldersKeepTheirModes_data()
{
    // One of none, read-only, link or file; the test builds the matching state of the cache before
    // it asks for a thumbnail.
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("normalMode");  // of thumbnails/normal afterwards (or its link's target)
    QTest::addColumn<int>("parentMode");  // of thumbnails afterwards
    QTest::addColumn<bool>("written");
    // Folders the cache makes are the user's alone.
    QTest::newRow("made here") << "none" << 0700 << 0700 << true;
    // Folders someone made keep their modes: one the user made read-only
    // is not written into (root writes regardless, the mode still stays).
    QTest::newRow("read-only folder") << "read-only" << 0500 << 0755 << (::geteuid() == 0);
    // A folder that is a link is followed and written into, unlike a link at the name of the
    // thumbnail itself.
    QTest::newRow("normal a link to a folder") << "link" << 0755 << 0755 << true;
    // A cache that cannot be made is simply not written (for root too).
    QTest::newRow("thumbnails a file") << "file" << -1 << 0644 << false;
}

void TestThumbnailCache::foldersKeepTheirModes()
{
    QFETCH(QString, setUp);
    QFETCH(int, normalMode);
    QFETCH(int, parentMode);
    QFETCH(bool, written);
    removeThumbnails();
    QTemporaryDir dir;
    const QString picture = writePicture(dir, "modes.png", Qt::red);
    const QString thumbnails = cacheHome() + "/thumbnails";
    const QString normal = lf::thumbnailFolder(lf::ThumbnailSize::Normal);
    const QString target = dir.filePath("elsewhere");
    if (setUp == "read-only" || setUp == "link") {
        QVERIFY(QDir().mkpath(thumbnails));
        // Set explicitly, since the mode that mkpath() gives depends on the umask and the row
        // expects exactly 0755.
        QVERIFY(::chmod(QFile::encodeName(thumbnails).constData(), 0755) == 0);
    }
    if (setUp == "read-only") {
        QVERIFY(QDir().mkpath(normal));
        QVERIFY(::chmod(QFile::encodeName(normal).constData(), 0500) == 0);
    } else if (setUp == "link") {
        QVERIFY(QDir().mkpath(target));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0755) == 0);
        QVERIFY(QFile::link(target, normal));
    } else if (setUp == "file") {
        // A plain file takes the name of the thumbnails folder, so no folder can be made below it,
        // and the mode of the normal folder reads as -1.
        QFile file(thumbnails);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(::chmod(QFile::encodeName(thumbnails).constData(), 0644) == 0);
    }

    // Shown all the same, whether or not it could be kept.
    QCOMPARE(lf::thumbnailFor(picture, lf::ThumbnailSize::Normal).size(), QSize(96, 128));
    QCOMPARE(modeOf(setUp == "link" ? target : normal), normalMode);
    QCOMPARE(modeOf(thumbnails), parentMode);
    // In the link row this looks through the linked folder, so the thumbnail is found in the
    // target.
    QCOMPARE(QFileInfo::exists(lf::thumbnailPath(picture, lf::ThumbnailSize::Normal)), written);
    if (setUp == "none")
        QCOMPARE(modeOf(lf::thumbnailFolder(lf::ThumbnailSize::Normal)), 0700);
    // Clears up while the temporary folder still exists; otherwise the last row would leave a file
    // where later code needs a folder.
    removeThumbnails();
}

// The moc output is included last because the class it describes is defined in this file.
LF_TEST_MAIN(TestThumbnailCache)
#include "tst_thumbnailcache.moc"
