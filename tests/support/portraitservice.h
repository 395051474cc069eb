#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace lf::test {

// The bundled portrait service (tools/portrait-service) run as a child
// process on a free port of 127.0.0.1, with a throwaway CA made at start.
// Stopped when the object goes.
class PortraitServiceProcess
{
public:
    PortraitServiceProcess();
    ~PortraitServiceProcess();
    PortraitServiceProcess(const PortraitServiceProcess &) = delete;
    PortraitServiceProcess &operator=(const PortraitServiceProcess &) = delete;

    // Starts the service with these options (see lf-portrait-service --help)
    // and waits until it listens. False, with a reason in errorString(), when
    // it does not come up.
    bool start(const QStringList &arguments);
    void stop();

    QString origin() const { return serviceOrigin; }
    QString caCertificates() const { return caPath; }
    QString errorString() const { return error; }

    // What the service reported so far, one line each ("request GET /files/x",
    // "login accepted", ...).
    QStringList log();
    // Waits until a log line equals line.
    bool waitForLog(const QString &line, int timeoutMs = 10000);

    // Points the settings store of this process at the service: its origin
    // and its CA file.
    void useFromSettings() const;

private:
    void readLines();

    QTemporaryDir certDir;
    QProcess process;
    QStringList lines;
    QByteArray partial;
    QString serviceOrigin;
    QString caPath;
    QString error;
};

} // namespace lf::test
