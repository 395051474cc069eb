#include "ui/app/application.h"

#include "ui/app/firstpaintprobe.h"
#include "ui/browser/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtPlugin>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <thread>

// The icon engine of every PNG icon (src/app/paletteiconengine.h).
Q_IMPORT_PLUGIN(PaletteIconEnginePlugin)

namespace lf {

CommandLineAction commandLineAction(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return CommandLineAction::PrintHelp;
        if (std::strcmp(argv[i], "--version") == 0)
            return CommandLineAction::PrintVersion;
    }
    return CommandLineAction::RunGui;
}

QByteArray helpText()
{
    return QByteArrayLiteral("Communicate with the Brightwold's server and send the downloaded\n"
                             "pictures to a GDI printer.\n\n"
                             "Usage: Lumenfoldia\n");
}

QByteArray versionText()
{
    return applicationVersion().toUtf8() + '\n';
}

QString applicationVersion()
{
    return QStringLiteral(LF_VERSION);
}

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Lumenfold"));
    QCoreApplication::setOrganizationDomain(QStringLiteral(LF_ORGANIZATION_DOMAIN));
    QCoreApplication::setApplicationName(QStringLiteral("Lumenfold Printing"));
    QCoreApplication::setApplicationVersion(applicationVersion());
}

QString translationsPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../share/lumenfold-printer/translations"));
}

namespace {

// The program's own translator, a child of the application, and the locale
// it was loaded for.
constexpr char ownTranslatorName[] = "lumenfold-printer";
constexpr char localeProperty[] = "lumenfold_locale";

} // namespace

bool installTranslations(const QLocale &locale, const QString &directory)
{
    auto *own = new QTranslator(qApp);
    if (!own->load(locale, QStringLiteral("lumenfold-printer"), QStringLiteral("_"), directory)) {
        delete own;
        return false;
    }
    own->setObjectName(QLatin1String(ownTranslatorName));
    own->setProperty(localeProperty, locale);
    QCoreApplication::installTranslator(own);
    return true;
}

std::optional<QLocale> translatedLocale()
{
    // Found again each time: a translator removed and deleted is gone.
    const auto *own = qApp ? qApp->findChild<QTranslator *>(QLatin1String(ownTranslatorName), Qt::FindDirectChildrenOnly)
                           : nullptr;
    if (!own)
        return std::nullopt;
    return own->property(localeProperty).toLocale();
}

void installTranslations()
{
    const QLocale locale;
    installTranslations(locale, translationsPath());
    // Qt's own texts (standard buttons, file and print dialogs).
    auto *qt = new QTranslator(qApp);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

int runApplication(int argc, char *argv[])
{
    switch (commandLineAction(argc, argv)) {
    case CommandLineAction::PrintHelp: {
        const QByteArray text = helpText();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    case CommandLineAction::PrintVersion: {
        const QByteArray text = versionText();
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return 0;
    }
    case CommandLineAction::RunGui:
        break;
    }

    // The window's first text waits for the system's font configuration,
    // which takes as long to read as the application object takes to start;
    // it is read meanwhile on a thread of its own (the font library is
    // thread-safe), and Qt's font database finds it ready.
    std::thread fontConfiguration([] { FcInit(); });

    setApplicationIdentity();
    QGuiApplication::setDesktopFileName(QStringLiteral(LF_APP_ID));
    QApplication app(argc, argv);
    installTranslations();
    fontConfiguration.join();
    MainWindow window;
    probeFirstPaint(&window);
    window.show();
    return app.exec();
}

} // namespace lf
