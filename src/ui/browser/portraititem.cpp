/*
 * Answers a portrait row's data on demand: paths are joined from the shared folder and the row's
 * name, the print mark is fetched from the main window, and the rest is left to the base class.
 */
#include "ui/browser/portraititem.h"

#include "core/ledger/ledgerentry.h"
#include "ui/browser/mainwindow.h"

#include <QListWidget>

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
    case PrintedMarkRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // Asked of the print history as the row is drawn or read out: a row
        // keeps nothing of it.
        const auto *window = listWidget() ? qobject_cast<const MainWindow *>(listWidget()->window()) : nullptr;
        // An item not yet in a list, or in one outside a main window, has no history to ask and
        // gets a default mark.
        const lf::PrintedMark mark = window ? window->printedMark(m_name) : lf::PrintedMark();
        if (role == PrintedMarkRole)
            return (mark.printed ? 1 : 0) | (mark.failed ? 2 : 0);
        if (mark.printed || mark.failed)
            return mark.text();
        // Without a print on record, the row keeps its ordinary tooltip and description.
        return QListWidgetItem::data(role);
    }
    default:
        return QListWidgetItem::data(role);
    }
}

QListWidgetItem *PortraitItem::clone() const
{
    // The copy shares the folder's paths with the original.
    return new PortraitItem(*this);
}
