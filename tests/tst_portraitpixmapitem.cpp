// The preview's picture item: its screen copy is painted while the view
// shows the picture no larger than the copy (the fitted view), pixel for
// pixel when shown at the copy's size, the picture itself when zoomed past
// it or on a denser screen, and pixmap() stays the picture whatever is
// painted.
#include "support/testmain.h"

#include "ui/preview/portraitpixmapitem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QPixmap>

class TestPortraitPixmapItem : public QObject
{
    Q_OBJECT

private slots:
    void copyPaintedAtItsSizeOnly_data();
    void copyPaintedAtItsSizeOnly();
    void copyAtTheShownSizeDrawnPixelForPixel_data();
    void copyAtTheShownSizeDrawnPixelForPixel();
};

void TestPortraitPixmapItem::copyPaintedAtItsSizeOnly_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<bool>("withCopy");
    QTest::addColumn<bool>("copyPainted");
    QTest::addColumn<bool>("unscaled");
    QTest::newRow("fitted: the copy") << 0.1 << 1.0 << true << true << true;
    QTest::newRow("fitted on a 2x screen, copy of 2x: the copy") << 0.05 << 2.0 << true << true << true;
    QTest::newRow("smaller still: the copy, scaled") << 0.05 << 1.0 << true << true << false;
    QTest::newRow("zoomed in past the copy: the picture") << 0.5 << 1.0 << true << false << false;
    QTest::newRow("fitted on a 2x screen, copy of 1x: the picture") << 0.1 << 2.0 << true << false << false;
    QTest::newRow("no copy: the picture") << 0.1 << 1.0 << false << false << false;
}

void TestPortraitPixmapItem::copyPaintedAtItsSizeOnly()
{
    QFETCH(double, zoom);
    QFETCH(double, pixelRatio);
    QFETCH(bool, withCopy);
    QFETCH(bool, copyPainted);
    QFETCH(bool, unscaled);
    // Told apart by colour: the picture red, its copy (of 200 x 100) blue.
    QPixmap picture(2000, 1000);
    picture.fill(Qt::red);
    QPixmap copy(200, 100);
    copy.fill(Qt::blue);
    QGraphicsScene scene;
    auto *item = new PortraitPixmapItem(picture);
    item->setTransformationMode(Qt::SmoothTransformation);
    if (withCopy)
        item->setScreenCopy(copy);
    scene.addItem(item);

    const QSizeF shown = QSizeF(picture.size()) * zoom;
    QImage target((shown * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(pixelRatio);
    target.fill(Qt::white);
    QPainter painter(&target);
    scene.render(&painter, QRectF(QPointF(0, 0), shown), QRectF(picture.rect()));
    painter.end();

    QCOMPARE(item->paintedScreenCopy(), copyPainted);
    QCOMPARE(item->paintedCopyUnscaled(), unscaled);
    const QColor seen = target.pixelColor(target.width() / 2, target.height() / 2);
    QCOMPARE(seen, QColor(copyPainted ? Qt::blue : Qt::red));
    // Cropping and printing read the picture, never the copy.
    QCOMPARE(item->pixmap().cacheKey(), picture.cacheKey());
}

void TestPortraitPixmapItem::copyAtTheShownSizeDrawnPixelForPixel_data()
{
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("expectedAt");
    // The picture's place on the device (fractional where a fit centres
    // it): the copy goes to the device pixel nearest to it.
    QTest::newRow("1x, whole pixels") << 1.0 << QPointF(3, 5) << QPoint(3, 5);
    QTest::newRow("1x, between pixels") << 1.0 << QPointF(2.3, 4.6) << QPoint(2, 5);
    QTest::newRow("2x") << 2.0 << QPointF(1.5, 2.25) << QPoint(3, 5);
    QTest::newRow("1.5x") << 1.5 << QPointF(2.0, 3.0) << QPoint(3, 5);
}

void TestPortraitPixmapItem::copyAtTheShownSizeDrawnPixelForPixel()
{
    QFETCH(double, pixelRatio);
    QFETCH(QPointF, at);
    QFETCH(QPoint, expectedAt);
    // A copy of single-pixel dots: any resampling, or a shift of a pixel,
    // would blur or move them.
    const QSize copySize(61, 47);
    QImage copy(copySize, QImage::Format_RGB32);
    for (int y = 0; y < copy.height(); ++y)
        for (int x = 0; x < copy.width(); ++x)
            copy.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y * 7) % 256, (x + y) % 2 ? 255 : 0));
    // Shown at 61.4 x 46.7 device pixels: the copy's size to the nearest
    // pixel, as the view's fit makes it.
    QPixmap picture(614, 467);
    picture.fill(Qt::red);
    const double zoom = 0.1 / pixelRatio;
    QGraphicsScene scene;
    auto *item = new PortraitPixmapItem(picture);
    item->setTransformationMode(Qt::SmoothTransformation);
    item->setScreenCopy(QPixmap::fromImage(copy));
    scene.addItem(item);

    const QSize device(80, 64);
    QImage target(device, QImage::Format_RGB32);
    target.setDevicePixelRatio(pixelRatio);
    target.fill(Qt::white);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(at);
    painter.scale(zoom, zoom);
    // As a view paints it, unclipped (a scene's render() would clip to the
    // picture's fractional rectangle, where the copy's edge pixels lie).
    const QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();

    QVERIFY(item->paintedCopyUnscaled());
    target.setDevicePixelRatio(1.0);
    QCOMPARE(target.copy(QRect(expectedAt, copySize)), copy);
}

LF_TEST_MAIN(TestPortraitPixmapItem)
#include "tst_portraitpixmapitem.moc"
