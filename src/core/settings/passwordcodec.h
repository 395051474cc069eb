#pragma once

#include <QString>

// Turns the clear password into the value kept under settings/password and
// back. The settings record store is written against this, so it needs no
// keyring or cipher; PasswordVault is the program's codec.
class PasswordCodec
{
public:
    virtual ~PasswordCodec() = default;

    // Stores the secret where it belongs and returns the value to keep.
    virtual QString protect(const QString &clearPassword) = 0;
    // The clear password behind a stored value; empty when it cannot be read.
    // When the value names a secret that cannot be read now (a keyring that
    // is locked or away), problem, when given, takes a sentence saying so and
    // why; otherwise it is cleared.
    virtual QString reveal(const QString &storedValue, QString *problem = nullptr) = 0;
    // True when storedValue is a protected form (not empty, not plain text).
    virtual bool isProtected(const QString &storedValue) const = 0;
};
