#pragma once

#include <QProcess>
#include <QString>

namespace lf::test {

// A private X server (Xvfb) for tests that need real windows on the xcb
// platform. Start it before the QApplication exists; it picks a free display
// number itself and sets DISPLAY and QT_QPA_PLATFORM=xcb for this process.
class XServer
{
public:
    XServer() = default;
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Returns false (with the reason in error()) when Xvfb cannot start.
    bool start(int width = 1600, int height = 1200);
    QString display() const { return m_display; }
    QString error() const { return m_error; }

private:
    QProcess m_process;
    QString m_display;
    QString m_error;
};

} // namespace lf::test
