// The start-up benchmark's baseline: an empty QMainWindow of the main
// window's size, on Qt Widgets alone, shown and painted, with the same
// first-paint probe as the program.
#include "ui/app/firstpaintprobe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1201, 491);
    lf::probeFirstPaint(&window);
    window.show();
    return app.exec();
}
