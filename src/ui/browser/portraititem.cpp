#include "ui/browser/portraititem.h"

#include "ui/browser/mainwindow.h"

PortraitItem::PortraitItem(const std::shared_ptr<const Folder> &folder, const QString &name, const QString &text,
                           const QString &target)
    : QListWidgetItem(text, nullptr, QListWidgetItem::UserType)
    , m_folder(folder)
    , m_name(name)
    , m_target(target)
{
}

QVariant PortraitItem::data(int role) const
{
    switch (role) {
    case CanonicalPathRole:
        return m_target.isEmpty() ? m_folder->canonical + m_name : m_target;
    case AbsolutePathRole:
        return m_folder->absolute + m_name;
    default:
        return QListWidgetItem::data(role);
    }
}

QListWidgetItem *PortraitItem::clone() const
{
    return new PortraitItem(*this);
}
