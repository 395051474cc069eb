#include "ui/preview/portraitscene.h"

#include "ui/app/resourceimage.h"
#include "ui/browser/mainwindow.h"
#include "core/picture/imageregion.h"
#include "core/preview/framegeometry.h"
#include "ui/preview/portraitpixmapitem.h"
#include "ui/preview/portraitrectitem.h"

#include <QAccessible>
#include <QBrush>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>

PortraitScene::PortraitScene(MainWindow *owner_)
    : owner(owner_)
{
    framePen.setBrush(QBrush(QPixmap::fromImage(lf::readPng(QStringLiteral(":/images/checkerboard.png")))));
    framePen.setCosmetic(true);
    framePen.setWidth(3);
}

void PortraitScene::rememberFrame()
{
    // The picture's size is stored with the frame so that the frame is reused only for a picture
    // of that size. A picture shown without a key has nothing to be filed under.
    if (frame && !key.isEmpty())
        remembered.insert(key, {pictureSize, frame->rect()});
}

void PortraitScene::clear()
{
    removeShown();
    announceShown();
}

void PortraitScene::removeShown()
{
    // Has to come before the items go and the fields are reset: it reads the frame, key and
    // pictureSize.
    rememberFrame();
    // This deletes the items, so both pointers below dangle until they are set to null.
    QGraphicsScene::clear();
    frame = nullptr;
    pixmapItem = nullptr;
    key.clear();
    pictureSize = QSize();
    previewShown = false;
}

void PortraitScene::showPortrait(const QPixmap &pixmap)
{
    show(pixmap, pixmap.size(), QString(), QPixmap());
}

void PortraitScene::showPortrait(const QPixmap &pixmap, const QString &key_, const QPixmap &screenCopy)
{
    show(pixmap, pixmap.size(), key_, screenCopy);
}

void PortraitScene::showPreview(const QPixmap &preview, const QSize &fullSize, const QString &key_)
{
    show(preview, fullSize, key_, QPixmap());
    // Set after show(), whose removeShown() resets the flag.
    previewShown = true;
}

void PortraitScene::settle()
{
    // The scene works out what its changed items cover, and paints the views
    // at once, in calls it queues to itself; they would come after the paint
    // already waiting (the list's new row, say), painting the view twice.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool PortraitScene::replacePreview(const QPixmap &pixmap, const QString &key_, const QPixmap &screenCopy)
{
    // A picture read for a portrait no longer shown fails the key test. The size must match too,
    // as the frame and the scene rectangle are in pixels of pictureSize.
    if (!previewShown || !pixmapItem || key_ != key || pixmap.size() != pictureSize)
        return false;
    pixmapItem->setPixmap(pixmap);
    pixmapItem->setScreenCopy(screenCopy);
    pixmapItem->setScale(1.0);
    previewShown = false;
    return true;
}

void PortraitScene::show(const QPixmap &pixmap, const QSize &fullSize, const QString &key_, const QPixmap &screenCopy)
{
    const QRect initial = lf::initialFrame(fullSize.width(), fullSize.height());
    // Told once, when the new picture is in place, not as an empty scene first.
    removeShown();
    key = key_;
    pictureSize = fullSize;
    pixmapItem = new PortraitPixmapItem(pixmap);
    pixmapItem->setScreenCopy(screenCopy);
    addItem(pixmapItem);
    pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    if (pixmap.width() > 0 && pixmap.width() != fullSize.width())
        pixmapItem->setScale(double(fullSize.width()) / pixmap.width());
    if (owner && owner->show_crop_frame) {
        frame = new PortraitRectItem(pixmapItem);
        // removeShown() has just filed the old frame, so showing the same portrait again finds its
        // latest position. A remembered frame for another picture size is passed over for the
        // initial one.
        const auto found = key.isEmpty() ? remembered.constEnd() : remembered.constFind(key);
        frame->setRect(found != remembered.constEnd() && found->picture == fullSize ? found->frame
                                                                                    : QRectF(initial));
        frame->setPen(framePen);
        frame->setCursor(Qt::OpenHandCursor);
        addItem(frame);
        updateScreenPixel();
    }
    setSceneRect(0, 0, fullSize.width(), fullSize.height());
    announceShown();
}

void PortraitScene::resetFrame()
{
    if (!key.isEmpty())
        remembered.remove(key);
    if (frame)
        frame->setRect(lf::initialFrame(pictureSize.width(), pictureSize.height()));
    announceShown();
}

void PortraitScene::updateScreenPixel(const QGraphicsView *view)
{
    // With no visible view the frame keeps the pixel size it had.
    if (!view) {
        for (const QGraphicsView *v : views())
            if (v->isVisible()) {
                view = v;
                break;
            }
    }
    if (!frame || !view)
        return;
    // At a scale of 0.25 one screen pixel spans 4 scene units.
    const double scale = view->transform().m11();
    if (scale > 0)
        frame->setScreenPixel(1.0 / scale);
}

QImage PortraitScene::croppedImage() const
{
    if (!pixmapItem || previewShown)
        return QImage();
    // Not a stand-in: the pixmap is the picture itself, of pictureSize. On
    // the raster platforms (xcb, offscreen) its image is shared, not
    // converted, and the crop reads its pixels.
    return lf::imageRegion(pixmapItem->pixmap().toImage(), cropRect());
}

QPixmap PortraitScene::croppedPixmap() const
{
    return QPixmap::fromImage(croppedImage());
}

QRect PortraitScene::cropRect() const
{
    if (!pixmapItem)
        return QRect();
    // The setting is read afresh here, so a frame item made before it was switched off does not
    // decide the crop.
    return frame && owner && owner->show_crop_frame ? lf::frameCrop(frame->rect(), pictureSize)
                                                    : lf::centredCrop(pictureSize.width(), pictureSize.height());
}

QString PortraitScene::shownDescription() const
{
    const QRect crop = cropRect();
    if (crop.isNull())
        return QString();
    const QString name = QFileInfo(key).fileName();
    const QString w = QString::number(crop.width());
    const QString h = QString::number(crop.height());
    const QString pictureW = QString::number(pictureSize.width());
    const QString pictureH = QString::number(pictureSize.height());
    // In one substitution, so that a name holding "%2" stays as it is.
    if (name.isEmpty())
        return tr("Crop %1 × %2 of %3 × %4").arg(w, h, pictureW, pictureH);
    return tr("%1, crop %2 × %3 of %4 × %5").arg(name, w, h, pictureW, pictureH);
}

void PortraitScene::announceShown()
{
    emit shownChanged();
    if (!QAccessible::isActive())
        return;
    for (QGraphicsView *view : views()) {
        QAccessibleEvent event(view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QRect PortraitScene::printFrame(const QString &portraitKey, const QSize &picture) const
{
    // The live frame goes first: the remembered one is written only when the picture is removed,
    // and may be older.
    if (frame && !portraitKey.isEmpty() && portraitKey == key && pictureSize == picture)
        return lf::frameCrop(frame->rect(), picture);
    const auto found = remembered.constFind(portraitKey);
    if (found != remembered.constEnd() && found->picture == picture)
        return lf::frameCrop(found->frame, picture);
    return lf::initialFrame(picture.width(), picture.height());
}

void PortraitScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class hands the press to the item under the mouse, which is how the frame starts
    // its drag.
    QGraphicsScene::mousePressEvent(event);
}

void PortraitScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
}

void PortraitScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}
