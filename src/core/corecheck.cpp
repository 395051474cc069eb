// Links the whole core library with Qt Core and Gui alone (see
// src/CMakeLists.txt); running it shows the core works without a window.
// Given picture files, it reads each through the picture reader and prints
// "<width>x<height>" or the reason it could not, one line each: that shows
// the readers a program gets without linking them itself (libheif is opened,
// not linked).
#include "core/picture/picturereader.h"
#include "core/printing/pagelayoutplanner.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList pictures = app.arguments().mid(1);
    if (pictures.isEmpty()) {
        PageLayoutPlanner planner;
        std::printf("lumenfold_core links without widgets\n");
        return 0;
    }
    int status = 0;
    for (const QString &path : pictures) {
        const PictureRead read = PictureReader::read(path);
        if (read.failure == PictureFailure::None) {
            std::printf("%dx%d\n", read.image.width(), read.image.height());
        } else {
            std::printf("%s\n", qPrintable(PictureReader::failureText(read.failure)));
            status = 1;
        }
    }
    return status;
}
