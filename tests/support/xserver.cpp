#include "support/xserver.h"

#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace lf::test {

XServer::~XServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool XServer::start(int width, int height)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed");
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        m_error = QStringLiteral("pipe failed");
        return false;
    }
    // -displayfd: Xvfb chooses a free display and writes its number to the fd.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setChildProcessModifier([fds] { ::close(fds[0]); });
    m_process.start(xvfb, {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ::close(fds[1]);
    if (!m_process.waitForStarted(10000)) {
        ::close(fds[0]);
        m_error = QStringLiteral("Xvfb did not start");
        return false;
    }
    QByteArray number;
    char c;
    while (true) {
        const ssize_t n = ::read(fds[0], &c, 1);
        if (n == 1 && c != '\n') {
            number.append(c);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    ::close(fds[0]);
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb reported no display");
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    qputenv("DISPLAY", m_display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

} // namespace lf::test
