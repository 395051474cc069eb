// Operable without a mouse and without sight: in every window, each element
// a person can operate has an accessible name that says what it is (not
// "..." or an empty label), and the Tab key reaches every enabled control.
// Whatever the forms hold is checked, so new controls are held to the same.
#include "support/everywindow.h"
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

#include <memory>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyElementNamed_data() { windows(); }
    void everyElementNamed();
    void tabReachesEveryControl_data() { windows(); }
    void tabReachesEveryControl();

private:
    static void windows();
    QWidget *openWindow(const lf::test::WindowMaker &maker);
    std::unique_ptr<MainWindow> mainWindow;
};

Q_DECLARE_METATYPE(lf::test::WindowMaker)

namespace {

bool isInteractive(QAccessibleInterface *iface)
{
    // The previews: the portrait with its crop frame is operated with keys.
    if (iface->object() && iface->object()->inherits("QGraphicsView"))
        return true;
    switch (iface->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    case QAccessible::ScrollBar: // a view's own scroll bars, named by their view
        return false;
    default:
        return iface->state().focusable;
    }
}

// A name says something when it has a letter or a digit.
bool isMeaningful(const QString &name)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]"));
    return name.contains(word);
}

QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    QString where;
    for (QObject *o = object; o; o = o->parent()) {
        if (!o->objectName().isEmpty()) {
            where = o->objectName();
            break;
        }
    }
    return QStringLiteral("%1 (role %2, in %3, name \"%4\")")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("item"))
        .arg(int(iface->role()))
        .arg(where, iface->text(QAccessible::Name));
}

// Every visible element below iface; the cells of a table or list and the
// viewport of a preview count as one element with their view, which carries
// the name.
void collectUnnamed(QAccessibleInterface *iface, QStringList *unnamed, int depth = 0)
{
    if (!iface || !iface->isValid() || iface->state().invisible || depth > 40)
        return;
    if (isInteractive(iface) && !isMeaningful(iface->text(QAccessible::Name)))
        unnamed->append(describe(iface));
    const QAccessible::Role role = iface->role();
    if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree
        || (iface->object() && iface->object()->inherits("QGraphicsView")))
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), unnamed, depth + 1);
}

} // namespace

void TestAccessibility::initTestCase()
{
    lf::test::usePortraitFolder();
}

void TestAccessibility::cleanup()
{
    mainWindow.reset();
}

void TestAccessibility::windows()
{
    QTest::addColumn<lf::test::WindowMaker>("maker");
    for (const lf::test::WindowMaker &maker : lf::test::everyWindow())
        QTest::newRow(maker.name) << maker;
}

QWidget *TestAccessibility::openWindow(const lf::test::WindowMaker &maker)
{
    mainWindow = std::make_unique<MainWindow>();
    mainWindow->menuBar()->show();
    QWidget *window = maker.make(mainWindow.get());
    window->show();
    return window;
}

void TestAccessibility::everyElementNamed()
{
    QFETCH(lf::test::WindowMaker, maker);
    QWidget *window = openWindow(maker);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    QVERIFY(isMeaningful(root->text(QAccessible::Name)));
    QVERIFY(root->childCount() > 0);
    QStringList unnamed;
    collectUnnamed(root, &unnamed);
    QVERIFY2(unnamed.isEmpty(),
             qPrintable(QStringLiteral("without an accessible name (set accessibleName in the form, "
                                       "or a buddy label):\n  ")
                        + unnamed.join(QStringLiteral("\n  "))));
}

void TestAccessibility::tabReachesEveryControl()
{
    QFETCH(lf::test::WindowMaker, maker);
    QWidget *window = openWindow(maker);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The controls a keyboard user must reach: every visible, enabled widget
    // whose accessible element is interactive.
    QSet<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != window || w->focusProxy())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (iface && iface->role() != QAccessible::MenuBar && iface->role() != QAccessible::ScrollBar
            && isInteractive(iface)) {
            controls.insert(w);
        }
    }
    QVERIFY(!controls.isEmpty());

    // Tab round the window until the focus comes back where it started.
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        QTest::keyClick(window, Qt::Key_Tab);
    QWidget *first = QApplication::focusWidget();
    QVERIFY(first);
    QSet<QWidget *> reached;
    for (int i = 0; i < 4 * int(controls.size()) + 4; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        for (QWidget *w = focus; w && w != window; w = w->parentWidget())
            reached.insert(w);
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == first)
            break;
    }

    QStringList missed;
    for (QWidget *w : std::as_const(controls)) {
        if (!reached.contains(w))
            missed.append(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName());
    }
    missed.sort();
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("Tab never reaches: ") + missed.join(QStringLiteral(", "))));
}

LF_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
