/*
 * Tests RecoverProgressDialog on its own: how item names are shortened and joined into the detail
 * line, how the counter and bar follow setProgress, how a flood of updates is held back to one
 * refresh per RefreshMs and flushed by setFinished, how close and Escape ask before a running
 * export stops, and how the moving dots behave. The helpers find the dialog's parts by their
 * traits, not by object names: the counter is the right-aligned label, the detail is the visible
 * plain-text label of minimum height 40, and the dots are the label fixed at 50 wide. Each case
 * begins a run with restart(); showRunning also shows the dialog and waits until it is on screen.
 * A question box is answered by a ModalDriver handler armed before the call that opens it, and
 * cleanup fails the case if any handler was left unused.
 */
#include "modaldriver.h"
#include "recoverprogressdialog.h"
#include "shots.h"
#include "widgetkit.h"
#include "xlabel.h"
#include "xmessagebox.h"
#include "xprogressbar.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace
{
    // Searches recursively, so labels nested in child widgets count too.
    QList<XLabel *> labelsOf(RecoverProgressDialog &dialog)
    {
        return dialog.findChildren<XLabel *>(QString(), Qt::FindChildrenRecursively);
    }

    // The first label aligned right and vertically centred is taken as the counter. Returns an
    // empty string when no label matches.
    QString counterOf(RecoverProgressDialog &dialog)
    {
        for (XLabel *label : labelsOf(dialog)) {
            if (label->alignment() == (Qt::AlignRight | Qt::AlignVCenter))
                return label->text();
        }
        return QString();
    }

    // Returns null when no label matches all three traits, including being visible within the
    // dialog.
    XLabel *detailOf(RecoverProgressDialog &dialog)
    {
        for (XLabel *label : labelsOf(dialog)) {
            if (label->textFormat() == Qt::PlainText && label->minimumHeight() == 40 && label->isVisibleTo(&dialog))
                return label;
        }
        return nullptr;
    }

    XProgressBar *barOf(RecoverProgressDialog &dialog)
    {
        return dialog.findChild<XProgressBar *>();
    }

    void showRunning(RecoverProgressDialog &dialog)
    {
        // Starts a new run before showing, as the page does for each export.
        dialog.restart();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
}

class RecoverProgressDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initWidgetKit(); }
    void cleanup() { QCOMPARE(ModalDriver::pending(), 0); }

    void itemsAreShortened_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        // 14 UTF-16 units are shown whole. The 20-unit name becomes its first 5 units, "...", and
        // its last 8 units ("IMG_0" + "..." + "ted.HEIC").
        QTest::newRow("14 whole") << "IMG_0001.HEIC1" << "IMG_0001.HEIC1";
        QTest::newRow("20 cut") << "IMG_0001_edited.HEIC" << "IMG_0...ted.HEIC";
        // The four UTF-8 bytes become one surrogate pair at units 4 and 5. A 5-unit head would end
        // between the two halves, so the head keeps the whole pair and is 6 units long.
        QTest::newRow("a pair never split") << QString::fromUtf8("abcd\xF0\x9F\x98\x80" "efghijklmnopqrs")
                                            << QString::fromUtf8("abcd\xF0\x9F\x98\x80...lmnopqrs");
    }

    void itemsAreShortened()
    {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        QCOMPARE(RecoverProgressDialog::shortenedItem(item), shown);

        RecoverProgressDialog dialog;
        dialog.restart();
        dialog.setFileProcess(item, QString(), QString());
        // setFinished(true) flushes the pending values, so the detail can be read without waiting
        // for the refresh timer.
        dialog.setFinished(true);
        // The empty category and count leave blanks, giving two spaces before the name and one
        // after it.
        QCOMPARE(detailOf(dialog)->text(), QStringLiteral("Exporting data  %1 ").arg(shown));
    }

    void theDetailLineKeepsWhatIsNotReplaced()
    {
        RecoverProgressDialog dialog;
        dialog.restart();
        dialog.setFileProcess(QStringLiteral("a.jpg"), QStringLiteral("(3/9)"), QStringLiteral("Photos"));
        // Empty strings keep the previous category and count, so only the name changes.
        dialog.setFileProcess(QStringLiteral("b.jpg"), QString(), QString());
        dialog.setFinished(true);
        QCOMPARE(detailOf(dialog)->text(), QStringLiteral("Exporting data Photos ,b.jpg (3/9)"));
        // false clears the name and the count but keeps the category; true also clears the
        // category.
        dialog.clearFileProcess(false);
        dialog.setFinished(true);
        QCOMPARE(detailOf(dialog)->text(), QStringLiteral("Exporting data Photos  "));
        dialog.clearFileProcess(true);
        dialog.setFinished(true);
        // Still longer than 7 characters: shown.
        QCOMPARE(detailOf(dialog)->text(), QStringLiteral("Exporting data   "));
        // A file name is shown as it stands.
        dialog.setFileProcess(QStringLiteral("<img src=x>"), QString(), QString());
        dialog.setFinished(true);
        // Plain text, so "<img src=x>" is shown as characters and never loaded as an image.
        QCOMPARE(detailOf(dialog)->textFormat(), Qt::PlainText);
    }

    void progressWithTotals_data()
    {
        QTest::addColumn<double>("processed");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("bar");
        // The bar runs from 0 to 1000: 5/10 gives 500, and 1234567/2000000 ≈ 0.617 gives 617.
        QTest::newRow("half") << 5.0 << 10.0 << "5/10" << 500;
        // A total of 0 gives 0 instead of a division by zero.
        QTest::newRow("no total") << 0.0 << 0.0 << "0/0" << 0;
        QTest::newRow("millions") << 1234567.0 << 2000000.0 << "1234567/2000000" << 617;
        // 12/10 is capped at 1000, while the counter still shows 12/10.
        QTest::newRow("more than the total") << 12.0 << 10.0 << "12/10" << 1000;
    }

    void progressWithTotals()
    {
        QFETCH(double, processed);
        QFETCH(double, total);
        QFETCH(QString, counter);
        QFETCH(int, bar);
        RecoverProgressDialog dialog;
        dialog.restart();
        // restart resets the counter to 0/0.
        QCOMPARE(counterOf(dialog), QStringLiteral("0/0"));
        dialog.setProgress(processed, total, 0);
        // Compared with QTRY because the counter changes only on the next refresh tick, not inside
        // setProgress.
        QTRY_COMPARE(counterOf(dialog), counter);
        QCOMPARE(barOf(dialog)->value(), bar);
    }

    void aFloodIsShownAtTwentyFramesASecond()
    {
        RecoverProgressDialog dialog;
        showRunning(dialog);
        QSignalSpy barUpdates(barOf(dialog), &XProgressBar::valueChanged);
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 1; i <= 10000; ++i) {
            dialog.setProgress(i, 10000, i);
            dialog.setFileProcess(QStringLiteral("file%1.jpg").arg(i), QString(), QStringLiteral("Photos"));
            // Processing events every 500 updates lets the refresh timer fire while updates keep
            // coming.
            if (i % 500 == 0)
                QCoreApplication::processEvents();
        }
        QTRY_COMPARE(counterOf(dialog), QStringLiteral("10000/10000"));
        QCOMPARE(barOf(dialog)->value(), 1000);
        QCOMPARE(detailOf(dialog)->text(), QStringLiteral("Exporting data Photos ,file10000.jpg "));
        // At most one bar change per RefreshMs of elapsed time, plus 2 for the first and last. For
        // example, 1000 ms at 50 ms allows 22.
        QVERIFY2(barUpdates.count() <= elapsed.elapsed() / RecoverProgressDialog::RefreshMs + 2,
                 qPrintable(QStringLiteral("%1 updates in %2 ms").arg(barUpdates.count()).arg(elapsed.elapsed())));
        saveShot(&dialog, "running");
    }

    void finishingShowsTheLastValuesAtOnce()
    {
        RecoverProgressDialog dialog;
        dialog.restart();
        dialog.setProgress(3, 4, 3);
        // setProgress alone shows nothing yet; the counter is still 0/0.
        QCOMPARE(counterOf(dialog), QStringLiteral("0/0"));
        dialog.setFinished(true);
        // Finishing applies 3/4 at once, and the bar shows 3/4 × 1000 = 750.
        QCOMPARE(counterOf(dialog), QStringLiteral("3/4"));
        QCOMPARE(barOf(dialog)->value(), 750);
    }

    void closingAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Cancel") << "Cancel" << false;
        // An empty answer closes the box with done(0) without pressing a button; this must keep
        // the export running, as Cancel does.
        QTest::newRow("the question closed") << "" << false;
        QTest::newRow("Yes") << "Yes" << true;
    }

    void closingAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        RecoverProgressDialog dialog;
        showRunning(dialog);
        QSignalSpy closed(&dialog, &RecoverProgressDialog::sigDlgClosed);
        QString asked;
        ModalDriver::onNext<XMessageBox>([&](XMessageBox *box) {
            asked = box->text();
            if (answer.isEmpty())
                box->done(0);
            else
                QVERIFY(ModalDriver::clickButton(box, answer));
        });
        // While a run is going on, close() first opens the question, and the handler answers it.
        dialog.close();
        QCOMPARE(asked, QStringLiteral("Exporting data, are you sure you want to stop?"));
        QCOMPARE(dialog.isVisible(), !closes);
        // sigDlgClosed is emitted only when the dialog really closes.
        QCOMPARE(closed.count(), closes ? 1 : 0);
    }

    void escapeAsksToo()
    {
        RecoverProgressDialog dialog;
        showRunning(dialog);
        QSignalSpy closed(&dialog, &RecoverProgressDialog::sigDlgClosed);
        ModalDriver::onNext<XMessageBox>([](XMessageBox *box) { QVERIFY(ModalDriver::clickButton(box, "Cancel")); });
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(closed.count(), 0);
    }

    void theExportEndingDuringTheQuestionClosesOnce()
    {
        RecoverProgressDialog dialog;
        showRunning(dialog);
        QSignalSpy closed(&dialog, &RecoverProgressDialog::sigDlgClosed);
        QPointer<XMessageBox> question;
        ModalDriver::onNext<XMessageBox>([&](XMessageBox *box) {
            question = box;
            // What the page does on sigRecoverOver.
            dialog.setFinished(true);
            dialog.close();
        });
        dialog.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!dialog.isVisible());
        // The question is gone: either it was deleted, which nulls the QPointer, or it is hidden.
        QVERIFY(!question || !question->isVisible());

        // The next run may close again, once.
        showRunning(dialog);
        dialog.setFinished(true);
        dialog.close();
        dialog.close();
        QCOMPARE(closed.count(), 2);
    }

    void finishedClosesWithoutAsking()
    {
        RecoverProgressDialog dialog;
        showRunning(dialog);
        QSignalSpy closed(&dialog, &RecoverProgressDialog::sigDlgClosed);
        // A finished run closes without a question.
        dialog.setFinished(true);
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void dotsMoveAndNamesAreRead()
    {
        RecoverProgressDialog dialog;
        showRunning(dialog);
        // The dialog carries the accessible name, and its labels carry none.
        QCOMPARE(dialog.accessibleName(), QStringLiteral("Exporting data"));
        for (XLabel *label : labelsOf(dialog))
            QVERIFY(label->accessibleName().isEmpty());
        XLabel *dots = nullptr;
        for (XLabel *label : labelsOf(dialog)) {
            // The dots label is fixed at exactly 50 pixels wide.
            if (label->minimumWidth() == 50 && label->maximumWidth() == 50)
                dots = label;
        }
        QVERIFY(dots);
        QCOMPARE(dots->text(), QStringLiteral("..."));
        QTRY_COMPARE_WITH_TIMEOUT(dots->text(), QStringLiteral("..."), 2000);
        // Within 2 s the dots grow to four, which shows the timer runs while the dialog is
        // visible.
        QTRY_COMPARE_WITH_TIMEOUT(dots->text(), QStringLiteral("...."), 2000);

        // Hidden, they stand still: each change would be told to assistive
        // tools for as long as the program runs.
        dialog.hide();
        const QString still = dots->text();
        // Waits three dot periods while the dialog is hidden. The text must not change.
        QTest::qWait(3 * RecoverProgressDialog::DotsMs);
        QCOMPARE(dots->text(), still);
        dialog.show();
        // Once the dialog is shown again, the dots move again.
        QTRY_VERIFY_WITH_TIMEOUT(dots->text() != still, 2000);
    }
};

QTEST_MAIN(RecoverProgressDialogTest)
#include "recoverprogressdialog_test.moc"
