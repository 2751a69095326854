/*
 * Exercises the media grid through Qt Test: MediaListModel paging, appending and roles,
 * MediaProxyModel filtering and sorting, MediaItemDelegate tile painting, and the MediaTableView
 * and MediaV1TableView grids with ticking, the time filtration dialog and translations. Records
 * are fake media aged in whole days from one reference instant, so span filters are checked
 * without relying on the wall clock. Each test reads results back through model roles, by sampling
 * painted pixels and text lines, through the accessibility tree, or from the store and
 * DeviceParser session lists that the views write ticks into. DeviceParser is a shared singleton,
 * so init clears it before every test function. Several tests also save screenshots for
 * inspection.
 */
#include "absentfilemark.h"
#include "filtrationdialog.h"
#include "itemroles.h"
#include "everylanguage.h"
#include "markingtranslator.h"
#include "mediaitemdelegate.h"
#include "medialistmodel.h"
#include "mediaproxymodel.h"
#include "mediatableview.h"
#include "mediav1tableview.h"
#include "paintedtexts.h"
#include "severalfilesmark.h"
#include "shots.h"
#include "viewfixtures.h"
#include "widgetkit.h"
#include "xlineedit.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <idbexecutor.h>

#include <algorithm>
#include <memory>

using namespace ViewFixtures;

namespace
{
    // Owner id for the chat attachment pages. The same value keys setSessionRecords,
    // sessionRecords and the MediaV1TableView constructor, so a page and the test read and write
    // one session list.
    constexpr int Owner = DeviceData::WhatsAppAttachment;
    // Every record age and applyTimeSpan call is measured from this fixed instant, so span results
    // don't depend on when the test runs. Only theTimeFilterDialogNarrowsTheGrid dates its records
    // from the current time instead.
    const QDateTime reference(QDate(2024, 3, 15), QTime(12, 0), Qt::UTC);

    qint64 daysBefore(qint64 days)
    {
        // Gives seconds since the epoch for a moment a whole number of days before reference.
        // Negative days give a later moment: daysBefore(-1) is 86400 seconds after reference.
        return reference.toSecsSinceEpoch() - days * 86400;
    }

    // Six records: Beach and Dog existing photos, Party (HEIC) and cat
    // deleted, Clip an existing video, Tape an audio file.
    QList<QVariant> sixMedia()
    {
        // Ages in days are Beach 1, Party 7, Dog 8, cat -1 (in the future), Clip 3 and Tape 10.
        // The span rows below are traced against these; for example, a 3 to 10 day span keeps
        // Party, Dog, Clip and Tape.
        return {media("Beach.JPG", DeviceData::ImageKind, QString(), daysBefore(1)),
                media("Party.HEIC", DeviceData::ImageKind, QString(), daysBefore(7), true),
                media("Dog.png", DeviceData::ImageKind, QString(), daysBefore(8)),
                media("cat.jpg", DeviceData::ImageKind, QString(), daysBefore(-1), true),
                media("Clip.MOV", DeviceData::VideoKind, QString(), daysBefore(3)),
                media("Tape.m4a", DeviceData::AudioKind, QString(), daysBefore(10))};
    }

    // Builds count photos named IMG_0000 onward, zero-padded to four digits and aged i % 40 days.
    // Every fourth one (i = 3, 7, 11, ...) is deleted, so both states appear in large lists.
    QList<QVariant> many(int count)
    {
        QList<QVariant> list;
        for (int i = 0; i < count; ++i)
            list << media(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')), DeviceData::ImageKind,
                          QString(), daysBefore(i % 40), i % 4 == 3);
        return list;
    }

    // Returns the column 0 texts of the rows the proxy shows, in shown order, which the filter and
    // sort tests compare as file names.
    QStringList shownNames(const QAbstractItemModel *proxy)
    {
        return shownTexts(proxy, 0);
    }

    // One tile painted on white.
    QImage paintTile(const MediaItemDelegate &delegate, const QModelIndex &index, bool hovered = false)
    {
        // The image is exactly TileSide square and filled white, so sample rectangles are fixed
        // tile coordinates and a white sample means nothing was painted there.
        QImage image(MediaItemDelegate::TileSide, MediaItemDelegate::TileSide, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled;
        if (hovered)
            option.state |= QStyle::State_MouseOver;
        delegate.paint(&painter, option, index);
        return image;
    }

    QPixmap solid(const QColor &colour)
    {
        // Uses 141 pixels square, the size sizeHint reports for a tile, so the still fills the
        // tile.
        QPixmap pixmap(141, 141);
        pixmap.fill(colour);
        return pixmap;
    }

    bool blueish(const QColor &c)
    {
        // True when blue leads red by more than 60; for example, (40, 80, 200) leads by 160. Used
        // to tell the hover frame and the video placeholder from grey or white.
        return c.blue() - c.red() > 60;
    }

    bool reddish(const QColor &c)
    {
        // Red must lead both green and blue by more than 60, so white and grey never count. Used
        // to find the deleted mark.
        return c.red() - c.green() > 60 && c.red() - c.blue() > 60;
    }

    QAccessibleInterface *tileInterface(QListView *list, int row)
    {
        // The list's accessible interface must offer a table, and the tile is that table's cell at
        // (row, 0). Returns null when there is no table, so a caller can QVERIFY the result.
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(list);
        if (!grid || !grid->tableInterface())
            return nullptr;
        return grid->tableInterface()->cellAt(row, 0);
    }
}

// Qt Test runs each private slot as one test function in declaration order, and a slot ending in
// _data feeds rows to the test of the same name.
class MediaViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test: sets up the widget kit and registers DeviceData's
        // metatypes.
        initWidgetKit();
        DeviceData::registerMetaTypes();
    }

    // Runs before every test function. Clearing the DeviceParser singleton keeps session lists and
    // an engine error left by one test from reaching the next.
    void init() { DeviceParser::instance()->clearAll(); }

    // The model.

    void pagesFiftyAtATime()
    {
        // setDataList keeps all 120 records but shows only the first 50. Each fetchMore adds up to
        // 50 more, so rows go 50, 100, 120, and a third fetch adds none.
        MediaListModel model;
        model.setDataList(many(120));
        QCOMPARE(model.rowCount(), 50);
        QVERIFY(model.canFetchMore(QModelIndex()));
        QList<int> shown;
        for (int i = 0; i < 3; ++i) {
            model.fetchMore(QModelIndex());
            shown << model.rowCount();
        }
        QCOMPARE(shown, (QList<int>{100, 120, 120}));
        QVERIFY(!model.canFetchMore(QModelIndex()));
        // Resetting to the same 120 records drops back to the first page. loadAll then shows the
        // other 70 in a single rowsInserted.
        model.setDataList(many(120));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.loadAll();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.rowCount(), 120);
    }

    void appendShowsARecordOnlyWhileFewAreShown_data()
    {
        // The columns are the records already in the model before one more is appended, and the
        // rows shown afterwards.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("none shown: the view fetches it") << 0 << 0;
        QTest::newRow("30 shown: it becomes row 30") << 30 << 31;
        QTest::newRow("31 shown: it waits") << 31 << 31;
    }

    // appendItem always counts the record, but shows it only while some rows and fewer than 31 are
    // shown. At 30 it becomes row 30; at 31 it waits for a fetch. With none shown it is left for
    // the view's fetch.
    void appendShowsARecordOnlyWhileFewAreShown()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        MediaListModel model;
        model.setDataList(many(before));
        model.appendItem(media("New.JPG", DeviceData::ImageKind, QString()));
        QCOMPARE(model.rowCount(), after);
        QCOMPARE(model.recordCount(), before + 1);
        // Checked only when the new record was shown; its accessible text is its file name.
        if (after > before)
            QCOMPARE(model.index(before).data(Qt::AccessibleTextRole).toString(), QStringLiteral("New.JPG"));
    }

    void thumbnailsAreSetWithOrWithoutNotice()
    {
        MediaListModel model;
        model.setDataList(sixMedia());
        // The spy counts dataChanged across the steps below. Only ThumbnailRole emits;
        // ThumbnailSilentRole stores or clears the pixmap without notice, so the count stays at 1.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex first = model.index(0);
        QVERIFY(model.setData(first, QPixmap(), ThumbnailRole));
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.setData(first, solid(Qt::green), ThumbnailSilentRole));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!first.data(Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(model.setData(first, QPixmap(), ThumbnailSilentRole));
        QVERIFY(first.data(Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(changed.count(), 1);
        // Qt's check role is refused: a click is toggled by the view alone.
        QVERIFY(!model.setData(first, Qt::Checked, Qt::CheckStateRole));
        // Unknown roles such as SizeRole are refused. The model's own CheckStateRole accepts 2,
        // which reads back through Qt::CheckStateRole as Qt::Checked.
        QVERIFY(!model.setData(first, 5, SizeRole));
        QVERIFY(model.setData(first, 2, CheckStateRole));
        QCOMPARE(first.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(first.flags() & Qt::ItemIsUserCheckable);
        // Existing records are dark grey; deleted ones, like row 1 (Party.HEIC), are red.
        QCOMPARE(first.data(Qt::ForegroundRole).value<QColor>(), QColor(51, 51, 51));
        QCOMPARE(model.index(1).data(Qt::ForegroundRole).value<QColor>(), QColor("#e73e28"));
        QCOMPARE(model.index(1).data(TimeRole).toLongLong(), daysBefore(7));
        // Row 6 is past the six records, so its data is an invalid QVariant.
        QVERIFY(!model.index(6).data(Qt::DisplayRole).isValid());
    }

    // The proxy.

    void filtersByIdModeKeywordAndSpan_data()
    {
        // Each row gives the grid's category id, filter mode, search keyword and time-span choice,
        // then the names expected in shown order.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("names");
        const QStringList all{"Beach.JPG", "Party.HEIC", "Dog.png", "cat.jpg", "Clip.MOV", "Tape.m4a"};
        // For these two categories the keyword is ignored while the time span applies, and mode 3
        // shows nothing.
        for (int type : {int(DeviceData::Photos), int(DeviceData::AlbumVideos)}) {
            const QByteArray id = QByteArray::number(type);
            QTest::newRow(id + ": all") << type << 0 << QString() << 0 << all;
            QTest::newRow(id + ": existing") << type << 1 << QString() << 0
                                             << QStringList{"Beach.JPG", "Dog.png", "Clip.MOV", "Tape.m4a"};
            QTest::newRow(id + ": deleted") << type << 2 << QString() << 0 << QStringList{"Party.HEIC", "cat.jpg"};
            QTest::newRow(id + ": the keyword does nothing") << type << 0 << "dog" << 0 << all;
            QTest::newRow(id + ": another mode, none") << type << 3 << QString() << 0 << QStringList{};
            // Seven days in, eight out, the future in (as taken now).
            QTest::newRow(id + ": last 7 days") << type << 0 << QString() << 1
                                                << QStringList{"Beach.JPG", "Party.HEIC", "cat.jpg", "Clip.MOV"};
            QTest::newRow(id + ": last 7 days, deleted") << type << 2 << QString() << 1
                                                         << QStringList{"Party.HEIC", "cat.jpg"};
            // In this row, the 3 and 10 passed to applyTimeSpan bound the age and both ends are
            // kept. Clip (3) and Tape (10) stay, while Beach (1) and the future cat go.
            QTest::newRow(id + ": 3 to 10 days") << type << 0 << QString() << 8
                                                 << QStringList{"Party.HEIC", "Dog.png", "Clip.MOV", "Tape.m4a"};
        }
        // Here the keyword matches names regardless of case: DOG finds Dog.png. "a" finds Party
        // and cat among the deleted, and Beach and Tape among the existing. The time span is
        // ignored, and mode 4 with keyword "nothing" still shows all six.
        for (int type : {int(DeviceData::MessagesAttachment), int(DeviceData::NotesAttachment),
                         int(DeviceData::CalendarsAttachment), int(DeviceData::RemindersAttachment),
                         int(DeviceData::AppPhotos), int(DeviceData::AppVideos)}) {
            const QByteArray id = QByteArray::number(type);
            QTest::newRow(id + ": a keyword") << type << 0 << "DOG" << 0 << QStringList{"Dog.png"};
            QTest::newRow(id + ": existing") << type << 1 << QString() << 0
                                             << QStringList{"Beach.JPG", "Dog.png", "Clip.MOV", "Tape.m4a"};
            QTest::newRow(id + ": deleted with a keyword") << type << 2 << "a" << 0
                                                           << QStringList{"Party.HEIC", "cat.jpg"};
            QTest::newRow(id + ": existing with a keyword") << type << 1 << "a" << 0
                                                            << QStringList{"Beach.JPG", "Tape.m4a"};
            QTest::newRow(id + ": no span") << type << 0 << QString() << 1 << all;
            QTest::newRow(id + ": another mode, all") << type << 4 << "nothing" << 0 << all;
        }
    }

    void filtersByIdModeKeywordAndSpan()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QString, keyword);
        QFETCH(int, choice);
        QFETCH(QStringList, names);
        MediaTableView view(0, type);
        view.setDataList(sixMedia());
        // The reference instant is passed in as now, so ages are counted from it and not from the
        // wall clock.
        view.applyTimeSpan(choice, 3, 10, reference);
        view.setFilterMode(mode);
        view.search(keyword);
        QCOMPARE(shownNames(view.proxyModel()), names);
    }

    void aPhotoDatedAfterNowIsInTheMostRecentSpan_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("names");
        // A phone whose clock or zone runs ahead: an hour, a day, a year.
        const QStringList recent{"Ahead.JPG", "Tomorrow.JPG", "NextYear.JPG", "Now.JPG"};
        // Each preset choice 1 to 5 keeps all five photos, including the two-day-old Past. Only
        // the custom ranges tell them apart.
        for (int choice = 1; choice <= 5; ++choice)
            QTest::newRow(QByteArray::number(choice)) << choice << 0 << 0 << recent + QStringList{"Past.JPG"};
        // A custom 0 to 0 days keeps only photos dated now or later, since a future date counts as
        // age 0. 2 to 9 days drops them all and keeps only Past.
        QTest::newRow("0 to 0 days") << int(FiltrationDialog::CustomRange) << 0 << 0 << recent;
        QTest::newRow("0 to 2 days") << int(FiltrationDialog::CustomRange) << 0 << 2 << recent + QStringList{"Past.JPG"};
        QTest::newRow("2 to 9 days") << int(FiltrationDialog::CustomRange) << 2 << 9 << QStringList{"Past.JPG"};
    }

    // It counts as taken at the moment of choosing, never in no span at all.
    void aPhotoDatedAfterNowIsInTheMostRecentSpan()
    {
        QFETCH(int, choice);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, names);
        MediaTableView view(0, DeviceData::Photos);
        // The dates are an hour, a day and a year after reference, reference itself, and two days
        // before.
        view.setDataList({media("Ahead.JPG", DeviceData::ImageKind, QString(), reference.toSecsSinceEpoch() + 3600),
                          media("Tomorrow.JPG", DeviceData::ImageKind, QString(), daysBefore(-1)),
                          media("NextYear.JPG", DeviceData::ImageKind, QString(), daysBefore(-365)),
                          media("Now.JPG", DeviceData::ImageKind, QString(), reference.toSecsSinceEpoch()),
                          media("Past.JPG", DeviceData::ImageKind, QString(), daysBefore(2))});
        view.applyTimeSpan(choice, from, to, reference);
        QCOMPARE(shownNames(view.proxyModel()), names);
    }

    void heicComesLast()
    {
        MediaListModel model;
        QList<QVariant> records{media("a.heic", 2, QString(), 300), media("b.JPG", 2, QString(), 100),
                                media("c.HEIF", 2, QString(), 100), media("d.png", 2, QString(), 50, true),
                                media("e.jpg", 2, QString(), 200), media("f.heics", 2, QString(), 200)};
        model.setDataList(records);
        MediaProxyModel proxy(0, DeviceData::Photos);
        proxy.setSourceModel(&model);
        // Names ending .heic, .HEIF and .heics sort after the others, whatever their case or
        // times: a.heic is the newest yet comes last. The expected list fixes the order within
        // each group.
        proxy.sort(0);
        QCOMPARE(shownNames(&proxy), (QStringList{"d.png", "e.jpg", "b.JPG", "c.HEIF", "f.heics", "a.heic"}));
    }

    // The tiles.

    void tilesPaintTheirState()
    {
        // Files that are here but show no picture.
        QTemporaryDir dir;
        // An empty file exists at this path, so every tile below has a file present but no picture
        // can be read from it.
        const QString file = dir.filePath("unreadable");
        QFile unreadable(file);
        QVERIFY(unreadable.open(QIODevice::WriteOnly));
        unreadable.close();
        MediaTableView view(0, DeviceData::Photos);
        // gone.jpg is deleted and built with 2 as its last argument, and the checks below expect
        // its tick mark to be drawn.
        view.setDataList({media("photo.jpg", DeviceData::ImageKind, file),
                          media("video.mov", DeviceData::VideoKind, file),
                          media("audio.m4a", DeviceData::AudioKind, file),
                          media("gone.jpg", DeviceData::ImageKind, file, 0, true, 2),
                          media("still.mov", DeviceData::VideoKind, file),
                          media("shown.jpg", DeviceData::ImageKind, file)});
        MediaListModel *model = view.mediaModel();
        // Rows 4 (a video) and 5 (a photo) get a green still without a dataChanged, so their tiles
        // paint a picture.
        model->setData(model->index(4), solid(Qt::green), ThumbnailSilentRole);
        model->setData(model->index(5), solid(Qt::green), ThumbnailSilentRole);
        const MediaItemDelegate &delegate = *view.itemDelegate();
        auto tile = [&](int row, bool hovered = false) {
            return paintTile(delegate, view.proxyModel()->index(row, 0), hovered);
        };
        // Sample boxes in the 141 pixel tile: the placeholder's face, the centre, the tick box at
        // top right and the deleted mark at bottom right.
        const QRect placeholderFace(70, 50, 20, 6);
        const QRect centre(68, 68, 5, 5);
        const QRect checkMark(118, 5, 18, 18);
        const QRect deletedMark(122, 125, 12, 12);

        // The photo placeholder is pale, the video one blue; an audio file
        // without a picture shows only the band.
        const QColor photo = meanColour(tile(0), placeholderFace);
        const QColor video = meanColour(tile(1), placeholderFace);
        QVERIFY2(photo.red() > 200 && photo.blue() > 240, qPrintable(photo.name()));
        QVERIFY2(blueish(video) && video.red() < 120, qPrintable(video.name()));
        // The audio tile paints nothing at the face, so it stays white, while the band near its
        // bottom is darker.
        QCOMPARE(meanColour(tile(2), placeholderFace), QColor(Qt::white));
        QVERIFY(meanColour(tile(2), QRect(10, 120, 20, 10)).red() < 200);

        // A video's still gets the play mark over it; a photo's does not.
        QVERIFY(meanColour(tile(4), centre).green() > 200 && meanColour(tile(4), centre).red() > 200);
        QVERIFY(meanColour(tile(4), QRect(10, 40, 10, 10)).green() > 200);
        const QColor photoCentre = meanColour(tile(5), centre);
        // The photo's still stays plain green at the centre, so no mark is drawn over it.
        QVERIFY2(photoCentre.green() > 200 && photoCentre.red() < 60, qPrintable(photoCentre.name()));

        // Deleted and checked marks.
        QVERIFY(reddish(meanColour(tile(3), deletedMark)));
        QVERIFY(!reddish(meanColour(tile(0), deletedMark)));
        QVERIFY(meanColour(tile(3), QRect(134, 107, 3, 3)).red() < 250);
        // gone.jpg's tick box reads as ticked; photo.jpg's does not.
        QVERIFY(looksTicked(meanColour(tile(3), checkMark)));
        QVERIFY(!looksTicked(meanColour(tile(0), checkMark)));

        // The frame is blue under the pointer.
        QVERIFY(blueish(tile(0, true).pixelColor(1, 70)));
        // Column 1 is the frame: blue only under the pointer. Column 0 is an edge that is light
        // but not white, with red between 240 and 254.
        QVERIFY(!blueish(tile(0, false).pixelColor(1, 70)));
        const QColor edge = tile(0, false).pixelColor(0, 70);
        QVERIFY2(edge.red() < 255 && edge.red() >= 240 && !blueish(edge), qPrintable(edge.name()));
        // sizeHint gives a 141 by 141 tile even for a default option and an invalid index.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(141, 141));
    }

    void aLongNameIsElidedInTheMiddle()
    {
        const QString name = QStringLiteral("A very long file name of a recovered photo 0042.JPG");
        MediaTableView view(0, DeviceData::Photos);
        view.setDataList({media(name, DeviceData::ImageKind, QString())});
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        saveShot(&view, QStringLiteral("long-name"));
        // Only the accessible text is compared: it keeps the whole name, whatever the painting
        // shows. The screenshot records the painted tile.
        QCOMPARE(view.proxyModel()->index(0, 0).data(Qt::AccessibleTextRole).toString(), name);
    }

    // A tile whose file is not here shows it, with a mark and words on the
    // tile, and says so to assistive tools; it stays tickable. One whose
    // file is here, and one whose picture fails while its file is here, do
    // neither.
    void tilesOfFilesNotInTheBackupShowIt_data()
    {
        // Runs once for the App Photos grid backed by the store, and once for a chat attachment
        // page backed by a session list.
        QTest::addColumn<bool>("attachmentPage");
        QTest::newRow("App Photos") << false;
        QTest::newRow("chat attachment page") << true;
    }

    void tilesOfFilesNotInTheBackupShowIt()
    {
        QFETCH(bool, attachmentPage);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Creates a real 40 by 30 PNG, a file that exists but holds text, and two paths inside a
        // "gone" folder that is never created.
        const QString here = dir.filePath("here.png");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(here, "PNG"));
        const QString damaged = dir.filePath("damaged.jpg");
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        const QList<QVariant> records = {
            media("here.png", DeviceData::ImageKind, here),
            media("IMG_0001.JPG", DeviceData::ImageKind, dir.filePath("gone/IMG_0001.JPG")),
            media("damaged.jpg", DeviceData::ImageKind, damaged),
            media("IMG_0002.MOV", DeviceData::VideoKind, dir.filePath("gone/IMG_0002.MOV"))};
        // Both branches produce a MediaTableView, so the checks below are shared. The page loads
        // from the session list, the grid from the store.
        std::unique_ptr<MediaTableView> grid;
        if (attachmentPage) {
            DeviceParser::instance()->setSessionRecords(Owner, DeviceData::ImageKind, records);
            grid = std::make_unique<MediaV1TableView>(Owner, DeviceData::ImageKind);
            grid->setDataList(DeviceParser::instance()->sessionRecords(Owner, DeviceData::ImageKind));
        } else {
            seedStore(DeviceData::AppPhotos, records);
            grid = std::make_unique<MediaTableView>(0, DeviceData::AppPhotos);
            grid->setDataList(stored(DeviceData::AppPhotos));
        }
        MediaTableView &view = *grid;
        view.resize(700, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QListView *list = view.listView();
        // Finds a tile by its accessible text, the file name. Returns an invalid index when no
        // shown row matches.
        auto indexOf = [&](const QString &name) {
            for (int row = 0; row < view.proxyModel()->rowCount(); ++row) {
                const QModelIndex index = view.proxyModel()->index(row, 0);
                if (index.data(Qt::AccessibleTextRole).toString() == name)
                    return index;
            }
            return QModelIndex();
        };
        auto description = [&](const QString &name) {
            return indexOf(name).data(Qt::AccessibleDescriptionRole).toString();
        };
        // Both missing files get the description. The existing file and the one whose picture
        // fails get none, so the description follows the file's absence, not a failed thumbnail.
        QTRY_COMPARE(description("IMG_0001.JPG"), QStringLiteral("not in the backup"));
        QTRY_COMPARE(description("IMG_0002.MOV"), QStringLiteral("not in the backup"));
        // Waits until the real PNG at source row 0 has its thumbnail before checking that its tile
        // has no description.
        QTRY_VERIFY(view.mediaModel()->hasThumbnail(0));
        QCOMPARE(description("here.png"), QString());
        QCOMPARE(description("damaged.jpg"), QString());

        // The mark and its words are amber, above the name's band.
        auto marked = [&](const QString &name) {
            const QRect tile = list->visualRect(indexOf(name));
            return amberPixels(list->viewport()->grab(tile.adjusted(0, 0, 0, -30)).toImage());
        };
        QTRY_VERIFY(marked("IMG_0001.JPG") > 150);
        QVERIFY(marked("IMG_0002.MOV") > 150);
        QCOMPARE(marked("here.png"), 0);
        QCOMPARE(marked("damaged.jpg"), 0);

        // A click still ticks an absent tile: record 1 of the list the grid was loaded from
        // (IMG_0001.JPG) then holds check state 2.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(indexOf("IMG_0001.JPG")).center());
        const QList<QVariant> ticked = attachmentPage
                                           ? DeviceParser::instance()->sessionRecords(Owner, DeviceData::ImageKind)
                                           : stored(DeviceData::AppPhotos);
        QCOMPARE(DeviceData::checkState(ticked.at(1)), 2);
        saveShot(&view, QStringLiteral("not-in-the-backup-%1").arg(attachmentPage ? "page" : "grid"));
    }

    void theAbsentTileReadsInEveryLanguage_data()
    {
        // When false, the file is simply absent. When true, the engine first reports a damaged
        // manifest, so the "not looked up" wording is checked.
        QTest::addColumn<bool>("manifestDamaged");
        QTest::newRow("not in the backup") << false;
        QTest::newRow("not looked up") << true;
    }

    // The words fit the tile whole in every language, on at most three
    // lines of about one length (never a word or a character alone on a
    // line: Japanese breaks after "バックアップ", not before "ん"), and the
    // tile keeps its mark; so do those of a file a damaged Manifest.db kept
    // from being looked up.
    void theAbsentTileReadsInEveryLanguage()
    {
        QFETCH(bool, manifestDamaged);
        // Reports the damaged-manifest error to DeviceParser through its engine callback before
        // the view is built.
        if (manifestDamaged)
            DeviceParser::instance()->onEngineCallback(DeviceData::DeviceGroup, DBSTATUS_ERROR, DBAPP_3RD_IMAGE,
                                                       DBERROR_MANIFEST_DAMAGED, nullptr);
        // Read before any language is loaded, so this is the wording every other language must
        // differ from.
        const QString english = AbsentFileMark::text();
        MediaTableView view(0, DeviceData::AppPhotos);
        view.setDataList({media("IMG_0001.JPG", DeviceData::ImageKind, QString())});
        // Marks the single record absent directly through AbsentRole, so no file lookup is needed.
        view.mediaModel()->setData(view.mediaModel()->index(0), true, AbsentRole);
        const QModelIndex tile = view.proxyModel()->index(0, 0);
        QFont font = view.listView()->font();
        // Measures with the list's font at 12 pixels.
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        const QStringList languages = languageFiles();
        // Exactly ten language files are expected, and the loop checks each one.
        QCOMPARE(languages.size(), 10);
        LanguageStrip strip(QSize(MediaItemDelegate::TileSide, MediaItemDelegate::TileSide), languages.size(),
                            Qt::Horizontal);
        for (int i = 0; i < languages.size(); ++i) {
            LoadedLanguage language(languages.at(i));
            QVERIFY(language.isLoaded());
            const QString words = AbsentFileMark::text();
            // Each non-English language must give words different from the English ones, so an
            // untranslated string fails here.
            QVERIFY2(languages.at(i).startsWith(QLatin1String("en")) || words != english, qPrintable(languages.at(i)));
            // Wrapped to TileSide - 8 pixels, the words may be no taller than three lines (two
            // line spacings plus one line height) and no wider than that width.
            const QRect needed = metrics.boundingRect(QRect(0, 0, MediaItemDelegate::TileSide - 8, 1000),
                                                      Qt::AlignHCenter | Qt::TextWordWrap, words);
            QVERIFY2(needed.height() <= 2 * metrics.lineSpacing() + metrics.height()
                         && needed.width() <= MediaItemDelegate::TileSide - 8,
                     qPrintable(languages.at(i) + ": " + words));
            // Adds this language's painted tile to the strip saved after the loop.
            strip.draw(i, paintTile(*view.itemDelegate(), tile));

            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, MediaItemDelegate::TileSide, MediaItemDelegate::TileSide);
            option.state = QStyle::State_Enabled;
            // Reads back the text lines the delegate paints on a full tile.
            QStringList lines = paintedLines(option.rect.size(), [&](QPainter *painter) {
                view.itemDelegate()->paint(painter, option, tile);
            });
            lines.removeAll(QStringLiteral("IMG_0001.JPG")); // the name band
            const QString told = languages.at(i) + ": " + lines.join(QLatin1Char('|'));
            QString joined = lines.join(QString());
            // The painted lines joined without spaces must equal the words without spaces, so
            // nothing is dropped or elided.
            QCOMPARE(joined.remove(QLatin1Char(' ')), QString(words).remove(QLatin1Char(' ')));
            QVERIFY2(lines.size() <= 3, qPrintable(told));
            // Each line must hold at least 2 characters and at least a third of the longest line.
            // With a 12-character longest line, none may be shorter than 4.
            int longest = 0;
            for (const QString &line : qAsConst(lines))
                longest = std::max(longest, int(line.trimmed().size()));
            for (const QString &line : qAsConst(lines))
                QVERIFY2(line.trimmed().size() >= 2 && 3 * line.trimmed().size() >= longest, qPrintable(told));
            // The fixed Japanese split is checked only for the plain absent wording.
            if (languages.at(i).startsWith(QLatin1String("ja")) && !manifestDamaged)
                QCOMPARE(lines, (QStringList {QString::fromUtf8("バックアップ"), QString::fromUtf8("にありません")}));
        }
        // Each mode saves its strip under its own name.
        strip.save(manifestDamaged ? QStringLiteral("not-looked-up-in-every-language")
                                   : QStringLiteral("absent-in-every-language"));
    }

    // The band over a tile of one of several files of a name reads whole in
    // every language too, on at most three lines of about one length.
    void theSeveralFilesBandReadsInEveryLanguage()
    {
        // A 200 by 110 tile; the strip stacks the ten languages vertically.
        const QRect tile(0, 0, 200, 110);
        const QStringList languages = languageFiles();
        QCOMPARE(languages.size(), 10);
        LanguageStrip strip(tile.size(), languages.size(), Qt::Vertical);
        for (int i = 0; i < languages.size(); ++i) {
            LoadedLanguage language(languages.at(i));
            QVERIFY(language.isLoaded());
            const QString words = SeveralFilesMark::text();
            // One paint routine is used twice: read back as text lines, then drawn over a dark
            // green image for the strip.
            const auto paint = [&](QPainter *painter) { SeveralFilesMark::paintOverTile(painter, tile); };
            const QStringList lines = paintedLines(tile.size(), paint);
            const QString told = languages.at(i) + ": " + lines.join(QLatin1Char('|'));
            QString joined = lines.join(QString());
            QVERIFY2(joined.remove(QLatin1Char(' ')) == QString(words).remove(QLatin1Char(' ')), qPrintable(told));
            QVERIFY2(lines.size() <= 3, qPrintable(told));
            // Applies the same line-length rule as the absent tile: at least 2 characters and a
            // third of the longest.
            int longest = 0;
            for (const QString &line : lines)
                longest = std::max(longest, int(line.trimmed().size()));
            for (const QString &line : lines)
                QVERIFY2(line.trimmed().size() >= 2 && 3 * line.trimmed().size() >= longest, qPrintable(told));
            QImage picture(tile.size(), QImage::Format_ARGB32);
            picture.fill(Qt::darkGreen);
            QPainter painter(&picture);
            paint(&painter);
            painter.end();
            strip.draw(i, picture);
        }
        strip.save(QStringLiteral("several-files-in-every-language"));
    }

    // The grid.

    void gridsAreNamedAsTheirCategory_data()
    {
        // Row names are the category ids as numbers; each maps to the English accessible name its
        // grid carries.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("16") << int(DeviceData::Photos) << "Photos";
        QTest::newRow("32") << int(DeviceData::AlbumVideos) << "Video in album";
        QTest::newRow("8192") << int(DeviceData::AppPhotos) << "App Photos";
        QTest::newRow("16384") << int(DeviceData::AppVideos) << "App Videos";
        QTest::newRow("3") << int(DeviceData::MessagesAttachment) << "Messages Attachment";
        QTest::newRow("513") << int(DeviceData::NotesAttachment) << "Notes Attachment";
        QTest::newRow("2049") << int(DeviceData::CalendarsAttachment) << "Calendars Attachment";
        QTest::newRow("4097") << int(DeviceData::RemindersAttachment) << "Reminders Attachment";
    }

    void gridsAreNamedAsTheirCategory()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        MediaTableView view(0, type);
        // Every category grid is an icon-mode list with 12 pixel spacing and style property
        // "white", and deletes itself on close.
        QCOMPARE(view.listView()->accessibleName(), name);
        QCOMPARE(view.listView()->viewMode(), QListView::IconMode);
        QCOMPARE(view.listView()->spacing(), 12);
        QCOMPARE(view.listView()->property("style").toString(), QStringLiteral("white"));
        QVERIFY(view.testAttribute(Qt::WA_DeleteOnClose));
        // A MediaV1TableView takes its name from the media kind instead: Photos for images, Videos
        // for videos.
        MediaV1TableView photos(Owner, DeviceData::ImageKind);
        MediaV1TableView videos(Owner, DeviceData::VideoKind);
        QCOMPARE(photos.listView()->accessibleName(), QStringLiteral("Photos"));
        QCOMPARE(videos.listView()->accessibleName(), QStringLiteral("Videos"));
    }

    void aClickTicksTheStoresRecord()
    {
        // Seeds the store, makes Dog.png (record 2) not checkable, and seeds again so the view
        // loads the locked record.
        seedStore(DeviceData::AppPhotos, sixMedia());
        QList<QVariant> locked = stored(DeviceData::AppPhotos);
        DeviceData::setCheckable(locked[2], false);
        seedStore(DeviceData::AppPhotos, locked);
        MediaTableView view(0, DeviceData::AppPhotos);
        view.setDataList(stored(DeviceData::AppPhotos));
        // In this category the keyword applies, and "o" matches only Dog.png and Clip.MOV.
        view.search(QStringLiteral("o"));
        // Dog.png and Clip.MOV are shown; Dog is locked.
        view.resize(700, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy changed(&view, &AbstractDataView::checkStateChanged);
        QListView *list = view.listView();
        // Clicks the centre of each shown tile whose name matches.
        auto clickName = [&](const QString &name) {
            for (int row = 0; row < view.proxyModel()->rowCount(); ++row) {
                const QModelIndex index = view.proxyModel()->index(row, 0);
                if (index.data(Qt::AccessibleTextRole).toString() == name)
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            }
        };
        clickName(QStringLiteral("Clip.MOV"));
        // One click on Clip emits one checkStateChanged and writes state 2 into store record 4.
        // The view then reads 1, meaning some but not all are ticked.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(DeviceData::checkState(stored(DeviceData::AppPhotos).at(4)), 2);
        QCOMPARE(view.checkState(false), 1);
        clickName(QStringLiteral("Dog.png"));
        // The locked Dog ignores the click: there is no signal and its state stays 0.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(DeviceData::checkState(stored(DeviceData::AppPhotos).at(2)), 0);
        saveShot(&view, QStringLiteral("ticked"));
        clickName(QStringLiteral("Clip.MOV"));
        // A second click on Clip unticks it, leaving nothing ticked.
        QCOMPARE(DeviceData::checkState(stored(DeviceData::AppPhotos).at(4)), 0);
        QCOMPARE(view.checkState(false), 0);
        // Nothing is ever selected: selection is not a tick.
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
    }

    void spaceAndAssistiveToolsTickToo()
    {
        seedStore(DeviceData::Photos, sixMedia());
        MediaTableView view(0, DeviceData::Photos);
        view.setDataList(stored(DeviceData::Photos));
        view.setCheckEnabled(true);
        view.resize(700, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QListView *list = view.listView();
        list->setFocus();
        list->setCurrentIndex(view.proxyModel()->index(1, 0));
        // Pressing Space on the current row, proxy row 1, ticks store record 1.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(DeviceData::checkState(stored(DeviceData::Photos).at(1)), 2);

        // Through the accessibility tree, tile 3 is cat.jpg: checkable and unticked. Its toggle
        // action ticks store record 3, and a toggle through a freshly queried interface unticks it
        // again.
        QAccessibleInterface *tile = tileInterface(list, 3);
        QVERIFY(tile);
        QCOMPARE(tile->text(QAccessible::Name), QStringLiteral("cat.jpg"));
        QVERIFY(tile->state().checkable);
        QVERIFY(!tile->state().checked);
        QVERIFY(tile->actionInterface());
        tile->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(DeviceData::checkState(stored(DeviceData::Photos).at(3)), 2);
        QVERIFY(tileInterface(list, 3)->state().checked);
        tileInterface(list, 3)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(DeviceData::checkState(stored(DeviceData::Photos).at(3)), 0);
        // Record 1, ticked by the Space press, stays ticked, so the view reads 1.
        QCOMPARE(view.checkState(false), 1);
    }

    // The grids' names follow a change of language at once.
    void namesFollowTheLanguage()
    {
        MediaTableView photos(0, DeviceData::Photos);
        MediaV1TableView videos(Owner, DeviceData::VideoKind);
        QCOMPARE(photos.listView()->accessibleName(), QStringLiteral("Photos"));
        QCOMPARE(videos.listView()->accessibleName(), QStringLiteral("Videos"));
        MarkingTranslator marking;
        // Installing a translator sends the application a language change. Both grids rename
        // themselves with the bracketed names, and removing the translator restores the plain
        // ones.
        QCoreApplication::installTranslator(&marking);
        QTRY_COMPARE(photos.listView()->accessibleName(), QStringLiteral("[Photos]"));
        QTRY_COMPARE(videos.listView()->accessibleName(), QStringLiteral("[Videos]"));
        QCoreApplication::removeTranslator(&marking);
        QTRY_COMPARE(photos.listView()->accessibleName(), QStringLiteral("Photos"));
    }

    void checkingTheShownRowsOnly()
    {
        seedStore(DeviceData::Photos, sixMedia());
        MediaTableView view(0, DeviceData::Photos);
        view.setDataList(stored(DeviceData::Photos));
        // Shows only deleted records, then ticks with the second argument true, which reaches the
        // shown rows alone.
        view.setFilterMode(2);
        view.setAllChecked(2, true, false);
        // The shown rows read 2 while the whole list reads 1, and in the store only deleted
        // records hold 2.
        QCOMPARE(view.checkState(true), 2);
        QCOMPARE(view.checkState(false), 1);
        const QList<QVariant> records = stored(DeviceData::Photos);
        for (int row = 0; row < records.size(); ++row)
            QCOMPARE(DeviceData::checkState(records.at(row)), DeviceData::isDeleted(records.at(row)) ? 2 : 0);
        // Back to all records: with false, every record is ticked and the view reads 2. Ticking
        // with 0 then clears everything.
        view.setFilterMode(0);
        view.setAllChecked(2, false, false);
        QCOMPARE(view.checkState(false), 2);
        for (const QVariant &record : stored(DeviceData::Photos))
            QCOMPARE(DeviceData::checkState(record), 2);
        view.setAllChecked(0, false, false);
        QCOMPARE(view.checkState(true), 0);
    }

    void aThousandRecordsAskForOneWindow()
    {
        MediaTableView view(0, DeviceData::Photos);
        view.resize(700, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The data is set after the view is shown. Of the 1000 records, the first page shows 50
        // rows, and the window holds WindowTiles source rows starting at row 0.
        view.setDataList(many(1000));
        QCOMPARE(view.proxyModel()->rowCount(), 50);
        QCOMPARE(view.windowRows().size(), MediaTableView::WindowTiles);
        QCOMPARE(view.windowRows().first(), 0);
        // Scrolling asks for the next window once it has paused for 200 ms.
        view.setFilterMode(0);
        // Moves the scroll bar by 40 every 20 ms for 600 ms. Each gap is shorter than the 200 ms
        // pause, so the window must stay at row 0 while scrolling goes on.
        QScrollBar *bar = view.listView()->verticalScrollBar();
        QElapsedTimer scrolling;
        scrolling.start();
        while (scrolling.elapsed() < 600) {
            bar->setValue(bar->value() + 40);
            QTest::qWait(20);
            QCOMPARE(view.windowRows().first(), 0);
        }
        // Once scrolling stops, the window moves past row 0 and still holds at least WindowTiles
        // rows.
        QTRY_VERIFY(view.windowRows().first() > 0);
        QVERIFY(view.windowRows().size() >= MediaTableView::WindowTiles);
        // The tile at the top-left after scrolling, mapped to its source row, must lie inside the
        // window.
        const QModelIndex top = view.listView()->indexAt(QPoint(13, 13));
        if (top.isValid())
            QVERIFY(view.windowRows().contains(view.proxyModel()->mapToSource(top).row()));
    }

    void recordsAppendedToAnEmptyGridShow()
    {
        MediaTableView view(0, DeviceData::Photos);
        view.resize(700, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Starts from an empty list and appends six records. With nothing shown, the model leaves
        // each record to the view's fetch, so the count is polled until all six show.
        view.setDataList({});
        for (const QVariant &record : sixMedia())
            view.appendItem(record);
        QTRY_COMPARE(view.proxyModel()->rowCount(), 6);
    }

    void theTimeFilterDialogNarrowsTheGrid()
    {
        MediaTableView view(0, DeviceData::Photos);
        QList<QVariant> records;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Records are aged 0, 2, 5, 20 and 100 days from the current time. Last 7 Days keeps the
        // first three; a custom 3 to 30 keeps 5 and 20.
        for (int days : {0, 2, 5, 20, 100})
            records << media(QStringLiteral("%1 days.jpg").arg(days), DeviceData::ImageKind, QString(),
                             now - days * 86400);
        view.setDataList(records);
        // No dialog exists until the first showFiltrationDialog call.
        QVERIFY(!view.filtrationDialog());
        // Dressed as the program dresses it.
        qApp->setStyleSheet(QStringLiteral("file:///:/CSS/global.css"));
        view.showFiltrationDialog();
        FiltrationDialog *dialog = view.filtrationDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        saveShot(dialog, QStringLiteral("time-filter"));
        QSignalSpy changed(&view, &AbstractDataView::checkStateChanged);
        QSignalSpy counts(&view, &AbstractDataView::indexCountChanged);
        // Finds a dialog button by its text, or returns null when none has it.
        auto button = [&](const QString &text) {
            for (QPushButton *candidate : dialog->findChildren<QPushButton *>())
                if (candidate->text() == text)
                    return candidate;
            return static_cast<QPushButton *>(nullptr);
        };
        QTest::mouseClick(button("Last 7 Days"), Qt::LeftButton);
        QTest::mouseClick(button("OK"), Qt::LeftButton);
        // OK applies the choice and hides the dialog. One checkStateChanged and three
        // indexCountChanged follow, and the first of those carries 3 as its second argument.
        QCOMPARE(shownNames(view.proxyModel()), (QStringList{"0 days.jpg", "2 days.jpg", "5 days.jpg"}));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(counts.count(), 3);
        QCOMPARE(counts.at(0).at(1).toInt(), 3);

        // One dialog for the view's life, opened on the last choice.
        view.showFiltrationDialog();
        QCOMPARE(view.filtrationDialog(), dialog);
        // On reopening, the button of the last applied choice shows as pressed.
        QVERIFY(button("Last 7 Days")->isDown());
        QTest::mouseClick(button("Custom Range"), Qt::LeftButton);
        const QList<XLineEdit *> fields = dialog->findChildren<XLineEdit *>();
        QCOMPARE(fields.size(), 2);
        // The two fields take the range's bounds, 3 and 30 days.
        QTest::keyClicks(fields.at(0), QStringLiteral("3"));
        QTest::keyClicks(fields.at(1), QStringLiteral("30"));
        saveShot(dialog, QStringLiteral("time-filter-custom"));
        QTest::mouseClick(button("OK"), Qt::LeftButton);
        QCOMPARE(shownNames(view.proxyModel()), (QStringList{"5 days.jpg", "20 days.jpg"}));
        // showCurrent leaves the Custom Range button's text unchanged.
        view.showCurrent();
        QCOMPARE(button("Custom Range")->text(), QStringLiteral("Custom Range"));
        // Clears the application style sheet so later tests don't inherit it.
        qApp->setStyleSheet(QString());
    }

    // The chat attachment pages.

    void pagesWriteTheirSessionListOnlyWhenSomethingChanged()
    {
        // The page loads the session list of (Owner, image kind), and ticks made on the page are
        // written back into that list.
        DeviceParser::instance()->setSessionRecords(Owner, DeviceData::ImageKind, sixMedia());
        MediaV1TableView page(Owner, DeviceData::ImageKind);
        QSignalSpy changed(&page, &AbstractDataView::checkStateChanged);
        page.setDataList(DeviceParser::instance()->sessionRecords(Owner, DeviceData::ImageKind));
        page.setFilterMode(1);
        page.search(QStringLiteral("a"));
        // Filtering and searching emit no checkStateChanged.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(shownNames(page.proxyModel()), (QStringList{"Beach.JPG", "Tape.m4a"}));
        // Ticking all with the second argument false reaches hidden rows too: both counts read 2
        // and every session record holds 2.
        page.setAllChecked(2, false, false);
        QCOMPARE(page.checkState(true), 2);
        QCOMPARE(page.checkState(false), 2);
        const QList<QVariant> written = DeviceParser::instance()->sessionRecords(Owner, DeviceData::ImageKind);
        for (const QVariant &record : written)
            QCOMPARE(DeviceData::checkState(record), 2);
        // A second tick-all changes nothing, and the session list still shares its data with the
        // earlier copy, so no new list was written.
        page.setAllChecked(2, false, false);
        QVERIFY(DeviceParser::instance()->sessionRecords(Owner, DeviceData::ImageKind).isSharedWith(written));
        // A click on the page's tile reaches (owner, kind, row).
        page.resize(600, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Proxy row 1 is Tape.m4a, session record 5, and clicking it unticks it.
        const QModelIndex tape = page.proxyModel()->index(1, 0);
        QTest::mouseClick(page.listView()->viewport(), Qt::LeftButton, {}, page.listView()->visualRect(tape).center());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(DeviceData::checkState(DeviceParser::instance()->sessionRecords(Owner, DeviceData::ImageKind).at(5)),
                 0);
        QCOMPARE(page.checkState(false), 1);
        // A page has no filtration dialog, so the call creates none.
        page.showFiltrationDialog();
        QVERIFY(!page.filtrationDialog());
    }

    void pageCountsIgnoreTheFilter()
    {
        MediaV1TableView page(Owner, DeviceData::VideoKind);
        QList<QVariant> records;
        for (int i = 0; i < 5; ++i)
            records << media(QStringLiteral("clip %1.mp4").arg(i), DeviceData::VideoKind, QString(), 0, i >= 3);
        page.setDataList(records);
        page.setFilterMode(1);
        page.search(QStringLiteral("CLIP 1"));
        QCOMPARE(shownNames(page.proxyModel()), QStringList{"clip 1.mp4"});
        int existing = 0;
        int deleted = 0;
        // countExistingDeleted and recordCount count every record, not just the one shown.
        page.countExistingDeleted(existing, deleted);
        QCOMPARE(existing, 3);
        QCOMPARE(deleted, 2);
        QCOMPARE(page.recordCount(), 5);
        // RecordRole returns the whole record as a DeviceData::MediaInfo.
        QCOMPARE(page.proxyModel()->index(0, 0).data(RecordRole).value<DeviceData::MediaInfo>().name,
                 QStringLiteral("clip 1.mp4"));
    }

    void clearEmptiesTheGrid()
    {
        MediaTableView view(0, DeviceData::AppVideos);
        view.setDataList(sixMedia());
        view.search(QStringLiteral("dog"));
        // clear drops the rows, the keyword and the window. Loading the same six again shows all
        // of them, because no keyword is left.
        view.clear();
        QCOMPARE(view.proxyModel()->rowCount(), 0);
        QCOMPARE(view.mediaModel()->keyword(), QString());
        QVERIFY(view.windowRows().isEmpty());
        view.setDataList(sixMedia());
        QCOMPARE(view.proxyModel()->rowCount(), 6);
    }
};

QTEST_MAIN(MediaViewsTest)
#include "mediaviews_test.moc"
