#include "support/ippeveprinter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>

namespace lf::test {

namespace {

// The printer's attributes (margins and default resolution filled in per
// model): a photo printer with borderless sheets and a roll
// of 3-24 by 5-120 inches. PDF is listed first, ahead of the raster formats
// the program adds of its own, so the queue passes the PDF on as it comes
// and a test reads back exactly the pages it was given.
const char photoPrinter[] = R"(ATTR textWithoutLanguage printer-make-and-model "Lumenfold Test Photo24"
ATTR mimeMediaType document-format-supported application/pdf,image/jpeg,image/pwg-raster,image/urf
ATTR keyword media-supported na_letter_8.5x11in,na_govt-letter_8x10in,na_5x7_5x7in,na_index-4x6_4x6in,custom_min_3x5in,custom_max_24x120in
ATTR keyword media-default na_letter_8.5x11in
ATTR collection media-size-supported {MEMBER integer x-dimension 21590 MEMBER integer y-dimension 27940},{MEMBER integer x-dimension 20320 MEMBER integer y-dimension 25400},{MEMBER integer x-dimension 12700 MEMBER integer y-dimension 17780},{MEMBER integer x-dimension 10160 MEMBER integer y-dimension 15240},{MEMBER rangeOfInteger x-dimension 7620-60960 MEMBER rangeOfInteger y-dimension 12700-304800}
ATTR integer media-bottom-margin-supported %MARGIN%
ATTR integer media-left-margin-supported %MARGIN%
ATTR integer media-right-margin-supported %MARGIN%
ATTR integer media-top-margin-supported %MARGIN%
ATTR resolution printer-resolution-supported 300dpi,600dpi,1200dpi
ATTR resolution printer-resolution-default %RESOLUTION%dpi
ATTR resolution pwg-raster-document-resolution-supported 300dpi,600dpi,1200dpi
ATTR keyword pwg-raster-document-type-supported srgb_8
ATTR keyword urf-supported CP1,IS1,MT1-2-3,RS300-600-1200,SRGB24,W8,DM1
ATTR keyword print-color-mode-supported color,monochrome
ATTR keyword print-color-mode-default color
ATTR keyword sides-supported one-sided
ATTR keyword sides-default one-sided
)";

QString executable(const QString &program)
{
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

int freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool accepts(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(200);
}

} // namespace

IppEvePrinter::IppEvePrinter(const QString &queue, int seconds)
    : IppEvePrinter(queue, Model{seconds, 600, 0})
{
}

IppEvePrinter::IppEvePrinter(const QString &queue, const Model &printerModel)
    : name(queue)
    , printSeconds(printerModel.printSeconds)
    , model(printerModel)
{
    why = start();
}

QString IppEvePrinter::start()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        return QStringLiteral("no private CUPS server (run through scripts/test as root)");
    const QString ippeveprinter = executable(QStringLiteral("ippeveprinter"));
    if (ippeveprinter.isEmpty())
        return QStringLiteral("ippeveprinter missing (Debian cups-ipp-utils)");
    const QString dbus = executable(QStringLiteral("dbus-daemon"));
    if (dbus.isEmpty())
        return QStringLiteral("dbus-daemon missing");
    if (executable(QStringLiteral("lpadmin")).isEmpty())
        return QStringLiteral("lpadmin missing");
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");

    // ippeveprinter will not start without a D-Bus system bus to look for
    // Avahi on, even with advertising off; a bus of its own does.
    bus.start(dbus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!bus.waitForStarted(10000) || !bus.waitForReadyRead(10000))
        return QStringLiteral("no D-Bus daemon for ippeveprinter");
    busAddress = QString::fromLocal8Bit(bus.readLine()).trimmed();

    const QString conf = dir.filePath(QStringLiteral("photo24.conf"));
    QFile file(conf);
    const QByteArray attributes = QByteArray(photoPrinter)
                                      .replace("%MARGIN%", QByteArray::number(model.margin))
                                      .replace("%RESOLUTION%", QByteArray::number(model.resolutionDpi));
    if (!file.open(QIODevice::WriteOnly) || file.write(attributes) < 0)
        return QStringLiteral("cannot write the printer's attributes");
    file.close();
    // The print command: at once, or a job that takes its time.
    if (printSeconds > 0) {
        QFile command(dir.filePath(QStringLiteral("print.sh")));
        if (!command.open(QIODevice::WriteOnly)
            || command.write(QStringLiteral("#!/bin/sh\nsleep %1\n").arg(printSeconds).toLatin1()) < 0)
            return QStringLiteral("cannot write the print command");
        command.close();
        command.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                               | QFile::ExeOther);
    }

    port = freeLoopbackPort();
    if (port == 0)
        return QStringLiteral("no free loopback port");
    if (const QString failed = startPrinter(); !failed.isEmpty())
        return failed;

    uri = QStringLiteral("ipp://localhost:%1/ipp/print").arg(port);
    if (!cupsCommand(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"), uri,
                      QStringLiteral("-m"), QStringLiteral("everywhere")}))
        return QStringLiteral("lpadmin could not add the driverless queue %1").arg(name);
    queueAdded = true;
    // The server finishes a driverless queue after lpadmin returns, and sets
    // its state then: the queue is ready once its driver gives the roll's
    // limits.
    QDeadlineTimer ready(30000);
    while (QPrinterInfo::printerInfo(name).maximumPhysicalPageSize().sizePoints().height() != 8640) {
        if (ready.hasExpired())
            return QStringLiteral("the queue %1 was never set up").arg(name);
        QTest::qWait(100);
    }
    if (!cupsCommand(QStringLiteral("cupsenable"), {name}) || !cupsCommand(QStringLiteral("cupsaccept"), {name}))
        return QStringLiteral("the queue %1 could not be enabled").arg(name);
    return QString();
}

QString IppEvePrinter::startPrinter()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress);
    printer.setProcessEnvironment(environment);
    printer.setProcessChannelMode(QProcess::MergedChannels);
    // Each start numbers its jobs from 1 again: a spool folder of its own
    // keeps the documents of every start apart, in order.
    const QString spool = dir.filePath(starts == 0 ? QStringLiteral("spool") : QStringLiteral("spool-%1").arg(starts));
    ++starts;
    QDir().mkpath(spool);
    const QString command =
        printSeconds > 0 ? dir.filePath(QStringLiteral("print.sh")) : QStringLiteral("/bin/true");
    // -k keeps every document, -c runs the command on it ("prints" it);
    // localhost gives the IPv4 and IPv6 listeners it wants.
    printer.start(executable(QStringLiteral("ippeveprinter")),
                  {QStringLiteral("-p"), QString::number(port), QStringLiteral("-n"), QStringLiteral("localhost"),
                   QStringLiteral("-d"), spool, QStringLiteral("-k"),
                   QStringLiteral("-r"), QStringLiteral("off"), QStringLiteral("-c"), command, QStringLiteral("-a"),
                   dir.filePath(QStringLiteral("photo24.conf")), name});
    if (!printer.waitForStarted(10000))
        return QStringLiteral("ippeveprinter did not start");
    QDeadlineTimer deadline(20000);
    while (!accepts(port)) {
        if (printer.state() != QProcess::Running)
            return QStringLiteral("ippeveprinter ended: %1").arg(QString::fromLocal8Bit(printer.readAll()));
        if (deadline.hasExpired())
            return QStringLiteral("ippeveprinter never listened on port %1").arg(port);
        QTest::qWait(100);
    }
    return QString();
}

void IppEvePrinter::stop()
{
    printer.terminate();
    if (!printer.waitForFinished(5000))
        kill();
}

void IppEvePrinter::kill()
{
    printer.kill();
    printer.waitForFinished(5000);
}

QString IppEvePrinter::restart()
{
    if (isRunning())
        return QString();
    return startPrinter();
}

IppEvePrinter::~IppEvePrinter()
{
    if (queueAdded)
        cupsCommand(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
    for (QProcess *process : {&printer, &bus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

QStringList IppEvePrinter::documents() const
{
    // Kept as "<job>-<name>.pdf", numbered in the order they came, in the
    // spool folder of each start in turn.
    QStringList paths;
    for (int start = 0; start < starts; ++start) {
        QDir spool(dir.filePath(start == 0 ? QStringLiteral("spool") : QStringLiteral("spool-%1").arg(start)));
        QFileInfoList files = spool.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
            return a.fileName().section(QLatin1Char('-'), 0, 0).toInt()
                   < b.fileName().section(QLatin1Char('-'), 0, 0).toInt();
        });
        for (const QFileInfo &info : files)
            paths.append(info.filePath());
    }
    return paths;
}

bool IppEvePrinter::cupsCommand(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return false;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), process.readAll().constData());
        return false;
    }
    return true;
}

} // namespace lf::test
