// The download chain on its own, without a window, against the bundled
// portrait service over real TLS on 127.0.0.1: the login and its list, the
// files fetched one after another into the folder, the pause it is given,
// its totals on the clock it is given, and the files it refuses to write.
#include "ui/download/downloadchain.h"
#include "support/portraitservice.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using lf::test::PortraitServiceProcess;

namespace {

constexpr int netTimeout = 30000;
constexpr qint64 mib = 1024 * 1024;

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray pattern(qint64 bytes, int seed)
{
    QByteArray data(bytes, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * seed + (i >> 12));
    return data;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestDownloadChain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listsAndFetchesEveryWantedFile();
    void totalsFollowTheChainOnItsClock();
    void pauseIsTheOneGiven();
    void unwantedFilesAreLeftAlone();
    void linkUnderTheNameIsNotWrittenThrough();
    void loginChecksComeBeforeSending_data();
    void loginChecksComeBeforeSending();

private:
    // A chain with the account of the service, logged in and listed.
    std::unique_ptr<DownloadChain> listedChain(std::chrono::milliseconds pause,
                                               DownloadChain::Clock clock = DownloadChain::Clock());

    QTemporaryDir offered;
    std::unique_ptr<QTemporaryDir> portraits;
    PortraitServiceProcess service;
    QList<QByteArray> bodies;
};

void TestDownloadChain::initTestCase()
{
    // Whole megabytes, so the listed sizes ("1.00") are the very bytes.
    bodies = {pattern(1 * mib, 7), pattern(2 * mib, 11), pattern(3 * mib, 13)};
    writeFile(offered.filePath(QStringLiteral("Ann.jpg")), bodies[0]);
    writeFile(offered.filePath(QStringLiteral("Bo.jpg")), bodies[1]);
    writeFile(offered.filePath(QStringLiteral("Cy.jpg")), bodies[2]);
    QVERIFY2(service.start({QStringLiteral("--account"), QStringLiteral("A7"), QStringLiteral("--password"),
                            QStringLiteral("pw"), QStringLiteral("--folder"), offered.path()}),
             qPrintable(service.errorString()));
}

void TestDownloadChain::init()
{
    portraits = std::make_unique<QTemporaryDir>();
    QSettings().clear();
    service.useFromSettings();
}

std::unique_ptr<DownloadChain> TestDownloadChain::listedChain(std::chrono::milliseconds pause,
                                                              DownloadChain::Clock clock)
{
    auto chain = std::make_unique<DownloadChain>(pause, std::move(clock));
    chain->setAccount(QStringLiteral("A7"), QStringLiteral("pw"));
    chain->setPortraitFolder(portraits->path());
    if (chain->loginCheck() != DownloadChain::LoginCheck::Ready)
        return nullptr;
    QSignalSpy ended(chain.get(), &DownloadChain::listEnded);
    chain->logIn();
    if (!ended.wait(netTimeout) || chain->isBusy())
        return nullptr;
    return chain;
}

void TestDownloadChain::listsAndFetchesEveryWantedFile()
{
    auto chain = listedChain(std::chrono::milliseconds(10));
    QVERIFY(chain);
    QCOMPARE(chain->fileCount(), 3);
    QCOMPARE(chain->file(1).subjectName, QStringLiteral("Bo"));
    QCOMPARE(chain->fileName(1), QStringLiteral("Bo_5150_102.jpg"));
    QVERIFY(chain->isWanted(0) && chain->isWanted(1) && chain->isWanted(2));

    QSignalSpy started(chain.get(), &DownloadChain::fileStarted);
    QSignalSpy saved(chain.get(), &DownloadChain::fileSaved);
    QSignalSpy ended(chain.get(), &DownloadChain::chainEnded);
    QSignalSpy done(chain.get(), &DownloadChain::allDone);
    QSignalSpy nothing(chain.get(), &DownloadChain::nothingWanted);
    chain->downloadNext();
    QVERIFY(chain->isBusy());
    QVERIFY(done.wait(netTimeout));
    QVERIFY(!chain->isBusy());

    QCOMPARE(started.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(started.at(i).at(0).toInt(), i);
        QCOMPARE(started.at(i).at(2).toInt(), i + 1); // file i + 1 of 3
        QCOMPARE(started.at(i).at(3).toInt(), 3);
        QCOMPARE(saved.at(i).at(0).toInt(), i);
        QVERIFY(!chain->isWanted(i));
    }
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), 3);
    QCOMPARE(ended.at(0).at(1).toInt(), 0);
    QCOMPARE(nothing.size(), 0); // a chain ran
    // Whole, under their names, and nothing else left in the folder.
    QCOMPARE(entries(portraits->path()), (QStringList{"Ann_5150_101.jpg", "Bo_5150_102.jpg", "Cy_5150_103.jpg"}));
    QCOMPARE(readAll(portraits->filePath(QStringLiteral("Cy_5150_103.jpg"))), bodies[2]);

    // Nothing wanted now: a step says so and fetches nothing.
    chain->downloadNext();
    QCOMPARE(nothing.size(), 1);
    QCOMPARE(done.size(), 2);
    QCOMPARE(started.size(), 3);
}

// The totals run over the whole chain: the bytes expected are the listed
// sizes from the first file on, the files count up, and the time left is
// the rest at the pace measured on the chain's own clock.
void TestDownloadChain::totalsFollowTheChainOnItsClock()
{
    qint64 now = 1000;
    auto chain = listedChain(std::chrono::milliseconds(10), [&now] { return now; });
    QVERIFY(chain);
    chain->setWanted(1, false);
    chain->setWanted(1, true); // the user's checks go both ways

    QList<lf::ChainProgress> atStart, atSave;
    connect(chain.get(), &DownloadChain::fileStarted, this, [&] { atStart << chain->progress(); });
    connect(chain.get(), &DownloadChain::fileSaved, this, [&] {
        atSave << chain->progress();
        now += 2000; // two seconds of the chain's clock per file
    });
    qint64 lastReceived = -1;
    bool backwards = false;
    connect(chain.get(), &DownloadChain::fileProgress, this, [&] {
        const lf::ChainProgress p = chain->progress();
        backwards = backwards || p.bytesReceived < lastReceived || p.bytesExpected != 6 * mib;
        lastReceived = p.bytesReceived;
    });
    QSignalSpy done(chain.get(), &DownloadChain::allDone);
    chain->downloadNext();
    QVERIFY(done.wait(netTimeout));

    QCOMPARE(atStart.size(), 3);
    QVERIFY(!backwards);
    const qint64 savedBefore[] = {0, 1 * mib, 3 * mib};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(atStart.at(i).fileNumber, i + 1);
        QCOMPARE(atStart.at(i).fileCount, 3);
        QCOMPARE(atStart.at(i).bytesReceived, savedBefore[i]);
        QCOMPARE(atStart.at(i).bytesExpected, 6 * mib);
        QCOMPARE(atStart.at(i).elapsedMs, 2000 * i);
    }
    // After the second file: 3 MiB in 2 s of the clock (the 2 s the first
    // file's save added), 3 MiB to go: 2 s left.
    QCOMPARE(atSave.at(1).bytesReceived, 3 * mib);
    QCOMPARE(lf::chainTimeLeftMs(atSave.at(1)), qint64(2000));
    QCOMPARE(lf::chainProgressSteps(atSave.at(2), 1000), 1000);
    QCOMPARE(lf::chainTimeLeftMs(atSave.at(2)), qint64(0));
    // Once the chain is over it shows no totals.
    QCOMPARE(chain->progress().bytesExpected, qint64(0));
}

void TestDownloadChain::pauseIsTheOneGiven()
{
    constexpr int pauseMs = 300;
    auto chain = listedChain(std::chrono::milliseconds(pauseMs));
    QVERIFY(chain);
    chain->setWanted(2, false);
    QElapsedTimer clock;
    clock.start();
    qint64 savedAt = -1, nextAt = -1;
    connect(chain.get(), &DownloadChain::fileSaved, this, [&](int index) {
        if (index == 0)
            savedAt = clock.elapsed();
    });
    connect(chain.get(), &DownloadChain::fileStarted, this, [&](int index) {
        if (index == 1)
            nextAt = clock.elapsed();
    });
    QSignalSpy done(chain.get(), &DownloadChain::allDone);
    const int before = service.log().size();
    chain->downloadNext();
    QVERIFY(done.wait(netTimeout));
    // The pause runs from the last byte, before the save, and a coarse
    // timer may fire up to 5 % early: the given pause, not the service's.
    QVERIFY(savedAt >= 0 && nextAt > savedAt);
    QVERIFY2(nextAt - savedAt >= pauseMs * 95 / 100 - 50 && nextAt - savedAt < 451,
             qPrintable(QString::number(nextAt - savedAt)));
    QVERIFY(chain->isBusy() == false);
    const QStringList log = service.log().mid(before);
    QVERIFY(log.contains(QStringLiteral("request GET /files/Bo.jpg")));
    QVERIFY(!log.contains(QStringLiteral("request GET /files/Cy.jpg")));
}

void TestDownloadChain::unwantedFilesAreLeftAlone()
{
    writeFile(portraits->filePath(QStringLiteral("Bo_5150_102.jpg")), "kept");
    auto chain = listedChain(std::chrono::milliseconds(10));
    QVERIFY(chain);
    chain->setWanted(0, false);
    chain->setWanted(2, false);
    QSignalSpy started(chain.get(), &DownloadChain::fileStarted);
    QSignalSpy done(chain.get(), &DownloadChain::allDone);
    chain->downloadNext();
    QVERIFY(done.wait(netTimeout));
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0).at(3).toInt(), 1); // file 1 of 1
    // The file wanted replaced the earlier copy; nothing else came.
    QCOMPARE(entries(portraits->path()), QStringList{"Bo_5150_102.jpg"});
    QCOMPARE(readAll(portraits->filePath(QStringLiteral("Bo_5150_102.jpg"))), bodies[1]);
}

void TestDownloadChain::linkUnderTheNameIsNotWrittenThrough()
{
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("keep.jpg"));
    writeFile(victim, "not the service's to change");
    QVERIFY(QFile::link(victim, portraits->filePath(QStringLiteral("Ann_5150_101.jpg"))));
    auto chain = listedChain(std::chrono::milliseconds(10));
    QVERIFY(chain);
    QSignalSpy refused(chain.get(), &DownloadChain::openFailed);
    QSignalSpy ended(chain.get(), &DownloadChain::chainEnded);
    chain->downloadNext();
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0).at(1).toString(), portraits->filePath(QStringLiteral("Ann_5150_101.jpg")));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(1).toInt(), 1); // one failed: the chain stops there
    QVERIFY(!chain->isBusy());
    QVERIFY(chain->isWanted(1));
    QCOMPARE(readAll(victim), QByteArray("not the service's to change"));
    QCOMPARE(entries(portraits->path()), QStringList{"Ann_5150_101.jpg"});
}

void TestDownloadChain::loginChecksComeBeforeSending_data()
{
    QTest::addColumn<QString>("origin"); // empty: the service's
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("check");
    QTest::newRow("no folder") << QString() << false << int(DownloadChain::LoginCheck::NoFolder);
    QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:1") << true
                                << int(DownloadChain::LoginCheck::NotHttps);
}

void TestDownloadChain::loginChecksComeBeforeSending()
{
    QFETCH(QString, origin);
    QFETCH(bool, folder);
    QFETCH(int, check);
    if (!origin.isEmpty())
        QSettings().setValue(QStringLiteral("service/origin"), origin);
    const int before = service.log().size();
    DownloadChain chain(std::chrono::milliseconds(10), DownloadChain::Clock());
    chain.setAccount(QStringLiteral("A7"), QStringLiteral("pw"));
    if (folder)
        chain.setPortraitFolder(portraits->path());
    QCOMPARE(int(chain.loginCheck()), check);
    chain.logIn();
    QVERIFY(!chain.isBusy());
    QCoreApplication::processEvents();
    QCOMPARE(service.log().size(), before);
}

LF_TEST_MAIN(TestDownloadChain)
#include "tst_downloadchain.moc"
