/*
 * Checks CToolBar, which builds one page of controls chosen by setBarType, by reading the controls
 * through the accessibility tree, its selector entries and its progress bar, and by spying on its
 * signals. A page can be replaced while its widgets are still alive, so tests that count children
 * or walk the tree first flush deferred deletes. The scanning page's private tick slot is invoked
 * by name, so step sizes can be checked without waiting on the timer. Some tests save a screenshot
 * of the shown bar through saveShot.
 */
#include "ctoolbar.h"
#include "kitstyle.h"
#include "searchbox.h"
#include "shots.h"
#include "widgetkit.h"
#include "xcombobox.h"
#include "xprogressbar.h"
#include "xpushbutton.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using Control = QPair<int, QString>; // accessible role, name
// Needed so the data table can hold a QList<Control> column and QFETCH can read it back.
Q_DECLARE_METATYPE(QList<Control>)

namespace
{
    // Role and name of every visible control below iface, left to right.
    void collectControls(QAccessibleInterface *iface, QList<Control> &out)
    {
        // Only these roles count as controls; containers, labels and other parts are walked
        // through but not reported.
        static const QList<QAccessible::Role> roles {QAccessible::Button, QAccessible::PushButton,
                                                     QAccessible::ComboBox, QAccessible::CheckBox,
                                                     QAccessible::EditableText, QAccessible::ProgressBar};
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            // A null or invisible child is skipped together with its whole subtree, because the
            // recursion below is never reached.
            if (!child || child->state().invisible)
                continue;
            if (roles.contains(child->role())) {
                out << Control(child->role(), child->text(QAccessible::Name));
                // Without this the combo box's popup list and its items would be reported as extra
                // controls after it.
                if (child->role() == QAccessible::ComboBox)
                    continue; // its list is part of it
            }
            // Reached for containers and for every reported control except combo boxes, so a
            // control's own children are walked too.
            collectControls(child, out);
        }
    }

    QList<Control> controlsOf(CToolBar *bar)
    {
        QList<Control> controls;
        // The bar's own interface is not listed, only what lies below it.
        collectControls(QAccessible::queryAccessibleInterface(bar), controls);
        return controls;
    }

    void runDeferredDeletes()
    {
        // Runs pending deleteLater calls without turning the whole event loop, so a replaced
        // page's widgets are gone before children are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int progressOf(CToolBar *bar)
    {
        XProgressBar *progress = bar->findChild<XProgressBar *>();
        // Gives -1 when there is no progress bar, so a page without one fails a comparison instead
        // of dereferencing null.
        return progress ? progress->value() : -1;
    }

    void tick(CToolBar *bar)
    {
        // The slot is reached through the meta-object by name; QVERIFY fails the test when no such
        // invokable exists.
        QVERIFY(QMetaObject::invokeMethod(bar, "onProgressTick"));
    }

    QStringList entriesOf(CToolBar *bar)
    {
        QStringList texts;
        // Empty list when there is no selector; with two selectors the first one found is read.
        if (auto *selector = bar->findChild<XComboBox *>(); selector) {
            for (int i = 0; i < selector->count(); ++i)
                texts << selector->itemText(i);
        }
        return texts;
    }
}

class CToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initWidgetKit();
        QVERIFY(useApplicationStyleSheet());
    }

    void controlsOfEachType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<Control>>("controls");
        QTest::addColumn<bool>("checkAll");
        const Control progress(QAccessible::ProgressBar, QString());
        const Control stop(QAccessible::Button, "Stop");
        const Control show(QAccessible::ComboBox, "Show");
        // Told apart from the category list's "Select ALL" (navigation_test).
        const Control selectAll(QAccessible::CheckBox, "Select all records");
        const Control filter(QAccessible::Button, "Filter");
        const Control searchField(QAccessible::EditableText, "Search");
        const Control searchButton(QAccessible::Button, "Search");
        const Control type(QAccessible::ComboBox, "Type");
        QList<Control> typeButtons;
        for (int i = 1; i <= 5; ++i)
            typeButtons << Control(QAccessible::CheckBox, QStringLiteral("Type %1").arg(i)); // toggles
        QTest::newRow("0 scanning") << 0 << QList<Control> {progress, stop} << false;
        // Row 1 pairs the Show selector with the check-all box and a Filter button; only rows with
        // selectAll expect hasCheckAll to be true.
        QTest::newRow("1") << 1 << QList<Control> {show, selectAll, filter} << true;
        QTest::newRow("2") << 2 << QList<Control> {show, searchField, searchButton} << false;
        QTest::newRow("3") << 3 << QList<Control> {show, selectAll, searchField, searchButton} << true;
        QTest::newRow("4") << 4 << QList<Control> {show, searchField, searchButton} << false;
        // Page 5 puts five checkable type buttons, read as check boxes, in place of the Show
        // selector.
        QTest::newRow("5") << 5 << (typeButtons + QList<Control> {selectAll, searchField, searchButton}) << true;
        QTest::newRow("6") << 6 << QList<Control> {show, type, selectAll, searchField, searchButton} << true;
        // Type 9 builds no controls at all, so the walk finds nothing and there is no check-all.
        QTest::newRow("9: empty") << 9 << QList<Control>() << false;
    }

    void controlsOfEachType()
    {
        QFETCH(int, type);
        QFETCH(QList<Control>, controls);
        QFETCH(bool, checkAll);
        CToolBar bar;
        bar.resize(900, 48);
        bar.setBarType(3); // a page to replace
        bar.setBarType(type);
        // Without the flush the page built by setBarType(3) could still appear in the
        // accessibility tree beside the new one.
        runDeferredDeletes();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The height stays 48 whichever page is shown.
        QCOMPARE(bar.height(), 48);
        QCOMPARE(bar.barType(), type);
        QCOMPARE(controlsOf(&bar), controls);
        QCOMPARE(bar.hasCheckAll(), checkAll);
        // Pages 0 and 9 have no selection, so the index is -1; every other page starts on entry 0.
        if (type == 9 || type == 0)
            QCOMPARE(bar.currentIndex(), -1);
        else
            QCOMPARE(bar.currentIndex(), 0);

        if (type != 9) {
            // Index 0 is All, 1 Existing and 2 Deleted (see typeCountChangesOneEntry); 1284 = 1200
            // + 84 gives the screenshot its widest texts.
            bar.setTypeCount(0, 1284);
            bar.setTypeCount(1, 1200);
            bar.setTypeCount(2, 84);
        }
        if (type == 0) {
            bar.startScanning();
            // On the scale used by tickSteps, where 144000 is 20 %, 288000 is 40 % of 720000.
            bar.setProgressValue(288000);
        }
        QCoreApplication::processEvents(); // the layout follows the new texts
        saveShot(&bar, QStringLiteral("toolbar-type-%1").arg(type));
    }

    void selectorSaysItsNameAndValue()
    {
        CToolBar bar;
        bar.setBarType(1);
        bar.setTypeCount(0, 42);
        auto *selector = bar.findChild<XComboBox *>();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(selector);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Show"));
        // The value is the current entry's text, count included; the name comes from the bar's
        // "Show" label.
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Show All (42)"));
        // Its only child is the popup list, and indexOfChild must agree with child(0).
        QCOMPARE(face->childCount(), 1);
        QCOMPARE(face->child(0)->role(), QAccessible::List);
        QCOMPARE(face->indexOfChild(face->child(0)), 0);

        // A box without a name of its own is named by its text, as Qt does.
        XComboBox plain;
        plain.addItem(QStringLiteral("Photos"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&plain)->text(QAccessible::Name), QStringLiteral("Photos"));
    }

    // Entries read "Show <kind> (<count>)"; each setTypeCount must rewrite only the entry at its
    // index.
    void typeCountChangesOneEntry()
    {
        CToolBar bar;
        bar.setBarType(1);
        QCOMPARE(entriesOf(&bar), QStringList({"Show All (0)", "Show Existing (0)", "Show Deleted (0)"}));
        bar.setTypeCount(0, 12);
        bar.setTypeCount(1, 7);
        bar.setTypeCount(2, 5);
        QCOMPARE(entriesOf(&bar), QStringList({"Show All (12)", "Show Existing (7)", "Show Deleted (5)"}));
        bar.setTypeCount(2, 6);
        QCOMPARE(entriesOf(&bar), QStringList({"Show All (12)", "Show Existing (7)", "Show Deleted (6)"}));
        // Index 3 is past the three entries and changes nothing, and resetUI keeps the counts
        // already shown.
        bar.setTypeCount(3, 99); // no such entry
        bar.resetUI();
        QCOMPARE(entriesOf(&bar), QStringList({"Show All (12)", "Show Existing (7)", "Show Deleted (6)"}));
    }

    // A click never leads to PartiallyChecked: from partial or unchecked it goes to Checked, and
    // from Checked to Unchecked.
    void checkAllClick_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("partially checked") << int(Qt::PartiallyChecked) << int(Qt::Checked);
        QTest::newRow("unchecked") << int(Qt::Unchecked) << int(Qt::Checked);
        QTest::newRow("checked") << int(Qt::Checked) << int(Qt::Unchecked);
    }

    void checkAllClick()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        CToolBar bar;
        bar.setBarType(3);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy clicked(&bar, &CToolBar::checkAllClicked);
        // Setting the state from code must not emit checkAllClicked; only the click below may.
        bar.setCheckState(before);
        QCOMPARE(clicked.count(), 0);
        QCheckBox *box = bar.findChild<QCheckBox *>();
        QCOMPARE(int(box->checkState()), before);
        // A point inside the box near its left edge, halfway down.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(int(box->checkState()), after);
        QCOMPARE(clicked.count(), 1);
        // The signal carries the new state as an int.
        QCOMPARE(clicked.first().first().toInt(), after);
    }

    // Each row gives a start value and an exclusive upper bound on one tick's step; 144000 still
    // allows steps below 7200, while 144001 is already limited to 2400, and past 648000 steps stay
    // below 24.
    void tickSteps_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bound");
        QTest::newRow("start") << 0 << 7200;
        QTest::newRow("20 %") << 144000 << 7200;
        QTest::newRow("above 20 %") << 144001 << 2400;
        QTest::newRow("50 %") << 360000 << 2400;
        QTest::newRow("70 %") << 504000 << 1200;
        QTest::newRow("90 %") << 648000 << 240;
        QTest::newRow("past 90 %") << 648001 << 24;
        QTest::newRow("near the end") << 700000 << 24;
    }

    void tickSteps()
    {
        QFETCH(int, value);
        QFETCH(int, bound);
        CToolBar bar;
        bar.setBarType(0);
        QSet<int> steps;
        // Two hundred ticks from the same start value, so the random steps have room to differ.
        for (int i = 0; i < 200; ++i) {
            bar.setProgressValue(value);
            tick(&bar);
            const int step = progressOf(&bar) - value;
            // A step of zero is allowed; on failure the message shows the offending step.
            QVERIFY2(step >= 0 && step < bound, qPrintable(QString::number(step)));
            steps << step;
            if (i % 20 == 19)
                QTest::qWait(3); // the random numbers are seeded from the clock's milliseconds
        }
        // At least two distinct steps, so the step cannot be a constant.
        QVERIFY(steps.size() > 1);
    }

    void tickStartsOverAtTheEnd()
    {
        CToolBar bar;
        bar.setBarType(0);
        // A tick at the maximum starts over at 0.
        bar.setProgressValue(CToolBar::ProgressMaximum);
        tick(&bar);
        QCOMPARE(progressOf(&bar), 0);
        // Just below the end a step either stays below it or starts over.
        for (int i = 0; i < 50; ++i) {
            bar.setProgressValue(CToolBar::ProgressMaximum - 1);
            tick(&bar);
            // From maximum − 1, a step of 0 keeps the value there and any larger step reaches the
            // end and wraps to 0.
            QVERIFY(progressOf(&bar) == 0 || progressOf(&bar) == CToolBar::ProgressMaximum - 1);
        }
    }

    void startAndStopScanning()
    {
        CToolBar bar;
        // The spy is created first so no emission is missed.
        QSignalSpy stopped(&bar, &CToolBar::scanningStopped);
        bar.resize(900, 48);
        bar.setBarType(0);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.startScanning();
        QVERIFY(bar.isScanning());
        auto *progress = bar.findChild<XProgressBar *>();
        auto *stop = bar.findChild<XPushButton *>();
        // startScanning resets the progress to 0 and shows both the bar and the Stop button.
        QCOMPARE(progress->value(), 0);
        QVERIFY(progress->isVisible());
        QVERIFY(stop->isVisible());
        // The timer moves it on by itself.
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 5000);

        // Clicking Stop only emits scanningStopped; the test then stops the bar itself with
        // stopScanning, as the signal's receiver would.
        QTest::mouseClick(stop, Qt::LeftButton);
        QCOMPARE(stopped.count(), 1);

        bar.stopScanning();
        QVERIFY(!bar.isScanning());
        // Stopping fills the bar to its maximum and labels it 100.0%.
        QCOMPARE(progress->value(), CToolBar::ProgressMaximum);
        QCOMPARE(progress->labelText(), QStringLiteral("100.0%"));
        QVERIFY(progress->isVisible());
        // Stop hides at once, while the progress bar stays visible until hideScanWidgets.
        QVERIFY(!stop->isVisible());
        QCoreApplication::processEvents();
        saveShot(&bar, QStringLiteral("toolbar-stopped"));
        QTest::qWait(1200); // no tick after the stop
        QCOMPARE(progress->value(), CToolBar::ProgressMaximum);

        bar.hideScanWidgets();
        QVERIFY(!progress->isVisible());
    }

    // hideScanWidgets also empties the search box and then reports an empty search; setting the
    // text from code emits nothing.
    void hideScanWidgetsEmptiesTheSearch()
    {
        CToolBar bar;
        bar.setBarType(2);
        QSignalSpy searched(&bar, &CToolBar::searched);
        auto *box = bar.findChild<SearchBox *>();
        box->setText(QStringLiteral("mum"));
        QCOMPARE(searched.count(), 0);
        bar.hideScanWidgets();
        QCOMPARE(searched.count(), 1);
        QCOMPARE(searched.first().first().toString(), QString());
        QCOMPARE(box->text(), QString());
        bar.hideScanWidgets(); // already empty: no second search
        QCOMPARE(searched.count(), 1);
    }

    // The spies are kept across three pages, so the signals are checked to come from each page's
    // controls in turn.
    void controlsReachTheBarSignals()
    {
        CToolBar bar;
        QSignalSpy index(&bar, &CToolBar::currentIndexChanged);
        QSignalSpy filter(&bar, &CToolBar::filterClicked);
        QSignalSpy typeIndex(&bar, &CToolBar::typeIndexChanged);
        QSignalSpy searched(&bar, &CToolBar::searched);

        bar.setBarType(1);
        bar.setCurrentIndex(2);
        QCOMPARE(bar.currentIndex(), 2);
        // takeFirst removes this emission, so takeLast below sees only the later one.
        QCOMPARE(index.takeFirst().first().toInt(), 2);
        // On page 1 the first XPushButton found is expected to be Filter.
        QTest::mouseClick(bar.findChild<XPushButton *>(), Qt::LeftButton);
        QCOMPARE(filter.count(), 1);

        bar.setBarType(5);
        QList<XPushButton *> buttons = bar.findChildren<XPushButton *>();
        QList<XPushButton *> typeButtons;
        for (XPushButton *button : buttons) {
            // The type buttons are told apart from the search button by being checkable.
            if (button->isCheckable())
                typeButtons << button;
        }
        QCOMPARE(typeButtons.size(), 5);
        QCOMPARE(bar.currentIndex(), 0);
        // Clicking the fourth type button (index 3) makes 3 the current index and emits it.
        typeButtons.at(3)->click();
        QCOMPARE(bar.currentIndex(), 3);
        QCOMPARE(index.takeLast().first().toInt(), 3);
        // Disabling search disables the line edit inside the search box.
        bar.setSearchEnabled(false);
        QVERIFY(!bar.findChild<QLineEdit *>()->isEnabled());

        bar.setBarType(6);
        runDeferredDeletes();
        const QList<XComboBox *> selectors = bar.findChildren<XComboBox *>();
        // After the flush only page 6's two selectors remain; the second is taken to be the Type
        // selector.
        QCOMPARE(selectors.size(), 2);
        XComboBox *second = selectors.at(1);
        second->addItems({QStringLiteral("Photos"), QStringLiteral("Videos")});
        // addItems on an empty box selects its first item and may already emit, so the spy is
        // cleared first.
        typeIndex.clear();
        second->setCurrentIndex(1);
        QCOMPARE(typeIndex.count(), 1);
        QCOMPARE(typeIndex.first().first().toInt(), 1);
        // Only the page's own controls speak for the bar.
        QCOMPARE(searched.count(), 0);
    }

    void aControlMayChangeThePageItSitsOn()
    {
        CToolBar bar;
        bar.setBarType(1);
        // The owner answers the selector by choosing another page, whose
        // build replaces the selector that is still sending.
        connect(&bar, &CToolBar::currentIndexChanged, &bar, [&bar](int index) { bar.setBarType(index == 1 ? 2 : 3); });
        QSignalSpy index(&bar, &CToolBar::currentIndexChanged);
        bar.setCurrentIndex(1);
        QCOMPARE(index.count(), 1);
        QCOMPARE(bar.barType(), 2);
        runDeferredDeletes();
        QCOMPARE(bar.findChildren<XComboBox *>().size(), 1);
        // The new page's single selector starts on entry 0.
        QCOMPARE(bar.currentIndex(), 0);
        // Index 2 on page 2's selector makes the handler choose page 3.
        bar.setCurrentIndex(2);
        QCOMPARE(bar.barType(), 3);
        runDeferredDeletes();
        QCOMPARE(bar.findChildren<XComboBox *>().size(), 1);
    }
};

// QTEST_MAIN provides main and the application; the moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(CToolBarTest)
#include "ctoolbar_test.moc"
