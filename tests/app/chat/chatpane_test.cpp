// The QML panes of the WhatsApp and LINE views, drawn by Qt Quick's software
// back end: which component each row gets, long texts, quotes, the title
// bar, device text as text, and what assistive tools read and press.
#include "appevent.h"
#include "chatdatafolders.h"
#include "chatinit.h"
#include "chatsessionfixtures.h"
#include "customtabbar.h"
#include "linechat.h"
#include "linechatinfomodel.h"
#include "linekeeptableheaderview.h"
#include "quickprobe.h"
#include "recordbuilders.h"
#include "shots.h"
#include "wachatinfomodel.h"
#include "whatsappchat.h"
#include "widgetkit.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QTranslator>
#include <QImage>
#include <QListView>
#include <QTemporaryDir>
#include <QApplication>
#include <QtTest>

#include <idbexecutor.h>

#include <cmath>
#include <memory>

using namespace ChatSessionFixtures;
using namespace QuickProbe;
using DeviceData::LineInfo;
using DeviceData::WaMessageInfo;

// At global scope, as Q_INIT_RESOURCE requires.
static void registerTranslations()
{
    // Registers the resource bundle built into the test; the translator loads of
    // ":/translations/de-de.qm" below read from it, so this runs before any of them.
    Q_INIT_RESOURCE(quenrow_translations);
}

namespace
{
    // Base time stamp every message is placed at or after; offsets such as Start + 60 order the
    // messages and keep their time stamps apart, and timeOf and dayOf turn the same sums into the
    // texts the checks expect.
    constexpr qint64 Start = 1650000000;
    // Shown for a picture that has a name but no local path, as with the remote message below; the
    // test expects it exactly once.
    const QString kMissingHint = QStringLiteral("Before restoring data, please download the file first!");
    // Shown for a file whose path is known but which the backup does not hold, as with gone.jpg;
    // replaced by the damaged Manifest.db note when the scan recorded that error.
    const QString kAbsentNote = QStringLiteral("This attachment is not in the backup.");
}

// QtTest runs each private slot as a test, calling init before each one. Every test stores
// sessions through the fixtures, shows a view with show or showWhatsApp, then inspects the Qt
// Quick scene, its accessibility tree and the events the window catches.
class ChatPaneTest : public QObject
{
    Q_OBJECT

private:
    // Holds the pictures written by writePicture and the media paths the messages name; set as the
    // only data root in initTestCase, so paths inside it resolve and others do not.
    QTemporaryDir m_files;
    // Put first among the application's event receivers, so requests the pane sends to the window,
    // such as copy-message, land in its caught list; init empties that list before each test.
    std::unique_ptr<EventCatcher> m_window;

    // Fills an RGB32 image with one colour and saves it as PNG into the temporary folder,
    // returning the path. The format is passed explicitly, so a name such as "16500000000003.jpg"
    // still holds PNG data; the result of save is not checked.
    QString writePicture(const QString &name, const QColor &colour, QSize size = QSize(160, 120))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_files.filePath(name);
        image.save(path, "PNG");
        return path;
    }

    // The view is sized and shown, and exposure waited for, before its data is set, so rows load
    // into a laid-out scene. The data comes from storedList, so callers store sessions first.
    // qFatal ends the whole run when the window never appears.
    template <typename View>
    std::unique_ptr<View> show(int category)
    {
        auto view = std::make_unique<View>(category);
        view->resize(1100, 700);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            qFatal("no window");
        view->setDataList(storedList(category));
        view->setCheckEnabled(true);
        // Rows are loaded as the scene is laid out.
        QTest::qWait(100);
        return view;
    }

    // Stores a single individual session, id 1, with the given messages, then shows the WhatsApp
    // view; later checks expect the sender name "Mia" and the title built from this session's
    // number.
    std::unique_ptr<WhatsAppChat> showWhatsApp(const QList<WaMessageInfo> &messages)
    {
        storeWaList({storeWa(waSession(1, QStringLiteral("15550107788@s.whatsapp.net"), QStringLiteral("Mia Rossi")),
                             messages)});
        return show<WhatsAppChat>(DeviceData::WhatsApp);
    }

private slots:
    // Resources, widget kit, chat setup and meta types are in place before any view is built; the
    // data root points at the temporary folder, and the catcher goes to index 0 so it sees events
    // before any other receiver.
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        registerTranslations();
        initWidgetKit();
        initChat();
        DeviceData::registerMetaTypes();
        ChatDataFolders::setRoots({m_files.path()});
        m_window = std::make_unique<EventCatcher>();
        appEventReceivers().insert(0, m_window.get());
    }

    // Removes index 0, the catcher inserted in initTestCase, as long as nothing was put in front
    // of it since.
    void cleanupTestCase() { appEventReceivers().remove(0); }

    // Clears what tests leave behind: the parser's display names and recorded engine errors, the
    // owner number set by starredTabHasNoTitleBar, and the events caught by the window.
    void init()
    {
        DeviceParser::instance()->clearAll();
        WhatsAppChat::setOwnerNumber(QString());
        m_window->caught.clear();
    }

    // One message of each kind in a single chat, checking the component each row gets, then
    // pressing End so the rows below the first screen load and draw.
    void everyKindOfWhatsAppRow()
    {
        const QString picture = writePicture(QStringLiteral("trail.png"), QColor(QStringLiteral("#558AF8")));
        // A duration of 65 seconds is drawn as "01:05": one minute and five seconds, as checked
        // below.
        WaMessageInfo voice = waMessage(3, QString(), Start + 40);
        voice.movieDuration = 65;
        voice.mediaPath = m_files.filePath(QStringLiteral("note.opus"));
        voice.mediaExists = true;
        WaMessageInfo document = waMessage(8, QString(), Start + 50, true);
        document.fileName = QStringLiteral("plan.pdf");
        document.fileSizeText = QStringLiteral("1.2MB");
        document.mediaPath = m_files.filePath(QStringLiteral("plan.pdf"));
        document.mediaExists = true;
        WaMessageInfo location = waMessage(5, QString(), Start + 60);
        // Both values are exact in float, so the row's text "(Long:2.5 Lat:48.25)" can be matched
        // exactly.
        location.longitude = 2.5f;
        location.latitude = 48.25f;
        WaMessageInfo call = waMessage(10, QStringLiteral("Mia started a video call"), Start + 70);
        WaMessageInfo event = waText(QStringLiteral("Mia was added"), Start + 80);
        event.isSystemText = 1;
        WaMessageInfo contact = waMessage(4, QString(), Start + 90);
        contact.fileName = QStringLiteral("Leo Bauer");
        contact.mediaPath = m_files.filePath(QStringLiteral("leo.vcf"));
        contact.mediaExists = true;
        // Never downloaded: named by its sender, but no local path on the phone.
        WaMessageInfo remote = waMessage(1, QString(), Start + 25);
        remote.fileName = QStringLiteral("Beach.jpg");
        // The message of kind 12 with no text is the one whose row reads "This file has expired!"
        // in the checks after End.
        auto view = showWhatsApp({
            waText(QStringLiteral("See https://example.com/trail &lt;b&gt;x&lt;/b&gt;"), Start),
            waPicture(picture, Start + 10, true),
            waPicture(m_files.filePath(QStringLiteral("gone.jpg")), Start + 20, false),
            remote,
            waText(QStringLiteral("Yes! I'll bring the map."), Start + 30, true),
            voice, document, location, call, event, waMessage(12, QString(), Start + 85), contact,
        });
        QQuickWidget *pane = view->quickWidget();
        // Loads every row of the model; the list still creates row items only as they come into
        // view, hence the End key further down.
        view->messageModel()->loadAll();

        // The picture that is there comes through the provider; the one the
        // phone holds but the backup lacks says so; the one the phone never
        // downloaded asks for that first.
        QTRY_COMPARE(images(pane, [](const QString &s) { return s.startsWith("image://waProvider/", Qt::CaseInsensitive); }).size(), 1);
        // Status 1 is Image.Ready in Qt Quick, so the thumbnail has decoded the written picture
        // rather than failing or still loading.
        QQuickItem *thumbnail = byName(pane, QStringLiteral("thumbnail"));
        QVERIFY(thumbnail);
        QTRY_COMPARE(thumbnail->property("status").toInt(), 1);
        QCOMPARE(texts(pane, kAbsentNote).size(), 1);
        QCOMPARE(texts(pane, kMissingHint).size(), 1);
        // QTRY_COMPARE because the voice row's length text may appear only after its row has
        // loaded.
        QTRY_COMPARE(texts(pane, QStringLiteral("01:05")).size(), 1);
        QVERIFY(!texts(pane, QStringLiteral("plan.pdf")).isEmpty());
        QVERIFY(!texts(pane, QStringLiteral("(Long:2.5 Lat:48.25)")).isEmpty());
        // Lets the software back end finish drawing before the screenshot; saveShot returns an
        // empty path when it fails.
        QTest::qWait(100);
        QVERIFY(!saveShot(view.get(), QStringLiteral("whatsapp")).isEmpty());

        // End, as a person presses it: the list keeps to its end while the
        // last rows load and take their heights.
        QQuickItem *list = byName(pane, QStringLiteral("messageList"));
        list->forceActiveFocus();
        // The event goes straight to the QQuickWidget, which passes it to the scene's focused
        // item, the list given active focus just above.
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QCoreApplication::sendEvent(pane, &end);
        QTRY_VERIFY(!texts(pane, QStringLiteral("This file has expired!")).isEmpty());
        QTRY_VERIFY(!texts(pane, QStringLiteral("Mia was added")).isEmpty());
        QTRY_VERIFY(!texts(pane, QStringLiteral("Contact Card")).isEmpty());
        // The call row is drawn with the video_call.png image, and only one row uses it.
        QCOMPARE(images(pane, [](const QString &s) { return s.endsWith("video_call.png"); }).size(), 1);
        QTest::qWait(100);
        QVERIFY(!saveShot(view.get(), QStringLiteral("whatsapp-end")).isEmpty());
    }

    // The keys of the LINE and WhatsApp pane: first, last, a screen, a row.
    void keyboardMovesThroughTheChat()
    {
        QList<WaMessageInfo> messages;
        // 300 messages a minute apart, every third sent by the owner; each gets its own time stamp
        // row, so messages sit at the odd indexes 1, 3, 5.
        for (int i = 0; i < 300; ++i)
            messages.append(waText(QStringLiteral("Line %1").arg(i), Start + i * 60, i % 3 == 0));
        auto view = showWhatsApp(messages);
        QQuickWidget *pane = view->quickWidget();
        QQuickItem *list = byName(pane, QStringLiteral("messageList"));
        QVERIFY(list);
        auto onScreen = [&](const QString &body) {
            for (QQuickItem *item : texts(pane, body)) {
                if (item->property("text").toString() != body)
                    continue;
                const QRectF box = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
                if (box.top() >= -1 && box.bottom() <= list->height() + 1)
                    return true;
            }
            return false;
        };
        // The short wait after each key lets the list move before the next check reads contentY or
        // currentIndex.
        auto press = [&](Qt::Key key) {
            QTest::keyClick(pane, key);
            QTest::qWait(20);
        };
        auto current = [&] { return list->property("currentIndex").toInt(); };

        // The window is made active so keyClick reaches the scene's focused item; Tab focus on the
        // pane then passes active focus to the list.
        QApplication::setActiveWindow(view.get());
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        pane->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasActiveFocus());
        QQuickItem *frame = nullptr;
        // highlightItem is the list's focus frame; it must exist and be visible once the list has
        // focus.
        QTRY_VERIFY((frame = list->property("highlightItem").value<QQuickItem *>()));
        QTRY_VERIFY(frame->isVisible());

        press(Qt::Key_End);
        QTRY_VERIFY(onScreen(QStringLiteral("Line 299")));
        // The last row is a message, so End lands on count - 1.
        QTRY_COMPARE(current(), list->property("count").toInt() - 1);
        press(Qt::Key_Home);
        QTRY_VERIFY(onScreen(QStringLiteral("Line 0")));
        // Messages only: the keys step over their time stamp rows.
        QCOMPARE(current(), 1);
        press(Qt::Key_Down);
        QCOMPARE(current(), 3);
        press(Qt::Key_Up);
        QCOMPARE(current(), 1);
        // At the first message, Up stays at 1 and never moves to the time stamp row 0.
        press(Qt::Key_Up);
        QCOMPARE(current(), 1);
        // PageDown must move the content by the list's height, within one pixel, and PageUp back
        // to exactly the same contentY.
        const qreal top = list->property("contentY").toReal();
        press(Qt::Key_PageDown);
        QVERIFY(qAbs(list->property("contentY").toReal() - top - list->height()) < 1);
        QVERIFY(!onScreen(QStringLiteral("Line 0")));
        press(Qt::Key_PageUp);
        QCOMPARE(list->property("contentY").toReal(), top);
        QVERIFY(onScreen(QStringLiteral("Line 0")));
        QTest::qWait(50);
        QVERIFY(!saveShot(view.get(), QStringLiteral("whatsapp-keyboard")).isEmpty());
    }

    // What moves the list besides the keys (its scroll bar, code taking it to
    // its end) leaves it there while its rows load: the current message never
    // pulls it back, and the keys go on from the current message.
    void movedWithoutTheKeysStaysWhereMoved()
    {
        QList<WaMessageInfo> messages;
        // 2000 messages are more than the model loads at once, so canFetchMore stays true until
        // the list has been taken to its end often enough.
        for (int i = 0; i < 2000; ++i)
            messages.append(waText(QStringLiteral("Line %1").arg(i), Start + i * 60, i % 3 == 0));
        auto view = showWhatsApp(messages);
        WaChatInfoModel *model = view->messageModel();
        QQuickWidget *pane = view->quickWidget();
        QQuickItem *list = byName(pane, QStringLiteral("messageList"));
        QVERIFY(list);
        // The first QQuickScrollBar in the scene, the list's own scroll bar.
        QQuickItem *bar = items(pane, [](QQuickItem *i) { return i->inherits("QQuickScrollBar"); }).value(0);
        QVERIFY(bar);
        auto contentY = [&] { return list->property("contentY").toReal(); };
        auto current = [&] { return list->property("currentIndex").toInt(); };
        QApplication::setActiveWindow(view.get());
        QVERIFY(QTest::qWaitForWindowActive(view.get()));

        // The keyboard first: its current message is the first (below its
        // time stamp).
        pane->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasActiveFocus());
        QCOMPARE(current(), 1);

        // Taken to its end by code, as often as rows remain to be shown and
        // load: its last row at the bottom, where it stays.
        QTRY_VERIFY_WITH_TIMEOUT((QMetaObject::invokeMethod(list, "positionViewAtEnd"),
                                  !model->canFetchMore(QModelIndex()) && list->property("atYEnd").toBool()),
                                 20000);
        // The list holds every row of the model, time stamps included, once fetching is done.
        QCOMPARE(list->property("count").toInt(), model->totalRows());
        const qreal end = contentY();
        // Waiting 200 ms shows that no later correction moves the list back toward the current
        // message, which stays at 1 though off screen.
        QTest::qWait(200);
        QCOMPARE(contentY(), end);
        QCOMPARE(current(), 1);
        QVERIFY(!texts(pane, QStringLiteral("Line 1999")).isEmpty());

        // The scroll bar dragged up a way: there it stays.
        bar->setProperty("position", 0.5);
        QTest::qWait(50);
        const qreal dragged = contentY();
        QVERIFY(dragged < end - list->height());
        QTest::qWait(200);
        QCOMPARE(contentY(), dragged);
        QCOMPARE(current(), 1);

        // The keys go on from the current message, and the view follows.
        QTest::keyClick(pane, Qt::Key_Down);
        QCOMPARE(current(), 3);
        QTRY_VERIFY(currentRowOnScreen(list));
        QVERIFY(contentY() < list->height());
    }

    void markupInAMessageIsText()
    {
        auto view = showWhatsApp({waText(QStringLiteral("&lt;b&gt;x&lt;/b&gt;"), Start)});
        QQuickWidget *pane = view->quickWidget();
        QList<QQuickItem *> bodies;
        // The item's text holds the escaped form while it is drawn as the characters it stands
        // for, which the width check then proves against "<b>x</b>".
        QTRY_VERIFY(!(bodies = texts(pane, QStringLiteral("&lt;b&gt;"))).isEmpty());
        // Laid out as the eight characters, not as a bold "x".
        QQuickItem *body = bodies.first();
        const QFont font = body->property("font").value<QFont>();
        const qreal width = body->property("implicitWidth").toReal();
        // Allowing 2 px: a bold "x" alone would be far narrower than the eight characters.
        QVERIFY2(qAbs(width - QFontMetricsF(font).horizontalAdvance(QStringLiteral("<b>x</b>"))) < 2,
                 qPrintable(QString::number(width)));

        // Copy asks the window to put the text as sent on the clipboard.
        QAccessibleInterface *copy =
            findAccessible(QAccessible::queryAccessibleInterface(pane), QAccessible::Button, QStringLiteral("Copy"));
        QVERIFY(copy && copy->actionInterface());
        // Pressed through the accessibility action, as an assistive tool would, not with the
        // mouse.
        copy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(m_window->caught.size(), 1);
        QCOMPARE(m_window->caught.first().type, 1019);
        // The event's data is a pair: the name of the request and its value, here the text with
        // its entities decoded back to what was sent.
        const auto request = m_window->caught.first().data.value<QPair<QString, QVariant>>();
        QCOMPARE(request.first, QStringLiteral("copy-message"));
        QCOMPARE(request.second.toString(), QStringLiteral("<b>x</b>"));
    }

    // Entities and markup typed into a WhatsApp or LINE message are shown as
    // typed: the store escapes WhatsApp texts, keeps LINE texts as they are.
    void typedTextIsShownAsTyped_data()
    {
        // Four rows per app, eight in all, each typed text run once through the WhatsApp store's
        // escaping and once stored as is for LINE.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("line");
        for (bool line : {false, true}) {
            const QByteArray app = line ? "LINE, " : "WhatsApp, ";
            QTest::newRow(app + "an entity") << "&lt;" << line;
            QTest::newRow(app + "the ampersand entity") << "&amp;" << line;
            QTest::newRow(app + "markup") << "<b>" << line;
            QTest::newRow(app + "an ampersand") << "a & b" << line;
        }
    }

    void typedTextIsShownAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, line);
        std::unique_ptr<ChatSessionView> view;
        if (line) {
            storeLineList({storeLine(lineSession(1, QStringLiteral("u7a1b2c3"), QStringLiteral("Mika")),
                                     {lineText(typed, Start)})});
            view = show<LineChat>(DeviceData::Line);
        } else {
            // The WhatsApp text is escaped as the store escapes it; the LINE text is stored as
            // typed.
            QString stored = typed;
            RecordBuilders::escapeMessageText(stored);
            view = showWhatsApp({waText(stored, Start)});
        }
        // Either way the item's text must equal typed.toHtmlEscaped(), so "a & b" becomes "a &amp;
        // b"; for LINE this means the pane escapes the text itself. The width check then proves it
        // is drawn as typed.
        const QString shown = typed.toHtmlEscaped();
        QList<QQuickItem *> bodies;
        QTRY_VERIFY(!(bodies = items(view->quickWidget(), [&shown](QQuickItem *i) {
                          return i->inherits("QQuickText") && isShowing(i) && i->property("text").toString() == shown;
                      })).isEmpty());
        QQuickItem *body = bodies.first();
        const QFont font = body->property("font").value<QFont>();
        const qreal width = body->property("implicitWidth").toReal();
        QVERIFY2(qAbs(width - QFontMetricsF(font).horizontalAdvance(typed)) < 2, qPrintable(QString::number(width)));
    }

    void longTextsShowTheirStart_data()
    {
        // The cut starts above 1500 characters: 1500 shows whole, 1501 gets Read more.
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("readMore");
        QTest::newRow("1500 characters") << 1500 << false;
        QTest::newRow("1501 characters") << 1501 << true;
    }

    void longTextsShowTheirStart()
    {
        QFETCH(int, length);
        QFETCH(bool, readMore);
        // Builds a text of exactly length characters ending in "!": for 1501, 301 copies of "word
        // " give 1505 characters, cut to 1500 plus "!"; for 1500, cut to 1499 plus "!".
        const QString text = QStringLiteral("word ").repeated(length / 5 + 1).left(length - 1) + QLatin1Char('!');
        auto view = showWhatsApp({waText(text, Start)});
        QQuickWidget *pane = view->quickWidget();
        QList<QQuickItem *> bodies;
        QTRY_VERIFY(!(bodies = texts(pane, QStringLiteral("word word"))).isEmpty());
        QQuickItem *more = byName(pane, QStringLiteral("readMore"));
        QVERIFY(more);
        QCOMPARE(isShowing(more), readMore);
        // The shown text ends with "!" only when it is whole.
        QCOMPARE(bodies.first()->property("text").toString().endsWith(QLatin1Char('!')), !readMore);
        if (!readMore)
            return;
        // A long text shows its first 1500 characters.
        QCOMPARE(bodies.first()->property("text").toString().size(), 1500);
        // Read more shows the whole text.
        QTest::mouseClick(pane, Qt::LeftButton, Qt::NoModifier,
                          more->mapToScene(QPointF(5, more->height() / 2)).toPoint());
        QTRY_VERIFY(bodies.first()->property("text").toString().endsWith(QLatin1Char('!')));
        QVERIFY(!isShowing(more));
    }

    void quotedOwnMessagesShowNoSenderOrState()
    {
        WaMessageInfo quoted = waText(QStringLiteral("Are you coming on Saturday?"), Start + 60, true);
        quoted.isQuote = 1;
        quoted.senderName = QStringLiteral("Zed");
        WaMessageInfo plain = waText(QStringLiteral("On my way"), Start + 120, true);
        plain.senderName = QStringLiteral("Zed");
        auto view = showWhatsApp({quoted, plain});
        QQuickWidget *pane = view->quickWidget();
        QTRY_VERIFY(!texts(pane, QStringLiteral("On my way")).isEmpty());
        QTRY_VERIFY(!texts(pane, QStringLiteral("Are you coming")).isEmpty());
        // The quote names the sender inside the bubble only; the send state
        // shows beside the plain message alone.
        const auto labels = items(pane, [](QQuickItem *item) {
            return item->inherits("QQuickText") && isShowing(item) && item->property("text").toString() == "Zed";
        });
        QCOMPARE(labels.size(), 0);
        QCOMPARE(texts(pane, QStringLiteral("Quote:")).size(), 1);
        const auto stateImages = [&] {
            return images(pane, [](const QString &s) { return s.contains("status_readed_icon"); });
        };
        // Only one read-state icon is drawn, for the plain message, not the quote.
        QTRY_COMPARE(stateImages().size(), 1);
        // The icon's top must lie below a point 40 px above the plain message's text, which places
        // it beside that message rather than beside the quote drawn earlier.
        QVERIFY(stateImages().first()->mapToScene(QPointF()).y()
                > texts(pane, QStringLiteral("On my way")).first()->mapToScene(QPointF()).y() - 40);
    }

    void starredTabHasNoTitleBar()
    {
        // A group session, type 2, whose member string holds one number; with the owner number set
        // below, the title lists the owner first and that number after.
        const QVariant group = storeWa(waSession(2, QStringLiteral("120363000000000001@g.us"),
                                                 QStringLiteral("Hiking Club"), 2,
                                                 QStringLiteral("_$!<15550103344@s.whatsapp.net>!$_")),
                                       {waText(QStringLiteral("Who brings the map?"), Start)});
        // The session the starred tab shows; its type is read back through currentSessionType once
        // that tab is chosen.
        const QVariant starred = storeWa(waSession(3, QStringLiteral("15550107788@s.whatsapp.net"),
                                                   QStringLiteral("Mia to you"), 101),
                                         {waText(QStringLiteral("Keep this one"), Start + 10)});
        storeWaList({group, starred});
        WhatsAppChat::setOwnerNumber(QStringLiteral("15550100000"));
        auto view = show<WhatsAppChat>(DeviceData::WhatsApp);
        QQuickWidget *pane = view->quickWidget();
        QQuickItem *title = byName(pane, QStringLiteral("titleBar"));
        QVERIFY(title);

        // The title bar shows for groups and hides for the starred tab; going back to the
        // individual tab shows it again.
        view->tabBar()->setCurrentIndex(WhatsAppChat::GroupTab);
        QTRY_VERIFY(!texts(pane, QStringLiteral("Who brings the map?")).isEmpty());
        QVERIFY(title->isVisible());
        QCOMPARE(view->messageModel()->title(),
                 QStringLiteral("To: You(+15550100000), 15550103344(+15550103344)"));
        QTest::qWait(100);
        QVERIFY(!saveShot(view.get(), QStringLiteral("whatsapp-group")).isEmpty());

        view->tabBar()->setCurrentIndex(WhatsAppChat::StarredTab);
        QTRY_VERIFY(!texts(pane, QStringLiteral("Keep this one")).isEmpty());
        QVERIFY(!title->isVisible());
        QCOMPARE(view->currentSessionType(), 101);
        QCOMPARE(view->selectedCount(), 101);

        view->tabBar()->setCurrentIndex(WhatsAppChat::IndividualTab);
        QVERIFY(title->isVisible());
    }

    void everyKindOfLineRow()
    {
        // The name ends in .jpg though the data is PNG; contentText repeats the name so the
        // accessible text reads "Picture: 16500000000003.jpg".
        const QString picture = writePicture(QStringLiteral("16500000000003.jpg"), QColor(QStringLiteral("#F5A623")));
        // Gives the session's id a display name, so rows read "From Mika"; without this, as in
        // followsTheLanguage, the id itself is shown.
        DeviceParser::instance()->setDisplayName(QStringLiteral("u7a1b2c3"), QStringLiteral("Mika"));
        LineInfo photo = lineMessage(1, QString(), Start + 10);
        photo.filePath = picture;
        photo.contentText = QStringLiteral("16500000000003.jpg");
        // The call row reads "Video call 01:05", which matches 65000 in latitude taken as
        // milliseconds: 65 seconds.
        LineInfo call = lineMessage(6, QString(), Start + 20);
        call.extraNumber = 1;
        call.extraText1 = QStringLiteral("NORMAL");
        call.latitude = 65000;
        LineInfo failed = lineText(QStringLiteral("Did this reach you?"), Start + 30, true);
        // The status the checks below show as "Failed to send", once.
        failed.sendStatus = 2;
        // A sticker with no file is drawn with emojis_invalid.png.
        LineInfo sticker = lineMessage(7, QString(), Start + 40);
        LineInfo ended = lineMessage(18, QStringLiteral("Voice call ended"), Start + 50);
        LineInfo unknown = lineMessage(4, QStringLiteral("not drawn"), Start + 60);
        storeLineList({storeLine(lineSession(1, QStringLiteral("u7a1b2c3"), QStringLiteral("Mika")),
                                 {lineText(QStringLiteral("Are we still on for Sunday?"), Start), photo, call, failed,
                                  sticker, ended, unknown})});
        auto view = show<LineChat>(DeviceData::Line);
        QQuickWidget *pane = view->quickWidget();
        QTRY_COMPARE(images(pane, [](const QString &s) { return s.startsWith("image://LineProvider/", Qt::CaseInsensitive); }).size(), 1);
        QTRY_VERIFY(!texts(pane, QStringLiteral("Video call 01:05")).isEmpty());
        QCOMPARE(texts(pane, QStringLiteral("Failed to send")).size(), 1);
        QCOMPARE(images(pane, [](const QString &s) { return s.endsWith("emojis_invalid.png"); }).size(), 1);
        QVERIFY(!texts(pane, QStringLiteral("Voice call ended")).isEmpty());
        // The content type the pane does not draw keeps its time stamp only.
        QVERIFY(texts(pane, QStringLiteral("not drawn")).isEmpty());
        // Seven messages, each with its own time stamp row, make seven time stamps; the row the
        // pane does not draw is dropped, leaving six messages: 13 rows.
        QCOMPARE(view->messageModel()->totalRows(), 13);
        QCOMPARE(view->messageModel()->title(), QStringLiteral("To: Mika"));
        // Assistive tools read one item per message, who wrote it and when;
        // an event of the chat has no sender, the row not drawn no item.
        QAccessibleInterface *list =
            findAccessible(QAccessible::queryAccessibleInterface(pane), QAccessible::List, QStringLiteral("Messages"));
        QVERIFY(list);
        const auto from = [](qint64 time) { return QStringLiteral("From Mika, ") + timeOf(time); };
        // Six items for seven messages, the undrawn row giving none; the call-ended event carries
        // only its time, with no sender.
        QTRY_COMPARE(listItems(list),
                     (QStringList{QStringLiteral("Are we still on for Sunday?|") + from(Start),
                                  QStringLiteral("Picture: 16500000000003.jpg|") + from(Start + 10)
                                      + QStringLiteral("; in the backup"),
                                  QStringLiteral("Video call 01:05|") + from(Start + 20),
                                  QStringLiteral("Did this reach you?|Sent by you, ") + timeOf(Start + 30)
                                      + QStringLiteral("; Failed to send"),
                                  QStringLiteral("Sticker|") + from(Start + 40),
                                  QStringLiteral("Voice call ended|") + timeOf(Start + 50)}));
        QTest::qWait(100);
        QVERIFY(!saveShot(view.get(), QStringLiteral("line")).isEmpty());
    }

    void sentBubblesKeepTheirWholeBorder_data()
    {
        // Widths that give the bubble, 0.4 of the list's width, different fractions of a pixel.
        QTest::addColumn<int>("paneWidth");
        QTest::newRow("1100") << 1100;
        QTest::newRow("1101") << 1101;
        QTest::newRow("1103") << 1103;
    }

    // A deleted message's red border shows whole down the right side of
    // the owner's bubble at the pane's right edge, whatever fraction of a
    // pixel the bubble's width would have (a document's is 0.4 of the
    // list's).
    void sentBubblesKeepTheirWholeBorder()
    {
        QFETCH(int, paneWidth);
        LineInfo document = lineMessage(14, QString(), Start, true);
        document.contentText = QStringLiteral("plan.pdf");
        document.sizeText = QStringLiteral("12KB");
        document.valid = true;
        document.spare = true;
        storeLineList({storeLine(lineSession(1, QStringLiteral("u7a1b2c3"), QStringLiteral("Mika")), {document})});
        auto view = show<LineChat>(DeviceData::Line);
        // Resized after show; waiting for the document's text below lets the layout settle at the
        // new width.
        view->resize(paneWidth, 700);
        QQuickWidget *pane = view->quickWidget();
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = byName(pane, QStringLiteral("messageList"))));
        QTRY_COMPARE(texts(pane, QStringLiteral("plan.pdf")).size(), 1);
        // The keyboard on the chats: no focus frame around the message.
        view->listView()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!list->hasActiveFocus());
        QTest::qWait(100);
        const QImage image = pane->grabFramebuffer();
        QQuickItem *bubble = texts(pane, QStringLiteral("plan.pdf")).first();
        // Walks up from the text to the first Rectangle, the bubble that draws the border.
        while (bubble && !bubble->inherits("QQuickRectangle"))
            bubble = bubble->parentItem();
        QVERIFY(bubble);
        const QRectF rect = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        // The bubble's right edge sits exactly at the list's right edge, whatever fraction it
        // falls on.
        QCOMPARE(rect.right(), list->mapToScene(QPointF(list->width(), 0)).x());
        // The last pixel column the bubble reaches: a right edge of 1040.4 gives column 1040, an
        // edge of exactly 1040 gives 1039.
        const int x = int(std::ceil(rect.right())) - 1;
        // Only the middle of the side is checked, 10 px in from top and bottom; every pixel there
        // must be strongly red.
        for (int y = int(rect.top()) + 10; y < int(rect.bottom()) - 10; ++y) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY2(c.red() > 200 && c.green() < 150 && c.blue() < 150,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(y)));
        }
        QVERIFY(!saveShot(view.get(), QStringLiteral("sent-bubbles-%1").arg(paneWidth)).isEmpty());
    }

    void lineKeepShowsKeptItemsOfAKind()
    {
        const QString picture = writePicture(QStringLiteral("kept.png"), QColor(QStringLiteral("#7ED321")));
        LineInfo photo = lineMessage(1, QString(), Start + 10, true);
        photo.filePath = picture;
        photo.contentText = QStringLiteral("kept.png");
        // Two sessions: an ordinary chat and the keep session, type 100, which the Keep tab shows.
        storeLineList({storeLine(lineSession(1, QStringLiteral("u7a1b2c3"), QStringLiteral("Mika")),
                                 {lineText(QStringLiteral("Hello"), Start)}),
                       storeLine(lineSession(9, QStringLiteral("keep"), QStringLiteral("LINE Keep"), 100),
                                 {lineText(QStringLiteral("Passport number"), Start + 5, true), photo})});
        auto view = show<LineChat>(DeviceData::Line);
        QQuickWidget *pane = view->quickWidget();
        QQuickItem *title = byName(pane, QStringLiteral("titleBar"));
        // On the Keep tab the title bar and the sessions list hide and the kinds header shows; its
        // first kind shows texts, so no image is drawn.
        view->tabBar()->setCurrentIndex(LineChat::KeepTab);
        QTRY_VERIFY(!texts(pane, QStringLiteral("Passport number")).isEmpty());
        QVERIFY(!title->isVisible());
        QVERIFY(view->keepHeader()->isVisible());
        QVERIFY(!view->listView()->isVisible());
        QVERIFY(images(pane, [](const QString &s) { return s.startsWith("image://"); }).isEmpty());
        QTest::qWait(100);
        QVERIFY(!saveShot(view.get(), QStringLiteral("line-keep")).isEmpty());

        // Photos: the picture, not the text.
        QListView *kinds = view->keepHeader()->listView();
        // Clicks the centre of the kinds list's second row, in viewport coordinates, which
        // switches the pane to photos.
        QTest::mouseClick(kinds->viewport(), Qt::LeftButton, Qt::NoModifier,
                          kinds->visualRect(kinds->model()->index(1, 0)).center());
        QTRY_COMPARE(images(pane, [](const QString &s) { return s.startsWith("image://LineProvider/", Qt::CaseInsensitive); }).size(), 1);
        QVERIFY(texts(pane, QStringLiteral("Passport number")).isEmpty());
    }

    void followsTheLanguage()
    {
        storeLineList({storeLine(lineSession(1, QStringLiteral("u7a1b2c3"), QStringLiteral("Mika")),
                                 {lineText(QStringLiteral("Hi"), Start)})});
        auto view = show<LineChat>(DeviceData::Line);
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(view->quickWidget());
        // Waits for a Copy button, that is, until the message rows have loaded, before the
        // language changes.
        QTRY_VERIFY(findAccessible(pane, QAccessible::Button, QStringLiteral("Copy")));
        const QString title = view->messageModel()->title();
        QVERIFY(title.startsWith(QStringLiteral("To: ")));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/de-de.qm")));
        // Installing a translator sends a language change to every widget, so the checks after it
        // use QTRY to wait for the views to retranslate.
        QCoreApplication::installTranslator(&german);
        const auto tabNames = [&] {
            QStringList names;
            for (QAbstractButton *button : view->tabBar()->findChildren<QAbstractButton *>())
                names << button->accessibleName();
            return names;
        };
        QTRY_COMPARE(tabNames(), (QStringList{"Einzelchats", "Gruppenchats", "LINE Keep"}));
        QCOMPARE(view->listView()->accessibleName(), QStringLiteral("Unterhaltungen"));
        QCOMPARE(view->keepHeader()->listView()->accessibleName(), QStringLiteral("LINE-Keep-Typen"));
        QCOMPARE(view->keepHeader()->listView()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Texte"));
        QTRY_VERIFY(findAccessible(pane, QAccessible::Button, QStringLiteral("Kopieren")));
        // The open chat's "To: " line too, at once, and who wrote its message.
        QCOMPARE(view->messageModel()->title(), QStringLiteral("An: ") + title.mid(4));
        QAccessibleInterface *list = findAccessible(pane, QAccessible::List, QStringLiteral("Nachrichten"));
        // No display name is set in this test, so the sender is named by the session's id.
        QTRY_COMPARE(listItems(list), QStringList{QStringLiteral("Hi|Von u7a1b2c3, ") + timeOf(Start)});
        // Removing the translator turns every text back to English, checked below.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(tabNames(), (QStringList{"Individual message", "Group message", "LINE Keep"}));
        QCOMPARE(view->messageModel()->title(), title);
    }

    // Texts the program puts in a chat follow the language, on the screen
    // and read.
    void programTextsFollowTheLanguage()
    {
        auto view = showWhatsApp({waText(QStringLiteral("Hi"), Start), waMessage(12, QString(), Start + 10)});
        QQuickWidget *pane = view->quickWidget();
        QAccessibleInterface *list =
            findAccessible(QAccessible::queryAccessibleInterface(pane), QAccessible::List, QStringLiteral("Messages"));
        QVERIFY(list);
        // Item 1 is the expired file's row, the message of kind 12; its text and its sender line
        // both follow the language.
        QTRY_COMPARE(listItems(list).value(1), QStringLiteral("This file has expired!|From Mia, ") + timeOf(Start + 10));
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/de-de.qm")));
        QCoreApplication::installTranslator(&german);
        const QString expired = QStringLiteral("Diese Datei ist nicht mehr verfügbar.");
        QTRY_COMPARE(listItems(list).value(1), expired + QStringLiteral("|Von Mia, ") + timeOf(Start + 10));
        QTRY_COMPARE(texts(pane, expired).size(), 1);
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(listItems(list).value(1), QStringLiteral("This file has expired!|From Mia, ") + timeOf(Start + 10));
    }

    void assistiveToolsReadThePane()
    {
        auto view = showWhatsApp({waText(QStringLiteral("First <one>"), Start),
                                  waPicture(m_files.filePath(QStringLiteral("none.jpg")), Start + 60, false, true)});
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(view->quickWidget());
        // The pane itself is named "Conversation", and the title bar is a Heading with the
        // session's number, with no owner number set.
        QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Conversation"));
        QAccessibleInterface *list = nullptr;
        QTRY_VERIFY((list = findAccessible(pane, QAccessible::List, QStringLiteral("Messages"))) != nullptr);
        QVERIFY(findAccessible(pane, QAccessible::Heading, QStringLiteral("To: 15550107788(+15550107788)")));
        QTRY_COMPARE(listItems(list),
                     (QStringList{QStringLiteral("First <one>|From Mia, ") + timeOf(Start),
                                  QStringLiteral("Picture: none.jpg|Sent by you, ") + timeOf(Start + 60)
                                      + QStringLiteral("; not in the backup")}));
        // The text's item holds its Copy button, nothing else.
        QStringList tree;
        accessibleTree(list, tree);
        QCOMPARE(tree, (QStringList{QStringLiteral("34:First <one>"), QStringLiteral("43:Copy"),
                                    QStringLiteral("34:Picture: none.jpg")}));
        // The sessions list and its row.
        QAccessibleInterface *sessions = QAccessible::queryAccessibleInterface(view->listView());
        QCOMPARE(sessions->text(QAccessible::Name), QStringLiteral("Conversations"));
        // The session row reads the contact's name, and its description the day of its last
        // message, a picture, followed by " [Photos]".
        QCOMPARE(view->listView()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Mia Rossi"));
        QCOMPARE(view->listView()->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 dayOf(Start + 60) + QStringLiteral(" [Photos]"));
    }

    // Where the scan met a damaged Manifest.db, a file the phone holds that
    // the scan did not find may be in the backup all the same: the pane and
    // assistive tools say it could not be looked up.
    void aFileADamagedManifestHidIsNotLookedUp()
    {
        // Records, before the view is shown, that the scan met a damaged Manifest.db for WhatsApp;
        // init clears it for the next test.
        DeviceParser::instance()->onEngineCallback(DeviceData::DeviceGroup, DBSTATUS_ERROR, DBAPP_WHATSAPP,
                                                   DBERROR_MANIFEST_DAMAGED, nullptr);
        auto view = showWhatsApp({waPicture(m_files.filePath(QStringLiteral("gone.jpg")), Start, false, true)});
        QQuickWidget *pane = view->quickWidget();
        QTRY_COMPARE(texts(pane, QStringLiteral("This attachment could not be looked up: the backup's Manifest.db "
                                                "is damaged."))
                         .size(),
                     1);
        // The damaged note replaces the absent note, which does not show at all.
        QCOMPARE(texts(pane, kAbsentNote).size(), 0);
        QAccessibleInterface *list =
            findAccessible(QAccessible::queryAccessibleInterface(pane), QAccessible::List, QStringLiteral("Messages"));
        QVERIFY(list);
        QTRY_COMPARE(listItems(list), (QStringList{QStringLiteral("Picture: gone.jpg|Sent by you, ") + timeOf(Start)
                                                   + QStringLiteral("; not looked up: the backup's Manifest.db is "
                                                                    "damaged")}));
        QTest::qWait(100);
        QVERIFY(!saveShot(view.get(), QStringLiteral("whatsapp-not-looked-up")).isEmpty());
    }

    // In a group, who wrote each message: the sender shown above it, or the
    // owner's side; a quote names whose message it quotes; an attachment
    // tells its kind, its name and whether the backup holds its file.
    void whatsAppGroupTellsWhoWroteEachMessage()
    {
        const QString picture = writePicture(QStringLiteral("trail.png"), QColor(QStringLiteral("#558AF8")));
        // Returns a copy of the message with its sender name set, so each received message names
        // the same sender.
        const auto from = [](WaMessageInfo message) {
            message.senderName = QStringLiteral("DFIR Two");
            return message;
        };
        WaMessageInfo quote = from(waText(QStringLiteral("Hey man how u doin"), Start));
        quote.isQuote = 1;
        // Drawn on the side of the message quoting it, named by its author.
        WaMessageInfo ownQuote = waText(QStringLiteral("Fine, you?"), Start + 10, true);
        ownQuote.isQuote = 1;
        ownQuote.senderName = QStringLiteral("Zed");
        WaMessageInfo voice = from(waMessage(3, QString(), Start + 40));
        voice.movieDuration = 65;
        voice.mediaPath = m_files.filePath(QStringLiteral("note.opus"));
        voice.mediaExists = true;
        WaMessageInfo document = from(waMessage(8, QString(), Start + 50));
        document.fileName = QStringLiteral("plan.pdf");
        document.fileSizeText = QStringLiteral("1.2MB");
        document.mediaExists = true;
        WaMessageInfo event = waText(QStringLiteral("Mia was added"), Start + 60);
        event.isSystemText = 1;
        // Items follow this stored order rather than time order: the quote of the Start message
        // comes after the reply at Start + 10, and a quote reads at the time of the message it
        // quotes.
        const QVariant group = storeWa(
            waSession(2, QStringLiteral("120363000000000001@g.us"), QStringLiteral("Hiking Club"), 2,
                      QStringLiteral("_$!<15550103344@s.whatsapp.net>!$_")),
            {from(waText(QStringLiteral("Hey man how u doin"), Start)), waText(QStringLiteral("Fine, you?"), Start + 10, true),
             quote, from(waText(QStringLiteral("Great"), Start + 15)), ownQuote,
             from(waPicture(picture, Start + 20, true)),
             waPicture(m_files.filePath(QStringLiteral("gone.jpg")), Start + 30, false, true), voice, document, event});
        storeWaList({group});
        auto view = show<WhatsAppChat>(DeviceData::WhatsApp);
        // The group tab is chosen before loadAll, so the rows loaded are the group's.
        view->tabBar()->setCurrentIndex(WhatsAppChat::GroupTab);
        view->messageModel()->loadAll();
        QAccessibleInterface *list = findAccessible(QAccessible::queryAccessibleInterface(view->quickWidget()),
                                                    QAccessible::List, QStringLiteral("Messages"));
        QVERIFY(list);
        const auto received = [](qint64 time) { return QStringLiteral("From DFIR Two, ") + timeOf(time); };
        const auto sent = [](qint64 time) { return QStringLiteral("Sent by you, ") + timeOf(time); };
        QTRY_COMPARE(listItems(list),
                     (QStringList{QStringLiteral("Hey man how u doin|") + received(Start),
                                  QStringLiteral("Fine, you?|") + sent(Start + 10),
                                  QStringLiteral("Quote of DFIR Two: Hey man how u doin|") + received(Start),
                                  QStringLiteral("Great|") + received(Start + 15),
                                  QStringLiteral("Quote of Zed: Fine, you?|") + sent(Start + 10),
                                  QStringLiteral("Picture: trail.png|") + received(Start + 20)
                                      + QStringLiteral("; in the backup"),
                                  QStringLiteral("Picture: gone.jpg|") + sent(Start + 30)
                                      + QStringLiteral("; not in the backup"),
                                  QStringLiteral("Voice message: 01:05|") + received(Start + 40)
                                      + QStringLiteral("; in the backup"),
                                  QStringLiteral("Document: plan.pdf, 1.2MB|") + received(Start + 50)
                                      + QStringLiteral("; in the backup"),
                                  QStringLiteral("Mia was added|") + timeOf(Start + 60)}));
        QTest::qWait(100);
        QVERIFY(!saveShot(view.get(), QStringLiteral("whatsapp-group-read")).isEmpty());
    }
};

QTEST_MAIN(ChatPaneTest)
#include "chatpane_test.moc"
