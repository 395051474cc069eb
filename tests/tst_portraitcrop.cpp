// A picture's crop: the turned frame, the trims' strips and the crops kept
// per picture in the user's data folder.
#include "core/preview/cropstore.h"
#include "core/preview/framegeometry.h"
#include "core/preview/portraitcrop.h"
#include "core/printing/previewpixmaps.h"
#include "core/printing/printrenderer.h"
#include "support/testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Checks the crop geometry functions, the preview pixmaps and the crop store against worked
// rectangles, sample pixels and files in temporary folders. Qt Test runs the slots in turn and
// calls a test once per row of the `_data` slot that shares its name. The geometry tests pass
// frames, strips and crop sizes straight to the functions, so no window is involved. The store
// tests write with one store object and read with a new one, so that what is compared has come
// through the file. No state is shared between tests: each builds its own images, strips and
// folders.
class TestPortraitCrop : public QObject
{
    Q_OBJECT

private slots:
    void centredStripIsThePrintedOne_data();
    void centredStripIsThePrintedOne();
    void landscapeStripRunsAcross();
    void turnedInitialFrames_data();
    void turnedInitialFrames();
    void turningKeepsTheCentreAndTheLargestSize();
    void stripMovesByWholePixelsAndBack_data();
    void stripMovesByWholePixelsAndBack();
    void stripStopsAtTheFrameSides();
    void cellsTakeTheirTrim();
    void turnedFrameResizesOnItsSide();
    void previewCellsTurnALandscapeCrop();
    void storeKeepsCropsAcrossRuns();
    void storeDropsTheCropOfAChangedPicture();
    void storeNeverWritesThroughALink();
};

// Each cell here must have a trim, since the test dereferences what trimForCell returns for it.
// The 504 x 360 row covers a 5x7 cell lying on its side, and the 801 x 1001 and 21 x 25 rows cover
// crops that are not exactly 4:5, where rounding could shift the strip by a pixel.
void TestPortraitCrop::centredStripIsThePrintedOne_data()
{
    QTest::addColumn<QSize>("crop");
    QTest::addColumn<QSize>("cell");
    QTest::newRow("800x1000 5x7") << QSize(800, 1000) << QSize(360, 504);
    QTest::newRow("800x1000 11x14") << QSize(800, 1000) << QSize(792, 1008);
    QTest::newRow("1072x1340 5x7 turned cell") << QSize(1072, 1340) << QSize(504, 360);
    QTest::newRow("801x1001 11x14") << QSize(801, 1001) << QSize(792, 1008);
    QTest::newRow("3200x4000 5x7") << QSize(3200, 4000) << QSize(360, 504);
    QTest::newRow("21x25 5x7") << QSize(21, 25) << QSize(360, 504);
}

void TestPortraitCrop::centredStripIsThePrintedOne()
{
    // The centred strip of a 4:5 crop is, pixel for pixel, the one the
    // renderer has always taken.
    QFETCH(QSize, crop);
    QFETCH(QSize, cell);
    QCOMPARE(lf::cellRegion(cell, crop, lf::CropStrips()), lf::portraitSourceRegion(cell, crop.height()));
    // Strips that were never set mean centred, so the shift from the centre is 0 whatever the
    // rounding of the strip's own place.
    QCOMPARE(lf::stripShift(crop, *lf::trimForCell(cell), lf::CropStrips()), 0);
}

void TestPortraitCrop::landscapeStripRunsAcross()
{
    // A 5:4 crop is trimmed top and bottom: the strip of its 4:5 crop on its
    // side.
    const QSize crop(1000, 800);
    // A 1000 pixel high 4:5 crop gives a 5x7 strip about 714 wide, starting near x = 43. On its
    // side the same numbers become the height and the top, which is why x and width change places
    // in the next comparison.
    const QRect upright = lf::portraitSourceRegion(QSize(360, 504), 1000);
    QCOMPARE(lf::trimRegion(crop, lf::Trim::Size5x7, {}), QRect(0, upright.x(), 1000, upright.width()));
    // 576 x 720 is 4:5 like the crop, so nothing is trimmed, and the answer for that is a null
    // rectangle and not the whole crop.
    QCOMPARE(lf::cellRegion(QSize(576, 720), crop, {}), QRect());
    // Turning depends on crop and cell lying differently: a landscape crop turns in an upright
    // cell, an upright crop in a landscape one, and a matching pair stays as it is.
    QVERIFY(lf::turnedInCell(QSize(360, 504), crop));
    QVERIFY(!lf::turnedInCell(QSize(504, 360), crop));
    QVERIFY(lf::turnedInCell(QSize(504, 360), QSize(800, 1000)));
}

void TestPortraitCrop::turnedInitialFrames_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<QRect>("frame");
    // The largest 4:5 frame in 3000 x 2000 is 2000 * 4 / 5 = 1600 wide, and half of the remaining
    // 1400 puts its left side at 700.
    QTest::newRow("upright as before") << QSize(3000, 2000) << false << QRect(700, 0, 1600, 2000);
    QTest::newRow("6000x4000 turned") << QSize(6000, 4000) << true << QRect(500, 0, 5000, 4000);
    QTest::newRow("tall picture turned") << QSize(1000, 2000) << true << QRect(0, 600, 1000, 800);
    // Neither side divides evenly: 1001 * 4 / 5 = 800.8 is cut to 800 so that the frame stays
    // within the shape, and the 201 rows left over put the top at 100.
    QTest::newRow("1001 square turned") << QSize(1001, 1001) << true << QRect(0, 100, 1001, 800);
}

void TestPortraitCrop::turnedInitialFrames()
{
    QFETCH(QSize, picture);
    QFETCH(bool, turned);
    QFETCH(QRect, frame);
    QCOMPARE(lf::initialFrame(picture.width(), picture.height(), turned), frame);
}

void TestPortraitCrop::turningKeepsTheCentreAndTheLargestSize()
{
    const QRect bounds(0, 0, 6000, 4000);
    const QRect upright = lf::initialFrame(6000, 4000);
    const QRect turned = lf::turnedFrame(upright, true, bounds);
    QCOMPARE(turned, QRect(500, 0, 5000, 4000));
    // The round trip holds because both frames are the largest of their shape and share the centre
    // (3000, 2000): 5000 wide starts at 500, 3200 wide at 1400.
    QCOMPARE(lf::turnedFrame(turned, false, bounds), upright);
    // Near an edge the larger frame is pushed back inside.
    QCOMPARE(lf::turnedFrame(QRectF(0, 0, 800, 1000), true, bounds), QRect(0, 0, 5000, 4000));
    // The small frame's centre is at x = 5800, so a 3200 wide frame around it would end at 7400.
    // It is pushed left to 6000 - 3200 = 2800. The frame also grows to the largest size although
    // its shape does not change.
    QCOMPARE(lf::turnedFrame(QRectF(5600, 0, 400, 500), false, bounds), QRect(2800, 0, 3200, 4000));
}

void TestPortraitCrop::stripMovesByWholePixelsAndBack_data()
{
    QTest::addColumn<QSize>("crop");
    // The trim travels through the table as an int and is cast back to the enum in the test.
    QTest::addColumn<int>("trim");
    QTest::addColumn<int>("steps");
    QTest::newRow("4:5 5x7 left") << QSize(1072, 1340) << int(lf::Trim::Size5x7) << -7;
    QTest::newRow("4:5 5x7 right") << QSize(1072, 1340) << int(lf::Trim::Size5x7) << 9;
    QTest::newRow("4:5 11x14") << QSize(1600, 2000) << int(lf::Trim::Size11x14) << -3;
    QTest::newRow("5:4 5x7 up") << QSize(5000, 4000) << int(lf::Trim::Size5x7) << -40;
}

void TestPortraitCrop::stripMovesByWholePixelsAndBack()
{
    QFETCH(QSize, crop);
    QFETCH(int, trim);
    QFETCH(int, steps);
    const lf::Trim t = lf::Trim(trim);
    lf::CropStrips strips;
    const QRect centred = lf::trimRegion(crop, t, strips);
    const int step = steps < 0 ? -1 : 1;
    // Counts from 0 towards steps in either direction, so -7 makes seven moves of -1. The test is
    // for inequality because the sign of steps varies.
    for (int i = 0; i != steps; i += step) {
        const QRect before = lf::trimRegion(crop, t, strips);
        // movedStrip returns the new place, which has to be stored before the next round, as each
        // move starts from the strips as they then stand.
        strips.setOffset(t, lf::movedStrip(crop, t, strips, step));
        const QRect after = lf::trimRegion(crop, t, strips);
        QCOMPARE(after.size(), centred.size());
        // Exactly one pixel along one axis: a place that was rounded on the way could stand still
        // on one step and jump two on the next.
        QCOMPARE((after.topLeft() - before.topLeft()).manhattanLength(), 1);
    }
    QCOMPARE(lf::stripShift(crop, t, strips), steps);
    for (int i = 0; i != steps; i += step)
        strips.setOffset(t, lf::movedStrip(crop, t, strips, -step));
    QCOMPARE(lf::trimRegion(crop, t, strips), centred);
    // After as many moves back, the strip has a stored place instead of the unset one, yet it must
    // count as centred again.
    QCOMPARE(lf::stripShift(crop, t, strips), 0);
}

void TestPortraitCrop::stripStopsAtTheFrameSides()
{
    const QSize crop(1072, 1340);
    lf::CropStrips strips;
    strips.strip5x7 = lf::movedStrip(crop, lf::Trim::Size5x7, strips, -100000);
    QCOMPARE(lf::trimRegion(crop, lf::Trim::Size5x7, strips).left(), 0);
    strips.strip5x7 = lf::movedStrip(crop, lf::Trim::Size5x7, strips, 100000);
    const QRect right = lf::trimRegion(crop, lf::Trim::Size5x7, strips);
    // QRect::right() is left + width - 1, so the outer edge is added up by hand to compare it with
    // the crop's width.
    QCOMPARE(right.left() + right.width(), crop.width());
    // A place kept for a larger frame stays inside a smaller one.
    strips.strip5x7 = 5000;
    // The limit is applied when the region is worked out: the stored 5000 lies far beyond an 800
    // pixel crop, and the strip still ends at its right side.
    const QRect kept = lf::trimRegion(QSize(800, 1000), lf::Trim::Size5x7, strips);
    QCOMPARE(kept.left() + kept.width(), 800);
}

void TestPortraitCrop::cellsTakeTheirTrim()
{
    lf::CropStrips strips;
    strips.strip11x14 = 0;
    strips.strip5x7 = 10;
    const QSize crop(800, 1000);
    QCOMPARE(lf::cellRegion(QSize(792, 1008), crop, strips).left(), 0);
    // The cell lies on its side, but the strip's place is measured in the crop's own pixels, so it
    // is still the left offset of 10.
    QCOMPARE(lf::cellRegion(QSize(504, 360), crop, strips).left(), 10);
    QCOMPARE(lf::cellRegion(QSize(1152, 1440), crop, strips), QRect());
    // The preview's copy at another resolution keeps the strip's share.
    const lf::CropStrips half = lf::scaledStrips(strips, crop, QSize(400, 500));
    // The copy is half as large, so 10 of 800 pixels become 5 of 400.
    QCOMPARE(half.strip5x7, 5);
    // Unset strips must stay unset when scaled. Turning them into a number such as 0 would move a
    // centred strip to the edge.
    QCOMPARE(lf::scaledStrips(lf::CropStrips(), crop, QSize(400, 500)), lf::CropStrips());
}

void TestPortraitCrop::turnedFrameResizesOnItsSide()
{
    // A 5:4 frame grows and shrinks as a 4:5 one on its side: exact 5:4 on
    // whole pixels, never beyond the picture.
    const QRect bounds(0, 0, 6000, 4000);
    const QRect start(1000, 1000, 2000, 1600);
    const QRect grown = lf::resizedFrame(start, 80, bounds, true);
    // The 80 is added to the short side: 1600 + 80 = 1680 high, and 1680 * 5 / 4 = 2100 wide.
    QCOMPARE(grown.size(), QSize(2100, 1680));
    QCOMPARE(grown.center(), start.center());
    QCOMPARE(lf::resizedFrame(grown, -80, bounds, true), start);
    // The largest frame around the start's centre would begin at x = -500, so it is moved to 0 and
    // the centre is given up to stay within the picture.
    QCOMPARE(lf::resizedFrame(start, 100000, bounds, true), QRect(0, 0, 5000, 4000));
    QCOMPARE(lf::minimumFrameSize(QRectF(bounds), true), QSizeF(25, 20));
    // A corner drag of a 5:4 frame keeps it 5:4.
    const lf::FrameEdges edges = lf::proposedFrame(FrameZone::BottomRight, {0, 0, 500, 400}, 90, 0, true);
    QCOMPARE((edges.right - edges.left) / (edges.bottom - edges.top), 1.25);
    // The pointer moved 90 across and 0 down, and the frame grows by 50 in width and 40 in height,
    // which keeps 5:4 and adds up to the 90.
    QCOMPARE(edges.right - edges.left, 550.0);
}

void TestPortraitCrop::previewCellsTurnALandscapeCrop()
{
    // The Print Center's cells show a 5:4 crop as the paper does: on its
    // side in an upright cell (its left edge along the cell's bottom),
    // upright in a turned one.
    QImage crop(500, 400, QImage::Format_RGB32);
    crop.fill(Qt::blue);
    // The temporary painter ends with this statement, so the drawing is complete before the image
    // is handed to the pixmaps.
    QPainter(&crop).fillRect(QRect(0, 0, 250, 400), Qt::red);
    lf::PreviewPixmaps pixmaps(crop);
    const QImage upright = pixmaps.cellPixmap(QSize(576, 720), QSize(40, 50)).toImage();
    QCOMPARE(upright.size(), QSize(40, 50));
    // Samples are taken 5 pixels from the ends, well away from the red and blue seam at the
    // middle, where scaling may blend the colours.
    QCOMPARE(upright.pixelColor(20, 45), QColor(Qt::red));
    QCOMPARE(upright.pixelColor(20, 5), QColor(Qt::blue));
    const QImage turned = pixmaps.cellPixmap(QSize(720, 576), QSize(50, 40)).toImage();
    QCOMPARE(turned.pixelColor(5, 20), QColor(Qt::red));
    QCOMPARE(turned.pixelColor(45, 20), QColor(Qt::blue));
    // Its 5x7 trim where it was moved: the top rows, not the centred band.
    QImage banded(500, 400, QImage::Format_RGB32);
    banded.fill(Qt::white);
    // A 5x7 strip of this crop is about 357 rows high, so the centred one starts near row 21, just
    // below these 20 green rows. Moved to the top, its first 7 or so rows fill the first preview
    // row, which is then pure green.
    QPainter(&banded).fillRect(QRect(0, 0, 500, 20), Qt::green);
    lf::CropStrips top;
    top.strip5x7 = 0;
    lf::PreviewPixmaps moved(banded, top);
    const QImage strip = moved.cellPixmap(QSize(504, 360), QSize(70, 50)).toImage();
    QCOMPARE(strip.pixelColor(35, 0), QColor(Qt::green));
    const QImage centred = lf::PreviewPixmaps(banded).cellPixmap(QSize(504, 360), QSize(70, 50)).toImage();
    QCOMPARE(centred.pixelColor(35, 0), QColor(Qt::white));
}

void TestPortraitCrop::storeKeepsCropsAcrossRuns()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("Emma_and_Leo.jpg"));
    // Opening for writing creates an empty file, and the temporary closes it at once, so the path
    // names a real picture file.
    QFile(picture).open(QIODevice::WriteOnly);
    // The data folder does not exist yet, so saving has to create it as well.
    const QString file = dir.filePath(QStringLiteral("data/crops.json"));
    // The half pixel in the frame shows that fractions survive being written and read.
    const lf::PortraitCrop crop{QRectF(500.5, 0, 5000, 4000), true, lf::CropStrips{12, 345}};
    {
        lf::CropStore store(file);
        store.setCrop(picture, QSize(6000, 4000), crop);
        QVERIFY(store.isDirty());
        QVERIFY(store.save());
        QVERIFY(!store.isDirty());
    }
    lf::CropStore again(file);
    QCOMPARE(again.crop(picture, QSize(6000, 4000)), std::optional<lf::PortraitCrop>(crop));
    // Another picture size at that path is another picture.
    QVERIFY(!again.crop(picture, QSize(4000, 6000)));
    QVERIFY(!again.crop(dir.filePath(QStringLiteral("other.jpg")), QSize(6000, 4000)));
    // Neither the group nor others may read the file, which holds the paths of the user's
    // pictures.
    QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

void TestPortraitCrop::storeDropsTheCropOfAChangedPicture()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("a.jpg"));
    QFile out(picture);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("first");
    out.close();
    const QString file = dir.filePath(QStringLiteral("crops.json"));
    {
        lf::CropStore store(file);
        store.setCrop(picture, QSize(100, 100), lf::PortraitCrop{QRectF(10, 0, 80, 100), false, {}});
        QVERIFY(store.save());
    }
    // Appending changes the file's length while its path and the picture size asked for stay the
    // same, so only a look at the file itself can tell that the crop is out of date.
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Append));
    out.write(" and more");
    out.close();
    lf::CropStore again(file);
    QVERIFY(!again.crop(picture, QSize(100, 100)));
    // Dropping the old crop is a change to be saved, so this store is dirty although setCrop was
    // never called on it.
    QVERIFY(again.isDirty());
    QVERIFY(again.save());
    QVERIFY(!lf::CropStore(file).crop(picture, QSize(100, 100)));

    // A damaged file is an empty store.
    QFile damaged(file);
    // Opening for writing only empties the file first, so what is left is JSON that breaks off
    // inside an entry.
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"crops\": [{\"path\": 1");
    damaged.close();
    QVERIFY(!lf::CropStore(file).crop(picture, QSize(100, 100)));
}

void TestPortraitCrop::storeNeverWritesThroughALink()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("a.jpg"));
    QFile(picture).open(QIODevice::WriteOnly);
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    QFile t(target);
    QVERIFY(t.open(QIODevice::WriteOnly));
    t.write("keep me");
    t.close();
    const QString file = dir.filePath(QStringLiteral("crops.json"));
    QVERIFY(QFile::link(target, file));
    lf::CropStore store(file); // a link is not read either
    store.setCrop(picture, QSize(100, 100), lf::PortraitCrop{QRectF(10, 0, 80, 100), false, {}});
    QVERIFY(store.save());
    // Saving puts a regular file in the link's place, and the link's former target keeps its text.
    QVERIFY(!QFileInfo(file).isSymLink());
    QVERIFY(t.open(QIODevice::ReadOnly));
    QCOMPARE(t.readAll(), QByteArray("keep me"));
}

LF_TEST_MAIN(TestPortraitCrop)
#include "tst_portraitcrop.moc"
