#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace lf {

// The service's origin: the setting service/origin when present, otherwise
// the origin the program was built with.
QString serviceOrigin();

// The one endpoint of the service: the origin plus "/lf_printer/lf_printer.php".
QUrl serviceUrl();

// The login message posted to serviceUrl, byte for byte as the service reads
// it: a form field "xml" whose value is the XML, neither escaped nor
// percent-encoded, and a final line feed.
QByteArray loginRequestBody(const QString &accountId, const QString &password);

} // namespace lf
