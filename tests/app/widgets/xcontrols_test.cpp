/*
 * Exercises the X-prefixed controls and the VxkWidget page base through QtTest. Pictures are made
 * on demand in a temporary directory owned by the test object. Each picture is keyed by file name,
 * so it is written once and reused by later cases, while garbage() writes a file that is not an
 * image. The busy indicator is driven by emitting its own QTimer's timeout rather than by waiting,
 * so its angle can be checked tick by tick. The last case puts several controls on one page for a
 * screenshot.
 */
#include "shots.h"
#include "vxkwidget.h"
#include "widgetkit.h"
#include "xbusyindicator.h"
#include "xcombobox.h"
#include "xdiybtn.h"
#include "ximagebox.h"
#include "xlabel.h"
#include "xlineedit.h"
#include "xprogressbar.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace
{
    // One tick of the indicator's own timer.
    void tick(XBusyIndicator *indicator)
    {
        // Emits the indicator's first child QTimer's timeout by name; a failed QVERIFY here
        // returns only from this helper, but QtTest still marks the calling case failed.
        QTimer *timer = indicator->findChild<QTimer *>();
        QVERIFY(timer);
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }

    QColor shadowOf(QWidget *card)
    {
        auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(card->graphicsEffect());
        // Gives an invalid QColor when the card has no drop shadow, so a missing effect fails the
        // colour comparisons instead of crashing.
        return effect ? effect->color() : QColor();
    }
}

// A page that counts what its flow calls.
class CountingPage : public VxkWidget
{
    Q_OBJECT

public:
    // Records each override in call order; setDestroy is not overridden, so the base version runs
    // and leaves no entry.
    QStringList calls;
    void setInit() override { calls << "setInit"; }
    void resetUI() override { calls << "resetUI"; }
};

class XControlsTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written in one case or _data slot are still there
    // for later ones.
    QTemporaryDir m_dir;

    QString picture(const QString &name, const QColor &color, const QSize &size = QSize(20, 20),
                    QImage::Format format = QImage::Format_ARGB32)
    {
        // An existing file is returned as it is, whatever colour, size or format is asked for: the
        // first call for a name fixes its content, so every later red.png is the same 20x20 red
        // picture.
        const QString path = m_dir.filePath(name);
        if (!QFile::exists(path)) {
            QImage image(size, format);
            // A Format_Mono image is indexed, so it is filled with index 0 instead of an RGBA
            // value; at 1 bit per pixel an 8200x8200 picture needs about 8.4 MB in memory.
            image.fill(format == QImage::Format_Mono ? 0 : color.rgba());
            image.save(path, "PNG");
        }
        return path;
    }

    QString garbage()
    {
        // Text bytes under a .png name, so any load fails on the content, not on the extension.
        const QString path = m_dir.filePath("garbage.png");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("not a picture at all");
        return path;
    }

private slots:
    void initTestCase()
    {
        initWidgetKit();
        QVERIFY(m_dir.isValid());
    }

    void busyIndicatorTurnsInTwentyDegreeSteps()
    {
        XBusyIndicator indicator;
        QCOMPARE(indicator.angle(), 0);
        QList<int> angles;
        for (int i = 0; i < 20; ++i) {
            tick(&indicator);
            angles << indicator.angle();
        }
        // Each tick adds 20 degrees; the angle reaches 360 and then wraps to 20, not 0.
        QCOMPARE(angles, (QList<int> {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
                                      340, 360, 20, 40}));
    }

    void busyIndicatorStartsAndStops()
    {
        QWidget parent;
        auto *indicator = new XBusyIndicator(&parent);
        auto *sibling = new QWidget(&parent);
        // A new indicator starts hidden, and start shows it with a 20 ms timer interval by
        // default.
        QVERIFY(indicator->isHidden());
        indicator->start();
        QVERIFY(indicator->isRunning());
        QVERIFY(!indicator->isHidden());
        QCOMPARE(indicator->findChild<QTimer *>()->interval(), 20);
        // The parent's last child is the top of the stacking order, so this shows start raised the
        // indicator above the sibling created after it.
        QCOMPARE(parent.children().last(), indicator); // raised when it was hidden

        sibling->raise();
        indicator->start(50); // already visible: not raised again
        QCOMPARE(parent.children().last(), sibling);
        QCOMPARE(indicator->findChild<QTimer *>()->interval(), 50);

        indicator->stop();
        QVERIFY(indicator->isHidden());
        QVERIFY(!indicator->isRunning());
    }

    void busyIndicatorScalesToFit()
    {
        XBusyIndicator indicator;
        // With scaling on, the test expects 31x31 to give a 30x30 image and, once shown, 21x41 to
        // give 20x20, so the image stays square and follows the smaller side.
        indicator.resize(31, 31);
        indicator.setImage(QStringLiteral(":/Images/loading.png"), true);
        QCOMPARE(indicator.image().size(), QSize(30, 30));
        indicator.start(); // shown: resizes reach it at once
        indicator.resize(21, 41);
        QCOMPARE(indicator.image().size(), QSize(20, 20));
        XBusyIndicator unscaled;
        unscaled.resize(31, 31);
        unscaled.setImage(QStringLiteral(":/Images/loading.png"));
        // Without scaling, the image keeps the resource's own size, which the test expects to be
        // 50x50 whatever the widget's size.
        QCOMPARE(unscaled.image().size(), QSize(50, 50));
    }

    void comboBoxIgnoresTheWheel()
    {
        QScrollArea area;
        auto *page = new QWidget;
        page->setMinimumHeight(2000);
        // The combo sits on a 2000 px tall page inside a scroll area, so the test can see whether
        // the wheel reaches the area.
        auto *combo = new XComboBox(page);
        combo->addItems({"one", "two", "three"});
        combo->setCurrentIndex(1);
        area.setWidget(page);
        area.resize(200, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // An angle delta of (0, -120) is one notch down; sent straight to the combo, it must
        // neither change the index nor scroll the area, and the popup view must be a QListView.
        QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(area.verticalScrollBar()->value(), 0);
        QVERIFY(qobject_cast<QListView *>(combo->view()));
    }

    void imageBoxKeepsItsImageOnBadInput_data()
    {
        QTest::addColumn<QString>("path");
        // The rows cover three ways a load can fail: a missing file, unreadable content, and
        // 8200x8200 = 67,240,000 pixels.
        QTest::newRow("missing file") << m_dir.filePath("none.png");
        QTest::newRow("not a picture") << garbage();
        QTest::newRow("over 64 megapixels") << picture("huge.png", Qt::black, QSize(8200, 8200), QImage::Format_Mono);
    }

    void imageBoxKeepsItsImageOnBadInput()
    {
        QFETCH(QString, path);
        XImageBox box;
        box.resize(40, 40);
        box.setImage(picture("red.png", Qt::red), false);
        // cacheKey identifies the pixmap's data, so an equal key after the bad load shows the old
        // pixmap was kept, not just one of the same size.
        const qint64 key = box.pixmap().cacheKey();
        QCOMPARE(box.pixmap().size(), QSize(20, 20));
        box.setImage(path, true);
        QCOMPARE(box.pixmap().cacheKey(), key);
        // The stretch flag passed with the failed load is not applied either.
        QVERIFY(!box.isStretch());
    }

    void imageBoxReadsByContent()
    {
        // A PNG under another name still loads.
        const QString path = m_dir.filePath("picture.dat");
        QFile::copy(picture("green.png", Qt::green), path);
        XImageBox box;
        box.resize(40, 40);
        // Loading goes by content, so the .dat file is read as a PNG; with stretch on, the 20x20
        // picture comes back at the box's 40x40.
        box.setImage(path, true);
        QVERIFY(box.isStretch());
        QCOMPARE(box.pixmap().size(), QSize(40, 40)); // read at the box's size
    }

    void imageBoxPaints_data()
    {
        QTest::addColumn<bool>("round");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<double>("border");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        const QColor none;
        // A 20x20 red picture centred in a 40x40 box leaves a 10 px empty margin, so (20,20) is
        // red and (3,3) shows the white frame behind. Stretching fills the box, rounding clips the
        // corner at (2,2), and the test expects the 2 px blue outline at (2,20).
        QTest::newRow("centred: the middle") << false << false << 0.0 << QPoint(20, 20) << QColor(Qt::red);
        QTest::newRow("centred: the edge is empty") << false << false << 0.0 << QPoint(3, 3) << none;
        QTest::newRow("stretched: the edge") << false << true << 0.0 << QPoint(3, 3) << QColor(Qt::red);
        QTest::newRow("round: a corner is clipped") << true << false << 0.0 << QPoint(2, 2) << none;
        QTest::newRow("round: the middle") << true << false << 0.0 << QPoint(20, 20) << QColor(Qt::red);
        QTest::newRow("border outline") << false << false << 2.0 << QPoint(2, 20) << QColor(Qt::blue);
    }

    void imageBoxPaints()
    {
        QFETCH(bool, round);
        QFETCH(bool, stretch);
        QFETCH(double, border);
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        QWidget frame;
        frame.setStyleSheet(QStringLiteral("background: white;"));
        // The box is a child of a white frame, so any pixel it leaves unpainted reads white in the
        // grab.
        auto *box = new XImageBox(&frame);
        box->setGeometry(0, 0, 40, 40);
        box->setImage(picture("red.png", Qt::red));
        box->setRound(round);
        box->setStretch(stretch);
        box->setBorder(border, Qt::blue);
        frame.resize(40, 40);
        // grab renders the frame without showing it, and an invalid expected colour in the data
        // stands for that white background.
        const QColor pixel(frame.grab().toImage().pixel(at));
        if (expected.isValid())
            QCOMPARE(pixel, expected);
        else
            QCOMPARE(pixel, QColor(Qt::white));
    }

    void diyButtonReleaseRules_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("checkChanged");
        QTest::addColumn<bool>("checkedAfter");
        // Only a left release inside the 160x200 card, on an enabled card, clicks, and it also
        // checks the card if it was unchecked. (300,100) lies outside the card, and a right
        // release or a disabled card does nothing.
        QTest::newRow("left inside: checks and clicks") << true << false << int(Qt::LeftButton) << true << 1 << 1 << true;
        QTest::newRow("left inside, already checked: only clicked") << true << true << int(Qt::LeftButton) << true << 1 << 0 << true;
        QTest::newRow("left outside: nothing") << true << false << int(Qt::LeftButton) << false << 0 << 0 << false;
        QTest::newRow("right inside: nothing") << true << false << int(Qt::RightButton) << true << 0 << 0 << false;
        QTest::newRow("disabled: nothing") << false << false << int(Qt::LeftButton) << true << 0 << 0 << false;
    }

    void diyButtonReleaseRules()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, checkedBefore);
        QFETCH(int, button);
        QFETCH(bool, inside);
        QFETCH(int, clicked);
        QFETCH(int, checkChanged);
        QFETCH(bool, checkedAfter);
        XDiyBtn card;
        card.resize(160, 200);
        card.setChecked(checkedBefore);
        card.setEnabled(enabled);
        QSignalSpy clicks(&card, &XDiyBtn::clicked);
        QSignalSpy changes(&card, &XDiyBtn::checkChanged);
        QTest::mousePress(&card, Qt::MouseButton(button), {}, QPoint(80, 100));
        // A press marks the card pressed only when it is enabled, with either button.
        QCOMPARE(card.isPressed(), enabled);
        QTest::mouseRelease(&card, Qt::MouseButton(button), {}, inside ? QPoint(80, 100) : QPoint(300, 100));
        QCOMPARE(clicks.count(), clicked);
        QCOMPARE(changes.count(), checkChanged);
        QCOMPARE(card.isChecked(), checkedAfter);
    }

    void diyButtonSignalsCheckBeforeItChanges()
    {
        XDiyBtn card;
        // Starts true so that a missing emission also fails the check below; only a signal seen
        // while the card is still unchecked sets it false.
        bool checkedWhenSignalled = true;
        connect(&card, &XDiyBtn::checkChanged, this, [&] { checkedWhenSignalled = card.isChecked(); });
        card.setChecked(true);
        QVERIFY(!checkedWhenSignalled);
        QSignalSpy changes(&card, &XDiyBtn::checkChanged);
        // Setting the state the card already has emits nothing.
        card.setChecked(true);
        QCOMPARE(changes.count(), 0);
    }

    void diyButtonLooks()
    {
        XDiyBtn card;
        card.resize(160, 200);
        // The visible face is the child named shadowWidget, and its drop shadow and style sheet
        // change with hover and check state.
        QWidget *face = card.findChild<QWidget *>(QStringLiteral("shadowWidget"));
        QVERIFY(face);
        QCOMPARE(shadowOf(face), QColor(200, 200, 200));
        QVERIFY(face->styleSheet().contains("rgb(255,255,255)"));
        QSignalSpy entered(&card, &XDiyBtn::entered);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&card, &enter);
        QCOMPARE(entered.count(), 1);
        // Entering turns the shadow to (111,227,165) and the layout margins from 10 to 5; leaving
        // restores grey and 10.
        QCOMPARE(shadowOf(face), QColor(111, 227, 165));
        QCOMPARE(card.layout()->contentsMargins(), QMargins(5, 5, 5, 5));
        QSignalSpy leaved(&card, &XDiyBtn::leaved);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&card, &leave);
        QCOMPARE(leaved.count(), 1);
        QCOMPARE(shadowOf(face), QColor(200, 200, 200));
        QCOMPARE(card.layout()->contentsMargins(), QMargins(10, 10, 10, 10));
        card.setChecked(true);
        // Checked shares the hover shadow colour and gets the background rgb(229,245,242) instead
        // of white.
        QCOMPARE(shadowOf(face), QColor(111, 227, 165));
        QVERIFY(face->styleSheet().contains("rgb(229,245,242)"));
    }

    void diyButtonImageAndText()
    {
        XDiyBtn card;
        // The size argument sets the image box to 48x48, while the pixmap keeps the file's 64x64.
        card.setImage(picture("blue.png", Qt::blue, QSize(64, 64)), QSize(48, 48));
        auto *image = card.findChild<XImageBox *>();
        QCOMPARE(image->size(), QSize(48, 48));
        QCOMPARE(image->pixmap().size(), QSize(64, 64));
        card.setImage(picture("huge.png", Qt::black, QSize(8200, 8200), QImage::Format_Mono));
        QCOMPARE(image->pixmap().size(), QSize(64, 64)); // too large: kept
        card.setText(QStringLiteral("<b>Photos</b>"));
        QCOMPARE(card.text(), QStringLiteral("<b>Photos</b>"));
        // The text is stored as given, tags and all, and shown as plain text, so the markup
        // appears literally rather than as bold.
        QCOMPARE(card.findChild<XLabel *>()->textFormat(), Qt::PlainText);
    }

    void progressBarLabel_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("label");
        // The label is the value as a percentage of the range, with one decimal. 719999 of 720000
        // is 99.99986%, shown as 99.9%, so the digit is cut off rather than rounded. A value above
        // the maximum is stored as the maximum, and an empty or inverted range shows 0.0%.
        QTest::newRow("45 of 100") << 0 << 100 << 45 << 45 << "45.0%";
        QTest::newRow("above the maximum") << 0 << 100 << 150 << 100 << "100.0%";
        QTest::newRow("one of three") << 0 << 3 << 1 << 1 << "33.3%";
        QTest::newRow("just short of the end") << 0 << 720000 << 719999 << 719999 << "99.9%";
        QTest::newRow("maximum 0") << 0 << 0 << 0 << 0 << "0.0%";
        QTest::newRow("maximum equals minimum") << 5 << 5 << 5 << 5 << "0.0%";
        // setRange(10, 5) is expected to leave a value of 12 stored as 10.
        QTest::newRow("maximum below minimum") << 10 << 5 << 12 << 10 << "0.0%";
    }

    void progressBarLabel()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(QString, label);
        XProgressBar bar;
        // A new bar reads 0.0% before any range or value is set.
        QCOMPARE(bar.labelText(), QStringLiteral("0.0%"));
        bar.setRange(minimum, maximum);
        bar.setValue(value);
        QCOMPARE(bar.labelText(), label);
        QCOMPARE(bar.value(), stored);
    }

    void progressBarForwardsValueChanges()
    {
        XProgressBar bar;
        QSignalSpy changes(&bar, &XProgressBar::valueChanged);
        bar.setValue(30);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().toInt(), 30);
        // Hiding the label before show keeps it hidden once the bar is shown.
        bar.setLabelVisible(false);
        bar.show();
        QVERIFY(!bar.findChild<QLabel *>()->isVisible());
    }

    void labelSetters()
    {
        XLabel label(QStringLiteral("Text"));
        // setFont takes a point size and a bold flag, while setBold and setPointSize change one
        // part of the font at a time.
        label.setFont(14, true);
        QCOMPARE(label.font().pointSize(), 14);
        QCOMPARE(label.font().weight(), int(QFont::Bold));
        label.setBold(false);
        QCOMPARE(label.font().weight(), int(QFont::Normal));
        label.setPointSize(9);
        QCOMPARE(label.font().pointSize(), 9);
        // The colour is set for the inactive and disabled groups too, so it holds when the window
        // loses focus or the label is disabled.
        label.setTextColor(QColor(1, 2, 3));
        QCOMPARE(label.palette().color(QPalette::Inactive, QPalette::WindowText), QColor(1, 2, 3));
        QCOMPARE(label.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(1, 2, 3));
    }

    void pageOperationsAreInvokable()
    {
        CountingPage page;
        VxkWidget *base = &page;
        // Calls by name through a VxkWidget pointer reach CountingPage's overrides, so these
        // operations are both meta-methods and virtual.
        QVERIFY(QMetaObject::invokeMethod(base, "setInit"));
        QVERIFY(QMetaObject::invokeMethod(base, "resetUI"));
        QVERIFY(QMetaObject::invokeMethod(base, "setDestroy"));
        QCOMPARE(page.calls, (QStringList {"setInit", "resetUI"}));
        const QMetaObject &meta = VxkWidget::staticMetaObject;
        // methodOffset() is the index of the first method VxkWidget itself declares; the test
        // fixes the order setInit, setDestroy, resetUI, so reordering the declarations fails here.
        QCOMPARE(meta.method(meta.methodOffset()).name(), QByteArray("setInit"));
        QCOMPARE(meta.method(meta.methodOffset() + 1).name(), QByteArray("setDestroy"));
        QCOMPARE(meta.method(meta.methodOffset() + 2).name(), QByteArray("resetUI"));
        VxkWidget plain; // the base's own operations do nothing
        QVERIFY(QMetaObject::invokeMethod(&plain, "setInit"));
    }

    void shots()
    {
        QWidget page;
        page.setObjectName(QStringLiteral("page"));
        page.setStyleSheet(QStringLiteral("QWidget#page { background: #F5F7FB; }"));
        auto *layout = new QVBoxLayout(&page);
        auto *cards = new QHBoxLayout;
        // Two cards, one of them checked, a running busy indicator, a progress bar, a line edit
        // and a combo box are laid out on a light page for a single screenshot.
        auto *plain = new XDiyBtn;
        plain->setImage(QStringLiteral(":/ATIcon/default_Persion.png"), QSize(64, 64));
        plain->setText(QStringLiteral("Contacts"));
        plain->setFixedSize(160, 200);
        auto *checked = new XDiyBtn;
        checked->setImage(QStringLiteral(":/ATIcon/default_Group.png"), QSize(64, 64));
        checked->setText(QStringLiteral("Groups"));
        checked->setChecked(true);
        checked->setFixedSize(160, 200);
        cards->addWidget(plain);
        cards->addWidget(checked);
        auto *busy = new XBusyIndicator;
        busy->setFixedSize(50, 50);
        busy->setImage(QStringLiteral(":/Images/loading.png"), true);
        cards->addWidget(busy);
        cards->addStretch();
        layout->addLayout(cards);
        auto *bar = new XProgressBar;
        bar->setValue(45);
        layout->addWidget(bar);
        auto *edit = new XLineEdit;
        edit->setPlaceholderText(QStringLiteral("Search"));
        layout->addWidget(edit);
        auto *combo = new XComboBox;
        combo->addItems({QStringLiteral("English"), QStringLiteral("Deutsch")});
        layout->addWidget(combo);
        page.resize(560, 380);
        page.show();
        busy->start();
        // Two ticks turn the indicator to 40 degrees, so the shot shows it part way round rather
        // than at 0.
        tick(busy);
        tick(busy);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The test requires saveShot to return a non-empty string for this page.
        QVERIFY(!saveShot(&page, QStringLiteral("small-controls")).isEmpty());
    }
};

QTEST_MAIN(XControlsTest)
#include "xcontrols_test.moc"
