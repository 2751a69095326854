// The keyword tests of the chat search: what of a WhatsApp or LINE message a
// keyword is looked for in, by type, as the views show it; and the summaries
// the panes' documents may ask for.
#include "chatsummarytexts.h"
#include "linechatinfomodel.h"
#include "markingtranslator.h"
#include "wachatinfomodel.h"

#include <QCoreApplication>
#include <QtTest>

using DeviceData::LineInfo;
using DeviceData::LineSessionInfo;
using DeviceData::WaMessageInfo;
using DeviceData::WaSessionInfo;


namespace
{
    // Builds a record with only the type and the text set, so a row can only be found through a
    // field it sets on purpose.
    WaMessageInfo wa(int type, const QString &text = QString())
    {
        WaMessageInfo message;
        message.messageType = type;
        message.text = text;
        return message;
    }

    // Every field the keyword test could read holds "kiwi".
    WaMessageInfo waEverywhere(int type)
    {
        WaMessageInfo message = wa(type, QStringLiteral("kiwi"));
        // Each field holds "kiwi" in a different form, so a keyword such as "caption" or
        // "kiwi.bin" shows which field the matcher read for that type.
        message.fileName = QStringLiteral("kiwi.bin");
        message.mediaTitle = QStringLiteral("kiwi caption");
        message.fileSizeText = QStringLiteral("kiwi KB");
        return message;
    }

    // Builds a line record with only the content type and the text set; every other field keeps
    // its default.
    LineInfo line(int type, const QString &text = QString())
    {
        LineInfo message;
        message.contentType = type;
        message.text = text;
        return message;
    }

    // A call record of content type 6: the group flag goes in ownFlag, video in extraNumber, the
    // call result in extraText1 and the duration in milliseconds in latitude; call(false, true,
    // "NORMAL", 65000) is a one-to-one video call of 65 s.
    LineInfo call(bool group, bool video, const QString &result, double milliseconds)
    {
        LineInfo message = line(6);
        message.ownFlag = group ? 1 : 0;
        message.extraNumber = video ? 1 : 0;
        message.extraText1 = result;
        message.latitude = milliseconds;
        return message;
    }
}

// Checks, for each message type, which field the plain and pattern keyword matchers read, how a
// call reads, and the summaries a document calls by name.
class SummaryMatchTest : public QObject
{
    Q_OBJECT

private:
    // Translator for the "QObject" context; while it is installed, the rows expect a translated
    // phrase to come back whole in brackets.
    MarkingTranslator m_messages{"QObject"};
    // Translator for the "LineChat" context, installed only for the line rows, where the call
    // kinds come back bracketed.
    MarkingTranslator m_calls{"LineChat"};

private slots:
    // Rows give the keyword that must be found, or not, per type; types in the last loop are never
    // found, whatever their fields hold, yet an empty keyword matches even one of them (12).
    void whatsAppByType_data()
    {
        QTest::addColumn<WaMessageInfo>("message");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("found");

        QTest::newRow("empty keyword, expired") << waEverywhere(12) << QString() << true;
        // Matching ignores case: "KIWI" finds "A Kiwi here".
        QTest::newRow("0 text, any case") << wa(0, "A Kiwi here") << "KIWI" << true;
        // Stored entities are searched as the characters they stand for, so "&lt;b&gt;x" is found
        // by "<b>".
        QTest::newRow("0 text as sent") << wa(0, "&lt;b&gt;x") << "<b>" << true;
        // For type 0 only the text is read; a caption holding the keyword does not count.
        QTest::newRow("0 text, not the caption") << [] { auto m = wa(0, "plain"); m.mediaTitle = "kiwi"; return m; }()
                                                 << "kiwi" << false;
        QTest::newRow("6 text") << wa(6, "kiwi") << "kiwi" << true;
        QTest::newRow("7 text") << wa(7, "kiwi") << "kiwi" << true;
        // System text is searched in its translated form, so the keyword is the whole bracketed
        // phrase.
        QTest::newRow("0 system text, translated")
            << [] { auto m = wa(0, "Mia was added"); m.isSystemText = 1; return m; }() << "[Mia was added]" << true;
        // A system phrase that the code does not translate is not found, even by a word in it.
        QTest::newRow("0 system text, untranslated phrase")
            << [] { auto m = wa(0, "You became an admin"); m.isSystemText = 1; return m; }() << "became" << false;
        // For these types the caption is searched and the file name is not.
        for (int type : {1, 2, 5, 11, 13, 15, 38, 39, 42}) {
            QTest::addRow("%d caption", type) << waEverywhere(type) << "caption" << true;
            QTest::addRow("%d not the name", type) << waEverywhere(type) << "kiwi.bin" << false;
        }
        // Type 3 splits on mediaTitle: when it is empty the record is voice, searched by its
        // duration as mm:ss (65 s gives "01:05"); when it is set, the record is audio, searched by
        // its file name.
        WaMessageInfo voice = wa(3);
        voice.movieDuration = 65;
        voice.fileName = QStringLiteral("kiwi.opus");
        QTest::newRow("3 voice by its duration") << voice << "01:05" << true;
        QTest::newRow("3 voice, not its name") << voice << "kiwi" << false;
        WaMessageInfo audio = voice;
        audio.mediaTitle = QStringLiteral("Song");
        QTest::newRow("3 audio by its name") << audio << "kiwi" << true;
        QTest::newRow("3 audio, not its duration") << audio << "01:05" << false;
        // Types 4 and 8 are found by file name, and type 8 also by its size text.
        QTest::newRow("4 media name") << waEverywhere(4) << "kiwi.bin" << true;
        QTest::newRow("8 media name") << waEverywhere(8) << "kiwi.bin" << true;
        QTest::newRow("8 size") << waEverywhere(8) << "KB" << true;
        QTest::newRow("10 call, translated") << wa(10, "Mia started a video call") << "[Mia started a video call]"
                                             << true;
        for (int type : {9, 12, 14, 16, 20, 37, 40, 41, 43, -1})
            QTest::addRow("%d never", type) << waEverywhere(type) << "kiwi" << false;
    }

    // The translator is installed only around the two calls, so the later cases see untranslated
    // text; the plain and pattern matchers must each agree with the row.
    void whatsAppByType()
    {
        QFETCH(WaMessageInfo, message);
        QFETCH(QString, keyword);
        QFETCH(bool, found);
        QCoreApplication::installTranslator(&m_messages);
        const bool matched = waMessageMatches(keyword, message, WaSessionInfo());
        const bool matchedByPattern = waMessageMatchesRegExp(QRegExp(keyword), message, WaSessionInfo());
        QCoreApplication::removeTranslator(&m_messages);
        QCOMPARE(matched, found);
        QCOMPARE(matchedByPattern, found);
    }

    // An empty keyword matches even a content type that the matcher does not know (4).
    void lineByType_data()
    {
        QTest::addColumn<LineInfo>("message");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("found");

        QTest::newRow("empty keyword, unknown type") << line(4, "x") << QString() << true;
        for (int type : {0, 100, 107})
            QTest::addRow("%d text", type) << line(type, "A kiwi") << "KIWI" << true;
        // A voice duration is held in latitude in milliseconds: 65400 ms is 65 whole seconds,
        // "01:05".
        QTest::newRow("3 voice, milliseconds") << [] { auto m = line(3); m.latitude = 65400; return m; }() << "01:05"
                                               << true;
        // Group calls read only the group and video flags: the text is the bracketed "started"
        // phrase, whatever the result and duration.
        QTest::newRow("6 group video") << call(true, true, "NORMAL", 65000) << "[Group video started.]" << true;
        QTest::newRow("6 group voice") << call(true, false, QString(), 0) << "[Group voice started.]" << true;
        // A one-to-one call whose result contains NORMAL reads as the bracketed kind, then mm:ss;
        // "xNORMALx" counts, and 5000 ms gives "00:05".
        QTest::newRow("6 video call, NORMAL") << call(false, true, "NORMAL", 65000) << "[Video call] 01:05" << true;
        QTest::newRow("6 voice call, NORMAL") << call(false, false, "xNORMALx", 5000) << "[Voice call] 00:05" << true;
        // A lower-case "normal" is not NORMAL, so the call shows its result instead of a kind.
        QTest::newRow("6 NORMAL is case-sensitive") << call(false, false, "normal", 65000) << "[Voice call]" << false;
        // Any other result is searched as it stands, without regard to case, and carries no kind.
        QTest::newRow("6 other result as it stands") << call(false, false, "CANCELED", 0) << "canceled" << true;
        QTest::newRow("6 other result has no kind") << call(false, true, "CANCELED", 0) << "[Video call]" << false;
        // A contact card is found by the name in extraText3.
        QTest::newRow("13 contact card") << [] { auto m = line(13); m.extraText3 = "Kiwi Ito"; return m; }() << "kiwi"
                                         << true;
        // A file is found by its name in contentText and by its size in sizeText, in any case.
        QTest::newRow("14 name") << [] { auto m = line(14); m.contentText = "kiwi.pdf"; return m; }() << "kiwi"
                                 << true;
        QTest::newRow("14 size") << [] { auto m = line(14); m.sizeText = "12KB"; return m; }() << "12kb" << true;
        QTest::newRow("18 call ended, translated") << line(18, "Voice call ended") << "[Voice call ended]" << true;
        for (int type : {1, 2, 7, 96, 112})
            QTest::addRow("%d never", type) << line(type, "kiwi") << "kiwi" << false;
    }

    // Both translators are installed and then removed in reverse order; passing false keeps the
    // session title out of the search.
    void lineByType()
    {
        QFETCH(LineInfo, message);
        QFETCH(QString, keyword);
        QFETCH(bool, found);
        QCoreApplication::installTranslator(&m_messages);
        QCoreApplication::installTranslator(&m_calls);
        const bool matched = lineMessageMatches(keyword, LineSessionInfo(), message, false);
        const bool matchedByPattern = lineMessageMatchesRegExp(QRegExp(keyword), LineSessionInfo(), message, false);
        QCoreApplication::removeTranslator(&m_calls);
        QCoreApplication::removeTranslator(&m_messages);
        QCOMPARE(matched, found);
        QCOMPARE(matchedByPattern, found);
    }

    // Passing true adds the session title to what is searched: a type 1 record, never found by
    // itself, is found through the title "Kiwi club".
    void lineSessionNameWhenAsked()
    {
        LineSessionInfo session;
        session.title = QStringLiteral("Kiwi club");
        QVERIFY(lineMessageMatches(QStringLiteral("kiwi"), session, line(1), true));
        QVERIFY(!lineMessageMatches(QStringLiteral("kiwi"), session, line(1), false));
    }

    // What the conversation shows of a call is what the search finds.
    void lineCallTexts()
    {
        QCOMPARE(lineCallText(call(false, true, QStringLiteral("NORMAL"), 65000)), QStringLiteral("Video call 01:05"));
        // Durations are whole seconds: 1499 ms shows as "00:01".
        QCOMPARE(lineCallText(call(false, false, QStringLiteral("NORMAL"), 1499)), QStringLiteral("Voice call 00:01"));
        // A result other than NORMAL is shown as it stands, with no kind or time.
        QCOMPARE(lineCallText(call(false, true, QStringLiteral("NO_ANSWER"), 0)), QStringLiteral("NO_ANSWER"));
        // A group call ignores both its result and its duration.
        QCOMPARE(lineCallText(call(true, false, QStringLiteral("NORMAL"), 65000)),
                 QStringLiteral("Group voice started."));
    }

    // What a pane's document may call: the summary of a message record,
    // whatever the expression, empty for a record of the other app.
    void summariesForTheDocument_data()
    {
        // Each row is a record wrapped in a QVariant, with the summary expected from the wa model
        // and from the line model.
        QTest::addColumn<QVariant>("message");
        QTest::addColumn<QString>("wa");
        QTest::addColumn<QString>("line");
        QTest::newRow("wa text") << QVariant::fromValue(wa(0, QStringLiteral("hello"))) << QStringLiteral("hello")
                                 << QString();
        QTest::newRow("wa photo") << QVariant::fromValue(wa(1)) << QStringLiteral("[Photos]") << QString();
        QTest::newRow("wa deleted") << QVariant::fromValue(wa(14)) << QStringLiteral("This message has been deleted!")
                                    << QString();
        // A line text summary is cut to 80 characters: 100 'x' give 80 'x'.
        QTest::newRow("line long text") << QVariant::fromValue(line(0, QString(100, QLatin1Char('x')))) << QString()
                                        << QString(80, QLatin1Char('x'));
        QTest::newRow("line voice") << QVariant::fromValue(line(3)) << QString() << QStringLiteral("[Voice]");
        // An unknown line type (55) gives an empty summary.
        QTest::newRow("line unknown") << QVariant::fromValue(line(55)) << QString() << QString();
        // A QVariant that holds no record gives an empty summary from both models.
        QTest::newRow("no record") << QVariant(QStringLiteral("text")) << QString() << QString();
    }

    // The summaries are called by name through the meta-object, as a document would call them, so
    // invokeMethod fails if they are not invocable or their arguments differ.
    void summariesForTheDocument()
    {
        QFETCH(QVariant, message);
        QFETCH(QString, wa);
        QFETCH(QString, line);
        WaChatInfoModel waModel;
        LineChatInfoModel lineModel;
        // An empty pattern, a plain one and an invalid "[" must all give the same summary, so the
        // pattern never shapes it.
        for (const QRegExp &pattern : {QRegExp(), QRegExp(QStringLiteral("x")), QRegExp(QStringLiteral("["))}) {
            QString waSummary;
            QString lineSummary;
            QVERIFY(QMetaObject::invokeMethod(&waModel, "waMessageSummaryRegExp", Q_RETURN_ARG(QString, waSummary),
                                              Q_ARG(QRegExp, pattern), Q_ARG(QVariant, message)));
            QVERIFY(QMetaObject::invokeMethod(&lineModel, "lineMessageSummaryRegExp",
                                              Q_RETURN_ARG(QString, lineSummary), Q_ARG(QRegExp, pattern),
                                              Q_ARG(QVariant, message)));
            QCOMPARE(waSummary, wa);
            QCOMPARE(lineSummary, line);
        }
    }
};

QTEST_MAIN(SummaryMatchTest)
#include "summarymatch_test.moc"
