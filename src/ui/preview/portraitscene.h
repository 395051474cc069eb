#pragma once

#include "core/preview/cropstore.h"
#include "core/preview/portraitcrop.h"
#include "core/settings/previewpreferences.h"

#include <QGraphicsScene>
#include <QHash>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QTimer>

class MainWindow;
class QGraphicsView;
class PortraitPixmapItem;
class PortraitRectItem;

// The preview's scene: the current picture and, when the crop frame is on,
// the 4:5 (or turned, 5:4) frame over it with its trims. Scene units are
// picture pixels, also while a scaled-down decode stands in for a picture
// still being read. Each picture's crop is kept in a CropStore, so it comes
// back in the next session too.
class PortraitScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit PortraitScene(MainWindow *owner);
    // Writes the crops not saved yet.
    ~PortraitScene() override;

    // Keeps the crops in file from now on (the crops found there are read);
    // empty keeps them for this session only.
    void setCropFile(const QString &file);
    // Writes the crops now when they changed.
    bool saveCrops();
    // How the frame is shown and where a landscape picture's starts; shown
    // at once.
    void setPreferences(const PreviewPreferences &preferences);
    const PreviewPreferences &preferences() const { return prefs; }

    // Shows a picture (and its initial crop frame when the owner asks for one).
    void showPortrait(const QPixmap &pixmap);
    // Shows the picture of the portrait named key (its canonical path), with
    // the frame it had when last shown in this session, else the initial one;
    // screenCopy, when not null, is the picture scaled down to the view,
    // painted in its place at that size (PortraitPixmapItem).
    void showPortrait(const QPixmap &pixmap, const QString &key, const QPixmap &screenCopy = QPixmap());
    // Shows a scaled-down decode of the portrait key standing in for its
    // picture of fullSize pixels: the frame and the scene keep the full
    // picture's units, so nothing moves when the picture replaces it.
    void showPreview(const QPixmap &preview, const QSize &fullSize, const QString &key);
    // Puts the full picture in place of the stand-in shown for key, keeping
    // the frame; false (nothing changed) when that stand-in is not shown or
    // was of another size.
    bool replacePreview(const QPixmap &pixmap, const QString &key, const QPixmap &screenCopy = QPixmap());
    // True while a stand-in is shown in place of the picture.
    bool showsPreview() const { return previewShown; }
    // The portrait shown (its key), empty when none or shown without one.
    QString shownKey() const { return key; }

    // Removes the picture and the frame (hides QGraphicsScene::clear so the
    // item pointers never outlive their items). The frame is remembered for
    // its portrait first.
    void clear();
    // Puts the frame back to the initial one of its picture and forgets the
    // one remembered.
    void resetFrame();
    // Turns the frame between 4:5 and 5:4 about its centre (as large as the
    // picture allows); nothing without a frame.
    void turnFrame();
    // Moves the trim that Alt and the arrows move (the frame's current one)
    // by delta whole picture pixels across the frame.
    void moveTrim(int delta);
    // Makes the other trim the one the keys move.
    void switchTrim();
    // Draws the trims of the sizes whose count is above zero, or both while
    // the preferences ask for them always; called when the counts change.
    void updateTrims();
    // The frame, its shape or a trim changed by the user: kept for the
    // portrait, saved a moment later, and told (announceShown).
    void cropChanged();

    // Sizes the frame's grab band and handles for the zoom of view (by
    // default the first visible view).
    void updateScreenPixel(const QGraphicsView *view = nullptr);

    // The part of the shown picture to print: the frame's rectangle when a
    // frame is shown and wanted, else the centred 4:5 part; null when no
    // picture is shown (or only its stand-in). It reads the picture's own
    // pixels: no copy is made.
    QImage croppedImage() const;
    // The same as a pixmap, for what wants one.
    QPixmap croppedPixmap() const;
    // The part of a picture of the given size that portrait key prints
    // with when printed among others: the frame kept for it in this session
    // (the one shown, for the portrait shown), else its initial frame.
    QRect printFrame(const QString &portraitKey, const QSize &picture) const;
    // The whole crop portrait key prints with among others: its frame (as
    // printFrame), shape and trims; the trims centred when none is kept.
    lf::PortraitCrop printCrop(const QString &portraitKey, const QSize &picture) const;
    // The crop of the portrait shown as printing takes it: the frame in
    // whole picture pixels (cropRect), turned or not, and the trims; a null
    // frame when nothing is shown. With no frame shown, the centred crop
    // with centred trims.
    lf::PortraitCrop currentCrop() const;
    // Where the trims of the shown crop sit, in the crop's pixels.
    lf::CropStrips cropStrips() const;
    // The part of the picture printing takes, in picture pixels (also while
    // a stand-in is shown); null when no picture is shown.
    QRect cropRect() const;
    // What the preview shows, for a screen reader: the portrait and the part
    // that prints ("Avery_1001_1.jpg, crop 1600 × 2000 of 1800 × 2000");
    // empty when nothing is shown.
    QString shownDescription() const;
    // The frame for a screen reader: its shape and the trims that were
    // moved ("5:4 frame, 5x7 trim moved left"); empty without a frame.
    QString frameDescription() const;
    // Tells assistive technology, and shownChanged, that what the views show
    // has changed (a portrait shown or cleared, the frame moved or resized).
    void announceShown();
    // Paints what has changed in the views now, together with whatever else
    // of their window waits to be painted: once the picture is shown and
    // fitted, rather than the window first and the scene's change after.
    void settle();

signals:
    void shownChanged();

public:

    MainWindow *owner;
    QPen framePen;
    PortraitRectItem *frame = nullptr;
    PortraitPixmapItem *pixmapItem = nullptr;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    struct RememberedFrame
    {
        QSize picture;
        lf::PortraitCrop crop;
    };
    // The crop kept for key of a picture of that size, in this session or
    // in the store.
    std::optional<lf::PortraitCrop> keptCrop(const QString &key, const QSize &picture) const;
    // The crop a picture starts with when none is kept.
    lf::PortraitCrop initialCrop(const QSize &picture) const;

    void show(const QPixmap &pixmap, const QSize &fullSize, const QString &key, const QPixmap &screenCopy);
    // clear() without telling anyone.
    void removeShown();
    void rememberFrame();

    QString key;
    QSize pictureSize;         // of the picture shown or stood in for
    bool previewShown = false; // a stand-in, not the picture, is shown
    QHash<QString, RememberedFrame> remembered;
    mutable lf::CropStore crops; // mutable: a look-up drops a changed picture's crop
    QTimer cropSave;             // a moment after the last change
    PreviewPreferences prefs;
};
