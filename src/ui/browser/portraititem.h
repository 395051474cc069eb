#pragma once

#include <QListWidgetItem>
#include <QString>

#include <memory>

// A row of the portrait list. Its paths (CanonicalPathRole, AbsolutePathRole)
// are put together when asked for from the entry's name and the folder's
// two paths, which every row shares; only a link keeps a path of its own
// (its target's). Two full paths kept in every row would cost half of it,
// and a folder may hold a hundred thousand. The roles are read-only.
class PortraitItem : public QListWidgetItem
{
public:
    // The folder's paths as listed, each ending in "/".
    struct Folder
    {
        QString canonical; // links resolved
        QString absolute;  // as the user named it
    };

    // name: the directory entry's own name; text: what the row shows;
    // target: the canonical path of a link's target, empty for a file.
    PortraitItem(const std::shared_ptr<const Folder> &folder, const QString &name, const QString &text,
                 const QString &target);

    QVariant data(int role) const override;
    QListWidgetItem *clone() const override;

private:
    std::shared_ptr<const Folder> m_folder;
    QString m_name;
    QString m_target;
};
