/*
 * Renders exported pages in headless Chromium and checks the DOM the page's script leaves behind.
 * initTestCase registers the translations resource, finds the chromium executable and exports
 * every seeded category once into export/. Each case then calls render, which runs one Chromium
 * process with a throwaway profile and --dump-dom and returns its standard output. Some cases
 * write pages directly with ExportPages and JsonDataFile to feed hostile text, an unknown message
 * type or no data at all. The data-rendered="ok" marker is taken as the sign that the script ran
 * to its end.
 */
#include "exportpages.h"
#include "exportseeds.h"
#include "jsondatafile.h"
#include "tableexportjob.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

using namespace DeviceData;

// At global scope, as Q_INIT_RESOURCE requires.
static void registerTranslations()
{
    // Registers the compiled resource that holds the .qm files later loaded from :/translations/.
    Q_INIT_RESOURCE(quenrow_translations);
}

namespace {

int countOf(const QString &text, const QString &pattern)
{
    // pattern is a regular expression, so callers escape parentheses, as the Calendars count does.
    return text.count(QRegularExpression(pattern));
}

QStringList cellTexts(const QString &dom, const QString &tag)
{
    QStringList texts;
    // Non-greedy match of each element's inner text, with or without attributes;
    // DotMatchesEverything lets a cell span lines. For "<td class=x>a</td><td>b</td>" and tag td
    // it returns ["a", "b"].
    QRegularExpression cell(QStringLiteral("<%1(?:\\s[^>]*)?>(.*?)</%1>").arg(tag),
                            QRegularExpression::DotMatchesEverythingOption);
    auto it = cell.globalMatch(dom);
    while (it.hasNext())
        texts << it.next().captured(1);
    return texts;
}

} // namespace

// The table page as a browser shows it: headless Chromium renders the
// exported folders and prints the DOM after the page's script ran.
class TablePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerMetaTypes();
        registerTranslations();
        QVERIFY(m_dir.isValid());
        // findExecutable searches PATH, so an empty result means chromium is not installed there.
        m_chromium = QStandardPaths::findExecutable("chromium");
        QVERIFY2(!m_chromium.isEmpty(), "chromium is needed (make setup installs it)");
        m_categories = seedCategories(m_dir.filePath("source"));
        std::atomic<bool> running {true};
        // The page cases only read these folders, so they share one export instead of running it
        // per case.
        for (const SeedCategory &category : m_categories)
            TableExportJob::run(m_dir.filePath("export/" + category.name), category.name, category.id,
                                category.records, running, QStringLiteral(RESOURCES_FOLDER), {});
    }

    void categoryPages_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < m_categories.size(); ++i)
            QTest::newRow(qPrintable(m_categories.at(i).name)) << i;
    }
    void categoryPages()
    {
        QFETCH(int, index);
        const SeedCategory &category = m_categories.at(index);
        const QString folder = m_dir.filePath("export/" + category.name);
        const QString dom = render(folder + '/' + category.name + ".html");
        // On failure the first 2000 characters of the DOM are printed.
        QVERIFY2(dom.contains("data-rendered=\"ok\""), qPrintable(dom.left(2000)));
        QCOMPARE(cellTexts(dom, "h1"), QStringList {category.name});
        QCOMPARE(cellTexts(dom, "title"), QStringList {"Quenrow (iOS)"});
        QVERIFY(dom.contains("Please press \"Ctrl\" + \"F\" to search."));
        // The print hint speaks of what the page holds, no conversation.
        QVERIFY(dom.contains("Save this list as PDF?"));

        // Contacts render one table per checked contact, each with one avatar image, instead of th
        // and tr rows.
        if (category.id == Contacts) {
            QCOMPARE(countOf(dom, "<table class=\"contact\""), category.checked);
            QCOMPARE(countOf(dom, "<img "), category.checked);
            QVERIFY(dom.contains("src=\"./resource/ATIcon/defult-user.png\""));
            QVERIFY(dom.contains("Mobile Number"));
            QVERIFY(dom.contains("+1(555)010-0199"));
            QVERIFY(dom.contains("=Bob"));
            QVERIFY(dom.contains("1 Main St<br>Springfield"));
            // Only web addresses become links.
            QVERIFY(dom.contains("javascript:alert(1)"));
            QVERIFY(!dom.contains("href=\"javascript:"));
            return;
        }
        // The expected column titles come from the exported links.js itself, split on | as the
        // header is stored.
        const QJsonObject table = QJsonDocument::fromJson(
            readBytes(folder + "/json/links.js").mid(int(strlen("window.links_dict=")))).object();
        QCOMPARE(cellTexts(dom, "th"), table.value("header").toString().split('|'));
        QCOMPARE(countOf(dom, "<tr data-id="), category.checked);
        QCOMPARE(countOf(dom, "<img"), 0);
        // Three script elements, the same count the injection case expects, so no row data adds a
        // script.
        QCOMPARE(countOf(dom, "<script"), 3);
        QVERIFY(!dom.contains("href=\"javascript:"));
    }

    void rowsShowTheirTexts()
    {
        const QString dom = render(m_dir.filePath("export/Call History/Call History.html"));
        const QStringList cells = cellTexts(dom, "td");
        // Quotes inside a name must reach the DOM as text.
        QCOMPARE(cells.mid(0, 5), (QStringList {"Ann \"Boss\" Lee", "+15550100", "2024-01-02 03:04:05",
                                                "Outgoing Call", "00:01:05"}));
        // A value shaped like a hyperlink formula shows as stored text, not as a link.
        QCOMPARE(cells.at(5), QString("-HYPERLINK(\"http://x\")"));
        QCOMPARE(cells.at(8), QString("Incoming Call"));
    }

    void filesAndLinks()
    {
        const QString notes = render(m_dir.filePath("export/Notes/Notes.html"));
        // The attachment link points into resource/, each segment encoded,
        // to the file that was copied: never to one the backup lacks.
        QVERIFY2(notes.contains("href=\"./resource/Attachment/list_1.jpg\""), qPrintable(notes));
        QVERIFY2(!notes.contains("Attachment/gone.pdf"), qPrintable(notes));
        // What the window says of a file beside it: one the backup lacks,
        // one of several of its name.
        QVERIFY2(notes.contains("gone.pdf</span><span class=\"mark\">(not in the backup)</span>"), qPrintable(notes));
        // Only the missing gone.pdf carries a mark; the copied list_1.jpg has none.
        QCOMPARE(countOf(notes, "class=\"mark\""), 1);
        const QString events = render(m_dir.filePath("export/Calendars/Calendars.html"));
        // The optional (1) in the pattern lets one expression match both a.jpg and a(1).jpg, each
        // of which must carry the several-files mark.
        QCOMPARE(countOf(events, "a(?:\\(1\\))?\\.jpg</a><span class=\"mark\">\\(one of several files of this name in "
                                 "the backup\\)</span>"),
                 2);
        const QString mails = render(m_dir.filePath("export/Voicemails/Voicemails.html"));
        QCOMPARE(countOf(mails, "<a "), 1);
        QVERIFY2(mails.contains("href=\"./resource/Attachment/7.amr\""), qPrintable(mails));
        QVERIFY2(mails.contains("Lost</span><span class=\"mark\">(not in the backup)</span>"), qPrintable(mails));
        const QString memos = render(m_dir.filePath("export/Voice Memos/Voice Memos.html"));
        // The space in the file name is percent-encoded as %20 in the href.
        QVERIFY2(memos.contains("href=\"./resource/Attachment/Idea_%20song.m4a\""), qPrintable(memos));
        const QString history = render(m_dir.filePath("export/Safari Bookmarks/Safari Bookmarks.html"));
        QVERIFY(history.contains("<a href=\"https://example.com/\""));
        QCOMPARE(countOf(history, "<a "), 1);
    }

    // Texts that would be markup or code stay text: no element is made,
    // the title stays, the script runs to its end.
    void injectionStaysText()
    {
        const QString folder = m_dir.filePath("inject");
        // Each field tries a different way out of its text: an element in the title, a javascript:
        // URL, and a closing script tag in the time.
        QJsonObject row {{"id", 0},
                         {"title", "<img src=x onerror=\"document.title='owned'\">"},
                         {"link_url", "javascript:document.title='owned'"},
                         {"time", "</script><script>document.title='owned'</script>"}};
        // The second row adds a quote meant to end a JavaScript string, plus U+2028 and U+2029,
        // which JavaScript before ES2019 did not allow inside string literals.
        QJsonObject second {{"id", 1}, {"title", "\"]};document.title='owned'//"},
                            {"link_url", QString::fromUtf8("a\u2028b\u2029c")}, {"time", ""}};
        const QJsonObject table {{"header", "<b>Title</b>|URL|Date"}, {"links", QJsonArray {row, second}}};
        // The data files use the same names and prefixes as an export, so the page loads them as
        // it would after a run.
        QVERIFY(ExportPages::writeJsonObjectFile(folder + "/json", table, "links.js", "window.links_dict="));
        QVERIFY(ExportPages::writeHeaderFile(folder + "/json", "<i>History</i>", "x", SafariHistory,
                                             "links-common.js", "window.links_common=", "", ""));
        QVERIFY(ExportPages::writeHtmlPage(folder, "page", SafariHistory, ""));
        const QString dom = render(folder + "/page.html");
        QVERIFY2(dom.contains("data-rendered=\"ok\""), qPrintable(dom));
        QCOMPARE(cellTexts(dom, "title"), QStringList {"Quenrow (iOS)"});
        QCOMPARE(countOf(dom, "<img"), 0);
        QCOMPARE(countOf(dom, "<b>"), 0);
        QCOMPARE(countOf(dom, "<i>"), 0);
        QCOMPARE(countOf(dom, "<a "), 0);
        QCOMPARE(countOf(dom, "<script"), 3);
        // The title shows up entity-escaped in the dumped DOM, meaning it was inserted as text.
        QVERIFY(dom.contains("&lt;img src=x onerror=\"document.title='owned'\"&gt;"));
        QVERIFY(dom.contains("&lt;i&gt;History&lt;/i&gt;"));
        // Both rows still render, so the second row's quote did not cut the data short.
        QCOMPARE(countOf(dom, "<tr data-id="), 2);
    }

    void unknownTypeShowsNoTable()
    {
        const QString folder = m_dir.filePath("unknown");
        const QJsonObject table {{"header", "A|B"}, {"links", QJsonArray {QJsonObject {{"id", 0}, {"title", "x"}}}}};
        QVERIFY(ExportPages::writeJsonObjectFile(folder + "/json", table, "links.js", "window.links_dict="));
        QJsonObject header = ExportPages::headerObject("Heading", "Heading", 16, "", "");
        // messageType is overwritten with a value the page does not know; the heading must still
        // render, but no table.
        header.insert("messageType", "bogus");
        QVERIFY(JsonDataFile::writeFile(folder + "/json", "links-common.js", "window.links_common=", header));
        QVERIFY(ExportPages::writeHtmlPage(folder, "page", CallHistory, ""));
        const QString dom = render(folder + "/page.html");
        QVERIFY(dom.contains("data-rendered=\"ok\""));
        QCOMPARE(cellTexts(dom, "h1"), QStringList {"Heading"});
        QCOMPARE(countOf(dom, "<table"), 0);
    }

    // In German too the pages of lists speak of a list, never of a
    // conversation ("Unterhaltung").
    void germanPrintHintSpeaksOfTheList()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/translations/de-de.qm")));
        // The translator is installed only while the files are written and removed before
        // rendering, so the German text must already be in the written files.
        QCoreApplication::installTranslator(&german);
        QStringList doms;
        for (int category : {Contacts, Notes, SafariBookmarks}) {
            // Each folder is named by the category's number, since arg receives the int.
            const QString folder = m_dir.filePath(QStringLiteral("german/%1").arg(category));
            QVERIFY(ExportPages::writeHeaderFile(folder + "/json", "Seite", "Seite", category, "links-common.js",
                                                 "window.links_common=", "", ""));
            QVERIFY(ExportPages::writeHtmlPage(folder, "page", category, ""));
            doms << folder + "/page.html";
        }
        QCoreApplication::removeTranslator(&german);
        for (const QString &page : qAsConst(doms)) {
            const QString dom = render(page);
            QVERIFY2(dom.contains("data-rendered=\"ok\""), qPrintable(dom));
            QVERIFY2(dom.contains(QString::fromUtf8("Möchten Sie diese Liste als PDF speichern?")), qPrintable(dom));
            QVERIFY(!dom.contains("Unterhaltung"));
        }
    }

    // English names the voice tables' first column as the views do.
    void englishPagesNameTheVoiceTables()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/en-us.qm")));
        QCoreApplication::installTranslator(&english);
        QStringList pages;
        std::atomic<bool> running {true};
        for (const SeedCategory &category : qAsConst(m_categories)) {
            // Only the two voice categories are exported here; the count check below catches
            // either one missing from the seeds.
            if (category.id != Voicemails && category.id != VoiceMemos)
                continue;
            const QString folder = m_dir.filePath("english/" + category.name);
            TableExportJob::run(folder, category.name, category.id, category.records, running,
                                QStringLiteral(RESOURCES_FOLDER), {});
            pages << folder + '/' + category.name + ".html";
        }
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(pages.size(), 2);
        for (const QString &page : qAsConst(pages)) {
            const QString dom = render(page);
            QVERIFY2(dom.contains("data-rendered=\"ok\""), qPrintable(dom.left(2000)));
            // value(0) yields an empty string when there is no th, so a missing header fails the
            // comparison instead of crashing.
            QCOMPARE(cellTexts(dom, "th").value(0), QStringLiteral("Name"));
        }
    }

    void missingDataStillRenders()
    {
        const QString folder = m_dir.filePath("nodata");
        // The folder exists but holds no json files; the page must still render without them.
        QDir().mkpath(folder);
        QVERIFY(ExportPages::writeHtmlPage(folder, "page", Notes, ""));
        const QString dom = render(folder + "/page.html");
        QVERIFY(dom.contains("data-rendered=\"ok\""));
        QCOMPARE(countOf(dom, "<table"), 0);
    }

private:
    QString render(const QString &page)
    {
        // A fresh profile per render keeps state from carrying between pages; QTemporaryDir
        // removes it when render returns.
        QTemporaryDir profile(m_dir.filePath("profile-XXXXXX"));
        QProcess chromium;
        chromium.setProgram(m_chromium);
        chromium.setArguments({"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                               "--disable-extensions", "--disable-background-networking", "--disable-sync",
                               "--user-data-dir=" + profile.path(), "--dump-dom",
                               QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)});
        chromium.setProcessChannelMode(QProcess::SeparateChannels);
        chromium.start();
        // Each page gets 90 seconds. On timeout the process is killed and reaped, and the empty
        // result makes the caller's data-rendered check fail.
        if (!chromium.waitForFinished(90000)) {
            chromium.kill();
            chromium.waitForFinished();
            qWarning() << "chromium did not finish";
            return {};
        }
        // Standard error is kept on its own channel, so only the DOM is read here.
        return QString::fromUtf8(chromium.readAllStandardOutput());
    }

    QTemporaryDir m_dir;
    // Path found in initTestCase; render runs it for every page.
    QString m_chromium;
    QList<SeedCategory> m_categories;
};

QTEST_GUILESS_MAIN(TablePageTest)
#include "tablepage_test.moc"
