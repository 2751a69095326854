/*
 * Exercises the record table views under Qt Test: the generic documents view, the Safari views,
 * the per-key chat attachment pages, and, for sorting, the call-history and voicemail/memo views.
 * Tests build a view from records made by fixture helpers and feed it through setDataList, the
 * seeded store or the DeviceParser session store. They then check what the proxy model shows,
 * sorts, filters and counts, or what a tick writes back to the store. init clears the DeviceParser
 * singleton before every test run, so records seeded by one test never reach the next. The
 * anonymous-namespace helpers pick the view class from a type id and build a shared five-record
 * set whose name, size and time orders all differ.
 */
#include "absencelookup.h"
#include "categorysortmodel.h"
#include "categorytablemodel.h"
#include "checkableheaderview.h"
#include "checkabletableview.h"
#include "docstableview.h"
#include "docsv1tableview.h"
#include "facetimecallhistorview.h"
#include "formatutils.h"
#include "itemroles.h"
#include "safariview.h"
#include "settingsentry.h"
#include "shots.h"
#include "viewfixtures.h"
#include "voicemailmemoview.h"
#include "widgetkit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>

using namespace ViewFixtures;

namespace
{
    // Owner category given to every DocsV1TableView here and used as the first key of every
    // session-store read and write, so pages and seeded records meet under the same owner.
    constexpr int Owner = DeviceData::WhatsAppAttachment;

    // Picks the view class from the type id: the two Safari types get a SafariView and anything
    // else a DocsTableView, both with owner 0. Call history, voicemails and memos need their own
    // views, so textColumnsSortAsPeopleReadThem builds those directly.
    std::unique_ptr<TableDataView> viewFor(int type)
    {
        if (type == DeviceData::SafariBookmarks || type == DeviceData::SafariHistory)
            return std::make_unique<SafariView>(0, type);
        return std::make_unique<DocsTableView>(0, type);
    }

    // True only for the two document types. Callers use it to choose document records (format and
    // size) over page records (URL, folder and time), which the Safari types take.
    bool isDocs(int type)
    {
        return type == DeviceData::AppAudios || type == DeviceData::AppDocuments;
    }

    // Five records: 1 and 3 deleted; names without their format; sizes and
    // times so that name, size and time orders all differ.
    QList<QVariant> fiveRecords(int type)
    {
        const QStringList names{"Budget", "Diary", "Atlas", "Contract", "Essay"};
        // Sizes of 5, 2, 30, 10 and 1 KB, so among the existing rows the size order (Atlas,
        // Budget, Essay) differs from the alphabetical one.
        const QList<qint64> sizes{5120, 2048, 30720, 10240, 1024};
        // Hours added to the base time: Diary is earliest at 1 and Atlas latest at 5, so the date
        // order differs from both name and size.
        const QList<qint64> hours{3, 1, 5, 2, 4};
        const QStringList formats{"xlsx", "txt", "pdf", "docx", "rtf"};
        QList<QVariant> list;
        for (int i = 0; i < 5; ++i) {
            // Indices 1 and 3 are Diary and Contract, the two deleted rows the sort tests expect
            // at the top.
            const bool deleted = i == 1 || i == 3;
            // Safari records get a URL built from the lowercased name, and a folder that
            // alternates by index: odd rows (Diary, Contract) go in Favorites, even rows in
            // Reading, which the bookmarks search row relies on.
            if (isDocs(type))
                list << document(names.at(i), formats.at(i), sizes.at(i), deleted);
            else
                list << page(names.at(i), QStringLiteral("https://%1.example.org/").arg(names.at(i).toLower()),
                             i % 2 ? "Favorites" : "Reading", 1672531200 + hours.at(i) * 3600, deleted);
        }
        return list;
    }

    // Reads column 1, the name or title column, in the proxy's current order, so the result
    // reflects sorting and filtering rather than source order.
    QStringList shownNames(TableDataView &view)
    {
        return shownTexts(view.proxyModel(), 1);
    }

    // Turns HTML into the plain text a reader would see, so a cell's display markup can be
    // compared with the raw record text; entities such as &amp; come back as the characters
    // themselves.
    QString rendered(const QString &html)
    {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    }

    // Shared data table for tests that run once per view type: the two document types and the two
    // Safari types, each row carrying only the type id.
    void addIds()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("App Audios") << int(DeviceData::AppAudios);
        QTest::newRow("App Documents") << int(DeviceData::AppDocuments);
        QTest::newRow("Safari Bookmarks") << int(DeviceData::SafariBookmarks);
        QTest::newRow("Safari History") << int(DeviceData::SafariHistory);
    }

    // Builds perKey PDF documents for each key, named "File key-row", sized 1 KB times (row + 1),
    // with row 1 deleted; for example, key 7 row 2 is "File 7-2" at 3072 bytes. The name encodes
    // key and row so a test can tell which session record a shown row stands for.
    QMap<int, QList<QVariant>> keyedDocuments(const QList<int> &keys, int perKey)
    {
        QMap<int, QList<QVariant>> lists;
        for (int key : keys) {
            for (int row = 0; row < perKey; ++row)
                lists[key] << document(QStringLiteral("File %1-%2").arg(key).arg(row), "pdf", 1024 * (row + 1),
                                       row == 1);
        }
        return lists;
    }

    // Writes each key's list into the DeviceParser session store under Owner, so pages can read
    // them back by key.
    void seedSessions(const QMap<int, QList<QVariant>> &lists)
    {
        for (auto it = lists.cbegin(); it != lists.cend(); ++it)
            DeviceParser::instance()->setSessionRecords(Owner, it.key(), it.value());
    }
}

// Qt Test case; QTEST_MAIN below runs its private slots in order, calling init before each test
// function and data row.
class DocumentViewsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests: sets up the widget kit and registers DeviceData's meta types
    // before any record is wrapped in a QVariant.
    void initTestCase()
    {
        initWidgetKit();
        DeviceData::registerMetaTypes();
    }

    // Runs before every test function and every data row, so the session lists and the store start
    // empty each time.
    void init() { DeviceParser::instance()->clearAll(); }

    void headersWidthsAndNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QString>("name");
        const QStringList docs{"Name", "Format", "Size"};
        // The two document types share headers and widths, so only the accessible name tells them
        // apart.
        QTest::newRow("App Audios") << int(DeviceData::AppAudios) << docs << QList<int>{50, 600, 160} << "App Audios";
        QTest::newRow("App Documents") << int(DeviceData::AppDocuments) << docs << QList<int>{50, 600, 160}
                                       << "App Documents";
        QTest::newRow("Safari Bookmarks") << int(DeviceData::SafariBookmarks)
                                          << QStringList{"Title", "Category", "URL"} << QList<int>{50, 240, 240}
                                          << "Safari Bookmarks";
        QTest::newRow("Safari History") << int(DeviceData::SafariHistory) << QStringList{"Title", "URL", "Date"}
                                        << QList<int>{50, 240, 460} << "Safari History";
    }

    // Expects four columns, with an empty header on column 0 (the tick column the click tests use)
    // and the type's headers on 1 to 3. Widths are checked only for the three columns the data
    // lists. On a fresh view, before any setCheckEnabled call, the header's tick box must be
    // disabled.
    void headersWidthsAndNames()
    {
        QFETCH(int, type);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        QFETCH(QString, name);
        auto view = viewFor(type);
        QAbstractItemModel *proxy = view->proxyModel();
        QCOMPARE(proxy->columnCount(), 4);
        QVERIFY(proxy->headerData(0, Qt::Horizontal).toString().isEmpty());
        for (int section = 1; section <= 3; ++section)
            QCOMPARE(proxy->headerData(section, Qt::Horizontal).toString(), headers.at(section - 1));
        for (int column = 0; column < widths.size(); ++column)
            QCOMPARE(view->tableView()->columnWidth(column), widths.at(column));
        QCOMPARE(view->tableView()->accessibleName(), name);
        QCOMPARE(view->typeId(), type);
        QVERIFY(!view->tableView()->checkableHeader()->checkBox()->isEnabled());
    }

    void rowsOfFilesNotInTheBackupShowIt_data()
    {
        // false runs the check through a DocsTableView fed from the store; true runs it through an
        // attachment page fed from the session store under PdfKind.
        QTest::addColumn<bool>("attachmentPage");
        QTest::newRow("App Documents") << false;
        QTest::newRow("chat attachment page") << true;
    }

    // A row whose file is not here shows it, with the mark and its words at
    // the end of the name, and says so to assistive tools; it stays
    // tickable. A row whose file is here does neither.
    void rowsOfFilesNotInTheBackupShowIt()
    {
        QFETCH(bool, attachmentPage);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Only kept.pdf is written to disk. gone.pdf gets a path in the same directory, but no
        // file is ever created there.
        QFile file(dir.filePath("kept.pdf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF");
        file.close();
        // Returns a copy of the record whose DocumentInfo path points into the temporary
        // directory, so the absence check looks at a real location.
        auto withPath = [](QVariant record, const QString &path) {
            DeviceData::DocumentInfo document = record.value<DeviceData::DocumentInfo>();
            document.path = path;
            return QVariant::fromValue(document);
        };
        const QList<QVariant> records = {withPath(document("kept.pdf", "pdf", 4), dir.filePath("kept.pdf")),
                                         withPath(document("gone.pdf", "pdf", 4), dir.filePath("gone.pdf"))};
        std::unique_ptr<TableDataView> view;
        if (attachmentPage) {
            seedSessions({{DeviceData::PdfKind, records}});
            auto page = std::make_unique<DocsV1TableView>(Owner, DeviceData::PdfKind);
            page->setDataList(DeviceParser::instance()->sessionRecords(Owner, DeviceData::PdfKind));
            view = std::move(page);
        } else {
            seedStore(DeviceData::AppDocuments, records);
            view = viewFor(DeviceData::AppDocuments);
            view->setDataList(stored(DeviceData::AppDocuments));
        }
        view->setCheckEnabled(true);
        QAbstractItemModel *proxy = view->proxyModel();
        QMap<QString, int> rows;
        // Rows are found by their accessible name rather than by position, so the checks hold
        // whatever order the view presents.
        for (int row = 0; row < proxy->rowCount(); ++row)
            rows.insert(proxy->index(row, 1).data(Qt::AccessibleTextRole).toString(), row);
        // A row's file is looked for off the GUI thread once the row is read;
        // both answers are waited for before either is read.
        auto description = [&](const QString &name) {
            return proxy->index(rows.value(name), 1).data(Qt::AccessibleDescriptionRole).toString();
        };
        std::mutex lock;
        QStringList looked;
        // The probe stands in for the file check: it records each file name it is asked about
        // under the mutex, since the lookup calls it off the GUI thread, and still answers with
        // the real existence of the path.
        AbsenceLookup::instance()->setProbe([&](const QString &path) {
            std::lock_guard<std::mutex> guard(lock);
            looked << QFileInfo(path).fileName();
            return QFileInfo::exists(path);
        });
        // These reads only start the lookups; their results are not yet the final descriptions.
        description("kept.pdf");
        description("gone.pdf");
        QTRY_VERIFY([&] {
            std::lock_guard<std::mutex> guard(lock);
            return looked.contains("kept.pdf") && looked.contains("gone.pdf");
        }());
        // Waits until the lookup has nothing pending, so the descriptions read below come from
        // finished answers.
        QTRY_COMPARE(AbsenceLookup::instance()->pendingCount(), 0);
        // Removes the probe before the lock and list it captures by reference go out of scope at
        // the end of the test.
        AbsenceLookup::instance()->setProbe(nullptr);
        QCOMPARE(description("gone.pdf"), QStringLiteral("not in the backup"));
        QCOMPARE(description("kept.pdf"), QString());

        view->resize(900, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        CheckableTableView *table = view->tableView();
        // The mark and its words are amber.
        auto amber = [&](const QString &name) {
            return amberPixels(
                table->viewport()->grab(table->visualRect(proxy->index(rows.value(name), 1))).toImage());
        };
        // QTRY keeps retrying while the repaint catches up; the missing file's name cell must hold
        // more than 150 amber pixels, and the present file's cell none.
        QTRY_VERIFY(amber("gone.pdf") > 150);
        QCOMPARE(amber("kept.pdf"), 0);

        // A click on the centre of column 0 of the missing file's row must still tick it;
        // CheckStateRole 2 is the ticked state.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(proxy->index(rows.value("gone.pdf"), 0)).center());
        QCOMPARE(proxy->index(rows.value("gone.pdf"), 0).data(CheckStateRole).toInt(), 2);
        // The screenshot name carries the variant, so the two data rows do not overwrite each
        // other's image.
        saveShot(view.get(), QStringLiteral("not-in-the-backup-%1").arg(attachmentPage ? "page" : "documents"));
    }

    void attachmentPagesAreNamedByTheirTab_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // Kind ids paired with the tab name each attachment page is expected to carry as its
        // accessible name.
        QTest::newRow("Audios") << 1 << "Audios";
        QTest::newRow("Documents") << 12 << "Documents";
    }

    // A page built from only an owner and a kind takes its accessible name from the kind. It
    // reports the kind as its type id and Owner as its owner category.
    void attachmentPagesAreNamedByTheirTab()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        DocsV1TableView page(Owner, kind);
        QCOMPARE(page.tableView()->accessibleName(), name);
        QCOMPARE(page.typeId(), kind);
        QCOMPARE(page.ownerCategory(), Owner);
    }

    void searchReadsTheShownTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("documents: a name") << int(DeviceData::AppDocuments) << "DIARY" << QStringList{"Diary"};
        // "30 KB" matches the shown size of Atlas (30720 bytes). A keyword that appears only as a
        // format matches no row in either document type.
        QTest::newRow("documents: a size") << int(DeviceData::AppDocuments) << "30 KB" << QStringList{"Atlas"};
        QTest::newRow("documents: a format only") << int(DeviceData::AppDocuments) << "xlsx" << QStringList{};
        QTest::newRow("audios: a format only") << int(DeviceData::AppAudios) << "pdf" << QStringList{};
        QTest::newRow("bookmarks: a folder") << int(DeviceData::SafariBookmarks) << "favorites"
                                             << QStringList{"Diary", "Contract"};
        QTest::newRow("bookmarks: a URL") << int(DeviceData::SafariBookmarks) << "essay.example"
                                          << QStringList{"Essay"};
        // "05:00" matches only Atlas, whose time is the base plus 5 hours.
        QTest::newRow("history: a date") << int(DeviceData::SafariHistory) << "05:00" << QStringList{"Atlas"};
        QTest::newRow("history: a title") << int(DeviceData::SafariHistory) << "budget" << QStringList{"Budget"};
    }

    void searchReadsTheShownTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, keyword);
        QFETCH(QStringList, names);
        auto view = viewFor(type);
        view->setDataList(fiveRecords(type));
        QSignalSpy counts(view.get(), &AbstractDataView::indexCountChanged);
        view->search(keyword);
        QCOMPARE(shownNames(*view), names);
        // One search is expected to emit indexCountChanged three times, and the first emission's
        // second argument is the number of rows left shown.
        QCOMPARE(counts.count(), 3);
        QCOMPARE(counts.at(0).at(1).toInt(), names.size());
        // An empty keyword lifts the filter, and all five rows come back.
        view->search(QString());
        QCOMPARE(view->proxyModel()->rowCount(), 5);
    }

    void deletedFirstThenSizeOrTime_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        // Orders travel as ints in the data table and are cast back to Qt::SortOrder in the test.
        const int ascending = Qt::AscendingOrder;
        const int descending = Qt::DescendingOrder;
        // Deleted: Diary (2 KB, 01:00) and Contract (10 KB, 02:00); between
        // them the larger or later is first in ascending order.
        QTest::newRow("documents by name, ascending") << int(DeviceData::AppDocuments) << 1 << ascending
                                                      << QStringList{"Contract", "Diary", "Atlas", "Budget", "Essay"};
        QTest::newRow("documents by name, descending") << int(DeviceData::AppDocuments) << 1 << descending
                                                       << QStringList{"Diary", "Contract", "Essay", "Budget", "Atlas"};
        // By size ascending, the existing rows also go larger first: Atlas (30 KB), Budget (5 KB),
        // Essay (1 KB), after Contract (10 KB) and Diary (2 KB).
        QTest::newRow("documents by size") << int(DeviceData::AppDocuments) << 3 << ascending
                                           << QStringList{"Contract", "Diary", "Atlas", "Budget", "Essay"};
        // By format ascending, the existing rows read pdf (Atlas), rtf (Essay), xlsx (Budget).
        QTest::newRow("documents by format") << int(DeviceData::AppAudios) << 2 << ascending
                                             << QStringList{"Contract", "Diary", "Atlas", "Essay", "Budget"};
        // Ascending date puts later first: Atlas (5 h), Essay (4 h), Budget (3 h); descending
        // reverses each group but keeps the deleted pair on top.
        QTest::newRow("history by date") << int(DeviceData::SafariHistory) << 3 << ascending
                                         << QStringList{"Contract", "Diary", "Atlas", "Essay", "Budget"};
        QTest::newRow("history by date, descending") << int(DeviceData::SafariHistory) << 3 << descending
                                                     << QStringList{"Diary", "Contract", "Budget", "Essay", "Atlas"};
        // URLs are built from the lowercased names, so by URL ascending the existing rows fall in
        // alphabetical order.
        QTest::newRow("bookmarks by URL") << int(DeviceData::SafariBookmarks) << 3 << ascending
                                          << QStringList{"Contract", "Diary", "Atlas", "Budget", "Essay"};
        QTest::newRow("bookmarks by title, descending") << int(DeviceData::SafariBookmarks) << 1 << descending
                                                        << QStringList{"Diary", "Contract", "Essay", "Budget", "Atlas"};
    }

    void deletedFirstThenSizeOrTime()
    {
        QFETCH(int, type);
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        auto view = viewFor(type);
        view->setDataList(fiveRecords(type));
        // Sorts through the proxy; the source model keeps the given order.
        view->proxyModel()->sort(column, Qt::SortOrder(order));
        QCOMPARE(shownNames(*view), names);
    }

    void textColumnsSortAsPeopleReadThem_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("given"); // the first one deleted
        QTest::addColumn<QStringList>("ascending");
        // Accents, case and scripts as people read them; numbers in names by
        // their value; the deleted row still first.
        QTest::newRow("App Documents by Name")
            << int(DeviceData::AppDocuments) << 1
            << QStringList{"old.txt", "Apple", "Zürich", "apple2", "file10", "file9", "zebra",
                           "Ängel", "Émile", "éclair", "ørsted", "бета", "日本語"}
            << QStringList{"old.txt", "Ängel", "Apple", "apple2", "éclair", "Émile", "file9",
                           "file10", "ørsted", "zebra", "Zürich", "бета", "日本語"};
        // Numbers in names compare by value and case is ignored, so "Track 2" comes before "track
        // 12".
        QTest::newRow("App Audios by Name") << int(DeviceData::AppAudios) << 1
                                            << QStringList{"Zz", "track 12", "Track 2", "Ölfass", "olive"}
                                            << QStringList{"Zz", "Ölfass", "olive", "Track 2", "track 12"};
        QTest::newRow("Safari Bookmarks by Title") << int(DeviceData::SafariBookmarks) << 1
                                                   << QStringList{"Zz", "zoo", "Éditions", "ebay", "Amazon"}
                                                   << QStringList{"Zz", "Amazon", "ebay", "Éditions", "zoo"};
        // "Bob 9" before "Bob 10" by number, and accented "émile" between B and Z.
        QTest::newRow("Call History by Name") << int(DeviceData::CallHistory) << 1
                                              << QStringList{"Zz", "Zoë", "Bob 10", "émile", "Bob 9", "Adam"}
                                              << QStringList{"Zz", "Adam", "Bob 9", "Bob 10", "émile", "Zoë"};
        QTest::newRow("Voicemails by Name") << int(DeviceData::Voicemails) << 1
                                            << QStringList{"Zz", "Ärztin", "zahnarzt", "Bank"}
                                            << QStringList{"Zz", "Ärztin", "Bank", "zahnarzt"};
        // Sizes by their bytes, larger first as in the documents' Size column:
        // "957KB" (980000) before "9.8KB" (10000) before "8.8KB" (9000).
        QTest::newRow("Voice Memos by Size") << int(DeviceData::VoiceMemos) << 4
                                             << QStringList{"Zz", "small", "large", "medium", "tiny"}
                                             << QStringList{"Zz", "large", "medium", "small", "tiny"};
    }

    // Every text column sorts in the program's name collation, whichever
    // table; the deleted rows stay first in both orders.
    void textColumnsSortAsPeopleReadThem()
    {
        QFETCH(int, type);
        QFETCH(int, column);
        QFETCH(QStringList, given);
        QFETCH(QStringList, ascending);
        // The memos' sizes in bytes, with their texts as the intake makes them.
        const QMap<QString, qint64> memoBytes{{"Zz", 5}, {"small", 10}, {"large", 1258}, {"medium", 980}, {"tiny", 9}};
        QList<QVariant> records;
        std::unique_ptr<TableDataView> view;
        for (int i = 0; i < given.size(); ++i) {
            const QString &name = given.at(i);
            // The first given name is always the deleted row, and it must head the list in both
            // orders.
            const bool deleted = i == 0;
            switch (type) {
            case DeviceData::CallHistory:
                records << call(name, "+4930123", 1600000000 + i, false, 0, deleted);
                break;
            case DeviceData::Voicemails:
                records << voice(name, "+4930123", 1600000000 + i, "1KB", deleted);
                break;
            case DeviceData::VoiceMemos: {
                const qint64 date = memoBytes.value(name);
                records << voice(name, QString(), date, formatFileSize(quint64(date * 1000), 1), deleted);
                break;
            }
            case DeviceData::SafariBookmarks:
                records << page(name, "https://example.org/", "Reading", 1672531200 + i, deleted);
                break;
            default:
                records << document(name, "pdf", 1024 * (i + 1), deleted);
                break;
            }
        }
        // Call history and both voice types need their own view classes; the rest go through
        // viewFor.
        if (type == DeviceData::CallHistory)
            view = std::make_unique<FaceTimeCallHistorView>(0, type);
        else if (type == DeviceData::Voicemails || type == DeviceData::VoiceMemos)
            view = std::make_unique<VoiceMailMemoView>(0, type);
        else
            view = viewFor(type);
        view->setDataList(records);
        view->proxyModel()->sort(column, Qt::AscendingOrder);
        QCOMPARE(shownNames(*view), ascending);
        // Descending is the ascending list reversed except for the deleted row, which stays in
        // front: Zz, Adam, Bob 9, … becomes Zz, Zoë, …, Bob 9, Adam.
        QStringList descending = ascending.mid(1);
        std::reverse(descending.begin(), descending.end());
        descending.prepend(ascending.first());
        view->proxyModel()->sort(column, Qt::DescendingOrder);
        QCOMPARE(shownNames(*view), descending);
        // A record that changes its text takes its new place at the next sort.
        view->tableModel()->setData(view->tableModel()->index(1, 1), QStringLiteral("0 first"), Qt::DisplayRole);
        view->proxyModel()->sort(1, Qt::AscendingOrder);
        QCOMPARE(shownNames(*view).at(1), QStringLiteral("0 first"));
    }

    // The order is the one of the language the person chose in the menu:
    // a Russian reader looks for the Cyrillic names first.
    void textColumnsSortInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("none chosen") << QString() << QStringList{"Ängel", "apple", "zebra", "бета", "Юля"};
        QTest::newRow("german") << QStringLiteral("german") << QStringList{"Ängel", "apple", "zebra", "бета", "Юля"};
        QTest::newRow("russian") << QStringLiteral("russian") << QStringList{"бета", "Юля", "Ängel", "apple", "zebra"};
    }

    void textColumnsSortInTheChosenLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, ascending);
        QSettings settings;
        // Removes the language setting when the test returns, whichever branch ran, so later tests
        // see no chosen language.
        const auto restore = qScopeGuard([] { QSettings().remove(SettingsKey::Language); });
        // An empty language row checks the order with no setting present at all.
        if (language.isEmpty())
            settings.remove(SettingsKey::Language);
        else
            settings.setValue(SettingsKey::Language, language);
        QList<QVariant> records;
        // The given order is scrambled, so neither the Latin nor the Cyrillic names arrive already
        // sorted.
        for (const QString &name : QStringList{"zebra", "Юля", "apple", "бета", "Ängel"})
            records << document(name, "pdf", 1024);
        auto view = viewFor(DeviceData::AppDocuments);
        view->setDataList(records);
        view->proxyModel()->sort(1, Qt::AscendingOrder);
        QCOMPARE(shownNames(*view), ascending);
    }

    void theNameToolTipWrapsAt300Pixels_data()
    {
        addIds();
    }

    void theNameToolTipWrapsAt300Pixels()
    {
        QFETCH(int, type);
        const QString longName = QStringLiteral("A rather long name of a recovered file that would never fit "
                                                "in one line of a tool tip at all");
        QList<QVariant> records = fiveRecords(type);
        // Row 0 gets the long name and is not deleted; for the Safari types the URL is that long
        // name too.
        records[0] = isDocs(type) ? document(longName, "pdf", 2048) : page(longName, longName, "Reading", 1672531200);
        auto view = viewFor(type);
        view->setDataList(records);
        const QString tip = view->tableModel()->index(0, 1).data(Qt::ToolTipRole).toString();
        // Wrapping may only insert newlines, so joining the lines must give back the exact name.
        const QStringList lines = tip.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 2, qPrintable(tip));
        QCOMPARE(lines.join(QString()), longName);
        const QFontMetrics metrics(view->tableView()->font());
        // Every line but the last must measure under 300 pixels in the table's font, with its last
        // character left out of the measure.
        for (const QString &line : lines.mid(0, lines.size() - 1))
            QVERIFY(metrics.horizontalAdvance(line.chopped(1)) < 300);
        // Document tooltips for format and size are the plain texts "pdf" and "2 KB" (2048 bytes).
        // History shows the full timestamp text, and a bookmark's long URL wraps like the name.
        if (isDocs(type)) {
            QCOMPARE(view->tableModel()->index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("pdf"));
            QCOMPARE(view->tableModel()->index(0, 3).data(Qt::ToolTipRole).toString(), QStringLiteral("2 KB"));
        } else {
            const QString third = view->tableModel()->index(0, 3).data(Qt::ToolTipRole).toString();
            if (type == DeviceData::SafariHistory)
                QCOMPARE(third, QStringLiteral("2023-01-01 00:00:00"));
            else
                QVERIFY(third.contains(QLatin1Char('\n')));
        }
    }

    void aTimeEditRewritesTheDate()
    {
        SafariView view(0, DeviceData::SafariHistory);
        view.setDataList(fiveRecords(DeviceData::SafariHistory));
        QAbstractItemModel *model = view.tableModel();
        const qint64 time = 1700000000;
        // Row 2 is Atlas. Setting TimeRole on its date column must store the time and reformat the
        // accessible text with the same pattern as formatTimestamp.
        QVERIFY(model->setData(model->index(2, 3), time, TimeRole));
        QCOMPARE(model->index(2, 3).data(TimeRole).toLongLong(), time);
        QCOMPARE(model->index(2, 3).data(Qt::AccessibleTextRole).toString(),
                 formatTimestamp(time, false, QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // The new time is also read through column 1 of the same row, so it belongs to the record
        // rather than to one cell.
        QCOMPARE(model->index(2, 1).data(TimeRole).toLongLong(), time);
        // The middle column refuses a time edit, and setData reports false.
        QVERIFY(!model->setData(model->index(2, 2), time, TimeRole));
    }

    void deviceTextIsNeverMarkup_data()
    {
        addIds();
    }

    void deviceTextIsNeverMarkup()
    {
        QFETCH(int, type);
        QList<QVariant> records;
        // Names that would act as HTML if rendered: an image tag and a bare ampersand.
        for (const QString &name : {QStringLiteral("<img src=x>"), QStringLiteral("AT&T")}) {
            records << (isDocs(type) ? document(name, "pdf", 4096) : page(name, name, name, 1672531200));
        }
        auto view = viewFor(type);
        view->setDataList(records);
        QAbstractItemModel *model = view->tableModel();
        // "amp" finds nothing, so the search reads the raw text and not an escaped HTML form.
        view->search(QStringLiteral("amp"));
        QCOMPARE(view->proxyModel()->rowCount(), 0);
        // "t&" finds AT&T through its literal ampersand.
        view->search(QStringLiteral("t&"));
        QCOMPARE(shownNames(*view), QStringList{"AT&T"});
        // While a keyword is active, the display text is HTML containing that colour string, yet
        // rendering it must give back the raw name.
        const QString shown = model->index(1, 1).data(Qt::DisplayRole).toString();
        QVERIFY2(shown.contains(QStringLiteral("#558AF8")), qPrintable(shown));
        QCOMPARE(rendered(shown), QStringLiteral("AT&T"));
        view->search(QString());
        // With the filter lifted, each display text must render back to the raw name, and the
        // accessible text must be the raw name itself. The tooltip is rendered first only when
        // Qt's mightBeRichText judges it rich text.
        for (int row = 0; row < 2; ++row) {
            const QString raw = row == 0 ? QStringLiteral("<img src=x>") : QStringLiteral("AT&T");
            QCOMPARE(rendered(model->index(row, 1).data(Qt::DisplayRole).toString()), raw);
            QCOMPARE(model->index(row, 1).data(Qt::AccessibleTextRole).toString(), raw);
            const QString tip = model->index(row, 1).data(Qt::ToolTipRole).toString();
            QCOMPARE(Qt::mightBeRichText(tip) ? rendered(tip) : tip, raw);
        }
    }

    void aRowTickReachesTheStore_data()
    {
        addIds();
    }

    void aRowTickReachesTheStore()
    {
        QFETCH(int, type);
        seedStore(type, fiveRecords(type));
        auto view = viewFor(type);
        view->setDataList(stored(type));
        view->setCheckEnabled(true);
        view->resize(900, 300);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Sorting column 3 descending puts Diary (store row 1) on top for every type, so a tick
        // landing on the proxy position instead of the mapped row would show.
        view->proxyModel()->sort(3, Qt::DescendingOrder);
        const QModelIndex first = view->proxyModel()->index(0, 0);
        const int storeRow = view->proxyModel()->mapToSource(first).row();
        CheckableTableView *table = view->tableView();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(first).center());
        // Exactly the mapped store row reads ticked (2); every other stored record stays 0.
        for (int row = 0; row < 5; ++row)
            QCOMPARE(DeviceData::checkState(stored(type).at(row)), row == storeRow ? 2 : 0);
        saveShot(view.get(), QStringLiteral("ticked-%1").arg(type));
    }

    // The chat attachment pages.

    void aPageTickReachesItsKeyAndRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("keys");
        // One key equal to the page's kind, then several keys held in one page.
        QTest::newRow("Audios: key 1") << 1 << QList<int>{1};
        QTest::newRow("Documents: keys 3, 7 and 10") << 12 << QList<int>{3, 7, 10};
        QTest::newRow("Documents: keys 1, 3, 7 and 10") << 12 << QList<int>{1, 3, 7, 10};
    }

    void aPageTickReachesItsKeyAndRow()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, keys);
        const QMap<int, QList<QVariant>> lists = keyedDocuments(keys, 3);
        seedSessions(lists);
        DocsV1TableView page(Owner, kind);
        // A single key equal to the page's kind loads one list through setDataList; otherwise the
        // page takes the whole session map, so its rows come from different keys.
        if (keys.size() == 1 && keys.first() == kind)
            page.setDataList(DeviceParser::instance()->sessionRecords(Owner, kind));
        else
            page.setSessionLists(DeviceParser::instance()->sessionMap(Owner));
        page.setCheckEnabled(true);
        // Three documents per key, as keyedDocuments was asked for.
        QCOMPARE(page.recordCount(), keys.size() * 3);
        QSignalSpy changed(&page, &AbstractDataView::checkStateChanged);
        // Each row in turn, sorted so proxy and model rows differ.
        page.proxyModel()->sort(1, Qt::DescendingOrder);
        for (int proxyRow = 0; proxyRow < page.proxyModel()->rowCount(); ++proxyRow) {
            const QModelIndex cell = page.proxyModel()->index(proxyRow, 0);
            const QString name = cell.siblingAtColumn(1).data(Qt::AccessibleTextRole).toString();
            // Emits the view's click signal directly rather than sending a mouse event, so the
            // tick goes through the page's own handler.
            emit page.tableView()->checkBoxClicked(cell);
            // Each tick and each untick emits checkStateChanged once, so after ticking proxy row n
            // the count is 2n + 1.
            QCOMPARE(changed.count(), 2 * proxyRow + 1);
            // mid(5) drops "File ", so "File 7-2" gives key 7 and row 2: the session record the
            // tick must have reached.
            const QStringList parts = name.mid(5).split(QLatin1Char('-'));
            const int key = parts.at(0).toInt();
            const int row = parts.at(1).toInt();
            QCOMPARE(DeviceData::checkState(DeviceParser::instance()->sessionRecords(Owner, key).at(row)), 2);
            // Unticks the same cell; afterwards no record under any key may remain ticked.
            emit page.tableView()->checkBoxClicked(cell);
            for (int other : keys) {
                for (const QVariant &record : DeviceParser::instance()->sessionRecords(Owner, other))
                    QCOMPARE(DeviceData::checkState(record), 0);
            }
        }

        // Ticking all writes each key's list; ticking again writes nothing.
        page.setAllChecked(2, false, true);
        // checkState(false) reads 2 once every row of every key is ticked.
        QCOMPARE(page.checkState(false), 2);
        // Keeps each key's ticked list so a later repeat can be tested for writes by sharing.
        QMap<int, QList<QVariant>> before;
        for (int key : keys) {
            before[key] = DeviceParser::instance()->sessionRecords(Owner, key);
            QCOMPARE(before[key].size(), 3);
            for (const QVariant &record : qAsConst(before[key]))
                QCOMPARE(DeviceData::checkState(record), 2);
        }
        // Ticking all again, with either second argument, must leave each stored list still
        // sharing its data with the saved copy, which shows that no list was written.
        page.setAllChecked(2, false, true);
        page.setAllChecked(2, true, true);
        for (int key : keys)
            QVERIFY(DeviceParser::instance()->sessionRecords(Owner, key).isSharedWith(before[key]));
        // Unticking all sets every record of every key back to 0.
        page.setAllChecked(0, true, true);
        for (int key : keys) {
            for (const QVariant &record : DeviceParser::instance()->sessionRecords(Owner, key))
                QCOMPARE(DeviceData::checkState(record), 0);
        }
    }

    void appendedRecordsKeepTheirKey()
    {
        seedSessions(keyedDocuments({3, 9}, 2));
        DocsV1TableView page(Owner, 12);
        // Appends key 3's two records and then key 9's two, so page rows 0 and 1 belong to key 3
        // and rows 2 and 3 to key 9; no sort is applied.
        for (int key : {3, 9}) {
            for (const QVariant &record : DeviceParser::instance()->sessionRecords(Owner, key))
                page.appendItemByKind(key, record);
        }
        page.setCheckEnabled(true);
        // The second record of key 9 is row 3 of the page.
        emit page.tableView()->checkBoxClicked(page.proxyModel()->index(3, 0));
        // Only key 9's record 1 is ticked; key 3's record 1, at the same index in another list,
        // stays 0.
        QCOMPARE(DeviceData::checkState(DeviceParser::instance()->sessionRecords(Owner, 9).at(1)), 2);
        QCOMPARE(DeviceData::checkState(DeviceParser::instance()->sessionRecords(Owner, 3).at(1)), 0);
        // clear leaves the page with no records.
        page.clear();
        QCOMPARE(page.recordCount(), 0);
    }

    void countsIgnoreTheFilter()
    {
        QList<QVariant> records;
        for (int i = 0; i < 5; ++i)
            records << document(QStringLiteral("Memo %1").arg(i), "m4a", 1024, i >= 3);
        DocsV1TableView page(Owner, 1);
        page.setDataList(records);
        // Mode 2 is the deleted-only mode in pagesFilterByKeywordAndMode's data; with the keyword,
        // one row stays shown.
        page.setFilterMode(2);
        page.search(QStringLiteral("Memo 4"));
        QCOMPARE(page.proxyModel()->rowCount(), 1);
        // Both counters start at 1, and the expected results show that countExistingDeleted adds
        // to them over all records: 1 + 3 gives 4 and 1 + 2 gives 3, whatever the filter shows.
        int existing = 1;
        int deleted = 1;
        page.countExistingDeleted(existing, deleted);
        QCOMPARE(existing, 4);
        QCOMPARE(deleted, 3);
        QCOMPARE(page.recordCount(), 5);
    }

    void pagesFilterByKeywordAndMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("all") << 0 << QString() << QStringList{"Budget", "Diary", "Atlas", "Contract", "Essay"};
        QTest::newRow("existing") << 1 << QString() << QStringList{"Budget", "Atlas", "Essay"};
        QTest::newRow("deleted, keyword") << 2 << "con" << QStringList{"Contract"};
        // "1 kb" matches only Essay's 1024 bytes among the existing rows.
        QTest::newRow("existing, a size") << 1 << "1 kb" << QStringList{"Essay"};
        // A deleted name searched under the existing mode shows nothing.
        QTest::newRow("existing, a deleted name") << 1 << "diary" << QStringList{};
    }

    void pagesFilterByKeywordAndMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, keyword);
        QFETCH(QStringList, names);
        DocsV1TableView page(Owner, 12);
        // The spy is attached before the data is loaded, so any emission from setDataList,
        // filtering or search would be counted.
        QSignalSpy changed(&page, &AbstractDataView::checkStateChanged);
        page.setDataList(fiveRecords(DeviceData::AppDocuments));
        page.setFilterMode(mode);
        page.search(keyword);
        QCOMPARE(shownNames(page), names);
        // The host passes on the pages' signals.
        QCOMPARE(changed.count(), 0);
    }

    void aLongPageListAnnouncesNothing()
    {
        QList<QVariant> records;
        // 60000 records, with every odd one already ticked (2).
        for (int i = 0; i < 60000; ++i)
            records << document(QStringLiteral("File %1").arg(i), "pdf", 1024, false, i % 2 ? 2 : 0);
        DocsV1TableView page(Owner, 12);
        QSignalSpy changed(&page, &AbstractDataView::checkStateChanged);
        page.setDataList(records);
        // qWait runs the event loop, so a deferred emission would also reach the spy.
        QTest::qWait(50);
        QCOMPARE(changed.count(), 0);
        // The half-ticked list reads 1 as the page's overall state, without any signal having been
        // emitted.
        QCOMPARE(page.checkState(false), 1);
    }
};

// Creates the application and runs every private slot; the moc include provides the Q_OBJECT code
// for a class defined in a .cpp file.
QTEST_MAIN(DocumentViewsTest)
#include "documentviews_test.moc"
