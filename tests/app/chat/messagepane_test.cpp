// The QML pane of the message view, drawn by Qt Quick's software back end.
#include "chatfixtures.h"
#include "chatinit.h"
#include "chattext.h"
#include "messageboxscript.h"
#include "natsmsmodel.h"
#include "natsmsview.h"
#include "quickprobe.h"
#include "recordbuilders.h"
#include "shots.h"
#include "widgetkit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QListView>
#include <QtTest>

#include <idbexecutor.h>

#include <functional>
#include <memory>

using namespace ChatFixtures;

// At global scope, as Q_INIT_RESOURCE requires.
static void registerTranslations()
{
    // Makes the resources of that bundle reachable through ":/" paths; initTestCase calls it once,
    // before any test loads a translation from the resource system.
    Q_INIT_RESOURCE(quenrow_translations);
}

namespace
{
    // Walks the item tree depth first, testing each item before its children and children in
    // childItems() order, so found lists a parent ahead of everything inside it; a null root adds
    // nothing.
    void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &wanted, QList<QQuickItem *> &found)
    {
        if (!item)
            return;
        if (wanted(item))
            found.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child, wanted, found);
    }

    // Searches from the QQuickWidget's root object; before the scene is loaded that root is null
    // and the result is empty, which lets the QTRY_ checks below keep polling until the wanted
    // items exist.
    QList<QQuickItem *> itemsOf(NatSmsView &view, const std::function<bool(QQuickItem *)> &wanted)
    {
        QList<QQuickItem *> found;
        collect(view.quickWidget()->rootObject(), wanted, found);
        return found;
    }

    // Matches by class name through the meta-object and by exact equality of the text property, so
    // a body that only contains the string does not count.
    bool isText(QQuickItem *item, const QString &text)
    {
        return item->inherits("QQuickText") && item->property("text").toString() == text;
    }

    // The rows' images whose source is url.
    QList<QQuickItem *> imagesShowing(NatSmsView &view, const QString &url)
    {
        // Compares the URL as a string, so callers pass local files as
        // QUrl::fromLocalFile(path).toString() and embedded images as "qrc:/..." for the forms to
        // agree.
        return itemsOf(view, [&](QQuickItem *item) {
            return item->inherits("QQuickImage") && item->property("source").toUrl().toString() == url;
        });
    }

    // The accessible children of the pane, depth first, as role and name.
    void accessibleTree(QAccessibleInterface *node, QStringList &out, int depth = 0)
    {
        // Each entry is "role:name" with the role as its integer enum value; depth stops at 12
        // levels, and a null node yields nothing.
        for (int i = 0; node && i < node->childCount() && depth < 12; ++i) {
            // A child index may give no interface; such a slot is skipped rather than ending the
            // walk.
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            out << QStringLiteral("%1:%2").arg(int(child->role())).arg(child->text(QAccessible::Name));
            accessibleTree(child, out, depth + 1);
        }
    }

    // Returns the first match in depth-first order, checking a child before descending into it;
    // unlike accessibleTree there is no depth limit, and nullptr comes back when nothing matches
    // or node is null.
    QAccessibleInterface *findAccessible(QAccessibleInterface *node, QAccessible::Role role, const QString &name)
    {
        for (int i = 0; node && i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            if (child->role() == role && child->text(QAccessible::Name) == name)
                return child;
            if (QAccessibleInterface *deeper = findAccessible(child, role, name))
                return deeper;
        }
        return nullptr;
    }
}

// Each private slot is one test; QtTest runs initTestCase once, then init before and cleanup after
// every test, and the _data slots feed their rows to the test of the same name.
class MessagePaneTest : public QObject
{
    Q_OBJECT

private:
    // Owns the window under test; showConversation replaces it and cleanup destroys it, so no view
    // outlives its test.
    std::unique_ptr<NatSmsView> m_view;
    // Holds the pictures written by writePicture for the whole run; initTestCase verifies it was
    // created.
    QTemporaryDir m_files;

    // One conversation of every kind of row; shown in a window.
    NatSmsView &showConversation(const QList<DeviceData::SMSInfo> &messages, bool enabled = true)
    {
        // The stored conversation is with +15550001, the number the accessible descriptions later
        // name as the author when no contact matches it.
        storeList({storeConversation(QStringLiteral("+15550001"), QStringLiteral("Ann"), messages)});
        m_view = std::make_unique<NatSmsView>(DeviceData::Messages);
        // Every test starts at 1000 by 640; sentBubblesKeepTheirWholeBorder resizes afterwards for
        // its other widths.
        m_view->resize(1000, 640);
        m_view->show();
        // qFatal ends the whole run, since QVERIFY only returns from a void function and this one
        // must return a reference.
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            qFatal("no window");
        // The data is handed over only after the window is exposed, so the QML scene already
        // exists when the rows arrive.
        m_view->setDataList(storedList());
        // With enabled false the copy and export icons stay disabled until setCheckEnabled(true),
        // as iconsWaitForTheScanToEnd relies on.
        m_view->setCheckEnabled(enabled);
        // The rows are made as the scene is laid out.
        QTest::qWait(50);
        return *m_view;
    }

    QString writePicture(const QString &name)
    {
        // A 120 by 80 picture of one solid colour, saved as PNG under the temporary directory; the
        // absolute path is returned for use as both file and thumbnail.
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(QColor(QStringLiteral("#558AF8")));
        const QString path = m_files.filePath(name);
        image.save(path, "PNG");
        return path;
    }

private slots:
    void initTestCase()
    {
        // Resources first, then the temporary directory check, then the shared chat setup from
        // chatinit.h.
        registerTranslations();
        QVERIFY(m_files.isValid());
        initChatTests();
    }

    // Every test starts from a cleared DeviceParser singleton; absentAttachmentsSayWhy reports a
    // damaged manifest to that same singleton.
    void init() { DeviceParser::instance()->clearAll(); }
    // Destroys the view so its window and scene do not linger into the next test.
    void cleanup() { m_view.reset(); }

    void everyKindOfRow()
    {
        // One present picture; the video and PDF rows below point at paths under /nope that are
        // never created.
        const QString picture = writePicture(QStringLiteral("beach.png"));
        // The third argument true makes the message one the user sent, the rows the accessible
        // list calls "Sent by you".
        DeviceData::SMSInfo unsent = text(QStringLiteral("Did this go?"), 1600000300, true);
        // A nonzero error on a sent message is what the pane marks as unsent.
        unsent.error = 4;
        NatSmsView &view = showConversation({
            text(QStringLiteral("Lunch at https://example.com/menu or call 13812345678"), 1600000000, false,
                 QStringLiteral("Plans")),
            attachment(DeviceData::ImageKind, QStringLiteral("beach.png"), 1600000100, picture, picture),
            attachment(DeviceData::VideoKind, QStringLiteral("clip.mov"), 1600000150, QStringLiteral("/nope/clip.mov"),
                       QStringLiteral("/nope/clip.jpg")),
            attachment(DeviceData::PdfKind, QStringLiteral("menu.pdf"), 1600000200, QStringLiteral("/nope/menu.pdf"),
                       QStringLiteral(":/Images/media/pdf.png"), QStringLiteral("1.2MB")),
            unsent,
        });
        // Only the unsent message of mine says so.
        auto unsentLabels = [&] {
            // Only visible labels count, so a hidden "Unsent" text in another row's delegate does
            // not inflate the count.
            return itemsOf(view, [](QQuickItem *i) { return isText(i, QStringLiteral("Unsent")) && i->isVisible(); });
        };
        // Exactly one: the other four rows must not carry the label.
        QTRY_COMPARE(unsentLabels().size(), 1);
        QCOMPARE(unsentLabels().first()->property("color").value<QColor>(), QColor(QStringLiteral("#e73e28")));
        // The picture that is there shows; the video's still is missing: the logo.
        QTRY_COMPARE(imagesShowing(view, QUrl::fromLocalFile(picture).toString()).size(), 1);
        // At least one, since any row whose still is missing may fall back to the same gray logo.
        QTRY_VERIFY(imagesShowing(view, QStringLiteral("qrc:/Images/app_logo_128_gray.png")).size() >= 1);
        // Gives the scene time to paint before the screenshot is taken.
        QTest::qWait(100);
        QVERIFY(!saveShot(&view, QStringLiteral("messages")).isEmpty());
    }

    void sentBubblesKeepTheirWholeBorder_data()
    {
        // Each row runs the test at one pane width, odd and even.
        QTest::addColumn<int>("paneWidth");
        QTest::newRow("1000") << 1000;
        QTest::newRow("997") << 997;
        QTest::newRow("1203") << 1203;
    }

    // A sent iMessage's bubble ends at the pane's right edge: its blue
    // border shows whole there, down the bubble's right side, however short
    // the text.
    void sentBubblesKeepTheirWholeBorder()
    {
        QFETCH(int, paneWidth);
        // Short bodies, down to the narrow "il", keep the bubble small, so its right border is
        // checked however little text it holds.
        const QStringList sent = {QStringLiteral("Ok"), QStringLiteral("Yes!"), QStringLiteral("See you at 5"),
                                  QStringLiteral("il"), QStringLiteral("Sure, why not")};
        QList<DeviceData::SMSInfo> messages;
        for (int i = 0; i < sent.size(); ++i)
            messages << text(sent.at(i), 1600000000 + i * 60, true);
        NatSmsView &view = showConversation(messages);
        // Resizing after the rows exist makes the list lay them out again at this row's width.
        view.resize(paneWidth, 640);
        QQuickItem *list = nullptr;
        // Polls until the ListView named messageList is in the scene; value(0) gives null while it
        // is missing, which keeps the check retrying.
        QTRY_VERIFY((list = itemsOf(view, [](QQuickItem *i) { return i->objectName() == "messageList"; }).value(0)));
        for (const QString &message : sent)
            QTRY_COMPARE(itemsOf(view, [&](QQuickItem *i) { return isText(i, message); }).size(), 1);
        QTest::qWait(100);
        // The grabbed image is indexed below directly with scene coordinates.
        const QImage pane = view.quickWidget()->grabFramebuffer();
        const QColor border(QStringLiteral("#558AF8"));
        // Per-channel tolerance lets blended edge pixels pass: with the border at (85,138,248), a
        // pixel of (130,170,240) differs by 45, 32 and 8, under 60, 50 and 30.
        const auto isBorder = [&](const QColor &c) {
            return qAbs(c.red() - border.red()) < 60 && qAbs(c.green() - border.green()) < 50
                   && qAbs(c.blue() - border.blue()) < 30;
        };
        // The list's right edge in scene x, rounded to a pixel column; bubbles are measured
        // against it.
        const int listRight = qRound(list->mapToScene(QPointF(list->width(), 0)).x());
        for (const QString &message : sent) {
            // The bubble is the text item's parent, whose size and position the border must
            // follow.
            QQuickItem *bubble = itemsOf(view, [&](QQuickItem *i) { return isText(i, message); }).first()->parentItem();
            const QRectF rect = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
            // A bubble reaching past the list's edge would have its right border cut off.
            QVERIFY2(rect.right() <= listRight, qPrintable(message));
            // The right side's column, away from the rounded corners.
            int column = -1;
            // Looks for the border in the four columns just inside the edge, starting at listRight
            // - 1 and moving left, at the bubble's vertical centre; with listRight 1000 it tries
            // 999, 998, 997 and 996 and keeps the first hit.
            for (int x = listRight - 1; x >= listRight - 4 && column < 0; --x)
                if (isBorder(pane.pixelColor(x, int(rect.center().y()))))
                    column = x;
            // The failure message gives the colour found at the outermost column, showing what
            // stood where the border was expected.
            QVERIFY2(column >= 0, qPrintable(QStringLiteral("%1: no border at the right edge (%2)")
                                                 .arg(message, pane.pixelColor(listRight - 1, int(rect.center().y())).name())));
            // Every row of that column must be border, except 10 pixels at top and bottom where
            // the corners curve; for a bubble from y 100 to 140 that is y 110 to 129.
            for (int y = int(rect.top()) + 10; y < int(rect.bottom()) - 10; ++y)
                QVERIFY2(isBorder(pane.pixelColor(column, y)),
                         qPrintable(QStringLiteral("%1: %2 at %3,%4").arg(message, pane.pixelColor(column, y).name())
                                        .arg(column).arg(y)));
        }
        // One screenshot per width, named after it.
        QVERIFY(!saveShot(&view, QStringLiteral("sent-bubbles-%1").arg(paneWidth)).isEmpty());
    }

    void absentAttachmentsSayWhy_data()
    {
        // manifestDamaged picks the scan state; note is the visible line under each absent
        // attachment, and told the phrase that ends each one's accessible description.
        QTest::addColumn<bool>("manifestDamaged");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("told");
        QTest::newRow("read whole") << false << "This attachment is not in the backup." << "not in the backup";
        QTest::newRow("Manifest.db damaged")
            << true << "This attachment could not be looked up: the backup's Manifest.db is damaged."
            << "not looked up: the backup's Manifest.db is damaged";
    }

    // Attachments the backup lacks: the kind's placeholder, the name and a
    // line that says so, or that it could not be looked up where the scan
    // met a damaged Manifest.db; never an empty bubble or a broken picture.
    void absentAttachmentsSayWhy()
    {
        QFETCH(bool, manifestDamaged);
        QFETCH(QString, note);
        QFETCH(QString, told);
        // Reports a damaged Manifest.db for the SMS app to the parser singleton before the view is
        // built, so the rows are made in that state.
        if (manifestDamaged)
            DeviceParser::instance()->onEngineCallback(DeviceData::DeviceGroup, DBSTATUS_ERROR, DBAPP_SMS,
                                                       DBERROR_MANIFEST_DAMAGED, nullptr);
        const QString picture = writePicture(QStringLiteral("here.png"));
        // A text message whose body is the attachment's name, then marked as an attachment the
        // backup lacks.
        auto absent = [](const QString &name, qint64 time) {
            DeviceData::SMSInfo message = text(name, time);
            RecordBuilders::markAbsentMessageAttachment(message, name);
            return message;
        };
        // One sent text, three absent attachments of different kinds and one picture that exists,
        // in time order.
        NatSmsView &view = showConversation({
            text(QStringLiteral("Me"), 1600000000, true),
            absent(QStringLiteral("IMG_0177.JPG"), 1600000000),
            absent(QStringLiteral("clip.MOV"), 1600000100),
            absent(QStringLiteral("menu.pdf"), 1600000200),
            attachment(DeviceData::ImageKind, QStringLiteral("here.png"), 1600000300, picture, picture),
        });
        auto notes = [&] {
            return itemsOf(view, [&](QQuickItem *i) { return isText(i, note) && i->isVisible(); });
        };
        // Three visible notes, one for each absent attachment and none for the picture that is
        // there.
        QTRY_COMPARE(notes().size(), 3);
        // Each absent attachment still shows its name.
        for (const QString &name : {QStringLiteral("IMG_0177.JPG"), QStringLiteral("clip.MOV"),
                                    QStringLiteral("menu.pdf")})
            QVERIFY2(!itemsOf(view, [&](QQuickItem *i) { return isText(i, name); }).isEmpty(), qPrintable(name));
        // Each kind has its own placeholder image, one of each.
        QTRY_COMPARE(imagesShowing(view, QStringLiteral("qrc:/Images/media/photo.png")).size(), 1);
        QCOMPARE(imagesShowing(view, QStringLiteral("qrc:/Images/media/video.png")).size(), 1);
        QCOMPARE(imagesShowing(view, QStringLiteral("qrc:/Images/media/pdf.png")).size(), 1);
        QTRY_COMPARE(imagesShowing(view, QUrl::fromLocalFile(picture).toString()).size(), 1);
        // No broken picture, and nothing to export where there is no file.
        QCOMPARE(imagesShowing(view, QStringLiteral("qrc:/Images/app_logo_128_gray.png")).size(), 0);
        // The single export icon is the present picture's.
        QCOMPARE(imagesShowing(view, QStringLiteral("qrc:/Images/native/export.png")).size(), 1);

        // Assistive tools hear each one's kind, name and the same; the
        // picture that is there, that it is in the backup.
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(view.quickWidget());
        // The list is found by role and name anywhere under the pane.
        QAccessibleInterface *list = findAccessible(pane, QAccessible::List, QStringLiteral("Messages"));
        QVERIFY(list);
        // Builds an expected entry: the name, then after "|" the author, the time and the backup
        // phrase.
        const auto item = [](const QString &name, qint64 time, const QString &backup) {
            return name + QStringLiteral("|From +15550001, ") + timeOf(time) + QStringLiteral("; ") + backup;
        };
        // The sent text has no backup phrase; the present picture says "in the backup" whichever
        // the scan state.
        QTRY_COMPARE(QuickProbe::listItems(list),
                     (QStringList{QStringLiteral("Me|Sent by you, ") + timeOf(1600000000),
                                  item(QStringLiteral("Picture: IMG_0177.JPG"), 1600000000, told),
                                  item(QStringLiteral("Video: clip.MOV"), 1600000100, told),
                                  item(QStringLiteral("Attachment: menu.pdf"), 1600000200, told),
                                  item(QStringLiteral("Picture: here.png"), 1600000300, "in the backup")}));
        QTest::qWait(100);
        // One screenshot per scan state, named after it.
        QVERIFY(!saveShot(&view, manifestDamaged ? QStringLiteral("absent-attachments-not-looked-up")
                                                 : QStringLiteral("absent-attachments"))
                     .isEmpty());
    }

    // Without a mouse wheel: Tab reaches the list, and the keys move it.
    void keyboardMovesThroughTheConversation()
    {
        QList<DeviceData::SMSInfo> messages;
        // 300 messages, alternately sent and received, so both sides of the pane are filled.
        for (int i = 0; i < 300; ++i)
            messages.append(text(QStringLiteral("Message %1").arg(i), 1600000000 + i * 60, i % 2 == 0));
        NatSmsView &view = showConversation(messages);
        QQuickWidget *quick = view.quickWidget();
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = itemsOf(view, [](QQuickItem *i) { return i->objectName() == "messageList"; }).value(0)));
        // The ListView's currentIndex, the row the keys move.
        auto current = [&] { return list->property("currentIndex").toInt(); };
        // A message's bubble lies inside the list's window.
        auto onScreen = [&](const QString &body) {
            // True when any visible text of that body lies vertically inside the list, with a
            // pixel of slack at each end.
            for (QQuickItem *item : itemsOf(view, [&](QQuickItem *i) { return isText(i, body) && i->isVisible(); })) {
                const QRectF box = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
                if (box.top() >= -1 && box.bottom() <= list->height() + 1)
                    return true;
            }
            return false;
        };
        auto press = [&](Qt::Key key) {
            // The key goes to the QQuickWidget, and a short wait lets the list respond before the
            // next check.
            QTest::keyClick(quick, key);
            QTest::qWait(20);
        };

        // Tab from the conversation list reaches the pane's list.
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // Starts from the conversation list, the place the Tab presses leave from.
        view.listView()->setFocus(Qt::OtherFocusReason);
        // At most eight Tab presses, stopping as soon as the QQuickWidget has focus; each goes to
        // whatever widget holds focus at the time.
        for (int i = 0; i < 8 && !quick->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(quick->hasFocus());
        // Within the scene, the ListView itself must take the keyboard, not just the widget.
        QTRY_VERIFY(list->hasActiveFocus());
        // The current message is framed while the list has the keyboard.
        QQuickItem *frame = nullptr;
        // The ListView's highlight item is the frame drawn around the current message.
        QTRY_VERIFY((frame = list->property("highlightItem").value<QQuickItem *>()));
        QTRY_VERIFY(frame->isVisible());

        press(Qt::Key_End);
        QTRY_VERIFY(onScreen(QStringLiteral("Message 299")));
        // The list holds two rows for each message, 600 here, and the keys stop on odd indices
        // only: End lands on 599, Message 299.
        QCOMPARE(current(), 2 * 300 - 1);
        QQuickItem *currentItem = list->property("currentItem").value<QQuickItem *>();
        // The frame has moved to the current row.
        QTRY_COMPARE(frame->y(), currentItem->y());
        QVERIFY(!saveShot(&view, QStringLiteral("keyboard-end")).isEmpty());

        press(Qt::Key_Home);
        QTRY_VERIFY(onScreen(QStringLiteral("Message 0")));
        // Home lands on 1, Message 0, not on row 0.
        QCOMPARE(current(), 1);
        press(Qt::Key_Up); // already the first
        QCOMPARE(current(), 1);
        press(Qt::Key_Down);
        // Down skips the even row 2 and lands on 3.
        QCOMPARE(current(), 3);
        QVERIFY(onScreen(QStringLiteral("Message 1")));

        // A screen down and back.
        const qreal top = list->property("contentY").toReal();
        press(Qt::Key_PageDown);
        const qreal down = list->property("contentY").toReal();
        // PageDown scrolls exactly one list height, within a pixel.
        QVERIFY2(qAbs(down - top - list->height()) < 1, qPrintable(QString::number(down - top)));
        // One height down, the first message is off screen.
        QVERIFY(!onScreen(QStringLiteral("Message 0")));
        // The current row followed the page, still a message row.
        QVERIFY(current() > 3 && current() % 2 == 1);
        // The current row lies at or below the new top of the view.
        QVERIFY(list->property("currentItem").value<QQuickItem *>()->y() >= down - 1);
        press(Qt::Key_PageUp);
        // PageUp returns exactly to where the page started.
        QCOMPARE(list->property("contentY").toReal(), top);
        QVERIFY(onScreen(QStringLiteral("Message 0")));

        // Elsewhere, then a click in the pane: the list has the keyboard again.
        view.listView()->setFocus(Qt::OtherFocusReason);
        // With focus on the conversation list, the pane's list loses the keyboard and its frame
        // hides.
        QTRY_VERIFY(!list->hasActiveFocus());
        QVERIFY(!frame->isVisible());
        // A click 20 pixels inside the list's top-left corner gives it the keyboard again.
        QTest::mouseClick(quick, Qt::LeftButton, Qt::NoModifier, list->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_VERIFY(list->hasActiveFocus());
        press(Qt::Key_End);
        QTRY_VERIFY(onScreen(QStringLiteral("Message 299")));
    }

    // What moves the list besides the keys (its scroll bar, code taking it to
    // its end) leaves it there: the current message never pulls it back, and
    // the keys go on from the current message.
    void movedWithoutTheKeysStaysWhereMoved()
    {
        // 3000 messages give 6000 rows, more than the model hands over at once, so reaching the
        // end needs repeated fetches.
        const int count = 3000;
        QList<DeviceData::SMSInfo> messages;
        for (int i = 0; i < count; ++i)
            messages.append(text(QStringLiteral("Message %1").arg(i), 1600000000 + i * 60, i % 2 == 0));
        NatSmsView &view = showConversation(messages);
        QQuickWidget *quick = view.quickWidget();
        NatSmsModel *model = view.messageModel();
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = itemsOf(view, [](QQuickItem *i) { return i->objectName() == "messageList"; }).value(0)));
        // The first scroll bar in the scene; setting its position stands for dragging it.
        QQuickItem *bar = itemsOf(view, [](QQuickItem *i) { return i->inherits("QQuickScrollBar"); }).value(0);
        QVERIFY(bar);
        auto contentY = [&] { return list->property("contentY").toReal(); };
        auto current = [&] { return list->property("currentIndex").toInt(); };
        auto press = [&](Qt::Key key) {
            QTest::keyClick(quick, key);
            QTest::qWait(20);
        };
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));

        // The scroll bar dragged down a way, then a click in the list: the
        // list takes the keyboard where it is, its current message on screen.
        bar->setProperty("position", 0.5);
        QTest::qWait(50);
        const qreal dragged = contentY();
        // The drag moved the list more than one screen.
        QVERIFY(dragged > list->height());
        QTest::mouseClick(quick, Qt::LeftButton, Qt::NoModifier, list->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_VERIFY(list->hasActiveFocus());
        QTest::qWait(50);
        // Taking the keyboard must not scroll the list.
        QCOMPARE(contentY(), dragged);
        // The current row is one on screen, chosen where the list already is.
        QVERIFY(QuickProbe::currentRowOnScreen(list));
        // An odd index, so a message row.
        QCOMPARE(current() % 2, 1);

        // Taken to its end by code, as often as rows remain to be shown: its
        // last row at the bottom, where it stays.
        const int before = current();
        // Each poll calls positionViewAtEnd and then, through the comma operator, tests that the
        // model has nothing more to fetch and the list is at its end; this repeats for up to 20
        // seconds while rows load.
        QTRY_VERIFY_WITH_TIMEOUT((QMetaObject::invokeMethod(list, "positionViewAtEnd"),
                                  !model->canFetchMore(QModelIndex()) && list->property("atYEnd").toBool()),
                                 20000);
        // Every message is loaded, two rows each.
        QCOMPARE(list->property("count").toInt(), 2 * count);
        QTest::qWait(100);
        // Still at the end after a pause: the current row did not pull the list back.
        QVERIFY(list->property("atYEnd").toBool());
        // Moving by code left the current row unchanged.
        QCOMPARE(current(), before);

        // The scroll bar at its end and back up: the list stays each time.
        bar->setProperty("position", 0.25);
        QTest::qWait(50);
        const qreal up = contentY();
        // A quarter of the way down is no longer the end.
        QVERIFY(!list->property("atYEnd").toBool());
        QTest::qWait(100);
        // The list stays where the scroll bar left it.
        QCOMPARE(contentY(), up);
        // The bar's last position is 1 minus its size; with a size of 0.1 that is 0.9.
        bar->setProperty("position", 1.0 - bar->property("size").toReal());
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QTest::qWait(100);
        QVERIFY(list->property("atYEnd").toBool());
        QCOMPARE(current(), before);

        // The keys go on from the current message, and the view follows.
        press(Qt::Key_Down);
        // Down goes on from the current row, two rows on to the next message.
        QCOMPARE(current(), before + 2);
        QVERIFY(QuickProbe::currentRowOnScreen(list));
        press(Qt::Key_End);
        // End reaches the last message row, 2 × 3000 − 1.
        QCOMPARE(current(), 2 * count - 1);
        QTRY_VERIFY(list->property("atYEnd").toBool());
        QVERIFY(QuickProbe::currentRowOnScreen(list));
    }

    void markupInAMessageIsText()
    {
        // The stored body is already entity-escaped, as the message holds it.
        NatSmsView &view = showConversation({text(QStringLiteral("&lt;b&gt;x&lt;/b&gt;"), 1600000000)});
        QList<QQuickItem *> bodies;
        // Polls until the body's Text item exists; its text keeps the entities, so it renders as
        // literal characters.
        QTRY_VERIFY(!(bodies = itemsOf(view, [](QQuickItem *i) {
                          return i->inherits("QQuickText") && i->property("text").toString().contains("&lt;b&gt;");
                      })).isEmpty());
        QQuickItem *body = bodies.first();
        // Laid out as the eight characters, not as a bold "x".
        const QFont font = body->property("font").value<QFont>();
        const qreal width = body->property("implicitWidth").toReal();
        // The laid-out width must match the eight characters "<b>x</b>" within 2 pixels, which a
        // bold "x" would not.
        QVERIFY2(qAbs(width - QFontMetricsF(font).horizontalAdvance(QStringLiteral("<b>x</b>"))) < 2,
                 qPrintable(QString::number(width)));
        QVERIFY(!saveShot(&view, QStringLiteral("markup")).isEmpty());

        // Copy puts the text as sent on the clipboard.
        QGuiApplication::clipboard()->clear();
        // Row 1 is the message's row; its SourceMessageRole value is what the copy-message action
        // is given.
        view.messageModel()->tryToUse(QStringLiteral("copy-message"), view.messageModel()->index(1).data(
                                                                          NatSmsModel::SourceMessageRole));
        // The clipboard gets the unescaped text, as the sender wrote it.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("<b>x</b>"));
    }

    // Entities and markup typed into a message are shown, and copied, as typed.
    void typedTextIsShownAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        // Each row is the text as the user typed it.
        QTest::newRow("an entity") << "&lt;";
        QTest::newRow("the ampersand entity") << "&amp;";
        QTest::newRow("markup") << "<b>";
        QTest::newRow("an ampersand") << "a & b";
    }

    void typedTextIsShownAsTyped()
    {
        QFETCH(QString, typed);
        // Stored as a record holds it, through the same escaping the record builders apply.
        QString stored = typed;
        RecordBuilders::escapeMessageText(stored);
        NatSmsView &view = showConversation({text(stored, 1600000000)});
        // The text property must hold the typed text escaped once more, so it renders as typed: "a
        // & b" becomes "a &amp; b", and "&lt;" becomes "&amp;lt;".
        const QString shown = typed.toHtmlEscaped();
        QList<QQuickItem *> bodies;
        QTRY_VERIFY(!(bodies = itemsOf(view, [&shown](QQuickItem *i) {
                          return i->inherits("QQuickText") && i->property("text").toString() == shown;
                      })).isEmpty());
        QQuickItem *body = bodies.first();
        const QFont font = body->property("font").value<QFont>();
        const qreal width = body->property("implicitWidth").toReal();
        // Laid out at the width of the typed characters, within 2 pixels.
        QVERIFY2(qAbs(width - QFontMetricsF(font).horizontalAdvance(typed)) < 2, qPrintable(QString::number(width)));
        QGuiApplication::clipboard()->clear();
        view.messageModel()->tryToUse(QStringLiteral("copy-message"), view.messageModel()->index(1).data(
                                                                          NatSmsModel::SourceMessageRole));
        // The clipboard gets back exactly what was typed.
        QCOMPARE(QGuiApplication::clipboard()->text(), typed);
    }

    void linksAreWebAddressesOnly()
    {
        // A web address with "&" in its query, then a javascript: address on the same line.
        NatSmsView &view = showConversation(
            {text(QStringLiteral("https://example.com/?a=1&b=2 javascript:alert(1)"), 1600000000)});
        QList<QQuickItem *> bodies;
        QTRY_VERIFY(!(bodies = itemsOf(view, [](QQuickItem *i) {
                          // A body containing an anchor shows the text was turned into rich text
                          // with a link.
                          return i->inherits("QQuickText") && i->property("text").toString().contains("href");
                      })).isEmpty());
        QQuickItem *body = bodies.first();
        // Calls the Text item's invokable linkAt at x and its vertical middle; the result is empty
        // where no link lies.
        auto linkAt = [body](qreal x) {
            QString link;
            QMetaObject::invokeMethod(body, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                      Q_ARG(qreal, body->height() / 2));
            return link;
        };
        // Ten pixels in from the left falls inside the web address.
        const QString link = linkAt(10);
        QVERIFY(!link.isEmpty());
        // ChatText::linkTarget turns the link back into the address, its "&" restored.
        QCOMPARE(ChatText::linkTarget(link), QStringLiteral("https://example.com/?a=1&b=2"));
        // The script after it is text.
        QVERIFY(linkAt(body->width() - 10).isEmpty());
    }

    void iconsWaitForTheScanToEnd()
    {
        const QString picture = writePicture(QStringLiteral("cat.png"));
        // false leaves the copy and export icons disabled.
        NatSmsView &view = showConversation(
            {text(QStringLiteral("Hi"), 1600000000),
             attachment(DeviceData::ImageKind, QStringLiteral("cat.png"), 1600000100, picture, picture)},
            false);
        // Icons are found by their image source ending in copy.png or export.png.
        auto icons = [&] {
            return itemsOf(view, [](QQuickItem *i) {
                const QString source = i->property("source").toUrl().toString();
                return i->inherits("QQuickImage") && (source.endsWith("copy.png") || source.endsWith("export.png"));
            });
        };
        // Exactly two such icons in this conversation.
        QTRY_COMPARE(icons().size(), 2);
        QSignalSpy exported(&view, &NatSmsView::exported);
        for (QQuickItem *icon : icons()) {
            QVERIFY(!icon->isEnabled());
            // A point 14 pixels in from the icon's top-left, clicked in scene coordinates.
            const QPointF centre = icon->mapToScene(QPointF(14, 14));
            QTest::mouseClick(view.quickWidget(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        }
        QTest::qWait(50);
        // Clicking the disabled icons exported nothing.
        QCOMPARE(exported.count(), 0);

        // Enabling the view enables every icon at once, with no wait.
        view.setCheckEnabled(true);
        for (QQuickItem *icon : icons())
            QVERIFY(icon->isEnabled());
        QQuickItem *exportIcon = nullptr;
        for (QQuickItem *icon : icons())
            if (icon->property("source").toUrl().toString().endsWith("export.png"))
                exportIcon = icon;
        QVERIFY(exportIcon);
        QTest::mouseClick(view.quickWidget(), Qt::LeftButton, Qt::NoModifier,
                          exportIcon->mapToScene(QPointF(14, 14)).toPoint());
        QTRY_COMPARE(exported.count(), 1);
        // The signal carries the picture's path and its name.
        QCOMPARE(exported.first(), (QList<QVariant>{picture, QStringLiteral("cat.png")}));
    }

    // Each message is one item of the list, in the order of the screen: what
    // it says as its name, who wrote it and when as its description; no item
    // of its own for a time stamp or a bubble's text.
    void assistiveToolsReadEachMessageAsOneItem()
    {
        // With a contact for the number, the author is told by name and number.
        storeContact(QStringLiteral("Ann Example"), QStringLiteral("+15550001"));
        // The first, received, has the subject "Hello" and angle brackets in its body; the second
        // is sent.
        NatSmsView &view = showConversation({text(QStringLiteral("First <one>"), 1600000000, false,
                                                  QStringLiteral("Hello")),
                                             text(QStringLiteral("Second"), 1600000060, true)});
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(view.quickWidget());
        QVERIFY(pane);
        // The QQuickWidget itself is the pane, named "Conversation".
        QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Conversation"));
        QAccessibleInterface *list = nullptr;
        // Polls until the list is in the accessible tree.
        QTRY_VERIFY((list = findAccessible(pane, QAccessible::List, QStringLiteral("Messages"))) != nullptr);
        // The list sits directly under the pane, with nothing between.
        QCOMPARE(list->parent(), pane);
        // The heading gives the contact's name with the number in brackets.
        QVERIFY(findAccessible(pane, QAccessible::Heading, QStringLiteral("To: Ann Example(+15550001)")));
        // A subject comes before the body in the name, on its own line; the brackets are kept as
        // typed.
        QTRY_COMPARE(QuickProbe::listItems(list),
                     (QStringList{QStringLiteral("Hello\nFirst <one>|From Ann Example, ") + timeOf(1600000000),
                                  QStringLiteral("Second|Sent by you, ") + timeOf(1600000060)}));
        QStringList tree;
        accessibleTree(list, tree);
        // 34 is QAccessible::ListItem and 43 QAccessible::Button: each message is one item whose
        // only child is its Copy button.
        QCOMPARE(tree, (QStringList{QStringLiteral("34:Hello\nFirst <one>"), QStringLiteral("43:Copy"),
                                    QStringLiteral("34:Second"), QStringLiteral("43:Copy")}));
        QAccessibleInterface *message = findAccessible(list, QAccessible::ListItem, QStringLiteral("Second"));
        QVERIFY(!message->state().invisible);
        // On the widget, where the window shows it.
        const QRect widget(view.quickWidget()->mapToGlobal(QPoint(0, 0)), view.quickWidget()->size());
        QVERIFY(widget.contains(message->rect()));
        // Hit testing goes from the pane to the list, and from the list to the item.
        QCOMPARE(pane->childAt(message->rect().center().x(), message->rect().center().y()), list);
        QCOMPARE(list->childAt(message->rect().center().x(), message->rect().center().y()), message);

        // Copy, pressed by the tool, copies: once the tool's call has returned.
        QAccessibleInterface *copy = findAccessible(message, QAccessible::Button, QStringLiteral("Copy"));
        QVERIFY(copy && copy->actionInterface());
        QVERIFY(copy->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QGuiApplication::clipboard()->clear();
        // Copy runs after doAction has returned: right after it the clipboard is still empty, and
        // it is filled once the event loop runs.
        copy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Second"));

        // Hidden with its view: not showing.
        view.hide();
        // Hiding the view marks its items invisible.
        QVERIFY(message->state().invisible);
    }

    // A message without text is still an item, named as such: the keys stop
    // on it, and a nameless item would be left out of the list.
    void aMessageWithoutTextIsStillAnItem()
    {
        NatSmsView &view = showConversation({text(QStringLiteral("Before"), 1600000000, false),
                                             text(QString(), 1600000060, true),
                                             text(QStringLiteral("After"), 1600000120, false)});
        QQuickWidget *quick = view.quickWidget();
        QAccessibleInterface *list = nullptr;
        QTRY_VERIFY((list = findAccessible(QAccessible::queryAccessibleInterface(quick), QAccessible::List,
                                           QStringLiteral("Messages")))
                    != nullptr);
        // The empty message is named "Empty message" and keeps its description.
        QTRY_COMPARE(QuickProbe::listItems(list).value(1),
                     QStringLiteral("Empty message|Sent by you, ") + timeOf(1600000060));
        // All three messages are items.
        QCOMPARE(QuickProbe::listItems(list).size(), 3);

        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // Gives the QQuickWidget focus directly instead of through Tab.
        quick->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(quick->hasFocus());
        QTest::keyClick(quick, Qt::Key_Home);
        QTest::keyClick(quick, Qt::Key_Down);
        // Home then Down stops on the empty message, which becomes the focused item.
        QTRY_VERIFY(findAccessible(list, QAccessible::ListItem, QStringLiteral("Empty message"))->state().focused);
    }

    // Scrolled back up, the list makes the rows above after those below it:
    // the tool still reads them top to bottom.
    void itemsStandInTheOrderOfTheScreen()
    {
        QList<DeviceData::SMSInfo> messages;
        // 400 messages, enough that going back up makes new rows.
        for (int i = 0; i < 400; ++i)
            messages.append(text(QStringLiteral("Message %1").arg(i), 1600000000 + i * 60, i % 2 == 0));
        NatSmsView &view = showConversation(messages);
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = itemsOf(view, [](QQuickItem *i) { return i->objectName() == "messageList"; }).value(0)));
        // Loads every row and goes to the end, the same loop as in
        // movedWithoutTheKeysStaysWhereMoved.
        QTRY_VERIFY_WITH_TIMEOUT((QMetaObject::invokeMethod(list, "positionViewAtEnd"),
                                  !view.messageModel()->canFetchMore(QModelIndex())
                                      && list->property("atYEnd").toBool()),
                                 20000);
        QTest::qWait(50);
        for (int screen = 0; screen < 3; ++screen) {
            // Three half-screens back up, a screen and a half above the end.
            list->setProperty("contentY", list->property("contentY").toReal() - list->height() / 2);
            QTest::qWait(30);
        }
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(view.quickWidget());
        QAccessibleInterface *items = findAccessible(pane, QAccessible::List, QStringLiteral("Messages"));
        QVERIFY(items);
        int last = -1;
        qreal top = -1e9;
        int showing = 0;
        // In child order, the number after "Message " must rise and each item's top must not be
        // above the one before.
        for (int i = 0; i < items->childCount(); ++i) {
            QAccessibleInterface *item = items->child(i);
            QCOMPARE(item->role(), QAccessible::ListItem);
            // The second space-separated word of the name: "Message 17" gives 17.
            const int number = item->text(QAccessible::Name).section(QLatin1Char(' '), 1).toInt();
            QVERIFY2(number > last, qPrintable(QStringLiteral("%1 after %2").arg(number).arg(last)));
            QVERIFY(item->rect().top() >= top);
            last = number;
            top = item->rect().top();
            showing += item->state().invisible ? 0 : 1;
        }
        // More than three items are on screen, so the order was checked over rows actually shown.
        QVERIFY(showing > 3);
    }

    // The keys move the current message, and the tool follows: each move
    // makes its message the focused and selected item, the one object
    // focused. (The focus events that go with it are the end-to-end case's:
    // offscreen, Qt sends none.)
    void theKeysMoveTheFocusedMessage()
    {
        QList<DeviceData::SMSInfo> messages;
        // 40 messages, Message 0 to Message 39.
        for (int i = 0; i < 40; ++i)
            messages.append(text(QStringLiteral("Message %1").arg(i), 1600000000 + i * 60, i % 2 == 0));
        NatSmsView &view = showConversation(messages);
        QQuickWidget *quick = view.quickWidget();
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(quick);
        QAccessibleInterface *list = nullptr;
        QTRY_VERIFY((list = findAccessible(pane, QAccessible::List, QStringLiteral("Messages"))) != nullptr);
        // The names of every focused object of the view, the pane and its items.
        const auto focused = [&] {
            // The view, the pane and the conversation list, then everything under the pane added
            // by QuickProbe::allAccessible; names of those that report focus.
            QList<QAccessibleInterface *> all{QAccessible::queryAccessibleInterface(&view), pane,
                                              QAccessible::queryAccessibleInterface(view.listView())};
            QuickProbe::allAccessible(pane, all);
            QStringList names;
            for (QAccessibleInterface *each : all)
                if (each->state().focused)
                    names << each->text(QAccessible::Name);
            return names;
        };
        const auto selected = [&] {
            // Names of the list's items that report themselves selected.
            QStringList names;
            for (int i = 0; i < list->childCount(); ++i)
                if (list->child(i)->state().selected)
                    names << list->child(i)->text(QAccessible::Name);
            return names;
        };
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.listView()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(view.listView()->hasFocus());
        // With the conversation list focused, no message is.
        QVERIFY(!focused().contains(QStringLiteral("Message 0")));
        // At most eight Tab presses from the conversation list to the QQuickWidget.
        for (int i = 0; i < 8 && !quick->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(quick->hasFocus());

        // Tab onto the pane: its current message has the focus, not the
        // pane or the list around it.
        QTRY_COMPARE(focused(), QStringList{QStringLiteral("Message 0")});
        // The focused message is also the one selected.
        QCOMPARE(selected(), QStringList{QStringLiteral("Message 0")});
        QAccessibleInterface *first = findAccessible(list, QAccessible::ListItem, QStringLiteral("Message 0"));
        // A message can take focus and selection.
        QVERIFY(first->state().focusable && first->state().selectable);

        QTest::keyClick(quick, Qt::Key_Down);
        QTRY_COMPARE(focused(), QStringList{QStringLiteral("Message 1")});
        QCOMPARE(selected(), QStringList{QStringLiteral("Message 1")});
        // The message left behind is neither focused nor selected.
        QVERIFY(!first->state().focused && !first->state().selected);
        QTest::keyClick(quick, Qt::Key_End);
        QTRY_COMPARE(focused(), QStringList{QStringLiteral("Message 39")});
        QTest::keyClick(quick, Qt::Key_PageUp);
        // PageUp moves focus off the last message.
        QTRY_VERIFY(focused() != QStringList{QStringLiteral("Message 39")});
        QCOMPARE(focused().size(), 1);
        // Still one focused object, and it is the selected item.
        QCOMPARE(selected(), focused());

        // Back on the conversation list: nothing of the pane is focused.
        view.listView()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(!quick->hasFocus());
        // No message of the pane is left focused; other objects, such as the conversation list,
        // may be.
        for (const QString &name : focused())
            QVERIFY2(!name.startsWith(QStringLiteral("Message")), qPrintable(name));
    }

    void followsTheLanguage()
    {
        // The Copy button's presence shows the scene is ready before the language changes.
        NatSmsView &view = showConversation({text(QStringLiteral("Hi"), 1600000000)});
        QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(view.quickWidget());
        QTRY_VERIFY(findAccessible(pane, QAccessible::Button, QStringLiteral("Copy")));
        QTranslator german;
        // The German translation from the resources.
        QVERIFY(german.load(QStringLiteral(":/translations/de-de.qm")));
        QCoreApplication::installTranslator(&german);
        // The conversation list's accessible name follows the new language.
        QTRY_COMPARE(view.listView()->accessibleName(), QStringLiteral("Unterhaltungen"));
        QTRY_VERIFY(findAccessible(pane, QAccessible::List, QStringLiteral("Nachrichten")));
        QVERIFY(findAccessible(pane, QAccessible::Button, QStringLiteral("Kopieren")));
        // The open conversation's "To: " line too, at once.
        QCOMPARE(view.messageModel()->title(), QStringLiteral("An: +15550001"));
        QTRY_VERIFY(findAccessible(pane, QAccessible::Heading, QStringLiteral("An: +15550001")));
        // Who wrote the message, told in the language too.
        QAccessibleInterface *list = findAccessible(pane, QAccessible::List, QStringLiteral("Nachrichten"));
        // The author's "From" is translated too.
        QTRY_COMPARE(QuickProbe::listItems(list),
                     QStringList{QStringLiteral("Hi|Von +15550001, ") + timeOf(1600000000)});
        // Removing the translator turns the view back to English.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(view.listView()->accessibleName(), QStringLiteral("Conversations"));
        QCOMPARE(view.messageModel()->title(), QStringLiteral("To: +15550001"));
    }

    void exportNoticeIsShownOutsideTheClick()
    {
        NatSmsView &view = showConversation({text(QStringLiteral("Hi"), 1600000000)});
        // Scripted answers for message boxes; shown() records each box the view opens.
        MessageBoxScript script({1});
        // Called with no arguments, the model shows the export notice.
        view.messageModel()->tryToUse();
        // Nothing is shown during the call itself; the box opens later, from the event loop.
        QCOMPARE(script.shown().size(), 0);
        QTRY_COMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Please export the data locally for viewing."));
        // The notice offers a single OK button.
        QCOMPARE(script.shown().first().buttons, QStringList{QStringLiteral("OK")});
    }
};

QTEST_MAIN(MessagePaneTest)
#include "messagepane_test.moc"
