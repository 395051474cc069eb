#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The help page on the maker's web site, opened by every Help button and by
// the Help action.
inline constexpr char helpPageUrl[] = "https://" LF_HELP_HOST "/help/";

// The user guide's file name, in the help folder and installed with the
// program.
inline constexpr char guideFileName[] = "guide.pdf";

namespace lf {

// Opens the help page with the desktop's URL handler. When the desktop
// cannot open it (no web browser to hand it to), opens the guide installed
// with the program instead; when that fails too, says so in a message box
// over parent (the active window when none is given).
void openHelpPage(QWidget *parent = nullptr);

// The folder the program's own help files are installed in: share/
// lumenfold-printer beside the program's bin folder, which the build tree
// copies, so a program run from the build finds its guide too.
QString installedHelpDir();
// Tests point it at a folder of their own (an empty text restores it).
void setInstalledHelpDirForTesting(const QString &dir);

// Where a help file is looked for, in order: the help folder (absolute),
// then the installed folder. The same file is not named twice.
QStringList helpFileCandidates(const QString &fileName, const QString &helpDir);

// Opens the first candidate that is a file with the desktop's handler.
// When none is, or the desktop cannot open it, a message box over parent
// says which files were looked for. True when a file was handed over.
bool openFirstHelpFile(const QStringList &candidates, QWidget *parent);

} // namespace lf
