// Every window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, set
// for this test), under a light and a dark palette: rendered with grab(),
// each icon and picture must be drawn from its 48 px "@2x" image, pixel for
// pixel, not from the 24 px image scaled up; under the dark palette the
// artwork's ink takes the palette's text colour; and no widget fixes colours
// of its own (style sheets or palettes set in a form) that a theme cannot
// reach.
#include "support/testmain.h"

#include "ui/about/aboutdialog.h"
#include "ui/app/paletteiconengine.h"
#include "ui/browser/mainwindow.h"
#include "ui/config/settingsdialog.h"
#include "ui/download/downloaddialog.h"
#include "ui/printing/printdialog.h"
#include "ui/printing/simpleprintdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <functional>
#include <memory>

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windows_data();
    void windows();

private:
    std::unique_ptr<MainWindow> mainWindow;
};

namespace {

QPalette darkPalette()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    return p;
}

// The program's images by name ("printer"), at 24 px and 48 px.
struct Artwork
{
    QString name;
    QImage normal;
    QImage large;
};

QList<Artwork> artwork()
{
    QList<Artwork> list;
    QDirIterator it(QStringLiteral(":/images"));
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("@2x.png"))) {
            const QString normal = QString(path).replace(QLatin1String("@2x.png"), QLatin1String(".png"));
            list.append({QFileInfo(normal).baseName(), QImage(normal).convertToFormat(QImage::Format_ARGB32),
                         QImage(path).convertToFormat(QImage::Format_ARGB32)});
        }
    }
    return list;
}

// Compared premultiplied, as pixmaps hold them: faint edge pixels keep
// little of their colour.
bool samePixels(const QImage &first, const QImage &second, int tolerance)
{
    if (first.size() != second.size())
        return false;
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (qAbs(qRed(p[x]) - qRed(q[x])) > tolerance || qAbs(qGreen(p[x]) - qGreen(q[x])) > tolerance
                || qAbs(qBlue(p[x]) - qBlue(q[x])) > tolerance || qAbs(qAlpha(p[x]) - qAlpha(q[x])) > tolerance)
                return false;
        }
    }
    return true;
}

// Which of the program's images a pixmap shows (at 24 px or at 48 px);
// empty when none.
QString artworkOf(const QPixmap &pixmap, const QList<Artwork> &images, const QColor &ink)
{
    const QImage shown = pixmap.toImage();
    for (const Artwork &a : images) {
        const QImage &own = shown.size() == a.large.size() ? a.large : a.normal;
        if (samePixels(shown, PaletteIconEngine::recolourInk(own, ink), 2))
            return a.name;
    }
    return QString();
}

// The share of the template's pixels found in region at the best place, each
// drawn over the same pixel of background (the window grabbed with the
// picture replaced by a transparent one); every position is tried. Edges
// (partly transparent pixels) are what tell a sharp image from one scaled up.
double bestMatch(const QImage &region, const QImage &background, const QImage &templ)
{
    QList<QPoint> drawn;
    for (int y = 0; y < templ.height(); ++y)
        for (int x = 0; x < templ.width(); ++x)
            if (qAlpha(templ.pixel(x, y)) > 0)
                drawn.append(QPoint(x, y));
    if (drawn.isEmpty())
        return 0;
    auto same = [&](const QPoint &at, const QPoint &p) {
        const QRgb shown = region.pixel(at + p), t = templ.pixel(p), bg = background.pixel(at + p);
        const double a = qAlpha(t) / 255.0;
        auto over = [a](int fg, int back) { return fg * a + back * (1 - a); };
        return qAbs(qRed(shown) - over(qRed(t), qRed(bg))) <= 4 && qAbs(qGreen(shown) - over(qGreen(t), qGreen(bg))) <= 4
            && qAbs(qBlue(shown) - over(qBlue(t), qBlue(bg))) <= 4;
    };
    const int step = qMax(1, int(drawn.size() / 24));
    double best = 0;
    for (int oy = 0; oy + templ.height() <= region.height(); ++oy) {
        for (int ox = 0; ox + templ.width() <= region.width(); ++ox) {
            const QPoint at(ox, oy);
            // A quick look at a few pixels before counting them all.
            int probe = 0, probes = 0;
            for (int i = 0; i < drawn.size(); i += step, ++probes)
                probe += same(at, drawn[i]);
            if (probe < probes / 2)
                continue;
            int hits = 0;
            for (const QPoint &p : drawn)
                hits += same(at, p);
            best = qMax(best, double(hits) / drawn.size());
        }
    }
    return best;
}

QImage scaledUp(const QImage &normal)
{
    return normal.scaled(normal.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage withMode(const QImage &image, QIcon::Mode mode)
{
    if (mode == QIcon::Normal)
        return image;
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    return QApplication::style()
        ->generatedIconPixmap(mode, QPixmap::fromImage(image), &option)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

using WindowFactory = std::function<QWidget *(MainWindow *)>;

} // namespace

Q_DECLARE_METATYPE(WindowFactory)

void TestHiDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestHiDpi::cleanup()
{
    mainWindow.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestHiDpi::windows_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<WindowFactory>("factory");

    const QList<QPair<const char *, WindowFactory>> windows = {
        {"main window", [](MainWindow *main) -> QWidget * { return main; }},
        {"download dialog", [](MainWindow *main) -> QWidget * { return new DownloadDialog(main); }},
        {"print center", [](MainWindow *main) -> QWidget * { return new PrintDialog(main); }},
        {"simple print dialog", [](MainWindow *main) -> QWidget * { return new SimplePrintDialog(main); }},
        {"settings dialog", [](MainWindow *main) -> QWidget * { return new SettingsDialog(main); }},
        {"about dialog", [](MainWindow *main) -> QWidget * { return new AboutDialog(main); }},
    };
    for (const auto &[name, factory] : windows) {
        QTest::addRow("%s, light", name) << false << factory;
        QTest::addRow("%s, dark", name) << true << factory;
    }
}

void TestHiDpi::windows()
{
    QFETCH(bool, dark);
    QFETCH(WindowFactory, factory);

    if (dark)
        QApplication::setPalette(darkPalette());
    const QColor ink = PaletteIconEngine::inkFor(QGuiApplication::palette());
    QCOMPARE(ink == PaletteIconEngine::artworkInk(), !dark);

    mainWindow = std::make_unique<MainWindow>();
    mainWindow->menuBar()->show();
    QWidget *window = factory(mainWindow.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->devicePixelRatioF(), 2.0);

    const QList<Artwork> images = artwork();
    QVERIFY(!images.isEmpty());

    // Each visible button and picture: where it is on the grab, what it shows.
    struct Shown
    {
        QString what;
        QRect rect;
        QIcon icon;
        QPixmap picture;
        QIcon::Mode mode;
    };
    QList<Shown> shown;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QAbstractButton *button : buttons) {
        if (button->isVisibleTo(window) && !button->icon().isNull())
            shown.append({button->objectName(), QRect(button->mapTo(window, QPoint()), button->size()),
                          button->icon(), QPixmap(), button->isEnabled() ? QIcon::Normal : QIcon::Disabled});
    }
    for (QLabel *label : labels) {
        if (label->isVisibleTo(window) && !label->pixmap().isNull())
            shown.append({label->objectName(), QRect(label->mapTo(window, QPoint()), label->size()), QIcon(),
                          label->pixmap(), label->isEnabled() ? QIcon::Normal : QIcon::Disabled});
    }

    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.size(), window->size() * 2);

    // The same window with transparent pictures of the same sizes: what lies
    // behind each (buttons are shaded, a disabled icon is translucent).
    QPixmap clear(48, 48);
    clear.fill(Qt::transparent);
    clear.setDevicePixelRatio(2.0);
    for (QAbstractButton *button : buttons)
        if (!button->icon().isNull())
            button->setIcon(QIcon(clear));
    for (QLabel *label : labels) {
        if (!label->pixmap().isNull()) {
            QPixmap none(label->pixmap().size());
            none.fill(Qt::transparent);
            none.setDevicePixelRatio(label->pixmap().devicePixelRatio());
            label->setPixmap(none);
        }
    }
    const QImage behind = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);

    for (const Shown &s : shown) {
        const QString name = artworkOf(s.icon.isNull() ? s.picture : s.icon.pixmap(QSize(24, 24), 1.0), images, ink);
        if (name.isEmpty() && !s.icon.isNull())
            continue; // not one of the program's images
        QVERIFY2(!name.isEmpty(), qPrintable(s.what + QStringLiteral(": a picture that is not one of the images")));
        const Artwork &a = *std::find_if(images.cbegin(), images.cend(), [&](const Artwork &x) { return x.name == name; });
        const QRect device(s.rect.topLeft() * 2, s.rect.size() * 2);
        const QImage region = shot.copy(device);
        const QImage background = behind.copy(device);
        const QImage large = withMode(PaletteIconEngine::recolourInk(a.large, ink), s.mode);
        const QImage blurry = withMode(PaletteIconEngine::recolourInk(scaledUp(a.normal), ink), s.mode);
        const double sharp = bestMatch(region, background, large);
        const double soft = bestMatch(region, background, blurry);
        QVERIFY2(sharp > 0.98 && sharp > soft + 0.05,
                 qPrintable(QStringLiteral("%1 (%2): %3 of the 48 px image's pixels, %4 of the 24 px image's scaled up")
                                .arg(s.what, name)
                                .arg(sharp)
                                .arg(soft)));
    }

    // Icons that are only drawn elsewhere (menus, the title bar) at 48 px.
    QList<QPair<QString, QIcon>> icons = {{QStringLiteral("window icon"), window->windowIcon()}};
    for (QAction *action : window->findChildren<QAction *>())
        if (!action->icon().isNull())
            icons.append({action->objectName(), action->icon()});
    for (const auto &[what, icon] : icons) {
        const QPixmap pm = icon.pixmap(QSize(24, 24), 2.0);
        QCOMPARE(pm.size(), QSize(48, 48));
        const QImage drawn = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        const bool fromLarge = std::any_of(images.cbegin(), images.cend(), [&](const Artwork &a) {
            return samePixels(drawn, PaletteIconEngine::recolourInk(a.large, ink), 2);
        });
        QVERIFY2(fromLarge, qPrintable(what + QStringLiteral(": not drawn from a 48 px image")));
    }

    // Colours a theme cannot reach.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        QVERIFY2(!w->styleSheet().contains(QLatin1String("color"), Qt::CaseInsensitive),
                 qPrintable(w->objectName() + QStringLiteral(": style sheet with a fixed colour")));
        QVERIFY2(!w->testAttribute(Qt::WA_SetPalette),
                 qPrintable(w->objectName() + QStringLiteral(": a palette of its own")));
    }
}

LF_TEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
