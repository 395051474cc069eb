// The durable file writer on real files: whole files through a queue
// smaller than they are, the earlier file kept until the new one is saved,
// and nothing written outside the folder or through a link.
#include "core/files/durablefilewriter.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using lf::DurableFileWriter;

namespace {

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

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestDurableFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void wholeFileThroughASmallQueue();
    void earlierFileStaysUntilSaved();
    void refusedNames_data();
    void refusedNames();
    void linkPlacedMeanwhileIsReplacedNotWrittenThrough();
};

void TestDurableFileWriter::wholeFileThroughASmallQueue()
{
    QTemporaryDir dir;
    // Far more than the queue holds (the disk takes a piece slower than the
    // source gives one): the writer must stop taking bytes, say when it has
    // room again, and lose nothing.
    QByteArray data(48 * 1024 * 1024 + 512 * 1024, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 31 + (i >> 16));
    QBuffer source(&data);
    QVERIFY(source.open(QIODevice::ReadOnly));
    DurableFileWriter writer(3 * 1024 * 1024);
    QSignalSpy room(&writer, &DurableFileWriter::roomAgain);
    QSignalSpy saved(&writer, &DurableFileWriter::saved);
    QCOMPARE(writer.open(dir.path(), QStringLiteral("Big.jpg")), DurableFileWriter::Opened::Opened);
    int stops = 0;
    while (!source.atEnd()) {
        QVERIFY(writer.writeFrom(&source) >= 0);
        if (!source.atEnd()) {
            ++stops;
            QVERIFY(QTest::qWaitFor([&] { return writer.hasRoom(); }, 10000));
        }
    }
    QVERIFY(stops > 0);
    QVERIFY(QTest::qWaitFor([&] { return !room.isEmpty(); }, 10000));
    QCOMPARE(writer.size(), data.size());
    QVERIFY(writer.commit());
    QVERIFY(!writer.isOpen() && !writer.isSaving());
    QTRY_COMPARE(saved.size(), 1); // from the writing thread, after commit() has its answer
    QCOMPARE(saved.at(0).at(0).toBool(), true);
    QCOMPARE(entries(dir.path()), QStringList{"Big.jpg"});
    QCOMPARE(readAll(dir.filePath(QStringLiteral("Big.jpg"))), data);
}

void TestDurableFileWriter::earlierFileStaysUntilSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ann.jpg"));
    writeFile(path, "earlier");
    QByteArray data("the new picture");
    QBuffer source(&data);
    QVERIFY(source.open(QIODevice::ReadOnly));

    DurableFileWriter writer;
    QCOMPARE(writer.open(dir.path(), QStringLiteral("Ann.jpg")), DurableFileWriter::Opened::Opened);
    QCOMPARE(writer.fileName(), path);
    QCOMPARE(writer.writeFrom(&source), data.size());
    // The bytes go to a hidden file beside it; the name still holds the
    // earlier copy, and a cancel leaves it so.
    QCOMPARE(entries(dir.path()).size(), 2);
    QVERIFY(entries(dir.path()).first().startsWith(QLatin1Char('.')));
    writer.cancel();
    QCOMPARE(entries(dir.path()), QStringList{"Ann.jpg"});
    QCOMPARE(readAll(path), QByteArray("earlier"));
    QVERIFY(!writer.commit()); // nothing open

    source.seek(0);
    QCOMPARE(writer.open(dir.path(), QStringLiteral("Ann.jpg")), DurableFileWriter::Opened::Opened);
    writer.writeFrom(&source);
    QVERIFY(writer.commit());
    QCOMPARE(readAll(path), data);
    QCOMPARE(entries(dir.path()), QStringList{"Ann.jpg"});
}

void TestDurableFileWriter::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("opened");
    QTest::newRow("a path") << "sub/Ann.jpg" << int(DurableFileWriter::Opened::Failed);
    QTest::newRow("parent") << ".." << int(DurableFileWriter::Opened::Failed);
    QTest::newRow("itself") << "." << int(DurableFileWriter::Opened::Failed);
    QTest::newRow("empty") << "" << int(DurableFileWriter::Opened::Failed);
    QTest::newRow("a link") << "link.jpg" << int(DurableFileWriter::Opened::NotAFile);
    QTest::newRow("a folder") << "sub" << int(DurableFileWriter::Opened::NotAFile);
}

void TestDurableFileWriter::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(int, opened);
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("keep.jpg"));
    writeFile(victim, "keep");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(victim, dir.filePath(QStringLiteral("link.jpg"))));

    DurableFileWriter writer;
    QCOMPARE(int(writer.open(dir.path(), name)), opened);
    QVERIFY(!writer.isOpen());
    QCOMPARE(entries(dir.path()), QStringList{"link.jpg"});
    QCOMPARE(entries(dir.filePath(QStringLiteral("sub"))), QStringList());
    QCOMPARE(readAll(victim), QByteArray("keep"));
}

// A link put under the name while the file arrives is replaced by the
// saved file; the file it points to is left alone.
void TestDurableFileWriter::linkPlacedMeanwhileIsReplacedNotWrittenThrough()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("keep.jpg"));
    writeFile(victim, "keep");
    QByteArray data("downloaded");
    QBuffer source(&data);
    QVERIFY(source.open(QIODevice::ReadOnly));

    DurableFileWriter writer;
    QCOMPARE(writer.open(dir.path(), QStringLiteral("Bo.jpg")), DurableFileWriter::Opened::Opened);
    writer.writeFrom(&source);
    const QString path = dir.filePath(QStringLiteral("Bo.jpg"));
    QVERIFY(QFile::link(victim, path));
    QVERIFY(writer.commit());
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(readAll(path), data);
    QCOMPARE(readAll(victim), QByteArray("keep"));
}

LF_TEST_MAIN(TestDurableFileWriter)
#include "tst_durablefilewriter.moc"
