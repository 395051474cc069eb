#include "support/everywindow.h"

#include "support/testmain.h"

#include "ui/about/aboutdialog.h"
#include "ui/browser/mainwindow.h"
#include "ui/config/settingsdialog.h"
#include "ui/download/downloaddialog.h"
#include "ui/printing/batchprintdialog.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/printqueuepane.h"
#include "ui/printing/simpleprintdialog.h"

#include <QDir>
#include <QImage>
#include <QSettings>

namespace lf::test {

QList<WindowMaker> everyWindow()
{
    return {
        {"main window", [](MainWindow *main) -> QWidget * { return main; }},
        {"download dialog", [](MainWindow *main) -> QWidget * { return new DownloadDialog(main); }},
        {"print center", [](MainWindow *main) -> QWidget * { return new PrintDialog(main); }},
        {"simple print dialog", [](MainWindow *main) -> QWidget * { return new SimplePrintDialog(main); }},
        {"batch print dialog", [](MainWindow *main) -> QWidget * { return new BatchPrintDialog(main); }},
        // Floating: a window of its own, as the user may tear it off.
        {"print queue pane",
         [](MainWindow *main) -> QWidget * {
             auto *pane = new PrintQueuePane(main);
             main->addDockWidget(Qt::BottomDockWidgetArea, pane);
             pane->setFloating(true);
             return pane;
         }},
        {"settings dialog", [](MainWindow *main) -> QWidget * { return new SettingsDialog(main); }},
        {"about dialog", [](MainWindow *main) -> QWidget * { return new AboutDialog(main); }},
    };
}

QString usePortraitFolder()
{
    const QString folder = testHome() + QStringLiteral("/portraits");
    QDir().mkpath(folder);
    QImage portrait(400, 500, QImage::Format_RGB32);
    portrait.fill(QColor(0xd9, 0x8c, 0x3f));
    portrait.save(folder + QStringLiteral("/Avery_1001_1.jpg"));
    portrait.fill(QColor(0x4f, 0x8f, 0xb8));
    portrait.save(folder + QStringLiteral("/Blake_1002_2.png"));
    QSettings store;
    store.setValue(QStringLiteral("settings/portrait_dir"), folder);
    store.setValue(QStringLiteral("settings/show_crop_frame"), true);
    store.setValue(QStringLiteral("printer/print_8x10"), 1);
    return folder;
}

} // namespace lf::test
