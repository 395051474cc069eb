/*
 * Opens the web help page or a local guide through the desktop's handlers, and reports failure in
 * a modal warning box. Both public openers end in showHelpProblem when nothing could be opened,
 * and both depend on installedHelpDir, which an override shared by the whole process can redirect.
 */
#include "ui/app/help.h"

#include "core/files/nativepath.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

// The texts of the help links, found by translators under one context.
struct Help
{
    Q_DECLARE_TR_FUNCTIONS(Help)
};

// Held inside a function, so it is constructed on first use; the returned reference lets the
// setter write to it. Empty means no override.
QString &installedHelpDirOverride()
{
    static QString dir;
    return dir;
}

QWidget *messageParent(QWidget *parent)
{
    // Still null when no window of the program is active; the box then has no parent.
    return parent ? parent : QApplication::activeWindow();
}

void showHelpProblem(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, messageParent(parent));
    box.setObjectName(QStringLiteral("help_problem_box"));
    box.exec();
}

} // namespace

namespace lf {

QString installedHelpDir()
{
    if (!installedHelpDirOverride().isEmpty())
        return installedHelpDirOverride();
    // A program in /opt/app/bin gives /opt/app/share/lumenfold-printer. The application object
    // must exist by then, since its folder is asked for.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lumenfold-printer"));
}

void setInstalledHelpDirForTesting(const QString &dir)
{
    installedHelpDirOverride() = dir;
}

QStringList helpFileCandidates(const QString &fileName, const QString &helpDir)
{
    QStringList candidates;
    for (const QString &dir : {helpDir, installedHelpDir()}) {
        const QString path = QDir::cleanPath(dir + QLatin1Char('/') + fileName);
        // Paths are compared as cleaned text, so "/a/b/../guide.pdf" and "/a/guide.pdf" count as
        // one, while a symbolic link to the same file does not.
        if (!candidates.contains(path))
            candidates.append(path);
    }
    return candidates;
}

bool openFirstHelpFile(const QStringList &candidates, QWidget *parent)
{
    for (const QString &path : candidates) {
        if (!QFileInfo(path).isFile())
            continue;
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return true;
        showHelpProblem(parent, Help::tr("Guide"),
                        Help::tr("%1 could not be opened: the desktop has no program to show it. "
                                 "Open it with a PDF viewer.")
                            .arg(lf::displayPath(path)));
        // The first existing file decides: later candidates are not tried once the desktop has
        // refused it.
        return false;
    }
    QStringList shown;
    for (const QString &path : candidates)
        shown.append(lf::displayPath(path));
    showHelpProblem(parent, Help::tr("Guide not found"),
                    Help::tr("The guide was not found. It was looked for as:\n%1\n\n"
                             "It is installed with the program: installing the program again puts it back.")
                        .arg(shown.join(QLatin1Char('\n'))));
    return false;
}

void openHelpPage(QWidget *parent)
{
    const QUrl page(QString::fromLatin1(helpPageUrl), QUrl::TolerantMode);
    if (QDesktopServices::openUrl(page))
        return;
    // No web browser to show the page: the installed guide answers offline.
    const QString guide = QDir(installedHelpDir()).filePath(QLatin1String(guideFileName));
    // The file test comes first, so a missing guide is never handed to the desktop.
    if (QFileInfo(guide).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        return;
    // Both values go into one arg() call, so a percent sequence within the address is not taken
    // for a placeholder.
    showHelpProblem(parent, Help::tr("Help"),
                    Help::tr("Neither the help page %1 nor the guide %2 could be opened.")
                        .arg(page.toDisplayString(), lf::displayPath(guide)));
}

} // namespace lf
