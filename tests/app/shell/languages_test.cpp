// Every language of the menu, through the real window and pages: one text of
// each part of the program follows the switch and reads as the language's
// .ts file has it, every text the program looks up in its own contexts has a
// translation, and English comes back.
#include "maininterfacefrm.h"
#include "maininterfacetitlefrm.h"
#include "homepagefrm.h"
#include "moduleregistry.h"
#include "upgradedialog.h"
#include "ctoolbar.h"
#include "recoverascsv.h"
#include "chatsummarytexts.h"
#include "shellinit.h"
#include "vlog.h"
#include "widgetkit.h"
#include "modaldriver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>

namespace
{
    using Key = QPair<QString, QString>; // context, source

    // The finished translations of one .ts file, and the contexts it has.
    struct TsFile
    {
        // Translations keyed by context and source text; a message with no translation element is
        // absent, so text() gives an empty string for it.
        QHash<Key, QString> texts;
        // Every context name in the file, including those whose messages have no translation.
        QSet<QString> contexts;

        // Empty on a missing key, which the test's comparison rejects for any expected text.
        QString text(const char *context, const char *source) const
        {
            return texts.value({QLatin1String(context), QString::fromUtf8(source)});
        }
    };

    TsFile readTs(const QString &language)
    {
        TsFile ts;
        // An unopenable file gives an empty TsFile, which callers reject through isEmpty or
        // contains checks.
        QFile file(QStringLiteral(QUENROW_TS_DIR "/%1.ts").arg(language));
        if (!file.open(QIODevice::ReadOnly))
            return ts;
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            // A context's name element comes before its messages, so context holds the right name
            // for each message read after it.
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
                ts.contexts.insert(context);
            } else if (xml.name() == QLatin1String("source")) {
                // Within a message the source precedes the translation, so the pair stored at the
                // translation is the message's own.
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // IncludeChildElements takes the text of child elements too, such as plural forms,
                // instead of stopping with an error on them.
                ts.texts.insert({context, source}, xml.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context")
                       && xml.name() != QLatin1String("message")) {
                // Elements such as location or comment are skipped whole; only TS, context and
                // message are descended into.
                xml.skipCurrentElement();
            }
        }
        return ts;
    }

    // Installed first, so asked last: it hears only what no other translator
    // answered, and notes it when the context is one of the program's own.
    class MissedLookups : public QTranslator
    {
    public:
        // The contexts of the English .ts file, set in initTestCase; lookups in any other context,
        // such as Qt's own, are not noted.
        QSet<QString> ownContexts;
        // Mutable because translate is const; the test clears it before each switch it checks.
        mutable QSet<Key> missed;

        // Reports itself non-empty, although it loads no file.
        bool isEmpty() const override { return false; }

        QString translate(const char *context, const char *source, const char * /*disambiguation*/,
                          int /*n*/) const override
        {
            const QString name = QString::fromUtf8(context);
            // A set, so a text looked up many times is noted once.
            if (ownContexts.contains(name))
                missed.insert({name, QString::fromUtf8(source)});
            // A null string means no answer, so the lookup falls back to the source text as if
            // this translator were absent.
            return QString();
        }
    };

    // What assistive tools read of every object below root, each object's
    // name and description (a label's links are objects of their own).
    QStringList accessibleTexts(QWidget *root)
    {
        QStringList texts;
        // A std::function so the lambda can call itself on each child.
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *object) {
            if (!object)
                return;
            // Each object adds two entries, possibly empty; a label's link is its own child and so
            // adds its own name.
            texts << object->text(QAccessible::Name) << object->text(QAccessible::Description);
            for (int i = 0; i < object->childCount(); ++i)
                walk(object->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(root));
        return texts;
    }

    // A rich text as read: its plain text, and its link's.
    QString plainOf(const QString &richText)
    {
        // Turns markup into the text a reader hears, tags dropped and runs of white space made
        // one, so it can be compared with accessible names.
        return QTextDocumentFragment::fromHtml(richText).toPlainText().simplified();
    }

    QString linkOf(const QString &richText)
    {
        // The link's text runs from the first '>' after "<a " up to "</a>": for the note row's
        // source that is "choose".
        const int start = richText.indexOf(QLatin1Char('>'), richText.indexOf(QLatin1String("<a "))) + 1;
        const int end = richText.indexOf(QLatin1String("</a>"), start);
        // Without a "</a>", everything after the start is taken.
        return richText.mid(start, end < 0 ? -1 : end - start).simplified();
    }

    QString csvHeaderFirstColumn()
    {
        // The folder and the file in it are removed when the function returns.
        QTemporaryDir folder;
        RecoverAsCsv csv;
        const QString path = folder.filePath(QStringLiteral("calls.csv"));
        // "<not written>" is returned on failure so the comparison fails with a readable message.
        if (!csv.open(path) || !csv.writeCallHistoryHeader())
            return QStringLiteral("<not written>");
        csv.close();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QString line = QString::fromUtf8(file.readLine()).trimmed();
        // A UTF-8 byte order mark is read as U+FEFF and would stick to the first field, so it is
        // dropped.
        if (line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        // Takes the fourth comma-separated field (section counts from zero) and strips its quotes;
        // expectedTexts compares it with the translation of "Call Type".
        return line.section(QLatin1Char(','), 3, 3).remove(QLatin1Char('"'));
    }
}

class LanguagesTest : public QObject
{
    Q_OBJECT

    QScopedPointer<MainInterfaceFrm> window;
    // Installed once in initTestCase and kept as a member for the whole run, since the application
    // holds only a pointer to it.
    MissedLookups missed;
    // Named by QUENROW_ITUNES_BACKUP_ROOT before the shell starts, so the program looks for
    // backups in this empty folder.
    QTemporaryDir backups;

    QString shownTitle() { return window->titleFrm()->titleText(); }

    // What the window's widgets hold as it is built: the window looks each
    // of them up again on a switch, translatable or not (a name, a number).
    QSet<QString> textsAtBirth() const
    {
        // Label texts and tooltips, button texts, menu titles and items, placeholders, list items
        // and table headers; a QObject miss of one of these is forgiven.
        QSet<QString> texts;
        for (const QLabel *label : window->findChildren<QLabel *>())
            texts << label->text() << label->toolTip();
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            texts << button->text();
        for (const QMenu *menu : window->findChildren<QMenu *>()) {
            texts << menu->title();
            for (const QAction *action : menu->actions())
                texts << action->text();
        }
        for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
            texts << edit->placeholderText();
        for (const QListWidget *list : window->findChildren<QListWidget *>()) {
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
        }
        for (const QTableWidget *table : window->findChildren<QTableWidget *>()) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *item = table->horizontalHeaderItem(column))
                    texts << item->text();
            }
        }
        return texts;
    }

    // One text of each part, as the window shows it now.
    QStringList representativeTexts()
    {
        // A toolbar made now, of bar type 1, so its check box reads the current language.
        CToolBar bar;
        bar.setBarType(1);
        const auto *checkAll = bar.findChild<QCheckBox *>();
        // Missing widgets give a placeholder text, so the list always has eight entries and a
        // mismatch names its index.
        const auto *remind = window->upgradeDialog()->findChild<QPushButton *>(QStringLiteral("SecondaryButton"));
        const auto *close = window->titleFrm()->findChild<QPushButton *>(QStringLiteral("ButtonClose"));
        // Index by index these match expectedTexts: menu action, reminder button, title, check
        // box, a message label, a system message with a name, the CSV header field and the close
        // button's accessible name.
        return {window->menu()->actions().at(0)->text(),
                remind ? remind->text() : QStringLiteral("<no button>"),
                shownTitle(),
                checkAll ? checkAll->text() : QStringLiteral("<no check box>"),
                QObject::tr("Individual message"),
                waSystemMessageText(QStringLiteral("Ann was added")),
                csvHeaderFirstColumn(),
                close ? close->accessibleName() : QStringLiteral("<no close button>")};
    }

    static QStringList expectedTexts(const TsFile &ts)
    {
        return {ts.text("QObject", "About"),
                ts.text("QObject", "Remind Me Later"),
                QStringLiteral("Quenrow (iOS) > ") + ts.text("QObject", "Recover Data from iTunes Backup"),
                ts.text("QObject", "Select All"),
                ts.text("QObject", "Individual message"),
                ts.text("QObject", "%1 was added").arg(QStringLiteral("Ann")),
                ts.text("RecoverAsCsv", "Call Type"),
                ts.text("QObject", "Close")};
    }

private slots:
    void initTestCase()
    {
        // Set before the shell starts, so it is in place when the program reads it.
        qputenv("QUENROW_ITUNES_BACKUP_ROOT", backups.path().toUtf8());
        initWidgetKit();
        initShell();
        // These names decide where QSettings stores, including the Language key that cleanup
        // removes.
        QCoreApplication::setOrganizationName(QStringLiteral("Brandle"));
        QCoreApplication::setApplicationName(QStringLiteral("Quenrow(iOS)"));
        vlogInit();
        // Only contexts of the program's own .ts file are watched, and QObject must be among them
        // since most expected texts use it.
        missed.ownContexts = readTs(QStringLiteral("en-us")).contexts;
        QVERIFY(missed.ownContexts.contains(QStringLiteral("QObject")));
        QCoreApplication::installTranslator(&missed);
    }

    void cleanup()
    {
        ModalDriver::clear();
        window.reset();
        // Removing the stored language lets the next test's window start in the default.
        QSettings().remove(QStringLiteral("Language"));
    }

    void eachLanguageReachesEveryPart_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("file");
        const char *const files[] = {"it-it", "ru-ru", "de-de", "fr-fr", "es-es", "pt-pt", "ja-ja", "zh-cn", "zh-tw"};
        // Ids run from 6 in the order of files, so de-de is 8 and zh-tw is 14; 5 is the id the
        // tests switch to for English.
        for (int i = 0; i < 9; ++i)
            QTest::newRow(files[i]) << 6 + i << QString::fromLatin1(files[i]);
    }

    void eachLanguageReachesEveryPart()
    {
        QFETCH(int, id);
        QFETCH(QString, file);
        const TsFile ts = readTs(file);
        // An unreadable or empty .ts file fails here rather than in every comparison.
        QVERIFY(!ts.texts.isEmpty());

        window.reset(new MainInterfaceFrm);
        // The module pages are built when first opened: here all at once,
        // as the window's birth.
        for (int index = 1; index <= 4; ++index)
            QVERIFY(window->page(index));
        // Taken before any switch, so these are the texts as the window was built.
        const QSet<QString> recorded = textsAtBirth();
        // English first, with the iTunes flow open, gives the English list each shown text must
        // differ from.
        window->switchLanguage(5);
        emit window->homePage()->sigRecoverFromiTunesClicked();
        const QStringList english = representativeTexts();

        // Only misses from this language's switch and the pages opened after it count.
        missed.missed.clear();
        window->switchLanguage(id);
        QCoreApplication::processEvents();
        const QStringList shown = representativeTexts();
        const QStringList expected = expectedTexts(ts);
        for (int i = 0; i < shown.size(); ++i) {
            // An empty expected text means the .ts file has no translation for it, which fails
            // too.
            QVERIFY2(!expected.at(i).isEmpty() && shown.at(i) == expected.at(i),
                     qPrintable(QStringLiteral("%1: shown \"%2\", the file has \"%3\"")
                                    .arg(i)
                                    .arg(shown.at(i), expected.at(i))));
            // A text equal to English means the language was not applied, so each entry must
            // differ.
            QVERIFY2(shown.at(i) != english.at(i), qPrintable(shown.at(i)));
        }
        // The other pages come up in the language too, with nothing missing.
        emit window->homePage()->sigRecoverFromiCloudClicked();
        QCoreApplication::processEvents();
        emit window->homePage()->sigRecoverFromiOSDeviceClicked();
        QCoreApplication::processEvents();
        QStringList missing;
        for (const Key &key : qAsConst(missed.missed)) {
            // Misses outside QObject always count; a QObject miss is forgiven only when its source
            // is a text recorded at birth, which the window looks up again though it may be a name
            // or number.
            if (key.first != QLatin1String("QObject") || !recorded.contains(key.second))
                missing << key.first + QStringLiteral(": ") + key.second;
        }
        // Sorted so the failure message lists the misses in a stable order.
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));

        // Back to the iTunes flow so the title compares with the English one taken in that flow.
        emit window->homePage()->sigRecoverFromiTunesClicked();
        window->switchLanguage(5);
        QCoreApplication::processEvents();
        QCOMPARE(representativeTexts(), english);
    }

    void aPageBuiltAfterTheSwitchSpeaksAsOneBuiltBefore()
    {
        // Labels and buttons of pages 1 to 4, in the order findChildren gives them.
        const auto texts = [this] {
            QStringList all;
            for (int index = 1; index <= 4; ++index) {
                for (const QLabel *label : window->page(index)->findChildren<QLabel *>())
                    all << label->text() << label->toolTip();
                for (const QAbstractButton *button : window->page(index)->findChildren<QAbstractButton *>())
                    all << button->text();
            }
            return all;
        };
        window.reset(new MainInterfaceFrm);
        for (int index = 1; index <= 4; ++index)
            window->page(index);
        // 8 is de-de, as in the rows of eachLanguageReachesEveryPart.
        window->switchLanguage(8);
        QCoreApplication::processEvents();
        const QStringList before = texts();
        QVERIFY(before.contains(readTs(QStringLiteral("de-de")).text("QObject", "Back")));

        // A second window whose pages are built only after the switch.
        window.reset(new MainInterfaceFrm);
        window->switchLanguage(8);
        for (int index = 1; index <= 4; ++index)
            window->page(index);
        // Built in the texts' own words, then retranslated.
        QCoreApplication::processEvents();
        // The same texts in the same order show that a page built after the switch ends up as one
        // translated in place.
        QCOMPARE(texts(), before);
        // And back to English, through the records made at their birth.
        window->switchLanguage(5);
        QCoreApplication::processEvents();
        QVERIFY(texts().contains(QStringLiteral("Back")));
    }

    // The links of the flows' pages set in the window's records: their
    // names follow the text a switch gives them, also on a page first built
    // in the language.
    void linksAreNamedInTheLanguage_data()
    {
        QTest::addColumn<bool>("builtBeforeTheSwitch");
        QTest::addColumn<QString>("source");
        const QString note = QStringLiteral("Note: If your backup is not shown in the list, you can <a style='color: "
                                            "#558AF8;'href = \"#\">choose</a> a backup file from another folder to "
                                            "recover.");
        const QString repair = QStringLiteral("Note: Your device has been detected in an abnormal state. You'd better "
                                              "use the <a style='color: #558AF8;text-decoration: none;'href=\"%1\">iOS "
                                              "System Repair Tool</a> to fix your device to a normal state first.");
        QTest::newRow("iTunes list, switched while built") << true << note;
        QTest::newRow("iTunes list, built in the language") << false << note;
        QTest::newRow("device page, switched while built") << true << repair;
        QTest::newRow("device page, built in the language") << false << repair;
    }

    void linksAreNamedInTheLanguage()
    {
        QFETCH(bool, builtBeforeTheSwitch);
        QFETCH(QString, source);
        // The German text is looked up under the whole source, markup and any %1 included.
        const QString german = readTs(QStringLiteral("de-de")).texts.value({QStringLiteral("QObject"), source});
        QVERIFY(!german.isEmpty());
        // The link names must differ, else the checks below could not tell the languages apart.
        QVERIFY(linkOf(german) != linkOf(source));
        window.reset(new MainInterfaceFrm);
        const auto buildPages = [this] {
            for (int index = 1; index <= 4; ++index)
                QVERIFY(window->page(index));
        };
        // Pages built before the switch must be retranslated; pages built after it must start in
        // German.
        if (builtBeforeTheSwitch)
            buildPages();
        window->switchLanguage(8);
        if (!builtBeforeTheSwitch)
            buildPages();
        QCoreApplication::processEvents();

        QStringList texts;
        for (int index = 1; index <= 4; ++index)
            texts += accessibleTexts(window->page(index));
        // The link's own name and the plain text of the whole note must both appear in German, and
        // neither in English.
        QVERIFY2(texts.contains(linkOf(german)), qPrintable(linkOf(german)));
        QVERIFY(texts.contains(plainOf(german)));
        QVERIFY2(!texts.contains(linkOf(source)), qPrintable(linkOf(source)));
        QVERIFY(!texts.contains(plainOf(source)));

        window->switchLanguage(5);
        QCoreApplication::processEvents();
        texts.clear();
        for (int index = 1; index <= 4; ++index)
            texts += accessibleTexts(window->page(index));
        // After switching back, the English link name returns and the German one is gone.
        QVERIFY(texts.contains(linkOf(source)));
        QVERIFY(!texts.contains(linkOf(german)));
    }

    // English mends the slips of the texts it is looked up by; the other
    // languages keep those texts as their keys.
    void englishReadsAsEnglish_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("slip");
        QTest::newRow("export path") << "RecoverPathunreadabilityDialog"
                                     << "If you wan to change the file export path, go to <a style='color: "
                                        "#558AF8;font-size:14px;text-decoration: none;'href=\"#\">Settings</a>."
                                     << "wan ";
        QTest::newRow("partly restored") << "RecoverSuccessDialog"
                                         << "%1 data restored successful, but %2 data restored failed."
                                         << "successful,";
        QTest::newRow("partly restored, device") << "RecoverSuccessDialog"
                                                 << "%1 data restored successful, but %2 data restored failed.\n"
                                                    "please keep your device connection stable and try again later."
                                                 << "successful,";
        QTest::newRow("encryption offer")
            << "QObject"
            << "According to Apple's privacy policy, iOS13 and above versions require encrypted backups to scan call "
               "logs, FaceTime and Safari history. The program will set the backup password to <font "
               "color=\"#558AF8\";>%1 (please remember this password)</font>. It will take a long time, are you "
               "confirm to continue?"
            << "are you confirm";
        QTest::newRow("voicemails") << "VoiceMailMemoModel" << "mailName" << "mailName";
        QTest::newRow("voice memos") << "VoiceMailMemoModel" << "memoName" << "memoName";
    }

    void englishReadsAsEnglish()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, slip);
        // The key must be in the English file, so a pass is not just the untranslated source
        // showing through.
        QVERIFY2(readTs(QStringLiteral("en-us")).texts.contains({context, source}), qPrintable(source));
        window.reset(new MainInterfaceFrm);
        window->switchLanguage(5);
        // With no translation the source itself would come back, which holds the slip and fails
        // the check.
        const QString shown = QCoreApplication::translate(qPrintable(context), source.toUtf8().constData());
        QVERIFY2(!shown.isEmpty() && !shown.contains(slip), qPrintable(shown));
        // The two keys ending in "Name" must read exactly "Name" in English.
        if (source.endsWith(QLatin1String("Name")))
            QCOMPARE(shown, QStringLiteral("Name"));
        // The German file still answers the same key.
        window->switchLanguage(8);
        const QString german = QCoreApplication::translate(qPrintable(context), source.toUtf8().constData());
        // German must still answer the slipped key with a text of its own, not the key.
        QVERIFY2(!german.isEmpty() && german != source, qPrintable(german));
    }

    void englishWordsTheTyposOfTheKeys()
    {
        window.reset(new MainInterfaceFrm);
        window->switchLanguage(5);
        // A message with no English entry of its own comes back as given.
        QCOMPARE(waSystemMessageText(QStringLiteral("Bob created group \"x\"")),
                 QStringLiteral("Bob created group \"x\""));
        QCOMPARE(waSystemMessageText(QStringLiteral("You became an admin")), QStringLiteral("You're now an admin"));
        // translate fills %n with the count and picks the form for it, then arg fills %1: 1 gives
        // "other contact", 3 gives "other contacts".
        QCOMPARE(QCoreApplication::translate("DeviceParser", "%1 and %n other contact(s)", nullptr, 1).arg("Ann"),
                 QStringLiteral("Ann and 1 other contact"));
        QCOMPARE(QCoreApplication::translate("DeviceParser", "%1 and %n other contact(s)", nullptr, 3).arg("Ann"),
                 QStringLiteral("Ann and 3 other contacts"));
    }
};

// QTEST_MAIN makes a full QApplication, which the window's widgets need.
QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
