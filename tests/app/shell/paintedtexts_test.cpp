// What the window draws follows the language, not only what it tells
// assistive tools: every page of the real window and of the stacks on it,
// the scan of the sample backup with its closing box, each category's view
// and the pages on it, the dialogs the window opens, painted in English and
// in German. A text painted alike in both that the German .ts file
// translates otherwise is English left on a German screen: at once, when
// Languages switches to German while the page shows, and in a window that
// starts in German.
#include "abstractdataview.h"
#include "appevent.h"
#include "deviceparser.h"
#include "fileutils.h"
#include "homepagefrm.h"
#include "maininterfacefrm.h"
#include "modaldriver.h"
#include "modulebasefrm.h"
#include "modulemanager.h"
#include "navigationitemmodel.h"
#include "navigationitemview.h"
#include "paintedtexts.h"
#include "shellinit.h"
#include "shots.h"
#include "viewnativedatamanage.h"
#include "vlog.h"
#include "widgetkit.h"
#include "xmessagebox.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QListView>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTest>
#include <QXmlStreamReader>

namespace
{
    constexpr int English = 5;
    constexpr int German = 8;

    // The English sources that the German file translates otherwise, in
    // any context; a source some context keeps as it is may be that one.
    QSet<QString> translatedAway(const QString &file)
    {
        QSet<QString> changed;
        QSet<QString> kept;
        QFile ts(QStringLiteral(QUENROW_TS_DIR "/%1.ts").arg(file));
        if (!ts.open(QIODevice::ReadOnly))
            return changed;
        QXmlStreamReader xml(&ts);
        QString source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                (translation == source ? kept : changed).insert(source);
            }
        }
        return changed - kept;
    }

    // The folder a stack's page lies in, named the same in every window.
    QString nameOf(const QWidget *widget)
    {
        return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                              : widget->objectName();
    }

    // Makes every stack above widget show the branch it lies in.
    void bringForward(QWidget *widget)
    {
        for (QWidget *child = widget; child && child->parentWidget(); child = child->parentWidget()) {
            QWidget *parent = child->parentWidget();
            if (auto *stacked = qobject_cast<QStackedWidget *>(parent)) {
                stacked->setCurrentWidget(child);
                continue;
            }
            for (QStackedLayout *stack : parent->findChildren<QStackedLayout *>()) {
                if (stack->indexOf(child) >= 0 && stack->currentWidget() != child)
                    stack->setCurrentWidget(child);
            }
        }
    }

    // Every page of every stack below root, each named the same in every
    // window however many pages a stack holds: the stack's widget and the
    // page's own name (numbered where two share it).
    QList<QPair<QString, QWidget *>> stackedPages(QWidget *root)
    {
        QList<QPair<QString, QWidget *>> pages;
        const auto add = [&pages](const QWidget *owner, const QList<QWidget *> &widgets) {
            QHash<QString, int> seen;
            for (QWidget *page : widgets) {
                const QString name = nameOf(page);
                const int number = seen[name]++;
                pages.append({nameOf(owner) + QLatin1Char('/') + name
                                  + (number ? QLatin1Char('#') + QString::number(number) : QString()),
                              page});
            }
        };
        for (QStackedLayout *stack : root->findChildren<QStackedLayout *>()) {
            QList<QWidget *> widgets;
            for (int index = 0; index < stack->count(); ++index)
                widgets << stack->widget(index);
            add(stack->parentWidget(), widgets);
        }
        for (QStackedWidget *stack : root->findChildren<QStackedWidget *>()) {
            QList<QWidget *> widgets;
            for (int index = 0; index < stack->count(); ++index)
                widgets << stack->widget(index);
            add(stack, widgets);
        }
        return pages;
    }

    // What the widget draws once the events a change posted (the language's,
    // the layouts' new sizes) are handled.
    QStringList settled(QWidget *widget)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        return paintedTexts(widget);
    }
}

// Where each text was drawn, by a name that is the same in every window.
using Drawn = QMap<QString, QStringList>;

class PaintedTextsTest : public QObject
{
    Q_OBJECT

    QScopedPointer<MainInterfaceFrm> window;
    QSet<QString> germanChanges;

    static MainInterfaceFrm *newWindow()
    {
        auto *made = new MainInterfaceFrm;
        // As onReady() dresses it, without the start's own work.
        made->setStyleSheet(readFileText(QStringLiteral(":/CSS/AppStyle.css")));
        made->setFixedSize(1240, 740);
        return made;
    }

    // A few places to look at: the data types, the calls, a reminder's
    // card, the attachments' tabs.
    static void shoot(const QString &name, QWidget *shown, const QString &language)
    {
        static const QHash<QString, QString> places = {
            {QStringLiteral("RecoverFromiTunesFrm:QFrame/TypeSelectStartingPage"), QStringLiteral("data-types")},
            {QStringLiteral("category row 13"), QStringLiteral("call-history")},
            {QStringLiteral("category row 16"), QStringLiteral("reminders")},
            {QStringLiteral("category row 24"), QStringLiteral("whatsapp-attachments")}};
        if (places.contains(name))
            saveShot(shown, places.value(name) + QLatin1Char('-') + language);
    }

    // Shows every page, inner page, category view and dialog of the window
    // in turn and hands each, with its name, to atEach while it shows.
    void walk(const std::function<void(const QString &, QWidget *)> &atEach)
    {
        MainInterfaceFrm *w = window.data();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto eachPage = [&atEach, w](const QString &prefix, QWidget *root) {
            for (const auto &inner : stackedPages(root)) {
                bringForward(inner.second);
                atEach(prefix + inner.first, w);
            }
        };
        for (int index = 0; index < 4; ++index) {
            QWidget *page = w->page(index);
            bringForward(page);
            atEach(nameOf(page), w);
            eachPage(nameOf(page) + QLatin1Char(':'), page);
        }

        // The scan of the sample backup and the box at its end.
        auto *result = qobject_cast<ViewNativeDataManage *>(w->page(4));
        QVERIFY(result);
        ModuleManager::instance()->setCurrent(ModuleManager::ITunesBackup);
        QVector<int> all;
        for (const int id : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 0x2000, 0x4000, 0x8000,
                             0x10000, 0x20000, 0x40000})
            all << id;
        DeviceParser::instance()->setScanCategories(0, all);
        bool ended = false;
        ModalDriver::onNext<XMessageBox>(
            [&](XMessageBox *box) {
                atEach(QStringLiteral("scan end box"), box);
                ended = true;
                box->done(1);
            },
            60000);
        emit w->page(2)->sigJumptoScanDataView(QStringLiteral(QUENROW_SAMPLE_BACKUP));
        QVERIFY(QTest::qWaitFor([&ended] { return ended; }, 60000));
        atEach(QStringLiteral("scan result"), w);

        NavigationItemView *navigation = result->navigation();
        QVERIFY(navigation->model()->rowCount() > 19);
        for (int row = 0; row < navigation->model()->rowCount(); ++row) {
            navigation->setCurrentRow(row);
            const QString name = QStringLiteral("category row %1").arg(row);
            atEach(name, w);
            if (AbstractDataView *view = result->currentView())
                eachPage(name + QLatin1Char(':'), view);
        }
        // The tool bar's forms, the views the page keeps.
        eachPage(QStringLiteral("scan result:"), result);

        for (const int event : {int(MainInterfaceFrm::AboutEvent), int(MainInterfaceFrm::ExportSettingsEvent)}) {
            bool shown = false;
            ModalDriver::onNext<QDialog>([&](QDialog *dialog) {
                atEach(QString::fromLatin1(dialog->metaObject()->className()), dialog);
                shown = true;
                dialog->done(255);
            });
            postAppEvent(event);
            QTRY_VERIFY(shown);
        }
        // The dialogs the window and its pages keep from one showing to the
        // next, shown here without a loop of their own: they live through
        // changes of language.
        w->upgradeDialog();
        for (QDialog *kept : w->findChildren<QDialog *>()) {
            const Qt::WindowModality modality = kept->windowModality();
            kept->setWindowModality(Qt::NonModal);
            kept->show();
            atEach(nameOf(kept), kept);
            kept->hide();
            kept->setWindowModality(modality);
        }
    }

    // The texts drawn alike in both languages that German has otherwise,
    // each with where it was drawn. A row's count after its name, "(43)",
    // and a label's colon, "Notes: ", are left out.
    QStringList englishLeft(const Drawn &english, const Drawn &german) const
    {
        static const QRegularExpression decoration(QStringLiteral("(\\(\\d+\\)|:)\\s*$"));
        QStringList left;
        for (auto it = german.cbegin(); it != german.cend(); ++it) {
            const QStringList before = english.value(it.key());
            const QSet<QString> englishTexts(before.cbegin(), before.cend());
            for (const QString &text : it.value()) {
                const QString name = QString(text).remove(decoration).trimmed();
                if (englishTexts.contains(text) && germanChanges.contains(name))
                    left << it.key() + QStringLiteral(": \"") + text + QLatin1Char('"');
            }
        }
        left.removeDuplicates();
        return left;
    }

private slots:
    void initTestCase()
    {
        initWidgetKit();
        initShell();
        QCoreApplication::setOrganizationName(QStringLiteral("Brandle"));
        QCoreApplication::setApplicationName(QStringLiteral("Quenrow(iOS)"));
        vlogInit();
        germanChanges = translatedAway(QStringLiteral("de-de"));
        QVERIFY(germanChanges.contains(QStringLiteral("System Data")));
        QVERIFY(QFile::exists(QStringLiteral(QUENROW_SAMPLE_BACKUP "/Manifest.db")));
        // The pages wire their services once the event loop runs.
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        ModalDriver::clear();
        window.reset();
        QSettings().remove(QStringLiteral("Language"));
    }

    // Languages, Deutsch while each page shows, and back to English.
    void aSwitchRedrawsEveryPageAtOnce()
    {
        Drawn english;
        Drawn german;
        window.reset(newWindow());
        window->switchLanguage(English);
        walk([&](const QString &name, QWidget *shown) {
            // Nobody reaches the menu while a modal dialog shows.
            if (QApplication::activeModalWidget() == shown)
                return;
            english.insert(name, settled(shown));
            shoot(name, shown, QStringLiteral("en"));
            window->switchLanguage(German);
            german.insert(name, settled(shown));
            shoot(name, shown, QStringLiteral("de"));
            window->switchLanguage(English);
        });
        QVERIFY(!QTest::currentTestFailed());
        const QStringList left = englishLeft(english, german);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("English drawn in German:\n") + left.join('\n')));
        QVERIFY(german.value(QStringLiteral("scan result")) != english.value(QStringLiteral("scan result")));
        QCOMPARE(ModalDriver::pending(), 0);
    }

    // A window that starts in German draws what an English one does, in
    // German: its pages are built after the language is set.
    void aWindowStartedInGermanDrawsGerman()
    {
        Drawn english;
        Drawn german;
        window.reset(newWindow());
        window->switchLanguage(English);
        walk([&](const QString &name, QWidget *shown) { english.insert(name, settled(shown)); });
        window.reset(newWindow());
        // As the start applies the stored language: before any page is built.
        window->switchLanguage(German);
        walk([&](const QString &name, QWidget *shown) {
            german.insert(name, settled(shown));
            shoot(name, shown, QStringLiteral("de-started"));
        });
        QVERIFY(!QTest::currentTestFailed());
        for (const QString &name : english.keys())
            QVERIFY2(german.contains(name), qPrintable(name));
        const QStringList left = englishLeft(english, german);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("English drawn in German:\n") + left.join('\n')));
        QVERIFY(german.value(QStringLiteral("scan result")) != english.value(QStringLiteral("scan result")));
        QCOMPARE(ModalDriver::pending(), 0);
    }
};

QTEST_MAIN(PaintedTextsTest)
#include "paintedtexts_test.moc"
