/*
 * Qt Test suite for the contact view. It fills ContactView with contact records from fixtures and
 * drives it by search, filter mode, mouse clicks, key presses and accessibility actions. It then
 * checks what the list proxy, the detail field model, the name label and the picture box show, and
 * which check states reach the seeded store. ContactListModel paging and ContactLabels label text
 * are tested on their own. Before each test, init empties the shared parser store and the
 * thumbnail cache, so records seeded by one test never leak into the next.
 */
#include "contactinfodelegate.h"
#include "contactitemdelegate.h"
#include "contactlabels.h"
#include "contactlistmodel.h"
#include "contactview.h"
#include "itemroles.h"
#include "picturefiles.h"
#include "recordbuilders.h"
#include "recordlistproxymodel.h"
#include "recordrowdelegate.h"
#include "settingsentry.h"
#include "shots.h"
#include "thumbnailloader.h"
#include "viewfixtures.h"
#include "widgetkit.h"
#include "ximagebox.h"
#include "xlabel.h"

#include <QAccessible>
#include <QListView>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace ViewFixtures;
using DeviceData::ContactInfo;

namespace
{
    // Reads column 0 of the proxy, so the result is the names after filtering and sorting, in the
    // order the list shows them.
    QStringList shownNames(ContactView &view)
    {
        return shownTexts(view.proxyModel(), 0);
    }

    // The detail rows as assistive tools read them.
    QStringList detailRows(ContactView &view)
    {
        return shownTexts(view.fieldModel(), 0);
    }

    void waitForTheLoader()
    {
        // Waits up to 15 s for the singleton loader to have no pending jobs. processEvents then
        // delivers its queued results, so the view has applied them before a test grabs pixels.
        QTRY_COMPARE_WITH_TIMEOUT(ThumbnailLoader::instance()->pendingCount(), 0, 15000);
        QCoreApplication::processEvents();
    }

    // Builds a finished contact from a first and a last name. setContactNames fills the derived
    // name fields the list shows, so Amy and Leeds are listed as "Amy Leeds".
    QVariant person(const QString &first, const QString &last)
    {
        ContactInfo record;
        record.firstName = first;
        record.lastName = last;
        RecordBuilders::setContactNames(record);
        record.finished = true;
        return QVariant::fromValue(record);
    }

    // One finished record with a value in every detail list. The Work phone has an empty value,
    // and the address holds <br> breaks; both shape the expected detail rows.
    QVariant fullContact()
    {
        ContactInfo record;
        record.sortName = QStringLiteral("Ada Lovelace");
        record.organization = QStringLiteral("Analytical Engines Ltd");
        // A marker key, a label with an empty value that must yield no row, and a plain "iPhone"
        // label that maps to "iPhone Number".
        record.phones = {{QStringLiteral("_$!<Mobile>!$_"), QStringLiteral("(919) 555-0100")},
                         {QStringLiteral("_$!<Work>!$_"), QString()},
                         {QStringLiteral("iPhone"), QStringLiteral("+44 20 7946 0000")}};
        record.emails = {{QStringLiteral("_$!<Home>!$_"), QStringLiteral("ada@example.org")}};
        // The <br> breaks stay in the stored value, but the row's readable text joins the lines
        // with ", ".
        record.addresses = {{QStringLiteral("_$!<Home>!$_"), QStringLiteral("12 St James's Square<br>London<br>SW1Y 4JH")}};
        record.birthday = QStringLiteral("1815-12-10");
        record.relatedNames = {{QStringLiteral("_$!<Mother>!$_"), QStringLiteral("Anne Isabella")}};
        record.instantMessaging = {{QStringLiteral("_$!<Skype>!$_"), QStringLiteral("ada.l")}};
        record.note = QStringLiteral("Wrote the first program");
        record.finished = true;
        return QVariant::fromValue(record);
    }
}

// Tests run in slot order with init before each one. m_dir lives for the whole run and holds the
// picture files.
class ContactViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The widget kit is set up first, because the sheet and the views below depend on it.
        initWidgetKit();
        // The application's sheet, as the program loads it.
        qApp->setStyleSheet(QStringLiteral("file:///:/CSS/global.css"));
        // Registers the record metatypes so ContactInfo can travel inside the QVariant lists that
        // every test builds.
        DeviceData::registerMetaTypes();
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // seedStore and stored go through this shared store, and the thumbnail cache would
        // otherwise serve pictures decoded by an earlier test.
        DeviceParser::instance()->clearAll();
        ThumbnailLoader::instance()->clearCache();
    }

    // Paging: 250 records show 100 at first, and each fetchMore adds at most 100 more, giving 200
    // and then 250. A fourth call adds nothing.
    void pagesAHundredAtATime()
    {
        ContactListModel model;
        model.setDataList(contacts(250));
        QList<int> shown{model.rowCount()};
        for (int i = 0; i < 3; ++i) {
            model.fetchMore(QModelIndex());
            shown << model.rowCount();
        }
        // The first entry is the count before any fetch; the last two show that fetching past the
        // end is a no-op.
        QCOMPARE(shown, (QList<int>{100, 200, 250, 250}));
        QVERIFY(!model.canFetchMore(QModelIndex()));
        // The last record is reachable by index once every page is in.
        QCOMPARE(ContactListModel::contactOf(model.record(249)).sortName, QStringLiteral("Contact 249"));
    }

    // Mode 0 shows all records, 1 the existing ones and 2 the deleted ones; the third contact
    // argument marks a record deleted. The keyword is matched against names and phone values but
    // not labels, ignoring case and taken as literal text.
    void filter_data()
    {
        QTest::addColumn<QList<QVariant>>("records");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("names");
        const QList<QVariant> people{
            contact("Mobile Mary", {{"_$!<Home>!$_", "+1 555 0100"}}),
            contact("Nora", {{"_$!<Mobile>!$_", "+1 555 0199"}}),
            contact("Dot.Com", {{"_$!<Work>!$_", "12345"}}, true),
            contact("Xavier", {{"_$!<Work>!$_", "1+2"}}, true),
            contact("Zed", {{"_$!<Home>!$_", "999"}}),
        };
        // "0199" occurs only in Nora's number.
        QTest::newRow("a phone value") << people << "0199" << 0 << QStringList{"Nora"};
        // "<Mobile>" is found only inside Nora's label, and labels are not searched, so no row
        // matches.
        QTest::newRow("only a label holds it") << people << "<Mobile>" << 0 << QStringList{};
        // Only Mary's name holds "mobile"; Nora's "Mobile" sits in her label.
        QTest::newRow("the name, any case") << people << "mOBILE" << 0 << QStringList{"Mobile Mary"};
        // Taken as a pattern, "." would match every name; taken literally, only Dot.Com has one.
        QTest::newRow("a dot is a dot") << people << "." << 0 << QStringList{"Dot.Com"};
        // Taken as a pattern, "1+" would match any 1; literally, only Xavier's "1+2" holds it.
        QTest::newRow("a plus is a plus") << people << "1+" << 0 << QStringList{"Xavier"};
        // An empty keyword leaves the mode alone to decide: the two deleted records.
        QTest::newRow("deleted without keyword") << people << "" << 2 << QStringList{"Dot.Com", "Xavier"};
        // Of the deleted records, only Xavier holds an x, in any case.
        QTest::newRow("deleted with keyword") << people << "x" << 2 << QStringList{"Xavier"};
        // Among existing records, a 9 occurs in Nora's and Zed's numbers but not in Mary's "0100".
        QTest::newRow("existing with keyword") << people << "9" << 1 << QStringList{"Nora", "Zed"};
    }

    void filter()
    {
        QFETCH(QList<QVariant>, records);
        QFETCH(QString, keyword);
        QFETCH(int, mode);
        QFETCH(QStringList, names);
        ContactView view(0, DeviceData::Contacts);
        view.setDataList(records);
        // The mode and the keyword both narrow the same proxy; the expected names hold both
        // conditions at once.
        view.setFilterMode(mode);
        view.search(keyword);
        QCOMPARE(shownNames(view), names);
    }

    // Five rows per list, for eight lists, plus special cases. The tuple gives the list, a name
    // for the row tag, a table key, the key's text and the list's fallback text.
    void labels_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        using namespace ContactLabels;
        // Each list: a key of its table, a custom label inside the markers,
        // empty markers, an empty label and a plain label.
        const QList<std::tuple<int, const char *, QString, QString, QString>> lists{
            {Phones, "phones", "_$!<Mobile>!$_", "Mobile Number", "Other Number"},
            {Emails, "emails", "_$!<iCloud>!$_", "iCloud Email", "Other Email"},
            {Urls, "urls", "_$!<Homepage>!$_", "Homepage", "Other URL"},
            {Addresses, "addresses", "_$!<Work>!$_", "Work Address", "Other Address"},
            {Dates, "dates", "_$!<Anniversary>!$_", "Anniversary", "Other dates"},
            {RelatedNames, "related names", "_$!<Colleague>!$_", "Co-worker", "Other relationships"},
            {SocialProfiles, "social profiles", "_$!<SinaWeibo>!$_", "Sina Weibo", "Other social profile"},
            {InstantMessages, "instant messages", "_$!<Yahoo>!$_", "Yahoo! Messenger", "Other instant message"},
        };
        for (const auto &[list, name, key, text, fallback] : lists) {
            QTest::addRow("%s: key", name) << list << key << text;
            // A label in markers that no table knows shows the text between the markers.
            QTest::addRow("%s: custom inside", name) << list << "_$!<Cabin>!$_" << "Cabin";
            // Empty markers and an empty label both fall back to the list's "Other ..." text.
            QTest::addRow("%s: empty marker", name) << list << "_$!<>!$_" << fallback;
            QTest::addRow("%s: empty label", name) << list << "" << fallback;
            // A plain label without markers is shown unchanged.
            QTest::addRow("%s: plain label", name) << list << "Boat phone" << "Boat phone";
        }
        // A plain phone label starting with "iphone", in any case, maps to the iPhone text, even
        // with more words after it.
        QTest::newRow("phones: iphone in lower case") << int(Phones) << "iphone 15" << "iPhone Number";
        QTest::newRow("phones: IPHONE") << int(Phones) << "IPHONE" << "iPhone Number";
        QTest::newRow("phones: marker iPhone") << int(Phones) << "_$!<iPhone>!$_" << "iPhone Number";
        // Social profile keys match without markers too.
        QTest::newRow("social: plain key") << int(SocialProfiles) << "twitter" << "Twitter";
        QTest::newRow("instant: facebook marker") << int(InstantMessages) << "_$!<Facebook>!$_"
                                                  << "Facebook Messenger";
        // Markers not at the start of the label count as plain text, so the label stays as given.
        QTest::newRow("phones: markers in a longer label") << int(Phones) << "x_$!<Home>!$_" << "x_$!<Home>!$_";
    }

    void labels()
    {
        QFETCH(int, list);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // The data column holds an int, so it is cast back to the List enum.
        QCOMPARE(ContactLabels::text(ContactLabels::List(list), label), text);
    }

    // The first record is shown on load, so the field model holds Ada's rows.
    void detailRowsInOrderWithoutEmptyValues()
    {
        ContactView view(0, DeviceData::Contacts);
        view.setDataList({fullContact(), contact("Nobody")});
        // Rows come in a fixed order: company, phones, emails, addresses, birthday, related names,
        // messaging, notes. The Work phone has an empty value and gives no row, so 9 rows remain.
        QCOMPARE(detailRows(view),
                 (QStringList{"Company: Analytical Engines Ltd", "Mobile Number: (919) 555-0100",
                              "iPhone Number: +44 20 7946 0000", "Home Email: ada@example.org",
                              "Home Address: 12 St James's Square, London, SW1Y 4JH", "Birthday: 1815-12-10",
                              "Mother: Anne Isabella", "Skype: ada.l", "Notes: Wrote the first program"}));
        // The address keeps its lines; the list is as high as its rows.
        const QStringList address = view.fieldModel()->index(4, 0).data().toStringList();
        // Row 4 is the address row. Its data is a string list whose item 1 keeps the raw value
        // with <br> breaks.
        QCOMPARE(address.value(1), QStringLiteral("12 St James's Square<br>London<br>SW1Y 4JH"));
        int sum = 0;
        for (int row = 0; row < view.fieldModel()->rowCount(); ++row) {
            const int height = view.fieldModel()->index(row, 0).data(Qt::SizeHintRole).toSize().height();
            // Every row has a size hint of at least 10 px, and the hints are summed to check the
            // list's height.
            QVERIFY(height >= 10);
            sum += height;
        }
        // The three-line address row must be taller than the one-line phone row.
        QVERIFY(view.fieldModel()->index(4, 0).data(Qt::SizeHintRole).toSize().height()
                > view.fieldModel()->index(1, 0).data(Qt::SizeHintRole).toSize().height());
        // The detail list is sized to exactly RowWidth by the sum of its row heights, so it never
        // scrolls on its own.
        QCOMPARE(view.fieldList()->size(), QSize(ContactInfoDelegate::RowWidth, sum));
        QCOMPARE(view.fieldList()->accessibleName(), QStringLiteral("Details"));
        QCOMPARE(view.listView()->accessibleName(), QStringLiteral("Contacts"));

        // A contact without any value: no rows, a list of height 0.
        view.listView()->clicked(view.proxyModel()->index(1, 0));
        QCOMPARE(view.fieldModel()->rowCount(), 0);
        QCOMPARE(view.fieldList()->height(), 0);
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Nobody"));
    }

    void deletedContactIsRed()
    {
        ContactView view(0, DeviceData::Contacts);
        view.setDataList({contact("Gone", {{"_$!<Home>!$_", "123"}}, true)});
        // A deleted record is marked in red, with the same colour in the name label's sheet and in
        // the list row's foreground. The field row's third item reads "1" for this record.
        QVERIFY(view.nameLabel()->styleSheet().contains(QStringLiteral("#e73e28")));
        QCOMPARE(view.fieldModel()->index(0, 0).data().toStringList().value(2), QStringLiteral("1"));
        QCOMPARE(view.proxyModel()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor("#e73e28"));
    }

    void nameAlignment_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("right");
        // Only the name written wholly in Arabic script is expected to be right-aligned; the mixed
        // one that starts in Latin stays left.
        QTest::newRow("Arabic and spaces") << QStringLiteral(u"سارة أحمد") << true;
        QTest::newRow("Latin") << QStringLiteral("Sarah Ahmed") << false;
        QTest::newRow("mixed") << QStringLiteral(u"Sarah سارة") << false;
    }

    // Where the name is painted, not only the flag: the pane is 900 wide.
    void nameAlignment()
    {
        QFETCH(QString, name);
        QFETCH(bool, right);
        ContactView view(0, DeviceData::Contacts);
        // The window is 1300 wide, giving the 900-wide pane the comment above names.
        view.resize(1300, 600);
        view.setDataList({contact(name)});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.showCurrent();
        XLabel *label = view.nameLabel();
        QCOMPARE(bool(label->alignment() & Qt::AlignRight), right);
        const QImage shot = label->grab().toImage();
        // first starts past the right edge and last at -1, so "nothing dark" stays detectable.
        int first = shot.width(), last = -1;
        // Columns are scanned left to right. The break leaves only the inner loop, so first takes
        // the leftmost column with a pixel darker than gray 160, and last the rightmost.
        for (int x = 0; x < shot.width(); ++x) {
            for (int y = 0; y < shot.height(); ++y) {
                if (qGray(shot.pixel(x, y)) < 160) {
                    first = std::min(first, x);
                    last = x;
                    break;
                }
            }
        }
        // Some text must have been painted at all.
        QVERIFY(last > 0);
        // Right-aligned text must end within 20 px of the right edge; left-aligned text must begin
        // within 20 px of the left.
        if (right)
            QVERIFY2(shot.width() - last < 20, qPrintable(QString::number(last)));
        else
            QVERIFY2(first < 20, qPrintable(QString::number(first)));
    }

    // Ticks follow records: with a filter on, the proxy row is not the
    // store's row.
    void toggleKeepsThePaneAndWritesTheSourceRow()
    {
        // Eight contacts are seeded. In filter mode 2, rows 3 and 7 remain, as the comment on
        // setFilterMode notes.
        seedStore(DeviceData::Contacts, contacts(8));
        ContactView view(0, DeviceData::Contacts);
        view.setDataList(stored(DeviceData::Contacts));
        view.setCheckEnabled(true);
        view.resize(1000, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFilterMode(2); // rows 3 and 7
        // Changing the mode shows the first remaining row, store record 3.
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Contact 3"));
        QSignalSpy changed(&view, &AbstractDataView::checkStateChanged);

        QListView *list = view.listView();
        // Proxy row 1 here is store record 7. Clicking it checks that the tick is mapped back to
        // the source row.
        const QRect second = list->visualRect(view.proxyModel()->index(1, 0));
        const QPoint box = RecordRowDelegate::checkRect(second).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box);
        QCOMPARE(changed.count(), 1);
        // Store record 7 is ticked (2), while store record 1, the unfiltered row of the same
        // number, stays 0.
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(7)), 2);
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(1)), 0);
        // Ticking leaves the detail pane on the contact it already showed.
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Contact 3"));
        // After one tick, the view's summary state reads 1 for both arguments.
        QCOMPARE(view.checkState(true), 1);
        QCOMPARE(view.checkState(false), 1);

        // Two pixels right of and below the drawn box still tick; a right
        // click never does.
        const QRect drawn = RecordRowDelegate::checkRect(second);
        // A point 2 px right of and below the drawn box still hits it, so this second click
        // unticks record 7.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, drawn.bottomRight() + QPoint(2, 2));
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(7)), 0);
        // A right click at the box centre leaves the record unticked.
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, box);
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(7)), 0);

        // A plain click shows the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Contact 7"));
        saveShot(&view, QStringLiteral("deleted-shown"));
    }

    void partlyCheckedRecordIsUnticked()
    {
        // The record is seeded with check state 1. A click on it writes 0, not 2.
        seedStore(DeviceData::Contacts, {contact("Half", {}, false, 1)});
        ContactView view(0, DeviceData::Contacts);
        view.setDataList(stored(DeviceData::Contacts));
        // Emitting the delegate's signal directly skips the need to show the window.
        emit view.rowDelegate()->checkBoxClicked(view.proxyModel()->index(0, 0));
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(0)), 0);
    }

    void notCheckableUntilTheScanEnds()
    {
        // The record is seeded with its last fixture flag false. Until checking is enabled, a
        // click writes nothing and the item is not user-checkable.
        seedStore(DeviceData::Contacts, {contact("Early", {}, false, 0, false)});
        ContactView view(0, DeviceData::Contacts);
        view.setDataList(stored(DeviceData::Contacts));
        emit view.rowDelegate()->checkBoxClicked(view.proxyModel()->index(0, 0));
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(0)), 0);
        QVERIFY(!(view.proxyModel()->index(0, 0).flags() & Qt::ItemIsUserCheckable));
        view.setCheckEnabled(true);
        QVERIFY(view.proxyModel()->index(0, 0).flags() & Qt::ItemIsUserCheckable);
        // Once checkable, records stay so.
        view.setCheckEnabled(false);
        // Turning checking off again leaves the item checkable.
        QVERIFY(view.proxyModel()->index(0, 0).flags() & Qt::ItemIsUserCheckable);
    }

    void checkingAllWritesEveryRecord()
    {
        // In the store's order (deleted first): shown a page at a time.
        QList<QVariant> list = contacts(250);
        // stable_partition moves the deleted records to the front and keeps the order within each
        // group, matching the store's order.
        std::stable_partition(list.begin(), list.end(), [](const QVariant &r) { return DeviceData::isDeleted(r); });
        seedStore(DeviceData::Contacts, list);
        ContactView view(0, DeviceData::Contacts);
        view.setDataList(stored(DeviceData::Contacts));
        // Only the first page of 100 rows is loaded into the proxy.
        QCOMPARE(view.proxyModel()->rowCount(), 100);
        // Checking all must still write all 250 stored records, including the 150 not loaded.
        view.setAllChecked(2, true, false);
        const QList<QVariant> records = stored(DeviceData::Contacts);
        QCOMPARE(records.size(), 250);
        for (const QVariant &record : records)
            QCOMPARE(DeviceData::checkState(record), 2);
        QCOMPARE(view.checkState(false), 2);
        QCOMPARE(view.checkState(true), 2);

        // Only the shown rows once every row is loaded.
        view.setAllChecked(0, false, false);
        view.setFilterMode(2);
        view.setAllChecked(2, true, false);
        for (const QVariant &record : stored(DeviceData::Contacts))
            QCOMPARE(DeviceData::checkState(record), DeviceData::isDeleted(record) ? 2 : 0);
        QCOMPARE(view.checkState(true), 2);
        // With only the deleted records ticked, the summary reads 2 for true and 1 for false.
        QCOMPARE(view.checkState(false), 1);
    }

    void searchWithoutHitsClearsThePane()
    {
        ContactView view(0, DeviceData::Contacts);
        // Of the five fixture contacts, Contact 3 is deleted and comes first, so it is shown.
        view.setDataList(contacts(5));
        // The deleted one goes first.
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Contact 3"));
        // Records the order of the view's count and check signals during each search.
        QStringList order;
        connect(&view, &AbstractDataView::indexCountChanged, this,
                [&](int which, int count) { order << QStringLiteral("%1:%2").arg(which).arg(count); });
        connect(&view, &AbstractDataView::checkStateChanged, this, [&] { order << QStringLiteral("checks"); });
        view.search(QStringLiteral("nobody has this"));
        // A search with no hits sends counts for the three filter modes, all 0, and only then the
        // check-state signal; the pane is emptied too.
        QCOMPARE(order, (QStringList{"0:0", "1:0", "2:0", "checks"}));
        QVERIFY(view.nameLabel()->text().isEmpty());
        QCOMPARE(view.fieldModel()->rowCount(), 0);

        order.clear();
        view.search(QStringLiteral("contact 3"));
        // Contact 3 is deleted, so mode 0 (all) and mode 2 (deleted) count 1 and mode 1 (existing)
        // counts 0.
        QCOMPARE(order, (QStringList{"0:1", "1:0", "2:1", "checks"}));
        // A hit is shown with the matched text wrapped in colour markup; here the keyword covers
        // the whole name, ignoring case.
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("<font color=\"#558AF8\">Contact 3</font>"));
    }

    void modeWithoutRowsClearsThePane()
    {
        ContactView view(0, DeviceData::Contacts);
        view.setDataList({contact("Here"), contact("There")});
        // Neither contact is deleted, so mode 2 leaves no rows and the name label is emptied.
        view.setFilterMode(2);
        QCOMPARE(view.proxyModel()->rowCount(), 0);
        QVERIFY(view.nameLabel()->text().isEmpty());
        view.setFilterMode(0);
        // Back in mode 0, the first contact is shown again.
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Here"));
        // No contact of another list stays on show.
        view.setDataList({});
        QVERIFY(view.nameLabel()->text().isEmpty());
        view.setDataList({contact("Again")});
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Again"));
        // clear empties both the proxy and the label.
        view.clear();
        QVERIFY(view.nameLabel()->text().isEmpty());
        QCOMPARE(view.proxyModel()->rowCount(), 0);
    }

    void picturesComeFromTheLoader()
    {
        // The good picture is solid red at 120x120, so any red pixel later must come from it.
        const QString good = PictureFiles::writeJpeg(m_dir.filePath("face.jpg"),
                                                     PictureFiles::twoTone(QSize(120, 120), Qt::red, Qt::red));
        const QString corrupt = PictureFiles::writeCorruptJpeg(m_dir.filePath("corrupt.jpg"));
        const QString missing = m_dir.filePath("missing.jpg");
        // A pipe would hold whoever opens it: only the loader looks at it.
        const QString pipe = m_dir.filePath("pipe.jpg");
        // mkfifo returns 0 on success. Nothing ever writes to this FIFO.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ContactView view(0, DeviceData::Contacts);
        view.resize(1000, 400);
        // The last contact argument is the picture path: a good file, a corrupt file, a missing
        // file and the FIFO.
        view.setDataList({contact("Amy", {}, false, 0, true, good), contact("Broken", {}, false, 0, true, corrupt),
                          contact("Lost", {}, false, 0, true, missing), contact("Pipe", {}, false, 0, true, pipe)});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        waitForTheLoader();
        // Polls until the picture box paints red. The box holds the picture scaled to 64x64.
        QTRY_VERIFY(view.pictureBox()->grab().toImage().pixelColor(32, 32).red() > 200);
        QCOMPARE(view.pictureBox()->pixmap().size(), QSize(64, 64));

        // The row shows the decoded picture in its circle.
        const QImage shot = view.listView()->grab().toImage();
        const QRect row = view.listView()->visualRect(view.proxyModel()->index(0, 0));
        // A fixed point in row 0 that falls inside the row's picture circle must be strongly red
        // with little green.
        const QColor centre = shot.pixelColor(row.x() + 49 + 18, row.y() + 25);
        QVERIFY2(centre.red() > 200 && centre.green() < 60, qPrintable(centre.name()));
        saveShot(&view, QStringLiteral("pictures"));

        // The default picture from resources, converted so pixel data compares exactly.
        const QImage fallback = QImage(QStringLiteral(":/Images/defult-user.png")).convertToFormat(QImage::Format_ARGB32);
        // For the corrupt, missing and FIFO rows, the box shows the default picture, and the row's
        // picture point is bluer than red, so it is not the good red face.
        for (int row : {1, 2, 3}) {
            view.listView()->clicked(view.proxyModel()->index(row, 0));
            waitForTheLoader();
            QCOMPARE(view.pictureBox()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), fallback);
            const QImage rows = view.listView()->grab().toImage();
            const QRect rect = view.listView()->visualRect(view.proxyModel()->index(row, 0));
            const QColor shown = rows.pixelColor(rect.x() + 49 + 18, rect.y() + 25);
            QVERIFY2(shown.blue() > shown.red(), qPrintable(shown.name()));
        }
    }

    // The list goes in the order of the language chosen in the menu, and
    // again when it changes: a Russian reader looks for the Cyrillic names
    // first. The shown contact stays shown.
    void theListFollowsTheMenuLanguage()
    {
        // The guard removes the language setting when the test ends, even when a QCOMPARE returns
        // early.
        const auto restore = qScopeGuard([] { QSettings().remove(SettingsKey::Language); });
        QSettings().setValue(SettingsKey::Language, QStringLiteral("english"));
        const QList<QVariant> list{person("Amy", "Leeds"), person("\u042e\u043b\u0438\u044f", "\u0411\u0435\u043b\u043e\u0432\u0430"),
                                   person("Zoe", "Lee")};
        ContactView view(0, DeviceData::Contacts);
        view.setDataList(list);
        const QString yulia = QStringLiteral("\u042e\u043b\u0438\u044f \u0411\u0435\u043b\u043e\u0432\u0430");
        // In English, names sort by last name ("Lee" before "Leeds"), and the Cyrillic name comes
        // after the Latin ones. The first row is shown.
        QCOMPARE(shownNames(view), (QStringList{"Zoe Lee", "Amy Leeds", yulia}));
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Zoe Lee"));

        QSettings().setValue(SettingsKey::Language, QStringLiteral("russian"));
        QEvent change(QEvent::LanguageChange);
        // Sending LanguageChange directly makes the view re-read the setting and re-sort.
        QCoreApplication::sendEvent(&view, &change);
        // In Russian, the Cyrillic name moves to the front while Zoe Lee stays the shown contact.
        QCOMPARE(shownNames(view), (QStringList{yulia, "Zoe Lee", "Amy Leeds"}));
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Zoe Lee"));
        // The row painted as current is the shown contact's new row.
        QCOMPARE(view.rowDelegate()->currentRow(), 1);
        // A tick still reaches the contact's own record in the store's list.
        seedStore(DeviceData::Contacts, list);
        emit view.rowDelegate()->checkBoxClicked(view.proxyModel()->index(0, 0));
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(1)), 2);
    }

    // The rows still to be loaded follow the loaded ones as the list has
    // them: a long list in another language's order (the store's, sorted
    // before the menu's language changed) is shown whole, sorted; one in the
    // shown order keeps coming a page at a time.
    void aLongListInAnotherOrderIsShownWhole()
    {
        const auto restore = qScopeGuard([] { QSettings().remove(SettingsKey::Language); });
        QSettings().setValue(SettingsKey::Language, QStringLiteral("russian"));
        QList<QVariant> list;
        for (int i = 0; i < 150; ++i)
            list << person(QStringLiteral("Person %1").arg(i), QStringLiteral("Lee"));
        // 151 records with the Cyrillic one last: under Russian this store order differs from the
        // shown order.
        list << person("\u042e\u043b\u0438\u044f", "\u0411\u0435\u043b\u043e\u0432\u0430");
        ContactView view(0, DeviceData::Contacts);
        view.setDataList(list);
        // Because the orders differ, all 151 rows load at once instead of a page of 100.
        QCOMPARE(view.proxyModel()->rowCount(), 151);
        const QString yulia = QStringLiteral("\u042e\u043b\u0438\u044f \u0411\u0435\u043b\u043e\u0432\u0430");
        QCOMPARE(shownNames(view).first(), yulia);
        QCOMPARE(shownNames(view).at(1), QStringLiteral("Person 0 Lee"));
        QCOMPARE(shownNames(view).last(), QStringLiteral("Person 149 Lee"));
        QCOMPARE(view.nameLabel()->text(), yulia);

        // With the Cyrillic record moved to the front, the list already matches the Russian order,
        // so paging resumes at 100 rows.
        list.move(150, 0);
        view.setDataList(list);
        QCOMPARE(view.proxyModel()->rowCount(), 100);
        QCOMPARE(shownNames(view).first(), yulia);
    }

    void assistiveTools()
    {
        seedStore(DeviceData::Contacts, {fullContact(), contact("Bob")});
        ContactView view(0, DeviceData::Contacts);
        view.setDataList(stored(DeviceData::Contacts));
        view.setCheckEnabled(true);
        view.resize(1000, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view.listView());
        // The contact list is exposed to assistive tools as a table named "Contacts".
        QVERIFY(list && list->tableInterface());
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Contacts"));
        // Cell (1, 0) is Bob's row; it is checkable and starts unticked.
        QAccessibleInterface *bob = list->tableInterface()->cellAt(1, 0);
        QCOMPARE(bob->text(QAccessible::Name), QStringLiteral("Bob"));
        QVERIFY(bob->state().checkable);
        QVERIFY(!bob->state().checked);
        QSignalSpy changed(&view, &AbstractDataView::checkStateChanged);
        // The toggle action ticks Bob's store record and sends exactly one check-state signal.
        // QTRY allows it to arrive after the action returns.
        bob->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(1)), 2);
        QCOMPARE(changed.count(), 1);
        QVERIFY(list->tableInterface()->cellAt(1, 0)->state().checked);
        // A fresh cell interface is queried and toggled again, which unticks the record.
        list->tableInterface()->cellAt(1, 0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(1)), 0);
        // The shown contact is not changed by a tick.
        QCOMPARE(view.nameLabel()->text(), QStringLiteral("Ada Lovelace"));

        // Space ticks the current row; the arrow keys only move.
        view.listView()->setFocus();
        // Down moves the current row to Bob without ticking; Space then ticks Bob only, and Ada
        // stays 0.
        QTest::keyClick(view.listView(), Qt::Key_Down);
        QTest::keyClick(view.listView(), Qt::Key_Space);
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(1)), 2);
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Contacts).at(0)), 0);

        QAccessibleInterface *details = QAccessible::queryAccessibleInterface(view.fieldList());
        QCOMPARE(details->text(QAccessible::Name), QStringLiteral("Details"));
        // Detail cell 1 reads the Mobile row's text, the same text detailRows returns.
        QCOMPARE(details->tableInterface()->cellAt(1, 0)->text(QAccessible::Name),
                 QStringLiteral("Mobile Number: (919) 555-0100"));
        // The name label has no name of its own: its text is read.
        QAccessibleInterface *name = QAccessible::queryAccessibleInterface(view.nameLabel());
        QCOMPARE(name->text(QAccessible::Name), QStringLiteral("Ada Lovelace"));
        saveShot(&view, QStringLiteral("details"));

        // Press, after the ticks, is a click on the row: it shows the contact.
        list->tableInterface()->cellAt(1, 0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(view.nameLabel()->text(), QStringLiteral("Bob"));
    }

private:
    // Temporary folder for the picture files and the FIFO; it is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot.
QTEST_MAIN(ContactViewTest)
#include "contactview_test.moc"
