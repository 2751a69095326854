// An event's days and hours, from the engine's record through the store to
// what the calendar view and its details card show, as the phone keeps
// them. CTest runs this in UTC, in New York and in Tokyo.
#include "calendarsproxymodel.h"
#include "calendarsremindersview.h"
#include "dbrecords.h"
#include "deviceparser.h"
#include "devicedata.h"
#include "idbexecutor.h"
#include "viewfixtures.h"
#include "widgetkit.h"

#include <QDateTime>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QtTest>

using namespace ViewFixtures;

namespace
{
    // A moment in the computer's zone.
    QString local(qint64 unixSeconds)
    {
        return QDateTime::fromSecsSinceEpoch(unixSeconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
}

class EventDatesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initWidgetKit();
        DeviceData::registerMetaTypes();
    }

    void init() { DeviceParser::instance()->clearAll(); }

    void daysAsThePhoneKeepsThem_data()
    {
        QTest::addColumn<double>("start"); // seconds since 2001, as the phone stores them
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("allDay");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("ends");
        // All-day events float: midnight is read as a wall clock's.
        QTest::newRow("all day, 4 July 2023") << 710121600.0 << 710207999.0 << 1 << "_float"
                                              << "2023-07-04 00:00:00" << "2023-07-04 23:59:59";
        QTest::newRow("a birthday of 1990") << -335404800.0 << -335318401.0 << 1 << "_float"
                                            << "1990-05-17 00:00:00" << "1990-05-17 23:59:59";
        QTest::newRow("all day without a zone") << 710121600.0 << 710207999.0 << 1 << QString()
                                                << "2023-07-04 00:00:00" << "2023-07-04 23:59:59";
        // An all-day event kept in a zone: that zone's midnight.
        QTest::newRow("all day in Tokyo") << 710089200.0 << 710175599.0 << 1 << "Asia/Tokyo"
                                          << "2023-07-04 00:00:00" << "2023-07-04 23:59:59";
        QTest::newRow("floating hour") << 710155800.0 << 710159400.0 << 0 << "_float"
                                       << "2023-07-04 09:30:00" << "2023-07-04 10:30:00";
        // A moment fixed in a zone reads as the computer's clock showed it.
        QTest::newRow("a call fixed in Berlin") << 710164800.0 << 710168400.0 << 0 << "Europe/Berlin"
                                                << local(1688472000) << local(1688475600);
    }

    void daysAsThePhoneKeepsThem()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, allDay);
        QFETCH(QString, zone);
        QFETCH(QString, starts);
        QFETCH(QString, ends);
        STCalender event;
        event.summary = L"Event";
        event.startDate = start;
        event.endDate = end;
        event.allDay = allDay;
        event.startTimeZone = zone.toStdWString();
        DeviceParser *store = DeviceParser::instance();
        store->onEngineCallback(0, DBSTATUS_RECORD, DBAPP_CALENDAR, 0, &event);
        store->onEngineCallback(0, DBSTATUS_PROGRESS, DBPROGRESS_CATEGORY_END, DBAPP_CALENDAR, nullptr);

        calendarsRemindersView view(0, DeviceData::Calendars);
        view.setDataList(store->records(0, DeviceData::Calendars));
        QCOMPARE(shownTexts(view.proxyModel(), 2), QStringList {starts});
        const QStringList card = shownTexts(view.detailModel(), 0);
        QVERIFY2(card.contains("Starts: " + starts), qPrintable(card.join('|')));
        QVERIFY2(card.contains("Ends: " + ends), qPrintable(card.join('|')));
    }
};

QTEST_MAIN(EventDatesTest)
#include "eventdates_test.moc"
