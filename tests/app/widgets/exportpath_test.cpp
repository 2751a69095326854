/*
 * Checks ExportDeployDialog, which shows the export folder stored under SettingsKey::RecoverPath,
 * lets the user pick another through a folder chooser, and on Save makes the folder and stores it;
 * the two path notice dialogs are checked at the end. Each modal is driven by a
 * ModalDriver::onNext callback armed before exec, and message boxes are answered by a
 * MessageBoxScript that records each box shown. Every test starts with the setting removed (init)
 * and must leave no armed callback unused (cleanup). Folder making can be swapped through
 * setFolderMaker, and each swap is undone by a scope guard. The exec results checked are 0 after
 * Save, 255 after the title close button and 9 from done(9).
 */
#include "exportdeploydialog.h"
#include "kitstyle.h"
#include "messageboxscript.h"
#include "modaldriver.h"
#include "pathdoesnotexistdialog.h"
#include "pathinvaliddialog.h"
#include "settingsentry.h"
#include "shots.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace
{
    // The dialog's first line edit is taken as the path field.
    QLineEdit *pathEditOf(QWidget *dialog)
    {
        return dialog->findChild<QLineEdit *>();
    }

    QVariant storedPath()
    {
        // Invalid when nothing is stored, which is how the tests prove that nothing was saved.
        return QSettings().value(SettingsKey::RecoverPath);
    }

    // Clicks "Change", whose folder chooser is a modal of its own, then runs
    // after once the chooser has returned. Queued, so that the driver answers
    // the chooser from the dialog's loop; the follow-up is not armed with the
    // driver, which could reach the dialog before the chooser's answer did.
    std::function<void(ExportDeployDialog *)> changeThen(std::function<void(ExportDeployDialog *)> after)
    {
        return [after](ExportDeployDialog *dialog) {
            QTimer::singleShot(0, dialog, [dialog, after] {
                QVERIFY(ModalDriver::clickButton(dialog, QStringLiteral("Change")));
                after(dialog);
            });
        };
    }

    // A dialog that shows folder as if it had been stored before; the
    // setting is left empty again.
    std::unique_ptr<ExportDeployDialog> dialogShowing(const QString &folder)
    {
        // Set before construction, so the new dialog reads it into its field.
        SettingsEntry::instance()->setValue(SettingsKey::RecoverPath, folder, SettingsEntry::UserScope);
        auto dialog = std::make_unique<ExportDeployDialog>();
        // Removed again, so the folder lives only in the field and the tests can see whether Save
        // stored it.
        QSettings().remove(SettingsKey::RecoverPath);
        return dialog;
    }

    // Save on a dialog showing folder, the one message box answered OK:
    // whether the dialog stayed open.
    bool saveStaysOpen(const QString &folder)
    {
        auto dialog = dialogShowing(folder);
        bool stayedOpen = false;
        // Runs inside dialog->exec(): it clicks Save, waits for any folder work to end, records
        // whether the dialog is still shown, then ends it with 9, a code that neither Save (0) nor
        // the close button (255) is seen to give.
        ModalDriver::onNext<ExportDeployDialog>([&stayedOpen](ExportDeployDialog *shown) {
            ModalDriver::clickButton(shown, QStringLiteral("Save"));
            QTRY_VERIFY(!shown->isBusy());
            stayedOpen = shown->isVisible();
            shown->done(9);
        });
        return dialog->exec() == 9 && stayedOpen;
    }

    // Picks folder in the folder chooser that "Change" opens; it opens at start.
    void chooseInChooser(const QString &folder, const QString &start = QString())
    {
        // The checks run when the chooser opens; start is compared only when one is given.
        ModalDriver::onNext<QFileDialog>([folder, start](QFileDialog *chooser) {
            if (!start.isEmpty())
                QCOMPARE(QDir(chooser->directory()), QDir(start));
            // Folders only (Qt gives such a chooser its own folders-only mode).
            QVERIFY(chooser->fileMode() != QFileDialog::AnyFile);
            // Each of these modes would let a file be picked rather than a folder.
            QVERIFY(chooser->fileMode() != QFileDialog::ExistingFile);
            QVERIFY(chooser->fileMode() != QFileDialog::ExistingFiles);
            QVERIFY(chooser->testOption(QFileDialog::ShowDirsOnly));
            chooser->setDirectory(folder);
            // Accepting with the directory set makes that folder the chooser's answer.
            static_cast<QDialog *>(chooser)->accept();
        });
    }
}

class ExportPathTest : public QObject
{
    Q_OBJECT

private:
    // Holds every folder and file the tests make, so nothing is left behind.
    QTemporaryDir m_root;

private slots:
    void initTestCase()
    {
        initWidgetKit();
        QVERIFY(useApplicationStyleSheet());
        QVERIFY(m_root.isValid());
        // Qt's own chooser: no platform dialog offscreen, and none wanted in a test.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    // Each test starts with no stored path, whatever an earlier test saved.
    void init() { QSettings().remove(SettingsKey::RecoverPath); }

    // A callback left pending would mean its dialog never opened.
    void cleanup() { QCOMPARE(ModalDriver::pending(), 0); }

    void firstUseShowsTheDesktop()
    {
        ExportDeployDialog dialog;
        // With nothing stored, the field shows the desktop path, is read-only and the dialog has a
        // fixed size of 680 by 300.
        QCOMPARE(pathEditOf(&dialog)->text(), SettingsEntry::instance()->desktopPath());
        QVERIFY(pathEditOf(&dialog)->isReadOnly());
        QCOMPARE(dialog.size(), QSize(680, 300));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        saveShot(&dialog, QStringLiteral("export-settings"));
    }

    void anExistingFolderIsStoredAsItIs()
    {
        auto dialog = dialogShowing(m_root.path());
        ModalDriver::onNext<ExportDeployDialog>([](ExportDeployDialog *shown) {
            ModalDriver::clickButton(shown, QStringLiteral("Save"));
        });
        // Save on an existing folder ends exec with 0 and stores the folder unchanged.
        QCOMPARE(dialog->exec(), 0);
        QCOMPARE(storedPath().toString(), m_root.path());
        // The next dialog starts from it.
        ExportDeployDialog again;
        QCOMPARE(pathEditOf(&again)->text(), m_root.path());
    }

    void saveMakesTheFolderInAnExistingOne_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "exports";
        // The stored text keeps the trailing separator, as the comparison below is on the exact
        // string.
        QTest::newRow("trailing separator") << "exports/";
    }

    void saveMakesTheFolderInAnExistingOne()
    {
        QFETCH(QString, folder);
        folder = m_root.filePath(folder);
        auto dialog = dialogShowing(folder);
        ModalDriver::onNext<ExportDeployDialog>([](ExportDeployDialog *shown) {
            QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("Save")));
        });
        QCOMPARE(dialog->exec(), 0);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(storedPath().toString(), folder);
        // Removed so the next row has to make it again.
        QVERIFY(QDir(folder).removeRecursively());
    }

    // A stored folder on a volume that is gone ("/media/<user>/USB/exports"
    // with the stick out) is not made again below the bare mount point: the
    // message names it, as plain text, and nothing is made or stored.
    void aFolderWhoseParentIsMissingIsNamedNotMade_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("folder");
        QTest::newRow("a volume that is gone") << "USB" << "USB/exports";
        QTest::newRow("two levels missing") << "exports" << "exports/2024/phone";
        // Markup in the name proves the message shows the path as plain text, escaped.
        QTest::newRow("markup in the name") << "<b>Stick</b> & co" << "<b>Stick</b> & co/exports";
    }

    void aFolderWhoseParentIsMissingIsNamedNotMade()
    {
        QFETCH(QString, volume);
        QFETCH(QString, folder);
        volume = m_root.filePath(volume);
        folder = m_root.filePath(folder);
        // One scripted answer for the one message box expected.
        MessageBoxScript script({1});
        QVERIFY(saveStaysOpen(folder));
        QCOMPARE(script.shown().size(), 1);
        const QString text = script.shown().first().text;
        // Zero-width spaces (U+200B) are stripped first, so breaks the message may place in a long
        // path do not fail the match; the path is expected HTML-escaped.
        QCOMPARE(QString(text).remove(QChar(0x200b)),
                 QStringLiteral("The folder %1 cannot be made, as the folder it would be in does not exist. Please "
                                "choose again.")
                     .arg(folder.toHtmlEscaped()));
        QCOMPARE(script.shown().first().buttons, QStringList({"OK"}));
        // The missing parent is not made, nor is anything stored.
        QVERIFY(!QFileInfo::exists(volume));
        QVERIFY(!storedPath().isValid());
    }

    void aFolderThatCannotBeMadeIsReported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("below a regular file") << "file.txt/exports";
        QTest::newRow("a regular file") << "file.txt";
        QTest::newRow("relative") << "@relative";
        // "@relative" and "@empty" are markers, turned below into a relative name and an empty
        // path.
        QTest::newRow("empty") << "@empty";
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        QFETCH(QString, path);
        // Made in every row, so the two file rows meet a regular file.
        QFile file(m_root.filePath(QStringLiteral("file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (path == "@relative")
            path = QStringLiteral("exports");
        else if (path == "@empty")
            path.clear();
        else
            path = m_root.filePath(path);

        MessageBoxScript script({1});
        QVERIFY(saveStaysOpen(path));
        QCOMPARE(script.shown().size(), 1);
        // Shown as an information box with no title, this text and a single OK.
        QCOMPARE(script.shown().first().kind, int(XMessageBox::Information));
        QCOMPARE(script.shown().first().title, QString());
        QCOMPARE(script.shown().first().text, QStringLiteral("The path is invalid, please choose again."));
        QCOMPARE(script.shown().first().buttons, QStringList({"OK"}));
        QVERIFY(!storedPath().isValid());
        // A relative name must not be made in the working folder either.
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("exports"))));
    }

    // The field is read-only for assistive tools as for the keyboard: it
    // reads read-only and never editable, offers no editable text (through
    // which the screen reader's bus sets a field's contents, and would
    // answer success), and what a tool writes is neither shown nor saved.
    // Its text can still be read and selected.
    void assistiveToolsCannotWriteThePath()
    {
        const QString kept = m_root.filePath(QStringLiteral("kept"));
        QVERIFY(QDir().mkpath(kept));
        auto dialog = dialogShowing(kept);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QLineEdit *edit = pathEditOf(dialog.get());
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(field);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Change data export path"));
        QVERIFY(field->state().readOnly);
        QVERIFY(!field->state().editable);
        QVERIFY(!field->editableTextInterface());
        QAccessibleTextInterface *text = field->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), kept);
        // Selection 1 starts at offset 1 and ends before offset 5, so it covers four characters,
        // kept.mid(1, 4).
        text->setSelection(0, 1, 5);
        QCOMPARE(edit->selectedText(), kept.mid(1, 4));
        // Where its characters lie, as the field scrolls a long path: the
        // one beside the caret is inside the field, and found there again.
        const QRect fieldRect = field->rect();
        const int count = text->characterCount();
        for (const int offset : {0, count - 1}) {
            // For the last character the caret goes to count, past it, so the field scrolls to the
            // end of a long path.
            text->setCursorPosition(offset == 0 ? 0 : count);
            // The field scrolls when it paints next.
            QTRY_VERIFY2(fieldRect.contains(text->characterRect(offset).center()), qPrintable(QString::number(offset)));
            const QRect shown = text->characterRect(offset);
            // A point a quarter of a character's width left of its centre still falls in it and
            // maps back to the same offset.
            QCOMPARE(text->offsetAtPoint(shown.center() - QPoint(shown.width() / 4, 0)), offset);
        }

        const QString elsewhere = m_root.filePath(QStringLiteral("made-up"));
        // Writing the value through accessibility changes neither the field nor path(), and keys
        // typed in are ignored as well.
        field->setText(QAccessible::Value, elsewhere);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(dialog->path(), kept);
        QTest::keyClicks(edit, QStringLiteral("typed"));
        QCOMPARE(edit->text(), kept);

        // Hidden so exec can show it again as a modal for the Save below.
        dialog->hide();
        ModalDriver::onNext<ExportDeployDialog>([](ExportDeployDialog *shown) {
            QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("Save")));
        });
        QCOMPARE(dialog->exec(), 0);
        QCOMPARE(storedPath().toString(), kept);
        // Only the shown folder is saved; the written one is never made.
        QVERIFY(!QFileInfo::exists(elsewhere));
    }

    // "Change" opens at the export folder, or at home when it is missing:
    // never at the program's working folder.
    void theChooserStartsAtTheExportFolderOrHome_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("export folder") << true;
        QTest::newRow("missing export folder") << false;
    }

    void theChooserStartsAtTheExportFolderOrHome()
    {
        QFETCH(bool, exists);
        // When exists is false, "absent" is never made, so the chooser has to fall back to home.
        const QString current = m_root.filePath(exists ? QStringLiteral("current") : QStringLiteral("absent"));
        if (exists)
            QVERIFY(QDir().mkpath(current));
        const QString picked = m_root.filePath(QStringLiteral("picked"));
        QVERIFY(QDir().mkpath(picked));
        // Guards the check: if the working folder were the expected start, opening there would
        // prove nothing.
        QVERIFY(QDir::current() != QDir(exists ? current : QDir::homePath()));
        auto dialog = dialogShowing(current);
        ModalDriver::onNext<ExportDeployDialog>(changeThen([](ExportDeployDialog *shown) {
            QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("TitleCloseButton")));
        }));
        chooseInChooser(picked, exists ? current : QDir::homePath());
        // Closed without saving, yet path() already follows the pick.
        QCOMPARE(dialog->exec(), 255);
        QCOMPARE(QDir(dialog->path()), QDir(picked));
    }

    // The folder is made on another thread: the window goes on meanwhile,
    // showing that it is busy, and ends once the folder exists.
    void theGuiThreadNeverWaitsForTheFolder()
    {
        const QString folder = m_root.filePath(QStringLiteral("slow-volume"));
        QSemaphore entered;
        QSemaphore go;
        std::atomic<bool> onGuiThread{true};
        ExportDeployDialog::setFolderMaker([&](const QString &path) {
            // Records the thread it runs on, tells the test it has begun, then waits for go.
            onGuiThread = QThread::currentThread() == qApp->thread();
            entered.release();
            // Bounded: a maker run on the GUI thread must not hang the test.
            go.tryAcquire(1, 5000);
            return QDir().mkpath(path);
        });
        // Restores the default maker even when a check below fails.
        const auto restore = qScopeGuard([] { ExportDeployDialog::setFolderMaker({}); });
        auto owned = dialogShowing(folder);
        ExportDeployDialog &dialog = *owned;
        ModalDriver::onNext<ExportDeployDialog>([&](ExportDeployDialog *shown) {
            QPushButton *save = shown->findChild<QPushButton *>(QStringLiteral("FPushButton"));
            QVERIFY(save);
            QElapsedTimer clock;
            clock.start();
            save->click();
            // Save must return long before the maker's five-second wait ends, so the maker cannot
            // have run inside the click.
            QVERIFY(clock.elapsed() < 4000);
            // Waits until the maker has started, so the busy checks below see the dialog mid-save.
            QVERIFY(entered.tryAcquire(1, 10000));
            QVERIFY(!onGuiThread);
            QVERIFY(shown->isBusy());
            QVERIFY(!save->isEnabled());
            QCOMPARE(save->text(), QStringLiteral("Saving..."));
            // While busy every button is disabled except the title close button.
            for (QPushButton *button : shown->findChildren<QPushButton *>())
                QVERIFY2(!button->isEnabled() || button->objectName() == "TitleCloseButton", qPrintable(button->text()));
            // The GUI thread turns while the folder is being made.
            bool turned = false;
            QTimer::singleShot(0, shown, [&turned] { turned = true; });
            // A queued call that runs proves the GUI thread's event loop keeps turning.
            QTRY_VERIFY(turned);
            // Nothing is stored until the folder exists.
            QVERIFY(!storedPath().isValid());
            saveShot(shown, QStringLiteral("export-settings-busy"));
            // Releases the maker; the dialog then stores the folder and exec returns 0.
            go.release();
        });
        QCOMPARE(dialog.exec(), 0);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(storedPath().toString(), folder);
    }

    // Closed while the folder is made: nothing is stored, nothing is shown.
    void closingWhileBusyKeepsTheSetting()
    {
        QSemaphore go;
        ExportDeployDialog::setFolderMaker([&go](const QString &) {
            go.tryAcquire(1, 5000);
            // Reports success once released, so only the close can keep the setting from being
            // stored.
            return true;
        });
        const auto restore = qScopeGuard([] { ExportDeployDialog::setFolderMaker({}); });
        // No answers, and no box is expected.
        MessageBoxScript script({});
        auto owned = dialogShowing(m_root.filePath(QStringLiteral("never")));
        ExportDeployDialog &dialog = *owned;
        ModalDriver::onNext<ExportDeployDialog>([&go](ExportDeployDialog *shown) {
            ModalDriver::clickButton(shown, QStringLiteral("Save"));
            QVERIFY(shown->isBusy());
            // Closed while the maker still waits, so exec returns 255.
            QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("TitleCloseButton")));
            go.release();
        });
        QCOMPARE(dialog.exec(), 255);
        // The maker runs on after the close; once it has finished, neither a stored path nor a
        // message may follow.
        QTRY_VERIFY(!dialog.isBusy());
        QVERIFY(!storedPath().isValid());
        QVERIFY(script.shown().isEmpty());
    }

    void chooserFillsThePath()
    {
        const QString picked = m_root.filePath(QStringLiteral("picked"));
        QVERIFY(QDir().mkpath(picked));
        ExportDeployDialog dialog;
        ModalDriver::onNext<ExportDeployDialog>(changeThen([](ExportDeployDialog *shown) {
            QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("Save")));
        }));
        chooseInChooser(picked);
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(QDir(pathEditOf(&dialog)->text()), QDir(picked));
        // The stored text equals the field's text exactly; both are compared to picked as QDir,
        // since the chooser may spell the path differently.
        QCOMPARE(storedPath().toString(), pathEditOf(&dialog)->text());
        QCOMPARE(QDir(storedPath().toString()), QDir(picked));
    }

    void cancelledChooserChangesNothing()
    {
        ExportDeployDialog dialog;
        const QString before = pathEditOf(&dialog)->text();
        ModalDriver::onNext<ExportDeployDialog>(changeThen([](ExportDeployDialog *shown) {
            QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("TitleCloseButton")));
        }));
        // Rejecting the chooser leaves the field as it was.
        ModalDriver::onNext<QFileDialog>([](QFileDialog *chooser) { chooser->reject(); });
        QCOMPARE(dialog.exec(), 255);
        QCOMPARE(pathEditOf(&dialog)->text(), before);
        QVERIFY(!storedPath().isValid());
    }

    void closingAfterChoosingKeepsTheSetting()
    {
        // A stored folder that closing the dialog must leave in place.
        SettingsEntry::instance()->setValue(SettingsKey::RecoverPath, m_root.path(), SettingsEntry::UserScope);
        const QString picked = m_root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(picked));
        ExportDeployDialog dialog;
        ModalDriver::onNext<ExportDeployDialog>(changeThen([](ExportDeployDialog *shown) {
            // Esc is no way out: only the close button is.
            QTest::keyClick(shown, Qt::Key_Escape);
            QVERIFY(shown->isVisible());
            QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("TitleCloseButton")));
        }));
        chooseInChooser(picked);
        QCOMPARE(dialog.exec(), 255);
        QCOMPARE(QDir(pathEditOf(&dialog)->text()), QDir(picked));
        // The field shows the pick, but only Save would store it.
        QCOMPARE(storedPath().toString(), m_root.path());
    }

    // For each notice kind, the link gives 0, OK gives 1 and the title close button 255.
    void noticeResults_data()
    {
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        for (const bool invalid : {false, true}) {
            const char *kind = invalid ? "path invalid" : "path does not exist";
            QTest::addRow("%s: link", kind) << invalid << "link" << 0;
            QTest::addRow("%s: OK", kind) << invalid << "OK" << 1;
            QTest::addRow("%s: close", kind) << invalid << "TitleCloseButton" << 255;
        }
    }

    void noticeResults()
    {
        QFETCH(bool, invalid);
        QFETCH(QString, action);
        QFETCH(int, result);
        // Both notices share PathNoticeDialog; the does-not-exist notice takes the path it names.
        QScopedPointer<PathNoticeDialog> dialog(
            invalid ? static_cast<PathNoticeDialog *>(new PathInvalidDialog)
                    : new PathDoesNotExistDialog(QDir::homePath() + QStringLiteral("/Desktop")));
        QVERIFY(!dialog->isVisible());
        // The size is fixed at 500 by 263 before the dialog is shown.
        QCOMPARE(dialog->size(), QSize(500, 263));
        const QString shot = invalid ? QStringLiteral("path-invalid") : QStringLiteral("path-does-not-exist");
        ModalDriver::onNext<PathNoticeDialog>([action, shot](PathNoticeDialog *shown) {
            QTest::keyClick(shown, Qt::Key_Escape);
            QTest::keyClick(shown, Qt::Key_Return);
            // Neither Esc nor Return closes the notice.
            QVERIFY(shown->isVisible());
            saveShot(shown, shot);
            if (action == "link") {
                QLabel *text = nullptr;
                for (QLabel *label : shown->findChildren<QLabel *>()) {
                    // The label holding a link is the one whose text contains an href; the last
                    // such label is kept.
                    if (label->text().contains(QLatin1String("href")))
                        text = label;
                }
                QVERIFY(text);
                QVERIFY(text->textInteractionFlags() & Qt::LinksAccessibleByMouse);
                // Emitted as the label would on a click; the link's target is not checked, only
                // that the notice ends with 0.
                emit text->linkActivated(QStringLiteral("#"));
            } else {
                QVERIFY(ModalDriver::clickButton(shown, action));
            }
        });
        QCOMPARE(dialog->exec(), result);
    }
};

QTEST_MAIN(ExportPathTest)
#include "exportpath_test.moc"
