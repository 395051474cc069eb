#include "ui/app/accessibleinterfaces.h"

#include "ui/preview/portraitscene.h"
#include "ui/preview/portraitview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

namespace {

// A button text without its mnemonic marks ("&Open" is "Open", "&&" is "&").
QString withoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            plain.append(text.at(i));
        } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            plain.append(QLatin1Char('&'));
            ++i;
        }
    }
    return plain;
}

class ToolButtonInterface : public QAccessibleWidget
{
public:
    explicit ToolButtonInterface(QToolButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        const QToolButton *b = button();
        if (b->menu())
            return b->popupMode() == QToolButton::DelayedPopup ? QAccessible::ButtonDropDown : QAccessible::ButtonMenu;
        return b->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        const QToolButton *b = button();
        st.pressed = b->isDown();
        st.checkable = b->isCheckable();
        st.checked = b->isChecked();
        st.hotTracked = b->autoRaise();
        st.hasPopup = b->menu() != nullptr;
        return st;
    }

    QString text(QAccessible::Text t) const override
    {
        const QToolButton *b = button();
        QString str;
        switch (t) {
        case QAccessible::Name:
            str = b->accessibleName();
            if (str.isEmpty())
                str = withoutMnemonic(b->text());
            break;
        case QAccessible::Accelerator:
            str = b->shortcut().isEmpty() ? QKeySequence::mnemonic(b->text()).toString(QKeySequence::NativeText)
                                          : b->shortcut().toString(QKeySequence::NativeText);
            break;
        default:
            break;
        }
        return str.isEmpty() ? QAccessibleWidget::text(t) : str;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        const QToolButton *b = button();
        if (b->isEnabled()) {
            if (b->menu())
                names << showMenuAction();
            // An instant popup turns a press into showing the menu; without
            // a menu a press is a press.
            if (!b->menu() || b->popupMode() != QToolButton::InstantPopup)
                names << (b->isCheckable() ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        QToolButton *b = button();
        if (!b->isEnabled())
            return;
        if (name == pressAction() || name == toggleAction())
            b->click();
        else if (name == showMenuAction())
            b->showMenu();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if ((name == pressAction() || name == toggleAction()) && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }
};

class PreviewInterface : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit PreviewInterface(PortraitView *view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            if (const auto *portraits = qobject_cast<const PortraitScene *>(view()->scene())) {
                const QString shown = portraits->shownDescription();
                if (!shown.isEmpty())
                    return shown;
            }
        }
        // The name says how the frame stands and where its trims sit, after
        // the view's own name when it has one.
        if (t == QAccessible::Name) {
            if (const auto *portraits = qobject_cast<const PortraitScene *>(view()->scene())) {
                const QString framed = portraits->frameDescription();
                const QString own = QAccessibleWidget::text(t);
                if (!framed.isEmpty())
                    return own.isEmpty() ? framed : own + QStringLiteral(", ") + framed;
            }
        }
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }

    // Where the picture (or page) lies on the screen, within the view.
    QRect imageArea() const
    {
        const PortraitView *v = view();
        if (!v->scene() || !v->isVisible())
            return QRect();
        const QRect inView = v->mapFromScene(v->sceneRect()).boundingRect() & v->viewport()->rect();
        return inView.translated(v->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QSize imageSize() const override { return imageArea().size(); }
    QPoint imagePosition() const override { return imageArea().topLeft(); }

private:
    PortraitView *view() const { return static_cast<PortraitView *>(widget()); }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Asked from the most derived class up: a PortraitView is asked as such
    // before as a scroll area.
    if (className == QLatin1String("PortraitView"))
        return new PreviewInterface(static_cast<PortraitView *>(object));
    if (className == QLatin1String("QToolButton"))
        return new ToolButtonInterface(static_cast<QToolButton *>(object));
    return nullptr;
}

} // namespace

namespace lf {

void installAccessibleInterfaces()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace lf
