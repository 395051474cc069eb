#include "ui/download/servicetls.h"

#include <QSettings>
#include <QSslCertificate>

namespace lf {

QSslConfiguration serviceSslConfiguration()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    const QSettings store;
    const QString extra = store.value(QStringLiteral("service/ca_certificates")).toString();
    if (extra.isEmpty())
        return config;
    // Adding to a default configuration would replace the system roots, so
    // start from them explicitly.
    QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
    authorities += QSslCertificate::fromPath(extra, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    config.setCaCertificates(authorities);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return config;
}

} // namespace lf
