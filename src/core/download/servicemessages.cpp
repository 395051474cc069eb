/*
 * Builds the address and the body of the login request. The address comes from a stored or
 * built-in origin, the body from the caller's two values.
 */
#include "core/download/servicemessages.h"

#include <QSettings>

namespace lf {

QString serviceOrigin()
{
    // Default-constructed settings depend on the application's organisation and name, so set those
    // before the first call.
    const QSettings store;
    const QString origin = store.value(QStringLiteral("service/origin")).toString();
    return origin.isEmpty() ? QStringLiteral(LF_SERVICE_ORIGIN) : origin;
}

QUrl serviceUrl()
{
    QString origin = serviceOrigin();
    // All trailing slashes go, since the appended path brings its own.
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return QUrl(origin + QStringLiteral("/lf_printer/lf_printer.php"), QUrl::TolerantMode);
}

QByteArray loginRequestBody(const QString &accountId, const QString &password)
{
    // One multi-argument substitution, so a "%1" inside a value stays as it is.
    const QString declaration = QStringLiteral("xml=<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    return QStringLiteral("%1<LFXML><LOGINREQUEST><ACCOUNTID>%2</ACCOUNTID><PASSWORD>%3</PASSWORD>"
                          "</LOGINREQUEST></LFXML>\n")
        .arg(declaration, accountId, password)
        .toUtf8();
}

} // namespace lf
