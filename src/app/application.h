#pragma once

#include <QString>
#include <QStringList>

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

// Loads a translation of the program for the system locale, when one is
// installed, into the running application.
void installTranslations();

// The whole program: command line, identity, application object, main window.
int runApplication(int argc, char *argv[]);

} // namespace lf
