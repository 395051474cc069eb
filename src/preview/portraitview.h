#pragma once

#include <QGraphicsView>

// The preview pane: keeps the whole picture in view as the pane resizes.
class PortraitView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PortraitView(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
