// The taskbar progress as docks hear it: launcher-entry updates on a private
// session bus, started here, with a listener of its own.
#include "appevent.h"
#include "maininterfacefrm.h"
#include "maininterfacetitlefrm.h"
#include "quitsequence.h"
#include "shellinit.h"
#include "taskbarprogress.h"
#include "vlog.h"
#include "widgetkit.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace
{
    // One Update signal as the listener heard it. A property the signal left out keeps its default
    // here, -1 for progress and false for visible.
    struct Update
    {
        QString appUri;
        double progress = -1;
        bool visible = false;
    };
}

class LauncherEntryTest : public QObject
{
    Q_OBJECT

public slots:
    // Records every Update signal from any sender on the private bus, in arrival order. A missing
    // "progress" reads as -1 and a missing "progress-visible" as false. The sender's bus name and
    // object path are kept so that a test can call Query on the same entry afterwards; each new
    // signal overwrites them.
    void onUpdate(const QString &appUri, const QVariantMap &properties, const QDBusMessage &message)
    {
        m_updates.append({appUri, properties.value(QStringLiteral("progress"), -1.0).toDouble(),
                          properties.value(QStringLiteral("progress-visible")).toBool()});
        m_sender = message.service();
        m_path = message.path();
    }

private:
    // The private dbus-daemon. With --print-address=1 it writes its address as the first line on
    // standard output, which initTestCase reads.
    QProcess m_daemon;
    QString m_address;
    QList<Update> m_updates;
    QString m_sender;
    QString m_path;

    // Looks up the named connection that initTestCase opens. It is usable only between that
    // connect and the disconnect in cleanupTestCase.
    QDBusConnection listener() const { return QDBusConnection(QStringLiteral("listener")); }

    // Joins one "uri progress visible" line per update with "; ". Failed checks print it, so the
    // whole sequence heard shows up in the failure.
    QString describe() const
    {
        QStringList lines;
        for (const Update &update : m_updates)
            lines << QStringLiteral("%1 %2 %3").arg(update.appUri).arg(update.progress).arg(update.visible);
        return lines.join(QLatin1String("; "));
    }

private slots:
    // The bus starts, the address goes into the environment and the listener subscribes, all
    // before the widget kit, the shell and the log are set up and before any window is built.
    void initTestCase()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(m_daemon.waitForStarted(10000), "dbus-daemon is not installed (make test installs it)");
        // The address line may come a little after the process starts, so this polls for it.
        QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        // The program's own session bus is this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("listener"));
        QVERIFY(bus.isConnected());
        // Empty service and path match every sender and every object, so the test hears the entry
        // wherever the program publishes it.
        QVERIFY(bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                            QStringLiteral("Update"), this, SLOT(onUpdate(QString, QVariantMap, QDBusMessage))));

        initWidgetKit();
        initShell();
        vlogInit();
    }

    void cleanupTestCase()
    {
        // The listener's connection is dropped before the daemon it talks to is terminated.
        QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    // Only the updates are cleared between tests; m_sender and m_path keep their last values.
    void init() { m_updates.clear(); }

    // The device flow's backup as it reaches the window: percents, then the
    // hide when the backup ends.
    void aBackupShowsRisingProgressThenHides()
    {
        MainInterfaceFrm window;
        // The progress is a whole percent over 100, so 3.5 becomes 0.03 and both 27.0 and 27.4
        // become 0.27. The values 3, 27, 61 and 100 give four updates, and the hide gives a fifth.
        const QList<double> percents{3.5, 27.0, 27.4, 61.9, 100.0};
        for (double percent : percents)
            sendAppEvent(MainInterfaceFrm::TaskbarProgressValueEvent, percent);

        // A dock that starts meanwhile asks the entry for its state.
        QTRY_VERIFY(!m_sender.isEmpty());
        QDBusMessage query = QDBusMessage::createMethodCall(m_sender, m_path, QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                            QStringLiteral("Query"));
        // BlockWithGui keeps the event loop running while it waits, because the entry that must
        // answer lives in this same process.
        const QDBusMessage answer = listener().call(query, QDBus::BlockWithGui, 5000);
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(answer.arguments().size(), 2);
        QCOMPARE(answer.arguments().at(0).toString(), QStringLiteral("application://quenrow.desktop"));
        // The property map arrives wrapped as a D-Bus argument, so qdbus_cast unpacks it.
        const QVariantMap state = qdbus_cast<QVariantMap>(answer.arguments().at(1));
        QCOMPARE(state.value(QStringLiteral("progress")).toDouble(), 1.0);
        QCOMPARE(state.value(QStringLiteral("progress-visible")).toBool(), true);

        // Posted, not sent: the hide goes through the event loop, and the QTRY waits until a
        // hidden update arrives.
        postAppEvent(MainInterfaceFrm::TaskbarProgressVisibleEvent, false);
        QTRY_VERIFY2(!m_updates.isEmpty() && !m_updates.last().visible, qPrintable(describe()));

        // 27.0 and 27.4 are the same percent: one update for both.
        QCOMPARE(m_updates.size(), 5);
        // Every update before the last must be visible and rise strictly, within (previous, 1.0].
        // The last update is the hide and is left out of that check.
        double last = -1;
        for (int i = 0; i < m_updates.size(); ++i) {
            const Update &update = m_updates.at(i);
            QCOMPARE(update.appUri, QStringLiteral("application://quenrow.desktop"));
            if (i + 1 < m_updates.size()) {
                QVERIFY2(update.visible, qPrintable(describe()));
                QVERIFY2(update.progress > last && update.progress <= 1.0, qPrintable(describe()));
                last = update.progress;
            }
        }
        // 3.5 percent is truncated to 3, giving 0.03. QCOMPARE on doubles compares fuzzily.
        QCOMPARE(m_updates.first().progress, 0.03);
        QCOMPARE(last, 1.0);
    }

    // The process ends without destructors: the entry is hidden before.
    void quittingHidesTheProgress()
    {
        MainInterfaceFrm window;
        sendAppEvent(MainInterfaceFrm::TaskbarProgressValueEvent, 40.0);
        // Updates come over the bus, so the test polls until the first one arrives.
        QTRY_COMPARE(m_updates.size(), 1);

        // The deletion program becomes /bin/true for this quit, so nothing is deleted. The earlier
        // value is restored straight after.
        const QByteArray rubbish = qgetenv("QUENROW_RUBBISH");
        qputenv("QUENROW_RUBBISH", "/bin/true");
        bool ended = false;
        // The quit's process end only sets a flag here, so the test process lives on.
        QuitSequence::setProcessEnd([&](int) { ended = true; });
        QTest::mouseClick(window.titleFrm()->findChild<QPushButton *>(QStringLiteral("ButtonClose")), Qt::LeftButton);
        QuitSequence::setProcessEnd(nullptr);
        qputenv("QUENROW_RUBBISH", rubbish);
        QVERIFY(ended);
        // The second update is the hide that the quit sends before its end.
        QTRY_COMPARE(m_updates.size(), 2);
        QVERIFY(!m_updates.last().visible);
    }

    void withoutABusNothingIsSentAndNothingFails()
    {
        const QString none = QStringLiteral("no bus");
        {
            // A bus at a path that does not exist, so the connection never connects.
            TaskbarProgress progress(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), none));
            progress.setVisible(true);
            progress.setValue(55);
            // The properties are computed even without a bus: 55 out of 100 gives 0.55.
            QCOMPARE(progress.properties().value(QStringLiteral("progress")).toDouble(), 0.55);
            progress.setVisible(false);
            progress.flush();
            QVERIFY(!progress.isVisible());
            QCOMPARE(progress.value(), 55);
        }
        // The connection is dropped, and the test waits a moment so that a late signal could still
        // arrive before the listener is checked for silence.
        QDBusConnection::disconnectFromBus(none);
        QTest::qWait(100);
        QVERIFY(m_updates.isEmpty());
    }
};

// QTEST_MAIN builds a full application, which the main window in these tests needs.
QTEST_MAIN(LauncherEntryTest)
#include "launcherentry_test.moc"
