// What an assistive tool's action does to a control of the kit is what a
// mouse click on it does: each row acts once with the mouse and once, on a
// fresh control, through the control's accessible interface, and compares
// what the two runs set off: the same signals with the same values, the same
// model changes (a button's click() emits toggled() and stateChanged() in
// the other order than its mouse release, so the runs compare as sets).

#include "customtabbar.h"
#include "kitbuttonaccessible.h"
#include "widgetkit.h"
#include "xpushbutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// A delegate with a box in the left 20 pixels of its item, reporting a
// left-button release there as the program's row delegates do.
class BoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The box is the item's leftmost 20 pixels at its full height; for an item at (0,17) of 400×17
    // it is (0,17,20,17), whose center() is (9,25), the point the mouse's click on the box aims
    // at.
    static QRect box(const QRect &item) { return QRect(item.x(), item.y(), 20, item.height()); }

signals:
    // Carries the index of the item whose box took the left-button release, for the view's owner
    // to tick.
    void checkBoxClicked(const QModelIndex &index);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        // Only the release is claimed; a press anywhere, and a release outside the box, go on to
        // Qt's delegate unchanged.
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // pos() and option.rect are both in the viewport's coordinates, so the box can be
            // tested against the point directly.
            if (mouse->button() == Qt::LeftButton && box(option.rect).contains(mouse->pos())) {
                emit checkBoxClicked(index);
                // Returning true marks the release as handled, so Qt's delegate never sees it and
                // cannot tick the item a second time.
                return true;
            }
        }
        // Everything not claimed above, including a click in the item's middle, is handled as Qt's
        // own delegate handles it.
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
};

// A tile with no box of its own: a click anywhere on it ticks it.
class TileDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
};

namespace
{
    // The standard action names, read once; they are both the data rows' action values and the
    // names a target must offer.
    const QString Toggle = QAccessibleActionInterface::toggleAction();
    const QString Press = QAccessibleActionInterface::pressAction();

    // One control in a window of its own, what it sets off, a person's click
    // on it and what the assistive tool acts on.
    struct Stage
    {
        // The window is the parent of everything a builder creates, so a Stage going out of scope
        // tears its whole control down.
        QWidget window;
        // Filled by the lambdas that builders connect, each of which captures the Stage by
        // reference; a Stage is built in place and must outlive its window's signals.
        QStringList log;
        // Set by the builder, so that the click aims at the same place the target below stands
        // for.
        std::function<void()> click;
        // A function rather than a stored pointer, so that the interface is asked for only once
        // the window is shown and laid out.
        std::function<QAccessibleInterface *()> target;
    };

    using Builder = std::function<void(Stage &)>;
}

// Lets a Builder be the value of a QTest data column.
Q_DECLARE_METATYPE(Builder)

namespace
{

    // Three rows of `columns` items named "r<row>c<column>"; with 3 columns, row 1 column 2 reads
    // "r1c2". Only column 0 is checkable, and it starts Unchecked. The model belongs to `parent`.
    QStandardItemModel *rowsModel(QObject *parent, int columns)
    {
        auto *model = new QStandardItemModel(parent);
        for (int row = 0; row < 3; ++row) {
            QList<QStandardItem *> items;
            for (int column = 0; column < columns; ++column) {
                auto *item = new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column));
                // The program's models answer the box's state and refuse to
                // have it written by Qt's delegate: the view ticks.
                if (column == 0) {
                    item->setCheckable(true);
                    item->setCheckState(Qt::Unchecked);
                }
                items << item;
            }
            model->appendRow(items);
        }
        return model;
    }

    // Logs every itemChanged as "row N state S", where S is the integer Qt::CheckState, so a tick
    // reads "row 1 state 2". It is connected after rowsModel has set the start states, so those go
    // unlogged.
    void logModel(Stage &stage, QStandardItemModel *model)
    {
        QObject::connect(model, &QStandardItemModel::itemChanged, &stage.window, [&stage](QStandardItem *item) {
            stage.log << QStringLiteral("row %1 state %2").arg(item->row()).arg(item->checkState());
        });
    }

    // A view of three rows; the action and the click are aimed at row 1,
    // column `column`, on its box or in its middle.
    template <typename View>
    void itemView(Stage &stage, int columns, int column, bool onBox, QStyledItemDelegate *delegate)
    {
        // The model is parented to the view, and the delegate is parented to the view below, so
        // all three go with the window.
        auto *view = new View(&stage.window);
        QStandardItemModel *model = rowsModel(view, columns);
        view->setModel(model);
        view->setItemDelegate(delegate);
        view->resize(400, 300);
        // Current starts on row 0, so a click that makes row 1 current logs "current 1". The
        // connection below is made after this call, so the start itself is never logged.
        view->setCurrentIndex(model->index(0, 0));
        // The builders create the delegate without a parent; from here on the view owns it.
        delegate->setParent(view);
        logModel(stage, model);
        // Logged as "clicked row,column"; the test compares which cell the mouse and the action
        // each reach.
        QObject::connect(view, &QAbstractItemView::clicked, &stage.window, [&stage](const QModelIndex &index) {
            stage.log << QStringLiteral("clicked %1,%2").arg(index.row()).arg(index.column());
        });
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, &stage.window,
                         [&stage](const QModelIndex &index) { stage.log << QStringLiteral("current %1").arg(index.row()); });
        // BoxDelegate's box click logs "box N" and then flips column 0. Checked becomes Unchecked
        // and any other state becomes Checked, which logModel records as "row N state 2" on the
        // first tick.
        if (auto *boxes = qobject_cast<BoxDelegate *>(delegate)) {
            // What the program's views connect: the box's click ticks.
            QObject::connect(boxes, &BoxDelegate::checkBoxClicked, &stage.window, [&stage, model](const QModelIndex &index) {
                stage.log << QStringLiteral("box %1").arg(index.row());
                QStandardItem *item = model->itemFromIndex(index);
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            });
        } else if (qobject_cast<TileDelegate *>(delegate)) {
            // A tile ticks on the view's clicked() alone. siblingAtColumn(0) makes a click on any
            // column of the row tick that row's box.
            QObject::connect(view, &QAbstractItemView::clicked, &stage.window, [model](const QModelIndex &index) {
                QStandardItem *item = model->itemFromIndex(index.siblingAtColumn(0));
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            });
        }
        // The rectangle is read at click time, after the window is laid out. Off the box, the
        // point is the item's centre moved 20 pixels right, which keeps it out of the left 20
        // pixels however narrow the item is.
        stage.click = [view, model, column, onBox] {
            const QRect item = view->visualRect(model->index(1, column));
            const QPoint at = onBox ? BoxDelegate::box(item).center() : item.center() + QPoint(20, 0);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        };
        // The view's accessible table cell at (1, column), the same cell the mouse aims at.
        stage.target = [view, column] {
            return QAccessible::queryAccessibleInterface(view)->tableInterface()->cellAt(1, column);
        };
    }

    // The bool prints as 1 or 0, so a click that checks a button logs "toggled 1" and "clicked 1".
    void logButton(Stage &stage, QAbstractButton *button)
    {
        QObject::connect(button, &QAbstractButton::clicked, &stage.window,
                         [&stage](bool checked) { stage.log << QStringLiteral("clicked %1").arg(checked); });
        QObject::connect(button, &QAbstractButton::toggled, &stage.window,
                         [&stage](bool on) { stage.log << QStringLiteral("toggled %1").arg(on); });
    }

    // With `partly` set, the box is tristate and starts PartiallyChecked. As the data row for it
    // shows, a click then moves it to Checked with stateChanged and clicked but no toggled().
    void checkBox(Stage &stage, bool partly)
    {
        auto *box = new QCheckBox(QStringLiteral("Select ALL"), &stage.window);
        box->setTristate(partly);
        if (partly)
            box->setCheckState(Qt::PartiallyChecked);
        logButton(stage, box);
        QObject::connect(box, &QCheckBox::stateChanged, &stage.window,
                         [&stage](int state) { stage.log << QStringLiteral("state %1").arg(state); });
        // Clicks 8 pixels in from the left and half-way down, near where the indicator sits,
        // rather than at the widget's centre, which may lie past its text.
        stage.click = [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); };
        stage.target = [box] { return QAccessible::queryAccessibleInterface(box); };
    }
}

class KitActionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every test function, so each control is created with the kit set up.
    void initTestCase() { initWidgetKit(); }

    // Each row's builder is called twice, once for the mouse's stage and once for the action's. An
    // empty actionExpected means the action must set off exactly what the mouse does.
    void actionsTakeTheClicksPath_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QString>("action");
        // What the mouse's click sets off, and the action where it differs
        // on purpose (empty: the same).
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("actionExpected");

        const Builder box = [](Stage &stage) { checkBox(stage, false); };
        const Builder partlyChecked = [](Stage &stage) { checkBox(stage, true); };
        const Builder checkableButton = [](Stage &stage) {
            auto *button = new QPushButton(QStringLiteral("Deleted"), &stage.window);
            button->setCheckable(true);
            logButton(stage, button);
            stage.click = [button] { QTest::mouseClick(button, Qt::LeftButton); };
            stage.target = [button] { return QAccessible::queryAccessibleInterface(button); };
        };
        const Builder paintedButton = [](Stage &stage) {
            auto *button = new XPushButton(&stage.window);
            button->setText(QStringLiteral("Deleted"));
            button->setCheckable(true);
            logButton(stage, button);
            stage.click = [button] { QTest::mouseClick(button, Qt::LeftButton); };
            stage.target = [button] { return QAccessible::queryAccessibleInterface(button); };
        };
        const Builder tab = [](Stage &stage) {
            auto *bar = new CustomTabBar(&stage.window);
            for (const char *name : {"Individual", "Group", "Starred"})
                bar->addTab(QStringLiteral(":/Images/check.png"), QStringLiteral(":/Images/check.png"),
                            QString::fromLatin1(name));
            bar->setCurrentIndex(0);
            QObject::connect(bar, &CustomTabBar::currentChanged, &stage.window,
                             [&stage](int id) { stage.log << QStringLiteral("tab %1").arg(id); });
            // Looked up at call time. This is the third QAbstractButton child of the bar, which
            // the row's expected "tab 2" ties to index 2.
            const auto third = [bar] { return bar->findChildren<QAbstractButton *>().at(2); };
            stage.click = [third] { QTest::mouseClick(third(), Qt::LeftButton); };
            stage.target = [third] { return QAccessible::queryAccessibleInterface(third()); };
        };
        // The five item-view builders choose between a list and a table (1 or 3 columns), the
        // aimed column (0 or 2), box or middle, and the delegate.
        const Builder listBox = [](Stage &stage) { itemView<QListView>(stage, 1, 0, true, new BoxDelegate); };
        const Builder listRow = [](Stage &stage) { itemView<QListView>(stage, 1, 0, false, new BoxDelegate); };
        const Builder tableBox = [](Stage &stage) { itemView<QTableView>(stage, 3, 0, true, new BoxDelegate); };
        const Builder tableCell = [](Stage &stage) { itemView<QTableView>(stage, 3, 2, false, new BoxDelegate); };
        const Builder tile = [](Stage &stage) { itemView<QListView>(stage, 1, 0, false, new TileDelegate); };

        // An unchecked box goes to Checked: "state 2" is Qt::Checked, and both toggled and clicked
        // carry 1.
        QTest::newRow("check box: Toggle") << box << Toggle << QStringList {"toggled 1", "state 2", "clicked 1"}
                                           << QStringList();
        QTest::newRow("check box: Press") << box << Press << QStringList {"toggled 1", "state 2", "clicked 1"}
                                          << QStringList();
        // Qt's own Toggle went from partly checked to unchecked, without clicked().
        QTest::newRow("partly checked box: Toggle")
            << partlyChecked << Toggle << QStringList {"state 2", "clicked 1"} << QStringList();
        QTest::newRow("checkable button: Toggle") << checkableButton << Toggle << QStringList {"toggled 1", "clicked 1"}
                                                  << QStringList();
        QTest::newRow("checkable button: Press") << checkableButton << Press << QStringList {"toggled 1", "clicked 1"}
                                                 << QStringList();
        QTest::newRow("painted checkable button: Toggle")
            << paintedButton << Toggle << QStringList {"toggled 1", "clicked 1"} << QStringList();
        // The tab bar logs only currentChanged, so the third tab's click must make index 2
        // current.
        QTest::newRow("page tab: Press") << tab << Press << QStringList {"tab 2"} << QStringList();
        // The view emits clicked() for the row under a mouse's click on its
        // box as well; Toggle is the box's click alone (the row's is Press),
        // so that a tool ticking a row does not open it.
        QTest::newRow("list row's box: Toggle")
            << listBox << Toggle << QStringList {"clicked 1,0", "box 1", "row 1 state 2"}
            << QStringList {"box 1", "row 1 state 2"};
        // Same as the list row's box, in column 0 of a three-column table.
        QTest::newRow("table cell's box: Toggle")
            << tableBox << Toggle << QStringList {"clicked 1,0", "box 1", "row 1 state 2"}
            << QStringList {"box 1", "row 1 state 2"};
        // A click in the row's middle moves current to row 1 and clicks (1,0) without ticking,
        // since BoxDelegate leaves it to Qt's delegate.
        QTest::newRow("list row: Press") << listRow << Press << QStringList {"current 1", "clicked 1,0"}
                                         << QStringList();
        // Aimed at column 2, so the cell reached must be (1,2) and not the row's first column.
        QTest::newRow("table cell: Press") << tableCell << Press << QStringList {"current 1", "clicked 1,2"}
                                           << QStringList();
        // The tile ticks through clicked(), so the action must also emit clicked() and move
        // current, not just change the model.
        QTest::newRow("tile that is its box: Toggle")
            << tile << Toggle << QStringList {"current 1", "clicked 1,0", "row 1 state 2"} << QStringList();
    }

    void actionsTakeTheClicksPath()
    {
        QFETCH(Builder, build);
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, actionExpected);
        // An empty second list stands for "the same as the mouse".
        if (actionExpected.isEmpty())
            actionExpected = expected;

        // Both lists are sorted, as is each log before its compare. The runs are compared as
        // multisets, so order never matters but a signal fired twice does.
        std::sort(expected.begin(), expected.end());
        std::sort(actionExpected.begin(), actionExpected.end());
        const auto sorted = [](QStringList log) {
            std::sort(log.begin(), log.end());
            return log;
        };

        // The mouse's run comes first, on its own stage; nothing built for it is shared with the
        // action's run.
        Stage clicked;
        build(clicked);
        clicked.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clicked.window));
        // Drops anything logged while building and showing, so only the click's effects are
        // compared.
        clicked.log.clear();
        clicked.click();
        // Waits until at least the expected number of entries have arrived. The 20 ms that follows
        // gives any surplus signal time to land, so that an extra one fails the compare.
        QTRY_VERIFY(clicked.log.size() >= expected.size());
        QTest::qWait(20);
        QCOMPARE(sorted(clicked.log), expected);

        // A fresh stage, so the action starts from the same state the click did rather than from
        // the click's result.
        Stage acted;
        build(acted);
        acted.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&acted.window));
        acted.log.clear();
        QAccessibleInterface *target = acted.target();
        QVERIFY(target && target->actionInterface());
        // On failure, the message lists the action names the target does offer.
        QVERIFY2(target->actionInterface()->actionNames().contains(action),
                 qPrintable(target->actionInterface()->actionNames().join(QLatin1Char(','))));
        target->actionInterface()->doAction(action);
        // Queued: nothing runs inside the assistive tool's call.
        QCOMPARE(acted.log, QStringList());
        // Same wait-then-settle as the mouse's run, against the action's own expectation.
        QTRY_VERIFY(acted.log.size() >= actionExpected.size());
        QTest::qWait(20);
        QCOMPARE(sorted(acted.log), actionExpected);
    }

    // A menu entry's Press is its click: a submenu's entry opens the
    // submenu; another entry closes the menus, then triggers, once.
    void menuEntryPressIsItsClick_data()
    {
        // The same walk is run twice, by mouse and by Press, and both must produce one identical
        // log.
        QTest::addColumn<bool>("mouse");
        QTest::newRow("the mouse's click") << true;
        QTest::newRow("Press") << false;
    }

    void menuEntryPressIsItsClick()
    {
        QFETCH(bool, mouse);
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("Menu"), &window);
        // A stack object declared after `window`, so it is destroyed first, while its parent still
        // exists.
        QMenu menu(&window);
        menu.addAction(QStringLiteral("About"));
        auto *languages = new QMenu(QStringLiteral("Languages"), &window);
        QAction *german = languages->addAction(QStringLiteral("Deutsch"));
        menu.addMenu(languages);
        KitButtonAccessible::setPopupMenu(button, &menu);
        QStringList log;
        // triggered() is connected on the top menu, so Deutsch, which sits in the submenu, is
        // logged only if the trigger reaches the top menu.
        connect(&menu, &QMenu::triggered, &window, [&log](QAction *action) { log << "triggered " + action->text(); });
        connect(&menu, &QMenu::aboutToHide, &window, [&log] { log << QStringLiteral("menu closes"); });
        connect(languages, &QMenu::aboutToShow, &window, [&log] { log << QStringLiteral("languages open"); });
        connect(languages, &QMenu::aboutToHide, &window, [&log] { log << QStringLiteral("languages close"); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Pops up just below the button, in global coordinates.
        menu.popup(button->mapToGlobal(QPoint(0, button->height())));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(&menu);
        // Child 1 is the second entry, after "About"; the name check guards that order.
        QAccessibleInterface *entry = popup->child(1);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Languages"));
        if (mouse) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(languages->menuAction()).center());
        } else {
            entry->actionInterface()->doAction(Press);
            // Nothing may happen inside the Press call itself: not the submenu opening, and not a
            // close.
            QVERIFY(log.isEmpty());
        }
        // Either way, the submenu must end up shown before its entry is clicked.
        QTRY_VERIFY(languages->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(languages));
        if (mouse) {
            QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(german).center());
        } else {
            // The submenu entry's first child is the submenu, and its first child is the Deutsch
            // entry, as the name check confirms.
            QAccessibleInterface *germanEntry = entry->child(0)->child(0);
            QCOMPARE(germanEntry->text(QAccessible::Name), QStringLiteral("Deutsch"));
            germanEntry->actionInterface()->doAction(Press);
        }
        QTRY_VERIFY(log.contains(QStringLiteral("triggered Deutsch")));
        QTest::qWait(20);
        // The exact order is compared: both menus close before the trigger is delivered, and it is
        // delivered once.
        QCOMPARE(log, (QStringList {"languages open", "languages close", "menu closes", "triggered Deutsch"}));
        QVERIFY(!menu.isVisible());
    }

    // A box Qt's own delegate draws is ticked through the model, as its
    // click is.
    void qtsOwnCheckItemToggles()
    {
        // A plain QListView with Qt's own delegate, unlike the stages above.
        QListView view;
        QStandardItemModel *model = rowsModel(&view, 1);
        // Only row 1 is user-tristate, so Toggle cycles it from Unchecked to PartiallyChecked,
        // then Checked, then Unchecked again, as the loop expects step by step.
        model->item(1)->setUserTristate(true);
        view.setModel(model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(&view)->tableInterface()->cellAt(1, 0);
        for (const Qt::CheckState next : {Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked}) {
            row->actionInterface()->doAction(Toggle);
            // QTRY_COMPARE, since the action takes effect after doAction returns.
            QTRY_COMPARE(model->item(1)->checkState(), next);
        }
        // Row 0 must not be ticked by an action aimed at row 1.
        QCOMPARE(model->item(0)->checkState(), Qt::Unchecked);
    }

    void disabledControlsOfferNoClick()
    {
        QWidget window;
        auto *box = new QCheckBox(QStringLiteral("Select ALL"), &window);
        auto *button = new QPushButton(QStringLiteral("Recover"), &window);
        auto *view = new QListView(&window);
        auto *model = new QStandardItemModel(view);
        // A disabled item, of the kind a heading in a list is.
        auto *heading = new QStandardItem(QStringLiteral("System Data"));
        heading->setEnabled(false);
        model->appendRow(heading);
        view->setModel(model);
        box->setEnabled(false);
        button->setEnabled(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(view)->tableInterface()->cellAt(0, 0);
        QVERIFY(row->state().disabled);
        // A disabled row offers no action at all, not merely no Toggle.
        QCOMPARE(row->actionInterface()->actionNames(), QStringList());
        // The box and the button may still list other actions, but never Toggle or Press.
        for (QWidget *control : {static_cast<QWidget *>(box), static_cast<QWidget *>(button)}) {
            const QStringList actions = QAccessible::queryAccessibleInterface(control)->actionInterface()->actionNames();
            QVERIFY(!actions.contains(Toggle) && !actions.contains(Press));
        }
    }
};

// Creates the application the widgets need and runs every private slot with its data rows.
QTEST_MAIN(KitActionsTest)
#include "kitactions_test.moc"
