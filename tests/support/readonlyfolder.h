#pragma once

// A folder that really refuses to have entries added or taken out, for as
// long as the object lives. Folder permissions do not stop root, so for root
// the folder is made immutable (ext4 and most Linux file systems) or, where
// that is not possible, mounted read-only over itself; for anyone else its
// write permission is taken away.

#include <QByteArray>
#include <QString>

namespace lf::test {

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Whether the folder refuses now; when not, why none of the ways worked
    // (for a QSKIP).
    bool refuses() const { return way != Way::None; }
    QString failure() const { return why; }

private:
    enum class Way { None, Permissions, Immutable, Mount };
    bool makeImmutable(bool on);
    bool checkRefuses() const;

    QByteArray native;
    Way way = Way::None;
    QString why;
};

} // namespace lf::test
