/*
 * Turns the bytes of an order list into orders per portrait and a list of problems. The text is
 * decoded, its separator is taken from the header line, and it is split into records, the first of
 * which fixes the columns. Each later record that is not blank goes through a row of checks; the
 * first to fail lists one problem and drops the whole line. Lines that pass start an order for
 * their portrait or add to the one already there.
 */
#include "core/orders/orderlist.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// The count spin boxes' range.
constexpr int MaxCount = 99;

// One record of the file: its fields and the line it starts on.
struct Record
{
    QStringList fields;
    int line = 0;
    // Set when the text ends inside a quoted field, so only the last record can have it.
    bool unclosed = false;
};

bool isNewline(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The separator the header line uses outside quotes: a semicolon when it has
// more of them than commas (a list exported where the comma is the decimal
// mark), else a comma.
QChar detectSeparator(const QString &text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && isNewline(c))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
    }
    // A tie goes to the comma: "picture;name;8x10" has two semicolons against no comma and gives a
    // semicolon, a header of one column gives a comma.
    return semicolons > commas ? QChar(u';') : QChar(u',');
}

// Splits the text into records. A quote opens a quoted field only at the
// start of a field; inside one "" is a quote and newlines belong to the
// field. Line numbers count every line break, as an editor does.
QList<Record> splitRecords(const QString &text, QChar separator)
{
    QList<Record> records;
    Record record;
    record.line = 1;
    QString field;
    bool quoted = false;
    // Spaces alone leave this false, so a quote after leading spaces still opens a quoted field.
    // It stays true after the closing quote, so a further quote in the same field is an ordinary
    // character.
    bool fieldStarted = false;
    int line = 1;
    const qsizetype n = text.size();
    const auto endRecord = [&] {
        record.fields.append(field);
        records.append(std::move(record));
        record = Record();
        field.clear();
        fieldStarted = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text.at(i + 1) == u'\n')))
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            record.fields.append(field);
            field.clear();
            fieldStarted = false;
        } else if (isNewline(c)) {
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            endRecord();
            ++line;
            record.line = line;
        } else {
            field.append(c);
            if (!c.isSpace())
                fieldStarted = true;
        }
    }
    if (quoted)
        record.unclosed = true;
    // The last record may lack a newline. When the text does end in one, everything tested here is
    // empty and no extra record is made; a final "a," still gives two fields.
    if (quoted || fieldStarted || !field.isEmpty() || !record.fields.isEmpty())
        endRecord();
    return records;
}

QString columnKey(const QString &header)
{
    return header.simplified().toLower();
}

// The portraits a picture cell may name, looked up by file name, by file
// name without its extension and by subject ID.
class PortraitIndex
{
public:
    explicit PortraitIndex(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i) {
            const QString &name = names.at(i);
            exact.insert(name, i);
            byName[name.toLower()].append(i);
            // For "12_ann.jpg" the keys are "12_ann.jpg", "12_ann" and "12". A dot or underscore
            // at the very start gives no key, as nothing stands before it.
            const qsizetype dot = name.lastIndexOf(u'.');
            if (dot > 0)
                byBase[name.left(dot).toLower()].append(i);
            const qsizetype underscore = name.indexOf(u'_');
            if (underscore > 0)
                bySubject[name.left(underscore).toLower()].append(i);
        }
    }

    // The portraits the cell names at the first level that names any.
    QList<int> find(const QString &picture) const
    {
        // The exact name goes first so that "A.jpg" can be told from "a.jpg"; the levels below
        // ignore case and may return several portraits. The first level with a hit ends the
        // search: with "12.jpg" and "12_b.jpg", the cell "12" finds only "12.jpg".
        const auto hit = exact.constFind(picture);
        if (hit != exact.cend())
            return {hit.value()};
        const QString key = picture.toLower();
        for (const QHash<QString, QList<int>> *level : {&byName, &byBase, &bySubject}) {
            const auto found = level->constFind(key);
            if (found != level->cend())
                return found.value();
        }
        return {};
    }

private:
    QHash<QString, int> exact;
    QHash<QString, QList<int>> byName;
    QHash<QString, QList<int>> byBase;
    QHash<QString, QList<int>> bySubject;
};

// A count cell: empty is 0, else a whole number 0 to 99; -1 when it is not.
int countOf(const QString &cell)
{
    if (cell.isEmpty())
        return 0;
    bool ok = false;
    const int value = cell.toInt(&ok);
    return ok && value >= 0 && value <= MaxCount ? value : -1;
}

} // namespace

QString OrderListText::noPictureColumn()
{
    return tr("The header names no picture column (\"picture\", \"file\", \"subject\" or \"subject id\").");
}

QString OrderListText::noCountColumns()
{
    return tr("The header names neither a \"package\" column nor a size column (\"16x20\", \"11x14\", \"8x10\", \"5x7\").");
}

QString OrderListText::emptyFile()
{
    return tr("The file is empty: the first line must name the columns.");
}

QString OrderListText::noPicture()
{
    return tr("No picture given.");
}

QString OrderListText::unknownPicture(const QString &picture)
{
    return tr("\"%1\" names no portrait of the folder.").arg(picture);
}

QString OrderListText::ambiguousPicture(const QString &picture, int matches)
{
    return tr("\"%1\" names %2 portraits; give the file name.").arg(picture).arg(matches);
}

QString OrderListText::unknownPackage(const QString &package)
{
    return tr("Unknown package \"%1\".").arg(package);
}

QString OrderListText::badCount(const QString &size, const QString &value)
{
    // Both texts go in with one arg() call, so a "%2" typed in the cell is shown as it is and not
    // replaced by the size.
    return tr("Bad count \"%1\" for %2: a whole number from 0 to 99 is needed.").arg(value, size);
}

QString OrderListText::tooMany(const QString &size, const QString &picture)
{
    return tr("More than 99 prints of %1 for %2 with the lines before.").arg(size, picture);
}

QString OrderListText::nothingOrdered()
{
    return tr("No prints ordered.");
}

QString OrderListText::unclosedQuote()
{
    return tr("A quoted field is not closed.");
}

namespace lf {

QStringList orderPictureColumns()
{
    return {QStringLiteral("picture"), QStringLiteral("file"), QStringLiteral("subject"), QStringLiteral("subject id")};
}

QStringList orderNameColumns()
{
    return {QStringLiteral("name")};
}

QStringList orderIdColumns()
{
    return {QStringLiteral("order"), QStringLiteral("order id")};
}

QStringList orderPackageColumns()
{
    return {QStringLiteral("package")};
}

OrderImport readOrderList(const QByteArray &data, const QStringList &portraitNames, const PrintPackages &packages)
{
    OrderImport result;
    // The decoder drops a byte order mark; bytes that are no UTF-8 become
    // replacement characters, so such a name matches nothing and is listed.
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(data);
    const QList<Record> records = splitRecords(text, detectSeparator(text));
    if (records.isEmpty()) {
        result.problems.append({1, OrderListText::emptyFile()});
        return result;
    }

    // The columns: the first of each name counts.
    const QStringList &header = records.first().fields;
    // Walks the header from the left, so of "file" and "picture" the one further left is used,
    // whatever their order in names. The names must be in lower case to match columnKey; -1 means
    // no such column.
    const auto columnOf = [&header](const QStringList &names) {
        for (int i = 0; i < header.size(); ++i) {
            if (names.contains(columnKey(header.at(i))))
                return i;
        }
        return -1;
    };
    const int pictureColumn = columnOf(orderPictureColumns());
    const int nameColumn = columnOf(orderNameColumns());
    const int idColumn = columnOf(orderIdColumns());
    const int packageColumn = columnOf(orderPackageColumns());
    std::array<int, PortraitSizeCount> sizeColumns{};
    bool anySize = false;
    for (int s = 0; s < PortraitSizeCount; ++s) {
        sizeColumns[std::size_t(s)] = columnOf({QString::fromLatin1(PortraitSizes[s].name)});
        anySize = anySize || sizeColumns[std::size_t(s)] >= 0;
    }
    if (pictureColumn < 0) {
        result.problems.append({1, OrderListText::noPictureColumn()});
        return result;
    }
    if (packageColumn < 0 && !anySize) {
        result.problems.append({1, OrderListText::noCountColumns()});
        return result;
    }

    QHash<QString, int> packageByName;
    // Filled from the back because insert() replaces an earlier value: of packages whose names
    // differ only in case, the first one wins.
    for (int i = int(packages.size()) - 1; i >= 0; --i)
        packageByName.insert(packages.at(i).name.toLower(), i);
    const PortraitIndex index(portraitNames);
    // Maps a portrait to its place in result.orders. It holds an index and not a pointer, as
    // appending to that list may move its elements.
    QHash<int, qsizetype> orderOfPortrait;

    for (qsizetype r = 1; r < records.size(); ++r) {
        const Record &record = records.at(r);
        // A column of -1 and a line with fewer fields than the header both read as empty, so the
        // steps below need no check for missing cells.
        const auto cell = [&record](int column) {
            return column >= 0 ? record.fields.value(column).trimmed() : QString();
        };
        bool blank = true;
        for (const QString &field : record.fields)
            blank = blank && field.trimmed().isEmpty();
        // A lone opening quote at the end of the text also looks blank, but still has to be
        // reported.
        if (blank && !record.unclosed)
            continue;
        ++result.linesRead;
        const auto problem = [&](const QString &reason) { result.problems.append({record.line, reason}); };
        // The open quote has taken in everything up to the end of the text, later lines included,
        // so the cells cannot be told apart.
        if (record.unclosed) {
            problem(OrderListText::unclosedQuote());
            continue;
        }

        const QString picture = cell(pictureColumn);
        if (picture.isEmpty()) {
            problem(OrderListText::noPicture());
            continue;
        }
        const QList<int> matches = index.find(picture);
        if (matches.isEmpty()) {
            problem(OrderListText::unknownPicture(picture));
            continue;
        }
        if (matches.size() > 1) {
            problem(OrderListText::ambiguousPicture(picture, int(matches.size())));
            continue;
        }

        PortraitCounts counts{};
        const QString packageName = cell(packageColumn);
        if (!packageName.isEmpty()) {
            const auto package = packageByName.constFind(packageName.toLower());
            if (package == packageByName.cend()) {
                problem(OrderListText::unknownPackage(packageName));
                continue;
            }
            counts = packages.at(package.value()).counts;
        }
        // Size cells add to the package: two 8x10 from the package and a cell of 3 make 5. The
        // loop stops at the first bad cell, so the line lists one problem only.
        QString bad;
        for (int s = 0; s < PortraitSizeCount && bad.isEmpty(); ++s) {
            const QString value = cell(sizeColumns[std::size_t(s)]);
            const int count = countOf(value);
            if (count < 0)
                bad = OrderListText::badCount(QString::fromLatin1(PortraitSizes[s].name), value);
            else
                counts[std::size_t(s)] += count;
        }
        if (!bad.isEmpty()) {
            problem(bad);
            continue;
        }
        bool any = false;
        for (int count : counts)
            any = any || count > 0;
        if (!any) {
            problem(OrderListText::nothingOrdered());
            continue;
        }

        const int portrait = matches.first();
        const auto known = orderOfPortrait.constFind(portrait);
        if (known == orderOfPortrait.cend()) {
            // A cell is at most 99, but its sum with a package can be more: 60 and 50 make 110. A
            // line refused here leaves no entry in orderOfPortrait, so a later line can still
            // start the portrait's order.
            QString over;
            for (int s = 0; s < PortraitSizeCount && over.isEmpty(); ++s) {
                if (counts[std::size_t(s)] > MaxCount)
                    over = OrderListText::tooMany(QString::fromLatin1(PortraitSizes[s].name), picture);
            }
            if (!over.isEmpty()) {
                problem(over);
                continue;
            }
            // The size before the append is the index the new order gets, so the insert has to
            // come first.
            orderOfPortrait.insert(portrait, result.orders.size());
            result.orders.append({portrait, record.line, cell(nameColumn), cell(idColumn), counts});
            continue;
        }
        PortraitOrder &order = result.orders[known.value()];
        // All sizes are checked before any is added, so a refused line leaves the order as it was.
        // With 95 already ordered, a line with 4 more passes and one with 5 does not.
        QString over;
        for (int s = 0; s < PortraitSizeCount && over.isEmpty(); ++s) {
            if (order.counts[std::size_t(s)] + counts[std::size_t(s)] > MaxCount)
                over = OrderListText::tooMany(QString::fromLatin1(PortraitSizes[s].name), picture);
        }
        if (!over.isEmpty()) {
            problem(over);
            continue;
        }
        for (int s = 0; s < PortraitSizeCount; ++s)
            order.counts[std::size_t(s)] += counts[std::size_t(s)];
        // The first line that gives a name or an order ID sets it; a different one on a later line
        // is passed over without a problem.
        if (order.name.isEmpty())
            order.name = cell(nameColumn);
        if (order.orderId.isEmpty())
            order.orderId = cell(idColumn);
    }
    return result;
}

} // namespace lf
