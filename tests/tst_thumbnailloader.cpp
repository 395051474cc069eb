// The list's thumbnail loader without a window: the thumbnails of a list
// replace those of the list before, each a square of the edge asked for,
// and a picture that decodes only in full is decoded once for the preview
// and its thumbnail together.
#include "support/testmain.h"

#include "core/browser/portraitloader.h"
#include "core/browser/thumbnailloader.h"
#include "core/picture/picturereader.h"
#include "core/picture/sharedpicturereads.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

namespace {

// Two JPEGs (which decode scaled down) and a TIFF (which decodes only in full).
struct Folder
{
    QTemporaryDir dir;
    QStringList paths;

    Folder()
    {
        const QList<QSize> sizes = {QSize(2000, 1500), QSize(1600, 2000)};
        for (int i = 0; i < sizes.size(); ++i) {
            QImage image(sizes.at(i), QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 100, 200, 200));
            paths << dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            if (!image.save(paths.last(), "JPEG", 80))
                qFatal("cannot write %s", qPrintable(paths.last()));
        }
        QImage tiff(1200, 1000, QImage::Format_RGB32);
        tiff.fill(Qt::darkYellow);
        paths << dir.filePath(QStringLiteral("deep.tif"));
        if (!tiff.save(paths.last(), "TIFF"))
            qFatal("cannot write the TIFF");
    }
};

} // namespace

class TestThumbnailLoader : public QObject
{
    Q_OBJECT

private slots:
    void thumbnailsOfTheNewestList();
    void fullDecodeSharedWithThePreview();
};

void TestThumbnailLoader::thumbnailsOfTheNewestList()
{
    Folder folder;
    const QString notes = folder.dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    ThumbnailLoader loader;
    QSignalSpy made(&loader, &ThumbnailLoader::thumbnailLoaded);
    loader.loadThumbnails(folder.paths.mid(0, 2), lf::ThumbnailSize::Normal, 64, 1.0);
    // Replaced at once: whatever comes from now on is of the second list.
    const QStringList second = {folder.paths.at(2), notes, folder.paths.at(1)};
    loader.loadThumbnails(second, lf::ThumbnailSize::Normal, 96, 2.0);
    made.clear();
    QTRY_COMPARE(made.size(), 3);
    QList<bool> seen(3, false);
    for (const QList<QVariant> &thumbnail : made) {
        const int index = thumbnail.at(0).toInt();
        QCOMPARE(thumbnail.at(1).toString(), second.at(index));
        const QImage image = thumbnail.at(2).value<QImage>();
        seen[index] = true;
        if (second.at(index) == notes) {
            QVERIFY(image.isNull());
            continue;
        }
        // A square of the edge asked for, at its pixel ratio, the picture
        // in the middle.
        QCOMPARE(image.size(), QSize(96, 96));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        QCOMPARE(qAlpha(image.pixel(48, 48)), 255);
    }
    QCOMPARE(seen, QList<bool>(3, true));
    // Cancelled: nothing more comes.
    loader.loadThumbnails(folder.paths, lf::ThumbnailSize::Large, 64, 1.0);
    loader.cancelThumbnails();
    made.clear();
    QTest::qWait(200);
    QCOMPARE(made.size(), 0);
}

// The preview's read of the TIFF is held once its file is open until the
// thumbnail loader asks for the same picture: the thumbnail is made from
// that one decode.
void TestThumbnailLoader::fullDecodeSharedWithThePreview()
{
    Folder folder;
    const QString tiff = folder.paths.at(2);
    PortraitLoader pictures;
    ThumbnailLoader thumbnails(pictures.sharedReads());
    const std::shared_ptr<SharedPictureReads> reads = pictures.sharedReads();
    std::atomic<int> opened{0};
    std::atomic<bool> joined{false};
    PictureReader::setOpenedHookForTesting([&](const QString &path) {
        if (path != tiff || opened++ > 0)
            return;
        QElapsedTimer guard;
        guard.start();
        while (reads->readersOf(tiff) < 2 && guard.elapsed() < 20000)
            QThread::msleep(1);
        joined = reads->readersOf(tiff) >= 2;
    });
    QSignalSpy loaded(&pictures, &PortraitLoader::pictureLoaded);
    QSignalSpy made(&thumbnails, &ThumbnailLoader::thumbnailLoaded);
    pictures.load(tiff, QSize(400, 400));
    QTRY_COMPARE(reads->readersOf(tiff), 1);
    thumbnails.loadThumbnails({tiff}, lf::ThumbnailSize::Normal, 64, 1.0);
    QTRY_COMPARE(loaded.size(), 1);
    QTRY_COMPARE(made.size(), 1);
    PictureReader::setOpenedHookForTesting({});
    QVERIFY(joined);
    QCOMPARE(opened.load(), 1); // one decode: the thumbnail's own read never opened the file
    QCOMPARE(made.at(0).at(2).value<QImage>().size(), QSize(64, 64));
}

LF_TEST_MAIN(TestThumbnailLoader)
#include "tst_thumbnailloader.moc"
