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
    // Read once per run: parsing every root of the system takes about a
    // fifth of a second, which each opening of the dialog paid again.
    static const QList<QSslCertificate> systemRoots = QSslConfiguration::systemCaCertificates();
    QList<QSslCertificate> authorities = systemRoots;
    authorities += QSslCertificate::fromPath(extra, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    config.setCaCertificates(authorities);
    config.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return config;
}

} // namespace lf
