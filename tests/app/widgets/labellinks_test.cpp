// A link in a label's text is, to an assistive tool, a link of its own below
// the label: named by its text, placed where it is drawn, focused while the
// keyboard is on it, and pressed as a click on it is. The label still reads
// as Qt's labels do.

#include "kitlabelaccessible.h"
#include "modaldriver.h"
#include "shots.h"
#include "widgetkit.h"
#include "xlabel.h"
#include "xmessagebox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace
{
    using Links = QList<QPair<QString, QString>>; // address, text

    // A shorthand for the control's accessible interface.
    QAccessibleInterface *face(QObject *object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }

    // The label's children that are links: (name, interface).
    QList<QAccessibleInterface *> linksBelow(QObject *label)
    {
        // Keeps the children whose role is Link, in child order. A label without an interface
        // yields an empty list.
        QList<QAccessibleInterface *> links;
        QAccessibleInterface *own = face(label);
        for (int i = 0; own && i < own->childCount(); ++i) {
            if (own->child(i) && own->child(i)->role() == QAccessible::Link)
                links << own->child(i);
        }
        return links;
    }

    // The link is never closed, and its text follows two line breaks. The message box test uses
    // this text, and so do two data rows.
    const QString kNotice = QStringLiteral("The file path does not exist, please change the path to export.<a style='color: "
                                           "#558AF8;'href = \"#\"><br><br>Change the data export path");
}

class LabelLinksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initWidgetKit(); }

    // Each row pairs a text with the (address, text) pairs that linksOf must return, in order.
    void linksOfARichText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Links>("links");
        QTest::newRow("a notice that ends in its link, never closed")
            << kNotice << Links {{"#", "Change the data export path"}};
        QTest::newRow("a link inside a sentence")
            << "If you want to, go to <a href=\"#settings\">Settings</a>." << Links {{"#settings", "Settings"}};
        // The doubled space in "second  one" must read as one, as the label draws it.
        QTest::newRow("two links") << "<a href='one'>First</a> or <a href='two'>second  one</a>"
                                   << Links {{"one", "First"}, {"two", "second one"}};
        QTest::newRow("two links side by side") << "<a href='one'>First</a><a href='two'>Second</a>"
                                                << Links {{"one", "First"}, {"two", "Second"}};
        // Markup inside a link flattens into one run of words.
        QTest::newRow("a link across bold and plain words")
            << "<a href='x'>very <b>bold</b> link</a>" << Links {{"x", "very bold link"}};
        // An anchor with a name but no href is no link.
        QTest::newRow("an anchor without an address") << "<a name='here'>Here</a>" << Links {};
        QTest::newRow("no link") << "Your device is disconnected, please reconnect." << Links {};
        // Escaped markup is text to read, not a link.
        QTest::newRow("a link written as text") << "&lt;a href=\"x\"&gt;tap&lt;/a&gt;" << Links {};
    }

    // Parses the text alone; no label or widget is built.
    void linksOfARichText()
    {
        QFETCH(QString, text);
        QFETCH(Links, links);
        Links read;
        for (const KitLabelAccessible::Link &link : KitLabelAccessible::linksOf(text))
            read << qMakePair(link.address, link.text);
        QCOMPARE(read, links);
    }

    // Only what a click reaches is a link: plain text shows the markup, and
    // a label that takes no clicks on its links has none.
    void aLinkIsOnlyWhatTheMouseCanClick_data()
    {
        QTest::addColumn<int>("format");
        // -1 leaves the label's own interaction flags untouched.
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("links");
        QTest::newRow("rich, as a label is made") << int(Qt::RichText) << -1 << 1;
        QTest::newRow("told apart by its markup") << int(Qt::AutoText) << -1 << 1;
        QTest::newRow("by the keyboard alone") << int(Qt::RichText) << int(Qt::LinksAccessibleByKeyboard) << 1;
        QTest::newRow("plain text") << int(Qt::PlainText) << -1 << 0;
        QTest::newRow("no text interaction") << int(Qt::RichText) << int(Qt::NoTextInteraction) << 0;
    }

    void aLinkIsOnlyWhatTheMouseCanClick()
    {
        QFETCH(int, format);
        QFETCH(int, flags);
        QFETCH(int, links);
        QLabel label;
        label.setTextFormat(Qt::TextFormat(format));
        if (flags >= 0)
            label.setTextInteractionFlags(Qt::TextInteractionFlags(flags));
        label.setText(QStringLiteral("Go to <a href=\"#\">Settings</a>."));
        // The link count must also equal the child count, so links are the only children a label
        // has.
        QCOMPARE(linksBelow(&label).size(), links);
        QCOMPARE(face(&label)->childCount(), links);
        // The name drops the markup, except with plain text, where the markup is shown and so is
        // read as it is.
        QCOMPARE(face(&label)->text(QAccessible::Name),
                 format == Qt::PlainText ? label.text() : QStringLiteral("Go to Settings."));
    }

    // The label reads as Qt's own: role, name, picture and buddy.
    void theLabelReadsAsQtsLabels()
    {
        QWidget window;
        // The ampersand marks a mnemonic and must not be part of the name.
        auto *named = new QLabel(QStringLiteral("&Name:"), &window);
        auto *edit = new QLineEdit(&window);
        named->setBuddy(edit);
        auto *picture = new QLabel(&window);
        QPixmap pixmap(16, 12);
        pixmap.fill(Qt::blue);
        picture->setPixmap(pixmap);
        picture->setToolTip(QStringLiteral("Logo"));
        // Where a path may wrap is no part of what is read.
        auto *path = new QLabel(QStringLiteral("<p>The folder /\u200bhome/\u200bkim is missing</p>"), &window);
        auto *told = new XLabel(QStringLiteral("shown"), &window);
        told->setAccessibleName(QStringLiteral("told"));
        auto *layout = new QHBoxLayout(&window);
        for (QWidget *widget : {static_cast<QWidget *>(named), static_cast<QWidget *>(edit),
                                static_cast<QWidget *>(picture), static_cast<QWidget *>(path),
                                static_cast<QWidget *>(told)})
            layout->addWidget(widget);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(dynamic_cast<KitLabelAccessible *>(face(named)));
        QCOMPARE(face(named)->role(), QAccessible::StaticText);
        QCOMPARE(face(named)->text(QAccessible::Name), QStringLiteral("Name:"));
        // The buddy is reported as the one control this label labels.
        const auto labelled = face(named)->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first, face(edit));
        QCOMPARE(face(picture)->role(), QAccessible::Graphic);
        QAccessibleImageInterface *image = face(picture)->imageInterface();
        QVERIFY(image);
        QCOMPARE(image->imageSize(), QSize(16, 12));
        // The picture's description is taken from its tooltip, and its position is the label's
        // top-left corner on the screen.
        QCOMPARE(image->imageDescription(), QStringLiteral("Logo"));
        QCOMPARE(image->imagePosition(), picture->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(face(path)->text(QAccessible::Name), QStringLiteral("The folder /home/kim is missing"));
        // An XLabel gets the kit's interface too. Its set accessible name wins over the shown
        // text, and a text without a link gives it no children.
        QVERIFY(dynamic_cast<KitLabelAccessible *>(face(told)));
        QCOMPARE(face(told)->text(QAccessible::Name), QStringLiteral("told"));
        QCOMPARE(face(told)->childCount(), 0);
    }

    // The link is placed where it is drawn: a click in the middle of its
    // place clicks it, whatever the label's wrapping and alignment.
    void theLinkIsWhereItIsDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("alignment");
        QTest::newRow("a wrapped notice, as the message box shows it")
            << kNotice << true << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("a centred line") << "Go to <a href=\"#\">Settings</a> now" << false << int(Qt::AlignCenter);
        QTest::newRow("at the right and the bottom")
            << "Go to <a href=\"#\">Settings</a> now" << false << int(Qt::AlignRight | Qt::AlignBottom);
    }

    void theLinkIsWhereItIsDrawn()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        QFETCH(int, alignment);
        QWidget window;
        auto *label = new QLabel(&window);
        // A fixed 16-pixel font, a 3-pixel margin and a fixed geometry make where the link is
        // drawn depend only on the wrapping and alignment of the row.
        label->setStyleSheet(QStringLiteral("font-size: 16px;"));
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(wrap);
        label->setAlignment(Qt::Alignment(alignment));
        label->setMargin(3);
        label->setText(text);
        label->setGeometry(10, 10, 380, 120);
        window.resize(400, 140);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(label, &QLabel::linkActivated);

        const QList<QAccessibleInterface *> links = linksBelow(label);
        QCOMPARE(links.size(), 1);
        // rect() is in screen coordinates, which is why the points below are mapped back into the
        // label.
        const QRect place = links.first()->rect();
        QVERIFY2(face(label)->rect().contains(place), "the link lies outside its label");
        // A link is at least one line tall, with 2 pixels of slack.
        QVERIFY(place.height() >= label->fontMetrics().height() - 2);
        // childAt takes screen coordinates and must find the link at its own centre.
        QCOMPARE(face(label)->childAt(place.center().x(), place.center().y()), links.first());
        // Just beside it is no link.
        const QPoint beside = label->mapFromGlobal(QPoint(place.left() - 4, place.center().y()));
        QTest::mouseClick(label, Qt::LeftButton, {}, beside);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(label, Qt::LeftButton, {}, label->mapFromGlobal(place.center()));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toString(), QStringLiteral("#"));
        // The file name is "link-" plus the data tag with its spaces turned to dashes, as in
        // "link-a-centred-line".
        saveShot(&window, QStringLiteral("link-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Press does what the click does, after the assistive call returns.
    void pressClicksTheLink()
    {
        QLabel label;
        label.setText(QStringLiteral("<a href='one'>First</a> or <a href='two'>Second</a>"));
        QSignalSpy clicked(&label, &QLabel::linkActivated);
        const QList<QAccessibleInterface *> links = linksBelow(&label);
        QCOMPARE(links.size(), 2);
        QCOMPARE(links.at(1)->text(QAccessible::Name), QStringLiteral("Second"));
        QCOMPARE(links.at(1)->parent(), face(&label));
        // The second link is the label's child 1, which matches the order of the links in the
        // text.
        QCOMPARE(face(&label)->indexOfChild(links.at(1)), 1);
        QVERIFY(links.at(1)->state().linked);
        QAccessibleActionInterface *actions = links.at(1)->actionInterface();
        QVERIFY(actions);
        // Press is the only action a link offers.
        QCOMPARE(actions->actionNames(), QStringList {QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Zero right after the call shows that the click is deferred; the QTRY below then waits
        // for it.
        QCOMPARE(clicked.count(), 0);
        QTRY_COMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toString(), QStringLiteral("two"));

        // A disabled label's link does nothing; a new text has new links.
        label.setEnabled(false);
        // Disabling the label removes the link's actions. The doAction that follows must still
        // have no effect, which the count checked after the wait confirms.
        QVERIFY(links.at(0)->actionInterface()->actionNames().isEmpty());
        links.at(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        label.setEnabled(true);
        label.setText(QStringLiteral("Now <a href='three'>Third</a>"));
        QTest::qWait(20);
        QCOMPARE(clicked.count(), 1);
        // The list is read again after setText. The links reflect the new text, one named "Third".
        const QList<QAccessibleInterface *> now = linksBelow(&label);
        QCOMPARE(now.size(), 1);
        QCOMPARE(now.first()->text(QAccessible::Name), QStringLiteral("Third"));
    }

    // The message box's link ends the box as its click does (255), and the
    // keyboard reaches it too.
    void theMessageBoxLinkIsPressed()
    {
        ModalDriver::onNext<XMessageBox>([](XMessageBox *box) {
            QLabel *text = nullptr;
            // Picks the label whose text holds the link markup; the checks below fail if there is
            // none.
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().contains(QLatin1String("href")))
                    text = label;
            }
            QVERIFY(text);
            QVERIFY(text->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
            // Tab focus lets the keyboard reach the link at all.
            QVERIFY(text->focusPolicy() & Qt::TabFocus);
            const QList<QAccessibleInterface *> links = linksBelow(text);
            QCOMPARE(links.size(), 1);
            QCOMPARE(links.first()->text(QAccessible::Name), QStringLiteral("Change the data export path"));
            // The link's screen rectangle lies within the box as shown.
            QVERIFY(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(links.first()->rect()));
            saveShot(box, QStringLiteral("message-box-link"));
            links.first()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        });
        // The box ends with LinkClicked rather than with any button's value, so Press on the link
        // closed it.
        QCOMPARE(XMessageBox::warning(nullptr, QString(), kNotice, {QStringLiteral("OK")}), int(XMessageBox::LinkClicked));
        // No handler is left waiting, so the box was the one the handler saw.
        QCOMPARE(ModalDriver::pending(), 0);

        // Without a link nothing of the box's text takes the keyboard.
        ModalDriver::onNext<XMessageBox>([](XMessageBox *box) {
            for (QLabel *label : box->findChildren<QLabel *>())
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            // The box closes with 1, which information() must return.
            box->done(1);
        });
        QCOMPARE(XMessageBox::information(nullptr, QString(), QStringLiteral("Done."), {QStringLiteral("OK")}), 1);
        QCOMPARE(ModalDriver::pending(), 0);
    }

    // Tab onto the label puts the keyboard on its link: the link is the one
    // focused object, and Return clicks it.
    void theKeyboardsLinkIsTheFocusedObject()
    {
        QWidget window;
        auto *before = new QLineEdit(&window);
        auto *label = new QLabel(&window);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        label->setText(QStringLiteral("<a href='one'>First</a> or <a href='two'>Second</a>"));
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(label);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Key clicks reach the label only in an active window.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        const QList<QAccessibleInterface *> links = linksBelow(label);
        QCOMPARE(links.size(), 2);
        // Before the Tab, the link can take focus but does not have it.
        QVERIFY(links.at(0)->state().focusable);
        QVERIFY(!links.at(0)->state().focused);

        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY(label->hasFocus());
        // Tab is sent to the label itself. With links reachable by keyboard, it steps focus from
        // link to link inside the label rather than leaving it.
        QTest::keyClick(label, Qt::Key_Tab);
        QTRY_COMPARE(face(label)->focusChild(), links.at(0));
        QVERIFY(links.at(0)->state().focused);
        QVERIFY(!links.at(1)->state().focused);
        // While a link has the keyboard, the link, not the label, is the focused object.
        QVERIFY(!face(label)->state().focused);
        QTest::keyClick(label, Qt::Key_Tab);
        QTRY_COMPARE(face(label)->focusChild(), links.at(1));
        QVERIFY(!links.at(0)->state().focused);
        QVERIFY(links.at(1)->state().focused);
        QSignalSpy clicked(label, &QLabel::linkActivated);
        QTest::keyClick(label, Qt::Key_Return);
        // Return activates the focused link at once, with no wait, and hands over the second
        // link's address.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toString(), QStringLiteral("two"));
    }
};

QTEST_MAIN(LabelLinksTest)
#include "labellinks_test.moc"
