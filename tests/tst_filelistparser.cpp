// The file list parser: tag search, outcomes, every entry check and its
// message, the C number and date rules.
#include "core/download/filelistparser.h"
#include "support/testmain.h"

#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// One <FILE> element; a null argument takes the well-formed default field.
QByteArray entry(const QByteArray &orderId = {}, const QByteArray &subject = {}, const QByteArray &url = {},
                 const QByteArray &size = {}, const QByteArray &fileId = {}, const QByteArray &uploaded = {},
                 const QByteArray &expires = {}, const QByteArray &downloaded = {})
{
    auto field = [](const QByteArray &given, const char *fallback) {
        return given.isNull() ? QByteArray(fallback) : given;
    };
    return "<FILE>" + field(orderId, "<ORDERID>17</ORDERID>")
        + field(subject, "<SUBJECTNAME><![CDATA[Ann Lee]]></SUBJECTNAME>")
        + field(url, "<IMAGEURL>https://h.example/p/a.jpg</IMAGEURL>") + field(size, "<FILESIZE>2.5</FILESIZE>")
        + field(fileId, "<FILEID>42</FILEID>") + field(uploaded, "<DATEUPLOADED>7/4/2019</DATEUPLOADED>")
        + field(expires, "<DATEEXPIRES>12/31/2050</DATEEXPIRES>") + field(downloaded, "<DATEDOWNLOADED/>")
        + "</FILE>";
}

QByteArray list(const QByteArray &entries)
{
    return "<?xml version=\"1.0\"?><LFXML><FILELISTRESPONSE>" + entries + "</FILELISTRESPONSE></LFXML>";
}

struct Parsed
{
    FileListResult result;
    QList<FileEntry> entries;
};

Parsed parse(const QByteArray &answer)
{
    Parsed parsed;
    parsed.result = lf::parseFileList(answer, [&](const FileEntry &e) { parsed.entries << e; });
    return parsed;
}

} // namespace

Q_DECLARE_METATYPE(FileListOutcome)

class TestFileListParser : public QObject
{
    Q_OBJECT

private slots:
    void findTag_data();
    void findTag();
    void acceptedEntryFields();
    void outcomes_data();
    void outcomes();
    void entryFaults_data();
    void entryFaults();
    void faultAfterGoodEntryKeepsIt();
    void emptyFileElementCountsAsPosition();
    void valuesFollowCScanf_data();
    void valuesFollowCScanf();
    void numbersIgnoreUserLocale();
    void valuesAsTheCLibraryScans_data();
    void valuesAsTheCLibraryScans();
    void sizeResolutionFollowsTheDigitsWritten_data();
    void sizeResolutionFollowsTheDigitsWritten();
    void answerEndsAtFirstNul();
};

void TestFileListParser::findTag_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("empty");

    QTest::newRow("opening") << QByteArray("ab<FILE>x") << 0 << QByteArray("<FILE>") << true << 8 << false;
    QTest::newRow("empty element") << QByteArray("<FILE/>x") << 0 << QByteArray("<FILE>") << true << 7 << true;
    QTest::newRow("longer name stops the search") << QByteArray("<FILECOUNT>2</FILECOUNT><FILE>") << 0
                                                  << QByteArray("<FILE>") << false << -1 << false;
    QTest::newRow("slash not followed by >") << QByteArray("<FILE/x><FILE>") << 0 << QByteArray("<FILE>") << false
                                             << -1 << false;
    QTest::newRow("from start position") << QByteArray("<A>1<A>2") << 1 << QByteArray("<A>") << true << 7 << false;
    QTest::newRow("stem at the very end") << QByteArray("xx<FILE") << 0 << QByteArray("<FILE>") << false << -1
                                          << false;
    QTest::newRow("closing tag is plain search") << QByteArray("a</FILE>b") << 0 << QByteArray("</FILE>") << true
                                                 << 8 << false;
    QTest::newRow("CDATA is plain search") << QByteArray("<![CDATA[x]]>") << 0 << QByteArray("<![CDATA[") << true
                                           << 9 << false;
    QTest::newRow("missing") << QByteArray("nothing") << 0 << QByteArray("<FILE>") << false << -1 << false;
}

void TestFileListParser::findTag()
{
    QFETCH(QByteArray, text);
    QFETCH(int, start);
    QFETCH(QByteArray, tag);
    QFETCH(bool, found);
    QFETCH(int, after);
    QFETCH(bool, empty);
    const TagMatch m = lf::findTag(text, start, tag);
    QCOMPARE(m.found, found);
    if (found) {
        QCOMPARE(m.after, qsizetype(after));
        QCOMPARE(m.empty, empty);
    }
}

void TestFileListParser::acceptedEntryFields()
{
    const Parsed p = parse(list(entry("<ORDERID>9007199254740993</ORDERID>",
                                      "<SUBJECTNAME><![CDATA[Zo\xc3\xab <O'Neil> & co]]></SUBJECTNAME>",
                                      "<IMAGEURL> https://h/p/x.jpg?a=1&amp;b=2 </IMAGEURL>", "<FILESIZE>0.75</FILESIZE>",
                                      "<FILEID>-3</FILEID>", "<DATEUPLOADED>2/30/2020</DATEUPLOADED>",
                                      "<DATEEXPIRES>1/1/2001</DATEEXPIRES>",
                                      "<DATEDOWNLOADED>11/5/2024</DATEDOWNLOADED>")
                           + entry()));
    QCOMPARE(p.result.outcome, FileListOutcome::Complete);
    QVERIFY(p.result.message.isEmpty());
    QCOMPARE(p.entries.size(), 2);
    const FileEntry &e = p.entries.at(0);
    QCOMPARE(e.orderId, Q_INT64_C(9007199254740993));
    QCOMPARE(e.subjectName, QString::fromUtf8("Zo\xc3\xab <O'Neil> & co"));
    QCOMPARE(e.imageUrl, QStringLiteral(" https://h/p/x.jpg?a=1&amp;b=2 "));
    QCOMPARE(e.fileSizeMb, 0.75);
    QCOMPARE(e.fileId, Q_INT64_C(-3));
    QCOMPARE((QList<int>{e.dateUploaded.month, e.dateUploaded.day, e.dateUploaded.year}), (QList<int>{2, 30, 2020}));
    QCOMPARE((QList<int>{e.dateExpires.month, e.dateExpires.day, e.dateExpires.year}), (QList<int>{1, 1, 2001}));
    QCOMPARE((QList<int>{e.dateDownloaded.month, e.dateDownloaded.day, e.dateDownloaded.year}),
             (QList<int>{11, 5, 2024}));
    const FileEntry &never = p.entries.at(1);
    QCOMPARE((QList<int>{never.dateDownloaded.month, never.dateDownloaded.day, never.dateDownloaded.year}),
             (QList<int>{0, 0, 0}));
}

void TestFileListParser::outcomes_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<FileListOutcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("entries");

    const QByteArray refusal = "<ERROR msg=\"Login Incorrect\"/>";
    QTest::newRow("no FILE element") << list("") << FileListOutcome::Complete << QString() << 0;
    QTest::newRow("empty list element") << QByteArray("<LFXML><FILELISTRESPONSE/></LFXML>")
                                        << FileListOutcome::NoFiles
                                        << "There is no files available for download." << 0;
    QTest::newRow("refused") << "<LFXML>" + refusal + "</LFXML>" << FileListOutcome::Refused
                             << "The account number or password is incorrect." << 0;
    QTest::newRow("list wins over refusal") << refusal + list(entry()) << FileListOutcome::Complete << QString()
                                            << 1;
    QTest::newRow("refusal with other quoting") << QByteArray("<ERROR msg='Login Incorrect'/>")
                                                << FileListOutcome::Unrecognised << "Cannot find <FILELISTRESPONSE>"
                                                << 0;
    QTest::newRow("refusal with other spacing") << QByteArray("<ERROR msg=\"Login Incorrect\" />")
                                                << FileListOutcome::Unrecognised << "Cannot find <FILELISTRESPONSE>"
                                                << 0;
    QTest::newRow("empty answer") << QByteArray() << FileListOutcome::Unrecognised
                                  << "Cannot find <FILELISTRESPONSE>" << 0;
    QTest::newRow("FILECOUNT ends the list") << list(entry() + "<FILECOUNT>3</FILECOUNT>" + entry())
                                             << FileListOutcome::Complete << QString() << 1;
}

void TestFileListParser::outcomes()
{
    QFETCH(QByteArray, answer);
    QFETCH(FileListOutcome, outcome);
    QFETCH(QString, message);
    QFETCH(int, entries);
    const Parsed p = parse(answer);
    QCOMPARE(p.result.outcome, outcome);
    QCOMPARE(p.result.message, message);
    QCOMPARE(p.entries.size(), entries);
}

void TestFileListParser::entryFaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    const QString noTag = QStringLiteral("The file entry 1 has no %1 tag.");
    const QString malformed = QStringLiteral("The file entry 1 has a malformed value under %1 tag.");
    const QByteArray noClose = entry();
    QTest::newRow("no </FILE>") << noClose.left(noClose.size() - 7) << noTag.arg("</FILE>");
    QTest::newRow("no ORDERID") << entry("") << noTag.arg("<ORDERID>");
    QTest::newRow("ORDERIDX hides ORDERID") << entry("<ORDERIDX>1</ORDERIDX><ORDERID>5</ORDERID>")
                                            << noTag.arg("<ORDERID>");
    QTest::newRow("empty ORDERID") << entry("<ORDERID></ORDERID>") << malformed.arg("<ORDERID>");
    QTest::newRow("ORDERID only in the next entry") << entry("") + entry() << noTag.arg("<ORDERID>");
    QTest::newRow("no SUBJECTNAME") << entry({}, "") << noTag.arg("<SUBJECTNAME>");
    QTest::newRow("SUBJECTNAME without CDATA")
        << entry({}, "<SUBJECTNAME>Ann</SUBJECTNAME>")
        << QStringLiteral("The file entry 1 has <SUBJECTNAME> without CDATA tag but this parser requites it.");
    QTest::newRow("CDATA without ]]") << entry({}, "<SUBJECTNAME><![CDATA[Ann</SUBJECTNAME>")
                                      << QStringLiteral("The file entry 1 has CDATA tag but but no ]]");
    QTest::newRow("no IMAGEURL") << entry({}, {}, "") << noTag.arg("<IMAGEURL>");
    QTest::newRow("no </IMAGEURL>") << entry({}, {}, "<IMAGEURL>https://h/a.jpg") << noTag.arg("</IMAGEURL>");
    QTest::newRow("no FILESIZE") << entry({}, {}, {}, "") << noTag.arg("<FILESIZE>");
    QTest::newRow("FILESIZE text") << entry({}, {}, {}, "<FILESIZE>big</FILESIZE>") << malformed.arg("<FILESIZE>");
    QTest::newRow("no FILEID") << entry({}, {}, {}, {}, "") << noTag.arg("<FILEID>");
    QTest::newRow("FILEID sign only") << entry({}, {}, {}, {}, "<FILEID>-</FILEID>") << malformed.arg("<FILEID>");
    QTest::newRow("no DATEUPLOADED") << entry({}, {}, {}, {}, {}, "") << noTag.arg("<DATEUPLOADED>");
    QTest::newRow("empty DATEUPLOADED") << entry({}, {}, {}, {}, {}, "<DATEUPLOADED/>")
                                        << malformed.arg("<DATEUPLOADED>");
    QTest::newRow("year 2000") << entry({}, {}, {}, {}, {}, "<DATEUPLOADED>1/1/2000</DATEUPLOADED>")
                               << malformed.arg("<DATEUPLOADED>");
    QTest::newRow("year 2051") << entry({}, {}, {}, {}, {}, {}, "<DATEEXPIRES>1/1/2051</DATEEXPIRES>")
                               << malformed.arg("<DATEEXPIRES>");
    QTest::newRow("month 13") << entry({}, {}, {}, {}, {}, {}, "<DATEEXPIRES>13/1/2020</DATEEXPIRES>")
                              << malformed.arg("<DATEEXPIRES>");
    QTest::newRow("day 32") << entry({}, {}, {}, {}, {}, {}, "<DATEEXPIRES>1/32/2020</DATEEXPIRES>")
                            << malformed.arg("<DATEEXPIRES>");
    QTest::newRow("day 0") << entry({}, {}, {}, {}, {}, {}, "<DATEEXPIRES>1/0/2020</DATEEXPIRES>")
                           << malformed.arg("<DATEEXPIRES>");
    QTest::newRow("dashes") << entry({}, {}, {}, {}, {}, {}, "<DATEEXPIRES>1-2-2020</DATEEXPIRES>")
                            << malformed.arg("<DATEEXPIRES>");
    QTest::newRow("space before slash") << entry({}, {}, {}, {}, {}, {}, "<DATEEXPIRES>1 /2/2020</DATEEXPIRES>")
                                        << malformed.arg("<DATEEXPIRES>");
    QTest::newRow("no DATEEXPIRES") << entry({}, {}, {}, {}, {}, {}, "") << noTag.arg("<DATEEXPIRES>");
    QTest::newRow("no DATEDOWNLOADED") << entry({}, {}, {}, {}, {}, {}, {}, "") << noTag.arg("<DATEDOWNLOADED>");
    QTest::newRow("DATEDOWNLOADED open but empty")
        << entry({}, {}, {}, {}, {}, {}, {}, "<DATEDOWNLOADED></DATEDOWNLOADED>")
        << malformed.arg("<DATEDOWNLOADED>");
}

void TestFileListParser::entryFaults()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    const Parsed p = parse(list(file));
    QCOMPARE(p.result.outcome, FileListOutcome::EntryFault);
    QCOMPARE(p.result.message, message);
    QVERIFY(p.entries.isEmpty());
}

void TestFileListParser::faultAfterGoodEntryKeepsIt()
{
    const Parsed p = parse(list(entry() + entry({}, {}, {}, "<FILESIZE>n/a</FILESIZE>") + entry()));
    QCOMPARE(p.result.outcome, FileListOutcome::EntryFault);
    QCOMPARE(p.result.message, QStringLiteral("The file entry 2 has a malformed value under <FILESIZE> tag."));
    QCOMPARE(p.entries.size(), 1);
}

void TestFileListParser::emptyFileElementCountsAsPosition()
{
    const Parsed p = parse(list("<FILE/>" + entry() + "<FILE/>" + entry("<ORDERID>x</ORDERID>")));
    QCOMPARE(p.entries.size(), 1);
    QCOMPARE(p.result.message, QStringLiteral("The file entry 4 has a malformed value under <ORDERID> tag."));
}

void TestFileListParser::valuesFollowCScanf_data()
{
    QTest::addColumn<QByteArray>("orderId");
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<QByteArray>("uploaded");
    QTest::addColumn<qint64>("expectedOrder");
    QTest::addColumn<double>("expectedSize");
    QTest::addColumn<int>("expectedMonth");

    QTest::newRow("digits then letters") << QByteArray("123abc") << QByteArray("2.5") << QByteArray("7/4/2019")
                                         << Q_INT64_C(123) << 2.5 << 7;
    QTest::newRow("leading white space") << QByteArray(" \n\t+8") << QByteArray("  1e-1MB")
                                         << QByteArray(" 3/ 4/ 2019") << Q_INT64_C(8) << 0.1 << 3;
    QTest::newRow("reading passes the closing tag") << QByteArray("5") << QByteArray(".5") << QByteArray("")
                                                    << Q_INT64_C(5) << 0.5 << 0;
    QTest::newRow("saturates like strtoll") << QByteArray("99999999999999999999") << QByteArray("0x10")
                                            << QByteArray("12/31/2050x") << std::numeric_limits<qint64>::max()
                                            << 16.0 << 12;
}

void TestFileListParser::valuesFollowCScanf()
{
    QFETCH(QByteArray, orderId);
    QFETCH(QByteArray, size);
    QFETCH(QByteArray, uploaded);
    QFETCH(qint64, expectedOrder);
    QFETCH(double, expectedSize);
    QFETCH(int, expectedMonth);
    const QByteArray orderElement = "<ORDERID>" + orderId + "</ORDERID>";
    // An empty element followed by a date text reads that date.
    const QByteArray uploadedElement = uploaded.isEmpty() ? QByteArray("<DATEUPLOADED/> 9/9/2009")
                                                          : "<DATEUPLOADED>" + uploaded + "</DATEUPLOADED>";
    const Parsed p = parse(list(entry(orderElement, {}, {}, "<FILESIZE>" + size + "</FILESIZE>", {}, uploadedElement)));
    QCOMPARE(p.result.outcome, FileListOutcome::Complete);
    QCOMPARE(p.entries.size(), 1);
    QCOMPARE(p.entries.at(0).orderId, expectedOrder);
    QCOMPARE(p.entries.at(0).fileSizeMb, expectedSize);
    QCOMPARE(p.entries.at(0).dateUploaded.month, expectedMonth == 0 ? 9 : expectedMonth);
}

void TestFileListParser::numbersIgnoreUserLocale()
{
    // The application object adopts the user's locale; a decimal comma
    // locale must not change how "2.5" reads.
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    const QByteArray saved = previous ? QByteArray(previous) : QByteArray("C");
    QTemporaryDir locales;
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        // Build one for this test when the system has none installed.
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                           locales.filePath(QStringLiteral("de_DE.UTF-8"))});
        qputenv("LOCPATH", locales.path().toUtf8());
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("no decimal-comma locale available");
    }
    QCOMPARE(std::strtod("2,5", nullptr), 2.5); // the locale is in effect
    const Parsed p = parse(list(entry()));
    std::setlocale(LC_NUMERIC, saved.constData());
    qunsetenv("LOCPATH");
    QCOMPARE(p.entries.value(0).fileSizeMb, 2.5);
}

void TestFileListParser::valuesAsTheCLibraryScans_data()
{
    QTest::addColumn<QByteArray>("text");
    const char *texts[] = {"0x", "0xg", "0x1p", "0x1p+", "0x1.8p1", "0X1A", "0x.8", "infinit", "infinity", "INF",
                           "-inf", "infx", "nan", "NaN(12ab)", "nan(", "nan(x y)", " 12", "\v\f12", "1e", "1e+",
                           "1e+2", "1E-2x", ".", ".e1", "-.5", "+", "-", "+-1", "- 1", "1.2.3", "00012",
                           "9223372036854775807", "9223372036854775808", "-9223372036854775809",
                           "4294967299/1/2020", "3/ 4/2020", "3 /4/2020", "3/4/ 2020", "+3/-4/2020", "1/1/2001x",
                           "12/31/2050", "0x7/4/2019", "7/4", "", "   ", "1e400", "1e-400", "2.5MB", "abc"};
    for (const char *text : texts)
        QTest::newRow(text) << QByteArray(text);
}

// FILESIZE, ORDERID, FILEID and the dates are read exactly as the C
// library's own sscanf reads the same text (with the rest of the answer
// after it) in the C locale.
void TestFileListParser::valuesAsTheCLibraryScans()
{
    QFETCH(QByteArray, text);
    const QByteArray after = "</TAG><more>17</more>";
    const QByteArray scanned = text + after;

    double size = 0;
    const bool sizeOk = std::sscanf(scanned.constData(), "%lf", &size) == 1;
    long long order = 0;
    const bool orderOk = std::sscanf(scanned.constData(), "%lld", &order) == 1;
    int month = 0, day = 0, year = 0;
    const bool dateScanned = std::sscanf(scanned.constData(), "%d/%d/%d", &month, &day, &year) == 3;
    const bool dateOk = dateScanned && month >= 1 && month <= 12 && day >= 1 && day <= 31 && year >= 2001 && year <= 2050;

    auto element = [&](const char *tag) { return "<" + QByteArray(tag) + ">" + text + after; };
    const Parsed bySize = parse(list(entry({}, {}, {}, element("FILESIZE"))));
    QCOMPARE(bySize.result.outcome == FileListOutcome::Complete, sizeOk);
    if (sizeOk) {
        const double parsed = bySize.entries.value(0).fileSizeMb;
        QVERIFY(std::isnan(size) ? std::isnan(parsed) : parsed == size);
    }
    const Parsed byOrder = parse(list(entry(element("ORDERID"))));
    QCOMPARE(byOrder.result.outcome == FileListOutcome::Complete, orderOk);
    if (orderOk)
        QCOMPARE(byOrder.entries.value(0).orderId, qint64(order));
    const Parsed byFileId = parse(list(entry({}, {}, {}, {}, element("FILEID"))));
    QCOMPARE(byFileId.result.outcome == FileListOutcome::Complete, orderOk);
    if (orderOk)
        QCOMPARE(byFileId.entries.value(0).fileId, qint64(order));
    const Parsed byDate = parse(list(entry({}, {}, {}, {}, {}, element("DATEUPLOADED"))));
    QCOMPARE(byDate.result.outcome == FileListOutcome::Complete, dateOk);
    if (dateOk) {
        const FileDate d = byDate.entries.value(0).dateUploaded;
        QCOMPARE(QList<int>({d.month, d.day, d.year}), QList<int>({month, day, year}));
    }
}

void TestFileListParser::sizeResolutionFollowsTheDigitsWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("resolution");
    QTest::newRow("two decimals") << QByteArray("3.00") << 0.01;
    QTest::newRow("whole") << QByteArray(" 3") << 1.0;
    QTest::newRow("exponent") << QByteArray("25e-1") << 0.1;
    QTest::newRow("decimals and exponent") << QByteArray("2.5E2") << 10.0;
    QTest::newRow("hex") << QByteArray("0x1.8p1") << 0.125;
}

void TestFileListParser::sizeResolutionFollowsTheDigitsWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(double, resolution);
    const Parsed p = parse(list(entry({}, {}, {}, "<FILESIZE>" + text + "</FILESIZE>")));
    QCOMPARE(p.entries.size(), 1);
    QVERIFY2(std::fabs(p.entries.at(0).fileSizeResolutionMb - resolution) < resolution * 1e-9,
             qPrintable(QString::number(p.entries.at(0).fileSizeResolutionMb)));
}

void TestFileListParser::answerEndsAtFirstNul()
{
    QByteArray answer = list(entry() + entry());
    const qsizetype second = answer.lastIndexOf("<FILE>");
    answer[second + 3] = '\0';
    const Parsed p = parse(answer);
    QCOMPARE(p.result.outcome, FileListOutcome::Complete);
    QCOMPARE(p.entries.size(), 1);

    QCOMPARE(lf::answerText(QByteArray("ab\0cd", 5)), QByteArray("ab"));
    // Nothing after the NUL counts, even a complete list.
    QCOMPARE(parse(QByteArray("\0", 1) + list(entry())).result.outcome, FileListOutcome::Unrecognised);
}

LF_TEST_MAIN(TestFileListParser)
#include "tst_filelistparser.moc"
