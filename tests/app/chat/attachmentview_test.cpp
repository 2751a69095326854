// The chat attachment view: its row of buttons and its four pages.
#include "attachmentheadview.h"
#include "attachmenttableview.h"
#include "chatfixtures.h"
#include "chatinit.h"
#include "csortfilterproxymodel.h"
#include "docsv1tableview.h"
#include "medialistmodel.h"
#include "mediav1tableview.h"
#include "shots.h"
#include "widgetkit.h"

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using VxLineAttachment::AttachmentHeadView;
using ChatFixtures::initChatTests;

Q_DECLARE_METATYPE(QList<int>)

namespace
{
    // The category every test stores and views under, unless a data row gives another.
    constexpr int Owner = DeviceData::WhatsAppAttachment;

    // A media record with a path under /nowhere/, so no file is ever found for it; the tick state
    // is set on the wrapped QVariant, and tests pass kind 2 for photos and 0 for videos.
    QVariant media(const QString &name, int kind, bool deleted = false, int state = 0)
    {
        DeviceData::MediaInfo info;
        info.name = name;
        info.path = QStringLiteral("/nowhere/") + name;
        info.mediaKind = quint16(kind);
        info.deleted = deleted;
        info.finished = true;
        QVariant record = QVariant::fromValue(info);
        DeviceData::setCheckState(record, state);
        return record;
    }

    // A document record built the same way as media(), with a fixed size text, used for the audio
    // and documents pages.
    QVariant document(const QString &name, bool deleted = false, int state = 0)
    {
        DeviceData::DocumentInfo info;
        info.name = name;
        info.path = QStringLiteral("/nowhere/") + name;
        info.sizeText = QStringLiteral("1KB");
        info.deleted = deleted;
        info.finished = true;
        QVariant record = QVariant::fromValue(info);
        DeviceData::setCheckState(record, state);
        return record;
    }

    // The store's attachment lists of the category, by kind.
    void storeAttachments(const QMap<int, QList<QVariant>> &lists, int owner = Owner)
    {
        // One call per kind, in the map's key order; owner lets the same lists go under the LINE
        // category in the data-driven test.
        for (auto it = lists.cbegin(); it != lists.cend(); ++it)
            DeviceParser::instance()->setSessionRecords(owner, it.key(), it.value());
    }

    // The record with its file at path.
    template <typename Info>
    QVariant withPath(QVariant record, const QString &path)
    {
        // Info must be the type the record holds; the record comes in by value, so the caller's
        // copy keeps its old path.
        Info info = record.value<Info>();
        info.path = path;
        return QVariant::fromValue(info);
    }

    // Pages 0 and 1 are tiles of MediaV1TableView and pages 2 up to PageCount are DocsV1TableView,
    // so the casts rely on that order; the counts come back in page order, e.g. {2, 1, 1, 2} in
    // kindsChooseThePage.
    QList<int> recordCounts(AttachmentTableView &view)
    {
        QList<int> counts;
        for (int page = 0; page < 2; ++page)
            counts << static_cast<MediaV1TableView *>(view.page(page))->recordCount();
        for (int page = 2; page < AttachmentTableView::PageCount; ++page)
            counts << static_cast<DocsV1TableView *>(view.page(page))->recordCount();
        return counts;
    }

    // The colour in the middle of a button's left edge, inside its border.
    QColor fillOf(QPushButton *button)
    {
        // x = 6 is a few pixels in from the left edge to miss the border, and the middle row
        // avoids the rounded corners, so the pixel is the fill actually drawn.
        const QImage image = button->grab().toImage();
        return image.pixelColor(6, image.height() / 2);
    }
}

class AttachmentViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initChatTests();
    }

    // Runs before every test function and every data row, so records stored by one never show in
    // the next.
    void init() { DeviceParser::instance()->clearAll(); }

    // The head's four buttons: labels, fixed 128 x 32 size, object name, the first selected by
    // default in blue with the rest white, and what a click signals.
    void headButtons()
    {
        AttachmentHeadView head;
        head.resize(700, 62);
        head.show();
        QVERIFY(QTest::qWaitForWindowExposed(&head));
        QStringList texts;
        for (int i = 0; i < AttachmentHeadView::ButtonCount; ++i) {
            texts << head.button(i)->text();
            QCOMPARE(head.button(i)->size(), QSize(128, 32));
            QCOMPARE(head.button(i)->objectName(), QStringLiteral("AttachmentHeadViewButton"));
        }
        QCOMPARE(texts, (QStringList{"Photos", "Videos", "Audios", "Documents"}));
        QCOMPARE(head.height(), 62);
        QCOMPARE(head.currentIndex(), 0);
        QVERIFY(head.button(0)->isChecked());
        // The fill is read from the grabbed pixels, not from a property, so it tests what is
        // painted.
        QCOMPARE(fillOf(head.button(0)), QColor(QStringLiteral("#558AF8")));
        QCOMPARE(fillOf(head.button(1)), QColor(Qt::white));

        QSignalSpy clicked(&head, &AttachmentHeadView::clickedAttachmentType);
        QTest::mouseClick(head.button(2), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.last().first().toInt(), 2);
        QCOMPARE(head.currentIndex(), 2);
        // Selected once the mouse is up, and only that one.
        QCOMPARE(fillOf(head.button(2)), QColor(QStringLiteral("#558AF8")));
        QCOMPARE(fillOf(head.button(0)), QColor(Qt::white));
        QVERIFY(head.button(2)->isChecked());
        QVERIFY(!head.button(0)->isChecked());

        // The selected one again: it stays selected and says so again.
        QTest::mouseClick(head.button(2), Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.last().first().toInt(), 2);
        QVERIFY(head.button(2)->isChecked());
        QCOMPARE(fillOf(head.button(2)), QColor(QStringLiteral("#558AF8")));
        // saveShot must hand back a non-empty result for the screenshot of the head.
        QVERIFY(!saveShot(&head, QStringLiteral("head")).isEmpty());

        // Index 7 is past the four buttons: nothing changes and the current index stays 2.
        head.setButtonSelected(7, true);
        QCOMPARE(head.currentIndex(), 2);
    }

    // Image kind goes to page 0, video to 1, audio to 2, and every other kind (12 and 7 here) to
    // page 3.
    void kindsChooseThePage()
    {
        // Two photos, one video, one audio and two records of other kinds, which gives page counts
        // {2, 1, 1, 2}.
        storeAttachments({{DeviceData::ImageKind, {media("a.jpg", 2), media("b.jpg", 2)}},
                          {DeviceData::VideoKind, {media("c.mov", 0)}},
                          {DeviceData::AudioKind, {document("d.m4a")}},
                          {12, {document("e.pdf")}},
                          {7, {document("f.zip")}}});
        AttachmentTableView view(Owner);
        QSignalSpy changed(&view, &AbstractDataView::checkStateChanged);
        // The list handed in is not used: the pages come from the store.
        view.setDataList({media("ignored.jpg", 2)});
        // Filling the pages emits checkStateChanged exactly once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(recordCounts(view), (QList<int>{2, 1, 1, 2}));
        // A record of any other kind goes to the documents page.
        view.appendItemByKind(7, document("g.doc"));
        // The three appends add one to documents (kind 7), photos and audios: {2, 1, 1, 2} becomes
        // {3, 1, 2, 3}.
        view.appendItemByKind(DeviceData::ImageKind, media("h.jpg", 2));
        view.appendItemByKind(DeviceData::AudioKind, document("i.mp3"));
        QCOMPARE(recordCounts(view), (QList<int>{3, 1, 2, 3}));
        // Kind 5 has no page of its own, so it falls to the documents page, 3.
        QCOMPARE(AttachmentTableView::pageOfKind(5), 3);
        QCOMPARE(AttachmentTableView::pageOfKind(DeviceData::VideoKind), 1);
        // Ticks are enabled first so the page accepts the setAllChecked call below.
        view.setCheckEnabled(true);
        // A tick on the documents page reaches the store's list of its kind.
        view.page(3)->setAllChecked(2, false, true);
        // One page holds two store lists, kinds 12 and 7, and both must see the tick.
        for (int kind : {12, 7})
            for (const QVariant &record : DeviceParser::instance()->sessionRecords(Owner, kind))
                QCOMPARE(DeviceData::checkState(record), 2);
    }

    // Per-record tick states go in, the combined state comes out: 0 when none are ticked or there
    // are no records, 2 when all are, 1 for any mix, e.g. photos {2, 2} with videos {0} gives 1.
    void combinedCheckState_data()
    {
        QTest::addColumn<QList<int>>("photos");
        QTest::addColumn<QList<int>>("videos");
        QTest::addColumn<int>("state");
        QTest::newRow("photos all ticked, videos none") << QList<int>{2, 2} << QList<int>{0} << 1;
        QTest::newRow("only photos, all ticked") << QList<int>{2, 2} << QList<int>{} << 2;
        QTest::newRow("photos partly") << QList<int>{2, 0} << QList<int>{} << 1;
        QTest::newRow("both all ticked") << QList<int>{2} << QList<int>{2} << 2;
        QTest::newRow("none ticked") << QList<int>{0} << QList<int>{0} << 0;
        QTest::newRow("no records") << QList<int>{} << QList<int>{} << 0;
    }

    void combinedCheckState()
    {
        QFETCH(QList<int>, photos);
        QFETCH(QList<int>, videos);
        QFETCH(int, state);
        QMap<int, QList<QVariant>> lists;
        // An empty column stores no list at all for that kind, since the map entry is only made
        // inside the loop.
        for (int i = 0; i < photos.size(); ++i)
            lists[DeviceData::ImageKind] << media(QStringLiteral("p%1.jpg").arg(i), 2, false, photos.at(i));
        for (int i = 0; i < videos.size(); ++i)
            lists[DeviceData::VideoKind] << media(QStringLiteral("v%1.mov").arg(i), 0, false, videos.at(i));
        storeAttachments(lists);
        AttachmentTableView view(Owner);
        // An empty list is enough: the pages are filled from the store.
        view.setDataList({});
        QCOMPARE(view.checkState(false), state);
    }

    void countsOfThePageOnShow()
    {
        // One of two photos and two of three videos are deleted, so the video page has 3 in all, 1
        // existing and 2 deleted.
        storeAttachments({{DeviceData::ImageKind, {media("a.jpg", 2), media("b.jpg", 2, true)}},
                          {DeviceData::VideoKind, {media("c.mov", 0), media("d.mov", 0, true), media("e.mov", 0, true)}}});
        AttachmentTableView view(Owner);
        view.resize(900, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setDataList({});
        view.setCheckEnabled(true);
        // Spied only after the pages are filled, so just the counts caused below are seen.
        QSignalSpy counts(&view, &AbstractDataView::indexCountChanged);
        // The videos page, not on show, counts again: nothing is told.
        view.page(1)->setFilterMode(2);
        view.page(1)->search(QStringLiteral("d"));
        QCOMPARE(counts.count(), 0);
        // The photos page on show: its counts are told.
        view.page(0)->search(QStringLiteral("a"));
        QVERIFY(counts.count() > 0);
        counts.clear();

        // Videos chosen: the three counts of that page.
        QTest::mouseClick(view.headView()->button(1), Qt::LeftButton);
        QCOMPARE(view.currentPage(), 1);
        // One signal per filter of the chosen page, as index and count pairs: (0, 3), (1, 1), (2,
        // 2) from the video list above.
        QCOMPARE(counts.count(), 3);
        QCOMPARE(counts.at(0), (QList<QVariant>{0, 3}));
        QCOMPARE(counts.at(1), (QList<QVariant>{1, 1}));
        QCOMPARE(counts.at(2), (QList<QVariant>{2, 2}));
        // The button already chosen, again: the page stays.
        QTest::mouseClick(view.headView()->button(1), Qt::LeftButton);
        QCOMPARE(view.currentPage(), 1);
        QTest::mouseClick(view.headView()->button(0), Qt::LeftButton);
        QCOMPARE(view.currentPage(), 0);
        // Waits 300 ms before the screenshot of the whole view.
        QTest::qWait(300);
        QVERIFY(!saveShot(&view, QStringLiteral("attachments")).isEmpty());
    }

    // Runs the next test once for each category that has attachments.
    void attachmentsNotInTheBackupSaySo_data()
    {
        QTest::addColumn<int>("owner");
        QTest::newRow("WhatsApp") << int(DeviceData::WhatsAppAttachment);
        QTest::newRow("LINE") << int(DeviceData::LineAttachment);
    }

    // On every page, a tile or row whose file is not here says so to
    // assistive tools before anything is recovered; one whose file is here
    // does not.
    void attachmentsNotInTheBackupSaySo()
    {
        QFETCH(int, owner);
        // The folder and what is written into it are removed when the test ends.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A real PNG so a thumbnail can be made from it; the audio and zip files only need to
        // exist, with four bytes each.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(dir.filePath("here.png"), "PNG"));
        for (const char *name : {"here.m4a", "here.zip"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("data");
        }
        // gone/ is never created, so no path under it has a file.
        const QString gone = dir.filePath("gone/");
        using DeviceData::DocumentInfo;
        using DeviceData::MediaInfo;
        // Each page gets a record whose file is missing, and pages 0, 2 and 3 also one whose file
        // exists; documents mix kinds 12 and 7.
        storeAttachments({{DeviceData::ImageKind,
                           {withPath<MediaInfo>(media("here.png", 2), dir.filePath("here.png")),
                            withPath<MediaInfo>(media("IMG_0177.JPG", 2), gone + "IMG_0177.JPG")}},
                          {DeviceData::VideoKind, {withPath<MediaInfo>(media("IMG_0178.MOV", 0), gone + "IMG_0178.MOV")}},
                          {DeviceData::AudioKind,
                           {withPath<DocumentInfo>(document("here.m4a"), dir.filePath("here.m4a")),
                            withPath<DocumentInfo>(document("gone.m4a"), gone + "gone.m4a")}},
                          {12, {withPath<DocumentInfo>(document("gone.pdf"), gone + "gone.pdf")}},
                          {7, {withPath<DocumentInfo>(document("here.zip"), dir.filePath("here.zip"))}}},
                         owner);
        AttachmentTableView view(owner);
        view.resize(900, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setDataList({});
        // The description of the record of that name on a page, once shown.
        auto description = [&](int page, const QString &name) {
            if (view.currentPage() != page)
                QTest::mouseClick(view.headView()->button(page), Qt::LeftButton);
            const bool tiles = page < 2;
            QAbstractItemModel *proxy = view.page(page)->proxyModel();
            for (int row = 0; row < proxy->rowCount(); ++row) {
                const QModelIndex index = proxy->index(row, tiles ? 0 : 1);
                if (index.data(tiles ? int(Qt::AccessibleTextRole) : int(Qt::DisplayRole)).toString() == name)
                    return index.data(Qt::AccessibleDescriptionRole).toString();
            }
            return QStringLiteral("<no record>");
        };
        const QString absent = QStringLiteral("not in the backup");
        // Retried until it matches or the wait runs out, as the description may not be set at
        // once.
        QTRY_COMPARE(description(0, "IMG_0177.JPG"), absent);
        // Waits for a thumbnail in the model's row 0 before the shot, so the image has something
        // drawn in it.
        QTRY_VERIFY(static_cast<MediaV1TableView *>(view.page(0))->mediaModel()->hasThumbnail(0));
        QCOMPARE(description(0, "here.png"), QString());
        // The data tag is in the name so the WhatsApp and LINE rows save different shots.
        QVERIFY(!saveShot(&view, QStringLiteral("not-in-the-backup-") + QTest::currentDataTag()).isEmpty());
        QTRY_COMPARE(description(1, "IMG_0178.MOV"), absent);
        QTRY_COMPARE(description(2, "gone.m4a"), absent);
        QCOMPARE(description(2, "here.m4a"), QString());
        QTRY_COMPARE(description(3, "gone.pdf"), absent);
        QCOMPARE(description(3, "here.zip"), QString());
    }
};

QTEST_MAIN(AttachmentViewTest)
#include "attachmentview_test.moc"
