// The command line of the built program: exact bytes, exit codes, no window.
#include "support/testmain.h"

#include <QProcess>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
};

void TestApplication::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");

    const QByteArray help = "Communicate with the Brightwold's server and send the downloaded\n"
                            "pictures to a GDI printer.\n\n"
                            "Usage: Lumenfoldia\n";
    QTest::newRow("help") << QStringList{"--help"} << help;
    QTest::newRow("version") << QStringList{"--version"} << QByteArray("2.0\n");
    QTest::newRow("first wins: version") << QStringList{"--version", "--help"} << QByteArray("2.0\n");
    QTest::newRow("first wins: help") << QStringList{"--help", "--version"} << help;
    QTest::newRow("after other arguments") << QStringList{"-style", "fusion", "--version"} << QByteArray("2.0\n");
}

void TestApplication::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    QProcess program;
    program.start(QStringLiteral(LF_PROGRAM_PATH), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), output);
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

LF_TEST_MAIN(TestApplication)
#include "tst_application.moc"
