#include "core/config/configfile.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QSettings>
#include <QStringList>

namespace lf {

namespace {

constexpr quint32 NullCode = 0xffffffffu;      // a null container or string
constexpr quint32 ExtendedSize = 0xfffffffeu;  // a 64-bit size follows

// Value types whose stream form has a fixed size (or, for QUrl, reads its
// text in bounded steps); Qt's own reader handles them. Strings, byte arrays
// and containers are read here instead: Qt reserves room for the count a
// file claims, and allocates ahead of the data for a claimed length.
bool isPlainValueType(quint32 typeId)
{
    switch (typeId) {
    case QMetaType::UnknownType: // an invalid value: no data follows
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char16:
    case QMetaType::Char32:
    case QMetaType::QChar:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QUrl:
    case QMetaType::QUuid:
    case QMetaType::QRect:
    case QMetaType::QRectF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QLine:
    case QMetaType::QLineF:
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QColor: // colour model, then five 16-bit components
        return true;
    default:
        return false;
    }
}

class Reader
{
public:
    explicit Reader(QIODevice *device)
        : device(device)
        , in(device)
    {
        in.setVersion(ConfigStreamVersion);
        in.setByteOrder(QDataStream::BigEndian);
    }

    bool ok() const { return in.status() == QDataStream::Ok; }

    bool fail(QDataStream::Status status)
    {
        if (ok())
            in.setStatus(status);
        return false;
    }

    // A count or length as the stream writes it at this version: the null
    // marker gives -1, the extended marker a 64-bit size.
    bool readSize(qint64 *size)
    {
        quint32 first = 0;
        in >> first;
        if (!ok())
            return false;
        if (first == NullCode) {
            *size = -1;
        } else if (first == ExtendedSize) {
            qint64 extended = 0;
            in >> extended;
            if (!ok())
                return false;
            if (extended < 0)
                return fail(QDataStream::ReadCorruptData);
            *size = extended;
        } else {
            *size = first;
        }
        return true;
    }

    // A container's element count; a null container is refused as Qt does.
    bool readCount(qint64 *count)
    {
        if (!readSize(count))
            return false;
        if (*count < 0)
            return fail(QDataStream::ReadCorruptData);
        return true;
    }

    // Reads length bytes. A length beyond what the file still holds fails
    // before anything is allocated; a stream of unknown length is read in
    // bounded steps.
    bool readRaw(qint64 length, QByteArray *bytes)
    {
        if (!device->isSequential() && length > device->bytesAvailable())
            return fail(QDataStream::ReadPastEnd);
        constexpr qint64 Step = 1024 * 1024;
        bytes->clear();
        while (bytes->size() < length) {
            const qint64 done = bytes->size();
            const qint64 block = qMin(Step, length - done);
            bytes->resize(done + block);
            if (in.readRawData(bytes->data() + done, block) != block) {
                bytes->clear();
                return fail(QDataStream::ReadPastEnd);
            }
        }
        return true;
    }

    // A QString: byte length (the null marker for a null string), then
    // UTF-16 code units, big-endian.
    bool readString(QString *text)
    {
        qint64 length = 0;
        if (!readSize(&length))
            return false;
        if (length < 0) {
            *text = QString();
            return true;
        }
        if (length % 2)
            return fail(QDataStream::ReadCorruptData);
        QByteArray raw;
        if (!readRaw(length, &raw))
            return false;
        *text = QStringLiteral(""); // empty, not null
        text->resize(length / 2);
        const auto *units = reinterpret_cast<const uchar *>(raw.constData());
        QChar *out = text->data();
        for (qint64 i = 0; i < length / 2; ++i)
            out[i] = QChar(char16_t((units[2 * i] << 8) | units[2 * i + 1]));
        return true;
    }

    // A QByteArray: length (the null marker for a null array), then the bytes.
    bool readBytes(QByteArray *bytes)
    {
        qint64 length = 0;
        if (!readSize(&length))
            return false;
        if (length < 0) {
            *bytes = QByteArray();
            return true;
        }
        if (!readRaw(length, bytes))
            return false;
        if (bytes->isNull())
            *bytes = QByteArray(""); // empty, not null
        return true;
    }

    // QString and QByteArray values, read with the length checks above.
    bool readTextValue(quint32 typeId, QVariant *value)
    {
        quint32 id = 0;
        qint8 isNull = 0;
        in >> id >> isNull;
        if (!ok())
            return false;
        bool empty = false;
        if (typeId == QMetaType::QString) {
            QString text;
            if (!readString(&text))
                return false;
            empty = text.isNull();
            *value = QVariant(text);
        } else {
            QByteArray bytes;
            if (!readBytes(&bytes))
                return false;
            empty = bytes.isNull();
            *value = QVariant(bytes);
        }
        if (isNull && empty)
            *value = QVariant(QMetaType(int(typeId)));
        return true;
    }

    // Values whose stream form holds strings among fixed fields: the bytes
    // are walked first with the bounded readers here, then exactly those
    // bytes are handed to Qt's own reader.
    bool readDelegated(quint32 typeId, QVariant *value)
    {
        const qint64 start = device->pos();
        if (device->isSequential())
            return fail(QDataStream::ReadCorruptData);
        quint32 id = 0;
        qint8 isNull = 0;
        in >> id >> isNull;
        if (!ok())
            return false;
        QString text;
        switch (typeId) {
        case QMetaType::QDateTime: {
            qint64 julianDay = 0;
            quint32 msecs = 0;
            qint8 timeSpec = 0;
            in >> julianDay >> msecs >> timeSpec;
            if (!ok())
                return false;
            if (timeSpec == Qt::OffsetFromUTC) {
                qint32 offset = 0;
                in >> offset;
            } else if (timeSpec == Qt::TimeZone) {
                // A zone: its IANA id, or "OffsetFromUtc" and its fields.
                if (!readString(&text))
                    return false;
                if (text == QLatin1String("OffsetFromUtc")) {
                    // Its id, offset, name, abbreviation, territory, comment.
                    qint32 number = 0;
                    if (!readString(&text))
                        return false;
                    in >> number;
                    if (!ok() || !readString(&text) || !readString(&text))
                        return false;
                    in >> number;
                    if (!ok() || !readString(&text))
                        return false;
                }
            } else if (timeSpec != Qt::LocalTime && timeSpec != Qt::UTC) {
                return fail(QDataStream::ReadCorruptData);
            }
            break;
        }
        case QMetaType::QLocale:
            if (!readString(&text))
                return false;
            break;
        case QMetaType::QRegularExpression: {
            quint32 options = 0;
            if (!readString(&text))
                return false;
            in >> options;
            break;
        }
        default:
            return fail(QDataStream::ReadCorruptData);
        }
        if (!ok())
            return false;
        const qint64 end = device->pos();
        if (!device->seek(start))
            return fail(QDataStream::ReadCorruptData);
        QByteArray bytes;
        if (!readRaw(end - start, &bytes))
            return false;
        QDataStream copy(bytes);
        copy.setVersion(ConfigStreamVersion);
        copy.setByteOrder(QDataStream::BigEndian);
        copy >> *value;
        if (copy.status() != QDataStream::Ok || !copy.atEnd())
            return fail(QDataStream::ReadCorruptData);
        return true;
    }

    // The name of a type the reader refuses, for the user.
    void refuse(quint32 typeId)
    {
        const QMetaType type{int(typeId)};
        refusedType = type.isValid() && type.name() ? QString::fromLatin1(type.name())
                                                    : QStringLiteral("#%1").arg(typeId);
        if (typeId == QMetaType::User) {
            // Another program's own type: its name follows the id and the
            // null flag.
            const QByteArray head = device->peek(9);
            if (head.size() == 9) {
                const quint32 length = (quint32(uchar(head[5])) << 24) | (quint32(uchar(head[6])) << 16)
                    | (quint32(uchar(head[7])) << 8) | quint32(uchar(head[8]));
                if (length > 1 && length <= 256) {
                    const QByteArray name = device->peek(9 + length).mid(9, length - 1);
                    if (name.size() == qsizetype(length - 1))
                        refusedType = QString::fromLatin1(name);
                }
            }
        }
    }

    QString refusedType;

    bool readValue(QVariant *value, int depth)
    {
        QByteArray head = device->peek(4);
        if (head.size() < 4)
            return fail(QDataStream::ReadPastEnd);
        const quint32 typeId = (quint32(uchar(head[0])) << 24) | (quint32(uchar(head[1])) << 16)
            | (quint32(uchar(head[2])) << 8) | quint32(uchar(head[3]));

        if (typeId == QMetaType::QString || typeId == QMetaType::QByteArray)
            return readTextValue(typeId, value);
        if (isPlainValueType(typeId)) {
            in >> *value;
            return ok();
        }

        switch (typeId) {
        case QMetaType::QDateTime:
        case QMetaType::QLocale:
        case QMetaType::QRegularExpression:
            return readDelegated(typeId, value);
        case QMetaType::QStringList:
        case QMetaType::QByteArrayList:
        case QMetaType::QVariantList:
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            break;
        default:
            // A type whose data cannot be read without trusting the file
            // (pictures, fonts, types of other programs...).
            refuse(typeId);
            return fail(QDataStream::ReadCorruptData);
        }
        if (depth >= MaxConfigDepth)
            return fail(QDataStream::ReadCorruptData);

        quint32 id = 0;
        qint8 isNull = 0;
        in >> id >> isNull;
        if (!ok())
            return false;

        bool empty = false;
        switch (typeId) {
        case QMetaType::QStringList: {
            QStringList list;
            if (!readList(&list, [this](QString *s) { return readString(s); }))
                return false;
            empty = list.isEmpty();
            *value = QVariant(list);
            break;
        }
        case QMetaType::QByteArrayList: {
            QByteArrayList list;
            if (!readList(&list, [this](QByteArray *b) { return readBytes(b); }))
                return false;
            empty = list.isEmpty();
            *value = QVariant::fromValue(list);
            break;
        }
        case QMetaType::QVariantList: {
            QVariantList list;
            if (!readList(&list, [this, depth](QVariant *v) { return readValue(v, depth + 1); }))
                return false;
            empty = list.isEmpty();
            *value = QVariant(list);
            break;
        }
        case QMetaType::QVariantMap: {
            QVariantMap map;
            if (!readMap(&map, depth + 1))
                return false;
            empty = map.isEmpty();
            *value = QVariant(map);
            break;
        }
        case QMetaType::QVariantHash: {
            QVariantHash hash;
            if (!readMap(&hash, depth + 1))
                return false;
            empty = hash.isEmpty();
            *value = QVariant(hash);
            break;
        }
        }
        // A null container carries no elements; keep it null like Qt does.
        if (isNull && empty)
            *value = QVariant(QMetaType(int(typeId)));
        return true;
    }

    // Elements are appended one at a time: the claimed count never decides
    // how much memory is taken.
    template <typename List, typename ReadOne>
    bool readList(List *list, ReadOne readOne)
    {
        qint64 count = 0;
        if (!readCount(&count))
            return false;
        for (qint64 i = 0; i < count; ++i) {
            typename List::value_type element;
            if (!readOne(&element))
                return false;
            list->append(element);
        }
        return true;
    }

    template <typename Map>
    bool readMap(Map *map, int depth)
    {
        qint64 count = 0;
        if (!readCount(&count))
            return false;
        for (qint64 i = 0; i < count; ++i) {
            QString key;
            QVariant value;
            if (!readString(&key) || !readValue(&value, depth))
                return false;
            map->insert(key, value); // a repeated key keeps its later value
        }
        return true;
    }

private:
    QIODevice *device;
    QDataStream in;
};

} // namespace

bool writeConfigFile(QIODevice *device, const QVariantMap &config)
{
    QDataStream out(device);
    out.setVersion(ConfigStreamVersion);
    out.setByteOrder(QDataStream::BigEndian);
    out << config;
    return out.status() == QDataStream::Ok;
}

bool readConfigFile(QIODevice *device, QVariantMap *config)
{
    QString refusedType;
    return readConfigFile(device, config, &refusedType);
}

bool readConfigFile(QIODevice *device, QVariantMap *config, QString *refusedType)
{
    config->clear();
    refusedType->clear();
    Reader reader(device);
    QVariantMap map;
    if (!reader.readMap(&map, 0) || !reader.ok()) {
        *refusedType = reader.refusedType;
        return false;
    }
    *config = map;
    return true;
}

QVariantMap collectConfiguration(QSettings &store)
{
    QVariantMap config;
    const QStringList keys = store.allKeys();
    for (const QString &key : keys) {
        if (isPasswordSettingsKey(key))
            continue;
        config.insert(key, store.value(key));
    }
    return config;
}

bool isPasswordSettingsKey(const QString &key)
{
    const QString normalized = normalizedSettingsKey(key);
    return normalized == QLatin1String(PasswordSettingsKey) || normalized == QLatin1String(LedgerPasswordSettingsKey);
}

QString normalizedSettingsKey(const QString &key)
{
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

} // namespace lf
