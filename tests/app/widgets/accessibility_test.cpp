/*
 * Checks what assistive tools read from the widget kit and from Qt widgets through QAccessible:
 * roles, names, actions, states, children and focus. initTestCase must run first, because it sets
 * the kit up and maps two test classes to the CheckBox role before any interface is queried. The
 * tests query interfaces with face(). The anonymous-namespace helpers walk the accessible tree
 * depth first to gather button names and focused objects, and checkWord turns check states into
 * the words the expectations use. Presses and toggles sent through action interfaces are expected
 * to take effect only after the event loop runs, so those tests first assert that nothing happened
 * and then wait with QTRY.
 */
#include "kitaccessible.h"
#include "kitbuttonaccessible.h"
#include "modaldriver.h"
#include "widgetkit.h"
#include "xbusyindicator.h"
#include "xcombobox.h"
#include "xdialog.h"
#include "xdiybtn.h"
#include "ximagebox.h"
#include "xlabel.h"
#include "xmessagebox.h"
#include "xpushbutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QListView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

// A painted control of another library, registered as later windows will.
class PaintedSwitch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checkable READ isCheckable CONSTANT)
    Q_PROPERTY(bool checked READ isChecked)

public:
    // Checkability and the checked value are visible only as properties, and click() is the only
    // way to change m_on. It is invocable through the meta-object, not a slot.
    bool isCheckable() const { return true; }
    bool isChecked() const { return m_on; }
    Q_INVOKABLE void click() { m_on = !m_on; }

private:
    // The switch starts off, so a new instance reads unchecked.
    bool m_on = false;
};

// A tri-state box whose class is registered, as the data-type page's are.
class RegisteredBox : public QCheckBox
{
    Q_OBJECT
};

// German for the two names the kit gives itself.
class GermanNames : public QTranslator
{
public:
    // Only the "QObject" context is answered. Returning an empty QString means "not translated",
    // so Qt falls back to the source text for everything else.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(source, "Close") == 0)
            return QStringLiteral("Schlie\u00dfen");
        if (qstrcmp(source, "Loading") == 0)
            return QStringLiteral("Wird geladen");
        return QString();
    }
    // With no file loaded, the base QTranslator would report itself empty, so this override
    // reports non-empty.
    bool isEmpty() const override { return false; }
};

// A card of a page, derived from the kit's card without a registration of its own.
class CategoryCard : public XDiyBtn
{
    Q_OBJECT
};

namespace
{
    QAccessibleInterface *face(QObject *object)
    {
        // This returns null for an object with no interface. Most tests dereference the result
        // directly, so a missing interface ends the test.
        return QAccessible::queryAccessibleInterface(object);
    }

    QStringList actionsOf(QObject *object)
    {
        QAccessibleInterface *iface = face(object);
        // An empty list comes back when the object has no interface or no action interface, so
        // contains() checks simply fail.
        return iface && iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
    }

    // "checked", "mixed" or "" as assistive tools read the states.
    QString checkWord(const QAccessible::State &state)
    {
        // Both flags set at once reads "both", so the state cannot match an expected "checked" or
        // "mixed".
        if (state.checked && state.checkStateMixed)
            return QStringLiteral("both");
        return state.checked ? QStringLiteral("checked") : state.checkStateMixed ? QStringLiteral("mixed") : QString();
    }

    QStandardItem *checkableRow(const QString &name, Qt::CheckState state)
    {
        // The caller takes ownership. QStandardItemModel::appendRow then owns the item.
        auto *item = new QStandardItem(name);
        item->setCheckable(true);
        item->setCheckState(state);
        return item;
    }

    // Role and name of every button below iface.
    void collectButtons(QAccessibleInterface *iface, QList<QPair<QAccessible::Role, QString>> &out)
    {
        // The walk is depth first and a node comes before its children, so buttons are gathered in
        // tree order. The message-box test compares that order. Null children are skipped.
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (!child)
                continue;
            if (child->role() == QAccessible::Button || child->role() == QAccessible::PushButton)
                out << qMakePair(child->role(), child->text(QAccessible::Name));
            collectButtons(child, out);
        }
    }
    // Every object below iface (its own included) that reads focused.
    void collectFocused(QAccessibleInterface *iface, QStringList &out, int depth = 0)
    {
        // A null interface stops the walk, and the depth limit cuts recursion off below 21 levels.
        if (!iface || depth > 20)
            return;
        if (iface->state().focused)
            out << iface->text(QAccessible::Name);
        for (int i = 0; i < iface->childCount(); ++i)
            collectFocused(iface->child(i), out, depth + 1);
    }

    QStringList focusedIn(QWidget *window)
    {
        // The walk starts at the window's own interface, so the window itself is counted if it
        // reads focused.
        QStringList out;
        collectFocused(face(window), out);
        return out;
    }
}

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The registrations map class names to roles. They have to exist before the first
        // interface of those classes is created, since Qt caches interfaces per object.
        initWidgetKit();
        KitAccessible::registerClass("PaintedSwitch", QAccessible::CheckBox);
        KitAccessible::registerClass("RegisteredBox", QAccessible::CheckBox);
    }

    void rolesNamesAndActions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("actions");
        // The action names come from Qt rather than being written out, so the expectations match
        // whatever strings Qt uses.
        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        QTest::newRow("card") << "card" << int(QAccessible::Button) << "Photos" << QStringList {press, toggle};
        QTest::newRow("derived card") << "derived" << int(QAccessible::Button) << "Notes" << QStringList {press, toggle};
        // An empty action list makes the test check that press is absent, not that there are no
        // actions at all.
        QTest::newRow("busy indicator") << "busy" << int(QAccessible::Animation) << "Loading" << QStringList();
        QTest::newRow("image") << "image" << int(QAccessible::Graphic) << "" << QStringList();
        QTest::newRow("push button: Qt's own") << "push" << int(QAccessible::Button) << "Recover" << QStringList {press};
        QTest::newRow("another library's control") << "switch" << int(QAccessible::CheckBox) << "Wi-Fi"
                                                   << QStringList {press, toggle};
    }

    void rolesNamesAndActions()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QStringList, actions);
        QWidget window;
        QWidget *widget = nullptr;
        if (control == "card") {
            auto *card = new XDiyBtn(&window);
            card->setText(QStringLiteral("Photos"));
            widget = card;
        } else if (control == "derived") {
            // The derived card and the switch are made without a parent and reparented afterwards.
            // They must still get the kit's interface through their base class or their
            // registration.
            auto *card = new CategoryCard;
            card->setParent(&window);
            card->setText(QStringLiteral("Notes"));
            widget = card;
        } else if (control == "busy") {
            widget = new XBusyIndicator(&window);
        } else if (control == "image") {
            widget = new XImageBox(&window);
        } else if (control == "push") {
            auto *button = new XPushButton(&window);
            button->setText(QStringLiteral("Recover"));
            widget = button;
        } else {
            widget = new PaintedSwitch;
            widget->setParent(&window);
            widget->setAccessibleName(QStringLiteral("Wi-Fi"));
        }
        QAccessibleInterface *iface = face(widget);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // Each expected action must be present, and extra actions are allowed. The message names
        // the missing action.
        for (const QString &action : actions)
            QVERIFY2(actionsOf(widget).contains(action), qPrintable(action));
        if (actions.isEmpty())
            QVERIFY(!actionsOf(widget).contains(QAccessibleActionInterface::pressAction()));
    }

    void cardStates()
    {
        // A default card takes no focus, so it must not read focusable until a focus policy is
        // given.
        XDiyBtn card;
        card.setText(QStringLiteral("Photos"));
        QAccessibleInterface *iface = face(&card);
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        QVERIFY(!iface->state().focusable);
        card.setFocusPolicy(Qt::StrongFocus);
        QVERIFY(iface->state().focusable);
        card.setChecked(true);
        QVERIFY(iface->state().checked);
        // Pressing at (5, 5) lands inside the card, and the pressed state must appear only between
        // press and release.
        QTest::mousePress(&card, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(iface->state().pressed);
        QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!iface->state().pressed);
        card.setEnabled(false);
        QVERIFY(iface->state().disabled);
        // A disabled card must no longer offer press.
        QVERIFY(!actionsOf(&card).contains(QAccessibleActionInterface::pressAction()));
    }

    void pressIsQueued()
    {
        XDiyBtn card;
        card.setText(QStringLiteral("Photos"));
        QSignalSpy clicks(&card, &XDiyBtn::clicked);
        // The count is read right away to show the click is delivered later from the event loop.
        // QTRY then waits for it and checks that the click toggled the card.
        face(&card)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 0); // not inside the assistive call
        QVERIFY(!card.isChecked());
        QTRY_COMPARE(clicks.count(), 1);
        QVERIFY(card.isChecked());
    }

    void pressOnADisabledCardDoesNothing()
    {
        XDiyBtn card;
        card.setEnabled(false);
        QSignalSpy clicks(&card, &XDiyBtn::clicked);
        face(&card)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Waiting 20 ms gives a queued press time to run, so a count of 0 shows that none was
        // queued or that it was dropped.
        QTest::qWait(20);
        QCOMPARE(clicks.count(), 0);
    }

    void pushButtonPressIsAsynchronous()
    {
        XPushButton button;
        button.setText(QStringLiteral("OK"));
        QSignalSpy clicks(&button, &XPushButton::clicked);
        face(&button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.count(), 0);
        QTRY_COMPARE(clicks.count(), 1);
    }

    void dialogCloseButtonIsNamed()
    {
        XDialog dialog;
        dialog.setTitle(QStringLiteral("Backup"));
        // The close button is looked up by its object name, so renaming that object breaks this
        // test.
        auto *close = dialog.findChild<XPushButton *>(QStringLiteral("TitleCloseButton"));
        QCOMPARE(face(close)->text(QAccessible::Name), QStringLiteral("Close"));
        QCOMPARE(face(&dialog)->text(QAccessible::Name), QStringLiteral("Backup"));
        // With an empty title the dialog's name falls back to a fixed name rather than being
        // empty.
        dialog.setTitle(QString());
        QCOMPARE(face(&dialog)->text(QAccessible::Name), QStringLiteral("Quenrow (iOS)"));
        // The title label keeps no name of its own: its text is what is read.
        auto *title = dialog.findChild<XLabel *>();
        QVERIFY(title->accessibleName().isEmpty());
    }

    void messageBoxButtonsAreNamedByTheirTexts()
    {
        QList<QPair<QAccessible::Role, QString>> buttons;
        QString message;
        // The callback runs while the box is open inside question(). It must gather names before
        // clicking Cancel, because that click ends the modal call.
        ModalDriver::onNext<XMessageBox>([&](XMessageBox *box) {
            collectButtons(face(box), buttons);
            for (XLabel *label : box->findChildren<XLabel *>()) {
                if (label->wordWrap())
                    message = face(label)->text(QAccessible::Name);
            }
            QVERIFY(ModalDriver::clickButton(box, QStringLiteral("Cancel")));
        });
        // The message holds rich text, and the label must expose it with the tags removed.
        XMessageBox::question(nullptr, QString(), QStringLiteral("Exit <b>now</b>?"),
                              {QStringLiteral("Cancel"), QStringLiteral("OK")}, 2);
        QStringList names;
        for (const auto &button : buttons)
            names << button.second;
        // "Close" comes first because the title's close button comes before the two given buttons
        // in tree order.
        QCOMPARE(names, (QStringList {QStringLiteral("Close"), QStringLiteral("Cancel"), QStringLiteral("OK")}));
        QCOMPARE(message, QStringLiteral("Exit now?")); // read as plain text
    }

    void namesFollowTheLanguage()
    {
        XDialog dialog;
        XBusyIndicator busy;
        auto *close = dialog.findChild<XPushButton *>(QStringLiteral("TitleCloseButton"));
        GermanNames german;
        // QTRY lets the language-change events reach the widgets before the names are read.
        // Removing the translator must bring the English names back.
        QCoreApplication::installTranslator(&german);
        QTRY_COMPARE(face(close)->text(QAccessible::Name), QStringLiteral("Schlie\u00dfen"));
        QTRY_COMPARE(face(&busy)->text(QAccessible::Name), QStringLiteral("Wird geladen"));
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(face(close)->text(QAccessible::Name), QStringLiteral("Close"));
        QTRY_COMPARE(face(&busy)->text(QAccessible::Name), QStringLiteral("Loading"));
    }

    void anotherLibrarysControlToggles()
    {
        PaintedSwitch control;
        QAccessibleInterface *iface = face(&control);
        QVERIFY(iface->state().checkable);
        // The toggle is queued like press, so the switch is still off right after the call.
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!control.isChecked());
        QTRY_VERIFY(control.isChecked());
        QVERIFY(iface->state().checked);
    }

    void checkBoxesReadTheirThreeStates_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("Qt's check box") << false;
        QTest::newRow("a registered box") << true;
    }

    // A partly checked box reads mixed, never checked.
    void checkBoxesReadTheirThreeStates()
    {
        QFETCH(bool, registered);
        QWidget window;
        // Both kinds are parented after construction. The registered one must still get the
        // CheckBox role through its registration.
        QCheckBox *box = registered ? new RegisteredBox : new QCheckBox;
        box->setParent(&window);
        box->setTristate(true);
        // The "&" marks a mnemonic. Qt's box must read the name without it, and the registered
        // box's name is not checked.
        box->setText(QStringLiteral("Select &ALL"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *iface = face(box);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        if (!registered)
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Select ALL"));
        QVERIFY(iface->state().checkable);
        QCOMPARE(checkWord(iface->state()), QString());

        const struct
        {
            Qt::CheckState to;
            QString reads;
        } steps[] = {
            {Qt::PartiallyChecked, "mixed"}, {Qt::Checked, "checked"}, {Qt::Unchecked, ""},
            {Qt::Checked, "checked"},        {Qt::PartiallyChecked, "mixed"},
        };
        for (const auto &step : steps) {
            box->setCheckState(step.to);
            QVERIFY2(checkWord(iface->state()) == step.reads, qPrintable(QStringLiteral("at %1").arg(int(step.to))));
        }
        // A click moves it on as Qt's cycle of three does.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(box->checkState(), Qt::Checked);
        QCOMPARE(checkWord(iface->state()), QStringLiteral("checked"));
    }

    void listRowsReadTheirThreeStates()
    {
        QStandardItemModel model;
        model.appendRow(checkableRow(QStringLiteral("Contacts"), Qt::Unchecked));
        model.appendRow(checkableRow(QStringLiteral("Call History"), Qt::PartiallyChecked));
        model.appendRow(checkableRow(QStringLiteral("Notes"), Qt::Checked));
        // This row has no check box, so it must read neither checked nor checkable.
        model.appendRow(new QStandardItem(QStringLiteral("System Data")));
        QListView view;
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QAccessibleInterface *list = face(&view);
        QCOMPARE(list->role(), QAccessible::List);
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(list->childCount(), 4);
        const QStringList reads {"", "mixed", "checked", ""};
        // For each row, the cell from the table interface must be the same object as the list's
        // child. Its rect must also lie inside the viewport, and childAt at its centre must map
        // back to it.
        for (int row = 0; row < 4; ++row) {
            QAccessibleInterface *cell = table->cellAt(row, 0);
            QCOMPARE(cell, list->child(row));
            QCOMPARE(list->indexOfChild(cell), row);
            QCOMPARE(cell->role(), QAccessible::ListItem);
            QCOMPARE(cell->text(QAccessible::Name), model.item(row)->text());
            QCOMPARE(checkWord(cell->state()), reads.at(row));
            QCOMPARE(cell->state().checkable, row < 3);
            QVERIFY(view.viewport()->rect().contains(view.viewport()->mapFromGlobal(cell->rect().center())));
            QCOMPARE(list->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }

        // Toggle of a row without a box selects it as Qt's list does, and
        // again unselects it where the selection allows none.
        view.setSelectionMode(QAbstractItemView::MultiSelection);
        QAccessibleInterface *heading = table->cellAt(3, 0);
        heading->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(view.selectionModel()->isSelected(model.index(3, 0)));
        QVERIFY(heading->state().selected);
        QCOMPARE(table->selectedRows(), QList<int> {3});
        heading->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(!heading->state().selected);

        // With the focus, the keyboard's row is the focused child.
        view.setFocus();
        view.setCurrentIndex(model.index(1, 0));
        QTRY_VERIFY(view.hasFocus());
        QCOMPARE(list->focusChild(), table->cellAt(1, 0));
        QVERIFY(table->cellAt(1, 0)->state().focused);
    }

    // A button's own menu is found below it, showing while open: its shown
    // entries by their texts, a submenu below its entry.
    void menusHangBelowTheirButton()
    {
        QWidget window;
        auto *button = new XPushButton(&window);
        button->setAccessibleName(QStringLiteral("Menu"));
        QMenu menu(&window);
        menu.setTitle(QStringLiteral("Menu"));
        menu.addAction(QStringLiteral("&About"));
        auto *languages = new QMenu(QStringLiteral("Languages"), &window);
        languages->addAction(QStringLiteral("English"));
        languages->addAction(QStringLiteral("Yahei"))->setVisible(false);
        languages->addAction(QStringLiteral("Deutsch"));
        menu.addMenu(languages);
        // Hanging the menu under the button makes it the button's only accessible child and gives
        // the button the ButtonMenu role.
        KitButtonAccessible::setPopupMenu(button, &menu);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QAccessibleInterface *owner = face(button);
        QCOMPARE(owner->role(), QAccessible::ButtonMenu);
        QVERIFY(owner->state().hasPopup);
        QCOMPARE(owner->childCount(), 1);
        QAccessibleInterface *popup = owner->child(0);
        QCOMPARE(popup, face(&menu));
        QCOMPARE(popup->parent(), owner);
        QCOMPARE(owner->indexOfChild(popup), 0);
        QCOMPARE(popup->role(), QAccessible::PopupMenu);
        QCOMPARE(popup->text(QAccessible::Name), QStringLiteral("Menu"));
        // While the menu is closed, it and its entries read invisible and the button reads not
        // expanded.
        QVERIFY(popup->state().invisible);
        QVERIFY(!owner->state().expanded);

        // There are two children, "About" and the submenu entry. The entry's text is read without
        // its "&".
        QCOMPARE(popup->childCount(), 2);
        QAccessibleInterface *about = popup->child(0);
        QCOMPARE(about->role(), QAccessible::MenuItem);
        QCOMPARE(about->text(QAccessible::Name), QStringLiteral("About"));
        QVERIFY(about->state().invisible);
        QAccessibleInterface *entry = popup->child(1);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Languages"));
        QCOMPARE(entry->parent(), popup);
        QCOMPARE(popup->indexOfChild(entry), 1);
        QVERIFY(entry->state().hasPopup);
        // The submenu hangs below its entry, just as the menu hangs below the button.
        QCOMPARE(entry->childCount(), 1);
        QAccessibleInterface *submenu = entry->child(0);
        QCOMPARE(submenu, face(languages));
        QCOMPARE(submenu->parent(), entry);
        // The hidden entry is not told.
        QStringList names;
        for (int i = 0; i < submenu->childCount(); ++i)
            names << submenu->child(i)->text(QAccessible::Name);
        // The hidden "Yahei" action is left out, so "Deutsch" becomes child 1.
        QCOMPARE(names, (QStringList {"English", "Deutsch"}));
        QCOMPARE(submenu->child(1)->actionInterface()->actionNames(),
                 QStringList {QAccessibleActionInterface::pressAction()});
        // An entry with a submenu offers showMenu as well as press, while a plain entry offers
        // only press.
        QCOMPARE(entry->actionInterface()->actionNames(),
                 (QStringList {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()}));

        // Opening the menu must clear invisible and mark the button expanded. childAt at an
        // entry's centre must give back that entry.
        menu.popup(button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(!popup->state().invisible);
        QVERIFY(!about->state().invisible);
        QVERIFY(owner->state().expanded);
        QVERIFY(popup->rect().contains(about->rect().center()));
        QCOMPARE(popup->childAt(about->rect().center().x(), about->rect().center().y()), about);
        // Activating the submenu's action opens it, and the entry becomes the menu's focus child.
        menu.setActiveAction(languages->menuAction());
        QTRY_VERIFY(entry->state().expanded);
        QCOMPARE(popup->focusChild(), entry);
        menu.hide();
        QTRY_VERIFY(popup->state().invisible);
        QVERIFY(!owner->state().expanded);
    }

    // An entry goes with its action, and its id may then be handed to
    // another interface: the menu, going later, leaves that one alone (a
    // line edit's menu makes and drops its actions each time it opens).
    void anEntryGoneWithItsActionLeavesItsIdToOthers()
    {
        QWidget window;
        auto *menu = new QMenu(&window);
        QAction *cut = menu->addAction(QStringLiteral("Cut"));
        // Asking for child 0 creates the entry's interface before its action is deleted.
        QVERIFY(face(menu)->child(0));
        delete cut;
        QLabel other(QStringLiteral("other"));
        QAccessibleInterface *otherFace = face(&other);
        // The id is taken while the menu still exists. Deleting the menu afterwards must not
        // remove the interface that now holds that id.
        const QAccessible::Id otherId = QAccessible::uniqueId(otherFace);
        delete menu;
        QCOMPARE(QAccessible::accessibleInterface(otherId), otherFace);
        QCOMPARE(otherFace->text(QAccessible::Name), QStringLiteral("other"));
    }

    // A row handed out keeps reading its own record when rows come and go
    // above it.
    void listRowsFollowTheirRecords()
    {
        QStandardItemModel model;
        model.appendRow(checkableRow(QStringLiteral("Contacts"), Qt::Checked));
        model.appendRow(checkableRow(QStringLiteral("Call History"), Qt::PartiallyChecked));
        QListView view;
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAccessibleTableInterface *table = face(&view)->tableInterface();
        // The cell is taken before the rows change, and the same object must keep following the
        // "Call History" record.
        QAccessibleInterface *calls = table->cellAt(1, 0);
        QVERIFY(table->cellAt(0, 0));

        model.insertRow(0, checkableRow(QStringLiteral("Photos"), Qt::Unchecked));
        QCOMPARE(table->cellAt(2, 0), calls);
        QCOMPARE(calls->text(QAccessible::Name), QStringLiteral("Call History"));
        QCOMPARE(checkWord(calls->state()), QStringLiteral("mixed"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Photos"));

        // Removing row 1 removes "Contacts", since the insert pushed it down to row 1, and "Call
        // History" moves back to row 1.
        model.removeRow(1); // Contacts
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->cellAt(1, 0), calls);
        QCOMPARE(face(&view)->indexOfChild(calls), 1);

        // After clear() there are no rows, so cellAt returns null rather than a stale cell.
        model.clear();
        QCOMPARE(face(&view)->childCount(), 0);
        QVERIFY(!table->cellAt(0, 0));
    }

    // One object is focused at a time, and only where the keys go: a list's
    // current row while the list has the keyboard (the list itself while it
    // has no current row), the focus widget of the active window, the open
    // menu's entry rather than the button below it.
    void oneObjectIsFocusedAtATime()
    {
        QWidget window;
        window.setAccessibleName(QStringLiteral("window"));
        QStandardItemModel model;
        for (const char *name : {"Contacts", "Messages", "Notes"})
            model.appendRow(new QStandardItem(QString::fromLatin1(name)));
        auto *list = new QListView(&window);
        list->setAccessibleName(QStringLiteral("Categories"));
        list->setModel(&model);
        auto *button = new XPushButton(&window);
        button->setAccessibleName(QStringLiteral("Menu"));
        auto *box = new QCheckBox(QStringLiteral("All"), &window);
        auto *selector = new XComboBox(&window);
        selector->setAccessibleName(QStringLiteral("Show"));
        selector->addItems({QStringLiteral("All"), QStringLiteral("Deleted")});
        QMenu menu(&window);
        menu.setTitle(QStringLiteral("Menu"));
        menu.addAction(QStringLiteral("About"));
        auto *languages = new QMenu(QStringLiteral("Languages"), &window);
        languages->addAction(QStringLiteral("English"));
        languages->addAction(QStringLiteral("Deutsch"));
        menu.addMenu(languages);
        KitButtonAccessible::setPopupMenu(button, &menu);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(button);
        layout->addWidget(box);
        layout->addWidget(selector);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Activating the window is needed because focus is only reported inside the active window.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // A current row set while the keys are elsewhere is not focused.
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        // The current row changes while the button has focus, so only the button reads focused.
        list->setCurrentIndex(model.index(1, 0));
        QCOMPARE(focusedIn(&window), QStringList {"Menu"});
        QVERIFY(!face(list)->focusChild() || face(list)->focusChild()->role() != QAccessible::ListItem);

        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(focusedIn(&window), QStringList {"Messages"});
        QCOMPARE(face(list)->focusChild()->text(QAccessible::Name), QStringLiteral("Messages"));
        // The down key moves the current row from "Messages" to "Notes", and focus follows the
        // row.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(focusedIn(&window), QStringList {"Notes"});
        // Without a current row, the list's own name reads focused.
        list->setCurrentIndex(QModelIndex());
        QCOMPARE(focusedIn(&window), QStringList {"Categories"});

        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(focusedIn(&window), QStringList {"All"});

        // An open menu has the keys: its active entry is focused, the button
        // that keeps Qt's focus below it is not; a submenu takes them on.
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        menu.popup(button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(button->hasFocus());
        // No entry is active yet: the menu itself where it took Qt's focus
        // (the X server's menus do), never the button below.
        QCOMPARE(focusedIn(&window), menu.hasFocus() ? QStringList {"Menu"} : QStringList());
        QVERIFY(!face(button)->state().focused);
        menu.setActiveAction(menu.actions().at(0));
        QStringList focused = focusedIn(&window);
        QCOMPARE(focused, QStringList {"About"});
        menu.setActiveAction(languages->menuAction());
        QTRY_VERIFY(languages->isVisible());
        // Once the submenu is open and has an active entry, its entry takes over focus from the
        // parent menu's entry.
        languages->setActiveAction(languages->actions().at(1));
        QTRY_COMPARE(focusedIn(&window), QStringList {"Deutsch"});
        languages->hide();
        menu.hide();
        // After both menus close, focus goes back to the button that kept Qt's focus.
        QTRY_COMPARE(focusedIn(&window), QStringList {"Menu"});

        // So below a menu opened over a selector that has Qt's focus.
        selector->setFocus();
        QTRY_VERIFY(selector->hasFocus());
        QCOMPARE(focusedIn(&window), QStringList {"Show"});
        menu.popup(selector->mapToGlobal(QPoint(0, selector->height())));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(menu.actions().at(0));
        QCOMPARE(focusedIn(&window), QStringList {"About"});
        menu.hide();
        QTRY_COMPARE(focusedIn(&window), QStringList {"Show"});

        // Nothing of a window that is not active is focused.
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Once another window is active, nothing in the first window may read focused, even though
        // its widgets keep Qt's focus.
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!window.isActiveWindow());
        QCOMPARE(focusedIn(&window), QStringList());
    }
};

// QTEST_MAIN builds a QApplication here because the tests use widgets. The moc include is needed
// for the Q_OBJECT classes in this file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
