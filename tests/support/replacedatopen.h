#pragma once

// Another program renaming a file over a picture at the moment the program
// has just opened it to read (what sync tools and downloads do): the read
// goes on with the file it opened, the name now names the other one.

#include "core/picture/picturereader.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <cstdio>

class ReplacedAtOpen
{
public:
    // On the first read of target, renames replacement over it. Install
    // while no picture is being read; the destructor removes the hook, and
    // must run once nothing reads either.
    ReplacedAtOpen(const QString &target, const QString &replacement)
        : m_target(QFileInfo(target).absoluteFilePath())
        , m_replacement(replacement)
    {
        PictureReader::setOpenedHookForTesting([this](const QString &path) {
            if (QFileInfo(path).absoluteFilePath() != m_target || m_done.exchange(true))
                return;
            m_renamed = std::rename(QFile::encodeName(m_replacement).constData(),
                                    QFile::encodeName(m_target).constData())
                        == 0;
        });
    }
    ~ReplacedAtOpen() { PictureReader::setOpenedHookForTesting({}); }
    ReplacedAtOpen(const ReplacedAtOpen &) = delete;
    ReplacedAtOpen &operator=(const ReplacedAtOpen &) = delete;

    // True once the replacement was renamed in during a read.
    bool renamed() const { return m_renamed; }

private:
    QString m_target;
    QString m_replacement;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_renamed{false};
};
