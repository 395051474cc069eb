#pragma once

#include <QGraphicsView>

// The preview pane: keeps the whole picture in view as the pane resizes, and
// moves (arrows, Shift for ten times as far) and resizes (+ and -) the crop
// frame from the keyboard while it has the focus; Alt with the arrows across
// the frame moves its current trim.
class PortraitView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PortraitView(QWidget *parent = nullptr);

    // Fits the picture into the view and sizes the frame's grab band for the
    // new zoom.
    void fitPicture();
    // What fitPicture() fits the picture into, in device pixels: the
    // viewport less a margin on each side. A picture fitted into it is shown
    // at the size QSizeF::scaled() gives for it, which a copy made at that
    // size paints unscaled.
    QSize fitArea() const;
    // The margin, in screen pixels, on each side.
    static constexpr int kFitMargin = 2;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
