// A date of the address book, from the engine's text to what the contact
// view shows and what Recover writes into Contacts.csv and Contacts.vcf.
#include "contactview.h"
#include "dbrecords.h"
#include "devicedata.h"
#include "recordbuilders.h"
#include "recoverascsv.h"
#include "recoverasvcf.h"
#include "viewfixtures.h"
#include "widgetkit.h"

#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace ViewFixtures;
using DeviceData::ContactInfo;
using namespace RecordBuilders;

namespace
{
    // Returns the whole file, or an empty array if it cannot be opened, so a missing file shows up
    // as failed content checks.
    QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
}

class ContactDatesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Expected days depend on the time zone, so the run requires TZ to be UTC; in another zone
        // a time near midnight could land on a neighbouring day.
        QCOMPARE(qgetenv("TZ"), QByteArray("UTC"));
        initWidgetKit();
        DeviceData::registerMetaTypes();
        // m_dir holds every file these tests write.
        QVERIFY(m_dir.isValid());
    }

    void datesReadAsSecondsSince2001_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero is the first day") << "0" << "2001-01-01";
        QTest::newRow("one second") << "1" << "2001-01-01";
        // 43329600 seconds is 501.5 days, which is noon of 2002-05-17 counting from the start of
        // 2001.
        QTest::newRow("eight digits") << "43329600" << "2002-05-17";
        QTest::newRow("largest of eight digits") << "99999999" << "2004-03-03";
        // Both rows expect the same day, so a ninth digit alone does not change how the number is
        // read.
        QTest::newRow("nine digits") << "100000000" << "2004-03-03";
        QTest::newRow("ten digits") << "1000000000" << "2032-09-09";
        QTest::newRow("a fraction") << "43329600.5" << "2002-05-17";
        QTest::newRow("before 2001") << "-493171200" << "1985-05-17";
        QTest::newRow("without a year") << "-12517000000" << "05-09";
        // 1021593600000 milliseconds since 1970 names the same day as 43329600 seconds since 2001;
        // the next row is 43329600 times 10^9.
        QTest::newRow("milliseconds since 1970") << "1021593600000" << "2002-05-17";
        QTest::newRow("nanoseconds since 2001") << "43329600000000000" << "2002-05-17";
        QTest::newRow("nanoseconds since 2001, later") << "599529600000000000" << "2020-01-01";
        // Text that does not parse, or parses beyond any date, is shown unchanged.
        QTest::newRow("not a number stays") << "May 17" << "May 17";
        QTest::newRow("beyond any date stays") << "1e30" << "1e30";
    }

    void datesReadAsSecondsSince2001()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        STAddressBook person;
        person.first = L"Ann";
        person.birthday = stored.toStdWString();
        ContactInfo contact = convertDeviceContact(person);
        // The anniversary goes through contactDateText, so it must show the same text as the
        // birthday.
        contact.dates = DeviceData::LabelledValues{{QStringLiteral("_$!<Anniversary>!$_"), contactDateText(stored)}};
        contact.reserved2 = 2;
        QCOMPARE(contact.birthday, shown);

        ContactView view(0, DeviceData::Contacts);
        view.setDataList({QVariant::fromValue(contact)});
        // Collects the texts in column 0 of the view's field model; the joined list is printed if
        // a check fails.
        const QStringList rows = shownTexts(view.fieldModel(), 0);
        QVERIFY2(rows.contains("Birthday: " + shown), qPrintable(rows.join('|')));
        QVERIFY2(rows.contains("Anniversary: " + shown), qPrintable(rows.join('|')));

        // A folder per row: the writers never write over a file that is there.
        QTemporaryDir dir(m_dir.filePath(QStringLiteral("rowXXXXXX")));
        QVERIFY(dir.isValid());
        const QString csvPath = dir.filePath("Contacts.csv");
        {
            RecoverAsCsv csv;
            QVERIFY(csv.open(csvPath));
            QVERIFY(csv.writeContactsHeader({QVariant::fromValue(contact)}));
            // The writer closes at the end of this block, so the file is complete before it is
            // read.
            QVERIFY(csv.writeContactRow(contact));
        }
        const QByteArray table = readAll(csvPath);
        QVERIFY2(table.contains("Anniversary"), table.constData());
        // The date is written quoted between commas, so it is neither the first nor the last
        // field.
        QVERIFY2(table.contains(",\"" + shown.toUtf8() + "\","), table.constData());

        const QString vcfPath = dir.filePath("Contacts.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(vcfPath));
            QVERIFY(vcf.vcardFromContact(contact));
        }
        const QByteArray card = readAll(vcfPath);
        // The birthday is a whole BDAY line with VALUE=DATE, between CRLF line ends.
        QVERIFY2(card.contains("\r\nBDAY;VALUE=DATE:" + shown.toUtf8() + "\r\n"), card.constData());
        // The leading dot means the anniversary line carries a group prefix.
        QVERIFY2(card.contains(".X-ABDATE;TYPE=Anniversary:" + shown.toUtf8() + "\r\n"), card.constData());
    }

    void noBirthdayWritesNone()
    {
        STAddressBook person;
        person.first = L"Ann";
        const ContactInfo contact = convertDeviceContact(person);
        QVERIFY(contact.birthday.isEmpty());

        ContactView view(0, DeviceData::Contacts);
        view.setDataList({QVariant::fromValue(contact)});
        for (const QString &row : shownTexts(view.fieldModel(), 0))
            QVERIFY2(!row.startsWith("Birthday"), qPrintable(row));

        // A fixed name in the shared folder; only this test writes it.
        const QString vcfPath = m_dir.filePath("None.vcf");
        {
            RecoverAsVcf vcf;
            QVERIFY(vcf.open(vcfPath));
            QVERIFY(vcf.vcardFromContact(contact));
        }
        const QByteArray card = readAll(vcfPath);
        // No BDAY property at all, while the card still ends.
        QVERIFY2(!card.contains("BDAY"), card.constData());
        QVERIFY(card.contains("END:VCARD"));
    }

private:
    // Removed together with the test object, along with every row folder and file inside it.
    QTemporaryDir m_dir;
};

QTEST_MAIN(ContactDatesTest)
#include "contactdates_test.moc"
