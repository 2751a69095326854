/*
 * Tests the two result dialogs of an export. RecoverSuccessDialog is checked for its text, its
 * icon, the analytics label it records, its size and its layout. RecoverPathunreadabilityDialog is
 * checked for its message, its settings link and the result that link returns. setResult is called
 * with counts and, in some cases, a list of per-file failures, a log path and a stop reason. The
 * data rows show how those failures are grouped into one line per reason. The helpers find labels
 * by trait: the word-wrapped one holds the text, the one containing "href" is the link, and the
 * 50×50 one is the icon. The style sheet is loaded first so that the checked sizes and positions
 * are the ones the program shows.
 */
#include "analyticsrecorder.h"
#include "modaldriver.h"
#include "recoverpathunreadabilitydialog.h"
#include "recoversuccessdialog.h"
#include "../widgets/kitstyle.h"
#include "shots.h"
#include "widgetkit.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace
{
    QLabel *textLabelOf(QDialog &dialog)
    {
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->wordWrap())
                return label;
        }
        return nullptr;
    }

    QLabel *linkLabelOf(QDialog &dialog)
    {
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->text().contains("href"))
                return label;
        }
        return nullptr;
    }

    // Returns the pixmap of the 50×50 label as an image, or a null image when no label has that
    // size.
    QImage pictureOf(QDialog &dialog)
    {
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->size() == QSize(50, 50))
                return label->pixmap(Qt::ReturnByValue).toImage();
        }
        return QImage();
    }

    // Found by object name, so the OK button must keep the name "OkButton".
    QPushButton *okOf(QDialog &dialog)
    {
        return dialog.findChild<QPushButton *>(QStringLiteral("OkButton"));
    }

    void showDialog(QDialog &dialog)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
}

class RecoverResultDialogsTest : public QObject
{
    Q_OBJECT

private:
    AnalyticsRecorder m_analytics;

private slots:
    void initTestCase()
    {
        QVERIFY(m_analytics.start());
        initWidgetKit();
        // Sizes and positions below are checked with the application's style sheet applied.
        QVERIFY(useApplicationStyleSheet());
    }

    void cleanup() { QCOMPARE(ModalDriver::pending(), 0); }

    void resultTexts_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("succeeded");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        // The last column is the analytics label recorded for the row: AllDataSucceed, SomeFailed
        // or AllFailed.
        QTest::newRow("all") << 10 << 10 << false << "10 data restored successfully!" << "AllDataSucceed";
        // The hint line is added only when some data failed, so this text matches the row without
        // the hint.
        QTest::newRow("all, hint") << 10 << 10 << true << "10 data restored successfully!" << "AllDataSucceed";
        // 10 − 4 = 6 failures.
        QTest::newRow("some") << 10 << 4 << false << "4 data restored successful, but 6 data restored failed."
                              << "SomeFailed";
        QTest::newRow("some, hint")
            << 10 << 4 << true
            << "4 data restored successful, but 6 data restored failed.\nplease keep your device connection "
               "stable and try again later."
            << "SomeFailed";
        QTest::newRow("none") << 10 << 0 << false << "Recover failed! Please try again." << "AllFailed";
        // Nothing to write counts as full success.
        QTest::newRow("nothing to write") << 0 << 0 << false << "0 data restored successfully!" << "AllDataSucceed";
        // More written than counted: never a negative number of failures.
        QTest::newRow("more than counted") << 4 << 10 << false
                                           << "10 data restored successful, but 0 data restored failed."
                                           << "SomeFailed";
    }

    void resultTexts()
    {
        QFETCH(int, total);
        QFETCH(int, succeeded);
        QFETCH(bool, hint);
        QFETCH(QString, text);
        QFETCH(QString, label);
        RecoverSuccessDialog dialog;
        // The second argument is passed as 7 in every row.
        dialog.setResult(total, 7, succeeded, hint);
        QCOMPARE(dialog.text(), text);
        QCOMPARE(textLabelOf(dialog)->text(), text);
        QCOMPARE(textLabelOf(dialog)->textFormat(), Qt::PlainText);
        // The tick only where nothing failed.
        const QString icon = total > succeeded ? ":/Images/icon_warning.png" : ":/Images/icon_success.png";
        // Converted to the shown image's format so that pixels are compared, not storage formats.
        QCOMPARE(pictureOf(dialog), QImage(icon).convertToFormat(pictureOf(dialog).format()));
        QVERIFY(m_analytics.waitFor("RecoverRate/RecoverSuccess/" + label));
        showDialog(dialog);
        // The shot is named after the data tag: "all, hint" becomes "all-hint".
        saveShot(&dialog, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(','));
    }

    // Files that were not written: the counts, why, and where the list is.
    void reasonsOfFilesNotWritten_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("succeeded");
        QTest::addColumn<QVector<int>>("errors"); // one per file not written
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tick");
        const QString log = QStringLiteral("/home/ann/Desktop/iPhone 8_20261212/export-log.txt");
        // Added as the last line whenever a log path is given.
        const QString listed = QStringLiteral("\nThe list of these files is in \"%1\".").arg(log);
        QTest::newRow("every file written") << 90 << 90 << QVector<int>() << QString()
                                            << "90 data restored successfully!" << true;
        QTest::newRow("some not in the backup, some on a full disk")
            << 90 << 3 << (QVector<int>(84, RecoverError::SourceMissing) << QVector<int>(3, RecoverError::NotEnoughSpace))
            << log
            << "3 data restored successful, but 87 data restored failed.\n84 files are not in the backup.\n"
               "3 files could not be written: the disk is full." + listed
            << false;
        QTest::newRow("none in the backup") << 84 << 0 << QVector<int>(84, RecoverError::SourceMissing) << log
                                            << "None of the 84 data could be restored.\n84 files are not in the "
                                               "backup." + listed
                                            << false;
        // A damaged Manifest.db leaves files unfound, not missing.
        QTest::newRow("not looked up in a damaged Manifest.db")
            << 5 << 3 << QVector<int>(2, RecoverError::NotLookedUp) << log
            << "3 data restored successful, but 2 data restored failed.\n2 files could not be looked up: the "
               "backup's Manifest.db is damaged." + listed
            << false;
        // Every reason has its line.
        QTest::newRow("three reasons")
            << 9 << 3
            << QVector<int> {RecoverError::EmptySource, RecoverError::SourceMissing, RecoverError::DiskNotFound,
                             RecoverError::DiskNotFound, RecoverError::CopyFailed, RecoverError::DownloadFailed}
            << log
            << "3 data restored successful, but 6 data restored failed.\n2 files are not in the backup.\n"
               "2 files could not be written: the export folder is gone.\n2 files could not be copied." + listed
            << false;
        // Files written that are each one of several of their name in the
        // backup: every record was written, and the box says which to look at.
        const QString several = QStringLiteral("files are one of several of their name in the backup: each was "
                                               "written, and marked where its record names it.");
        QTest::newRow("written, two of several of their name")
            << 12 << 12 << QVector<int>(2, RecoverError::OneOfSeveral) << log
            << "12 data restored successfully!\n2 " + several + listed << false;
        QTest::newRow("one not in the backup, two of several of their name")
            << 12 << 11 << QVector<int> {RecoverError::OneOfSeveral, RecoverError::SourceMissing, RecoverError::OneOfSeveral}
            << log
            << "11 data restored successful, but 1 data restored failed.\n1 files are not in the backup.\n2 " + several
                   + listed
            << false;
        // The run stopped: why, and the files it did not reach.
        QTest::newRow("stopped by a full disk")
            << 500 << 440
            << (QVector<int>(3, RecoverError::NotEnoughSpace) << QVector<int>(56, RecoverError::RunStopped)
                                                              << RecoverError::CopyFailed)
            << log
            << "440 data restored successful, but 60 data restored failed.\nThe Recover stopped: the disk is full.\n"
               "3 files could not be written: the disk is full.\n56 files were not written: the Recover stopped.\n"
               "1 files could not be copied." + listed
            << false;
    }

    void reasonsOfFilesNotWritten()
    {
        QFETCH(int, total);
        QFETCH(int, succeeded);
        QFETCH(QVector<int>, errors);
        QFETCH(QString, log);
        QFETCH(QString, text);
        QFETCH(bool, tick);
        QVector<RecoverFailure> failures;
        for (int error : errors)
            failures.append({QStringLiteral("/backup/ab/ab01"), QStringLiteral("/out/App Photos/IMG_0001.JPG"),
                             RecoverError::ErrorType(error)});
        RecoverSuccessDialog dialog;
        dialog.setResult(total, total, succeeded, false, failures, log,
                         errors.contains(RecoverError::RunStopped) ? RecoverError::NotEnoughSpace : 0);
        QCOMPARE(dialog.text(), text);
        const QString icon = tick ? ":/Images/icon_success.png" : ":/Images/icon_warning.png";
        QCOMPARE(pictureOf(dialog), QImage(icon).convertToFormat(pictureOf(dialog).format()));
        showDialog(dialog);
        // Every line shows whole, above the button.
        QLabel *label = textLabelOf(dialog);
        // The label is at least as tall as its wrapped text needs, so no line is cut off.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        // The bottom of the label does not pass the top of the OK button.
        QVERIFY(label->mapTo(&dialog, QPoint(0, label->height())).y() <= okOf(dialog)->mapTo(&dialog, QPoint()).y());
        saveShot(&dialog, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(','));
    }

    void okOnlyCloses()
    {
        RecoverSuccessDialog dialog;
        dialog.setResult(3, 3, 3, false);
        // Sizes are checked before the dialog is shown, as setResult left them.
        QCOMPARE(dialog.size(), QSize(580, 220));
        QCOMPARE(okOf(dialog)->size(), QSize(120, 36));
        ModalDriver::onNext<RecoverSuccessDialog>(
            [](RecoverSuccessDialog *shown) { QVERIFY(ModalDriver::clickButton(shown, QStringLiteral("OK"))); });
        // OK ends exec with 0.
        QCOMPARE(dialog.exec(), 0);
        QVERIFY(!dialog.isVisible());
    }

    void theNoticeSaysWhatThePageGives()
    {
        RecoverPathunreadabilityDialog dialog;
        const QString text = QStringLiteral("Insufficient space, export data failed! Please ensure that there is "
                                            "more than 100MB in the disk space.");
        dialog.setMessage(text);
        QCOMPARE(dialog.text(), text);
        // This OK button is 100 wide, while the success dialog's is 120.
        QCOMPARE(okOf(dialog)->size(), QSize(100, 36));
        QCOMPARE(pictureOf(dialog),
                 QImage(":/Images/icon_information.png").convertToFormat(pictureOf(dialog).format()));
        QLabel *link = linkLabelOf(dialog);
        QVERIFY(link);
        QVERIFY(link->text().startsWith("If you wan to change the file export path, go to "));
        showDialog(dialog);
        // The link sits below the button row.
        QVERIFY(link->mapTo(&dialog, QPoint()).y() > okOf(dialog)->mapTo(&dialog, QPoint()).y());
        saveShot(&dialog, QStringLiteral("insufficient-space"));
        // Closed before exec so that exec starts from a hidden dialog.
        dialog.close();

        ModalDriver::onNext<RecoverPathunreadabilityDialog>(
            [](RecoverPathunreadabilityDialog *shown) { QVERIFY(ModalDriver::clickButton(shown, "OK")); });
        QCOMPARE(dialog.exec(), 0);
    }

    void theSettingsLinkEndsWithThree()
    {
        RecoverPathunreadabilityDialog dialog;
        dialog.setMessage(QStringLiteral("x"));
        ModalDriver::onNext<RecoverPathunreadabilityDialog>([](RecoverPathunreadabilityDialog *shown) {
            // As a keyboard user follows it: the link takes the focus, Enter opens it.
            QLabel *link = linkLabelOf(*shown);
            link->setFocus(Qt::TabFocusReason);
            QTest::keyClick(link, Qt::Key_Tab);
            // Following the link ends exec with OpenSettings instead of the OK result of 0.
            QTest::keyClick(link, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(RecoverPathunreadabilityDialog::OpenSettings));
    }
};

QTEST_MAIN(RecoverResultDialogsTest)
#include "recoverresultdialogs_test.moc"
