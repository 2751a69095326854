/*
 * Drives the type-selection starting page with real mouse clicks, accessibility actions and a
 * translator change. It checks that the page's three group check boxes, its two grids of category
 * cards, its selected-id list and its sigSelectState signal stay in step. Each test gets a freshly
 * shown page from init(), so no ticks carry over from one test to the next. play() turns a short
 * step string into clicks on boxes or cards, and boxStates() reduces the three boxes to a digit
 * string. The data-driven test pairs each step string with the expected box digits, the selected
 * count and the sequence of booleans the page announces.
 */
#include "devicedata.h"
#include "flowsinit.h"
#include "flowstyle.h"
#include "icloudstartingpage.h"
#include "../views/markingtranslator.h"
#include "shots.h"
#include "typeselectionview.h"
#include "typeselectstartingpage.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QListView>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace
{
    // The ids selectedItems() reports on a fresh page, in order: 16 of the 19 cards, with the
    // three unticked system cards left out. The first ten are the checked system cards and the
    // last six are the app cards, which is why unchecking system rows 0 to 9 leaves
    // kDefaultIds.mid(10).
    const QVector<int> kDefaultIds {16, 32, 1, 2, 4, 512, 4096, 2048, 8, 128, 8192, 16384, 32768, 65536, 0x20000, 0x40000};

    // Reads a card's tick from the DataItemInfo stored under DisplayRole and returns it as an int,
    // so tests compare it with int(Qt::Checked) and the like.
    int stateOf(const TypeSelectionView *view, int row)
    {
        return view->model()->item(row)->data(Qt::DisplayRole).value<Vx::DataItemInfo>().checkState;
    }

    // Centre of the card's visual rect in the list view's viewport coordinates, which is where the
    // mouse helpers must aim.
    QPoint cardCentre(const TypeSelectionView *view, int row)
    {
        return view->listView()->visualRect(view->model()->index(row, 0)).center();
    }

    // A plain left click with no modifiers on the card's centre, sent to the viewport because that
    // widget receives the list's mouse events.
    void clickCard(TypeSelectionView *view, int row)
    {
        QTest::mouseClick(view->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, cardCentre(view, row));
    }

    // Collects the first argument of every captured emission as a bool, in emission order, so a
    // whole signal history compares as one list.
    QList<bool> emitted(const QSignalSpy &spy)
    {
        QList<bool> values;
        for (const QList<QVariant> &arguments : spy)
            values << arguments.at(0).toBool();
        return values;
    }
}

class TypeSelectionTest : public QObject
{
    Q_OBJECT

private:
    // Recreated by init() and destroyed by cleanup() around each test function, so every test
    // starts from the default ticks.
    QScopedPointer<TypeSelectStartingPage> page;

    // Runs "X" (Select ALL), "S" (System Data), "A" (Third-party App Data),
    // "s<row>" and "a<row>" (a card of either grid), comma-separated.
    void play(const QString &steps)
    {
        // Empty pieces are skipped, so a trailing comma is harmless. Any step other than X, S or A
        // is a card, taken from the system grid when it starts with 's' and from the app grid
        // otherwise, with its row read from the rest; for example "a5" is app row 5.
        for (const QString &step : steps.split(',', Qt::SkipEmptyParts)) {
            if (step == "X")
                QTest::mouseClick(page->selectAllBox(), Qt::LeftButton);
            else if (step == "S")
                QTest::mouseClick(page->systemBox(), Qt::LeftButton);
            else if (step == "A")
                QTest::mouseClick(page->appBox(), Qt::LeftButton);
            else
                clickCard(step.startsWith('s') ? page->systemView() : page->appView(), step.mid(1).toInt());
        }
    }

    QString boxStates() const
    {
        // Each box's Qt::CheckState as a digit (0 unchecked, 1 partly checked, 2 checked) in the
        // order Select ALL, System Data, Third-party App Data; a fresh page reads "112".
        return QStringLiteral("%1%2%3")
            .arg(page->selectAllBox()->checkState())
            .arg(page->systemBox()->checkState())
            .arg(page->appBox()->checkState());
    }

private slots:
    void initTestCase()
    {
        // One-time setup shared by all tests, done before any page is built.
        initWidgetKit();
        initFlows();
        useApplicationStyleSheet();
    }

    void init()
    {
        page.reset(new TypeSelectStartingPage);
        // A fixed window size fixes the grid layout, so the card rectangles and the empty spot
        // probed beside system row 12 are the same on every run. Waiting for exposure makes those
        // rectangles valid before any click.
        page->resize(1080, 560);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.data()));
    }

    void cleanup() { page.reset(); }

    void startsWithSixteenCategoriesInOrder()
    {
        QCOMPARE(page->selectedItems(), kDefaultIds);
        // Select ALL and System Data are partly checked because three system cards start unticked,
        // while the apps are fully checked. The 13 system rows and 6 app rows make the 19 cards.
        QCOMPARE(boxStates(), QStringLiteral("112"));
        QVERIFY(page->isAnySelected());
        QCOMPARE(page->systemView()->model()->rowCount(), 13);
        QCOMPARE(page->appView()->model()->rowCount(), 6);
        saveShot(page.data(), "default");
    }

    // Safari History, Call History and FaceTime start unticked: "Select ALL"
    // and "System Data" read partly checked, not checked, until a click.
    void partlyCheckedBoxesReadMixed()
    {
        // Reports what assistive tools are told: "checked", "mixed", both run together, or an
        // empty string when neither flag is set.
        auto reads = [](QCheckBox *box) {
            const QAccessible::State state = QAccessible::queryAccessibleInterface(box)->state();
            return QStringLiteral("%1%2").arg(state.checked ? "checked" : "").arg(state.checkStateMixed ? "mixed" : "");
        };
        QCOMPARE(reads(page->selectAllBox()), QStringLiteral("mixed"));
        QCOMPARE(reads(page->systemBox()), QStringLiteral("mixed"));
        QCOMPARE(reads(page->appBox()), QStringLiteral("checked"));
        // From partial, Select ALL ticks everything. A second click clears everything, and one
        // system card then leaves Select ALL mixed while the app group stays empty.
        play("X");
        QCOMPARE(reads(page->selectAllBox()), QStringLiteral("checked"));
        QCOMPARE(reads(page->systemBox()), QStringLiteral("checked"));
        play("X");
        QCOMPARE(reads(page->selectAllBox()), QString());
        QCOMPARE(reads(page->appBox()), QString());
        play("s0");
        QCOMPARE(reads(page->selectAllBox()), QStringLiteral("mixed"));
        QCOMPARE(reads(page->appBox()), QString());
    }

    void boxesAndCardsFollowEachOther_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("boxes"); // Select ALL, System Data, Third-party App Data
        QTest::addColumn<int>("selected");
        // The bool carried by each sigSelectState emission; in every row it matches whether
        // anything is still selected after that step.
        QTest::addColumn<QList<bool>>("announced");
        // Select ALL applies both groups, each telling its state.
        QTest::newRow("select all from partial") << "X" << "222" << 19 << QList<bool> {true, true};
        QTest::newRow("select all twice") << "X,X" << "000" << 0 << QList<bool> {true, true, false, false};
        QTest::newRow("select all three times")
            << "X,X,X" << "222" << 19 << QList<bool> {true, true, false, false, true, true};
        QTest::newRow("system from partial") << "S" << "222" << 19 << QList<bool> {true};
        // The first S from partial ticks all 13 system cards ("222", 19 selected). The second
        // clears them, leaving the 6 app cards and Select ALL partial ("102").
        QTest::newRow("system twice") << "S,S" << "102" << 6 << QList<bool> {true, true};
        QTest::newRow("apps off") << "A" << "110" << 10 << QList<bool> {true};
        QTest::newRow("apps off and on") << "A,A" << "112" << 16 << QList<bool> {true, true};
        QTest::newRow("the three unchecked cards") << "s10,s11,s12" << "222" << 19 << QList<bool> {true, true, true};
        // Two X clicks clear all 19 cards. Row 0 alone then makes System Data and Select ALL
        // partial, with the apps unchecked and one card selected.
        QTest::newRow("one card after none")
            << "X,X,s0" << "110" << 1 << QList<bool> {true, true, false, false, true};
        // From partial, a group box checks its whole group, so S after one card gives 13 selected.
        QTest::newRow("one card, then its group")
            << "X,X,s0,S" << "120" << 13 << QList<bool> {true, true, false, false, true, true};
        // A clears the apps, leaving 10 selected. One app card then makes the app group partial,
        // with 11 selected.
        QTest::newRow("the last app card") << "A,a5" << "111" << 11 << QList<bool> {true, true};
        QTest::newRow("every app card off by hand")
            << "a0,a1,a2,a3,a4,a5" << "110" << 10 << QList<bool> {true, true, true, true, true, true};
    }

    void boxesAndCardsFollowEachOther()
    {
        QFETCH(QString, steps);
        QFETCH(QString, boxes);
        QFETCH(int, selected);
        QFETCH(QList<bool>, announced);
        // The spy is attached before any step, so it records every emission the steps cause.
        QSignalSpy spy(page.data(), &TypeSelectStartingPage::sigSelectState);
        play(steps);
        QCOMPARE(boxStates(), boxes);
        QCOMPARE(page->selectedItems().size(), selected);
        QCOMPARE(emitted(spy), announced);
        // isAnySelected() must agree with Select ALL being anything but unchecked, whatever the
        // steps.
        QCOMPARE(page->isAnySelected(), page->selectAllBox()->checkState() != Qt::Unchecked);
    }

    // The ten checked system cards one by one: the group ends unchecked, the
    // whole stays partial while the apps are checked, and only the apps'
    // group turns the choice into nothing.
    void uncheckingEverySystemCard()
    {
        QSignalSpy spy(page.data(), &TypeSelectStartingPage::sigSelectState);
        // Rows 0 to 9 are the ten cards ticked at the start. The system box turns unchecked only
        // after row 9, and Select ALL stays partial throughout because the apps remain ticked.
        for (int row = 0; row < 10; ++row) {
            clickCard(page->systemView(), row);
            QCOMPARE(page->systemBox()->checkState(), row < 9 ? Qt::PartiallyChecked : Qt::Unchecked);
            QCOMPARE(page->selectAllBox()->checkState(), Qt::PartiallyChecked);
        }
        QCOMPARE(emitted(spy), QVector<bool>(10, true).toList());
        QCOMPARE(page->selectedItems(), kDefaultIds.mid(10));
        // Only now is nothing selected, so the last emission carries false.
        QTest::mouseClick(page->appBox(), Qt::LeftButton);
        QCOMPARE(boxStates(), QStringLiteral("000"));
        QCOMPARE(emitted(spy).last(), false);
        QVERIFY(!page->isAnySelected());
        QVERIFY(page->selectedItems().isEmpty());
    }

    void onlyALeftClickEndingOnTheCardToggles()
    {
        TypeSelectionView *view = page->systemView();
        QWidget *viewport = view->listView()->viewport();
        QSignalSpy changes(view, &TypeSelectionView::checkStateChanged);
        QSignalSpy clicks(view, &TypeSelectionView::clicked);
        const QPoint photos = cardCentre(view, 0);

        // None of these gestures may toggle a card: a right click, a left press released on card
        // 1, and a left press released on empty space. A press alone changes nothing either, as
        // the check after it shows.
        QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, photos);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, photos);
        QCOMPARE(stateOf(view, 0), int(Qt::Checked));
        // Ends on another card.
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, cardCentre(view, 1));
        // Ends where there is no card: right of the second row's last one.
        QPoint empty = cardCentre(view, 12) + QPoint(145, 0);
        // Moving 145 pixels right of row 12's centre lands past the last card of that row at this
        // window size. This check confirms no index is there before the test relies on it.
        QVERIFY(!view->listView()->indexAt(empty).isValid());
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, photos);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, empty);
        QCOMPARE(stateOf(view, 0), int(Qt::Checked));
        QCOMPARE(stateOf(view, 1), int(Qt::Checked));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(clicks.count(), 0);

        // A full left click on the card toggles it once. checkStateChanged carries row 0 and the
        // new state, and clicked carries the card's id, 16, the first entry of kDefaultIds.
        clickCard(view, 0);
        QCOMPARE(stateOf(view, 0), int(Qt::Unchecked));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0), (QList<QVariant> {0, int(Qt::Unchecked)}));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 16);
    }

    void showAnalyzingMakesTheBarBusy()
    {
        QVERIFY(!page->isAnalyzingShown());
        page->showAnalyzing(true);
        QVERIFY(page->isAnalyzingShown());
        const QProgressBar *bar = page->findChild<QProgressBar *>();
        QVERIFY(bar);
        // A maximum of 0, with the minimum also at 0, is the QProgressBar busy-indicator setting.
        // Hiding the analysis must restore a maximum of 100.
        QCOMPARE(bar->maximum(), 0);
        saveShot(page.data(), "analyzing");
        page->showAnalyzing(false);
        QVERIFY(!page->isAnalyzingShown());
        QCOMPARE(bar->maximum(), 100);
    }

    // Assistive tools see each card as a checkable list item named by its
    // category; their Toggle is the card's click, and a group box's Toggle
    // is its click too (Qt's own toggles without clicked()).
    void assistiveToolsTickCardsAndGroups()
    {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(page->systemView()->listView());
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 13);
        // Accessible child 2 is system row 2, the card for id 1, as the selectedItems check after
        // the toggle shows.
        QAccessibleInterface *contacts = list->child(2);
        QVERIFY(contacts);
        QCOMPARE(contacts->role(), QAccessible::ListItem);
        QCOMPARE(contacts->text(QAccessible::Name), QStringLiteral("Contacts"));
        QCOMPARE(list->indexOfChild(contacts), 2);
        QVERIFY(contacts->state().checkable);
        QVERIFY(contacts->state().checked);
        QVERIFY(!contacts->state().invisible);
        QVERIFY(!list->child(12)->state().checked); // FaceTime
        QVERIFY(contacts->actionInterface());
        QCOMPARE(contacts->actionInterface()->actionNames(), QStringList {QAccessibleActionInterface::toggleAction()});

        QSignalSpy spy(page.data(), &TypeSelectStartingPage::sigSelectState);
        // QTRY_COMPARE keeps the event loop running, which allows the toggle to be applied after
        // doAction returns. Exactly one sigSelectState follows.
        contacts->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(stateOf(page->systemView(), 2), int(Qt::Unchecked));
        QVERIFY(!contacts->state().checked);
        QVERIFY(!page->selectedItems().contains(1));
        QCOMPARE(spy.count(), 1);

        QAccessibleInterface *apps = QAccessible::queryAccessibleInterface(page->appBox());
        QVERIFY(apps);
        QCOMPARE(apps->role(), QAccessible::CheckBox);
        QCOMPARE(apps->text(QAccessible::Name), QStringLiteral("Third-party App Data"));
        QVERIFY(apps->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Toggling the app group box through its accessible action unchecks all six app cards and
        // emits once more, making two emissions in total.
        apps->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(page->appBox()->checkState(), Qt::Unchecked);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(stateOf(page->appView(), row), int(Qt::Unchecked));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(QAccessible::queryAccessibleInterface(page->selectAllBox())->text(QAccessible::Name),
                 QStringLiteral("Select ALL"));
    }

    // Each list of cards is named for assistive tools after what it lists,
    // in the person's language: named again when the language changes.
    void theCardListsAreNamed()
    {
        // A second page type whose card list must be named too. It is built on the stack and
        // destroyed when this test returns.
        iCloudStartingPage cloud;
        const auto names = [&] {
            QStringList found;
            for (QListView *list : {page->systemView()->listView(), page->appView()->listView(), cloud.view()->listView()})
                found << QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
            return found;
        };
        QCOMPARE(names(), (QStringList{"System Data", "Third-party App Data", "Data types"}));
        // Installing a translator posts a LanguageChange event, so the new names appear only after
        // the event loop runs, hence QTRY_COMPARE. The scope guard removes the translator even
        // when a check fails and returns early.
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        QTRY_COMPARE(names(), (QStringList{"[System Data]", "[Third-party App Data]", "[Data types]"}));
    }
};

// Generates main(), which creates the application and runs every private slot. The moc include is
// needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TypeSelectionTest)
#include "typeselection_test.moc"
