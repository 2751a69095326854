/*
 * Unit tests for the shell's parts, which QtTest runs in declaration order inside one application:
 * the first-paint deferral, the title bar's hover look, the home page's cards and what they tell
 * screen readers, the DPI scale, the language table, the module manager and registry, the taskbar
 * progress and the heartbeat's stall report. The first slot has to stay first. It checks that no
 * image plugin library is mapped before the window's first picture, and any earlier test that read
 * an image would map one. The module manager and registry are process-wide instances, so the tests
 * that change them set a known state first or undo their change at the end. Painting, hover,
 * deferred deletion and fallback timers all go through the event loop, which the tests drive with
 * qWait, processEvents and the QTRY macros.
 */
#include "afterfirstpaint.h"
#include "dpiscale.h"
#include "fileutils.h"
#include "heartbeat.h"
#include "homepagefrm.h"
#include "languagetable.h"
#include "maininterfacefrm.h"
#include "maininterfacetitlefrm.h"
#include "modulebasefrm.h"
#include "modulemanager.h"
#include "shellinit.h"
#include "moduleregistry.h"
#include "taskbarprogress.h"
#include "widgetkit.h"

#include "mobiledeviceobject.h"
#include "oneclickwidget.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QSignalSpy>
#include <QtTest>

namespace
{
    // Counts a widget's paint events.
    class PaintCount : public QObject
    {
    public:
        // Incremented for each paint event the filtered object receives, and read directly by the
        // tests.
        int count = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            // Returning false lets the paint go on to the widget, so counting never stops it from
            // drawing.
            return false;
        }
    };

    // Whether a library of the image plugins' folder is mapped into the process.
    bool imagePluginLoaded()
    {
        // /proc/self/maps lists every file mapped into this process, and a path holding
        // /imageformats/ means a library from that plugin folder is loaded. If the file can't be
        // opened, the result is false.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    }
}

// A page of a test's own, to tell it from the empty default.
class NamedPage : public ModuleBaseFrm
{
    Q_OBJECT
};

class ShellUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test slot, so every widget built below has the kit set up.
    void initTestCase() { initWidgetKit(); }

    // First of all, before any other test reads a picture: the image
    // plugins' libraries are loaded by nothing but their first use.
    void theWindowsFirstPictureLoadsNoImagePlugin()
    {
        // The check comes right after initShell, so shell start-up on its own must not map an
        // image plugin either.
        initShell();
        QVERIFY(!imagePluginLoaded());
        MainInterfaceFrm window;
        // As the application and onReady() dress it.
        qApp->setStyleSheet(QStringLiteral("file:///:/CSS/global.css"));
        window.setStyleSheet(readFileText(QStringLiteral(":/CSS/AppStyle.css")));
        window.setFixedSize(1240, 740);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets the exposed window finish its first paint and any queued work before the maps are
        // read again.
        QCoreApplication::processEvents();
        QVERIFY2(!imagePluginLoaded(), "a picture of the start was read by guessing its format");
        // Clears the application style sheet so the tests that follow get unstyled widgets.
        qApp->setStyleSheet(QString());
    }

    void aTitleBarButtonLightsUpUnderThePointer()
    {
        MainInterfaceTitleFrm title;
        title.resize(600, 50);
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        QWindow *window = title.windowHandle();
        // A point near the title bar's corner used to take the pointer off each button; the loop
        // verifies that no button is under it.
        const QPoint away(2, 2);
        QTest::mouseMove(window, away);
        for (const char *name : {"ButtonMenu", "ButtonMin", "ButtonClose"}) {
            auto *button = title.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button);
            // Hover state follows the synthetic mouse events through the event loop, so QTRY polls
            // until it settles before the plain picture is grabbed.
            QTRY_VERIFY(!button->underMouse());
            const QImage normal = button->grab().toImage();
            QVERIFY(!normal.isNull());
            QTest::mouseMove(window, button->mapTo(&title, button->rect().center()));
            QTRY_VERIFY2(button->underMouse(), name);
            // While hovered the button must look different, and after the pointer leaves it must
            // match the plain picture pixel for pixel.
            QVERIFY2(button->grab().toImage() != normal, name);
            QTest::mouseMove(window, away);
            QTRY_VERIFY(!button->underMouse());
            QCOMPARE(button->grab().toImage(), normal);
        }
    }

    void workWaitsForTheWindowsFirstPicture()
    {
        QWidget window;
        window.resize(200, 100);
        PaintCount paints;
        window.installEventFilter(&paints);
        int runs = 0;
        // Stays -1 until the work runs, and the paint count is recorded at that moment.
        int paintsAtRun = -1;
        runAfterFirstPaint(&window, [&] {
            ++runs;
            paintsAtRun = paints.count;
        });
        // Spinning the loop while the window is hidden must not run the work, because nothing has
        // been painted yet.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QTRY_COMPARE(runs, 1);
        // At least one paint had been counted when the work ran, so it ran after a picture and not
        // before it.
        QVERIFY(paintsAtRun > 0);
        // Once, the fallback's time passing too.
        QTest::qWait(1600);
        // A second run here would mean a fallback timer fired even though the paint had already
        // run the work.
        QCOMPARE(runs, 1);
    }

    void aWindowThatNeverShowsGetsTheWorkAfterTheFallback()
    {
        QWidget window;
        int runs = 0;
        QElapsedTimer clock;
        clock.start();
        // A 100 ms fallback; the window is never shown, so only that timer can run the work.
        runAfterFirstPaint(&window, [&] { ++runs; }, 100);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        // Allows 10 ms of timer slack below the 100 ms fallback.
        QVERIFY(clock.elapsed() >= 90);
    }

    void noWorkRunsAfterTheWindowIsGone()
    {
        auto *window = new QWidget;
        int runs = 0;
        runAfterFirstPaint(window, [&] { ++runs; }, 20);
        window->show();
        // Deleted before the event loop runs, so neither a paint nor the 20 ms fallback may reach
        // the work. The 150 ms wait gives that fallback several times its length to misfire.
        delete window;
        QTest::qWait(150);
        QCOMPARE(runs, 0);
    }

    void eachHomeCardEmitsItsOwnSignalOncePerClick_data()
    {
        // Each row picks a card by index 0 to 2, and the test expects that card to raise its own
        // spy and no other.
        QTest::addColumn<int>("card");
        QTest::newRow("device") << 0;
        QTest::newRow("iTunes") << 1;
        QTest::newRow("iCloud") << 2;
    }

    void eachHomeCardEmitsItsOwnSignalOncePerClick()
    {
        QFETCH(int, card);
        HomePageFrm home;
        QSignalSpy device(&home, &HomePageFrm::sigRecoverFromiOSDeviceClicked);
        QSignalSpy itunes(&home, &HomePageFrm::sigRecoverFromiTunesClicked);
        QSignalSpy icloud(&home, &HomePageFrm::sigRecoverFromiCloudClicked);
        OneClickWidget *widget = home.card(card);
        QVERIFY(widget);
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        // A click on the card's title reaches the card.
        QLabel *inside = nullptr;
        // The last label whose text equals the card's title is used; if none matches, the QVERIFY
        // below fails.
        for (QLabel *label : widget->findChildren<QLabel *>()) {
            if (label->text() == widget->title())
                inside = label;
        }
        QVERIFY(inside);
        QTest::mouseClick(inside, Qt::LeftButton, {}, inside->rect().center());
        const QList<int> counts {device.count(), itunes.count(), icloud.count()};
        QList<int> expected {0, 0, 0};
        // For card 1 the expected counts are {0, 1, 0}.
        expected[card] = 1;
        QCOMPARE(counts, expected);
        // Screen readers hear the card's own title and description.
        QVERIFY(!widget->title().isEmpty() && !widget->description().isEmpty());
        QCOMPARE(widget->accessibleName(), widget->title());
        QCOMPARE(widget->accessibleDescription(), widget->description());

        home.setCardEnabled(card, false);
        // The disabled card is clicked directly, and the total must still be only the one click
        // from before.
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(device.count() + itunes.count() + icloud.count(), 1);
        // A disabled card carries a graphics effect, which is removed again when the card is
        // enabled.
        QVERIFY(widget->graphicsEffect());
        home.setCardEnabled(card, true);
        QVERIFY(!widget->graphicsEffect());
    }

    void screenReadersMeetTheHomeHeadingBeforeTheCards()
    {
        HomePageFrm home;
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&home);
        QVERIFY(page);
        // At least the heading and the three cards.
        QVERIFY(page->childCount() >= 4);
        QAccessibleInterface *first = page->child(0);
        QVERIFY(first);
        QCOMPARE(first->object()->objectName(), QStringLiteral("HomeHeading"));
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Recover Your Data from iOS Device Completely"));
        // Card 0 comes right after the heading, at index 1 in reading order.
        QCOMPARE(page->indexOfChild(QAccessible::queryAccessibleInterface(home.card(0))), 1);
    }

    void homeCardsAreTheKitsCards()
    {
        HomePageFrm home;
        // Card 0 is 400 by 520 with layout kind 0; cards 1 and 2 are both 460 by 240 with kind 2.
        const QList<QSize> sizes {{400, 520}, {460, 240}, {460, 240}};
        const QList<int> kinds {0, 2, 2};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(home.card(i)->size(), sizes.at(i));
            QCOMPARE(home.card(i)->layoutKind(), kinds.at(i));
        }
        QCOMPARE(home.card(0)->title(), QStringLiteral("Recover Data from iOS Device"));
        QCOMPARE(home.card(1)->title(), QStringLiteral("Recover Data from iTunes Backup"));
        QCOMPARE(home.card(2)->description(), QStringLiteral("Support to recover data that synced to iCloud."));
    }

    void dpiToScale_data()
    {
        // The expected strings follow dpi / 96 times 0.956, never below 1. For example, 192 gives
        // 2 × 0.956 = 1.912, and 100 gives about 0.996, which is raised to 1.
        QTest::addColumn<float>("dpi");
        QTest::addColumn<QString>("scale");
        QTest::newRow("96: none") << 96.0f << "1";
        QTest::newRow("144: 1.5 x 0.956") << 144.0f << "1.434";
        QTest::newRow("100: rounds up to 1") << 100.0f << "1";
        QTest::newRow("192") << 192.0f << "1.912";
        QTest::newRow("72: never below 1") << 72.0f << "1";
        QTest::newRow("0: a screen without a size") << 0.0f << "1";
    }

    void dpiToScale()
    {
        QFETCH(float, dpi);
        QFETCH(QString, scale);
        // The text main() hands Qt.
        QCOMPARE(QString::number(double(::dpiToScale(dpi)), 'g', 6), scale);
    }

    void withoutADisplayTheDpiIs96()
    {
        // DISPLAY is saved, then unset so computeDpiScale sees no display, and it is put back only
        // if it held a value.
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        float dpi = 0;
        // With no display, the out-parameter falls back to 96 and the scale to 1.
        QCOMPARE(computeDpiScale(dpi), 1.0f);
        QCOMPARE(dpi, 96.0f);
        if (!display.isEmpty())
            qputenv("DISPLAY", display);
    }

    void languageTable_data()
    {
        // Besides the listed ids, three ids outside the table, 4, 17 and -1, all give the English
        // entry.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::newRow("5 English") << 5 << ":/translations/en-us.qm" << "Calibri" << 11;
        QTest::newRow("7 Russian") << 7 << ":/translations/ru-ru.qm" << "Calibri" << 11;
        QTest::newRow("8 German") << 8 << ":/translations/de-de.qm" << "Calibri" << 11;
        QTest::newRow("11 Portuguese") << 11 << ":/translations/pt-pt.qm" << "Calibri" << 11;
        QTest::newRow("12 Japanese") << 12 << ":/translations/ja-ja.qm" << "Microsoft Yahei" << 9;
        QTest::newRow("14 Chinese, traditional") << 14 << ":/translations/zh-tw.qm" << "Microsoft Yahei" << 9;
        QTest::newRow("15 Yahei") << 15 << ":/translations/mic-remix.qm" << "Microsoft Yahei" << 9;
        QTest::newRow("16 Calibri") << 16 << ":/translations/cal-remix.qm" << "Calibri" << 11;
        QTest::newRow("4 outside: English") << 4 << ":/translations/en-us.qm" << "Calibri" << 11;
        QTest::newRow("17 outside: English") << 17 << ":/translations/en-us.qm" << "Calibri" << 11;
        QTest::newRow("-1 outside: English") << -1 << ":/translations/en-us.qm" << "Calibri" << 11;
    }

    void languageTable()
    {
        QFETCH(int, id);
        QFETCH(QString, file);
        QFETCH(QString, family);
        QFETCH(int, points);
        const LanguageTable::Language language = LanguageTable::language(id);
        QCOMPARE(language.translationFile, file);
        QCOMPARE(language.fontFamily, family);
        QCOMPARE(language.pointSize, points);
    }

    void settingTheCurrentModuleAgainIsSilent()
    {
        ModuleManager *manager = ModuleManager::instance();
        // Sets Home before the spy exists, because the manager is shared across tests and may
        // start on any module.
        manager->setCurrent(ModuleManager::Home);
        QSignalSpy changed(manager, &ModuleManager::currentChanged);
        manager->setCurrent(ModuleManager::ITunesBackup);
        manager->setCurrent(ModuleManager::ITunesBackup);
        manager->setCurrent(ModuleManager::Home);
        manager->setCurrent(ModuleManager::Home);
        // Of the four calls, only the two that change the module emit; the repeats stay silent.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).value<ModuleManager::ModuleType>(), ModuleManager::ITunesBackup);
        QCOMPARE(changed.at(1).at(0).value<ModuleManager::ModuleType>(), ModuleManager::Home);
        QCOMPARE(manager->current(), ModuleManager::Home);
    }

    void theDefaultPageReleasesADisconnectedDeviceOnce()
    {
        ModuleBaseFrm page;
        // The QPointer clears itself when the device is destroyed, and QTRY_VERIFY waits for that
        // to happen.
        QPointer<MobileDeviceObject> device = new MobileDeviceObject;
        QSignalSpy destroyed(device.data(), &QObject::destroyed);
        page.setDeviceDisconnected(device, true);
        QVERIFY(device); // later, from the event loop
        QTRY_VERIFY(!device);
        // The device is destroyed exactly once, not a second time by the page.
        QCOMPARE(destroyed.size(), 1);
        page.setDeviceDisconnected(nullptr, false); // nothing to release
        QVERIFY(page.quit());
    }

    void theRegistryGivesEmptyPagesForUnregisteredSlots()
    {
        ModuleRegistry *registry = ModuleRegistry::instance();
        // Unregistered first, because the registry is a shared instance and something earlier may
        // have filled the slot.
        registry->unregisterPage(ModuleRegistry::ICloud);
        QVERIFY(!registry->isRegistered(ModuleRegistry::ICloud));
        QScopedPointer<ModuleBaseFrm> empty(registry->createPage(ModuleRegistry::ICloud));
        // The exact metaObject is compared, not a subclass's, so an unregistered slot must yield a
        // plain ModuleBaseFrm.
        QCOMPARE(empty->metaObject(), &ModuleBaseFrm::staticMetaObject);

        QWidget *wiredWindow = nullptr;
        ModuleBaseFrm *wiredPage = nullptr;
        // The wiring callback only records its arguments, so the test can check that wirePage
        // passes them through unchanged.
        registry->registerPage(ModuleRegistry::ICloud, [] { return new NamedPage; },
                               [&](ModuleBaseFrm *page, QWidget *window) {
                                   wiredPage = page;
                                   wiredWindow = window;
                               });
        QVERIFY(registry->isRegistered(ModuleRegistry::ICloud));
        QScopedPointer<ModuleBaseFrm> named(registry->createPage(ModuleRegistry::ICloud));
        QVERIFY(qobject_cast<NamedPage *>(named.data()));
        QWidget window;
        registry->wirePage(ModuleRegistry::ICloud, named.data(), &window);
        QCOMPARE(wiredPage, named.data());
        QCOMPARE(wiredWindow, &window);

        // A factory that gives nothing still gives a page.
        registry->registerPage(ModuleRegistry::ICloud, [] { return static_cast<ModuleBaseFrm *>(nullptr); });
        QScopedPointer<ModuleBaseFrm> fallback(registry->createPage(ModuleRegistry::ICloud));
        // The registry still hands back a page when the factory returns null.
        QVERIFY(fallback);
        // Leaves the slot empty again for later users of the shared registry.
        registry->unregisterPage(ModuleRegistry::ICloud);
    }

    void taskbarProgressKeepsItsValueInRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kept");
        // Values are clamped to the 0..100 range set below, so 150 is kept as 100 and -3 as 0.
        QTest::newRow("inside") << 42 << 42;
        QTest::newRow("above") << 150 << 100;
        QTest::newRow("below") << -3 << 0;
    }

    void taskbarProgressKeepsItsValueInRange()
    {
        QFETCH(int, value);
        QFETCH(int, kept);
        TaskbarProgress progress;
        progress.setRange(0, 100);
        progress.setValue(value);
        QCOMPARE(progress.value(), kept);
        // The progress object is never shown, and setting a value must not show it.
        QVERIFY(!progress.isVisible());
    }

    // A benchmark tells a stretch's stalls from the rest by the gaps' ends
    // on the monotonic clock, which its own clock reads too, and the
    // program's own work from the event loop's idle waits.
    void heartbeatTellsWhenEachStallEnded()
    {
        // Holds the report files, which are removed with it when the test ends.
        QTemporaryDir dir;
        Heartbeat beat;
        beat.start();
        // Lets the heartbeat run for a while before the stall is made.
        QTest::qWait(50);
        QElapsedTimer clock;
        clock.start();
        // The current time in ms since the clock's reference, comparable with the gap end times in
        // the report.
        const auto now = [&clock] { return clock.msecsSinceReference() + clock.elapsed(); };
        qint64 sleptFrom = -1;
        qint64 sleptTo = -1;
        // Posted to the event loop, so the 120 ms sleep blocks the loop's own thread inside a
        // callback.
        QTimer::singleShot(0, [&] {
            sleptFrom = now();
            QThread::msleep(120);
            sleptTo = now();
        });
        const QString path = dir.filePath(QStringLiteral("beat"));
        // The sleep's gap is the one that holds it, and a thread blocked in
        // the program's own code is not idle. Waited for in the report
        // itself: a slow build may have stalled as long before it, and a
        // wait may end with the sleep, before the heartbeat's turn.
        QString sleepLine;
        const auto findSleep = [&] {
            if (sleptTo < 0 || !beat.writeReport(path))
                return false;
            for (const QString &line : readFileText(path + QStringLiteral(".gaps")).split('\n', Qt::SkipEmptyParts)) {
                const QStringList fields = line.split(' ');
                // The checks treat a line's first field as the gap's end and its second as the
                // gap's length, so end minus length is its start. The sleep's gap must start by
                // sleptFrom and end at or after sleptTo, with 1 ms slack on each side.
                if (fields.size() == 4 && fields[0].toLongLong() - fields[1].toLongLong() <= sleptFrom + 1
                    && fields[0].toLongLong() >= sleptTo - 1)
                    sleepLine = line;
            }
            // The last matching line is the one kept.
            return !sleepLine.isEmpty();
        };
        // Polls, rewriting the report each time, until a gap that covers the sleep appears in it.
        QTRY_VERIFY(findSleep());
        // The report's main file holds only the longest gap, in ms.
        QCOMPARE(readFileText(path).trimmed().toLongLong(), beat.longestGapMs());
        for (const QString &line : readFileText(path + QStringLiteral(".gaps")).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(' ');
            QCOMPARE(fields.size(), 4);
            const qint64 gap = fields[1].toLongLong();
            const qint64 waited = fields[2].toLongLong();
            const qint64 idle = fields[3].toLongLong();
            // Every listed gap is over 20 ms, and its waited and idle parts together never exceed
            // it by more than 1 ms of rounding.
            QVERIFY(gap > 20);
            QVERIFY(waited >= 0 && idle >= 0 && waited + idle <= gap + 1);
        }
        const qint64 gap = sleepLine.section(' ', 1, 1).toLongLong();
        // At least the 120 ms of the sleep must count as not idle; for example, a 130 ms gap may
        // show at most 10 ms of idle time.
        QVERIFY2(sleepLine.section(' ', 3, 3).toLongLong() <= gap - 120, qPrintable(sleepLine));
    }
};

// QTEST_MAIN builds a QApplication, which the widget tests need.
QTEST_MAIN(ShellUnitsTest)
#include "shellunits_test.moc"
