// The conversation list of the message view: its model's pages, the proxy's
// order, the row's hit area, what a row paints and what assistive tools read.
#include "chatfixtures.h"
#include "chatinit.h"
#include "itemroles.h"
#include "natsmsitemdelegate.h"
#include "natsmslistmodel.h"
#include "natsmsproxymodel.h"
#include "natsmsview.h"
#include "shots.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ChatFixtures;
using DeviceData::SMSInfo;

namespace
{
    // Wraps the fixtures' conversation in a QVariant, the form in which the list model's setList,
    // append and replaceRecord take their records.
    QVariant record(const QString &key, const QString &name, const QList<SMSInfo> &messages, bool deleted = false)
    {
        return QVariant::fromValue(conversation(key, name, messages, deleted));
    }

    // Builds n conversations keyed "0" to "n-1", each holding one text stamped 1600000000 + i, so
    // a higher key is a newer conversation; records(250) gives keys "0" to "249".
    QList<QVariant> records(int n)
    {
        QList<QVariant> list;
        for (int i = 0; i < n; ++i)
            list << record(QString::number(i), QStringLiteral("Person %1").arg(i),
                           {text(QStringLiteral("Text %1").arg(i), 1600000000 + i)});
        return list;
    }

    // Paints one row into an image filled white and passes only State_Enabled, so any pixel the
    // delegate leaves alone stays white; the tests below compare against white for that reason.
    QImage paintRow(NatSmsItemDelegate &delegate, const QModelIndex &index, const QSize &size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, 0), size);
        option.state = QStyle::State_Enabled;
        delegate.paint(&painter, option, index);
        return image;
    }
}

class ConversationListTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function.
    void initTestCase()
    {
        initChatTests();
    }

    // Runs before every test function; clearing the parser singleton here keeps conversations
    // stored by one test from reaching the next.
    void init() { DeviceParser::instance()->clearAll(); }

    void pages()
    {
        NatSmsListModel model;
        model.setList(records(250), false);
        // The model shows 100 records per page: 250 records give 100 rows, then 200 after one
        // fetch and 250 after the second, where the last page is only 50.
        QCOMPARE(model.rowCount(), 100);
        QVERIFY(model.canFetchMore(QModelIndex()));
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 200);
        model.fetchMore(QModelIndex());
        QCOMPARE(model.rowCount(), 250);
        QVERIFY(!model.canFetchMore(QModelIndex()));
        // recordCount counts every record held, whatever the number of pages shown.
        QCOMPARE(model.recordCount(), 250);

        // A record beyond the pages shown waits for its page.
        model.setList(records(150), false);
        // With 150 records only the first page of 100 is shown, so the appended record, the 151st,
        // is not yet a row.
        model.append(record(QStringLiteral("x"), QStringLiteral("Late"), {}));
        QCOMPARE(model.rowCount(), 100);
        model.loadAll();
        // loadAll shows all 151 records, and the late record sits at row 150, after the 150 from
        // setList.
        QCOMPARE(model.rowCount(), 151);
        QCOMPARE(model.rowOfKey(QStringLiteral("x")), 150);
        model.append(record(QStringLiteral("y"), QStringLiteral("Later"), {}));
        // Once every page is shown, an append becomes a row at once: 151 + 1 = 152.
        QCOMPARE(model.rowCount(), 152);
    }

    void proxyOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("order");
        // Column 0 orders by the newest message: b at 200, c at 150, a at 100; column -1 gives
        // back the source model's order.
        QTest::newRow("newest first") << 0 << QStringList{"b", "c", "a"};
        QTest::newRow("the list's order") << -1 << QStringList{"a", "b", "c"};
    }

    void proxyOrder()
    {
        QFETCH(int, column);
        QFETCH(QStringList, order);
        NatSmsListModel model;
        NatSmsProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setDynamicSortFilter(true);
        QList<QVariant> list{record("a", "A", {text("x", 100)}), record("b", "B", {text("x", 200)}),
                             record("c", "C", {text("x", 150)}), record("hidden", "H", {text("x", 300)})};
        // The hidden record has the newest stamp, 300, so it would come first when sorted if the
        // proxy let it through; valid = false is what keeps it out in both rows.
        DeviceData::SMSSessionInfo hidden = sessionOf(list.last());
        hidden.valid = false;
        list.last() = QVariant::fromValue(hidden);
        model.setList(list, false);
        // Sorting by column 0 first shows that a later sort by -1 returns to the list's order
        // rather than keeping the earlier sort.
        proxy.sort(0, Qt::AscendingOrder);
        proxy.sort(column, Qt::AscendingOrder);
        QStringList shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown << sessionOf(proxy.index(row, 0).data()).key;
        QCOMPARE(shown, order);
    }

    void hitArea_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("ticks");
        // The box is painted from x + 15, but clicks count from x + 20.
        QTest::newRow("x + 17, on the painted box") << 17 << 0 << false;
        // Clicks at x + 22 and x + 39 tick the row and x + 17 and x + 41 do not, so the clickable
        // span begins after 17 and ends before 41.
        QTest::newRow("x + 22") << 22 << 0 << true;
        QTest::newRow("x + 39") << 39 << 0 << true;
        QTest::newRow("x + 41") << 41 << 0 << false;
        // dy moves the click down from the row's vertical centre; 12 pixels below it the click
        // falls outside the box.
        QTest::newRow("x + 22, below the box") << 22 << 12 << false;
    }

    void hitArea()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, ticks);
        storeConversations(3);
        NatSmsView view(DeviceData::Messages);
        view.resize(900, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setDataList(storedList());
        view.setCheckEnabled(true);
        QListView *list = view.listView();
        // The middle of three rows is used; visualRect gives viewport coordinates, which is what
        // mouseClick on the viewport expects.
        const QRect row = list->visualRect(view.proxyModel()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(row.x() + dx, row.center().y() + dy));
        QCOMPARE(view.checkedCount(), ticks ? 1 : 0);
        // CheckStateRole here is the one from itemroles.h, not Qt::CheckStateRole: 2 for a tick, 0
        // without, and it must agree with the view's checkedCount.
        QCOMPARE(view.proxyModel()->index(1, 0).data(CheckStateRole).toInt(), ticks ? 2 : 0);
    }

    // A screen reader's Toggle of a conversation ticks it as a click on its
    // box does, without showing it; its Press shows it as a click on the row.
    void assistiveToolsTickAndChoose()
    {
        storeConversations(3);
        NatSmsView view(DeviceData::Messages);
        view.resize(900, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setDataList(storedList());
        view.setCheckEnabled(true);
        // After the list is set, the delegate's current row is the first one.
        QCOMPARE(view.itemDelegate()->currentRow(), 0);
        // cellAt(1, 0) is the accessible interface of the second row; it reports checkable only
        // because ticking was enabled above.
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(view.listView())->tableInterface()->cellAt(1, 0);
        QVERIFY(row->state().checkable);
        row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // QTRY_COMPARE polls for up to five seconds, so the toggle may take effect after the event
        // loop runs.
        QTRY_COMPARE(view.checkedCount(), 1);
        QVERIFY(row->state().checked);
        // The toggle ticked row 1 but left the current row at 0.
        QCOMPARE(view.itemDelegate()->currentRow(), 0);
        row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(view.itemDelegate()->currentRow(), 1);
        // The press chose row 1 and kept the single tick from the toggle.
        QCOMPARE(view.checkedCount(), 1);
    }

    void previews_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("preview");
        // Each attachment kind has a fixed bracketed preview; a PDF falls under the generic
        // attachment text.
        QTest::newRow("video") << int(DeviceData::VideoKind) << "[Videos]";
        QTest::newRow("audio") << int(DeviceData::AudioKind) << "[Audios]";
        QTest::newRow("photo") << int(DeviceData::ImageKind) << "[Photos]";
        QTest::newRow("pdf") << int(DeviceData::PdfKind) << "[Attachment]";
        // The stored text is the escaped form of "<i>" + 76 w + "</i>", 3 + 76 + 4 = 83 characters
        // once unescaped; its first 80 are "<i>", the 76 w and "<", with no escapes left.
        QTest::newRow("text, as sent, first 80") << int(DeviceData::NoAttachmentKind)
                                                 << "<i>" + QString(76, QLatin1Char('w')) + "<";
    }

    void previews()
    {
        QFETCH(int, kind);
        QFETCH(QString, preview);
        SMSInfo message = kind == DeviceData::NoAttachmentKind
                              ? text("&lt;i&gt;" + QString(76, QLatin1Char('w')) + "&lt;/i&gt;", 1600000000)
                              : attachment(kind, QStringLiteral("file"), 1600000000);
        NatSmsListModel model;
        model.setList({record("k", "Ann", {message})}, false);
        const QModelIndex index = model.index(0);
        QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Ann"));
        // Assistive tools read the conversation's name as its text and the last message's day
        // text, a space and the preview as its description.
        QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(), message.dayText + " " + preview);
        // A preview message, when set, is previewed instead.
        DeviceData::SMSSessionInfo session = sessionOf(index.data());
        // Both messages carry the stamp 1600000000, so the day text is the same whichever message
        // it comes from; only the preview text changes to "Other".
        session.extra = QVariant::fromValue(text(QStringLiteral("Other"), 1600000000));
        model.replaceRecord(0, QVariant::fromValue(session));
        // The same index is read again after replaceRecord, so the record is updated in place at
        // row 0.
        QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(), message.dayText + " Other");
    }

    void rolesForTools()
    {
        NatSmsListModel model;
        QVariant checkable = record("a", QString(200, QLatin1Char('n')), {text("x", 1)});
        QVariant deleted = record("b", "B", {text("x", 2)}, true);
        // The second record is marked deleted and made not checkable; the first gets check state
        // 2.
        DeviceData::setCheckable(deleted, false);
        DeviceData::setCheckState(checkable, 2);
        model.setList({checkable, deleted}, false);
        const QModelIndex first = model.index(0);
        const QModelIndex second = model.index(1);
        // A 200-character name is cut to its first 80 for assistive tools.
        QCOMPARE(first.data(Qt::AccessibleTextRole).toString(), QString(80, QLatin1Char('n')));
        // Qt::CheckStateRole reports the record's state of 2 as Qt::Checked, and the unchecked
        // value for the record that cannot be ticked.
        QCOMPARE(first.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(model.flags(first) & Qt::ItemIsUserCheckable);
        QCOMPARE(second.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(!(model.flags(second) & Qt::ItemIsUserCheckable));
        // A deleted record is drawn in #e73e28 and reports true for DeletedRole.
        QCOMPARE(second.data(Qt::ForegroundRole).value<QColor>(), QColor(QStringLiteral("#e73e28")));
        QCOMPARE(second.data(DeletedRole).toBool(), true);
        // A tick goes through the view, never through Qt's own role.
        QVERIFY(!model.setData(first, Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(first.data(CheckStateRole).toInt(), 2);
        QVERIFY(model.setData(first, 0, CheckStateRole));
        QCOMPARE(first.data(CheckStateRole).toInt(), 0);
    }

    void avatarsArriveFromTheLoader()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("avatar.png"));
        QImage red(100, 100, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
        NatSmsListModel model;
        DeviceData::SMSSessionInfo session = conversation("a", "Ana", {text("Hi", 1600000000)});
        session.avatar = path;
        model.setList({QVariant::fromValue(session)}, false);
        NatSmsItemDelegate delegate;
        QSignalSpy arrived(&delegate, &NatSmsItemDelegate::pictureArrived);
        // The avatar box starts at x 46 and y (55 - 36) / 2 = 9 and is 36 wide, so its centre is
        // (64, 27).
        const QPoint centre(46 + 18, (55 - 36) / 2 + 18);
        // Painting never decodes: the default picture shows until then.
        QVERIFY(paintRow(delegate, model.index(0), QSize(400, 55)).pixelColor(centre) != QColor(Qt::red));
        // pictureArrived may already have been sent before the wait begins; checking count first
        // avoids a five-second wait for a signal that already came.
        QVERIFY(arrived.count() > 0 || arrived.wait(5000));
        // After the load, the same pixel shows the red of the saved picture.
        QCOMPARE(paintRow(delegate, model.index(0), QSize(400, 55)).pixelColor(centre), QColor(Qt::red));

        // One that cannot be read keeps the default picture.
        const QString damaged = folder.filePath(QStringLiteral("damaged.png"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG not really");
        file.close();
        session.avatar = damaged;
        model.setList({QVariant::fromValue(session)}, false);
        // The colour before the damaged load finishes is the one the row must keep afterwards.
        const QColor before = paintRow(delegate, model.index(0), QSize(400, 55)).pixelColor(centre);
        // pictureArrived is awaited even for a file that cannot be read.
        QVERIFY(arrived.wait(5000));
        QCOMPARE(paintRow(delegate, model.index(0), QSize(400, 55)).pixelColor(centre), before);
    }

    void rowPainting()
    {
        NatSmsListModel model;
        SMSInfo undated = text("Hello there", 1600000000);
        // The message has no day text, so the row has no date to draw.
        undated.dayText.clear();
        model.setList({record("a", QString(200, QLatin1Char('W')), {undated})}, false);
        NatSmsItemDelegate delegate;
        const QImage image = paintRow(delegate, model.index(0), QSize(400, 55));
        // The default avatar, round: its centre is drawn, its corner is not.
        const QRect avatar(46, (55 - 36) / 2, 36, 36);
        QVERIFY(image.pixelColor(avatar.center()) != QColor(Qt::white));
        // One pixel inside the box's top-left corner stays white because the avatar is drawn
        // round.
        QCOMPARE(image.pixelColor(avatar.topLeft() + QPoint(1, 1)), QColor(Qt::white));
        // The long name is cut inside its rectangle (90 to 324): nothing is
        // drawn past it.
        for (int y = 5; y < 33; ++y)
            for (int x = 325; x < 400; ++x)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        bool drawn = false;
        // The scan stops at the first pixel on the name's line, y 18, that is not white; 400 - 76
        // = 324 is the right edge of the name's rectangle.
        for (int x = 90; x < 400 - 76 && !drawn; ++x)
            drawn = image.pixelColor(x, 18) != QColor(Qt::white);
        QVERIFY(drawn);

        // The same on screen, in the view.
        storeList({storeConversation("+1", QString(200, QLatin1Char('W')), {text("Hello there", 1600000000)}),
                   storeConversation("+2", "Bob <b>", {text("&lt;b&gt;bold&lt;/b&gt;", 1600000100)}, true)});
        NatSmsView view(DeviceData::Messages);
        view.resize(900, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setDataList(storedList());
        view.setCheckEnabled(true);
        // The pane draws on its next frame.
        QTest::qWait(100);
        // The screenshot is saved under "rows"; only a non-empty result is checked, not its
        // pixels.
        QVERIFY(!saveShot(&view, QStringLiteral("rows")).isEmpty());
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot in order; the
// moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ConversationListTest)
#include "conversationlist_test.moc"
