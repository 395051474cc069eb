// The network error texts and the report built from a real failed reply.
#include "core/download/networkerrors.h"
#include "support/testmain.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTcpServer>

// Checks the table of network error texts against Qt's own list of codes, then the report made
// from it. The table is compared in both directions, so neither a missing nor an extra code
// passes. The report is tested from a bare code with a message, which fixes its exact wording, and
// from a reply that really failed on the local machine.
class TestNetworkErrors : public QObject
{
    Q_OBJECT

private slots:
    void tableCoversEveryQtCodeOnce();
    void report_data();
    void report();
    void reportOfARefusedConnection();
};

void TestNetworkErrors::tableCoversEveryQtCodeOnce()
{
    const QMetaEnum codes = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    QSet<int> listed;
    for (const NetworkErrorText &row : networkErrorTexts) {
        // Looked up before the insert; the other way round every row would count as a duplicate.
        QVERIFY2(!listed.contains(row.code), qPrintable(QString::number(row.code)));
        listed.insert(row.code);
        // valueToKey() returns null for a number that is not in Qt's enum.
        QVERIFY2(codes.valueToKey(row.code), qPrintable(QString::number(row.code)));
        QVERIFY(qstrlen(row.text) > 0);
    }
    QCOMPARE(listed.size(), 33);
    for (int i = 0; i < codes.keyCount(); ++i) {
        if (codes.value(i) != QNetworkReply::NoError)
            QVERIFY2(listed.contains(codes.value(i)), codes.key(i));
    }
    QCOMPARE(networkErrorTexts[0].code, 1);
    QCOMPARE(networkErrorTexts[32].code, 499);
    // Code 301 follows 403, so the table is not in ascending order and a binary search by code
    // would not work on it.
    QCOMPARE(networkErrorTexts[26].code, 301); // after the server errors 401..403, as the table holds them
}

void TestNetworkErrors::report_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << 1
                       << "\nError #1, the remote server refused the connection (the server is not accepting "
                          "requests).\nwhat Qt says";
    // The table's text ends in a full stop of its own and the report adds another.
    QTest::newRow("5 ends in two full stops")
        << 5 << "\nError #5, the operation was canceled via calls to abort() or close() before it was finished..\n"
                "what Qt says";
    QTest::newRow("12 is unlisted") << 12 << "\nError #12, unlisted error.\nwhat Qt says";
    QTest::newRow("499") << 499 << "\nError #499, an unknown error related to the server response was detected.\n"
                                   "what Qt says";
}

void TestNetworkErrors::report()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(lf::networkErrorReport(code, QStringLiteral("what Qt says")), expected);
}

void TestNetworkErrors::reportOfARefusedConnection()
{
    // A port that was just free: nothing listens there any more.
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        // The port is read while the probe is open; the end of the block closes it, which frees
        // the port.
        port = probe.serverPort();
    }
    QNetworkAccessManager manager;
    // The connection is refused before any TLS handshake, so https needs no certificate here.
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
    const QStringList lines = lf::networkErrorReport(reply).split(QLatin1Char('\n'));
    // The report starts with a line break, so splitting gives an empty first line, then the error
    // text, then Qt's message.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QString());
    QCOMPARE(lines.at(1), QStringLiteral("Error #1, the remote server refused the connection (the server is not "
                                         "accepting requests)."));
    QCOMPARE(lines.at(2), reply->errorString());
    QVERIFY(!lines.at(2).isEmpty());
    delete reply;
}

LF_TEST_MAIN(TestNetworkErrors)
#include "tst_networkerrors.moc"
