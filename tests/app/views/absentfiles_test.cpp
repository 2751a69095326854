// Files the backup does not hold: looked for on the lookup's own threads, a
// batch of paths a job, never on the GUI thread; the rows and tiles found
// missing are marked, repainted alone and told to assistive tools; nothing
// is marked while a device is current.
#include "absencelookup.h"
#include "absentfilemark.h"
#include "categorytablemodel.h"
#include "checkabletableview.h"
#include "currentdevice.h"
#include "csortfilterproxymodel.h"
#include "docstablemodel.h"
#include "docstableview.h"
#include "docsv1tableview.h"
#include "everylanguage.h"
#include "itemroles.h"
#include "medialistmodel.h"
#include "mediatableview.h"
#include "mediav1tableview.h"
#include "memoview.h"
#include "paintedtexts.h"
#include "shots.h"
#include "thumbnailloader.h"
#include "voicemailmemoview.h"
#include "viewfixtures.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListView>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <idbexecutor.h>

#include <atomic>
#include <memory>
#include <mutex>

using namespace ViewFixtures;

namespace
{
    constexpr int Owner = DeviceData::WhatsAppAttachment;

    // The look at the disk, on whichever thread asks, with each path and its
    // thread kept; held at a gate while told to.
    struct Probe
    {
        mutable std::mutex mutex;
        QStringList paths;
        QVector<QThread *> threads;
        QSemaphore passes;
        std::atomic<bool> hold{false};
        int globalPoolBusy = 0; // the global pool's busy threads seen during a look

        AbsenceLookup::Probe function()
        {
            return [this](const QString &path) {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    paths << path;
                    threads << QThread::currentThread();
                    globalPoolBusy = std::max(globalPoolBusy, QThreadPool::globalInstance()->activeThreadCount());
                }
                if (hold)
                    passes.acquire();
                return QFileInfo::exists(path);
            };
        }

        QStringList looked() const
        {
            std::lock_guard<std::mutex> lock(mutex);
            return paths;
        }

        bool anyOn(QThread *thread) const
        {
            std::lock_guard<std::mutex> lock(mutex);
            return threads.contains(thread);
        }

        int globalPoolBusySeen() const
        {
            std::lock_guard<std::mutex> lock(mutex);
            return globalPoolBusy;
        }
    };

    // What the views told assistive tools, as a tool reads it then.
    struct Heard
    {
        QObject *view = nullptr;
        QString name;
        QString description;
    };
    QVector<Heard> heard;

    void listen(QAccessibleEvent *event)
    {
        if (event->type() != QAccessible::DescriptionChanged)
            return;
        QAccessibleInterface *item = event->accessibleInterface();
        heard.append(Heard{event->object(), item ? item->text(QAccessible::Name) : QString(),
                           item ? item->text(QAccessible::Description) : QString()});
    }

    QStringList namesHeard(QObject *view, const QString &description)
    {
        QStringList names;
        for (const Heard &each : qAsConst(heard)) {
            if (each.view == view && each.description == description)
                names << each.name;
        }
        names.sort();
        return names;
    }

    // The rows and columns of each dataChanged that names role, and how many
    // named other roles or none (all of them).
    struct Changes
    {
        QVector<int> rows;
        QVector<int> columns;
        bool descriptionNamed = true;
        int others = 0;

        explicit Changes(QAbstractItemModel *model, int role)
        {
            QObject::connect(model, &QAbstractItemModel::dataChanged,
                             [this, role](const QModelIndex &from, const QModelIndex &to, const QVector<int> &roles) {
                                 if (!roles.contains(role)) {
                                     ++others;
                                     return;
                                 }
                                 descriptionNamed = descriptionNamed && roles.contains(Qt::AccessibleDescriptionRole);
                                 for (int row = from.row(); row <= to.row(); ++row)
                                     rows << row;
                                 for (int column = from.column(); column <= to.column(); ++column)
                                     columns << column;
                             });
        }
    };

    QVariant withPath(const QVariant &record, const QString &path)
    {
        if (record.userType() == qMetaTypeId<DeviceData::VMMInfo>()) {
            DeviceData::VMMInfo voiceRecord = record.value<DeviceData::VMMInfo>();
            voiceRecord.path = path;
            return QVariant::fromValue(voiceRecord);
        }
        DeviceData::DocumentInfo document = record.value<DeviceData::DocumentInfo>();
        document.path = path;
        return QVariant::fromValue(document);
    }

    QString touch(const QTemporaryDir &dir, const QString &name)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("kept");
        return file.fileName();
    }

    QString description(const QAbstractItemModel *model, int row, int column)
    {
        return model->index(row, column).data(Qt::AccessibleDescriptionRole).toString();
    }
}

class AbsentFilesTest : public QObject
{
    Q_OBJECT

private:
    Probe *m_probe = nullptr;
    QTemporaryDir m_dir;

    void waitForLookups()
    {
        // Every ask sent once the event loop turns, every answer back.
        QTest::qWait(20);
        QTRY_COMPARE(AbsenceLookup::instance()->pendingCount(), 0);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        initWidgetKit();
        DeviceData::registerMetaTypes();
        QVERIFY(m_dir.isValid());
        AbsentFileMark::setListener(listen);
    }

    void cleanupTestCase() { AbsentFileMark::setListener(nullptr); }

    void init()
    {
        DeviceParser::instance()->clearAll();
        heard.clear();
        m_probe = new Probe;
        AbsenceLookup::instance()->setProbe(m_probe->function());
    }

    void cleanup()
    {
        m_probe->hold = false;
        m_probe->passes.release(1000);
        waitForLookups();
        AbsenceLookup::instance()->setProbe(nullptr);
        CurrentDevice::setIdProvider(nullptr);
        delete m_probe;
        m_probe = nullptr;
    }

    // A batch of paths a job, on the lookup's own threads: the GUI thread
    // and the global pool (Recover's) look at nothing.
    void batchesOnThreadsOfItsOwn()
    {
        m_probe->hold = true;
        QStringList paths;
        QSet<QString> missing;
        for (int i = 0; i < 130; ++i) {
            const QString name = QStringLiteral("file%1.pdf").arg(i);
            paths << (i % 3 == 0 ? dir().filePath(name) : touch(m_dir, name));
            if (i % 3 == 0)
                missing.insert(paths.last());
        }
        QObject asker;
        QVector<int> batchSizes;
        AbsenceLookup::Answers answers;
        AbsenceLookup *lookup = AbsenceLookup::instance();
        lookup->request(paths, &asker, [&](const AbsenceLookup::Answers &batch) {
            QCOMPARE(QThread::currentThread(), qApp->thread());
            batchSizes << batch.size();
            answers.insert(batch);
        });
        QCOMPARE(lookup->pendingCount(), 3);
        // Held in a look: as many as the lookup's threads, none of the
        // global pool's busy.
        QTRY_COMPARE(m_probe->looked().size(), AbsenceLookup::Threads);
        QTest::qWait(50);
        QCOMPARE(m_probe->looked().size(), AbsenceLookup::Threads);
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
        m_probe->passes.release(1000);
        QTRY_COMPARE(batchSizes.size(), 3);
        std::sort(batchSizes.begin(), batchSizes.end());
        QCOMPARE(batchSizes, (QVector<int>{2, 64, 64}));
        QCOMPARE(answers.size(), paths.size());
        for (const QString &path : qAsConst(paths))
            QVERIFY2(answers.value(path) == missing.contains(path), qPrintable(path));
        QVERIFY(!m_probe->anyOn(QThread::currentThread()));
        QCOMPARE(m_probe->globalPoolBusySeen(), 0);
        QCOMPARE(lookup->pendingCount(), 0);
    }

    // cancel drops the batches not yet started at once; a context that goes
    // hears nothing; an empty path is missing without a look.
    void cancelNeverWaits()
    {
        m_probe->hold = true;
        AbsenceLookup *lookup = AbsenceLookup::instance();
        QStringList paths;
        for (int i = 0; i < 6 * AbsenceLookup::BatchSize; ++i)
            paths << QStringLiteral("/nowhere/%1").arg(i);
        auto gone = std::make_unique<QObject>();
        QObject cancelled;
        QObject stays;
        int answers = 0;
        lookup->request(paths.mid(0, 3 * AbsenceLookup::BatchSize), &cancelled,
                        [&](const AbsenceLookup::Answers &) { ++answers; });
        lookup->request(paths.mid(3 * AbsenceLookup::BatchSize), gone.get(),
                        [&](const AbsenceLookup::Answers &) { ++answers; });
        AbsenceLookup::Answers kept;
        lookup->request({QString(), touch(m_dir, "stays.pdf")}, &stays,
                        [&](const AbsenceLookup::Answers &batch) { kept = batch; });
        QTRY_COMPARE(m_probe->looked().size(), AbsenceLookup::Threads);
        QCOMPARE(lookup->pendingCount(), 7);
        QElapsedTimer timer;
        timer.start();
        lookup->cancel(&cancelled);
        gone.reset();
        QVERIFY(timer.elapsed() < 1000); // a wait would last until the gate opens
        // The batches under way and the one of stays are left.
        QCOMPARE(lookup->pendingCount(), 1);
        m_probe->passes.release(1000);
        QTRY_COMPARE(lookup->pendingCount(), 0);
        QTest::qWait(50);
        QCOMPARE(answers, 0);
        QCOMPARE(kept.size(), 2);
        QVERIFY(kept.value(QString()));
        QVERIFY(!kept.value(m_dir.filePath("stays.pdf"), true));
        QVERIFY(!m_probe->looked().contains(QString()));
    }

    void documentRowsAreMarkedAndToldAlone_data()
    {
        QTest::addColumn<int>("category"); // the chat attachment page's owner: its documents page
        QTest::newRow("App Documents") << int(DeviceData::AppDocuments);
        QTest::newRow("chat attachment page") << Owner;
        // The audio the backup lacks: a voicemail without its file.
        QTest::newRow("Voicemails") << int(DeviceData::Voicemails);
        QTest::newRow("Voice Memos") << int(DeviceData::VoiceMemos);
    }

    // A table of present and missing files read whole by a screen reader:
    // the missing ones are marked, their rows alone change, one run of rows
    // at a time, and each is told to assistive tools.
    void documentRowsAreMarkedAndToldAlone()
    {
        QFETCH(int, category);
        const bool audio = category == DeviceData::Voicemails || category == DeviceData::VoiceMemos;
        QList<QVariant> records;
        QStringList missing;
        for (int i = 0; i < 90; ++i) {
            const QString name = QStringLiteral("doc%1.pdf").arg(i, 2, 10, QLatin1Char('0'));
            const bool gone = (i >= 3 && i <= 5) || i == 70;
            // An audio the engine did not find has no path at all.
            const QString path = gone ? (audio && i == 70 ? QString() : dir().filePath(name)) : touch(m_dir, name);
            records << withPath(audio ? voice(name, "+4930123", 1600000000 + i, "2KB") : document(name, "pdf", 4096),
                                path);
            if (gone)
                missing << name;
        }
        std::unique_ptr<TableDataView> view;
        if (category == Owner) {
            DeviceParser::instance()->setSessionRecords(Owner, DeviceData::PdfKind, records);
            view = std::make_unique<DocsV1TableView>(Owner, DeviceData::PdfKind);
        } else if (audio) {
            view = std::make_unique<VoiceMailMemoView>(0, category);
        } else {
            view = std::make_unique<DocsTableView>(0, DeviceData::AppDocuments);
        }
        Changes changes(view->tableModel(), AbsentRole);
        Changes sizes(view->tableModel(), Qt::AccessibleTextRole);
        view->setDataList(records);
        QAbstractItemModel *proxy = view->proxyModel();
        QCOMPARE(proxy->rowCount(), 90);
        // The first read of each row asks; it reads as present until the
        // answer is back.
        for (int row = 0; row < proxy->rowCount(); ++row)
            QCOMPARE(description(proxy, row, 1), QString());
        waitForLookups();
        // A file without a path is missing without a look.
        const int looked = audio ? 89 : 90;
        QCOMPARE(m_probe->looked().size(), looked);
        QVERIFY(!m_probe->anyOn(QThread::currentThread()));

        QStringList marked;
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QString name = proxy->index(row, 1).data(Qt::AccessibleTextRole).toString();
            const bool absent = proxy->index(row, 1).data(AbsentRole).toBool();
            QCOMPARE(description(proxy, row, 1), absent ? QStringLiteral("not in the backup") : QString());
            QCOMPARE(description(proxy, row, 2), QString());
            if (absent)
                marked << name;
        }
        marked.sort();
        QCOMPARE(marked, missing);
        // Only the missing rows changed, in the Name column, and in the Size
        // column, which shows them without a size.
        std::sort(changes.rows.begin(), changes.rows.end());
        QCOMPARE(changes.rows, (QVector<int>{3, 4, 5, 70}));
        QCOMPARE(QSet<int>(changes.columns.cbegin(), changes.columns.cend()), QSet<int>({DocsTableModel::NameColumn}));
        QVERIFY(changes.descriptionNamed);
        const int sizeColumn = view->tableModel()->sizeColumn();
        QCOMPARE(sizeColumn > 0, category != DeviceData::Voicemails);
        QCOMPARE(changes.others, sizeColumn > 0 ? 2 : 0);
        std::sort(sizes.rows.begin(), sizes.rows.end());
        QCOMPARE(sizes.rows, sizeColumn > 0 ? (QVector<int>{3, 4, 5, 70}) : QVector<int>());
        for (int column : qAsConst(sizes.columns))
            QCOMPARE(column, sizeColumn);
        for (int row = 0; row < proxy->rowCount(); ++row) {
            if (sizeColumn > 0 && proxy->index(row, 1).data(AbsentRole).toBool())
                QCOMPARE(proxy->index(row, sizeColumn).data().toString(), QString(QChar(0x2014)));
        }
        QCOMPARE(namesHeard(view->tableView(), QStringLiteral("not in the backup")), missing);
        QCOMPARE(heard.size(), missing.size());
        // Asked again, nothing is looked for again.
        for (int row = 0; row < proxy->rowCount(); ++row)
            proxy->index(row, 1).data(AbsentRole);
        waitForLookups();
        QCOMPARE(m_probe->looked().size(), looked);
    }

    // A new list drops what is still coming about the old one.
    void aNewListDropsTheOldAnswers()
    {
        m_probe->hold = true;
        const QString gone = dir().filePath("gone.pdf");
        DocsTableView view(0, DeviceData::AppDocuments);
        view.setDataList({withPath(document("gone.pdf", "pdf", 4096), gone)});
        QAbstractItemModel *proxy = view.proxyModel();
        description(proxy, 0, 1);
        QTRY_COMPARE(m_probe->looked().size(), 1);
        const QString kept = touch(m_dir, "kept.pdf");
        // The new list holds the path the old one asked for at the same row.
        view.setDataList({withPath(document("gone.pdf", "pdf", 4096), kept)});
        m_probe->passes.release(1000);
        waitForLookups();
        QVERIFY(!proxy->index(0, 1).data(AbsentRole).toBool());
        description(proxy, 0, 1);
        waitForLookups();
        QCOMPARE(m_probe->looked(), (QStringList{gone, kept}));
        QCOMPARE(description(proxy, 0, 1), QString());
        QVERIFY(heard.isEmpty());
    }

    // A table that goes while its files are looked for hears nothing.
    void aViewThatGoesHearsNothing()
    {
        m_probe->hold = true;
        auto view = std::make_unique<DocsTableView>(0, DeviceData::AppDocuments);
        QList<QVariant> records;
        for (int i = 0; i < 3 * AbsenceLookup::BatchSize; ++i)
            records << withPath(document(QStringLiteral("%1.pdf").arg(i), "pdf", 4096),
                                dir().filePath(QStringLiteral("gone/%1.pdf").arg(i)));
        view->setDataList(records);
        view->tableModel()->loadAll();
        QCOMPARE(view->proxyModel()->rowCount(), records.size());
        for (int row = 0; row < view->proxyModel()->rowCount(); ++row)
            description(view->proxyModel(), row, 1);
        QTRY_COMPARE(m_probe->looked().size(), AbsenceLookup::Threads);
        view.reset();
        // The batch not yet started is dropped; those under way end unheard.
        QCOMPARE(AbsenceLookup::instance()->pendingCount(), 0);
        m_probe->passes.release(1000);
        QTRY_COMPARE(m_probe->looked().size(), AbsenceLookup::Threads * AbsenceLookup::BatchSize);
        QTest::qWait(100);
        QCOMPARE(m_probe->looked().size(), AbsenceLookup::Threads * AbsenceLookup::BatchSize);
        QVERIFY(heard.isEmpty());
    }

    void gridTilesAreMarkedAndToldAlone_data()
    {
        QTest::addColumn<bool>("attachmentPage");
        QTest::newRow("App Photos") << false;
        QTest::newRow("chat attachment page") << true;
    }

    // The tiles without a picture look for their file off the GUI thread:
    // a video without a still whose file is here stays unmarked; the missing
    // ones are marked, repainted alone and told.
    void gridTilesAreMarkedAndToldAlone()
    {
        QFETCH(bool, attachmentPage);
        const QString picture = dir().filePath("here.png");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(picture, "PNG"));
        const QList<QVariant> records = {
            media("here.png", DeviceData::ImageKind, picture),
            media("IMG_0001.JPG", DeviceData::ImageKind, dir().filePath("gone/IMG_0001.JPG")),
            media("IMG_0002.MOV", DeviceData::VideoKind, touch(m_dir, "IMG_0002.MOV")),
            media("IMG_0003.MOV", DeviceData::VideoKind, dir().filePath("gone/IMG_0003.MOV")),
            media("damaged.jpg", DeviceData::ImageKind, touch(m_dir, "damaged.jpg"))};
        std::unique_ptr<MediaTableView> grid;
        if (attachmentPage) {
            DeviceParser::instance()->setSessionRecords(Owner, DeviceData::ImageKind, records);
            grid = std::make_unique<MediaV1TableView>(Owner, DeviceData::ImageKind);
        } else {
            grid = std::make_unique<MediaTableView>(0, DeviceData::AppPhotos);
        }
        Changes changes(grid->mediaModel(), AbsentRole);
        grid->resize(700, 300);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        grid->setDataList(records);
        QTRY_COMPARE(ThumbnailLoader::instance()->pendingCount(), 0);
        waitForLookups();
        QTRY_COMPARE(m_probe->looked().size(), 4);
        waitForLookups();
        QVERIFY(!m_probe->anyOn(QThread::currentThread()));
        QVERIFY(!m_probe->looked().contains(picture));

        QStringList marked;
        const QAbstractItemModel *model = grid->mediaModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex tile = model->index(row, 0);
            if (tile.data(AbsentRole).toBool())
                marked << tile.data(Qt::AccessibleTextRole).toString();
            QCOMPARE(tile.data(Qt::AccessibleDescriptionRole).toString(),
                     tile.data(AbsentRole).toBool() ? QStringLiteral("not in the backup") : QString());
        }
        QCOMPARE(marked, (QStringList{"IMG_0001.JPG", "IMG_0003.MOV"}));
        std::sort(changes.rows.begin(), changes.rows.end());
        QCOMPARE(changes.rows, (QVector<int>{1, 3}));
        QVERIFY(changes.descriptionNamed);
        QCOMPARE(namesHeard(grid->listView(), QStringLiteral("not in the backup")), marked);
        QCOMPARE(heard.size(), marked.size());
    }

    void aDamagedManifestIsToldAsNotLookedUp_data()
    {
        QTest::addColumn<int>("error"); // the scan's error in one category, 0 for none
        QTest::addColumn<QString>("painted");
        QTest::addColumn<QString>("description");
        const QString absent = QStringLiteral("Not in the backup");
        const QString notLookedUp = QStringLiteral("Not looked up: Manifest.db is damaged");
        QTest::newRow("read whole") << 0 << absent << "not in the backup";
        QTest::newRow("a category's own database damaged") << int(DBERROR_MALFORMED) << absent << "not in the backup";
        QTest::newRow("Manifest.db damaged") << int(DBERROR_MANIFEST_DAMAGED) << notLookedUp
                                             << "not looked up: the backup's Manifest.db is damaged";
    }

    // After a scan whose file look-ups met a damaged Manifest.db, a file
    // it did not find (a note's attachment, known by its name alone; a
    // photo) may be in the backup all the same: the tile says it could
    // not be looked up, painted and to assistive tools alike; where the
    // backup's list was read whole, that it is not in the backup.
    void aDamagedManifestIsToldAsNotLookedUp()
    {
        QFETCH(int, error);
        QFETCH(QString, painted);
        QFETCH(QString, description);
        if (error)
            DeviceParser::instance()->onEngineCallback(DeviceData::DeviceGroup, DBSTATUS_ERROR, DBAPP_NOTES, error,
                                                       nullptr);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *notes = new MemoView(0, DeviceData::Notes);
        auto *grid = new MediaTableView(0, DeviceData::AppPhotos);
        layout->addWidget(notes, 3);
        layout->addWidget(grid, 2);
        window.resize(1300, 560);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        notes->setDataList({note(QStringLiteral("Trip"), QStringLiteral("the tickets"), 4, false,
                                 {attachment(QStringLiteral("boarding-pass.pdf"), DeviceData::PdfKind)})});
        grid->setDataList({media("IMG_0001.JPG", DeviceData::ImageKind, dir().filePath("gone/IMG_0001.JPG"))});
        QTRY_COMPARE(ThumbnailLoader::instance()->pendingCount(), 0);
        waitForLookups();
        QTRY_VERIFY(grid->mediaModel()->index(0, 0).data(AbsentRole).toBool());

        const QString drawn = paintedTexts(&window).join(QLatin1Char(' '));
        QCOMPARE(drawn.count(painted), 2);
        const QString other = painted.startsWith(QLatin1String("Not in")) ? QStringLiteral("Not looked up")
                                                                          : QStringLiteral("Not in the backup");
        QVERIFY2(!drawn.contains(other), qPrintable(drawn));
        QStringList cardDescriptions;
        for (int row = 0; row < notes->detailModel()->rowCount(); ++row) {
            const QString told = notes->detailModel()->index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
            if (!told.isEmpty())
                cardDescriptions << told;
        }
        QCOMPARE(cardDescriptions, QStringList {description});
        QCOMPARE(grid->mediaModel()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(), description);
        QCOMPARE(namesHeard(grid->listView(), description), QStringList {"IMG_0001.JPG"});
        QVERIFY(!saveShot(&window, QStringLiteral("absent-%1").arg(error)).isEmpty());
    }

    void theCellMarkReadsWholeInEveryLanguage_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("manifestDamaged");
        for (int category : {int(DeviceData::AppDocuments), int(DeviceData::Voicemails), int(DeviceData::VoiceMemos)}) {
            const QByteArray name = QByteArray::number(category);
            QTest::newRow(name + ": not in the backup") << category << false;
            QTest::newRow(name + ": not looked up") << category << true;
        }
    }

    // At the table's width in the window, the mark's words are drawn whole,
    // on at most two lines of about one length, in every language, and so
    // is the name beside them: a voicemail's, which is its caller's number,
    // is never cut to make room for the mark. A file the backup lacks shows
    // no size.
    void theCellMarkReadsWholeInEveryLanguage()
    {
        QFETCH(int, category);
        QFETCH(bool, manifestDamaged);
        if (manifestDamaged)
            DeviceParser::instance()->onEngineCallback(DeviceData::DeviceGroup, DBSTATUS_ERROR, DBAPP_NOTES,
                                                       DBERROR_MANIFEST_DAMAGED, nullptr);
        const bool audio = category != DeviceData::AppDocuments;
        const QString kept = touch(m_dir, QStringLiteral("kept.m4a"));
        // Names as long as the column shows whole without a mark; a
        // voicemail is named by its caller's number (the scan stores it so).
        const QString number = QStringLiteral("+49 1512 3456 7890");
        const QString name = category == DeviceData::Voicemails ? number
                             : audio                             ? QStringLiteral("Voicemail from Anna")
                                                                 : QStringLiteral("Quarterly report.pdf");
        QList<QVariant> records;
        for (const QString &path : {kept, QString()}) {
            records << withPath(audio ? voice(name, number, 1600000000, "0KB") : document(name, "pdf", 0), path);
        }
        std::unique_ptr<TableDataView> view;
        if (audio)
            view = std::make_unique<VoiceMailMemoView>(0, category);
        else
            view = std::make_unique<DocsTableView>(0, category);
        view->setDataList(records);
        // The views' room in the main window: its width less the category list's.
        view->resize(1240 - 290, 130);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QAbstractItemModel *proxy = view->proxyModel();
        description(proxy, 0, 1);
        description(proxy, 1, 1);
        waitForLookups();
        QTRY_VERIFY(proxy->index(1, 1).data(AbsentRole).toBool());
        const int sizeColumn = view->tableModel()->sizeColumn();
        if (sizeColumn > 0) {
            QCOMPARE(proxy->index(1, sizeColumn).data(Qt::DisplayRole).toString(), QString(QChar(0x2014)));
            QCOMPARE(proxy->index(1, sizeColumn).data(Qt::AccessibleTextRole).toString(), QString());
            const QString size = proxy->index(0, sizeColumn).data(Qt::AccessibleTextRole).toString();
            QVERIFY(size.startsWith(QLatin1Char('0')));
            // Search reads what is shown.
            view->search(size);
            QCOMPARE(proxy->rowCount(), 1);
            view->search(QString());
        }

        const QStringList languages = languageFiles();
        QCOMPARE(languages.size(), 10);
        LanguageStrip strip(view->size(), languages.size(), Qt::Vertical);
        for (int i = 0; i < languages.size(); ++i) {
            QString words;
            QStringList painted;
            QStringList markLines;
            QStringList cellLines;
            QImage cell;
            {
                LoadedLanguage language(languages.at(i));
                QVERIFY(language.isLoaded());
                words = AbsentFileMark::text();
                painted = paintedTexts(view.get());
                strip.draw(i, view->grab().toImage());
                CheckableTableView *table = view->tableView();
                const QRect cellRect = table->visualRect(proxy->index(1, 1));
                cell = table->viewport()->grab(cellRect).toImage();
                const auto render = [&](QPainter *painter) {
                    table->viewport()->render(painter, QPoint(), QRegion(cellRect));
                };
                cellLines = paintedLines(cellRect.size(), render, [&](const QString &run) {
                    return !run.trimmed().isEmpty() && !words.contains(run.trimmed());
                });
                for (const QString &line : paintedLines(cellRect.size(), render, [&](const QString &run) {
                         return !run.trimmed().isEmpty() && words.contains(run.trimmed());
                     }))
                    markLines << line.trimmed();
            }
            const QString all = painted.join(QLatin1Char('|'));
            // The runs of the words, in the order drawn (a line, or a part
            // of one in another script's font), make them whole.
            QString drawn;
            for (const QString &piece : painted) {
                if (!piece.trimmed().isEmpty() && words.contains(piece.trimmed()))
                    drawn += piece.trimmed();
            }
            // No word or character alone on a line of its own.
            int longest = 0;
            for (const QString &line : qAsConst(markLines))
                longest = std::max(longest, int(line.size()));
            QVERIFY2(!markLines.isEmpty() && markLines.size() <= 2, qPrintable(languages.at(i) + ": " + all));
            for (const QString &line : qAsConst(markLines))
                QVERIFY2(line.size() >= 2 && 3 * line.size() >= longest,
                         qPrintable(languages.at(i) + ": " + markLines.join(QLatin1Char('|'))));
            words.remove(QLatin1Char(' '));
            QVERIFY2(drawn.remove(QLatin1Char(' ')) == words, qPrintable(languages.at(i) + ": " + all));
            // The name beside the mark, whole; a voicemail's number in its
            // own column too.
            QVERIFY2(cellLines == QStringList {name}, qPrintable(languages.at(i) + ": " + cellLines.join('|')));
            if (category == DeviceData::Voicemails)
                QVERIFY2(painted.count(number) == 4, qPrintable(languages.at(i) + ": " + all));
            // Beside them, a whole date and time.
            if (audio)
                QVERIFY2(painted.count(QStringLiteral("2023-02-05 09:30:00")) == 2,
                         qPrintable(languages.at(i) + ": " + all));
            // No line cut by the row's edges: nothing amber at its top or bottom.
            QVERIFY(amberPixels(cell) > 100);
            QVERIFY2(amberPixels(cell.copy(0, 0, cell.width(), 3)) == 0
                         && amberPixels(cell.copy(0, cell.height() - 3, cell.width(), 3)) == 0,
                     qPrintable(languages.at(i) + ": " + all));
        }
        strip.save(QStringLiteral("cell-mark-%1-%2").arg(category).arg(manifestDamaged ? "damaged" : "absent"));
    }

    void nothingIsMarkedWhileADeviceIsCurrent_data()
    {
        QTest::addColumn<bool>("grid");
        QTest::newRow("documents") << false;
        QTest::newRow("grid") << true;
    }

    // The file may be on the phone: nothing is looked for or marked.
    void nothingIsMarkedWhileADeviceIsCurrent()
    {
        QFETCH(bool, grid);
        CurrentDevice::setIdProvider([] { return QStringLiteral("00008030-001A2C3E0E38802E"); });
        const QString gone = dir().filePath("gone/IMG_0001.JPG");
        std::unique_ptr<AbstractDataView> view;
        QAbstractItemModel *shown = nullptr;
        if (grid) {
            auto *tiles = new MediaTableView(0, DeviceData::AppPhotos);
            view.reset(tiles);
            tiles->resize(700, 300);
            tiles->show();
            QVERIFY(QTest::qWaitForWindowExposed(tiles));
            tiles->setDataList({media("IMG_0001.JPG", DeviceData::ImageKind, gone),
                                media("IMG_0002.MOV", DeviceData::VideoKind, gone)});
            QTRY_COMPARE(ThumbnailLoader::instance()->pendingCount(), 0);
            shown = tiles->mediaModel();
        } else {
            auto *table = new DocsTableView(0, DeviceData::AppDocuments);
            view.reset(table);
            table->setDataList({withPath(document("gone.pdf", "pdf", 4096), gone),
                                withPath(document("nameless.pdf", "pdf", 4096), QString())});
            shown = table->tableModel();
        }
        for (int row = 0; row < shown->rowCount(); ++row)
            description(shown, row, grid ? 0 : 1);
        waitForLookups();
        QTest::qWait(50);
        for (int row = 0; row < shown->rowCount(); ++row) {
            const QModelIndex index = shown->index(row, grid ? 0 : 1);
            QVERIFY(!index.data(AbsentRole).toBool());
            QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(), QString());
        }
        QVERIFY(m_probe->looked().isEmpty());
        QVERIFY(heard.isEmpty());
    }

private:
    QDir dir() const { return QDir(m_dir.path()); }
};

QTEST_MAIN(AbsentFilesTest)
#include "absentfiles_test.moc"
