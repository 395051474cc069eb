// Giving a large picture's memory back: whoever else still reads its pixels
// (a copy sharing them, a region read in place, pixels that are another
// picture's) keeps them as they were; the picture let go is null.
#include "support/testmain.h"

#include "core/picture/imageregion.h"
#include "core/picture/picturerelease.h"

#include <QImage>

namespace {

// Large enough to be given back in steps: 4000 x 3000 at 32 bits, 48 MB.
QImage patterned()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff);
    }
    return image;
}

// True when every 997th pixel still holds the pattern.
bool patternIntact(const QImage &image)
{
    for (qsizetype i = 0; i < qsizetype(image.width()) * image.height(); i += 997) {
        const int x = int(i % image.width());
        const int y = int(i / image.width());
        if (image.pixel(x, y) != qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff))
            return false;
    }
    return true;
}

enum class Holder { None, SharedCopy, RegionReadInPlace, PixelsOfAnother };

} // namespace

Q_DECLARE_METATYPE(Holder)

class TestPictureRelease : public QObject
{
    Q_OBJECT

private slots:
    void othersKeepTheirPixels_data();
    void othersKeepTheirPixels();
};

void TestPictureRelease::othersKeepTheirPixels_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::newRow("nobody else: freed") << Holder::None;
    QTest::newRow("a copy sharing the pixels") << Holder::SharedCopy;
    QTest::newRow("a region read in place") << Holder::RegionReadInPlace;
    QTest::newRow("released: a region, the picture its pixels are") << Holder::PixelsOfAnother;
}

void TestPictureRelease::othersKeepTheirPixels()
{
    QFETCH(Holder, holder);
    QImage picture = patterned();
    QVERIFY(picture.sizeInBytes() >= lf::releasedInStepsFrom);
    QImage other;
    switch (holder) {
    case Holder::None:
        break;
    case Holder::SharedCopy:
        other = picture;
        break;
    case Holder::RegionReadInPlace:
        other = lf::imageRegion(picture, QRect(0, 0, 4000, 2990));
        break;
    case Holder::PixelsOfAnother: {
        // The region, large itself, is what is let go; the picture whose
        // pixels it reads stays.
        QImage region = lf::imageRegion(picture, QRect(0, 0, 4000, 2990));
        QVERIFY(region.sizeInBytes() >= lf::releasedInStepsFrom);
        lf::releasePicture(region);
        QVERIFY(region.isNull());
        QVERIFY(patternIntact(picture));
        return;
    }
    }
    lf::releasePicture(picture);
    QVERIFY(picture.isNull());
    if (holder != Holder::None)
        QVERIFY(patternIntact(other));
}

LF_TEST_MAIN(TestPictureRelease)
#include "tst_picturerelease.moc"
