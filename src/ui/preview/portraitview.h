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

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
