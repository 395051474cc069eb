// The preview's cell pixmaps: the part of the portrait the paper shows,
// turned as the paper turns it, at exactly the pixels asked for, made once
// per size and orientation.
#include "support/testmain.h"

#include "core/printing/previewpixmaps.h"

#include <QImage>
#include <QPainter>

namespace {

// A 4:5 picture: four coloured quadrants between narrow magenta side bands
// that the 11x14 and 5x7 strips leave out (they start at x 4 and 21).
QImage testPortrait()
{
    QImage image(400, 500, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 200, 250, Qt::red);
    p.fillRect(200, 0, 200, 250, Qt::green);
    p.fillRect(0, 250, 200, 250, Qt::blue);
    p.fillRect(200, 250, 200, 250, Qt::yellow);
    p.fillRect(0, 0, 4, 500, Qt::magenta);
    p.fillRect(396, 0, 4, 500, Qt::magenta);
    p.end();
    return image;
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) < 60 && qAbs(a.green() - b.green()) < 60 && qAbs(a.blue() - b.blue()) < 60;
}

} // namespace

class TestPreviewPixmaps : public QObject
{
    Q_OBJECT

private slots:
    void partTurnAndSize_data();
    void partTurnAndSize();
    void madeOncePerSize();
};

void TestPreviewPixmaps::partTurnAndSize_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QSize>("pixels");
    // The side band at the portrait's left edge: 1 shown, 0 cut off, -1 too
    // thin at that size to tell.
    QTest::addColumn<int>("band");
    QTest::newRow("8x10, shrunk a lot") << QSize(576, 720) << QSize(20, 25) << -1;
    QTest::newRow("8x10, enlarged") << QSize(576, 720) << QSize(800, 1000) << 1;
    QTest::newRow("5x7") << QSize(360, 504) << QSize(250, 350) << 0;
    QTest::newRow("5x7 turned") << QSize(504, 360) << QSize(70, 50) << 0;
    QTest::newRow("11x14 turned") << QSize(1008, 792) << QSize(508, 396) << 0;
    QTest::newRow("16x20 turned") << QSize(1440, 1152) << QSize(500, 400) << 1;
    QTest::newRow("16x20 turned, shrunk") << QSize(1440, 1152) << QSize(40, 32) << -1;
}

void TestPreviewPixmaps::partTurnAndSize()
{
    QFETCH(QSize, cell);
    QFETCH(QSize, pixels);
    QFETCH(int, band);
    lf::PreviewPixmaps pixmaps(testPortrait());
    const QImage image = pixmaps.cellPixmap(cell, pixels).toImage();
    QCOMPARE(image.size(), pixels);
    const int w = pixels.width(), h = pixels.height();
    const auto at = [&](double fx, double fy) { return image.pixelColor(int(fx * (w - 1)), int(fy * (h - 1))); };
    if (cell.width() > cell.height()) {
        // Turned by -90 degrees: the portrait's top-left at the bottom-left.
        QVERIFY(near(at(0.25, 0.75), Qt::red));
        QVERIFY(near(at(0.25, 0.25), Qt::green));
        QVERIFY(near(at(0.75, 0.75), Qt::blue));
        QVERIFY(near(at(0.75, 0.25), Qt::yellow));
        if (band >= 0)
            QCOMPARE(near(at(0.5, 1.0), Qt::magenta), band == 1);
    } else {
        QVERIFY(near(at(0.25, 0.25), Qt::red));
        QVERIFY(near(at(0.75, 0.25), Qt::green));
        QVERIFY(near(at(0.25, 0.75), Qt::blue));
        QVERIFY(near(at(0.75, 0.75), Qt::yellow));
        if (band >= 0)
            QCOMPARE(near(at(0.0, 0.5), Qt::magenta), band == 1);
    }
}

void TestPreviewPixmaps::madeOncePerSize()
{
    lf::PreviewPixmaps pixmaps(testPortrait());
    const QPixmap first = pixmaps.cellPixmap(QSize(360, 504), QSize(30, 42));
    QCOMPARE(pixmaps.scaledCount(), 1);
    // Every cell of that size and shape shares it.
    QCOMPARE(pixmaps.cellPixmap(QSize(360, 504), QSize(30, 42)).cacheKey(), first.cacheKey());
    QCOMPARE(pixmaps.scaledCount(), 1);
    pixmaps.cellPixmap(QSize(504, 360), QSize(42, 30));
    pixmaps.cellPixmap(QSize(360, 504), QSize(31, 43));
    QCOMPARE(pixmaps.scaledCount(), 3);
    QVERIFY(pixmaps.cellPixmap(QSize(360, 504), QSize()).isNull());

    // A cache too small for a pixmap still gives it, without keeping it.
    lf::PreviewPixmaps tiny(testPortrait(), 100);
    QCOMPARE(tiny.cellPixmap(QSize(576, 720), QSize(40, 50)).size(), QSize(40, 50));
    QCOMPARE(tiny.scaledCount(), 0);
}

LF_TEST_MAIN(TestPreviewPixmaps)
#include "tst_previewpixmaps.moc"
