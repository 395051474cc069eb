// Opens every window of the program with sample portraits and saves a
// screenshot of each as <out-dir>/<window>[-<language>]-<theme>.png, to check
// them on high-density screens, under dark themes and in each language (the
// system locale's, as the program picks it). Run by scripts/screenshots
// under Xvfb with QT_SCALE_FACTOR=2:
//   lf-screenshots <out-dir> light|dark [<language>]
// Settings and portraits live in a temporary home, never the user's; the
// script gives it a private session bus, so no credential store is touched.

#include "ui/about/aboutdialog.h"
#include "ui/app/application.h"
#include "ui/browser/mainwindow.h"
#include "ui/preview/portraitrectitem.h"
#include "ui/config/settingsdialog.h"
#include "ui/download/downloaddialog.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/simpleprintdialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QListWidget>
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

QPalette darkPalette()
{
    // The usual dark Fusion palette of desktop themes.
    const QColor window(0x35, 0x35, 0x35), base(0x24, 0x24, 0x24), text(0xee, 0xee, 0xee);
    const QColor disabled(0x80, 0x80, 0x80), highlight(0x2a, 0x82, 0xda);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x2e, 0x2e, 0x2e));
    p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xff, 0x55, 0x55));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::Link, QColor(0x5a, 0xa9, 0xf5));
    p.setColor(QPalette::LinkVisited, QColor(0xb0, 0x8a, 0xf0));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return p;
}

// A sample portrait: a figure before a warm backdrop, so colours and
// sharpness of the preview can be judged.
QImage samplePortrait(int width, int height, const QColor &backdrop)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, height);
    bg.setColorAt(0, backdrop.lighter(130));
    bg.setColorAt(1, backdrop.darker(160));
    p.fillRect(image.rect(), bg);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2d, 0x3e, 0x50));
    p.drawEllipse(QRectF(width * 0.18, height * 0.62, width * 0.64, height * 0.6));
    QRadialGradient face(width * 0.47, height * 0.36, width * 0.22);
    face.setColorAt(0, QColor(0xf3, 0xc9, 0xa5));
    face.setColorAt(1, QColor(0xc8, 0x8e, 0x6a));
    p.setBrush(face);
    p.drawEllipse(QRectF(width * 0.31, height * 0.18, width * 0.38, height * 0.42));
    p.setBrush(QColor(0x3b, 0x25, 0x1a));
    p.drawChord(QRectF(width * 0.29, height * 0.14, width * 0.42, height * 0.3), 0, 180 * 16);
    return image;
}

bool waitExposed(QWidget *w)
{
    for (int i = 0; i < 200 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // Let deferred layouts and the first paints finish.
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return w->windowHandle() && w->windowHandle()->isExposed();
}

bool shoot(QWidget *w, const QString &path)
{
    w->show();
    w->raise();
    w->activateWindow();
    if (!waitExposed(w)) {
        QTextStream(stderr) << "lf-screenshots: " << path << ": window never shown\n";
        return false;
    }
    // What the X server shows, not a re-rendering: catches what only goes
    // wrong on the real window system.
    const QPixmap shot = w->screen()->grabWindow(w->winId());
    const bool ok = shot.save(path, "PNG");
    QTextStream(stdout) << path << ": " << shot.width() << "x" << shot.height()
                        << " (device pixel ratio " << w->devicePixelRatioF() << ")\n";
    w->hide();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 4 || (qstrcmp(argv[2], "light") != 0 && qstrcmp(argv[2], "dark") != 0)) {
        QTextStream(stderr) << "usage: lf-screenshots <out-dir> light|dark [en|<language>]\n";
        return 2;
    }
    // The windows' language is the system locale's, as for the program; the
    // third argument only names the files ("en", the default, adds nothing).
    const QString language = argc == 4 ? QString::fromLatin1(argv[3]) : QStringLiteral("en");
    const QString suffix = language == QLatin1String("en") ? QString::fromLatin1(argv[2])
                                                          : language + QLatin1Char('-') + QString::fromLatin1(argv[2]);

    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toUtf8());

    lf::setApplicationIdentity();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    lf::installTranslations();
    QApplication::setPalette(qstrcmp(argv[2], "dark") == 0 ? darkPalette()
                                                             : QApplication::style()->standardPalette());

    const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(outDir);

    const QString portraits = home.path() + QStringLiteral("/portraits");
    QDir().mkpath(portraits);
    samplePortrait(1600, 2000, QColor(0xd9, 0x8c, 0x3f)).save(portraits + QStringLiteral("/Avery_1001_1.jpg"));
    samplePortrait(2000, 1600, QColor(0x4f, 0x8f, 0xb8)).save(portraits + QStringLiteral("/Blake_1002_2.jpg"));
    samplePortrait(1200, 1500, QColor(0x7c, 0xb3, 0x42)).save(portraits + QStringLiteral("/Casey_1003_3.png"));
    {
        QSettings store;
        store.setValue(QStringLiteral("settings/portrait_dir"), portraits);
        store.setValue(QStringLiteral("settings/show_menu"), true);
        store.setValue(QStringLiteral("settings/show_instructions"), true);
        store.setValue(QStringLiteral("settings/show_crop_frame"), true);
        store.setValue(QStringLiteral("settings/account_id"), QStringLiteral("ACC-1001"));
        store.setValue(QStringLiteral("printer/print_8x10"), 2);
        store.setValue(QStringLiteral("printer/print_5x7"), 4);
    }

    bool ok = true;
    auto file = [&](const char *window) {
        return QStringLiteral("%1/%2-%3.png").arg(outDir, QLatin1String(window), suffix);
    };

    MainWindow main;
    main.move(0, 0);
    ok = shoot(&main, file("mainwindow")) && ok;
    main.show();
    waitExposed(&main);

    // The menus, with the actions' icons.
    for (const char *menuName : {"menuFile", "menu_Edit"}) {
        if (auto *menu = main.findChild<QMenu *>(QLatin1String(menuName))) {
            menu->popup(main.mapToGlobal(QPoint(20, 40)));
            ok = shoot(menu, file(QByteArray("mainwindow-").append(menuName).toLower().constData())) && ok;
            menu->hide();
        }
    }

    // Each dialog as its slot in the main window makes it, shown without
    // exec() so it can be photographed and closed.
    const QList<QPair<const char *, std::function<QDialog *(MainWindow *)>>> dialogs = {
        {"downloaddialog", [](MainWindow *m) -> QDialog * { return new DownloadDialog(m); }},
        {"printdialog", [](MainWindow *m) -> QDialog * { return new PrintDialog(m); }},
        {"simpleprintdialog", [](MainWindow *m) -> QDialog * { return new SimplePrintDialog(m); }},
        {"settingsdialog", [](MainWindow *m) -> QDialog * { return new SettingsDialog(m); }},
        {"aboutdialog", [](MainWindow *m) -> QDialog * { return new AboutDialog(m); }},
    };
    // The print dialogs read the full picture, as printing from the window does.
    main.waitForPicture();
    for (const auto &[name, make] : dialogs) {
        std::unique_ptr<QDialog> dialog(make(&main));
        ok = shoot(dialog.get(), file(name)) && ok;
    }

    // The crop frame with both trims: upright over the portrait, then turned
    // over the landscape picture with its 5x7 trim moved up.
    if (auto *trims = main.findChild<QAction *>(QStringLiteral("action_show_trims")))
        trims->setChecked(true);
    // Smaller than the picture, so the dimmed outside shows.
    if (main.scene.frame)
        main.scene.frame->resizeFrame(-320);
    ok = shoot(&main, file("mainwindow-frame-portrait")) && ok;
    main.scene.resetFrame();
    if (auto *list = main.findChild<QListWidget *>(QStringLiteral("job_list"))) {
        list->setCurrentRow(1);
        main.waitForPicture();
        main.scene.turnFrame();
        if (main.scene.frame) {
            main.scene.frame->resizeFrame(-320);
            main.scene.frame->moveTrim(lf::Trim::Size5x7, -60);
        }
        ok = shoot(&main, file("mainwindow-frame-landscape")) && ok;
        main.scene.resetFrame();
    }

    // A first start: no portraits yet, and the hint in the list's place.
    const QString empty = home.path() + QStringLiteral("/no-portraits");
    QDir().mkpath(empty);
    main.portrait_dir = empty;
    main.rescanPortraits();
    ok = shoot(&main, file("mainwindow-empty")) && ok;

    return ok ? 0 : 1;
}
