// Operable without a mouse and without sight: in every window, each element
// a person can operate has an accessible name that says what it is (not
// "..." or an empty label), and the Tab key reaches every enabled control.
// Whatever the forms hold is checked, so new controls are held to the same.
#include "support/everywindow.h"
#include "support/testmain.h"

#include "ui/browser/mainwindow.h"
#include "ui/preview/portraitview.h"
#include "ui/printing/printdialog.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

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
    void everyToolButtonOffersPress_data() { windows(); }
    void everyToolButtonOffersPress();
    void toolButtonActions_data();
    void toolButtonActions();
    void previewsAreImages();
    void previewDescribesPortraitAndCrop();
    void treeWithAPortraitSelected();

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

namespace {

QStringList actionsOf(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

// A portrait folder of two pictures of different shapes, with the crop
// frame shown.
QString useShapedPortraits(const QTemporaryDir &dir)
{
    QImage wide(1800, 2000, QImage::Format_RGB32);
    wide.fill(QColor(0xd9, 0x8c, 0x3f));
    wide.save(dir.filePath(QStringLiteral("Avery_1001_1.jpg")));
    QImage tall(1000, 2000, QImage::Format_RGB32);
    tall.fill(QColor(0x4f, 0x8f, 0xb8));
    tall.save(dir.filePath(QStringLiteral("Blake_1002_2.png")));
    QSettings store;
    store.setValue(QStringLiteral("settings/portrait_dir"), dir.path());
    store.setValue(QStringLiteral("settings/show_crop_frame"), true);
    return dir.path();
}

// One line per element: its role, name, description and actions, indented
// by depth.
void printTree(QAccessibleInterface *iface, QStringList *lines, int depth = 0)
{
    if (!iface || !iface->isValid() || iface->state().invisible || depth > 30)
        return;
    const QString description = iface->text(QAccessible::Description);
    const QStringList actions = actionsOf(iface);
    QString line = QString(2 * depth, QLatin1Char(' '))
        + QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()))
        + QStringLiteral(" \"%1\"").arg(iface->text(QAccessible::Name));
    if (!description.isEmpty())
        line += QStringLiteral(" | %1").arg(description);
    if (!actions.isEmpty())
        line += QStringLiteral(" [%1]").arg(actions.join(QStringLiteral(", ")));
    lines->append(line);
    for (int i = 0; i < iface->childCount(); ++i)
        printTree(iface->child(i), lines, depth + 1);
}

} // namespace

void TestAccessibility::everyToolButtonOffersPress()
{
    QFETCH(lf::test::WindowMaker, maker);
    QWidget *window = openWindow(maker);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QStringList without;
    for (QToolButton *button : window->findChildren<QToolButton *>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY(iface);
        if (!actionsOf(iface).contains(QAccessibleActionInterface::pressAction()))
            without << (button->objectName().isEmpty() ? iface->text(QAccessible::Name) : button->objectName());
    }
    QVERIFY2(without.isEmpty(), qPrintable(QStringLiteral("no press action: ") + without.join(QStringLiteral(", "))));
}

void TestAccessibility::toolButtonActions_data()
{
    QTest::addColumn<int>("popupMode");
    QTest::addColumn<bool>("withMenu");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QStringList>("actions"); // besides setting the focus
    QTest::addColumn<int>("role");
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString menu = QAccessibleActionInterface::showMenuAction();
    QTest::newRow("instant popup, no menu") << int(QToolButton::InstantPopup) << false << false << QStringList{press}
                                            << int(QAccessible::PushButton);
    QTest::newRow("delayed popup, no menu") << int(QToolButton::DelayedPopup) << false << false << QStringList{press}
                                            << int(QAccessible::PushButton);
    QTest::newRow("menu button popup, no menu")
        << int(QToolButton::MenuButtonPopup) << false << false << QStringList{press} << int(QAccessible::PushButton);
    QTest::newRow("instant popup, checkable") << int(QToolButton::InstantPopup) << false << true << QStringList{toggle}
                                              << int(QAccessible::CheckBox);
    // With a menu an instant popup shows it instead of pressing.
    QTest::newRow("instant popup, menu") << int(QToolButton::InstantPopup) << true << false << QStringList{menu}
                                         << int(QAccessible::ButtonMenu);
    QTest::newRow("delayed popup, menu") << int(QToolButton::DelayedPopup) << true << false
                                         << QStringList{menu, press} << int(QAccessible::ButtonDropDown);
    QTest::newRow("menu button popup, menu") << int(QToolButton::MenuButtonPopup) << true << false
                                             << QStringList{menu, press} << int(QAccessible::ButtonMenu);
}

void TestAccessibility::toolButtonActions()
{
    QFETCH(int, popupMode);
    QFETCH(bool, withMenu);
    QFETCH(bool, checkable);
    QFETCH(QStringList, actions);
    QFETCH(int, role);
    MainWindow main; // installs the program's interfaces
    QWidget host;
    auto *button = new QToolButton(&host);
    button->setText(QStringLiteral("&Go && see"));
    button->setPopupMode(QToolButton::ToolButtonPopupMode(popupMode));
    button->setCheckable(checkable);
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    if (withMenu)
        button->setMenu(&menu);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Go & see"));
    QStringList offered = actionsOf(iface);
    offered.removeAll(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(offered, actions);

    // The press (or toggle) clicks the button, as Space does.
    const QString press = actions.last();
    if (press == QAccessibleActionInterface::showMenuAction())
        return;
    QSignalSpy clicked(button, &QToolButton::clicked);
    iface->actionInterface()->doAction(press);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(button->isChecked(), checkable);
    button->setEnabled(false);
    QVERIFY(!actionsOf(iface).contains(press));
}

void TestAccessibility::previewsAreImages()
{
    mainWindow = std::make_unique<MainWindow>();
    PrintDialog printCenter(mainWindow.get());
    mainWindow->show();
    printCenter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&printCenter));
    for (QWidget *window : {static_cast<QWidget *>(mainWindow.get()), static_cast<QWidget *>(&printCenter)}) {
        auto *view = window->findChild<PortraitView *>(QStringLiteral("graphics_view"));
        QVERIFY(view);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        QVERIFY(iface->state().focusable);
        QVERIFY(isMeaningful(iface->text(QAccessible::Name)));
        QAccessibleImageInterface *image = iface->imageInterface();
        QVERIFY2(image, qPrintable(window->objectName()));
        QCOMPARE(image->imageDescription(), iface->text(QAccessible::Description));
    }
}

void TestAccessibility::previewDescribesPortraitAndCrop()
{
    QTemporaryDir dir;
    useShapedPortraits(dir);
    mainWindow = std::make_unique<MainWindow>();
    mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    auto *list = mainWindow->findChild<QListWidget *>(QStringLiteral("job_list"));
    auto *view = mainWindow->findChild<PortraitView *>(QStringLiteral("graphics_view"));
    QAccessibleInterface *preview = QAccessible::queryAccessibleInterface(view);
    QVERIFY(preview);
    QCOMPARE(preview->text(QAccessible::Name), QStringLiteral("Portrait preview"));
    mainWindow->waitForPicture();
    QCOMPARE(preview->text(QAccessible::Description),
             QStringLiteral("Avery_1001_1.jpg, crop 1600 × 2000 of 1800 × 2000"));

    // Each change is told (to assistive technology as well, when one listens).
    QSignalSpy told(&mainWindow->scene, &PortraitScene::shownChanged);
    list->setCurrentRow(1);
    mainWindow->waitForPicture();
    QCOMPARE(preview->text(QAccessible::Description),
             QStringLiteral("Blake_1002_2.png, crop 1000 × 1250 of 1000 × 2000"));
    QVERIFY(!told.isEmpty());

    // A smaller frame is told and named.
    told.clear();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Minus);
    const QString smaller = preview->text(QAccessible::Description);
    QVERIFY2(smaller.startsWith(QStringLiteral("Blake_1002_2.png, crop ")) && smaller.endsWith(QStringLiteral(" of 1000 × 2000"))
                 && !smaller.contains(QStringLiteral("1000 × 1250")),
             qPrintable(smaller));
    QCOMPARE(told.count(), 1);

    // Nothing shown: the form's description.
    list->clear();
    QCOMPARE(preview->text(QAccessible::Description), QStringLiteral("The current portrait and its crop frame"));
}

// The tree a screen reader walks, printed for a person to read.
void TestAccessibility::treeWithAPortraitSelected()
{
    QTemporaryDir dir;
    useShapedPortraits(dir);
    mainWindow = std::make_unique<MainWindow>();
    mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
    mainWindow->waitForPicture();
    QStringList lines;
    printTree(QAccessible::queryAccessibleInterface(mainWindow.get()), &lines);
    qInfo().noquote() << QStringLiteral("accessibility tree of the main window:\n") + lines.join(QLatin1Char('\n'));
    QVERIFY(lines.contains(
        QStringLiteral("        Graphic \"Portrait preview, 4:5 frame\" | Avery_1001_1.jpg, crop 1600 × 2000 of 1800 × 2000 [SetFocus]")));
    const QString press = QAccessibleActionInterface::pressAction();
    for (const char *name : {"Open", "Settings", "Print", "Exit", "Download", "Delete"}) {
        // PushButton's key is "Button", its other name.
        const QString button = QStringLiteral("Button \"%1\"").arg(QLatin1String(name));
        const bool found = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.trimmed().startsWith(button) && line.contains(press);
        });
        QVERIFY2(found, qPrintable(button));
    }
}

LF_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
