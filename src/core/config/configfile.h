#pragma once

#include <QVariantMap>

class QIODevice;
class QSettings;

namespace lf {

// Configuration files hold the QDataStream form of one QVariantMap from full
// settings keys ("group/key") to values: the entry count, then each key and
// value in ascending key order; big-endian, no header and no trailer.
//
// The stream version is fixed to Qt 6.8's default (QDataStream::Qt_6_8, 22)
// on both sides, whatever Qt the program is built with, so that files move
// between builds. For the value types a settings store holds, versions 20
// to 22 give the same bytes; 22 only adds a 64-bit form for sizes of 2^32-2
// and more, which no configuration reaches.
inline constexpr int ConfigStreamVersion = 22;

// The key of the account password, which never leaves the store in a file.
inline constexpr char PasswordSettingsKey[] = "settings/password";
// The key of the studio's print history server's password, kept the same way.
inline constexpr char LedgerPasswordSettingsKey[] = "ledger/password";

// True for the key of a password (however it is spelt): a value kept in
// protected form in the store and never written to a file.
bool isPasswordSettingsKey(const QString &key);

// Writes config to device. False when the stream reports an error.
bool writeConfigFile(QIODevice *device, const QVariantMap &config);

// Reads one configuration from device into config. Every value type a
// settings store holds that can be read without trusting a length from the
// file is read: numbers, flags, text, bytes, dates, times, date-times, URLs,
// UUIDs, geometry, colours, locales, patterns and lists and maps of them.
// On any error (short or corrupt data, a null count, any other value type,
// nesting deeper than MaxConfigDepth) returns false and leaves config empty.
// Counts and lengths from the file are never trusted for allocation: entries
// are read one by one, so memory stays in proportion to the bytes present.
// Bytes after the last entry are ignored; a repeated key keeps its later value.
bool readConfigFile(QIODevice *device, QVariantMap *config);
// The same; when the file is refused for a value of a type that is not
// imported, refusedType takes the type's name (otherwise it is cleared).
bool readConfigFile(QIODevice *device, QVariantMap *config, QString *refusedType);

// How deeply lists and maps may nest inside a value.
inline constexpr int MaxConfigDepth = 32;

// Every key and value of the store except the passwords.
QVariantMap collectConfiguration(QSettings &store);

// The key as the settings store files it: no empty sections, so "/a//b/"
// names "a/b". Used to recognise the password key however it is spelt.
QString normalizedSettingsKey(const QString &key);

} // namespace lf
