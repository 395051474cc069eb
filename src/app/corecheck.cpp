// Links the whole core library with Qt Core and Gui alone (see
// src/CMakeLists.txt); running it shows the core works without a window.
#include "printing/pagelayoutplanner.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    PageLayoutPlanner planner;
    std::printf("lumenfold_core links without widgets\n");
    return 0;
}
