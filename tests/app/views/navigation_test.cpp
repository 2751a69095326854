/*
 * Tests NavigationItemView, the category list with its "Select ALL" box, and the
 * NavigationItemModel behind it. The helpers build rows from category ids and feed in counts and
 * failures. They then click boxes or rows, press keys or drive the accessible interfaces, checking
 * currentTypeChanged, checkStateChanged and the row data read back through rowOf. The calls go in
 * a fixed order: setCategories makes the rows, setCategoryCount and setCategoryFailed mark them,
 * and enableChecking then picks the first usable row and enables the box. In the fillThree layout,
 * row 0 is the "System Data" heading, 1 Contacts, 2 Messages, 3 Messages Attachment and 4 Call
 * History. Further tests cover elision and wrapping of names, row heights, translations and the
 * model's paging.
 */
#include "categorytable.h"
#include "ctoolbar.h"
#include "devicedata.h"
#include "everylanguage.h"
#include "itemroles.h"
#include "markingtranslator.h"
#include "navigationitemdelegate.h"
#include "navigationitemmodel.h"
#include "navigationitemview.h"
#include "paintedtexts.h"
#include "shots.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QListView>
#include <QSignalSpy>
#include <QThread>
#include <QTranslator>
#include <QtTest>

using namespace ViewFixtures;

namespace
{
    // Builds one model row as a Vx::DataItemInfo wrapped in a QVariant; only
    // modelPagesAndGuardsItsRows uses it.
    QVariant category(const QString &name, int id, bool hasData = true, int count = 3)
    {
        Vx::DataItemInfo info;
        info.name = name;
        info.category = id;
        info.flagA = hasData;
        info.value = count;
        return QVariant::fromValue(info);
    }

    // Reaches a row past the list, which index() would not give.
    struct ExposedModel : NavigationItemModel
    {
        using NavigationItemModel::createIndex;
    };

    Vx::DataItemInfo rowOf(NavigationItemView &view, int row)
    {
        // Reads a row's Vx::DataItemInfo from the model. A variant of another type yields an info
        // with an empty name, as the last model test shows.
        return view.model()->item(row).value<Vx::DataItemInfo>();
    }

    QStringList rowNames(NavigationItemView &view)
    {
        QStringList names;
        for (int row = 0; row < view.model()->count(); ++row)
            names << rowOf(view, row).name;
        return names;
    }

    // On the box's indicator: the rest of its 270 pixels takes no click.
    void clickSelectAll(NavigationItemView &view)
    {
        QTest::mouseClick(view.selectAllBox(), Qt::LeftButton, {}, QPoint(8, view.selectAllBox()->height() / 2));
    }

    void clickRow(NavigationItemView &view, int row, bool onBox)
    {
        QListView *list = view.listView();
        const QRect rect = list->visualRect(view.model()->index(row));
        // Off the box, the click lands 60 pixels right of the row's centre.
        const QPoint at = onBox ? NavigationItemDelegate::checkBoxRect(rect).center() : rect.center() + QPoint(60, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // Contacts (with data), Messages (none), Call History (with data).
    void fillThree(NavigationItemView &view)
    {
        view.setCategories({DeviceData::Contacts, DeviceData::Messages, DeviceData::CallHistory});
        view.setCategoryCount(DeviceData::Contacts, 12);
        // The Messages count goes to its attachment id, so the Messages row keeps no records while
        // Messages Attachment has 5.
        view.setCategoryCount(DeviceData::MessagesAttachment, 5);
        view.setCategoryCount(DeviceData::CallHistory, 250);
    }
}

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initWidgetKit();
        DeviceData::registerMetaTypes();
    }

    void rowsFollowTheIds_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("names");
        // Heading rows are the ones whose names end in "Data"; the loop below relies on that.
        QTest::newRow("groups in input order")
            << QList<int>{4096, 1, 8192}
            << QStringList{"System Data", "Reminders", "Reminders Attachment", "Contacts", "Third-party App Data",
                           "App Photos"};
        QTest::newRow("an attachment id alone") << QList<int>{3} << QStringList{};
        QTest::newRow("unknown ids skipped") << QList<int>{7, 262144, 0} << QStringList{"Third-party App Data", "LINE",
                                                                                   "LINE Attachment"};
    }

    void rowsFollowTheIds()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, names);
        NavigationItemView view;
        view.setCategories(ids);
        QCOMPARE(rowNames(view), names);
        for (int row = 0; row < names.size(); ++row) {
            const Vx::DataItemInfo info = rowOf(view, row);
            // Each heading carries isHeading, and no row has flagA before any count arrives. Each
            // other row must also get an active icon from the delegate.
            const bool header = names.at(row).endsWith(QStringLiteral("Data"));
            QCOMPARE(bool(info.isHeading), header);
            QVERIFY(!info.flagA);
            if (!header)
                QVERIFY(!view.delegate()->activeIcons.value(row).isNull());
        }
    }

    void countsGiveDataOnceAndKeepIt()
    {
        NavigationItemView view;
        view.setCategories({DeviceData::Notes});
        // A zero count leaves flagA off. The first positive count sets it, and a later zero keeps
        // it on while value drops back to 0.
        view.setCategoryCount(DeviceData::Notes, 0);
        QVERIFY(!rowOf(view, 1).flagA);
        view.setCategoryCount(DeviceData::Notes, 5);
        QVERIFY(rowOf(view, 1).flagA);
        view.setCategoryCount(DeviceData::Notes, 0);
        QVERIFY(rowOf(view, 1).flagA);
        QCOMPARE(rowOf(view, 1).value, 0);
        // Attachment counts go into totalCount too: Notes is back at 0, so the total is 0 + 4 = 4.
        view.setCategoryCount(DeviceData::NotesAttachment, 4);
        QCOMPARE(view.totalCount(), qint64(4));
    }

    void countsFromAnotherThreadArriveOnThisOne()
    {
        NavigationItemView view;
        view.setCategories({DeviceData::Photos});
        // setCategoryCount is called off the GUI thread. The value must reach the row through this
        // thread's event loop, so QTRY polls after the worker has ended.
        QThread *worker = QThread::create([&view] { view.setCategoryCount(DeviceData::Photos, 9); });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QTRY_COMPARE(rowOf(view, 1).value, 9);
    }

    void checkingStartsAtTheEndOfTheScan()
    {
        NavigationItemView empty;
        empty.setCategories({DeviceData::Contacts});
        QSignalSpy none(&empty, &NavigationItemView::currentTypeChanged);
        // With no counts, no row is usable: no signal, no current row and a disabled box.
        empty.enableChecking();
        QCOMPARE(none.count(), 0);
        QCOMPARE(empty.currentRow(), -1);
        QVERIFY(!empty.selectAllBox()->isEnabled());

        NavigationItemView view;
        fillThree(view);
        QSignalSpy current(&view, &NavigationItemView::currentTypeChanged);
        // With fillThree's counts, the first row with records (Contacts, row 1) becomes current
        // and is announced once. flagB marks only the rows that hold records.
        view.enableChecking();
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().first().toInt(), int(DeviceData::Contacts));
        QCOMPARE(view.currentRow(), 1);
        QVERIFY(view.selectAllBox()->isEnabled());
        QVERIFY(rowOf(view, 1).flagB);
        QVERIFY(!rowOf(view, 2).flagB); // Messages: no records
    }

    void selectAllIsTriState()
    {
        NavigationItemView view;
        fillThree(view);
        view.enableChecking();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy checked(&view, &NavigationItemView::checkStateChanged);
        clickRow(view, 1, true);
        QCOMPARE(checked.count(), 1);
        // checkStateChanged carries the category id and the new state, with 2 for a full tick.
        QCOMPARE(checked.takeFirst(), (QList<QVariant>{int(DeviceData::Contacts), 2}));
        QCOMPARE(view.selectAllBox()->checkState(), Qt::PartiallyChecked);

        // From partly checked, the box ticks the remaining rows with records in row order. It
        // signals only the rows whose state changed.
        clickSelectAll(view);
        QCOMPARE(view.selectAllBox()->checkState(), Qt::Checked);
        // Messages Attachment and Call History; Contacts was checked already.
        QCOMPARE(checked.count(), 2);
        QCOMPARE(checked.at(0).at(0).toInt(), int(DeviceData::MessagesAttachment));
        QCOMPARE(checked.at(1).at(0).toInt(), int(DeviceData::CallHistory));
        QCOMPARE(view.checkedCategories(),
                 (QList<int>{DeviceData::Contacts, DeviceData::MessagesAttachment, DeviceData::CallHistory}));
        saveShot(&view, "checked");

        checked.clear();
        // A state set in code sends no checkStateChanged, yet the box follows it to partly
        // checked.
        view.setCategoryCheckState(DeviceData::CallHistory, 1);
        QCOMPARE(checked.count(), 0);
        QCOMPARE(view.selectAllBox()->checkState(), Qt::PartiallyChecked);
        clickSelectAll(view);
        // This click completes only Call History, giving one signal; the next click clears every
        // row.
        QCOMPARE(checked.count(), 1);
        clickSelectAll(view);
        QCOMPARE(view.selectAllBox()->checkState(), Qt::Unchecked);
        QVERIFY(view.checkedCategories().isEmpty());
    }

    void headersAndEmptyRowsAreInert()
    {
        NavigationItemView view;
        fillThree(view);
        view.enableChecking();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy current(&view, &NavigationItemView::currentTypeChanged);
        QSignalSpy checked(&view, &NavigationItemView::checkStateChanged);
        // Neither the heading nor the recordless Messages row reacts to a click on its text or on
        // its box, and Contacts stays current.
        for (int row : {0, 2}) { // "System Data", Messages without records
            clickRow(view, row, false);
            clickRow(view, row, true);
        }
        QCOMPARE(current.count(), 0);
        QCOMPARE(checked.count(), 0);
        QCOMPARE(view.currentRow(), 1);

        clickRow(view, 4, false);
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().first().toInt(), int(DeviceData::CallHistory));
        QCOMPARE(view.currentRow(), 4);
    }

    void theKeyboardAndAssistiveToolsChooseRowsToo()
    {
        NavigationItemView view;
        fillThree(view);
        view.enableChecking();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy current(&view, &NavigationItemView::currentTypeChanged);
        QListView *list = view.listView();
        list->setFocus();

        // Down from Contacts passes Messages, which has no records.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.takeFirst().first().toInt(), int(DeviceData::MessagesAttachment));
        QCOMPARE(view.currentRow(), 3);

        // A screen reader's Press is a click on the row: it is shown, and
        // Space then ticks it, not the row the keyboard left.
        QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(list)->tableInterface()->cellAt(4, 0);
        QVERIFY(cell && cell->actionInterface());
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(current.count(), 1);
        QCOMPARE(current.takeFirst().first().toInt(), int(DeviceData::CallHistory));
        QCOMPARE(view.currentRow(), 4);
        QSignalSpy checked(&view, &NavigationItemView::checkStateChanged);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.first(), (QList<QVariant>{int(DeviceData::CallHistory), 2}));

        // A click on the row shown already tells nothing new.
        clickRow(view, 4, false);
        QCOMPARE(current.count(), 0);
    }

    void aPressAloneDoesNotTick()
    {
        NavigationItemView view;
        fillThree(view);
        view.enableChecking();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy checked(&view, &NavigationItemView::checkStateChanged);
        QListView *list = view.listView();
        const QPoint box = NavigationItemDelegate::checkBoxRect(list->visualRect(view.model()->index(1))).center();
        // The tick comes on release, not on press.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(checked.count(), 0);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(checked.count(), 1);
    }

    void assistiveToolsReadNameCountAndState()
    {
        NavigationItemView view;
        fillThree(view);
        view.enableChecking();
        view.setCategoryCheckState(DeviceData::CallHistory, 2);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.listView()->accessibleName(), QStringLiteral("Categories"));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view.listView());
        QVERIFY(list);
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        auto cell = [&](int row) { return table->cellAt(row, 0); };
        // The heading cell is neither selectable nor checkable. A category cell's description is
        // its count, here 250.
        QCOMPARE(cell(0)->text(QAccessible::Name), QStringLiteral("System Data"));
        QVERIFY(!cell(0)->state().selectable);
        QVERIFY(!cell(0)->state().checkable);
        QCOMPARE(cell(4)->text(QAccessible::Name), QStringLiteral("Call History"));
        QCOMPARE(cell(4)->text(QAccessible::Description), QStringLiteral("250"));
        QVERIFY(cell(4)->state().checkable);
        QVERIFY(cell(4)->state().checked);
        QVERIFY(!cell(1)->state().checked);
        QVERIFY(!cell(2)->state().selectable); // Messages: no records
        QVERIFY(!cell(2)->state().checkable);

        // Space ticks the current row.
        QSignalSpy checked(&view, &NavigationItemView::checkStateChanged);
        view.listView()->setFocus();
        // enableChecking left Contacts current, so Space ticks Contacts.
        QTest::keyClick(view.listView(), Qt::Key_Space);
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.first(), (QList<QVariant>{int(DeviceData::Contacts), 2}));
        QVERIFY(cell(1)->state().checked);
    }

    // Two of Call History's records ticked: its row and "Select ALL" read
    // partly checked, not checked.
    void aPartlyTickedCategoryReadsMixed()
    {
        NavigationItemView view;
        fillThree(view);
        view.enableChecking();
        view.setCategoryCheckState(DeviceData::CallHistory, 1);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAccessibleInterface *calls = QAccessible::queryAccessibleInterface(view.listView())->tableInterface()->cellAt(4, 0);
        QAccessibleInterface *selectAll = QAccessible::queryAccessibleInterface(view.selectAllBox());
        QCOMPARE(calls->text(QAccessible::Name), QStringLiteral("Call History"));
        QVERIFY(calls->state().checkStateMixed);
        QVERIFY(!calls->state().checked);
        QVERIFY(selectAll->state().checkStateMixed);
        QVERIFY(!selectAll->state().checked);

        // A state of 2 makes the row read checked. The box stays mixed until Contacts and Messages
        // Attachment are ticked as well.
        view.setCategoryCheckState(DeviceData::CallHistory, 2);
        QVERIFY(calls->state().checked);
        QVERIFY(!calls->state().checkStateMixed);
        QVERIFY(selectAll->state().checkStateMixed); // the other rows are not ticked
        view.setCategoryCheckState(DeviceData::Contacts, 2);
        view.setCategoryCheckState(DeviceData::MessagesAttachment, 2);
        QVERIFY(selectAll->state().checked);
        QVERIFY(!selectAll->state().checkStateMixed);
    }

    // What a screen reader's actions do is what the mouse's clicks do: a
    // row's Toggle ticks it as a click on its box, "Select ALL"'s Toggle
    // ticks every row with records as its click.
    void assistiveToolsTickAsClicksDo_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("the mouse") << true;
        QTest::newRow("an assistive tool") << false;
    }

    void assistiveToolsTickAsClicksDo()
    {
        QFETCH(bool, mouse);
        NavigationItemView view;
        fillThree(view);
        view.enableChecking();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy checked(&view, &NavigationItemView::checkStateChanged);
        QAccessibleInterface *calls = QAccessible::queryAccessibleInterface(view.listView())->tableInterface()->cellAt(4, 0);
        // Both branches must produce the same single signal and the same states.
        if (mouse)
            clickRow(view, 4, true);
        else
            calls->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(checked.takeFirst(), (QList<QVariant> {int(DeviceData::CallHistory), 2}));
        QVERIFY(calls->state().checked);
        QCOMPARE(view.selectAllBox()->checkState(), Qt::PartiallyChecked);

        if (mouse)
            clickSelectAll(view);
        else
            QAccessible::queryAccessibleInterface(view.selectAllBox())
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(checked.count(), 2);
        // Call History is ticked already, so Select ALL signals only Contacts and then Messages
        // Attachment.
        QCOMPARE(checked.at(0), (QList<QVariant> {int(DeviceData::Contacts), 2}));
        QCOMPARE(checked.at(1), (QList<QVariant> {int(DeviceData::MessagesAttachment), 2}));
        QCOMPARE(view.checkedCategories(),
                 (QList<int> {DeviceData::Contacts, DeviceData::MessagesAttachment, DeviceData::CallHistory}));
        QCOMPARE(view.selectAllBox()->checkState(), Qt::Checked);
    }

    // Names set in code follow a change of language at once.
    void namesFollowTheLanguage()
    {
        NavigationItemView view;
        fillThree(view);
        QCOMPARE(QAccessible::queryAccessibleInterface(view.listView())->text(QAccessible::Name),
                 QStringLiteral("Categories"));
        MarkingTranslator marking;
        // Installing a translator posts a LanguageChange event, so QTRY waits for the view to
        // renew its accessible name. Translated text comes back in brackets, as the comparison
        // shows.
        QCoreApplication::installTranslator(&marking);
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(view.listView())->text(QAccessible::Name),
                     QStringLiteral("[Categories]"));
        // Removing the translator must bring back the plain name.
        QCoreApplication::removeTranslator(&marking);
        QTRY_COMPARE(view.listView()->accessibleName(), QStringLiteral("Categories"));
    }

    // A category the scan could not read keeps its count, can be shown to
    // tell why, and can be ticked only for what was read of it.
    void aRowThatCouldNotBeReadIsShownNotHidden()
    {
        NavigationItemView view;
        fillThree(view);
        view.setCategoryFailed(DeviceData::Messages);
        view.setCategoryFailed(DeviceData::CallHistory);
        view.setCategoryFailed(DeviceData::Voicemails); // no row
        view.enableChecking();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Voicemails has no row and is left out; the failed ids come back in row order.
        QCOMPARE(view.failedCategories(), (QList<int>{DeviceData::Messages, DeviceData::CallHistory}));
        QCOMPARE(view.categoryName(DeviceData::CallHistory), QStringLiteral("Call History"));
        // Failed categories keep their counts in the total: 12 + 5 + 250 = 267.
        QCOMPARE(view.totalCount(), 12 + 5 + 250);

        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(view.listView())->tableInterface();
        // A failed row's description gives its count and the failure. Messages, with 0 read, can
        // be shown but not ticked, while Call History can be ticked for its 250.
        QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Description), QStringLiteral("(0) could not be read"));
        QVERIFY(table->cellAt(2, 0)->state().selectable);
        QVERIFY(!table->cellAt(2, 0)->state().checkable);
        QCOMPARE(table->cellAt(4, 0)->text(QAccessible::Description), QStringLiteral("(250) could not be read"));
        QVERIFY(table->cellAt(4, 0)->state().checkable);
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Description), QStringLiteral("12"));

        QSignalSpy current(&view, &NavigationItemView::currentTypeChanged);
        QSignalSpy checked(&view, &NavigationItemView::checkStateChanged);
        // A click on Messages's box selects the row instead of ticking it.
        clickRow(view, 2, true);
        QCOMPARE(checked.count(), 0);
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().first().toInt(), int(DeviceData::Messages));
        clickRow(view, 4, true);
        QCOMPARE(checked.count(), 1);
        saveShot(&view, QStringLiteral("navigation-not-read"));
    }

    void withNothingReadTheFirstFailureIsShown()
    {
        NavigationItemView view;
        view.setCategories({DeviceData::Contacts, DeviceData::Messages, DeviceData::CallHistory});
        view.setCategoryFailed(DeviceData::CallHistory);
        // Call History fails first, yet Messages is shown, because the choice follows row order,
        // not failure order. Contacts has no count, so nothing can be ticked and the box stays
        // disabled.
        view.setCategoryFailed(DeviceData::Messages);
        QSignalSpy current(&view, &NavigationItemView::currentTypeChanged);
        view.enableChecking();
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().first().toInt(), int(DeviceData::Messages));
        QVERIFY(!view.selectAllBox()->isEnabled());
        QVERIFY(view.checkedCategories().isEmpty());
    }

    void selectAllTextIsElidedWithItsToolTip()
    {
        NavigationItemView view;
        const QString longText = QString("Select every category of this scan").repeated(3);
        view.setSelectAllText(longText);
        // The box text is elided to at most 230 pixels, and the tooltip keeps the whole text. A
        // short text is shown unchanged.
        QVERIFY(view.selectAllBox()->text() != longText);
        QVERIFY(view.selectAllBox()->fontMetrics().horizontalAdvance(view.selectAllBox()->text()) <= 230);
        QCOMPARE(view.selectAllBox()->toolTip(), longText);
        view.setSelectAllText(QStringLiteral("All"));
        QCOMPARE(view.selectAllBox()->text(), QStringLiteral("All"));
    }

    // A name longer than its row ends in "…" before the count; the row's tool
    // tip and accessible name give it whole.
    void longNamesAreElidedWithTheirToolTip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("elided");
        QTest::newRow("fits") << "Contacts" << 200 << false;
        QTest::newRow("long") << "Messages Attachment Messages Attachment" << 200 << true;
        QTest::newRow("long, wide characters") << QString::fromUtf8("メッセージの添付ファイルメッセージ") << 160 << true;
    }

    void longNamesAreElidedWithTheirToolTip()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(bool, elided);
        QFont font;
        font.setPixelSize(16);
        const QFontMetrics metrics(font);
        // rowText returns the name followed by "(250)" when both fit the width. Otherwise the name
        // is cut with U+2026 before the unchanged count. In both cases the result is no wider than
        // the width.
        const QString shown = NavigationItemDelegate::rowText(metrics, name, 250, width);
        QVERIFY(shown.endsWith(QStringLiteral("(250)")));
        QCOMPARE(shown.contains(QChar(0x2026)), elided);
        QCOMPARE(shown == name + QStringLiteral("(250)"), !elided);
        QVERIFY(metrics.horizontalAdvance(shown) <= width);
    }

    // A name too long for one line goes on to the next, whole, the count
    // with its end; only past three lines does it end in "…".
    void longNamesWrapWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("fits") << "Contacts" << 1;
        QTest::newRow("two words") << "Pièces jointes des calendriers" << 2;
        QTest::newRow("wide characters, no spaces") << QString::fromUtf8("メッセージの添付ファイルとメモ") << 2;
        QTest::newRow("one word longer than a line") << "Kalendereintragsanhangsverzeichnis" << 2;
        QTest::newRow("too long for three lines") << QString("Attachments of calendars ").repeated(4).trimmed() << 3;
    }

    void longNamesWrapWhole()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        QFont font;
        font.setPixelSize(NavigationItemDelegate::FontPixelSize);
        const QFontMetrics metrics(font);
        // Width left for text in a 290-pixel row, after the text's left offset.
        const int width = 290 - NavigationItemDelegate::TextLeft;
        const QStringList shown = NavigationItemDelegate::rowLines(font, name, 7, width);
        QCOMPARE(shown.size(), lines);
        for (const QString &line : shown)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        QVERIFY(shown.last().endsWith(QStringLiteral("(7)")));
        // Spaces are removed from both sides, so a space dropped at a line break does not count as
        // a change.
        const QString joined = shown.join(QString()).remove(QLatin1Char(' '));
        // Fewer than MaxLines lines must hold the whole name and count. A result that reaches
        // MaxLines counts as cut, and its last line must end in "…".
        const bool whole = lines < NavigationItemDelegate::MaxLines;
        QString expected = name + QStringLiteral("(7)");
        QCOMPARE(joined == expected.remove(QLatin1Char(' ')), whole);
        QCOMPARE(shown.last().contains(QChar(0x2026)), !whole);
        if (lines > 1)
            QVERIFY(NavigationItemDelegate::rowHeight(font, lines) >= lines * metrics.lineSpacing());
    }

    // At the list's width in the window, every category's name and count
    // are drawn whole in every language, on rows as tall as their lines.
    void categoryNamesAreWholeInEveryLanguage()
    {
        const QList<int> ids{DeviceData::Contacts,        DeviceData::Messages,        DeviceData::Voicemails,
                             DeviceData::VoiceMemos,      DeviceData::Photos,          DeviceData::AlbumVideos,
                             DeviceData::FaceTime,        DeviceData::SafariBookmarks, DeviceData::SafariHistory,
                             DeviceData::Notes,           DeviceData::CallHistory,     DeviceData::Calendars,
                             DeviceData::Reminders,       DeviceData::AppPhotos,       DeviceData::AppVideos,
                             DeviceData::AppAudios,       DeviceData::AppDocuments,    DeviceData::WhatsApp,
                             DeviceData::Line};
        NavigationItemView view;
        view.setCategories(ids);
        // Takes the first row % 5 + 1 digits of "1234567", so rows cycle through counts 1, 12,
        // 123, 1234 and 12345. Row 1 gets 12, and headings are skipped.
        for (int row = 0; row < view.model()->count(); ++row) {
            const Vx::DataItemInfo info = rowOf(view, row);
            // Counts of one to five digits.
            if (!info.isHeading)
                view.setCategoryCount(info.category, QString(QStringLiteral("1234567")).left(row % 5 + 1).toInt());
        }
        // One failed category is included, so a failed row is drawn and checked along with the
        // others.
        view.setCategoryFailed(DeviceData::CalendarsAttachment);
        view.enableChecking();
        // The 290-pixel width matches the row width assumed in longNamesWrapWhole.
        view.resize(290, 1240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QStringList languages = languageFiles();
        QCOMPARE(languages.size(), 10);
        // Collects one grab per language into a single image, saved at the end.
        LanguageStrip strip(view.size(), languages.size(), Qt::Horizontal);
        int wrapped = 0;
        for (int i = 0; i < languages.size(); ++i) {
            LoadedLanguage language(languages.at(i));
            QVERIFY(language.isLoaded());
            QCoreApplication::processEvents(); // the change of language, then the new layout
            QCoreApplication::processEvents();
            QString drawn;
            // No painted piece may end in "…". The pieces are joined with spaces removed, so a
            // name split across lines still reads whole.
            for (const QString &piece : paintedTexts(&view)) {
                QVERIFY2(!piece.contains(QChar(0x2026)), qPrintable(languages.at(i) + ": " + piece));
                drawn += piece;
            }
            drawn.remove(QLatin1Char(' '));
            strip.draw(i, view.grab().toImage());
            for (int row = 0; row < view.model()->count(); ++row) {
                const Vx::DataItemInfo info = rowOf(view, row);
                // The expected text is the translated name, plus "(count)" for category rows,
                // compared without spaces.
                QString text = CategoryTable::translated(info.name);
                if (!info.isHeading)
                    text += QStringLiteral("(%1)").arg(info.value);
                text.remove(QLatin1Char(' '));
                QVERIFY2(drawn.contains(text), qPrintable(languages.at(i) + ": " + text));
                // A row too narrow for its text on one line is taller.
                QFont font = view.listView()->font();
                font.setPixelSize(NavigationItemDelegate::FontPixelSize);
                const QRect rect = view.listView()->visualRect(view.model()->index(row));
                const int lines = int(view.delegate()->linesOf(view.model()->index(row), font, rect.width()).size());
                // Each row's height must equal rowHeight for the number of lines the delegate
                // splits it into at the row's actual width.
                QCOMPARE(rect.height(), NavigationItemDelegate::rowHeight(font, lines, info.isHeading));
                wrapped += lines > 1 ? 1 : 0;
            }
        }
        // Some languages need the second line.
        QVERIFY(wrapped > 0);
        strip.save(QStringLiteral("categories-in-every-language"));
    }

    // The category list's box ticks categories, the tool bar's a view's
    // records: a screen reader tells them apart in every language.
    void theTwoSelectAllBoxesAreNamedApart()
    {
        NavigationItemView view;
        CToolBar bar;
        bar.setBarType(3);
        auto *records = bar.findChild<QCheckBox *>();
        QVERIFY(records);
        auto nameOf = [](QWidget *box) { return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name); };
        QCOMPARE(nameOf(view.selectAllBox()), QStringLiteral("Select all categories"));
        QCOMPARE(nameOf(records), QStringLiteral("Select all records"));
        for (const QString &language : languageFiles()) {
            QString categories;
            QString ticks;
            {
                LoadedLanguage loaded(language);
                QVERIFY(loaded.isLoaded());
                QCoreApplication::processEvents();
                bar.resetUI(); // as the page does on a change of language
                categories = nameOf(view.selectAllBox());
                ticks = nameOf(records);
            }
            // In each language, the category box's name must be non-empty and differ from the
            // records box. Files other than English must also change it from the English text.
            QVERIFY2(!categories.isEmpty() && categories != ticks, qPrintable(language + ": " + categories));
            QVERIFY2(language.startsWith(QLatin1String("en")) || categories != QStringLiteral("Select all categories"),
                     qPrintable(language));
        }
    }

    void rowsGiveTheirNameAsToolTip()
    {
        NavigationItemView view;
        fillThree(view);
        const QModelIndex calls = view.indexOfCategory(DeviceData::CallHistory);
        QCOMPARE(calls.data(Qt::ToolTipRole).toString(), QStringLiteral("Call History"));
        QCOMPARE(calls.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Call History"));
    }

    void resetEmptiesTheList()
    {
        NavigationItemView view;
        fillThree(view);
        view.enableChecking();
        view.reset();
        // reset leaves no rows, no current row, a disabled box and no index for any category.
        QCOMPARE(view.model()->count(), 0);
        QCOMPARE(view.currentRow(), -1);
        QVERIFY(!view.selectAllBox()->isEnabled());
        QVERIFY(!view.indexOfCategory(DeviceData::Contacts).isValid());
    }

    void modelPagesAndGuardsItsRows()
    {
        ExposedModel model;
        QList<QVariant> items;
        for (int i = 0; i < 250; ++i)
            items << category(QStringLiteral("Row %1").arg(i), i);
        // The model hands out rows in pages of 100. For 250 items, rowCount is 100 at first, then
        // 200 and 250 after two fetchMore calls, and a further call changes nothing.
        model.setItems(items);
        QCOMPARE(model.rowCount(), 100);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 200);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 250);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 250);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // An index past the last row is refused, with no dataChanged. A valid row accepts
        // CheckStateRole, stores 1 and emits once, while ToolTipRole is refused.
        QVERIFY(!model.setData(model.createIndex(250, 0), 2, CheckStateRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.setData(model.index(3), 1, CheckStateRole));
        QCOMPARE(model.index(3).data(CheckStateRole).toInt(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.setData(model.index(3), 1, Qt::ToolTipRole));
        // Another variant type reads as an empty row.
        model.setItem(4, QVariant(17));
        QCOMPARE(model.item(4).value<Vx::DataItemInfo>().name, QString());
    }

    void rowsAreSizedByKind()
    {
        NavigationItemView view;
        fillThree(view);
        QStyleOptionViewItem option;
        // Under a default option, a heading row is 24 pixels tall and a category row 40.
        QCOMPARE(view.delegate()->sizeHint(option, view.model()->index(0)).height(), 24);
        QCOMPARE(view.delegate()->sizeHint(option, view.model()->index(1)).height(), 40);
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
