#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace lf {

// What the command line asks for before any window exists.
enum class CommandLineAction { RunGui, PrintHelp, PrintVersion };

// The first argument after the program name that is exactly "--help" or
// "--version" decides; everything else is left to QApplication.
CommandLineAction commandLineAction(int argc, const char *const *argv);

// The exact bytes printed for --help and --version.
QByteArray helpText();
QByteArray versionText();

// Organisation and application names (which place the settings store) and
// the organisation domain. Must run before QApplication is constructed.
void setApplicationIdentity();

// The program's version, "2.0".
QString applicationVersion();

// Where the program's translations are installed: share/lumenfold-printer/
// translations beside the program's bin folder (so an installed tree can be
// moved, and the build folder has the same layout).
QString translationsPath();

// Loads a translation of the program for the system locale, when one is
// installed, into the running application, and Qt's own for the same locale.
void installTranslations();

// Installs the translation "lumenfold-printer_<locale>.qm" of directory that
// best fits locale's UI languages; true when one was found.
bool installTranslations(const QLocale &locale, const QString &directory);

// The locale of the program's own translation when one is installed (by
// installTranslations), for numbers and dates in the form its readers know;
// none while the program runs in its own English.
std::optional<QLocale> translatedLocale();

// The whole program: command line, identity, application object, main window.
int runApplication(int argc, char *argv[]);

} // namespace lf
