// A region of an image read in place: the same pixels as a copy, no copy
// made, the source's pixels kept alive and never written through.
#include "support/testmain.h"

#include "core/picture/imageregion.h"

#include <QColorSpace>
#include <QPainter>

namespace {

// Four blocks of 100 by 50 pixels, each in its own colour, so a region read from the wrong offset
// shows wrong colours. The colour space is set so that the tests can tell whether a region carries
// it over.
QImage quadrants()
{
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 100, 50, Qt::red);
    painter.fillRect(100, 0, 100, 50, Qt::green);
    painter.fillRect(0, 50, 100, 50, Qt::blue);
    painter.fillRect(100, 50, 100, 50, Qt::yellow);
    painter.end();
    image.setColorSpace(QColorSpace::SRgb);
    return image;
}

bool inside(const uchar *bits, const QImage &image)
{
    // The range is half open: the byte just past the last line no longer belongs to the image.
    // constBits() is used because bits() would detach a shared image and move the very pixels
    // being looked for.
    return bits >= image.constBits() && bits < image.constBits() + image.sizeInBytes();
}

} // namespace

class TestImageRegion : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsNoCopy_data();
    void samePixelsNoCopy();
    void outlivesItsSourceAndNeverWritesThrough();
};

void TestImageRegion::samePixelsNoCopy_data()
{
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QRect>("expected"); // null: a null image
    QTest::newRow("a strip") << QRect(37, 0, 120, 100) << QRect(37, 0, 120, 100);
    QTest::newRow("one corner") << QRect(150, 60, 50, 40) << QRect(150, 60, 50, 40);
    QTest::newRow("one pixel") << QRect(199, 99, 1, 1) << QRect(199, 99, 1, 1);
    QTest::newRow("the whole") << QRect(0, 0, 200, 100) << QRect(0, 0, 200, 100);
    // The region is cut to the image: x 180 to 220 stops at 200 and y -10 to 20 starts at 0, which
    // leaves 20 by 20 pixels.
    QTest::newRow("partly outside") << QRect(180, -10, 40, 30) << QRect(180, 0, 20, 20);
    QTest::newRow("outside") << QRect(300, 0, 10, 10) << QRect();
    QTest::newRow("empty") << QRect() << QRect();
}

void TestImageRegion::samePixelsNoCopy()
{
    QFETCH(QRect, region);
    QFETCH(QRect, expected);
    const QImage source = quadrants();
    const QImage part = lf::imageRegion(source, region);
    if (expected.isNull()) {
        QVERIFY(part.isNull());
        return;
    }
    QCOMPARE(part.size(), expected.size());
    QCOMPARE(part.format(), source.format());
    QCOMPARE(part.colorSpace(), source.colorSpace());
    QCOMPARE(part, source.copy(expected));
    // Read where the source keeps them.
    QVERIFY(inside(part.constBits(), source));
    // A strip of 120 pixels with its own memory would need 480 bytes a line; one read in place
    // steps by the source's 800.
    QCOMPARE(part.bytesPerLine(), source.bytesPerLine());
}

void TestImageRegion::outlivesItsSourceAndNeverWritesThrough()
{
    QImage source = quadrants();
    const QImage expected = source.copy(100, 50, 100, 50);
    QImage part = lf::imageRegion(source, QRect(100, 50, 100, 50));
    // A deep copy, taken while source still has its pixels. It later stands for the untouched
    // picture, as quadrants() paints the same one every time.
    const QImage whole = source.copy();
    source = QImage(); // the last other holder of the pixels lets go
    QCOMPARE(part, expected);

    QImage again = quadrants();
    QImage written = lf::imageRegion(again, QRect(0, 0, 100, 50));
    written.fill(Qt::black); // a copy of its own first
    QCOMPARE(again, whole);
    QCOMPARE(written.pixelColor(10, 10), QColor(Qt::black));
    QVERIFY(!inside(written.constBits(), again));
}

LF_TEST_MAIN(TestImageRegion)
#include "tst_imageregion.moc"
