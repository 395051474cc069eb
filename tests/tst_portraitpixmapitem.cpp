// The preview's picture item: its screen copy is painted while the view
// shows the picture no larger than the copy (the fitted view), the picture
// itself when zoomed past it or on a denser screen, and pixmap() stays the
// picture whatever is painted.
#include "support/testmain.h"

#include "ui/preview/portraitpixmapitem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPixmap>

class TestPortraitPixmapItem : public QObject
{
    Q_OBJECT

private slots:
    void copyPaintedAtItsSizeOnly_data();
    void copyPaintedAtItsSizeOnly();
};

void TestPortraitPixmapItem::copyPaintedAtItsSizeOnly_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<bool>("withCopy");
    QTest::addColumn<bool>("copyPainted");
    QTest::newRow("fitted: the copy") << 0.1 << 1.0 << true << true;
    QTest::newRow("smaller still: the copy") << 0.05 << 1.0 << true << true;
    QTest::newRow("zoomed in past the copy: the picture") << 0.5 << 1.0 << true << false;
    QTest::newRow("fitted on a 2x screen, copy of 1x: the picture") << 0.1 << 2.0 << true << false;
    QTest::newRow("no copy: the picture") << 0.1 << 1.0 << false << false;
}

void TestPortraitPixmapItem::copyPaintedAtItsSizeOnly()
{
    QFETCH(double, zoom);
    QFETCH(double, pixelRatio);
    QFETCH(bool, withCopy);
    QFETCH(bool, copyPainted);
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
    const QColor seen = target.pixelColor(target.width() / 2, target.height() / 2);
    QCOMPARE(seen, QColor(copyPainted ? Qt::blue : Qt::red));
    // Cropping and printing read the picture, never the copy.
    QCOMPARE(item->pixmap().cacheKey(), picture.cacheKey());
}

LF_TEST_MAIN(TestPortraitPixmapItem)
#include "tst_portraitpixmapitem.moc"
