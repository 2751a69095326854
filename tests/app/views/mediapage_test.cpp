// The scan-result page over the real engine and a backup built in code: the
// photo and video grids, the documents and the Safari tables as a person
// finds them after a scan.
#include "checkabletableview.h"
#include "itemroles.h"
#include "mediabackup.h"
#include "mediaitemdelegate.h"
#include "medialistmodel.h"
#include "mediatableview.h"
#include "messageboxscript.h"
#include "modaldriver.h"
#include "recovernatmanager.h"
#include "recoversuccessdialog.h"
#include "scanresultfixture.h"
#include "settingsentry.h"
#include "shots.h"
#include "thumbnailloader.h"
#include "viewfixtures.h"
#include "widgetkit.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

using namespace ViewFixtures;

namespace
{
    // Returns what the HTML would show as plain text: QTextDocument parses it, dropping tags and
    // resolving entities.
    QString rendered(const QString &html)
    {
        QTextDocument document;
        document.setHtml(html);
        return document.toPlainText();
    }

    // Gives an order-free comparison. Duplicates collapse, so two lists holding the same distinct
    // names compare equal.
    QSet<QString> asSet(const QStringList &list)
    {
        return QSet<QString>(list.cbegin(), list.cend());
    }

    // Takes what the desktop would be asked to open.
    class UrlSink : public QObject
    {
        Q_OBJECT

    public slots:
        // Does nothing, so file URLs routed here by setUrlHandler never reach the desktop.
        void open(const QUrl &) {}
    };
}

// Every test shares the one scan made in initTestCase. Qt Test runs the slots in declaration
// order, so the recover test's ticks and settings are still in place when the table test runs.
class MediaPageTest : public QObject
{
    Q_OBJECT

private:
    // Owns the page, the backup folder and the engine. It is reset in cleanupTestCase, before the
    // application object goes away.
    std::unique_ptr<ScanResultFixture> m_fixture;

    // The page's grid of the category, once its window's thumbnails are in.
    MediaTableView *showGrid(int id)
    {
        // Returns null if the category's current view is not a media grid, or if the loader still
        // has work after 15 s. The extra 100 ms gives the grid time to take in the last deliveries
        // before a caller grabs it.
        m_fixture->pick(id);
        auto *grid = qobject_cast<MediaTableView *>(m_fixture->page->currentView());
        if (!grid)
            return nullptr;
        if (!QTest::qWaitFor([] { return ThumbnailLoader::instance()->pendingCount() == 0; }, 15000))
            return nullptr;
        QTest::qWait(100);
        return grid;
    }

    QColor tileFace(MediaTableView *grid, const QImage &shot, int proxyRow)
    {
        // Samples a 20 x 6 patch 70 right and 50 down from the tile's corner. visualRect is in
        // viewport coordinates, so it is mapped to the page, because the shot is a grab of the
        // whole page.
        const QRect tile = grid->listView()->visualRect(grid->proxyModel()->index(proxyRow, 0));
        const QPoint origin = grid->listView()->viewport()->mapTo(m_fixture->page.get(), tile.topLeft());
        return meanColour(shot, QRect(origin + QPoint(70, 50), QSize(20, 6)));
    }

private slots:
    void initTestCase()
    {
        initWidgetKit();
        DeviceData::registerMetaTypes();
        m_fixture = std::make_unique<ScanResultFixture>(ScanVardex::ExecutorFactory());
        // The backup is written before the page is shown and the scan starts, so the scan reads
        // it.
        MediaBackup::write(QFile::encodeName(m_fixture->backup.path()).toStdString());
        m_fixture->show();
        // The scan's end tells its result in a box.
        MessageBoxScript boxes({1});
        m_fixture->startScan({DeviceData::Messages, DeviceData::MessagesAttachment, DeviceData::Photos,
                              DeviceData::AlbumVideos, DeviceData::SafariBookmarks, DeviceData::SafariHistory,
                              DeviceData::AppDocuments});
        QVERIFY(m_fixture->waitForResult(60000));
        // The grid holds three more photos than the backup: the one the backup lacks and the two
        // damaged ones.
        QCOMPARE(m_fixture->countOf(DeviceData::Photos), MediaBackup::Photos + 3);
    }

    void cleanupTestCase() { m_fixture.reset(); }

    void photosShowTheirPictures()
    {
        MediaTableView *grid = showGrid(DeviceData::Photos);
        QVERIFY(grid);
        QCOMPARE(grid->listView()->accessibleName(), QStringLiteral("Photos"));
        // Newest first: the one the backup lacks, the two damaged ones, then
        // the photos.
        const QStringList names = shownTexts(grid->proxyModel(), 0);
        // Only the first four names are fixed; the rest follow whatever the backup wrote.
        QCOMPARE(names.mid(0, 4), (QStringList{"IMG_0304.JPG", "IMG_0302.JPG", "IMG_0301.JPG", "IMG_0300.JPG"}));
        const QModelIndex missing = grid->proxyModel()->index(0, 0);
        // QTRY is used because absence can be marked after the grid first appears.
        QTRY_VERIFY(missing.data(AbsentRole).toBool());
        QCOMPARE(missing.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("not in the backup"));
        const QImage shot = m_fixture->page->grab().toImage();
        saveShot(m_fixture->page.get(), QStringLiteral("photos"));
        const QColor placeholder("#DCE6FD");
        // A colour within 20 of the placeholder on every channel counts as the placeholder.
        auto isPlaceholder = [&](const QColor &c) {
            return qAbs(c.red() - placeholder.red()) < 20 && qAbs(c.green() - placeholder.green()) < 20
                   && qAbs(c.blue() - placeholder.blue()) < 20;
        };
        // The missing one shows the amber mark and words; the damaged ones do not.
        const auto amber = [&](int proxyRow) {
            const QRect tile = grid->listView()->visualRect(grid->proxyModel()->index(proxyRow, 0));
            return amberPixels(shot.copy(
                QRect(grid->listView()->viewport()->mapTo(m_fixture->page.get(), tile.topLeft()), tile.size())));
        };
        // The absent tile needs over 150 amber pixels. The first damaged tile has none, and its
        // face, like the second damaged tile's, stays the placeholder.
        QVERIFY(amber(0) > 150);
        QCOMPARE(amber(1), 0);
        QVERIFY(isPlaceholder(tileFace(grid, shot, 1)));
        QVERIFY(isPlaceholder(tileFace(grid, shot, 2)));
        QVERIFY(!grid->proxyModel()->index(1, 0).data(AbsentRole).toBool());
        // Rows 0 to 2 are the absent and damaged tiles. Each other row of the grid's window must
        // have a thumbnail painted over the placeholder, and a failure names the file.
        for (const int row : grid->windowRows()) {
            if (row < 3)
                continue;
            QVERIFY2(grid->mediaModel()->hasThumbnail(row), qPrintable(names.value(row)));
            QVERIFY2(!isPlaceholder(tileFace(grid, shot, row)), qPrintable(names.value(row)));
        }
    }

    void aVideoWithoutStillShowsItsPlaceholder()
    {
        // The one album video has no still. Its face must be strongly blue (blue above 200, red
        // below 120) rather than a picture.
        MediaTableView *grid = showGrid(DeviceData::AlbumVideos);
        QVERIFY(grid);
        QCOMPARE(grid->listView()->accessibleName(), QStringLiteral("Video in album"));
        QCOMPARE(shownTexts(grid->proxyModel(), 0), QStringList{"IMG_0303.MOV"});
        const QColor face = tileFace(grid, m_fixture->page->grab().toImage(), 0);
        QVERIFY2(face.blue() > 200 && face.red() < 120, qPrintable(face.name()));
        saveShot(m_fixture->page.get(), QStringLiteral("videos"));
    }

    // Every attachment of Messages is listed and counted: the one the backup
    // holds shows its picture; the photo and the document it lacks are
    // marked on their tiles, told to assistive tools, and can be ticked.
    void messageAttachmentsTheBackupLacksAreListed()
    {
        // The store holds all three attachments before the grid is even shown.
        QCOMPARE(m_fixture->countOf(DeviceData::MessagesAttachment), 3);
        MediaTableView *grid = showGrid(DeviceData::MessagesAttachment);
        QVERIFY(grid);
        QCOMPARE(grid->listView()->accessibleName(), QStringLiteral("Messages Attachment"));
        // Each by the name it was sent under.
        const QStringList names = shownTexts(grid->proxyModel(), 0);
        QCOMPARE(asSet(names), asSet({"IMG_0500.JPG", "IMG_0066.HEIC", "menu.pdf"}));
        // The rows are found by name, because this test does not assert their order.
        const int photo = names.indexOf(QStringLiteral("IMG_0066.HEIC"));
        const int document = names.indexOf(QStringLiteral("menu.pdf"));
        const int present = names.indexOf(QStringLiteral("IMG_0500.JPG"));
        for (int row : {photo, document}) {
            QTRY_VERIFY(grid->proxyModel()->index(row, 0).data(AbsentRole).toBool());
            QCOMPARE(grid->proxyModel()->index(row, 0).data(Qt::AccessibleDescriptionRole).toString(),
                     QStringLiteral("not in the backup"));
        }
        // hasThumbnail takes a source row, so the proxy row is mapped first.
        QTRY_VERIFY(grid->mediaModel()->hasThumbnail(grid->proxyModel()->mapToSource(
            grid->proxyModel()->index(present, 0)).row()));
        QVERIFY(!grid->proxyModel()->index(present, 0).data(AbsentRole).toBool());

        // A click on the centre of the absent photo's tile ticks it, and the check role then reads
        // 2 (Qt::Checked).
        QTest::mouseClick(grid->listView()->viewport(), Qt::LeftButton, {},
                          grid->listView()->visualRect(grid->proxyModel()->index(photo, 0)).center());
        QCOMPARE(grid->proxyModel()->index(photo, 0).data(CheckStateRole).toInt(), 2);
        const QImage shot = m_fixture->page->grab().toImage();
        saveShot(m_fixture->page.get(), QStringLiteral("messages-attachment"));
        const auto amber = [&](int proxyRow) {
            const QRect tile = grid->listView()->visualRect(grid->proxyModel()->index(proxyRow, 0));
            return amberPixels(shot.copy(
                QRect(grid->listView()->viewport()->mapTo(m_fixture->page.get(), tile.topLeft()), tile.size())));
        };
        QVERIFY(amber(photo) > 150);
        QVERIFY(amber(document) > 150);
        QCOMPARE(amber(present), 0);
        // The tick is the store's.
        int ticked = 0;
        // Reads the records straight from the store. Exactly one ticked record shows the click
        // reached the data and not just the view.
        for (const QVariant &record : DeviceParser::instance()->records(0, DeviceData::MessagesAttachment))
            ticked += DeviceData::checkState(record) == 2 ? 1 : 0;
        QCOMPARE(ticked, 1);
    }

    // Recover of Messages and its attachments: each file the backup lacks is
    // one file among the files not in the backup, counted and named once, by
    // its entry of "Messages Attachment"; the chat's page is written.
    void recoverCountsTheAttachmentsTheBackupLacks()
    {
        // Exports go to a temporary folder, set both in the user settings and on the manager.
        QTemporaryDir exports;
        QVERIFY(exports.isValid());
        SettingsEntry::instance()->setValue(SettingsKey::RecoverPath, exports.path(), SettingsEntry::UserScope);
        RecoverNatManager::setRecoverFolder(exports.path());
        RecoverNatManager::setOverDelay(0);
        // The folder the result opens is not opened here.
        UrlSink desktop;
        // The handler stays in place only while the dialog runs and is removed right after.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        // Free space is reported as 2^40 bytes, so the recover is never short of room.
        m_fixture->page->setFreeSpaceProvider([](const QString &) { return quint64(1) << 40; });
        for (int id : {int(DeviceData::Messages), int(DeviceData::MessagesAttachment)}) {
            const QModelIndex row = m_fixture->page->navigation()->indexOfCategory(id);
            // A tick may pass through another state first, so up to two ticks are tried until the
            // row reads Checked. The compare fails if two are not enough.
            for (int i = 0; i < 2 && row.data(Qt::CheckStateRole).toInt() != Qt::Checked; ++i)
                m_fixture->tickCategory(id);
            QCOMPARE(row.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        }

        QString text;
        // The dialog handler is registered before the click, because the dialog is modal. It
        // copies the text, saves a shot and presses OK, and has 20 s to do so.
        ModalDriver::onNext<RecoverSuccessDialog>(
            [&text](RecoverSuccessDialog *dialog) {
                text = dialog->text();
                saveShot(dialog, QStringLiteral("recover-result"));
                ModalDriver::clickButton(dialog, QStringLiteral("OK"));
            },
            20000);
        QTest::mouseClick(m_fixture->page->recoverButton(), Qt::LeftButton);
        // Waits up to 30 s until no scripted dialog is left unhandled.
        QTRY_COMPARE_WITH_TIMEOUT(ModalDriver::pending(), 0, 30000);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        // The chat, its text-less messages and the three attachments: the
        // photo the backup holds written twice, the chat once, the messages
        // of the files the backup lacks with their rows.
        RecoverNatManager *manager = RecoverNatManager::instance();
        // Seven entries with five successes. The two failures are the two attachments the backup
        // lacks, and the dialog text and the log both name them.
        QCOMPARE(manager->totalCount(), 7);
        QCOMPARE(manager->successCount(), 5);
        const QString log = manager->recoverPath() + QStringLiteral("/export-log.txt");
        QCOMPARE(text, QStringLiteral("5 data restored successful, but 2 data restored failed.\n"
                                      "2 files are not in the backup.\n"
                                      "The list of these files is in \"%1\".")
                           .arg(QDir::toNativeSeparators(log)));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The lines are sorted so the compare does not depend on the order the log was written in.
        QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        std::sort(lines.begin(), lines.end());
        QCOMPARE(lines, (QList<QByteArray>{"not in the backup: Messages Attachment/IMG_0066.HEIC",
                                            "not in the backup: Messages Attachment/menu.pdf"}));
    }

    // Each row gives a category, its table's accessible name, the titles expected in column 1 and
    // the shot's name. The title full of markup checks that the accessible text equals what the
    // display HTML renders to.
    void documentsAndSafariMatchTheBackup_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("shot");
        QTest::newRow("App Documents") << int(DeviceData::AppDocuments) << "App Documents"
                                       << QStringList{"handbook.pdf", "atlas.pdf", "todo.txt", "Budget 2024.xlsx"}
                                       << "app-documents";
        QTest::newRow("Safari Bookmarks") << int(DeviceData::SafariBookmarks) << "Safari Bookmarks"
                                          << QStringList{"Example", "<b>Bold</b> & <img src=x>", "Weather"}
                                          << "safari-bookmarks";
        QTest::newRow("Safari History") << int(DeviceData::SafariHistory) << "Safari History"
                                        << QStringList{"Example Domain", "<b>Bold</b> & <img src=x>", "Today's news"}
                                        << "safari-history";
    }

    void documentsAndSafariMatchTheBackup()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(QStringList, titles);
        QFETCH(QString, shot);
        m_fixture->pick(id);
        TableDataView *table = m_fixture->table();
        QVERIFY(table);
        QCOMPARE(table->tableView()->accessibleName(), name);
        QAbstractItemModel *proxy = table->proxyModel();
        // The titles are compared as sets, because the row order is not asserted.
        QCOMPARE(asSet(shownTexts(proxy, 1)), asSet(titles));
        // For every row, the title column's display string rendered as HTML must equal its
        // accessible text.
        for (int row = 0; row < proxy->rowCount(); ++row)
            QCOMPARE(rendered(proxy->index(row, 1).data().toString()), proxy->index(row, 1).data(Qt::AccessibleTextRole).toString());
        saveShot(m_fixture->page.get(), shot);
        // The tool bar's search narrows the table.
        emit m_fixture->page->toolBar()->searched(titles.last().left(5));
        QCOMPARE(shownTexts(proxy, 1), QStringList{titles.last()});
        emit m_fixture->page->toolBar()->searched(QString());
        QCOMPARE(proxy->rowCount(), titles.size());
    }
};

// Creates the application the widgets need and runs the slots in order.
QTEST_MAIN(MediaPageTest)
#include "mediapage_test.moc"
