#pragma once

#include <QList>
#include <QString>

#include <functional>

class MainWindow;
class QWidget;

namespace lf::test {

// Every window of the program, made as the main window's slots make it: the
// main window itself, or a dialog with the main window as its parent.
struct WindowMaker
{
    const char *name;
    std::function<QWidget *(MainWindow *)> make;
};
QList<WindowMaker> everyWindow();

// Writes two small portraits into a fresh folder of the test home and makes
// it the portrait folder of the settings store, so the windows show a list,
// a preview and enabled print controls. Returns the folder.
QString usePortraitFolder();

} // namespace lf::test
