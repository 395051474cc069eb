#include "support/testmain.h"

#include "ui/app/application.h"

#include <QDir>
#include <QTemporaryDir>

namespace lf::test {

namespace {
QTemporaryDir *homeDir = nullptr;
}

QString isolateUserFolders()
{
    if (!homeDir) {
        homeDir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/lf-test-home-XXXXXX"));
        const QByteArray home = homeDir->path().toUtf8();
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            QDir().mkpath(homeDir->path() + QStringLiteral("/runtime"));
            QFile::setPermissions(homeDir->path() + QStringLiteral("/runtime"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", home + "/runtime");
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return homeDir->path();
}

void removeUserFolders()
{
    delete homeDir; // QTemporaryDir removes the folder and its contents
    homeDir = nullptr;
}

QString testHome()
{
    return isolateUserFolders();
}

void setTestIdentity()
{
    setApplicationIdentity();
}

} // namespace lf::test
