// Paints the program's icons as PNG files at 24 x 24 and, for high-density
// screens, 48 x 48 ("@2x"). The artwork is drawn in a 24-unit grid so both
// sizes come from the same strokes. checkerboard.png is fixed: four 32 x 32
// squares, black top left and bottom right, white elsewhere, no alpha.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

const QColor ink(0x37, 0x47, 0x4f);
const QColor accent(0x1e, 0x88, 0xe5);
const QColor warm(0xe5, 0x39, 0x35);
const QColor paper(0xfa, 0xfa, 0xfa);

using Painter = std::function<void(QPainter &)>;

QPen strokePen(const QColor &c, qreal w = 2.0)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawLogo(QPainter &p)
{
    // A folded sheet with a sun: light folded onto paper.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(2, 2, 20, 20), 4, 4);
    p.setBrush(paper);
    QPainterPath fold;
    fold.moveTo(6, 5);
    fold.lineTo(15, 5);
    fold.lineTo(18, 8);
    fold.lineTo(18, 19);
    fold.lineTo(6, 19);
    fold.closeSubpath();
    p.drawPath(fold);
    p.setBrush(QColor(0xff, 0xb3, 0x00));
    p.drawEllipse(QPointF(12, 12.5), 3.2, 3.2);
}

void drawOpen(QPainter &p)
{
    p.setPen(strokePen(ink));
    p.setBrush(Qt::NoBrush);
    QPainterPath box;
    box.moveTo(11, 4);
    box.lineTo(4, 4);
    box.lineTo(4, 20);
    box.lineTo(20, 20);
    box.lineTo(20, 13);
    p.drawPath(box);
    p.setPen(strokePen(accent));
    p.drawLine(QPointF(11, 13), QPointF(20, 4));
    p.drawLine(QPointF(14, 4), QPointF(20, 4));
    p.drawLine(QPointF(20, 4), QPointF(20, 10));
}

void drawPrinter(QPainter &p)
{
    p.setPen(strokePen(ink, 1.6));
    p.setBrush(paper);
    p.drawRect(QRectF(7, 3, 10, 6));
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
    p.setBrush(paper);
    p.drawRect(QRectF(7, 14, 10, 7));
    p.setPen(strokePen(accent, 1.2));
    p.drawLine(QPointF(9, 17), QPointF(15, 17));
    p.drawLine(QPointF(9, 19), QPointF(13, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x66, 0xbb, 0x6a));
    p.drawEllipse(QPointF(18, 11.5), 1, 1);
}

void drawExit(QPainter &p)
{
    p.setPen(strokePen(ink));
    p.setBrush(Qt::NoBrush);
    QPainterPath door;
    door.moveTo(13, 4);
    door.lineTo(5, 4);
    door.lineTo(5, 20);
    door.lineTo(13, 20);
    p.drawPath(door);
    p.setPen(strokePen(warm));
    p.drawLine(QPointF(10, 12), QPointF(20, 12));
    p.drawLine(QPointF(16, 8), QPointF(20, 12));
    p.drawLine(QPointF(16, 16), QPointF(20, 12));
}

void drawSettings(QPainter &p)
{
    // A gear: eight teeth around a ring.
    QPainterPath gear;
    const QPointF c(12, 12);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal r = (i % 2 == 0) ? 9.5 : 7.2;
        for (int k = 0; k < 2; ++k) {
            const qreal a = (i + k) * M_PI / teeth - M_PI / (teeth * 2);
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            if (i == 0 && k == 0)
                gear.moveTo(pt);
            else
                gear.lineTo(pt);
        }
    }
    gear.closeSubpath();
    gear.addEllipse(c, 3.2, 3.2);
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(gear);
}

void drawDownload(QPainter &p)
{
    p.setPen(strokePen(accent, 2.2));
    p.drawLine(QPointF(12, 3), QPointF(12, 15));
    p.drawLine(QPointF(7, 10), QPointF(12, 15));
    p.drawLine(QPointF(17, 10), QPointF(12, 15));
    p.setPen(strokePen(ink));
    QPainterPath tray;
    tray.moveTo(4, 15);
    tray.lineTo(4, 20);
    tray.lineTo(20, 20);
    tray.lineTo(20, 15);
    p.drawPath(tray);
}

void drawTrash(QPainter &p)
{
    p.setPen(strokePen(ink, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4, 6), QPointF(20, 6));
    p.drawLine(QPointF(9, 6), QPointF(10, 3.5));
    p.drawLine(QPointF(10, 3.5), QPointF(14, 3.5));
    p.drawLine(QPointF(14, 3.5), QPointF(15, 6));
    QPainterPath can;
    can.moveTo(6, 6);
    can.lineTo(7, 20);
    can.lineTo(17, 20);
    can.lineTo(18, 6);
    p.setPen(strokePen(warm, 1.8));
    p.drawPath(can);
    p.drawLine(QPointF(10, 10), QPointF(10, 16));
    p.drawLine(QPointF(14, 10), QPointF(14, 16));
}

void drawArrow(QPainter &p, bool forward)
{
    p.save();
    if (!forward) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    QPainterPath arrow;
    arrow.moveTo(4, 9);
    arrow.lineTo(12, 9);
    arrow.lineTo(12, 4);
    arrow.lineTo(20, 12);
    arrow.lineTo(12, 20);
    arrow.lineTo(12, 15);
    arrow.lineTo(4, 15);
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.restore();
}

bool writeIcon(const QDir &dir, const QString &name, int size, const Painter &paint)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    paint(p);
    p.end();
    const QString file = size == 24 ? name + ".png" : QString("%1@%2x.png").arg(name).arg(size / 24);
    return img.convertToFormat(QImage::Format_ARGB32).save(dir.filePath(file), "PNG");
}

bool writeCheckerboard(const QDir &dir)
{
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(0, 0, 32, 32, Qt::black);
    p.fillRect(32, 32, 32, 32, Qt::black);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888).save(dir.filePath("checkerboard.png"), "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: lf-icon-painter <image-directory> <app-icon-directory>\n";
        return 2;
    }
    const QDir dir(args.at(1));
    const QDir appIconDir(args.at(2));
    const QList<QPair<QString, Painter>> icons = {
        {"lflogo", drawLogo},
        {"open-in-new", drawOpen},
        {"printer", drawPrinter},
        {"exit", drawExit},
        {"settings", drawSettings},
        {"download", drawDownload},
        {"trash", drawTrash},
        {"back", [](QPainter &p) { drawArrow(p, false); }},
        {"fwd", [](QPainter &p) { drawArrow(p, true); }},
    };
    bool ok = writeCheckerboard(dir);
    for (const auto &icon : icons) {
        ok = writeIcon(dir, icon.first, 24, icon.second) && ok;
        ok = writeIcon(dir, icon.first, 48, icon.second) && ok;
    }
    // The application icon for the desktop, in the hicolor theme sizes.
    for (int size : {48, 64, 128, 256}) {
        QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        drawLogo(p);
        p.end();
        ok = img.convertToFormat(QImage::Format_ARGB32)
                 .save(appIconDir.filePath(QString("app-icon-%1.png").arg(size)), "PNG") && ok;
    }
    return ok ? 0 : 1;
}
