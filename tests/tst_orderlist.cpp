// The order list read into a batch: each CSV file of the table against the
// portraits' orders it gives and the lines it lists as problems, with their
// line numbers as an editor counts them.
#include "support/testmain.h"

#include "core/orders/orderlist.h"

#include <QTest>

namespace {

using Orders = QList<PortraitOrder>;
using Problems = QStringList; // "<line>: <reason>"

// Expected orders name a portrait by its position here, so inserting an entry shifts the rows
// below. Entries 3 and 4 share the ID 1002, and 5 and 6 share a name without its extension; both
// pairs are needed for the ambiguous cases.
const QStringList folder{
    QStringLiteral("Avery Quinn.jpg"),  // 0
    QStringLiteral("Bo Chen.jpg"),      // 1
    QStringLiteral("1001_Ada.png"),     // 2
    QStringLiteral("1002_Ben_a.png"),   // 3
    QStringLiteral("1002_Ben_b.png"),   // 4
    QStringLiteral("Carmen Ruiz.JPG"),  // 5
    QStringLiteral("Carmen Ruiz.png"),  // 6
};

// Counts run 16x20, 11x14, 8x10, 5x7, as everywhere in this test.
const PrintPackages packages{
    {QStringLiteral("Package A"), {1, 0, 2, 4}},
    {QStringLiteral("Yearbook"), {0, 0, 1, 0}},
};

// Counts come before name and ID here, unlike in PortraitOrder, so that rows without those texts
// can leave them out.
PortraitOrder order(int portrait, int line, PortraitCounts counts, const QString &name = {}, const QString &id = {})
{
    return {portrait, line, name, id, counts};
}

// Formats expected and actual problems alike. The reason is filled in last, so a percent sign in
// it is not taken for a placeholder.
QString problem(int line, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(line).arg(reason);
}

Problems problemsOf(const OrderImport &result)
{
    Problems texts;
    for (const OrderProblem &p : result.problems)
        texts.append(problem(p.line, p.reason));
    return texts;
}

// Turns orders into text, so a failed comparison shows readable values; their sequence counts too.
// Name and ID go in through one arg call, which keeps a "%1" inside a name from being replaced.
QString describe(const Orders &orders)
{
    QStringList lines;
    for (const PortraitOrder &o : orders)
        lines.append(QStringLiteral("#%1 line %2 [%3 %4 %5 %6] '%7' '%8'")
                         .arg(o.portrait)
                         .arg(o.line)
                         .arg(o.counts[0])
                         .arg(o.counts[1])
                         .arg(o.counts[2])
                         .arg(o.counts[3])
                         .arg(o.name, o.orderId));
    return lines.join(u'\n');
}

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end.
class TestOrderList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with readsTheList by the _data suffix and runs that slot once per row.
    void readsTheList_data();
    void readsTheList();
    void columnNamesAreTheDocumentedOnes();
};

void TestOrderList::readsTheList_data()
{
    // Names and types must match the QFETCH lines in readsTheList, and each row must stream its
    // values in this order.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("portraits");
    QTest::addColumn<Orders>("orders");
    QTest::addColumn<Problems>("problems");

    // The last line shows that package and counts add up: Yearbook {0, 0, 1, 0} and one 5x7 give
    // {0, 0, 1, 1}. Its picture 1001 finds 1001_Ada.png by the part before the underscore.
    QTest::newRow("good: packages and counts, names and order IDs")
        << QByteArray("picture,name,order id,package,16x20,11x14,8x10,5x7\n"
                      "Avery Quinn.jpg,Avery Quinn,A-1,Package A,,,,\n"
                      "Bo Chen.jpg,Bo Chen,A-2,,1,0,0,2\n"
                      "1001,Ada Lovelace,A-3,Yearbook,,,,1\n")
        << folder
        << Orders{order(0, 2, {1, 0, 2, 4}, QStringLiteral("Avery Quinn"), QStringLiteral("A-1")),
                  order(1, 3, {1, 0, 0, 2}, QStringLiteral("Bo Chen"), QStringLiteral("A-2")),
                  order(2, 4, {0, 0, 1, 1}, QStringLiteral("Ada Lovelace"), QStringLiteral("A-3"))}
        << Problems{};

    // Orders are expected in the order of the file, portrait 1 before portrait 0, not in that of
    // the folder. The pictures match without regard to case or without their extension.
    QTest::newRow("header names in any case, spaced, in any order; other columns ignored")
        << QByteArray("  8X10 ;Notes; File ;  Order   ID \r\n"
                      "1;ring at the door;bo chen.jpg;77\r\n"
                      "2;;Avery Quinn;78\r\n")
        << folder
        << Orders{order(1, 2, {0, 0, 1, 0}, {}, QStringLiteral("77")), order(0, 3, {0, 0, 2, 0}, {}, QStringLiteral("78"))}
        << Problems{};

    QTest::newRow("semicolons, with commas inside the fields")
        << QByteArray("subject;name;5x7\n"
                      "1001;Lovelace, Ada;3\n")
        << folder << Orders{order(2, 2, {0, 0, 0, 3}, QStringLiteral("Lovelace, Ada"))} << Problems{};

    QTest::newRow("quoted commas, quotes and a line break inside a field")
        << QByteArray("picture,name,order,5x7\n"
                      "\"Avery Quinn.jpg\",\"Quinn, Avery \"\"Ave\"\"\",\"7,1\",2\n"
                      "Bo Chen.jpg,\"Bo\nChen\",8,1\n"
                      "Nobody.jpg,x,9,1\n")
        << folder
        << Orders{order(0, 2, {0, 0, 0, 2}, QStringLiteral("Quinn, Avery \"Ave\""), QStringLiteral("7,1")),
                  order(1, 3, {0, 0, 0, 1}, QStringLiteral("Bo\nChen"), QStringLiteral("8"))}
        // The quoted line break makes the next record start on line 5.
        << Problems{problem(5, OrderListText::unknownPicture(QStringLiteral("Nobody.jpg")))};

    // The quoted cell is one column that is not understood, so "file" names the picture and the x
    // below it is ignored.
    QTest::newRow("a semicolon header is not fooled by a comma in quotes")
        << QByteArray("\"picture, or file\";file;8x10\n"
                      "x;Bo Chen.jpg;1\n")
        << folder << Orders{order(1, 2, {0, 0, 1, 0})} << Problems{};

    // With the mark left on, the first header would not read as "picture". The \xBF escape ends
    // only because p is no hex digit; a header starting with a to f would be swallowed by it.
    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xEF\xBB\xBFpicture,name,8x10\n"
                      "Zoë_1.jpg,Zoë Ångström,1\n")
        << QStringList{QStringLiteral("Zoë_1.jpg")}
        << Orders{order(0, 2, {0, 0, 1, 0}, QStringLiteral("Zoë Ångström"))} << Problems{};

    QTest::newRow("unknown names, packages and pictures an ID shares")
        << QByteArray("picture,package,8x10\n"
                      "Avery Quinn.jpg,Package Z,\n"
                      "Dana Scott.jpg,,1\n"
                      "1002,,1\n"
                      "Carmen Ruiz,,1\n"
                      ",Package A,\n"
                      "1002_Ben_b.png,package a,\n")
        << folder << Orders{order(4, 7, {1, 0, 2, 4})}
        << Problems{problem(2, OrderListText::unknownPackage(QStringLiteral("Package Z"))),
                    problem(3, OrderListText::unknownPicture(QStringLiteral("Dana Scott.jpg"))),
                    problem(4, OrderListText::ambiguousPicture(QStringLiteral("1002"), 2)),
                    problem(5, OrderListText::ambiguousPicture(QStringLiteral("Carmen Ruiz"), 2)),
                    problem(6, OrderListText::noPicture())};

    // A count is a whole number from 0 to 99. All zeros are valid counts but order nothing, which
    // is a different problem.
    QTest::newRow("bad counts")
        << QByteArray("picture,16x20,11x14,8x10,5x7\n"
                      "Avery Quinn.jpg,-1,,,\n"
                      "Avery Quinn.jpg,,100,,\n"
                      "Avery Quinn.jpg,,,1.5,\n"
                      "Avery Quinn.jpg,,,,two\n"
                      "Avery Quinn.jpg,0,0,0,0\n"
                      "Bo Chen.jpg,99,,,1\n")
        << folder << Orders{order(1, 7, {99, 0, 0, 1})}
        << Problems{problem(2, OrderListText::badCount(QStringLiteral("16x20"), QStringLiteral("-1"))),
                    problem(3, OrderListText::badCount(QStringLiteral("11x14"), QStringLiteral("100"))),
                    problem(4, OrderListText::badCount(QStringLiteral("8x10"), QStringLiteral("1.5"))),
                    problem(5, OrderListText::badCount(QStringLiteral("5x7"), QStringLiteral("two"))),
                    problem(6, OrderListText::nothingOrdered())};

    QTest::newRow("lines of one portrait add up, to 99 a size at most")
        << QByteArray("picture,name,package,5x7\n"
                      "Bo Chen.jpg,,Package A,\n"
                      "\n"
                      "Bo Chen.jpg,Bo Chen,,90\n"
                      "Bo Chen.jpg,,,6\n"
                      ",,,\n"
                      "Bo Chen.jpg,,,1\n")
        << folder << Orders{order(1, 2, {1, 0, 2, 95}, QStringLiteral("Bo Chen"))}
        << Problems{problem(5, OrderListText::tooMany(QStringLiteral("5x7"), QStringLiteral("Bo Chen.jpg")))};

    // The problem carries the line where the open record starts, and the order before it is kept.
    QTest::newRow("an unclosed quote at the end")
        << QByteArray("picture,8x10\nBo Chen.jpg,1\n\"Avery Quinn.jpg,1\n") << folder
        << Orders{order(1, 2, {0, 0, 1, 0})} << Problems{problem(3, OrderListText::unclosedQuote())};

    QTest::newRow("no picture column") << QByteArray("name,8x10\nBo,1\n") << folder << Orders{}
                                       << Problems{problem(1, OrderListText::noPictureColumn())};
    // A package column alone would be enough, as the header-only row below shows.
    QTest::newRow("no count columns") << QByteArray("picture,name\nBo Chen.jpg,Bo\n") << folder << Orders{}
                                      << Problems{problem(1, OrderListText::noCountColumns())};
    // A file holding only the byte order mark counts as empty.
    QTest::newRow("empty file") << QByteArray("\xEF\xBB\xBF") << folder << Orders{}
                                << Problems{problem(1, OrderListText::emptyFile())};
    QTest::newRow("header only, no line break") << QByteArray("picture,package") << folder << Orders{} << Problems{};

    // A school's day: 300 children by subject ID, each with a package or
    // counts, and one line in the middle naming a child not photographed.
    QStringList school;
    QByteArray csv("Subject ID,Name,Order ID,Package,8x10,5x7\n");
    Orders orders;
    Problems problems;
    for (int i = 0; i < 300; ++i) {
        const QString id = QStringLiteral("S%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("Child %1").arg(i + 1);
        const int line = i + 2;
        if (i == 150) {
            csv += QStringLiteral("S9999,%1,O%2,Yearbook,,\n").arg(name).arg(i).toUtf8();
            problems.append(problem(line, OrderListText::unknownPicture(QStringLiteral("S9999"))));
            // The child still gets a file under the real ID, S0151, which keeps each later
            // portrait's index equal to i.
            school.append(id + QStringLiteral("_absent.jpg"));
            continue;
        }
        school.append(id + QStringLiteral("_") + name + QStringLiteral(".jpg"));
        if (i % 2 == 0) {
            csv += QStringLiteral("%1,%2,O%3,Package A,,\n").arg(id, name).arg(i).toUtf8();
            orders.append(order(i, line, {1, 0, 2, 4}, name, QStringLiteral("O%1").arg(i)));
        } else {
            // The 5x7 count is 0 when i is a multiple of 5; the fixed 8x10 keeps such a line from
            // ordering nothing.
            csv += QStringLiteral("%1,\"%2\",O%3,,1,%4\n").arg(id, name).arg(i).arg(i % 5).toUtf8();
            orders.append(order(i, line, {0, 0, 1, i % 5}, name, QStringLiteral("O%1").arg(i)));
        }
    }
    QTest::newRow("300 rows") << csv << school << orders << problems;
}

void TestOrderList::readsTheList()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, portraits);
    QFETCH(Orders, orders);
    QFETCH(Problems, problems);
    const OrderImport result = lf::readOrderList(csv, portraits, packages);
    // QCOMPARE leaves the function on failure, so differing orders hide any difference in the
    // problems.
    QCOMPARE(describe(result.orders), describe(orders));
    QCOMPARE(problemsOf(result), problems);
}

void TestOrderList::columnNamesAreTheDocumentedOnes()
{
    // The README lists the columns understood; a name added to the reader
    // and not to the README would go unseen by the users who need it.
    QFile readme(QStringLiteral(LF_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // The names come from the reader's own lists, so a new one is checked without a change here. A
    // README name the reader lacks is not noticed.
    QStringList names = lf::orderPictureColumns() + lf::orderNameColumns() + lf::orderIdColumns()
                        + lf::orderPackageColumns();
    for (const PortraitSize &size : PortraitSizes)
        names.append(QString::fromLatin1(size.name));
    // The backticks are part of the search, so a word like "order" in running text does not pass
    // for a listed column.
    for (const QString &name : std::as_const(names))
        QVERIFY2(text.contains(QStringLiteral("`%1`").arg(name)), qPrintable(name));
}

LF_TEST_MAIN(TestOrderList)
#include "tst_orderlist.moc"
