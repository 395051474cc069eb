#include "ui/preview/portraitview.h"

#include "ui/preview/portraitrectitem.h"
#include "ui/preview/portraitscene.h"

#include <QKeyEvent>
#include <QtMath>

#include <algorithm>

PortraitView::PortraitView(QWidget *parent)
    : QGraphicsView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Around the picture the window's own colour, light or dark with the
    // palette: a picture with white borders stands out from it.
    viewport()->setBackgroundRole(QPalette::Window);
}

void PortraitView::fitPicture()
{
    if (!scene())
        return;
    // The scene rectangle is the picture: the frame's grab band reaches
    // past it and must not shrink the fit. Fitted in whole device pixels
    // (unlike fitInView, which fits into screen pixels), so that the side
    // that fills the view ends on a device pixel and the screen copy made
    // for fitArea() covers the picture exactly.
    const QRectF picture = scene()->sceneRect();
    const QSize area = fitArea();
    if (!picture.isEmpty() && !area.isEmpty()) {
        const double devicePixels = std::min(area.width() / picture.width(), area.height() / picture.height());
        const double scale = devicePixels / devicePixelRatioF();
        setTransform(QTransform::fromScale(scale, scale));
        centerOn(picture.center());
    }
    if (auto *portraits = qobject_cast<PortraitScene *>(scene()))
        portraits->updateScreenPixel(this);
}

QSize PortraitView::fitArea() const
{
    const QSize room = viewport()->size() - QSize(2 * kFitMargin, 2 * kFitMargin);
    if (room.isEmpty())
        return QSize();
    const qreal ratio = devicePixelRatioF();
    return QSize(qFloor(room.width() * ratio), qFloor(room.height() * ratio));
}

void PortraitView::resizeEvent(QResizeEvent *)
{
    fitPicture();
}

void PortraitView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    QGraphicsView::mousePressEvent(event);
}

void PortraitView::keyPressEvent(QKeyEvent *event)
{
    auto *portraits = qobject_cast<PortraitScene *>(scene());
    PortraitRectItem *frame = portraits ? portraits->frame : nullptr;
    if (!frame) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // One screen pixel of this view, in picture pixels; the keys move in
    // whole picture pixels so that each key and its opposite cancel.
    const double scale = transform().m11();
    const double pixel = scale > 0 ? 1.0 / scale : 1.0;
    const int step = lf::keyMoveStep(pixel, event->modifiers() & Qt::ShiftModifier);
    if (event->modifiers() & Qt::AltModifier) {
        // Alt with the arrows across the frame moves the current trim.
        const bool turned = frame->isTurned();
        const int key = event->key();
        const int back = turned ? Qt::Key_Up : Qt::Key_Left;
        const int forth = turned ? Qt::Key_Down : Qt::Key_Right;
        if (key != back && key != forth) {
            QGraphicsView::keyPressEvent(event);
            return;
        }
        portraits->moveTrim(key == back ? -step : step);
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        frame->moveFrame(-step, 0);
        break;
    case Qt::Key_Right:
        frame->moveFrame(step, 0);
        break;
    case Qt::Key_Up:
        frame->moveFrame(0, -step);
        break;
    case Qt::Key_Down:
        frame->moveFrame(0, step);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on many keyboards
        frame->resizeFrame(lf::keyResizeStep(pixel));
        break;
    case Qt::Key_Minus:
        frame->resizeFrame(-lf::keyResizeStep(pixel));
        break;
    default:
        QGraphicsView::keyPressEvent(event);
        return;
    }
    portraits->cropChanged();
    event->accept();
}
