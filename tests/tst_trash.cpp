// The desktop's trash as the program fills it: the entry itself moved with
// a record of where it was, names kept byte for byte and never clashing,
// and a trash that cannot be used told apart from a file that cannot be
// moved and from a folder that refuses to let it go.
#include "support/readonlyfolder.h"
#include "support/testmain.h"

#include "core/files/nativepath.h"
#include "core/files/trash.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString trashFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash");
}

bool writeNative(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && ok;
}

QByteArray readNative(const QByteArray &path)
{
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QByteArray();
    return file.readAll();
}

} // namespace

class TestTrash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase() { init(); }
    void movedWithItsRecord_data();
    void movedWithItsRecord();
    void sameNameTwice();
    void noTrashOrNoFile_data();
    void noTrashOrNoFile();
    void folderThatRefuses();
};

void TestTrash::init()
{
    // rm, since QDir cannot name the entries that are not UTF-8.
    QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), trashFolder()});
}

void TestTrash::movedWithItsRecord_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("link");
    QTest::newRow("plain") << QByteArray("Smith_1_2.png") << false;
    QTest::newRow("space and accent") << QByteArray("a b\xc3\xa9.jpg") << false;
    // Bytes in another encoding than UTF-8: kept as they are.
    QTest::newRow("not UTF-8") << QByteArray("a-bad\xff.jpg") << false;
    // A link goes itself; what it points to stays.
    QTest::newRow("link") << QByteArray("photo.jpg.lnk") << true;
}

void TestTrash::movedWithItsRecord()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, link);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray entry = folder + '/' + name;
    const QByteArray target = folder + "/target.jpg";
    QVERIFY(writeNative(link ? target : entry, "picture bytes"));
    if (link)
        QVERIFY(::symlink(target.constData(), entry.constData()) == 0);

    QString inTrash;
    QCOMPARE(lf::moveToTrash(lf::pathFromNative(entry), &inTrash), lf::TrashResult::Trashed);
    const QByteArray trash = QFile::encodeName(trashFolder());
    QCOMPARE(lf::nativePath(inTrash), trash + "/files/" + name);
    struct stat st;
    QVERIFY(::lstat(entry.constData(), &st) != 0);
    QVERIFY(::lstat((trash + "/files/" + name).constData(), &st) == 0);
    QCOMPARE(S_ISLNK(st.st_mode), link);
    QCOMPARE(readNative(trash + "/files/" + name), QByteArray("picture bytes"));

    const QByteArray record = readNative(trash + "/info/" + name + ".trashinfo");
    QVERIFY2(record.startsWith("[Trash Info]\nPath=" + entry.toPercentEncoding("/") + "\nDeletionDate="),
             record.constData());
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(record.mid(record.indexOf("DeletionDate=") + 13, 19)),
                                                 Qt::ISODate);
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 120);
    // The trash's own folders are the user's alone.
    QCOMPARE(QFile::permissions(trashFolder()) & 0x0077, QFileDevice::Permissions());
}

void TestTrash::sameNameTwice()
{
    QTemporaryDir first;
    QTemporaryDir second;
    for (const QTemporaryDir *dir : {&first, &second}) {
        QFile file(dir->filePath("portrait.jpg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dir == &first ? "first" : "second");
    }
    QString a;
    QString b;
    QCOMPARE(lf::moveToTrash(first.filePath("portrait.jpg"), &a), lf::TrashResult::Trashed);
    QCOMPARE(lf::moveToTrash(second.filePath("portrait.jpg"), &b), lf::TrashResult::Trashed);
    QVERIFY(a != b);
    QCOMPARE(readNative(QFile::encodeName(a)), QByteArray("first"));
    QCOMPARE(readNative(QFile::encodeName(b)), QByteArray("second"));
    const QString record = trashFolder() + "/info/" + QFileInfo(b).fileName() + ".trashinfo";
    QVERIFY(readNative(QFile::encodeName(record)).contains(QFile::encodeName(second.path()).toPercentEncoding("/")));
}

void TestTrash::noTrashOrNoFile_data()
{
    QTest::addColumn<bool>("trashIsAFile");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<lf::TrashResult>("result");
    // A file where the trash would be: it cannot be made, for root too.
    QTest::newRow("trash cannot be made") << true << true << lf::TrashResult::NoTrash;
    QTest::newRow("file already gone") << false << false << lf::TrashResult::Failed;
}

void TestTrash::noTrashOrNoFile()
{
    QFETCH(bool, trashIsAFile);
    QFETCH(bool, fileExists);
    QFETCH(lf::TrashResult, result);
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.png");
    if (fileExists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (trashIsAFile) {
        QVERIFY(QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME")));
        QFile blocker(trashFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QCOMPARE(lf::moveToTrash(path), result);
    QCOMPARE(QFileInfo::exists(path), fileExists);
}

void TestTrash::folderThatRefuses()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a-pic.png");
    const QString other = dir.filePath("other.png");
    for (const QString &file : {path, other})
        QVERIFY(writeNative(QFile::encodeName(file), "picture bytes"));
    // The home trash is there and takes files from this drive...
    QCOMPARE(lf::moveToTrash(other), lf::TrashResult::Trashed);

    // ...but not from a folder that refuses: that is not a missing trash.
    lf::test::ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.refuses())
        QSKIP(qPrintable(readOnly.failure()));
    QCOMPARE(lf::moveToTrash(path), lf::TrashResult::FolderReadOnly);
    QCOMPARE(readNative(QFile::encodeName(path)), QByteArray("picture bytes"));
    // No record is left behind for a file that never went.
    QVERIFY(!QFileInfo::exists(trashFolder() + "/info/a-pic.png.trashinfo"));
}

LF_TEST_MAIN(TestTrash)
#include "tst_trash.moc"
