/*
 * Drives a MemoView over a fixed set of five notes and checks what it shows. The tests cover which
 * titles the proxy model keeps for a keyword and a filter mode, where sorting puts deleted notes,
 * and what the detail card and heading hold for a plain, locked or attachment-bearing note. They
 * also cover how ticks reach the stored records and how attachment tiles paint. Each test builds
 * its own view, and init() empties the DeviceParser store and the thumbnail cache first, so
 * records or thumbnails from one test never reach the next. Tests that click or grab pixels first
 * show the view and wait for it to be exposed, since visual rectangles and grabs need a laid-out
 * window.
 */
#include "detailcarddelegate.h"
#include "itemroles.h"
#include "memoitemdelegate.h"
#include "memolistmodel.h"
#include "memoview.h"
#include "picturefiles.h"
#include "recordlistproxymodel.h"
#include "shots.h"
#include "thumbnailloader.h"
#include "viewfixtures.h"
#include "widgetkit.h"
#include "xlabel.h"

#include <QAccessible>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace ViewFixtures;

namespace
{
    // Column 0 of the proxy model, so the titles in the order the list shows them after filtering
    // and sorting.
    QStringList titles(MemoView &view)
    {
        return shownTexts(view.proxyModel(), 0);
    }

    // Column 0 of the detail model: one "Label: value" text per card row, as the comparisons below
    // expect.
    QStringList card(MemoView &view)
    {
        return shownTexts(view.detailModel(), 0);
    }

    void waitForTheLoader()
    {
        // Polls for up to 15 seconds until no thumbnail job is left. It then runs the event loop
        // once more, so results posted by the last jobs arrive before any pixels are read.
        QTRY_COMPARE_WITH_TIMEOUT(ThumbnailLoader::instance()->pendingCount(), 0, 15000);
        QCoreApplication::processEvents();
    }

    // Titles, bodies, dates and attachment names that only one note holds.
    QList<QVariant> fiveNotes()
    {
        // Input order matters: with no sort the rows keep it, so proxy row 3 and stored record 3
        // are both Trip in the tests below. Stars and Old are the two deleted notes.
        return {note("Shopping", "eggs, milk", 1), note("Recipe", "bake at 180.5 degrees", 2),
                note("Stars", "rate it *****", 3, true),
                note("Trip", "", 4, false, {attachment("boarding-pass.pdf", DeviceData::PdfKind)}),
                note("Old", "gone", 0, true)};
    }
}

class MemoViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initWidgetKit();
        // Loads the global style sheet, so the sizes and colours compared below are the styled
        // ones.
        qApp->setStyleSheet(QStringLiteral("file:///:/CSS/global.css"));
        DeviceData::registerMetaTypes();
        // attachmentTiles writes its pictures and its pipe into this directory.
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        DeviceParser::instance()->clearAll();
        ThumbnailLoader::instance()->clearCache();
    }

    void search_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("titles");
        // Mode 0 keeps every note, 1 only existing ones and 2 only deleted ones. The "t" rows show
        // it: "t" occurs in Recipe, Stars and Trip, and of these only Stars is deleted.
        QTest::newRow("title, any case") << "sHOP" << 0 << QStringList{"Shopping"};
        QTest::newRow("content") << "milk" << 0 << QStringList{"Shopping"};
        QTest::newRow("date text") << "2023-03-05" << 0 << QStringList{"Trip"};
        QTest::newRow("only an attachment's name") << "boarding" << 0 << QStringList{"Trip"};
        // Keywords match literally, not as patterns. "." finds only Recipe's "180.5" and Trip's
        // "boarding-pass.pdf", and "*" finds only the "*****" in Stars.
        QTest::newRow("a dot is a dot") << "." << 0 << QStringList{"Recipe", "Trip"};
        QTest::newRow("a star is a star") << "*" << 0 << QStringList{"Stars"};
        QTest::newRow("deleted with keyword") << "t" << 2 << QStringList{"Stars"};
        QTest::newRow("existing with keyword") << "t" << 1 << QStringList{"Recipe", "Trip"};
        QTest::newRow("nothing") << "zzz" << 0 << QStringList{};
    }

    void search()
    {
        QFETCH(QString, keyword);
        QFETCH(int, mode);
        QFETCH(QStringList, titles);
        MemoView view(0, DeviceData::Notes);
        view.setDataList(fiveNotes());
        view.setFilterMode(mode);
        // The spy is made after setDataList and setFilterMode, so only the signals emitted by
        // search() are counted.
        QSignalSpy counts(&view, &AbstractDataView::indexCountChanged);
        view.search(keyword);
        QCOMPARE(::titles(view), titles);
        // search() emits indexCountChanged three times. The first carries the number of shown rows
        // in its second argument, and the other two split that number between them.
        QCOMPARE(counts.count(), 3);
        QCOMPARE(counts.at(0).at(1).toInt(), titles.size());
        QCOMPARE(counts.at(1).at(1).toInt() + counts.at(2).at(1).toInt(), titles.size());
        // With nothing found, the card and heading are emptied. Otherwise the card shows the first
        // remaining note, e.g. "Title: Shopping" for "milk".
        if (titles.isEmpty()) {
            QCOMPARE(view.detailModel()->rowCount(), 0);
            QVERIFY(view.headingLabel()->text().isEmpty());
        } else {
            QCOMPARE(card(view).value(0), QStringLiteral("Title: ") + titles.first());
        }
    }

    void deletedFirstInBothOrders_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("ascending") << int(Qt::AscendingOrder)
                                   << QStringList{"Stars", "Old", "Trip", "Recipe", "Shopping"};
        QTest::newRow("descending") << int(Qt::DescendingOrder)
                                    << QStringList{"Old", "Stars", "Shopping", "Recipe", "Trip"};
    }

    void deletedFirstInBothOrders()
    {
        QFETCH(int, order);
        QFETCH(QStringList, titles);
        MemoView view(0, DeviceData::Notes);
        view.setDataList(fiveNotes());
        // Ascending gives Stars, Old, Trip, Recipe, Shopping. The two deleted notes stay on top in
        // both orders, and only the order inside each group turns round.
        view.proxyModel()->sort(0, Qt::SortOrder(order));
        QCOMPARE(::titles(view), titles);
    }

    void cardOfANote()
    {
        MemoView view(0, DeviceData::Notes);
        view.setDataList(fiveNotes());
        // Without attachments: two rows, "/" for an empty content.
        QCOMPARE(card(view), (QStringList{"Title: Shopping", "Content: eggs, milk"}));
        QCOMPARE(view.headingLabel()->text(), QStringLiteral("2023-03-02 08:00:00"));
        // Emitting clicked directly moves the card to the row without a real mouse event; row 3 is
        // Trip.
        view.listView()->clicked(view.proxyModel()->index(3, 0));
        QCOMPARE(card(view), (QStringList{"Title: Trip", "Content: /", "Attachments: boarding-pass.pdf"}));
        QCOMPARE(view.detailModel()->index(1, 0).data().toList().value(1).toString(), QStringLiteral("/"));
        // The attachment row has a fixed 510 by 160 size hint. The detail list must be exactly as
        // tall as its rows' hints added up.
        QCOMPARE(view.detailModel()->item(2)->sizeHint(), QSize(510, 160));
        QCOMPARE(view.detailList()->height(), view.detailModel()->item(0)->sizeHint().height()
                                                  + view.detailModel()->item(1)->sizeHint().height() + 160);
        QCOMPARE(view.listView()->accessibleName(), QStringLiteral("Notes"));
        QCOMPARE(view.detailList()->accessibleName(), QStringLiteral("Details"));
        QCOMPARE(view.listView()->width(), 400);
    }

    void lockedNote_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("existing") << false;
        QTest::newRow("deleted") << true;
    }

    void lockedNote()
    {
        QFETCH(bool, deleted);
        MemoView view(0, DeviceData::Notes);
        // The sixth argument is true here, and the test expects the note's text to stay out of the
        // card, with only the locked message in the heading.
        view.setDataList({note("Secret", "hidden text", 5, deleted, {}, true)});
        QCOMPARE(view.headingLabel()->text(), QStringLiteral("This note is locked!"));
        QCOMPARE(view.detailModel()->rowCount(), 0);
        // Only the heading of a deleted note carries #e73e28 in its style.
        QCOMPARE(view.headingLabel()->styleSheet().contains(QStringLiteral("#e73e28")), deleted);
        view.resize(1000, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Scans the grabbed heading for any pixel with red above 180 and green below 120. The
        // style must actually paint red, not merely name the colour.
        const QImage heading = view.headingLabel()->grab().toImage();
        bool red = false;
        for (int x = 0; x < heading.width() && !red; ++x)
            for (int y = 0; y < heading.height() && !red; ++y)
                red = heading.pixelColor(x, y).red() > 180 && heading.pixelColor(x, y).green() < 120;
        QCOMPARE(red, deleted);
    }

    // A click on a box ticks without changing the card; the next plain
    // click shows its note.
    void ticksFollowRecords()
    {
        seedStore(DeviceData::Notes, fiveNotes());
        MemoView view(0, DeviceData::Notes);
        view.setDataList(stored(DeviceData::Notes));
        view.setCheckEnabled(true);
        view.resize(1000, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.search(QStringLiteral("t")); // Recipe, Stars, Trip
        QCOMPARE(card(view).value(0), QStringLiteral("Title: Recipe"));
        QListView *list = view.listView();
        // Row 2 of the filtered list is Trip, which is record 3 in the store.
        const QRect third = list->visualRect(view.proxyModel()->index(2, 0));
        // A click inside the check rectangle ticks Trip's stored record to 2 and leaves the card
        // on Recipe.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RecordRowDelegate::checkRect(third).center());
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Notes).at(3)), 2);
        QCOMPARE(card(view).value(0), QStringLiteral("Title: Recipe"));
        QCOMPARE(view.checkState(true), 1);
        // A click on the row's centre, outside the box, selects the row and changes the card.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
        QCOMPARE(card(view).value(0), QStringLiteral("Title: Trip"));

        QAccessibleInterface *notes = QAccessible::queryAccessibleInterface(list);
        QAccessibleInterface *cell = notes->tableInterface()->cellAt(0, 0);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Recipe"));
        // The accessible toggle on cell 0, Recipe, must tick stored record 1. QTRY keeps polling
        // in case that change arrives through the event loop.
        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(DeviceData::checkState(stored(DeviceData::Notes).at(1)), 2);
        QCOMPARE(view.checkState(true), 1);
        QCOMPARE(view.checkState(false), 1);
        QTest::qWait(20);
        saveShot(&view, QStringLiteral("ticked"));

        // Afterwards every stored record reads 2, including Shopping and Old, which the "t" search
        // hides.
        view.setAllChecked(2, false, false);
        QCOMPARE(view.checkState(false), 2);
        for (const QVariant &record : stored(DeviceData::Notes))
            QCOMPARE(DeviceData::checkState(record), 2);
    }

    // The box of a note that may not be checked still reports its click;
    // nothing changes.
    void uncheckableBoxStillReportsItsClick()
    {
        // The last argument is false here, and the test expects the box to take no tick.
        seedStore(DeviceData::Notes, {note("Early", "text", 1, false, {}, false, 0, false)});
        MemoView view(0, DeviceData::Notes);
        view.setDataList(stored(DeviceData::Notes));
        view.resize(900, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicked(view.rowDelegate(), &RecordRowDelegate::checkBoxClicked);
        QSignalSpy changed(&view, &AbstractDataView::checkStateChanged);
        const QRect row = view.listView()->visualRect(view.proxyModel()->index(0, 0));
        QTest::mouseClick(view.listView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          RecordRowDelegate::checkRect(row).center());
        QCOMPARE(clicked.count(), 1);
        // The delegate's signal fires once, but the view emits no checkStateChanged and the stored
        // state stays 0.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Notes).at(0)), 0);
    }

    void attachmentTiles()
    {
        // A plain green 320 by 240 JPEG serves as the video's still.
        const QString still = PictureFiles::writeJpeg(m_dir.filePath("still.jpg"),
                                                      PictureFiles::twoTone(QSize(320, 240), Qt::green, Qt::green));
        const QString corrupt = PictureFiles::writeCorruptJpeg(m_dir.filePath("corrupt.jpg"));
        const QString pipe = m_dir.filePath("pipe.jpg");
        // mkfifo returns 0 once the named pipe exists. Opening it for reading would block until a
        // writer appears, and nothing here ever writes to it.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // A video tile shows its still; pictures come from the preview file.
        MemoView view(0, DeviceData::Notes);
        view.resize(1200, 1000);
        // Detail rows 0 and 1 are title and content. Rows 2, 3 and 4 are the clip, the corrupt
        // picture and the pipe.
        view.setDataList({note("Holiday", "photos below", 7, false,
                               {attachment("clip.mov", DeviceData::VideoKind, m_dir.filePath("clip.mov"), false, still),
                                attachment("corrupt.jpg", DeviceData::ImageKind, corrupt, true),
                                attachment("pipe.jpg", DeviceData::ImageKind, pipe)})});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        waitForTheLoader();
        QListView *detail = view.detailList();
        auto tileColour = [&](int row, int dx, int dy) {
            const QImage shot = detail->grab().toImage();
            const QRect rect = detail->visualRect(view.detailModel()->index(row, 0));
            // Averages an 8 by 8 square at 145 plus dx pixels right of the row's left edge and dy
            // below its top. Each call takes a fresh grab, so QTRY sees later paints.
            return meanColour(shot, QRect(rect.x() + 145 + dx, rect.y() + dy, 8, 8));
        };
        // The still's green shows only once its thumbnail has loaded.
        QTRY_VERIFY(tileColour(2, 10, 40).green() > 200);
        // The play mark in the middle of the still.
        QVERIFY(tileColour(2, 96, 66).red() > 150);
        // Neither the corrupt file nor the pipe yields a picture, and both tiles must come out
        // with blue above both green and red.
        for (int row : {3, 4}) {
            const QColor tile = tileColour(row, 96, 50);
            QVERIFY2(tile.blue() > tile.green() && tile.blue() > tile.red(), qPrintable(tile.name()));
        }
        // The list clicks and paints on while the pipe stays unopened.
        view.listView()->clicked(view.proxyModel()->index(0, 0));
        QCOMPARE(card(view).value(3), QStringLiteral("Attachments: corrupt.jpg"));
        QTest::qWait(20);
        saveShot(&view, QStringLiteral("tiles"));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(MemoViewTest)
#include "memoview_test.moc"
