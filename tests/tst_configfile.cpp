// The configuration file: its exact bytes, round trips, and damaged or hostile
// files, which must fail cleanly without allocating what they claim.
#include "support/testmain.h"

#include "core/config/configfile.h"
#include "ui/config/configstore.h"
#include "ui/settings/passwordvault.h"

#include <QBuffer>
#include <QDataStream>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>

namespace {

// Builds configuration bytes by hand, independently of QDataStream, so that
// a change in Qt's serialisation shows up as a difference.
class Bytes
{
public:
    // Writes the most significant byte first, so 6 becomes 00 00 00 06. Each writer returns the
    // object itself, which lets a whole file be spelt as one chain in file order.
    Bytes &u32(quint32 v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            data.append(char((v >> shift) & 0xff));
        return *this;
    }
    // The cast keeps the two's complement bit pattern: -5 is written as ff ff ff fb.
    Bytes &i32(qint32 v) { return u32(quint32(v)); }
    Bytes &u64(quint64 v) { return u32(quint32(v >> 32)).u32(quint32(v)); }
    Bytes &u8(quint8 v)
    {
        data.append(char(v));
        return *this;
    }
    // Adds no length of its own. Where the format wants one, the caller writes it first, and may
    // make it disagree with the bytes that follow.
    Bytes &raw(const QByteArray &bytes)
    {
        data.append(bytes);
        return *this;
    }
    // QString: length in bytes, then UTF-16 code units, big-endian.
    Bytes &str(const QString &s)
    {
        // size() counts code units, so the length is twice that: "k" gives 00 00 00 02 00 6b. A
        // character outside the basic plane takes two units and four bytes.
        u32(quint32(s.size() * 2));
        for (QChar c : s)
            data.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        return *this;
    }
    // A QVariant's head: type id and null flag.
    Bytes &type(quint32 id, quint8 isNull = 0) { return u32(id).u8(isNull); }

    QByteArray data;
};

// A stream whose length is unknown to the reader, like a pipe.
class SequentialSource : public QIODevice
{
public:
    explicit SequentialSource(const QByteArray &bytes)
        : bytes(bytes)
    {
        // Opened here so that a source can be handed to the reader as soon as it is built.
        open(QIODevice::ReadOnly);
    }
    // For a sequential device QIODevice::size() reports just the bytes available now, so a length
    // claimed in the file can't be checked against the true total.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Clamped to what is left, so a reader asking for more than the array holds gets a short
        // read and nothing past its end is copied.
        const qint64 n = qMin(maxSize, bytes.size() - offset);
        memcpy(data, bytes.constData() + offset, size_t(n));
        offset += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 offset = 0;
};

// The counterpart of SequentialSource: a QBuffer is random access and knows its size. The caller's
// map goes through as it is, so tests can fill it first and see what the reader leaves in it.
bool read(const QByteArray &bytes, QVariantMap *config)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return lf::readConfigFile(&buffer, config);
}

// A failed write gives an empty array, which can't be confused with an empty configuration, since
// that takes four bytes.
QByteArray write(const QVariantMap &config)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!lf::writeConfigFile(&buffer, config))
        return {};
    return buffer.data();
}

// A small valid file of three entries.
QByteArray threeEntries()
{
    // 101 bytes in all: 4 for the count, then entries of 23, 39 and 35. A fixed-width value, a
    // list and a string give everyShortenedFileFails different places to cut.
    return Bytes()
        .u32(3)
        .str("a/int").type(QMetaType::Int).i32(-5)
        .str("b/list").type(QMetaType::QStringList).u32(2).str("x").str("yz")
        .str("c/text").type(QMetaType::QString).str("hello")
        .data;
}

} // namespace

class TestConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void exactBytes();
    void emptyConfigurationIsFourBytes();
    void roundTripKeepsTypes();
    void damagedFiles_data();
    void damagedFiles();
    void anotherProgramsTypeRefusedByName();
    void everyShortenedFileFails();
    void sequentialSource();
    void duplicateKeyKeepsLaterValue();
    void nestingIsBounded();
    void collectLeavesOutPassword();
    void storeProtectsPasswordHoweverSpelt();
};

// The expected bytes give type ids as plain numbers, such as 10 for QString and 21 for QSize, so a
// renumbered enum would fail here instead of changing both sides alike.
void TestConfigFile::exactBytes()
{
    QVariantMap config;
    config.insert("settings/show_menu", true);
    config.insert("printer/print_5x7", 7);
    // Eight code units, the last two a surrogate pair (d83d de00), hence the length of 16 in the
    // expected bytes.
    config.insert("Zeta/name", QString::fromUtf8("Ren\u00e9e \U0001F600"));
    config.insert("main_window/size", QSize(1201, 491));
    config.insert("about/pos", QPoint(-3, 40));
    // The explicit length is needed because the data starts with a zero byte, which would
    // otherwise end it at once.
    config.insert("main_window/split", QByteArray("\x00\xff", 2));

    // Ascending by UTF-16 code units: upper case before lower case.
    const QByteArray expected = Bytes()
        .u32(6)
        .str("Zeta/name").type(10).u32(16)
            .raw(QByteArray("\x00R\x00" "e\x00n\x00\xe9\x00" "e\x00 \xd8\x3d\xde\x00", 16))
        .str("about/pos").type(25).i32(-3).i32(40)
        .str("main_window/size").type(21).i32(1201).i32(491)
        .str("main_window/split").type(12).u32(2).raw(QByteArray("\x00\xff", 2))
        .str("printer/print_5x7").type(2).i32(7)
        .str("settings/show_menu").type(1).u8(1)
        .data;
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(write(config).toHex(' '), expected.toHex(' '));

    QVariantMap back;
    // Reads the hand-built bytes and not the writer's output, so a mistake shared by writer and
    // reader can't cancel itself out.
    QVERIFY(read(expected, &back));
    QCOMPARE(back, config);

    // Qt's own reader sees the same map at this version and at Qt 6.0's.
    for (int version : {int(QDataStream::Qt_6_0), lf::ConfigStreamVersion}) {
        QDataStream in(expected);
        // The version decides how values are decoded, so it has to be set before anything is
        // extracted.
        in.setVersion(version);
        QVariantMap byQt;
        in >> byQt;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(byQt, config);
    }
}

void TestConfigFile::emptyConfigurationIsFourBytes()
{
    QCOMPARE(write({}), QByteArray(4, '\0'));
    // Starts with an entry to show that a successful read replaces the map's contents and does not
    // add to them.
    QVariantMap back{{"left", "over"}};
    QVERIFY(read(QByteArray(4, '\0'), &back));
    QVERIFY(back.isEmpty());
}

void TestConfigFile::roundTripKeepsTypes()
{
    QVariantMap nested{{"k", 1.5}, {"l", QVariantList{QString("s"), QStringList{"t"}}}};
    QVariantMap config{
        {"g/bool", false},
        {"g/int", qint32(-2147483647 - 1)},
        {"g/uint", 4000000000u},
        {"g/longlong", qint64(1) << 40},
        {"g/double", 0.1},
        {"g/string", QString("text")},
        {"g/nullstring", QString()},
        {"g/emptystring", QString("")},
        {"g/bytes", QByteArray("\0\1\2", 3)},
        {"g/nullbytes", QByteArray()},
        {"g/emptybytes", QByteArray("")},
        {"g/nullvariantstring", QVariant(QMetaType::fromType<QString>())},
        {"g/strings", QStringList{"a", "", "c"}},
        {"g/emptystrings", QStringList{}},
        {"g/list", QVariantList{1, "two", QSize(3, 4)}},
        {"g/map", nested},
        {"g/hash", QVariantHash{{"h", QPoint(1, 2)}}},
        {"g/rect", QRect(1, 2, 3, 4)},
        {"g/invalid", QVariant()},
        {"g/bytelist", QVariant::fromValue(QByteArrayList{"x", "y"})},
        {"g/date", QDate(2026, 12, 21)},
        {"g/time", QTime(13, 14, 15, 16)},
        {"g/local", QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::LocalTime)},
        {"g/utc", QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC)},
        {"g/offset", QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::OffsetFromUTC, 3600)},
        {"g/zone", QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone("Europe/Berlin"))},
        {"g/fixedzone", QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone(-5 * 3600))},
        {"g/url", QUrl("https://example.com/a?b")},
    };
    QVariantMap back;
    const QByteArray bytes = write(config);
    QVERIFY(read(bytes, &back));
    // Checked before the loop, which walks the original's keys and so would not notice an extra
    // entry in the map read back.
    QCOMPARE(back.keys(), config.keys());
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        // Equality alone is too weak here: QVariant compares numbers across types, so an int 1
        // equals an unsigned 1.
        QCOMPARE(back.value(it.key()).metaType(), it.value().metaType());
        QCOMPARE(back.value(it.key()), it.value());
    }
    // Catches what the comparisons above let through. A null QString equals an empty one but is
    // stored as ffffffff instead of a zero length, and date-times compare by instant, whatever
    // their time zone.
    QCOMPARE(write(back), bytes);
}

void TestConfigFile::damagedFiles_data()
{
    // damagedFiles fetches these columns by name and type. Rows that must fail expect 0 entries,
    // as the map has to be empty after a refusal.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("entries");

    const QByteArray one = Bytes().u32(1).str("a/b").type(QMetaType::Bool).u8(1).data;
    // No bytes at all is a failure, while a count of zero further down is a valid empty
    // configuration.
    QTest::newRow("zero bytes") << QByteArray() << false << 0;
    QTest::newRow("short count") << QByteArray(3, '\0') << false << 0;
    QTest::newRow("count 0") << Bytes().u32(0).data << true << 0;
    QTest::newRow("count 0, extra bytes") << Bytes().u32(0).raw("garbage").data << true << 0;
    QTest::newRow("one entry") << one << true << 1;
    QTest::newRow("extra bytes after the last entry") << one + QByteArray(100, '\xff') << true << 1;
    // ffffffff is QDataStream's marker for a null container, not a number of entries.
    QTest::newRow("null count") << Bytes().u32(0xffffffff).data << false << 0;
    // The first entry is complete, yet it must not survive the failure on the missing second one.
    QTest::newRow("count larger than entries")
        << Bytes().u32(2).str("a/b").type(QMetaType::Bool).u8(1).data << false << 0;
    // fffffff0 lies below the two special markers, so it is an ordinary count of over four
    // thousand million entries.
    QTest::newRow("huge count") << Bytes().u32(0xfffffff0).str("a").type(1).u8(0).data << false << 0;
    // fffffffe announces a 64-bit count after it. Here that is 1, so the long form is accepted
    // even where the short one would do.
    QTest::newRow("extended count, small")
        << Bytes().u32(0xfffffffe).u64(1).str("a/b").type(QMetaType::Int).i32(3).data << true << 1;
    QTest::newRow("extended count, huge") << Bytes().u32(0xfffffffe).u64(quint64(1) << 62).data << false << 0;
    // All bits set reads as -1 once the count is taken as signed.
    QTest::newRow("extended count, negative") << Bytes().u32(0xfffffffe).u64(~quint64(0)).data << false << 0;
    // An even length, so it can't be refused as half a code unit. It claims about 2 GB where two
    // bytes follow.
    QTest::newRow("huge key length") << Bytes().u32(1).u32(0x7ffffffe).raw("ab").data << false << 0;
    QTest::newRow("odd key length") << Bytes().u32(1).u32(3).raw("abc").type(1).u8(0).data << false << 0;
    QTest::newRow("huge string value")
        << Bytes().u32(1).str("k").type(QMetaType::QString).u32(0xfffffff0).data << false << 0;
    QTest::newRow("huge byte array value")
        << Bytes().u32(1).str("k").type(QMetaType::QByteArray).u32(0xfffffff0).data << false << 0;
    QTest::newRow("huge string list")
        << Bytes().u32(1).str("k").type(QMetaType::QStringList).u32(0xfffffff0).str("x").data << false << 0;
    QTest::newRow("huge variant list")
        << Bytes().u32(1).str("k").type(QMetaType::QVariantList).u32(0xfffffff0).type(1).u8(1).data << false << 0;
    QTest::newRow("huge nested map")
        << Bytes().u32(1).str("k").type(QMetaType::QVariantMap).u32(0xfffffff0).data << false << 0;
    QTest::newRow("null string list")
        << Bytes().u32(1).str("k").type(QMetaType::QStringList).u32(0xffffffff).data << false << 0;
    // The twelve bytes are the date (eight) and the time (four). The byte after them says which
    // kind of time it is, and 9 is none of them.
    QTest::newRow("date-time of no known kind")
        << Bytes().u32(1).str("k").type(QMetaType::QDateTime).raw(QByteArray(12, '\0')).u8(9).data << false << 0;
    QTest::newRow("date-time cut short")
        << Bytes().u32(1).str("k").type(QMetaType::QDateTime).raw(QByteArray(6, '\0')).data << false << 0;
    // Kind 3 is a named time zone, so a string with its own length follows, and that length needs
    // checking too.
    QTest::newRow("date-time zone name cut short") << Bytes().u32(1).str("k").type(QMetaType::QDateTime)
                                                        .raw(QByteArray(12, '\0')).u8(3).u32(0x7ffffff0).data
                                                 << false << 0;
    QTest::newRow("variant in variant")
        << Bytes().u32(1).str("k").type(QMetaType::QVariant).type(1).u8(1).data << false << 0;
    QTest::newRow("easing curve") << Bytes().u32(1).str("k").type(QMetaType::QEasingCurve).u8(0).data << false << 0;
    QTest::newRow("user type")
        << Bytes().u32(1).str("k").type(QMetaType::User).u32(4).raw("QPen").data << false << 0;
    QTest::newRow("unregistered type id") << Bytes().u32(1).str("k").type(9999).u32(0).data << false << 0;
    // Ends after the type id, before the null flag.
    QTest::newRow("truncated value head") << Bytes().u32(1).str("k").u32(10).data << false << 0;
}

void TestConfigFile::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, entries);
    // The stale entry must be gone in both outcomes: replaced by the file's entries on success,
    // cleared on failure.
    QVariantMap config{{"stale", 1}};
    QCOMPARE(read(bytes, &config), ok);
    QCOMPARE(config.size(), entries);
}

void TestConfigFile::everyShortenedFileFails()
{
    const QByteArray whole = threeEntries();
    QVariantMap config;
    QVERIFY(read(whole, &config));
    QCOMPARE(config.size(), 3);
    QCOMPARE(config.value("b/list").toStringList(), QStringList({"x", "yz"}));
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        QVERIFY2(!read(whole.left(cut), &config), qPrintable(QString("cut at %1").arg(cut)));
        // Entries read before the cut must not remain. A cut at 50, for example, comes after the
        // whole first entry, which ends at byte 27.
        QVERIFY(config.isEmpty());
    }
}

void TestConfigFile::sequentialSource()
{
    const auto readSequential = [](const QByteArray &bytes, QVariantMap *config) {
        SequentialSource source(bytes);
        return lf::readConfigFile(&source, config);
    };
    QVariantMap config;
    QVERIFY(readSequential(threeEntries(), &config));
    QCOMPARE(config.value("c/text"), QVariant(QString("hello")));
    // The string claims nearly 2 GB, and six bytes follow. With no device size to compare against,
    // the reader has to find the end by reading.
    QVERIFY(!readSequential(Bytes().u32(1).str("k").type(QMetaType::QString).u32(0x7ffffffe).str("x").data, &config));
    QVERIFY(config.isEmpty());
}

void TestConfigFile::duplicateKeyKeepsLaterValue()
{
    const QByteArray bytes = Bytes()
        .u32(3)
        .str("a").type(QMetaType::Int).i32(1)
        .str("b").type(QMetaType::Int).i32(2)
        .str("a").type(QMetaType::QString).str("later")
        .data;
    QVariantMap config;
    QVERIFY(read(bytes, &config));
    // The file's count is 3 but the map holds 2 entries. The later "a" replaces both the value and
    // its type, int to string.
    QCOMPARE(config.size(), 2);
    QCOMPARE(config.value("a"), QVariant(QString("later")));
}

void TestConfigFile::nestingIsBounded()
{
    // Builds one entry whose value is a list holding a list, and so on for depth levels, with an
    // int innermost. A level costs 9 bytes, so 200000 of them make about 1.8 MB.
    const auto nested = [](int depth) {
        Bytes b;
        b.u32(1).str("k");
        for (int i = 0; i < depth; ++i)
            b.type(QMetaType::QVariantList).u32(1);
        b.type(QMetaType::Int).i32(9);
        return b.data;
    };
    QVariantMap config;
    // The limit itself is still accepted; the next line shows that one level more is refused.
    QVERIFY(read(nested(lf::MaxConfigDepth), &config));
    QVERIFY(!read(nested(lf::MaxConfigDepth + 1), &config));
    // Deep enough to overflow the stack if depth were unchecked.
    QVERIFY(!read(nested(200000), &config));
}

void TestConfigFile::collectLeavesOutPassword()
{
    QSettings store;
    // The default store persists between tests, so it is emptied before use and again at the end.
    store.clear();
    store.setValue("settings/password", "keyring:v1");
    store.setValue("settings/account_id", "acct");
    // Kept although its last part is "password": the exclusion goes by the full key, not by the
    // name.
    store.setValue("other/password", "kept");
    store.setValue("ledger/password", "keyring:v1");
    store.setValue("ledger/host", "db.studio.example");
    const QVariantMap config = lf::collectConfiguration(store);
    QCOMPARE(config.keys(), QStringList({"ledger/host", "other/password", "settings/account_id"}));
    // Looks for "settings/p" as UTF-16, starting at the low byte of the first letter: ten letters
    // with nine zeros between them make 19 bytes. "settings/account_id" does not match it.
    QVERIFY(!write(config).contains(QByteArray("s\0e\0t\0t\0i\0n\0g\0s\0/\0p", 19)));
    store.clear();
}

void TestConfigFile::storeProtectsPasswordHoweverSpelt()
{
    // The account's password and the studio's print history server's, each
    // in its own vault.
    const struct
    {
        QString spelt;
        QString key;
    } keys[] = {{"settings/password", "settings/password"},
                {"/settings//password/", "settings/password"},
                {"ledger/password", "ledger/password"},
                {"//ledger/password", "ledger/password"}};
    for (const auto &key : keys) {
        QSettings store;
        store.clear();
        lf::storeConfiguration(store, {{key.spelt, "s3cret"}, {"settings/account_id", "acct"}});
        // Expects the normalised key, however many slashes the incoming one had. Sorting is needed
        // because "settings/password" comes after "settings/account_id" but "ledger/password"
        // before it.
        QStringList expected{key.key, "settings/account_id"};
        expected.sort();
        QCOMPARE(store.allKeys(), expected);
        const QString stored = store.value(key.key).toString();
        // The stored text is checked in three ways: it does not contain the password, its form is
        // not plain, and the vault for the normalised key gives the password back.
        QVERIFY(!stored.contains("s3cret"));
        QVERIFY(PasswordVault::formOf(stored) != PasswordVault::Form::Plain);
        QCOMPARE(PasswordVault(key.key).reveal(stored), QString("s3cret"));
        store.clear();
    }
}

void TestConfigFile::anotherProgramsTypeRefusedByName()
{
    // A type of another program's own: its id, the null flag, its name.
    const QByteArray bytes =
        Bytes().u32(1).str("k").type(QMetaType::User).u32(11).raw(QByteArray("Acme::Shoe", 11)).u32(7).data;
    // Opened by hand because the read() helper does not pass on the third argument, which receives
    // the refused type's name.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QVariantMap config;
    QString refused;
    QVERIFY(!lf::readConfigFile(&buffer, &config, &refused));
    // The stored length of 11 includes the terminating zero, while the reported name is the ten
    // characters without it.
    QCOMPARE(refused, QStringLiteral("Acme::Shoe"));
}

LF_TEST_MAIN(TestConfigFile)
#include "tst_configfile.moc"
