/*
 * Exercises the widget kit's small controls through QtTest: a close button that answers only the
 * mouse, an icon tab bar, a scroll area dragged by the mouse, a table item that orders date
 * strings, and a lock image frame. Data-driven cases pair a _data slot with the slot of the same
 * name. The _data slot fills named columns row by row, and the test slot reads them back through
 * QFETCH. initTestCase runs once before every case, sets up the kit and requires the kit's
 * application style sheet to apply. Several cases also save screenshots through saveShot once
 * their window is exposed.
 */
#include "closebutton.h"
#include "customtabbar.h"
#include "fscrollarea.h"
#include "ftabbar.h"
#include "ftablewidget.h"
#include "kitstyle.h"
#include "mytablewidgetitem.h"
#include "nameagencyfrm.h"
#include "shots.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

namespace
{
    // Renders the icon at 30x30 in ARGB32 so an icon and a resource file can be compared pixel for
    // pixel with QImage equality; a difference in size or format alone would make two copies of
    // the same picture unequal.
    QImage imageOf(const QIcon &icon)
    {
        return icon.pixmap(QSize(30, 30)).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Scales the file to the same 30x30 box so a tab's icon can be compared with the file it came
    // from; a non-square source would come out smaller than 30 on one side.
    QImage imageOf(const QString &path)
    {
        return QPixmap(path).scaled(30, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage().convertToFormat(
            QImage::Format_ARGB32);
    }

    // Resource paths for a tab's unchosen and chosen icons; tabs are given both, and the checks
    // below look at which one is showing.
    const QString kGrey = QStringLiteral(":/Images/search.png");
    const QString kColoured = QStringLiteral(":/Images/search_green.png");
}

class SmallControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initWidgetKit();
        QVERIFY(useApplicationStyleSheet());
    }

    void closeButtonIgnoresKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // Each row sends one of Space, Return or Enter, the keys that commonly activate a focused
    // button, and expects no click; the mouse click afterwards counts one, which shows the spy
    // itself works.
    void closeButtonIgnoresKeys()
    {
        QFETCH(int, key);
        QWidget window;
        auto *close = new CloseButton(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        close->setFocus(); // even when something gives it the focus
        QSignalSpy clicked(close, &CloseButton::clicked);
        QTest::keyClick(close, Qt::Key(key));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(close->accessibleName(), QStringLiteral("Close"));
    }

    void tabBarChoosesById()
    {
        // Two tabs get a grey icon, a coloured icon and a name; the third gets only the grey icon
        // and no name.
        CustomTabBar bar;
        bar.addTab(kGrey, kColoured, QStringLiteral("Individual message"));
        bar.addTab(kGrey, kColoured, QStringLiteral("Group message"));
        bar.addTab(kGrey);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.count(), 3);
        // The checks index these buttons by position, so they rely on findChildren returning them
        // in the order the tabs were added, one QPushButton per tab.
        const QList<QPushButton *> tabs = bar.findChildren<QPushButton *>();
        QCOMPARE(tabs.size(), 3);
        QCOMPARE(tabs.at(0)->toolTip(), QStringLiteral("Individual message"));
        QCOMPARE(tabs.at(0)->accessibleName(), QStringLiteral("Individual message"));
        QCOMPARE(tabs.at(1)->accessibleName(), QStringLiteral("Group message"));
        // A tab with no name is announced by its 1-based position, so the third tab reads Tab 3.
        QCOMPARE(tabs.at(2)->accessibleName(), QStringLiteral("Tab 3"));

        // Nothing chosen yet: no underline, every tab grey.
        QCOMPARE(bar.currentIndex(), -1);
        for (QPushButton *tab : tabs) {
            QVERIFY(!tab->styleSheet().contains(QLatin1String("border-bottom-color")));
            QCOMPARE(imageOf(tab->icon()), imageOf(kGrey));
            QCOMPARE(tab->iconSize(), QSize(30, 30));
        }
        saveShot(&bar, QStringLiteral("tabbar-none"));

        // The spy is attached only after setup, so only changes from here on are counted.
        QSignalSpy changed(&bar, &CustomTabBar::currentChanged);
        bar.setCurrentIndex(0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.takeFirst().first().toInt(), 0);
        QCOMPARE(bar.currentIndex(), 0);
        // The chosen tab alone gets a bottom border in #558AF8 and switches to its coloured icon,
        // while the others stay grey.
        QVERIFY(tabs.at(0)->styleSheet().contains(QLatin1String("border-bottom-color: #558AF8")));
        QCOMPARE(imageOf(tabs.at(0)->icon()), imageOf(kColoured));
        QCOMPARE(imageOf(tabs.at(1)->icon()), imageOf(kGrey));
        saveShot(&bar, QStringLiteral("tabbar-first"));

        // The same choice again is told again.
        bar.setCurrentIndex(0);
        // Choosing index 0 again leaves the count at 1: re-selecting the current tab emits
        // nothing.
        QCOMPARE(changed.count(), 1);

        // A mouse click on the second tab emits its index 1, takes the underline off tab 0 and
        // leaves the clicked button checked.
        QTest::mouseClick(tabs.at(1), Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().toInt(), 1);
        QVERIFY(!tabs.at(0)->styleSheet().contains(QLatin1String("border-bottom-color")));
        QVERIFY(tabs.at(1)->isChecked());
        // A page tab in a page tab list; the chosen one reads selected.
        QAccessibleInterface *chosen = QAccessible::queryAccessibleInterface(tabs.at(1));
        QCOMPARE(chosen->role(), QAccessible::PageTab);
        QCOMPARE(chosen->parent()->role(), QAccessible::PageTabList);
        QVERIFY(chosen->state().selected);
        QVERIFY(!QAccessible::queryAccessibleInterface(tabs.at(0))->state().selected);

        bar.setCurrentIndex(7); // no such tab
        // An out-of-range index is ignored: the current tab stays 1 and no signal is emitted.
        QCOMPARE(bar.currentIndex(), 1);
        QCOMPARE(changed.count(), 2);

        // refreshTabs emits nothing and leaves the chosen tab showing its coloured icon.
        bar.refreshTabs();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(imageOf(tabs.at(1)->icon()), imageOf(kColoured));
    }

    void scrollAreaDrags_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QPoint>("scrolled"); // change of the scroll bars' values
        // Under 10 px on each axis the gesture stays a click and nothing scrolls, while 10 px on
        // either axis starts a drag. The content follows the mouse, so scroll values move against
        // it: 10 px right takes the horizontal value from 400 to 390.
        QTest::newRow("9 px both ways: a click still") << QPoint(9, 9) << QPoint(0, 0);
        QTest::newRow("9 px back: a click still") << QPoint(-9, -9) << QPoint(0, 0);
        QTest::newRow("10 px right") << QPoint(10, 0) << QPoint(-10, 0);
        QTest::newRow("10 px up") << QPoint(0, -10) << QPoint(0, 10);
        QTest::newRow("10 px left, 4 down") << QPoint(-10, 4) << QPoint(10, -4);
    }

    void scrollAreaDrags()
    {
        QFETCH(QPoint, move);
        QFETCH(QPoint, scrolled);
        // Constructed with true, the area is expected to hide its horizontal scroll bar, though
        // dragging still moves it; scrollAreaBackground shows the same flag makes the viewport
        // transparent.
        FScrollArea area(true);
        area.resize(200, 200);
        auto *content = new QWidget;
        // Content of 1000x1000 in a 200x200 area leaves room to scroll both ways from 400.
        content->setMinimumSize(1000, 1000);
        area.setWidget(content);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(area.objectName(), QStringLiteral("FScrollArea"));
        QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        area.horizontalScrollBar()->setValue(400);
        area.verticalScrollBar()->setValue(400);

        QWindow *window = area.windowHandle();
        // The events go to the native window, so they are routed to the widget under the point as
        // real input would be.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(100, 99));
        const QPoint start(100, 100);
        QTest::mouseMove(window, start); // the first move with the button held marks the start
        QTest::mouseMove(window, start + move);
        QCOMPARE(area.horizontalScrollBar()->value(), 400 + scrolled.x());
        QCOMPARE(area.verticalScrollBar()->value(), 400 + scrolled.y());
        if (scrolled != QPoint(0, 0)) {
            // Once dragging, every pixel counts.
            QTest::mouseMove(window, start + move + QPoint(1, 1));
            // For 10 px right, one more pixel down and right takes horizontal 390 to 389 and
            // vertical 400 to 399.
            QCOMPARE(area.horizontalScrollBar()->value(), 400 + scrolled.x() - 1);
            QCOMPARE(area.verticalScrollBar()->value(), 400 + scrolled.y() - 1);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, start + move + QPoint(1, 1));

        // A new drag starts from its own start.
        const int h = area.horizontalScrollBar()->value();
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(50, 49));
        QTest::mouseMove(window, QPoint(50, 50));
        // This is only 5 px from the new start (50,50), under the threshold, so nothing may
        // scroll; had the previous drag's start been kept, this move would count as a drag.
        QTest::mouseMove(window, QPoint(55, 50));
        QCOMPARE(area.horizontalScrollBar()->value(), h);
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(55, 50));
    }

    void scrollAreaBackground()
    {
        // Constructed with false, the viewport has no style sheet until setBackgroundColor writes
        // an rgb() rule; constructed with true, it is transparent from the start.
        FScrollArea area(false);
        QCOMPARE(area.viewport()->styleSheet(), QString());
        area.setBackgroundColor(245, 247, 251);
        QCOMPARE(area.viewport()->styleSheet(), QStringLiteral("background-color:rgb(245, 247, 251);"));
        FScrollArea clear(true);
        QCOMPARE(clear.viewport()->styleSheet(), QStringLiteral("background-color:transparent;"));
    }

    void dateOrder_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("before"); // left sorts before right, ascending
        // Later times sort first in ascending order, so 2021 comes before 2020. The rows also
        // expect empty or unparseable text to sort ahead of any time, surrounding blanks to be
        // ignored, and times before 1970 or after 2106 to keep their order.
        QTest::newRow("2021 before 2020") << "2021-03-01 08:00:00" << "2020-03-01 08:00:00" << true;
        QTest::newRow("2020 after 2021") << "2020-03-01 08:00:00" << "2021-03-01 08:00:00" << false;
        QTest::newRow("a second later") << "2021-03-01 08:00:01" << "2021-03-01 08:00:00" << true;
        QTest::newRow("same time") << "2021-03-01 08:00:00" << "2021-03-01 08:00:00" << false;
        QTest::newRow("blanks around") << " 2022-01-01 00:00:00 " << "2021-12-31 23:59:59" << true;
        QTest::newRow("empty first") << "" << "2021-03-01 08:00:00" << true;
        QTest::newRow("not a time first") << "yesterday" << "2038-01-20 00:00:00" << true;
        QTest::newRow("1969 after 2021") << "1969-07-20 20:17:40" << "2021-03-01 08:00:00" << false;
        QTest::newRow("2021 before 1969") << "2021-03-01 08:00:00" << "1969-07-20 20:17:40" << true;
        QTest::newRow("past 2106") << "2107-01-01 00:00:00" << "2106-01-01 00:00:00" << true;
    }

    void dateOrder()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, before);
        const MyTableWidgetItem a(left);
        const MyTableWidgetItem b(right);
        // QTableWidget's sort compares items with operator<, so this comparison is the order the
        // table shows.
        QCOMPARE(a < b, before);
    }

    void tableSortsLatestFirst()
    {
        // A table built with a row and column count is expected to select whole single rows and to
        // accept focus.
        FTableWidget table(4, 2);
        table.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Date")});
        const QStringList dates {"2020-05-01 10:00:00", "1969-07-20 20:17:40", "2021-05-01 10:00:00", ""};
        for (int row = 0; row < dates.size(); ++row) {
            table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("Backup %1").arg(row)));
            // Only the date column uses MyTableWidgetItem, and the table takes ownership of every
            // item set on it.
            table.setItem(row, 1, new MyTableWidgetItem(dates.at(row)));
        }
        table.sortItems(1, Qt::AscendingOrder);
        QStringList sorted;
        for (int row = 0; row < table.rowCount(); ++row)
            sorted << table.item(row, 1)->text();
        // Sorted ascending by the custom order: the empty date first, then newest to oldest, with
        // 1969 last.
        QCOMPARE(sorted, QStringList({"", "2021-05-01 10:00:00", "2020-05-01 10:00:00", "1969-07-20 20:17:40"}));
        QCOMPARE(table.objectName(), QStringLiteral("FTableWidget"));
        QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(table.focusPolicy() != Qt::NoFocus);
        table.resize(420, 170);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        saveShot(&table, QStringLiteral("table-sorted"));

        // A default-constructed table takes no focus, unlike the sized one above, and a new
        // FTabBar has no tabs.
        FTableWidget backupList;
        QCOMPARE(backupList.focusPolicy(), Qt::NoFocus);
        FTabBar tabs;
        QCOMPARE(tabs.count(), 0);
    }

    void lockImages_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("description");
        // A locked frame shows Lock.png and describes itself as Encrypted for accessibility, while
        // an open one shows dotLock.png with an empty description.
        QTest::newRow("locked") << true << ":/Images/Lock.png" << "Encrypted";
        QTest::newRow("open") << false << ":/Images/dotLock.png" << "";
    }

    void lockImages()
    {
        QFETCH(bool, locked);
        QFETCH(QString, image);
        QFETCH(QString, description);
        QWidget cell;
        cell.resize(120, 30);
        auto *frame = new NameAgencyFrm(&cell);
        frame->setGeometry(cell.rect());
        // The first QLabel under the frame is the one holding the lock image.
        auto *label = frame->findChild<QLabel *>();
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull()); // nothing before the first setLocked
        QVERIFY(!frame->isLocked());

        frame->setLocked(locked);
        QCOMPARE(frame->isLocked(), locked);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), QPixmap(image).toImage());
        QCOMPARE(frame->accessibleDescription(), description);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        // After showing, the image sits in a 22x22 label flush with the frame's right edge;
        // geometry().right() is x + width - 1, hence width() - 1.
        QCOMPARE(label->size(), QSize(22, 22));
        QCOMPARE(label->geometry().right(), frame->width() - 1); // at the right end
        saveShot(&cell, locked ? QStringLiteral("lock-locked") : QStringLiteral("lock-open"));

        // Flipping the state swaps the description, which shows it follows every setLocked call,
        // not only the first.
        frame->setLocked(!locked);
        QCOMPARE(frame->accessibleDescription(), locked ? QString() : QStringLiteral("Encrypted"));
    }
};

// Generates main(), which creates the QApplication that widgets need and runs every private slot
// in declaration order.
QTEST_MAIN(SmallControlsTest)
#include "smallcontrols_test.moc"
