/*
 * Drives the calendars-and-reminders view through its proxy table, its detail card and its
 * accessibility layer, checking what a user sees for each record type. Each test builds a view for
 * one type, feeds it records with setDataList, and then reads rows back from proxyModel(), card
 * lines from detailModel() or pixels from grabbed widgets. Records come either straight from the
 * fixture builders or through the shared device store (seedStore, then stored), and init() empties
 * that store and the thumbnail cache before every test. Tests that paint attachment tiles must
 * wait for the thumbnail loader before they sample pixels.
 */
#include "calendarsproxymodel.h"
#include "calendarsremindersview.h"
#include "calendarstablemodel.h"
#include "calendarstableview.h"
#include "checkableheaderview.h"
#include "checkabletableview.h"
#include "detailcarddelegate.h"
#include "itemroles.h"
#include "picturefiles.h"
#include "shots.h"
#include "thumbnailloader.h"
#include "viewfixtures.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace ViewFixtures;
using DeviceData::CalenderReminderInfo;

namespace
{
    // Data rows that run one test once for Calendars and once for Reminders, passing the category
    // as a plain int so QFETCH can read it.
    void addIds()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Calendars") << int(DeviceData::Calendars);
        QTest::newRow("Reminders") << int(DeviceData::Reminders);
    }

    // A record whose every searched text holds a word of its own.
    QVariant searchable(bool deleted)
    {
        // Only the url is never expected to match a search, so the "not the url" row finds
        // nothing.
        CalenderReminderInfo record;
        record.title = QStringLiteral("Dentist");
        record.notes = QStringLiteral("bring the card");
        record.location = QStringLiteral("High Street");
        record.url = QStringLiteral("https://example.org/urlonly");
        record.listName = QStringLiteral("Errands");
        record.startText = QStringLiteral("2024-05-01 09:00:00");
        record.endText = QStringLiteral("2024-06-30 10:00:00");
        record.attachments = {attachment(QStringLiteral("x-ray.jpg"), DeviceData::ImageKind)};
        record.deleted = deleted;
        record.finished = true;
        return QVariant::fromValue(record);
    }

    // Column 1 of the proxy holds the title, so this lists the titles in the order currently
    // shown.
    QStringList titles(calendarsRemindersView &view)
    {
        return shownTexts(view.proxyModel(), 1);
    }

    // Column 0 is the only column of the detail model, one entry per card line or attachment tile.
    QStringList card(calendarsRemindersView &view)
    {
        return shownTexts(view.detailModel(), 0);
    }

    // Tests call this before sampling painted tiles, because the pictures are drawn only after the
    // loader has finished decoding them.
    void waitForTheLoader()
    {
        // Allows up to 15 seconds for the loader's queue to drain; one more event pass follows so
        // finished loads can reach the view.
        QTRY_COMPARE_WITH_TIMEOUT(ThumbnailLoader::instance()->pendingCount(), 0, 15000);
        QCoreApplication::processEvents();
    }
}

// Runs under QTEST_MAIN, with init() before every test function so no store contents or cached
// thumbnails carry over between them.
class CalendarViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initWidgetKit();
        // The application's sheet, as the program loads it.
        qApp->setStyleSheet(QStringLiteral("file:///:/CSS/global.css"));
        // Registers the record and media types with the meta-type system before any view wraps
        // them in QVariants.
        DeviceData::registerMetaTypes();
        // The attachment tests write their pictures and a FIFO into this directory.
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        DeviceParser::instance()->clearAll();
        ThumbnailLoader::instance()->clearCache();
    }

    // The header and date column change with the category; the other columns are the same for
    // both.
    void columnsPerCategory_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("name");
        // A Calendars view shows the start time and a slash where there is none, so the end-only
        // event reads "/".
        QTest::newRow("Calendars") << int(DeviceData::Calendars) << "Starts"
                                   << QStringList{"2024-05-03 09:00:00", "/"} << "Calendars";
        // A Reminders view shows the second time instead, so here the start-only entry is the one
        // that reads "/".
        QTest::newRow("Reminders") << int(DeviceData::Reminders) << "Reminder Date"
                                   << QStringList{"/", "2024-05-06 09:00:00"} << "Reminders";
    }

    void columnsPerCategory()
    {
        QFETCH(int, type);
        QFETCH(QString, header);
        QFETCH(QStringList, dates);
        QFETCH(QString, name);
        calendarsRemindersView view(0, type);
        // An event with a start and no end, one with an end only.
        view.setDataList({entry("Starts only", 2, 0), entry("Ends only", 0, 5)});
        QAbstractItemModel *proxy = view.proxyModel();
        // Expects three columns, with the title in column 1 and the date in column 2.
        QCOMPARE(proxy->columnCount(), 3);
        QCOMPARE(proxy->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Title"));
        QCOMPARE(proxy->headerData(2, Qt::Horizontal).toString(), header);
        QCOMPARE(shownTexts(proxy, 2), dates);
        QCOMPARE(proxy->index(1, 2).data().toString(), dates.at(1)); // "/" shown too
        QCOMPARE(view.tableView()->tableView()->accessibleName(), name);
        QCOMPARE(view.detailList()->accessibleName(), QStringLiteral("Details"));
        // Checks fixed layout sizes: the table widget is 450 wide and its title column 190.
        QCOMPARE(view.tableView()->width(), 450);
        QCOMPARE(view.tableView()->tableView()->columnWidth(1), 190);
        // TimeRole in the date column only.
        QVERIFY(!proxy->index(0, 1).data(TimeRole).isValid());
        // The first entry was built as (2, 0): a Calendars view reports its start time 2, a
        // Reminders view its other time 0.
        QCOMPARE(proxy->index(0, 2).data(TimeRole).toLongLong(), type == DeviceData::Calendars ? 2 : 0);
    }

    void search_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("title") << "dentist" << 0 << QStringList{"Dentist", "Dentist"};
        QTest::newRow("notes") << "THE CARD" << 0 << QStringList{"Dentist", "Dentist"};
        QTest::newRow("location") << "high st" << 0 << QStringList{"Dentist", "Dentist"};
        QTest::newRow("list name") << "errand" << 0 << QStringList{"Dentist", "Dentist"};
        QTest::newRow("start text") << "05-01" << 0 << QStringList{"Dentist", "Dentist"};
        QTest::newRow("end text") << "06-30" << 0 << QStringList{"Dentist", "Dentist"};
        QTest::newRow("attachment name") << "x-ray" << 0 << QStringList{"Dentist", "Dentist"};
        // The url is kept out of the search, so a word found only there matches nothing.
        QTest::newRow("not the url") << "urlonly" << 0 << QStringList{};
        // The keyword is taken literally: "." matches the dot in "x-ray.jpg", and "*" finds
        // nothing because no text holds an asterisk.
        QTest::newRow("a dot is a dot") << "." << 0 << QStringList{"Dentist", "Dentist"};
        QTest::newRow("a star is a star") << "*" << 0 << QStringList{};
        // Mode 2 keeps deleted records only: "x" matches the attachment of both Dentist copies,
        // yet only the deleted one is listed.
        QTest::newRow("deleted with keyword") << "x" << 2 << QStringList{"Dentist"};
        // Mode 1 keeps records that are not deleted, and an empty keyword keeps all of them: the
        // live Dentist and "Other".
        QTest::newRow("existing") << "" << 1 << QStringList{"Dentist", "Other"};
    }

    void search()
    {
        QFETCH(QString, keyword);
        QFETCH(int, mode);
        QFETCH(QStringList, titles);
        calendarsRemindersView view(0, DeviceData::Reminders);
        // The first two records differ only in the deleted flag, so the mode alone decides which
        // of them survives.
        view.setDataList({searchable(true), searchable(false), entry("Other", 3, 4)});
        view.setFilterMode(mode);
        // The spy starts after setFilterMode, so only the emissions caused by search() are
        // counted.
        QSignalSpy counts(&view, &AbstractDataView::indexCountChanged);
        view.search(keyword);
        QCOMPARE(::titles(view), titles);
        // A single search is expected to emit indexCountChanged three times, and the first
        // signal's second argument equals the number of rows shown.
        QCOMPARE(counts.count(), 3);
        QCOMPARE(counts.at(0).at(1).toInt(), titles.size());
    }

    void sort_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("titles");
        // Deleted first in both orders; within each, the later time first
        // in the ascending order, on any column.
        QTest::newRow("title ascending") << 1 << int(Qt::AscendingOrder)
                                         << QStringList{"Gone late", "Gone early", "Apple", "Banana", "Cherry"};
        QTest::newRow("title descending") << 1 << int(Qt::DescendingOrder)
                                          << QStringList{"Gone early", "Gone late", "Cherry", "Banana", "Apple"};
        // Date ascending also lists the later time first: Banana (30), Cherry (20), Apple (10),
        // and among the deleted, Gone late (50) before Gone early (5).
        QTest::newRow("date ascending") << 2 << int(Qt::AscendingOrder)
                                        << QStringList{"Gone late", "Gone early", "Banana", "Cherry", "Apple"};
        QTest::newRow("date descending") << 2 << int(Qt::DescendingOrder)
                                         << QStringList{"Gone early", "Gone late", "Apple", "Cherry", "Banana"};
    }

    void sort()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, titles);
        calendarsRemindersView view(0, DeviceData::Calendars);
        // Two entries carry the deleted flag, and all end times are 0, so the date column sorts by
        // the start times 5 to 50.
        view.setDataList({entry("Cherry", 20, 0), entry("Gone early", 5, 0, true), entry("Apple", 10, 0),
                          entry("Gone late", 50, 0, true), entry("Banana", 30, 0)});
        view.proxyModel()->sort(column, Qt::SortOrder(order));
        QCOMPARE(::titles(view), titles);
    }

    // A time before the epoch stays in the past: the oldest row.
    void signedTimes()
    {
        // The Reminders view is used so the date column shows the time that setData changes below.
        calendarsRemindersView view(0, DeviceData::Reminders);
        view.setDataList({entry("Old", 0, 0), entry("Recent", 0, 1700000000)});
        // The table model is the source model beneath the proxy, so setData here changes what the
        // proxy shows.
        auto *model = static_cast<CalendarsTableModel *>(view.tableView()->tableModel());
        // A negative time is accepted as a real time and read back unchanged.
        QVERIFY(model->setData(model->index(0, 2), qint64(-86400), TimeRole));
        QCOMPARE(model->index(0, 2).data(TimeRole).toLongLong(), qint64(-86400));
        // A zero time shows "/", so this checks that a negative time still shows a date rather
        // than the slash.
        QVERIFY(model->index(0, 2).data(Qt::AccessibleTextRole).toString() != QStringLiteral("/"));
        // With later times first in ascending order, the negative time sorts after 1700000000,
        // making "Old" the last row.
        view.proxyModel()->sort(2, Qt::AscendingOrder);
        QCOMPARE(titles(view), (QStringList{"Recent", "Old"}));
        // Setting a new title through DisplayRole also changes the accessible text of that cell.
        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("New title"), Qt::DisplayRole));
        QCOMPARE(model->index(0, 1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("New title"));
        // TimeRole is refused on the title column, because only the date column carries it.
        QVERIFY(!model->setData(model->index(0, 1), 5, TimeRole));
    }

    // Builds the expected card lines for each category, taking priority and status from the
    // numbers in each row.
    void cardRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("completed");
        QTest::addColumn<QStringList>("rows");
        // An event card lists title, start, end, notes and attachments; the list name, url and
        // location appear only on reminder cards.
        const QStringList event{"Title: Dentist", "Starts: 2024-05-01 09:00:00", "Ends: 2024-06-30 10:00:00",
                                "Notes: bring the card", "Attachments: x-ray.jpg"};
        QTest::newRow("event") << int(DeviceData::Calendars) << 1 << 0 << event;
        auto reminder = [](const QString &status, const QString &priority) {
            return QStringList{"Title: Dentist", "Creation Date: 2024-05-01 09:00:00",
                               "Reminder Date: 2024-06-30 10:00:00", "List: Errands", "Status: " + status,
                               "Priority: " + priority, "URL: https://example.org/urlonly", "Notes: bring the card",
                               "Location: High Street", "Attachments: x-ray.jpg"};
        };
        // Priority numbers map to words: 1 gives High, 5 Middle, 9 Low; the rows for 0 and 3 both
        // give None.
        QTest::newRow("high, unfinished") << int(DeviceData::Reminders) << 1 << 0 << reminder("Unfinished", "High");
        QTest::newRow("middle, completed") << int(DeviceData::Reminders) << 5 << 1 << reminder("Completed", "Middle");
        QTest::newRow("low") << int(DeviceData::Reminders) << 9 << 0 << reminder("Unfinished", "Low");
        // Any non-zero completed value, here 2, reads "Completed"; only 0 reads "Unfinished".
        QTest::newRow("no priority") << int(DeviceData::Reminders) << 0 << 2 << reminder("Completed", "None");
        QTest::newRow("other priority") << int(DeviceData::Reminders) << 3 << 0 << reminder("Unfinished", "None");
    }

    void cardRows()
    {
        QFETCH(int, type);
        QFETCH(int, priority);
        QFETCH(int, completed);
        QFETCH(QStringList, rows);
        QVariant record = searchable(false);
        auto value = record.value<CalenderReminderInfo>();
        value.priority = quint16(priority);
        value.completed = quint16(completed);
        calendarsRemindersView view(0, type);
        view.setDataList({QVariant::fromValue(value)});
        QCOMPARE(card(view), rows);
        // Each card row carries a list whose first element is the label alone, "Title: ", with the
        // value held separately.
        QCOMPARE(view.detailModel()->index(0, 0).data().toList().value(0).toString(), QStringLiteral("Title: "));
    }

    void emptyListNameShowsASlash()
    {
        calendarsRemindersView view(0, DeviceData::Reminders);
        view.setDataList({entry("No list", 0, 0)});
        // Row 3 of a reminder card is the list-name row.
        const QVariantList list = view.detailModel()->index(3, 0).data().toList();
        QCOMPARE(list.value(0).toString(), QStringLiteral("List: "));
        // An empty list name is shown as "/", just as a missing date is.
        QCOMPARE(list.value(1).toString(), QStringLiteral("/"));
        QCOMPARE(list.value(2).toString(), QStringLiteral("0"));
    }

    // Checks one 160-pixel tile per attachment below the text rows, and how the tiles are painted
    // for a good picture, a damaged file, a FIFO and a file missing from the backup.
    void oneTilePerAttachment()
    {
        const QString photo = PictureFiles::writeJpeg(m_dir.filePath("green.jpg"),
                                                      PictureFiles::twoTone(QSize(300, 200), Qt::green, Qt::green));
        // The last flag given to attachment() for this file marks it as damaged in the fixture
        // data.
        const QString corrupt = PictureFiles::writeCorruptJpeg(m_dir.filePath("corrupt.jpg"));
        const QString pipe = m_dir.filePath("pipe.jpg");
        // A FIFO named like a picture; opening one for reading blocks until a writer appears, so
        // paint() must never be the code that opens it.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        calendarsRemindersView view(0, DeviceData::Calendars);
        view.resize(1300, 900);
        // The deleted flag on "Trip" is what later turns its labels red; "lost.pdf" has no file
        // path at all.
        view.setDataList({entry("Trip", 3, 4, true,
                                {attachment("green.jpg", DeviceData::ImageKind, photo),
                                 attachment("corrupt.jpg", DeviceData::ImageKind, corrupt, true),
                                 attachment("pipe.jpg", DeviceData::ImageKind, pipe),
                                 attachment("lost.pdf", DeviceData::PdfKind)})});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QStandardItemModel *model = view.detailModel();
        // Four text rows come first, then one tile row for each of the four attachments.
        QCOMPARE(model->rowCount(), 4 + 4);
        int sum = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const int height = model->item(row)->sizeHint().height();
            // Text rows stay shorter than 160 pixels and every tile is exactly 160, so row 4 is
            // the first tile.
            QCOMPARE(height >= 160, row >= 4);
            if (row >= 4)
                QCOMPARE(height, 160);
            sum += height;
        }
        // The detail list sizes itself to its content: 470 wide and exactly as tall as all its
        // rows added together.
        QCOMPARE(view.detailList()->size(), QSize(470, sum));
        // The painted tiles: the picture, then the placeholder of a damaged
        // file and of a pipe (the loader, not paint(), opens them).
        waitForTheLoader();
        // Polls until the green picture appears inside the first tile, which happens only after
        // the loader has delivered it.
        QTRY_VERIFY(view.detailList()->grab().toImage().pixelColor(
                        view.detailList()->visualRect(model->index(4, 0)).topLeft() + QPoint(145 + 100, 50))
                        .green() > 200);
        const QImage shot = view.detailList()->grab().toImage();
        // The damaged file and the FIFO each paint a bluish placeholder instead of a picture.
        for (int row : {5, 6}) {
            const QRect rect = view.detailList()->visualRect(model->index(row, 0));
            const QColor tile = meanColour(shot, QRect(rect.x() + 145 + 90, rect.y() + 50, 20, 20));
            QVERIFY2(tile.blue() > tile.green() && tile.blue() > tile.red(), qPrintable(tile.name()));
        }
        // The file the backup lacks shows the absent mark, and is told so;
        // the others show none.
        auto tileOf = [&](int row) {
            const QRect rect = view.detailList()->visualRect(model->index(row, 0));
            return shot.copy(QRect(rect.x() + 145, rect.y(), 200, 110));
        };
        // Only the missing file's tile carries the amber absent mark, counted here as more than
        // 150 amber pixels.
        QVERIFY(amberPixels(tileOf(7)) > 150);
        for (int row : {4, 5, 6})
            QCOMPARE(amberPixels(tileOf(row)), 0);
        QCOMPARE(model->index(7, 0).data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("not in the backup"));
        QVERIFY(model->index(6, 0).data(Qt::AccessibleDescriptionRole).toString().isEmpty());
        // A deleted record's labels are red.
        const QRect first = view.detailList()->visualRect(model->index(0, 0));
        // Searches the label area of row 0 for any strongly red pixel, since deleted records paint
        // their labels red.
        bool red = false;
        for (int x = first.x(); x < first.x() + 140 && !red; ++x)
            for (int y = first.y(); y < first.bottom() && !red; ++y)
                red = shot.pixelColor(x, y).red() > 180 && shot.pixelColor(x, y).green() < 120;
        QVERIFY(red);
        saveShot(&view, QStringLiteral("tiles"));
        saveShot(view.detailList(), QStringLiteral("tiles-detail"));
    }

    // An event whose attachment is one of several files of its name in the
    // backup: its title cell ends in the mark and reads so, each of its
    // tiles keeps its picture under the mark and reads so; an event of its
    // own files shows none.
    void oneOfSeveralIsMarked()
    {
        // Two different pictures that both use the attachment name "notes.jpg".
        const QString green = PictureFiles::writeJpeg(m_dir.filePath("several-green.jpg"),
                                                      PictureFiles::twoTone(QSize(300, 200), Qt::green, Qt::green));
        const QString blue = PictureFiles::writeJpeg(m_dir.filePath("several-blue.jpg"),
                                                     PictureFiles::twoTone(QSize(300, 200), Qt::blue, Qt::blue));
        DeviceData::MediaInfo first = attachment("notes.jpg", DeviceData::ImageKind, green);
        DeviceData::MediaInfo second = attachment("notes.jpg", DeviceData::ImageKind, blue);
        // Both copies are flagged as one of several files with that name in the backup.
        first.oneOfSeveral = second.oneOfSeveral = true;
        calendarsRemindersView view(0, DeviceData::Calendars);
        view.resize(1300, 900);
        // "Trip" uses a file of its own name only, so neither its row nor its tile may show the
        // mark.
        view.setDataList({entry("Standup", 3, 4, false, {first, second}),
                          entry("Trip", 1, 2, false, {attachment("own.jpg", DeviceData::ImageKind, green)})});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        CheckableTableView *table = view.tableView()->tableView();
        QAbstractItemModel *rows = view.proxyModel();
        QStringList marked;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex title = rows->index(row, CalendarsTableModel::TitleColumn);
            // SeveralRole decides both the accessible description and whether the title cell
            // paints more than 20 amber pixels.
            const bool several = title.data(SeveralRole).toBool();
            QCOMPARE(title.data(Qt::AccessibleDescriptionRole).toString(),
                     several ? QStringLiteral("one of several files of this name in the backup") : QString());
            const QImage cell = table->viewport()->grab(table->visualRect(title)).toImage();
            QCOMPARE(amberPixels(cell) > 20, several);
            if (several)
                marked << title.data(Qt::AccessibleTextRole).toString();
        }
        // Exactly one row, "Standup", is expected to be marked.
        QCOMPARE(marked, QStringList {"Standup"});

        // Finds the Standup row by its accessible title text, since its place in the sorted proxy
        // is not fixed.
        const QModelIndex standup = rows->match(rows->index(0, 1), Qt::AccessibleTextRole, "Standup").value(0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(standup).center());
        QCOMPARE(card(view).value(0), QStringLiteral("Title: Standup"));
        QStandardItemModel *model = view.detailModel();
        // The card shows four text rows and one tile for each of the two attachments.
        QCOMPARE(model->rowCount(), 4 + 2);
        // Each tile keeps its own picture under the mark, once both are decoded.
        const auto pictureAt = [&](const QImage &image, int row) {
            return image.pixelColor(view.detailList()->visualRect(model->index(row, 0)).topLeft() + QPoint(145 + 100, 80));
        };
        // Waits up to 15 seconds until both tiles show their own colour, proving the mark is
        // painted over each picture rather than in place of it.
        QTRY_VERIFY_WITH_TIMEOUT(pictureAt(view.detailList()->grab().toImage(), 4).green() > 200
                                     && pictureAt(view.detailList()->grab().toImage(), 5).blue() > 200,
                                 15000);
        const QImage shot = view.detailList()->grab().toImage();
        // Each tile reads the "one of several" description and paints the amber mark in its top
        // strip.
        for (int row : {4, 5}) {
            QCOMPARE(model->index(row, 0).data(Qt::AccessibleDescriptionRole).toString(),
                     QStringLiteral("one of several files of this name in the backup"));
            const QRect rect = view.detailList()->visualRect(model->index(row, 0));
            QVERIFY(amberPixels(shot.copy(QRect(rect.x() + 145, rect.y(), 200, 40))) > 20);
        }
        saveShot(&view, QStringLiteral("one-of-several"));
    }

    void clearEmptiesTableAndCard()
    {
        calendarsRemindersView view(0, DeviceData::Calendars);
        view.setDataList({entry("One", 1, 2), entry("Two", 3, 4, true)});
        // Filter mode 2 leaves only the deleted "Two", which then fills the card.
        view.setFilterMode(2);
        QCOMPARE(view.filterMode(), 2);
        QCOMPARE(card(view).value(0), QStringLiteral("Title: Two"));
        // clear() is expected to empty the rows and the card, shrink the detail list to zero
        // height and reset the filter mode to 0.
        view.clear();
        QCOMPARE(view.proxyModel()->rowCount(), 0);
        QCOMPARE(view.detailModel()->rowCount(), 0);
        QCOMPARE(view.detailList()->height(), 0);
        QCOMPARE(view.filterMode(), 0);
    }

    void clickedRowFillsTheCard()
    {
        // The records are placed in the shared store first, so toggling check boxes can be checked
        // on the stored copies.
        seedStore(DeviceData::Calendars, {entry("One", 1, 2), entry("Two", 3, 4)});
        calendarsRemindersView view(0, DeviceData::Calendars);
        view.setDataList(stored(DeviceData::Calendars));
        view.setCheckEnabled(true);
        view.resize(1300, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Before any click, the card already shows the first row.
        QCOMPARE(card(view).value(0), QStringLiteral("Title: One"));
        CheckableTableView *table = view.tableView()->tableView();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(view.proxyModel()->index(1, 1)).center());
        QCOMPARE(card(view).value(0), QStringLiteral("Title: Two"));

        // An assistive tool's toggle ticks the record, as a click on its box.
        QSignalSpy changed(&view, &AbstractDataView::checkStateChanged);
        // Goes through the accessibility interface of the table, where column 0 is the checkable
        // column.
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(table);
        QAccessibleInterface *cell = grid->tableInterface()->cellAt(0, 0);
        QVERIFY(cell->state().checkable);
        cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // The toggle writes state 2 to the stored record and emits checkStateChanged once.
        QTRY_COMPARE(DeviceData::checkState(stored(DeviceData::Calendars).at(0)), 2);
        QCOMPARE(changed.count(), 1);
        QVERIFY(grid->tableInterface()->cellAt(0, 0)->state().checked);
        QCOMPARE(grid->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("One"));
        // A second toggle clears the record's state to 0, and the view's summary state reads 0
        // again.
        grid->tableInterface()->cellAt(0, 0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(DeviceData::checkState(stored(DeviceData::Calendars).at(0)), 0);
        QCOMPARE(view.checkState(false), 0);
        QTest::qWait(20);
        saveShot(&view, QStringLiteral("clicked"));
    }

    void checkingAllWhileRowsRemain_data()
    {
        addIds();
    }

    void checkingAllWhileRowsRemain()
    {
        QFETCH(int, type);
        QList<QVariant> records;
        // Every third entry is deleted, so the check covers deleted and live records alike.
        for (int i = 0; i < 250; ++i)
            records << entry(QStringLiteral("Entry %1").arg(i), i + 1, i + 2, i % 3 == 0);
        seedStore(type, records);
        calendarsRemindersView view(0, type);
        view.setDataList(stored(type));
        QCOMPARE(view.checkState(false), 0);
        // Only 100 of the 250 records are in the proxy at first.
        QCOMPARE(view.proxyModel()->rowCount(), 100);
        // Checking all must reach every stored record, including the 150 not yet shown as rows.
        view.setAllChecked(2, true, true);
        for (const QVariant &record : stored(type))
            QCOMPARE(DeviceData::checkState(record), 2);
        QCOMPARE(view.checkState(false), 2);
    }

private:
    // Created with the test object and used by initTestCase and by the tests that write picture
    // files.
    QTemporaryDir m_dir;
};

// Creates the application object that the widget tests need and runs every private slot, each
// preceded by init().
QTEST_MAIN(CalendarViewTest)
#include "calendarview_test.moc"
