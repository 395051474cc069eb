/*
 * Shows one picture at a time in picture-pixel units, with a crop frame over it when the owner
 * wants one, and works out which part prints. Every change of picture goes through removeShown(),
 * which records the leaving frame's crop before the items are deleted. Crops live in two layers: a
 * hash for the session, asked first, and a store that cropSave writes to file after a pause.
 * Changes by the user come in through cropChanged(), which records the crop, starts that timer and
 * tells listeners.
 */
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
    // Cosmetic, so the width of 3 is in screen pixels and does not grow or shrink with the zoom.
    framePen.setCosmetic(true);
    framePen.setWidth(3);
    // A drag or a run of keys is saved once, when it pauses.
    cropSave.setSingleShot(true);
    cropSave.setInterval(500);
    connect(&cropSave, &QTimer::timeout, this, &PortraitScene::saveCrops);
}

PortraitScene::~PortraitScene()
{
    // The frame is still alive here: the base class deletes the items only after this body has
    // run, so its last crop can be read and written.
    rememberFrame();
    crops.save();
}

// Crops already in the session's hash stay and win over those in the new file, since keptCrop()
// looks there first.
void PortraitScene::setCropFile(const QString &file)
{
    crops = lf::CropStore(file);
}

bool PortraitScene::saveCrops()
{
    // A write still pending from the timer would only repeat this one.
    cropSave.stop();
    return crops.save();
}

// A frame already shown keeps its shape and place; the landscape preference counts the next time
// initialCrop() is asked.
void PortraitScene::setPreferences(const PreviewPreferences &preferences)
{
    prefs = preferences;
    if (frame)
        frame->setDimmed(prefs.dim_outside);
    updateTrims();
}

// Only a picture wider than high can start turned: with landscape_frames on, 3000 × 2000 starts at
// 5:4, while a square 2000 × 2000 stays at 4:5.
lf::PortraitCrop PortraitScene::initialCrop(const QSize &picture) const
{
    const bool turned = prefs.landscape_frames && picture.width() > picture.height();
    return lf::PortraitCrop{QRectF(lf::initialFrame(picture.width(), picture.height(), turned)), turned, {}};
}

std::optional<lf::PortraitCrop> PortraitScene::keptCrop(const QString &portraitKey, const QSize &picture) const
{
    if (portraitKey.isEmpty())
        return std::nullopt;
    const auto found = remembered.constFind(portraitKey);
    // A crop is valid only for the size it was made on. One remembered for 1800 × 2000 is passed
    // over when the picture now measures 1600 × 2000, and the store is asked instead.
    if (found != remembered.constEnd() && found->picture == picture)
        return found->crop;
    return crops.crop(portraitKey, picture);
}

void PortraitScene::rememberFrame()
{
    if (!frame || key.isEmpty())
        return;
    const lf::PortraitCrop crop = frame->crop();
    // The session keeps even an untouched crop, so the picture comes back the same after the
    // preferences change.
    remembered.insert(key, {pictureSize, crop});
    // Only a crop the user set is kept across sessions: the one a picture
    // starts with follows the preferences of the day.
    if (crop == initialCrop(pictureSize))
        crops.removeCrop(key);
    else
        crops.setCrop(key, pictureSize, crop);
}

// Call after the frame has changed. start() restarts a running timer, so changes at 0, 300 and 600
// ms lead to one save at about 1100 ms.
void PortraitScene::cropChanged()
{
    rememberFrame();
    if (crops.isDirty())
        cropSave.start();
    announceShown();
}

void PortraitScene::turnFrame()
{
    if (!frame)
        return;
    frame->turnFrame();
    cropChanged();
}

void PortraitScene::moveTrim(int delta)
{
    if (!frame)
        return;
    frame->moveTrim(frame->currentTrim(), delta);
    cropChanged();
}

// Nothing is saved or told: the crop itself stays the same.
void PortraitScene::switchTrim()
{
    if (frame)
        frame->setCurrentTrim(frame->currentTrim() == lf::Trim::Size5x7 ? lf::Trim::Size11x14 : lf::Trim::Size5x7);
}

void PortraitScene::updateTrims()
{
    if (!frame)
        return;
    const bool always = prefs.show_trims;
    // Without an owner both counts are taken as zero, so the preference alone decides.
    frame->setTrimsShown(always || (owner && owner->print_11x14 > 0), always || (owner && owner->print_5x7 > 0));
}

void PortraitScene::clear()
{
    removeShown();
    announceShown();
}

void PortraitScene::removeShown()
{
    // Must come first: it reads the frame, key and pictureSize that the lines below destroy or
    // reset.
    rememberFrame();
    // Qualified on purpose: a plain clear() would be this class's own, which calls back into
    // removeShown() without end.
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
    // Set after show(), whose removeShown() resets it to false.
    previewShown = true;
}

void PortraitScene::settle()
{
    // The scene works out what its changed items cover, and paints the views
    // at once, in calls it queues to itself; they would come after the paint
    // already waiting (the list's new row, say), painting the view twice.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// A picture that arrives after another portrait was shown has a different key and is refused. On
// success the frame and scene rectangle are left alone, as they were in full-size units from the
// start.
bool PortraitScene::replacePreview(const QPixmap &pixmap, const QString &key_, const QPixmap &screenCopy)
{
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
        // Showing the same portrait again finds its latest crop, because removeShown() has just
        // recorded it.
        const std::optional<lf::PortraitCrop> kept = keptCrop(key, fullSize);
        frame->setCrop(kept ? *kept : initialCrop(fullSize));
        frame->setPen(framePen);
        frame->setCursor(Qt::OpenHandCursor);
        frame->setDimmed(prefs.dim_outside);
        // Added after the picture, so it is stacked above it.
        addItem(frame);
        updateTrims();
        // A new frame knows no zoom yet and would size its grab band in picture pixels.
        updateScreenPixel();
    }
    setSceneRect(0, 0, fullSize.width(), fullSize.height());
    announceShown();
}

void PortraitScene::resetFrame()
{
    if (!key.isEmpty()) {
        remembered.remove(key);
        crops.removeCrop(key);
        if (crops.isDirty())
            cropSave.start();
    }
    if (frame)
        frame->setCrop(initialCrop(pictureSize));
    // Not cropChanged(), which would at once remember the crop just forgotten.
    announceShown();
}

void PortraitScene::updateScreenPixel(const QGraphicsView *view)
{
    if (!view) {
        for (const QGraphicsView *v : views())
            if (v->isVisible()) {
                view = v;
                break;
            }
    }
    if (!frame || !view)
        return;
    const double scale = view->transform().m11();
    // At a quarter zoom the scale is 0.25, so one screen pixel spans 4 scene units.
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

// The owner's setting is read at each call, so switching it off gives the centred crop even while
// a frame item still exists.
QRect PortraitScene::cropRect() const
{
    if (!pixmapItem)
        return QRect();
    return frame && owner && owner->show_crop_frame ? lf::frameCrop(frame->rect(), pictureSize)
                                                    : lf::centredCrop(pictureSize.width(), pictureSize.height());
}

lf::CropStrips PortraitScene::cropStrips() const
{
    return frame && owner && owner->show_crop_frame ? frame->strips() : lf::CropStrips();
}

lf::PortraitCrop PortraitScene::currentCrop() const
{
    if (!pixmapItem)
        return lf::PortraitCrop();
    const bool framed = frame && owner && owner->show_crop_frame;
    return lf::PortraitCrop{QRectF(cropRect()), framed && frame->isTurned(), cropStrips()};
}

QString PortraitScene::frameDescription() const
{
    if (!frame || !owner || !owner->show_crop_frame)
        return QString();
    QStringList parts{frame->isTurned() ? tr("5:4 frame") : tr("4:5 frame")};
    const QSize crop = cropRect().size();
    for (lf::Trim trim : {lf::Trim::Size11x14, lf::Trim::Size5x7}) {
        const int shift = lf::stripShift(crop, trim, frame->strips());
        if (shift == 0)
            continue;
        const QString name = QString::fromLatin1(lf::trimName(trim));
        if (frame->isTurned())
            parts.append(shift < 0 ? tr("%1 trim moved up").arg(name) : tr("%1 trim moved down").arg(name));
        else
            parts.append(shift < 0 ? tr("%1 trim moved left").arg(name) : tr("%1 trim moved right").arg(name));
    }
    return parts.join(QStringLiteral(", "));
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

// The signal goes out whether or not assistive technology is running; only the accessibility
// events depend on that.
void PortraitScene::announceShown()
{
    emit shownChanged();
    if (!QAccessible::isActive())
        return;
    for (QGraphicsView *view : views()) {
        QAccessibleEvent event(view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        QAccessibleEvent named(view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

QRect PortraitScene::printFrame(const QString &portraitKey, const QSize &picture) const
{
    return printCrop(portraitKey, picture).frame.toRect();
}

lf::PortraitCrop PortraitScene::printCrop(const QString &portraitKey, const QSize &picture) const
{
    lf::PortraitCrop crop;
    // The shown portrait is read from the frame itself, as a drag in progress is not remembered
    // until the mouse is released.
    if (frame && !portraitKey.isEmpty() && portraitKey == key && pictureSize == picture) {
        crop = frame->crop();
    } else if (const std::optional<lf::PortraitCrop> kept = keptCrop(portraitKey, picture)) {
        crop = *kept;
    } else {
        crop = initialCrop(picture);
        return crop;
    }
    // A dragged frame can lie between pixels; printing needs whole ones.
    crop.frame = QRectF(lf::frameCrop(crop.frame, picture));
    return crop;
}

// The mouse events go on to the items: the frame handles its own dragging and calls cropChanged()
// on release.
void PortraitScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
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
