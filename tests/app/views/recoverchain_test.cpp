// The Recover button: the checks before an export, in their order, the
// progress and result dialogs, and what the export writes.

#include "analyticsrecorder.h"
#include "appevent.h"
#include "checkabletableview.h"
#include "messageboxscript.h"
#include "modaldriver.h"
#include "pathdoesnotexistdialog.h"
#include "pathinvaliddialog.h"
#include "recordaccess.h"
#include "recoverpathunreadabilitydialog.h"
#include "recoverprogressdialog.h"
#include "recoversuccessdialog.h"
#include "scanresultfixture.h"
#include "settingsentry.h"
#include "shots.h"
#include "widgetkit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTextDocument>
#include <QtTest>

using namespace DeviceData;

namespace
{
    // Stands in for the main window under key 0: the events it was sent.
    class EventCatcher : public QObject
    {
    public:
        // Event type numbers in the order they arrived. The tests expect exactly {1014} after the
        // person chose to change the export path or open settings, and an empty list otherwise.
        QList<int> types;

    protected:
        // Only custom events are recorded here. initTestCase registers this object under key 0 of
        // appEventReceivers, so events sent to that key land in this list.
        void customEvent(QEvent *event) override { types << int(event->type()); }
    };

    // What the desktop was asked to open.
    class UrlCatcher : public QObject
    {
        Q_OBJECT

    public:
        // URLs in the order QDesktopServices was asked to open them. They come here because
        // initTestCase routes the "file" scheme to this object.
        QList<QUrl> opened;

    public slots:
        // setUrlHandler names this slot by the string "open", so it must stay a slot that takes a
        // const QUrl &.
        void open(const QUrl &url) { opened << url; }
    };

    // Returns an empty string when the file cannot be opened, so a missing export fails a
    // comparison instead of throwing.
    QString readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
}

class RecoverChainTest : public QObject
{
    Q_OBJECT

private:
    // Started in initTestCase, before any page exists, so that every later case can wait for the
    // analytics events it expects.
    AnalyticsRecorder m_analytics;
    EventCatcher m_window;
    UrlCatcher m_desktop;
    // Replaced in init before each case. Resetting the unique_ptr destroys the previous
    // QTemporaryDir, which removes the previous export folder.
    std::unique_ptr<QTemporaryDir> m_exports;

    // Writes the folder both to the user-scoped setting and to RecoverNatManager, so that both
    // report the same path. theDesktopIsTheDefault clears the same two places.
    void setExportFolder(const QString &folder)
    {
        SettingsEntry::instance()->setValue(SettingsKey::RecoverPath, folder, SettingsEntry::UserScope);
        RecoverNatManager::setRecoverFolder(folder);
    }

    // A finished scan of five calls, shown.
    void scanCalls(ScanResultFixture &f)
    {
        f.show();
        // 1 << 40 bytes (1 TiB) is far above the 100 MiB floor tested in freeSpaceAtTheThreshold,
        // so the space check passes unless a case installs its own provider.
        f.page->setFreeSpaceProvider([](const QString &) { return quint64(1) << 40; });
        f.script.setCalls(DBAPP_CALL_HISTORY, scriptedCalls(5));
        // Scripts the message boxes that open while the scan runs. It is destroyed when this
        // helper returns, so later boxes need a script of their own.
        MessageBoxScript boxes({1});
        f.startScan({CallHistory});
        // A failed QVERIFY returns only from this helper, but the case is still marked failed.
        QVERIFY(f.waitForResult());
        QCOMPARE(f.page->currentCategory(), int(CallHistory));
    }

    // Ticks shown rows of the table with Space, as a keyboard user does.
    void tickRows(ScanResultFixture &f, const QList<int> &rows)
    {
        QTableView *table = f.table()->tableView();
        table->setFocus();
        for (int row : rows) {
            // Column 1 of the view's current row, so the row numbers follow the view's sort order
            // and not the source model's.
            table->setCurrentIndex(table->model()->index(row, 1));
            QTest::keyClick(table, Qt::Key_Space);
        }
    }

    // Runs an export to its result dialog, whose text is returned; OK
    // closes it.
    QString recoverToResult(ScanResultFixture &f)
    {
        // Filled by whichever armed handler runs first.
        QString text;
        // Armed twice: a second result dialog of the same run would take
        // the second action.
        for (int i = 0; i < 2; ++i)
            ModalDriver::onNext<RecoverSuccessDialog>(
                [&text](RecoverSuccessDialog *dialog) {
                    text = dialog->text();
                    saveShot(dialog, QStringLiteral("result"));
                    ModalDriver::clickButton(dialog, QStringLiteral("OK"));
                },
                8000);
        QTest::mouseClick(f.page->recoverButton(), Qt::LeftButton);
        // Exactly one handler still pending means the first one was used by a result dialog. The
        // wait allows up to 20 s for the export to finish.
        if (!QTest::qWaitFor([] { return ModalDriver::pending() == 1; }, 20000))
            return QStringLiteral("no result dialog");
        // Gives a second result dialog from the same run 300 ms to appear. If one does, it uses
        // the second handler and pending() drops to 0.
        QTest::qWait(300);
        if (ModalDriver::pending() != 1)
            return QStringLiteral("two result dialogs");
        // Drops the unused second handler so that cleanup's check that pending() is 0 holds.
        ModalDriver::clear();
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_analytics.start());
        initWidgetKit();
        registerMetaTypes();
        // Key 0 stands for the main window; the tests read what it received through
        // m_window.types.
        appEventReceivers().insert(0, &m_window);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
        RecoverNatManager::setOverDelay(0);
    }

    // Each case starts with a new empty export folder and empty catchers, so no state carries over
    // between cases.
    void init()
    {
        m_exports = std::make_unique<QTemporaryDir>();
        setExportFolder(m_exports->path());
        m_window.types.clear();
        m_desktop.opened.clear();
    }

    void cleanup()
    {
        // Runs first, so an armed handler whose dialog never appeared fails the case before
        // rejectAllModals closes whatever is left open.
        QCOMPARE(ModalDriver::pending(), 0);
        ModalDriver::rejectAllModals();
    }

    void nothingTickedAsksForATick()
    {
        ScanResultFixture f;
        scanCalls(f);
        MessageBoxScript boxes({1});
        // No row is ticked, so the click stops at the first check: one Information box and no
        // progress dialog.
        QTest::mouseClick(f.page->recoverButton(), Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().kind, int(XMessageBox::Information));
        QCOMPARE(boxes.shown().first().text, QStringLiteral("Please select the data you want to recover."));
        QVERIFY(!f.page->progressDialog());
    }

    void aMissingFolderIsTold_data()
    {
        QTest::addColumn<bool>("changePath");
        QTest::addColumn<QString>("name");
        QTest::newRow("OK") << false << "gone";
        // Choosing ChangePath is expected to send event 1014 to the window; OK sends nothing.
        QTest::newRow("change the export path") << true << "gone";
        // The path is the person's text, never markup.
        QTest::newRow("markup in the name") << false << "gone <b>bold</b> & <a href='x'>link</a>";
    }

    // The notice names the folder that is missing.
    void aMissingFolderIsTold()
    {
        QFETCH(bool, changePath);
        QFETCH(QString, name);
        ScanResultFixture f;
        scanCalls(f);
        tickRows(f, {0});
        // A name inside the temporary folder that is never created, so the path is missing.
        const QString folder = m_exports->filePath(name);
        setExportFolder(folder);
        QString shown;
        ModalDriver::onNext<PathDoesNotExistDialog>([changePath, &shown](PathDoesNotExistDialog *dialog) {
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                // The notice's rich-text label is the one holding the link. Its full HTML is kept
                // so the link count can be checked.
                if (label->textFormat() == Qt::RichText && label->text().contains(QLatin1String("href")))
                    shown = label->text();
            }
            if (changePath)
                dialog->done(PathNoticeDialog::ChangePath);
            else
                ModalDriver::clickButton(dialog, QStringLiteral("OK"));
        });
        QTest::mouseClick(f.page->recoverButton(), Qt::LeftButton);
        // Delivers the posted custom event before m_window.types is compared.
        QCoreApplication::processEvents();
        QCOMPARE(m_window.types, changePath ? QList<int>{1014} : QList<int>{});
        QVERIFY(!f.page->progressDialog());
        // The check reports the missing folder and does not create it.
        QVERIFY(!QFileInfo::exists(folder));
        QTextDocument document;
        document.setHtml(shown);
        // The HTML is rendered to plain text, and zero-width spaces are removed so that the path
        // compares as it was typed.
        const QString plain = document.toPlainText().remove(QChar(0x200b));
        // For the markup row, if the name were parsed as HTML, "<b>bold</b>" would render as just
        // "bold" and this prefix would not match.
        QVERIFY2(plain.startsWith(QStringLiteral("The file path %1 does not exist").arg(folder)), qPrintable(plain));
        QVERIFY(plain.endsWith(QStringLiteral("Change the data export path")));
        // One link only: the one that changes the path.
        QCOMPARE(shown.count(QLatin1String("<a ")), 1);
    }

    void theDesktopIsTheDefault()
    {
        ScanResultFixture f;
        scanCalls(f);
        tickRows(f, {1});
        // Clears the path in SettingsEntry, in QSettings and in the manager, so that no stored
        // folder is left and the desktop path is used.
        SettingsEntry::instance()->setValue(SettingsKey::RecoverPath, QVariant(), SettingsEntry::UserScope);
        QSettings().remove(SettingsKey::RecoverPath);
        RecoverNatManager::setRecoverFolder(QString());
        const QString desktop = SettingsEntry::instance()->desktopPath();
        // With the desktop folder gone, the first click must stop at the PathDoesNotExistDialog.
        QDir(desktop).removeRecursively();
        ModalDriver::onNext<PathDoesNotExistDialog>(
            [](PathDoesNotExistDialog *dialog) { ModalDriver::clickButton(dialog, QStringLiteral("OK")); });
        QTest::mouseClick(f.page->recoverButton(), Qt::LeftButton);
        // The OK handler was used, so the missing-desktop notice appeared.
        QVERIFY(ModalDriver::pending() == 0);

        QVERIFY(QDir().mkpath(desktop));
        QCOMPARE(recoverToResult(f), QStringLiteral("1 data restored successfully!"));
        // One export writes exactly one new folder under the desktop.
        QCOMPARE(QDir(desktop).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QDir(desktop).removeRecursively();
    }

    void aFolderThatCannotBeWrittenIsTold()
    {
        ScanResultFixture f;
        scanCalls(f);
        tickRows(f, {0});
        // Nobody, root included, makes a file there.
        setExportFolder(QStringLiteral("/proc/self"));
        ModalDriver::onNext<PathInvalidDialog>(
            [](PathInvalidDialog *dialog) { dialog->done(PathNoticeDialog::ChangePath); });
        QTest::mouseClick(f.page->recoverButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Choosing ChangePath from the invalid-path notice sends the same 1014 event as the
        // missing-folder notice.
        QCOMPARE(m_window.types, QList<int>{1014});
        QVERIFY(!f.page->progressDialog());
    }

    void freeSpaceAtTheThreshold_data()
    {
        QTest::addColumn<quint64>("free");
        QTest::addColumn<bool>("exports");
        // 104857600 = 100 × 1024 × 1024. One byte less refuses the export, and exactly that amount
        // is enough.
        QTest::newRow("one byte short") << quint64(104857599) << false;
        QTest::newRow("exactly 100 MiB") << quint64(104857600) << true;
    }

    void freeSpaceAtTheThreshold()
    {
        QFETCH(quint64, free);
        QFETCH(bool, exports);
        ScanResultFixture f;
        scanCalls(f);
        tickRows(f, {2});
        QString asked;
        // Replaces the 1 TiB provider set by scanCalls and records which folder was measured.
        f.page->setFreeSpaceProvider([free, &asked](const QString &folder) {
            asked = folder;
            return free;
        });
        if (exports) {
            QCOMPARE(recoverToResult(f), QStringLiteral("1 data restored successfully!"));
        } else {
            ModalDriver::onNext<RecoverPathunreadabilityDialog>([](RecoverPathunreadabilityDialog *dialog) {
                QCOMPARE(dialog->text(), QStringLiteral("Insufficient space, export data failed! Please ensure that "
                                                        "there is more than 100MB in the disk space."));
                // OpenSettings also leads to event 1014 and leaves no progress dialog.
                dialog->done(RecoverPathunreadabilityDialog::OpenSettings);
            });
            QTest::mouseClick(f.page->recoverButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(m_window.types, QList<int>{1014});
            QVERIFY(!f.page->progressDialog());
            QVERIFY(m_analytics.waitFor("RecoverRate/PCNotEnoughSpace/"));
        }
        // The export folder itself is measured.
        QCOMPARE(asked, m_exports->path());
    }

    void theTickedRecordsAreWrittenAndShown()
    {
        ScanResultFixture f;
        scanCalls(f);
        // A fixed ascending sort on column 1 makes view rows 0 and 3 the same records on every
        // run.
        f.table()->proxyModel()->sort(1, Qt::AscendingOrder);
        tickRows(f, {0, 3});
        QStringList ticked;
        for (int row : {0, 3})
            ticked << f.table()->proxyModel()->index(row, 1).data(Qt::AccessibleTextRole).toString();
        // A file of the user's with the probe's name stays as it was.
        QFile own(m_exports->filePath("TestWriteAble.txt"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("mine");
        own.close();

        QCOMPARE(recoverToResult(f), QStringLiteral("2 data restored successfully!"));
        RecoverProgressDialog *progress = f.page->progressDialog();
        QVERIFY(progress);
        QVERIFY(!progress->isVisible());
        // The write probe leaves a user's file of the same name untouched.
        QCOMPARE(readAll(own.fileName()), QStringLiteral("mine"));

        const QString root = RecoverNatManager::instance()->recoverPath();
        // The export goes into a new subfolder of the export folder, not into the folder itself.
        QCOMPARE(QFileInfo(root).path(), m_exports->path());
        // After success, the export's own folder is opened once.
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl::fromLocalFile(root)});
        const QStringList lines = readAll(root + "/Call History/Call History.csv").split('\n', Qt::SkipEmptyParts);
        // Two ticked records plus one other line give 3 non-empty lines.
        QCOMPARE(lines.size(), 3);
        for (const QString &name : ticked)
            QCOMPARE(lines.filter(name).size(), 1);
        QVERIFY(m_analytics.waitFor("RecoverRate/Click_Recover/"));
        QVERIFY(m_analytics.waitFor("RecoverRate/RecoverType/CallHistory_"));

        // Again: the same dialog, one result, the same counters' source.
        tickRows(f, {1});
        QCOMPARE(recoverToResult(f), QStringLiteral("3 data restored successfully!"));
        // The second run reuses the same progress dialog object.
        QCOMPARE(f.page->progressDialog(), progress);
        QCOMPARE(m_desktop.opened.size(), 2);
    }

    void aSingleFileSkipsTheSpaceCheck()
    {
        ScanResultFixture f;
        scanCalls(f);
        // A free-space value of 0 would fail the space check, yet the single-file export below
        // still succeeds.
        f.page->setFreeSpaceProvider([](const QString &) { return quint64(0); });
        QFile file(m_exports->filePath("voice.m4a"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("audio");
        file.close();
        QTemporaryDir into;
        setExportFolder(into.path());
        QString text;
        ModalDriver::onNext<RecoverSuccessDialog>([&text](RecoverSuccessDialog *dialog) {
            text = dialog->text();
            ModalDriver::clickButton(dialog, QStringLiteral("OK"));
        });
        // exportSingleFile is called by name through the meta-object, so it must stay a slot or be
        // Q_INVOKABLE with two QString parameters.
        QMetaObject::invokeMethod(f.page.get(), "exportSingleFile", Q_ARG(QString, file.fileName()),
                                  Q_ARG(QString, QStringLiteral("voice.m4a")));
        // Waits up to 20 s for the success handler to run.
        QTRY_COMPARE_WITH_TIMEOUT(ModalDriver::pending(), 0, 20000);
        QCOMPARE(text, QStringLiteral("1 data restored successfully!"));
    }
};

QTEST_MAIN(RecoverChainTest)
#include "recoverchain_test.moc"
