// lf-demo-setup: prepares what scripts/demo runs the program with.
//   lf-demo-setup portraits <dir>
//       draws sample portraits of several sizes and aspects (some large)
//       into <dir>, the folder the demo service offers.
//   lf-demo-setup orders <file>
//       writes a sample order list for those portraits (the CSV that
//       "Import orders…" reads), unless the file exists.
//   lf-demo-setup settings --account <id> --password-file <file> --origin <url>
//                          --ca-certificates <pem> --portrait-dir <dir>
//       points the settings store at the demo service. The account, password
//       and portrait folder are written through the program's own settings
//       record (the password protected as the program keeps it) when the
//       store has no account yet, so a user's later changes are kept.
#include "ui/app/application.h"
#include "ui/settings/passwordvault.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QSettings>
#include <QTextStream>

#include <cstdio>
#include <iterator>

namespace {

struct Sample
{
    const char *name;
    int width;
    int height;
    QRgb backdrop;
    QRgb clothing;
    const char *format;
};

// Sizes from a phone snapshot to a 35-megapixel studio frame; portrait,
// square and landscape.
const Sample samples[] = {
    {"Avery Quinn", 1600, 2000, 0xff6f8fb0, 0xff2d3e50, "jpg"},
    {"Bo Chen", 3000, 4000, 0xffb08f6f, 0xff4a2f27, "jpg"},
    {"Carmen Ruiz", 4000, 6000, 0xff7fa37a, 0xff24452a, "jpg"},
    {"Dev Patel", 2400, 2400, 0xffa07cb0, 0xff3c2a4a, "jpg"},
    {"Emma and Leo", 6000, 4000, 0xffd0b070, 0xff5a3a1a, "jpg"},
    {"Farah Haddad", 1200, 1500, 0xff70b0b0, 0xff1f4f4f, "png"},
    {"Gus Lindqvist", 800, 1000, 0xffc07070, 0xff502020, "jpg"},
    {"Hana Sato", 5000, 7000, 0xff8090c0, 0xff202850, "jpg"},
};

QImage drawPortrait(const Sample &s)
{
    QImage image(s.width, s.height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, s.width, s.height);
    QRadialGradient backdrop(all.center() - QPointF(0, s.height * 0.15), qMax(s.width, s.height) * 0.8);
    backdrop.setColorAt(0, QColor(s.backdrop).lighter(150));
    backdrop.setColorAt(1, QColor(s.backdrop).darker(160));
    p.fillRect(all, backdrop);

    // Head and shoulders, centred, sized by the shorter side.
    const double unit = qMin(s.width, s.height) / 10.0;
    const QPointF centre(s.width / 2.0, s.height * 0.42);
    QPainterPath shoulders;
    shoulders.moveTo(centre.x() - unit * 3.6, s.height);
    shoulders.cubicTo(centre.x() - unit * 3.4, centre.y() + unit * 2.2, centre.x() - unit * 1.6,
                      centre.y() + unit * 1.7, centre.x(), centre.y() + unit * 1.7);
    shoulders.cubicTo(centre.x() + unit * 1.6, centre.y() + unit * 1.7, centre.x() + unit * 3.4,
                      centre.y() + unit * 2.2, centre.x() + unit * 3.6, s.height);
    shoulders.closeSubpath();
    QLinearGradient cloth(0, centre.y(), 0, s.height);
    cloth.setColorAt(0, QColor(s.clothing).lighter(130));
    cloth.setColorAt(1, QColor(s.clothing));
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    p.drawPath(shoulders);
    p.setBrush(QColor(0xe0, 0xb8, 0x98));
    p.drawRoundedRect(QRectF(centre.x() - unit * 0.55, centre.y() + unit * 0.9, unit * 1.1, unit * 1.0), unit * 0.3,
                      unit * 0.3);
    QRadialGradient skin(centre - QPointF(unit * 0.4, unit * 0.5), unit * 2.2);
    skin.setColorAt(0, QColor(0xf4, 0xd2, 0xb4));
    skin.setColorAt(1, QColor(0xc8, 0x98, 0x78));
    p.setBrush(skin);
    p.drawEllipse(centre, unit * 1.25, unit * 1.6);
    p.setBrush(QColor(0x3a, 0x2a, 0x22));
    p.drawChord(QRectF(centre.x() - unit * 1.35, centre.y() - unit * 1.75, unit * 2.7, unit * 2.2), 0, 180 * 16);

    // Caption, so each sample is recognisable in the preview and in print.
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(int(unit * 0.45));
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QRectF(0, s.height - unit * 1.2, s.width, unit),
               Qt::AlignCenter, QStringLiteral("%1  ·  %2 x %3").arg(QLatin1String(s.name)).arg(s.width).arg(s.height));
    p.end();

    // Fine grain, as a photograph has, so files are as large as real ones.
    QRandomGenerator grain(quint32(s.width * 31 + s.height));
    for (int y = 0; y < s.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < s.width; ++x) {
            const int n = int(grain.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}

int drawPortraits(const QString &dir)
{
    QDir().mkpath(dir);
    for (const Sample &s : samples) {
        const QString path = QDir(dir).filePath(QStringLiteral("%1.%2").arg(QLatin1String(s.name), QLatin1String(s.format)));
        if (QFile::exists(path))
            continue;
        if (!drawPortrait(s).save(path, nullptr, 90)) {
            QTextStream(stderr) << "lf-demo-setup: cannot write " << path << "\n";
            return 1;
        }
        QTextStream(stdout) << "drew " << path << "\n";
    }
    return 0;
}

// A day's orders for the samples: by file name, with names and order IDs,
// counts per size. Sizes a letter sheet takes only, so that the list prints
// on whatever medium the demo's printer has.
int writeOrders(const QString &path)
{
    if (QFile::exists(path))
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QTextStream(stderr) << "lf-demo-setup: cannot write " << path << "\n";
        return 1;
    }
    QTextStream out(&file);
    out << "picture,name,order id,16x20,11x14,8x10,5x7\n";
    static const int counts[][4] = {{0, 0, 1, 2}, {0, 0, 2, 0}, {0, 0, 1, 4}, {0, 0, 1, 0},
                                    {0, 0, 2, 4}, {0, 0, 0, 2}, {0, 0, 1, 1}, {0, 0, 2, 4}};
    static_assert(std::size(counts) == std::size(samples), "one order per sample");
    int order = 0;
    for (const Sample &s : samples) {
        const int *c = counts[order];
        ++order;
        out << '"' << s.name << '.' << s.format << "\",\"" << s.name << "\",D-" << 1000 + order;
        for (int i = 0; i < 4; ++i)
            out << ',' << c[i];
        out << '\n';
    }
    out.flush();
    file.close();
    if (file.error() != QFile::NoError) {
        QTextStream(stderr) << "lf-demo-setup: cannot write " << path << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << path << "\n";
    return 0;
}

int writeSettings(const QCommandLineParser &parser)
{
    QFile passwordFile(parser.value(QStringLiteral("password-file")));
    if (!passwordFile.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "lf-demo-setup: cannot read " << passwordFile.fileName() << "\n";
        return 1;
    }
    const QString password = QString::fromUtf8(passwordFile.readAll()).remove(QLatin1Char('\n'));

    QSettings store;
    SettingsRecord record;
    lf::readSettingsRecord(store, record);
    if (record.account_id.isEmpty()) {
        record.account_id = parser.value(QStringLiteral("account"));
        record.password = password;
        record.portrait_dir = parser.value(QStringLiteral("portrait-dir"));
        record.show_crop_frame = true;
        lf::writeSettingsRecord(store, record);
    }
    // The guide of the build the demo runs, for "Show guide" (its help
    // folder), each run: the build folder may have moved since.
    if (parser.isSet(QStringLiteral("help-dir")))
        store.setValue(QStringLiteral("settings/help_dir"), parser.value(QStringLiteral("help-dir")));
    store.setValue(QStringLiteral("service/origin"), parser.value(QStringLiteral("origin")));
    store.setValue(QStringLiteral("service/ca_certificates"), parser.value(QStringLiteral("ca-certificates")));
    store.sync();
    return store.status() == QSettings::NoError ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    lf::setApplicationIdentity();
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("portraits <dir> | orders <file> | settings"));
    for (const char *name : {"account", "password-file", "origin", "ca-certificates", "portrait-dir", "help-dir"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(name), QStringLiteral("value")));
    parser.addHelpOption();
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.value(0) == QLatin1String("portraits") && args.size() == 2)
        return drawPortraits(args.at(1));
    if (args.value(0) == QLatin1String("orders") && args.size() == 2)
        return writeOrders(args.at(1));
    if (args.value(0) == QLatin1String("settings"))
        return writeSettings(parser);
    parser.showHelp(2);
}
