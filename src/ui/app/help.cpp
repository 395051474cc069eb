/*
 * Turns the compile-time help address into a URL for the desktop to open.
 */
#include "ui/app/help.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace lf {

void openHelpPage()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(helpPageUrl), QUrl::TolerantMode));
}

} // namespace lf
