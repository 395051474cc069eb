// The portrait directory's listing: the same entries, in the same order, as
// Qt's own listing with the filter and sort the portrait list has always used.
#include "support/testmain.h"

#include "core/browser/portraitlisting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPortraitListing : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQtListing();
    void missingFolder();
};

namespace {

// A failed QVERIFY here returns from this helper alone: the calling test is marked failed but
// carries on with its next line.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

void TestPortraitListing::sameAsQtListing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Mixed case, digits and non-ASCII letters make the order matter: compared by character,
    // "10.jpg" comes before "9.jpg", which a numeric sort would reverse.
    const QStringList files{"b.jpg", "A.jpg", "a.jpg", "IMG_0001.JPG", "Zoë_12_3.jpg", "zz.png", "10.jpg",
                            "9.jpg", "with space.jpg", "ümlaut.heic"};
    for (const QString &name : files)
        touch(dir.filePath(name));
    // Left out of the expected list because the filter below has no QDir::Hidden.
    touch(dir.filePath(QStringLiteral(".hidden.jpg")));
    // A folder with a picture's suffix, so judging entries by name alone would list it wrongly.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.jpg")), dir.filePath(QStringLiteral("link-to-file.jpg"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("folder.jpg")), dir.filePath(QStringLiteral("link-to-folder"))));
    // The target is never created, so the link dangles; without QDir::System in the filter Qt
    // leaves it out.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.jpg")), dir.filePath(QStringLiteral("broken.jpg"))));
    // Unreadable for everyone but root, who reads it anyway: either way both
    // listings must agree.
    touch(dir.filePath(QStringLiteral("locked.jpg")));
    QFile::setPermissions(dir.filePath(QStringLiteral("locked.jpg")), QFileDevice::WriteOwner);

    const QFileInfoList expected = QDir(dir.path()).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    const QList<PortraitEntry> listed = lf::listPortraitEntries(dir.path());
    QStringList expectedNames, listedNames;
    // Marking links in the text lets one comparison check names, order and the link flag together.
    for (const QFileInfo &info : expected)
        expectedNames << info.fileName() + (info.isSymLink() ? QStringLiteral(" (link)") : QString());
    for (const PortraitEntry &entry : listed)
        listedNames << entry.name + (entry.link ? QStringLiteral(" (link)") : QString());
    QCOMPARE(listedNames, expectedNames);
    // Fixed expectations beside the comparison, which two equally wrong or empty lists would pass.
    QVERIFY(listedNames.contains(QStringLiteral("link-to-file.jpg (link)")));
    QVERIFY(!listedNames.contains(QStringLiteral("broken.jpg")));
}

void TestPortraitListing::missingFolder()
{
    QTemporaryDir dir;
    QVERIFY(lf::listPortraitEntries(dir.filePath(QStringLiteral("no-such-folder"))).isEmpty());
}

LF_TEST_MAIN(TestPortraitListing)
#include "tst_portraitlisting.moc"
