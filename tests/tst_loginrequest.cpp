// The login message: the exact bytes of the body, where it is sent, and
// which authorities its TLS connection trusts.
#include "core/download/servicemessages.h"
#include "ui/download/servicetls.h"
#include "support/portraitservice.h"
#include "support/testmain.h"

#include <QSslCertificate>

#include <QSettings>

// Checks the login request without sending it: the body is compared byte for byte and by length,
// then the address and the TLS configuration are read back under different settings. The last
// three tests share the "service" settings group, so each removes it before relying on built-in
// behaviour or after storing its own value. Only the authorities test starts the portrait service,
// for the CA certificate it supplies.
class TestLoginRequest : public QObject
{
    Q_OBJECT

private slots:
    void body_data();
    void body();
    void lengthIs131PlusValues_data();
    void lengthIs131PlusValues();
    void serviceUrlUsesBuiltInOrigin();
    void serviceUrlTakesOriginFromSettings();
    void extraAuthoritiesAddToSystemRoots();
};

static const QByteArray prefix = "xml=<?xml version=\"1.0\" encoding=\"UTF-8\"?><LFXML><LOGINREQUEST><ACCOUNTID>";

void TestLoginRequest::body_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << "A1001" << "secret"
                           << prefix + "A1001</ACCOUNTID><PASSWORD>secret</PASSWORD></LOGINREQUEST></LFXML>\n";
    QTest::newRow("both empty") << "" << ""
                                << prefix + "</ACCOUNTID><PASSWORD></PASSWORD></LOGINREQUEST></LFXML>\n";
    QTest::newRow("form and XML characters unaltered")
        << "a&b<c" << "+%=&<>"
        << prefix + "a&b<c</ACCOUNTID><PASSWORD>+%=&<></PASSWORD></LOGINREQUEST></LFXML>\n";
    // The values look like QString::arg markers. Filling the account and then the password in
    // separate passes would replace the account's "%2" with the password, so values must go in
    // without being scanned again.
    QTest::newRow("placeholder in a value") << "%2" << "%1%3"
                                            << prefix + "%2</ACCOUNTID><PASSWORD>%1%3</PASSWORD></LOGINREQUEST></LFXML>\n";
    QTest::newRow("non-ASCII as UTF-8") << QString::fromUtf8("J\xc3\xbcrgen") << QString::fromUtf8("\xe2\x82\xac\xf0\x9f\x93\xb7")
                                        << prefix + "J\xc3\xbcrgen</ACCOUNTID><PASSWORD>\xe2\x82\xac\xf0\x9f\x93\xb7"
                                                    "</PASSWORD></LOGINREQUEST></LFXML>\n";
    QTest::newRow("spaces kept") << " id " << " pw\t"
                                 << prefix + " id </ACCOUNTID><PASSWORD> pw\t</PASSWORD></LOGINREQUEST></LFXML>\n";
}

void TestLoginRequest::body()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    const QByteArray body = lf::loginRequestBody(account, password);
    QCOMPARE(body, expected);
    QVERIFY(body.endsWith("</LFXML>\n"));
    // Exactly one newline ends the body; a second would also break the fixed length of 131.
    QVERIFY(!body.endsWith("\n\n"));
    QVERIFY(body.contains("?><LFXML>"));
}

void TestLoginRequest::lengthIs131PlusValues_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("ascii") << "12345" << "abc";
    QTest::newRow("multibyte") << QString::fromUtf8("\xc3\xa9") << QString::fromUtf8("\xf0\x9f\x93\xb7");
}

// The fixed text is 74 bytes up to the account and 57 after it, counting the tags between the
// values and the final newline. Lengths are in UTF-8 bytes, not QString units: the multibyte row
// adds 2 + 4 for 137, where UTF-16 units would give 1 + 2 and 134.
void TestLoginRequest::lengthIs131PlusValues()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QCOMPARE(lf::loginRequestBody(account, password).size(),
             131 + account.toUtf8().size() + password.toUtf8().size());
}

void TestLoginRequest::serviceUrlUsesBuiltInOrigin()
{
    // Removing the group clears the origin and the CA setting together, so a value left by another
    // test cannot replace the built-in origin.
    QSettings().remove(QStringLiteral("service"));
    const QUrl url = lf::serviceUrl();
    QCOMPARE(url.toString(), QStringLiteral(LF_SERVICE_ORIGIN "/lf_printer/lf_printer.php"));
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
}

void TestLoginRequest::serviceUrlTakesOriginFromSettings()
{
    // The stored origin ends in a slash, yet the expected address has a single slash before the
    // path.
    QSettings().setValue(QStringLiteral("service/origin"), QStringLiteral("https://127.0.0.1:8443/"));
    QCOMPARE(lf::serviceUrl(), QUrl(QStringLiteral("https://127.0.0.1:8443/lf_printer/lf_printer.php")));
    // A failed comparison above returns before this line, which is why the neighbouring tests also
    // clear the group at their start.
    QSettings().remove(QStringLiteral("service"));
}

void TestLoginRequest::extraAuthoritiesAddToSystemRoots()
{
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    QSettings().remove(QStringLiteral("service"));
    // Without the setting, the authorities must equal Qt's default configuration.
    QCOMPARE(lf::serviceSslConfiguration().caCertificates(), QSslConfiguration::defaultConfiguration().caCertificates());

    lf::test::PortraitServiceProcess service; // makes a throwaway CA
    QVERIFY2(service.start({}), qPrintable(service.errorString()));
    QSettings().setValue(QStringLiteral("service/ca_certificates"), service.caCertificates());
    const QSslConfiguration config = lf::serviceSslConfiguration();
    const QList<QSslCertificate> trusted = config.caCertificates();
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(service.caCertificates());
    QCOMPARE(extra.size(), 1);
    // One more than the system roots, together with the containment checks below, shows that the
    // extra authority is added and replaces none of them.
    QCOMPARE(trusted.size(), system.size() + 1);
    QVERIFY(trusted.contains(extra.first()));
    for (const QSslCertificate &root : system)
        QVERIFY(trusted.contains(root));
    // Adding an authority must not relax verification: the peer's certificate is still required
    // and checked.
    QCOMPARE(config.peerVerifyMode(), QSslSocket::VerifyPeer);
    QSettings().remove(QStringLiteral("service"));
}

LF_TEST_MAIN(TestLoginRequest)
#include "tst_loginrequest.moc"
