#include "support/portraitservice.h"

#include <QDeadlineTimer>
#include <QSettings>

namespace lf::test {

PortraitServiceProcess::PortraitServiceProcess()
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setReadChannel(QProcess::StandardOutput);
}

PortraitServiceProcess::~PortraitServiceProcess()
{
    stop();
}

bool PortraitServiceProcess::start(const QStringList &arguments)
{
    process.setProgram(QStringLiteral(LF_PORTRAIT_SERVICE_PATH));
    process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--cert-dir"),
                                     certDir.path()}
                         + arguments);
    process.start();
    if (!process.waitForStarted(10000)) {
        error = process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        readLines();
        for (const QString &line : std::as_const(lines)) {
            if (line.startsWith(QLatin1String("listening ")))
                serviceOrigin = line.mid(10);
            else if (line.startsWith(QLatin1String("ca ")))
                caPath = line.mid(3);
        }
        if (!serviceOrigin.isEmpty() && !caPath.isEmpty())
            return true;
        if (process.state() != QProcess::Running) {
            error = QString::fromLocal8Bit(process.readAllStandardError());
            return false;
        }
        process.waitForReadyRead(100);
    }
    error = QStringLiteral("the service did not start listening");
    return false;
}

void PortraitServiceProcess::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

void PortraitServiceProcess::readLines()
{
    partial += process.readAllStandardOutput();
    qsizetype end;
    while ((end = partial.indexOf('\n')) >= 0) {
        lines << QString::fromUtf8(partial.left(end));
        partial.remove(0, end + 1);
    }
}

QStringList PortraitServiceProcess::log()
{
    readLines();
    return lines;
}

bool PortraitServiceProcess::waitForLog(const QString &line, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (log().contains(line))
            return true;
        process.waitForReadyRead(20);
    } while (!deadline.hasExpired());
    return log().contains(line);
}

void PortraitServiceProcess::useFromSettings() const
{
    QSettings store;
    store.setValue(QStringLiteral("service/origin"), serviceOrigin);
    store.setValue(QStringLiteral("service/ca_certificates"), caPath);
}

} // namespace lf::test
