// The embedded images are registered with the library and load at their sizes.
#include "support/testmain.h"

#include <QImage>
#include <QPixmap>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void iconsLoad_data();
    void iconsLoad();
    void checkerboardIsExact();
};

void TestResources::iconsLoad_data()
{
    QTest::addColumn<QString>("name");
    for (const char *n : {"lflogo", "open-in-new", "printer", "exit", "settings", "download", "trash", "back", "fwd"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

void TestResources::iconsLoad()
{
    QFETCH(QString, name);
    const QImage normal(":/images/" + name + ".png");
    QCOMPARE(normal.size(), QSize(24, 24));
    QVERIFY(normal.hasAlphaChannel());
    const QImage large(":/images/" + name + "@2x.png");
    QCOMPARE(large.size(), QSize(48, 48));
}

void TestResources::checkerboardIsExact()
{
    const QImage board(QStringLiteral(":/images/checkerboard.png"));
    QCOMPARE(board.size(), QSize(64, 64));
    QVERIFY(!board.hasAlphaChannel());
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool black = (x < 32) == (y < 32);
            QCOMPARE(board.pixel(x, y), black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
}

LF_TEST_MAIN(TestResources)
#include "tst_resources.moc"
