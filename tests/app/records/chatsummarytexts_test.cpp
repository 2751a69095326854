/*
 * Checks the functions that turn stored chat rows into display texts: WhatsApp system sentences,
 * message summaries and recipient lines, LINE summaries and recipient lines, and call-ended texts.
 * Most tests are data-driven: a _data slot fills a table, and its twin fetches each row, feeds it
 * to one function and compares the exact string. A marking translator is installed for the whole
 * run, so an expected string shows which words went through translation. Nested brackets show
 * which arguments were translated on their own. init empties the shared DeviceParser before each
 * row, so names cached by one row cannot answer lookups in the next.
 */
#include "chatsummarytexts.h"
#include "deviceparser.h"
#include "markingtranslator.h"
#include "storeseeding.h"

#include <QCoreApplication>
#include <QtTest>


using namespace DeviceData;

class ChatSummaryTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void systemPhraseRows_data();
    void systemPhraseRows();
    void systemTexts_data();
    void systemTexts();
    void waSummary_data();
    void waSummary();
    void waRecipients_data();
    void waRecipients();
    void lineSummary_data();
    void lineSummary();
    void lineRecipients();
    void callEnded_data();
    void callEnded();

private:
    // Kept as a member so it lives as long as the test object: QCoreApplication::installTranslator
    // keeps only a pointer, which must stay valid until cleanupTestCase removes it.
    MarkingTranslator m_translator{"QObject"};
};

void ChatSummaryTextsTest::initTestCase()
{
    QCoreApplication::installTranslator(&m_translator);
}

void ChatSummaryTextsTest::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void ChatSummaryTextsTest::init()
{
    // The recipient tests cache names in this singleton, and lineRecipients stores a user there.
    // Clearing before every data row limits each row's lookups to what that row itself set up.
    DeviceParser::instance()->clearAll();
}

// Every sentence the engine writes becomes one translated sentence (marked
// "[...]" by the test's translator) with the names as its arguments: no
// English fragment is left around a translated one.
void ChatSummaryTextsTest::systemPhraseRows_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("key");
    // The left column is the wording as the engine writes it, which must be matched exactly even
    // where it differs from the sentence on the right. For example, "change the subject" becomes
    // "changed the subject from", "whith" becomes "with", a trailing space is dropped and "You" as
    // object becomes "you". "somebody added Bob" translates the unknown actor as its own argument,
    // giving nested brackets, while "somebody was added " is one whole sentence.
    const char *rows[][2] = {
        {"You created group \"Trip\"", "[You created group \"Trip\"]"},
        {"Ann created group \"Trip\"", "[Ann created group \"Trip\"]"},
        {"You changed this group's icon", "[You changed this group's icon]"},
        {"Ann changed this group's icon", "[Ann changed this group's icon]"},
        {"You change the subject \"Old\" to \"New\"", "[You changed the subject from \"Old\" to \"New\"]"},
        {"Ann change the subject \"Old\" to \"New\"", "[Ann changed the subject from \"Old\" to \"New\"]"},
        {"You joined using this group's invite link", "[You joined using this group's invite link]"},
        {"Ann joined using this group's invite link", "[Ann joined using this group's invite link]"},
        {"You changed the group description to \"Be kind\"", "[You changed the group description to \"Be kind\"]"},
        {"Ann changed the group description to \"Be kind\"", "[Ann changed the group description to \"Be kind\"]"},
        {"You turned on disappearing messages. All new messages will disappear from this chat 24 hours after "
         "they're sent",
         "[You turned on disappearing messages. All new messages will disappear from this chat 24 hours after "
         "they're sent]"},
        {"Ann turned on disappearing messages. All new messages will disappear from this chat 24 hours after "
         "they're sent",
         "[Ann turned on disappearing messages. All new messages will disappear from this chat 24 hours after "
         "they're sent]"},
        {"You turned off disappearing messages", "[You turned off disappearing messages]"},
        {"Ann turned off disappearing messages", "[Ann turned off disappearing messages]"},
        {"Ann changed this group's settings to allow only admins to edit this groups's info",
         "[Ann changed this group's settings to allow only admins to edit this group's info]"},
        {"You changed this group's settings to allow all participants to edit this group's info",
         "[You changed this group's settings to allow all participants to edit this group's info]"},
        {"Ann changed this group's settings to allow only admins to send messages to this group",
         "[Ann changed this group's settings to allow only admins to send messages to this group]"},
        {"You changed this group's settings to allow all participants to send messages to this group",
         "[You changed this group's settings to allow all participants to send messages to this group]"},
        {"You was added ", "[You were added]"},
        {"Bob was added ", "[Bob was added]"},
        {"somebody was added ", "[Somebody was added]"},
        {"Ann added You", "[Ann added you]"},
        {"somebody added Bob", "[[somebody] added Bob]"},
        {"You added Bob", "[You added Bob]"},
        {"Ann added Bob", "[Ann added Bob]"},
        {"Ann added Bob,Cem and Dan", "[Ann added [Bob, Cem and Dan]]"},
        {"Ann removed You", "[Ann removed you]"},
        {"Ann removed Bob", "[Ann removed Bob]"},
        {"You left", "[You left]"},
        {"Ann left", "[Ann left]"},
        {"Ann has joined", "[Ann has joined]"},
        {"Ann started a call", "[Ann started a call]"},
        {"You started a video call", "[You started a video call]"},
        {"Ann started a video call", "[Ann started a video call]"},
        {"You blocked this contact", "[You blocked this contact]"},
        {"You unblocked this contact", "[You unblocked this contact]"},
        {"You became an admin", "[You're now an admin]"},
        {"Ann became an admin", "[Ann is now an admin]"},
        {"You became an non-admin", "[You're no longer an admin]"},
        {"Ann became an non-admin", "[Ann is no longer an admin]"},
        {"You create a broadcast list whith 3 recipients", "[You created a broadcast list with 3 recipients]"},
        {"Ann create a broadcast list whith 2 recipients", "[Ann created a broadcast list with 2 recipients]"},
    };
    // Rows are named 01, 02, ... in table order, so a failing row is found by counting down the
    // list.
    int n = 0;
    for (const auto &row : rows)
        QTest::addRow("%02d", ++n) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

void ChatSummaryTextsTest::systemPhraseRows()
{
    QFETCH(QString, phrase);
    QFETCH(QString, key);
    // The whole string is compared, so a stray untranslated fragment or an extra space outside the
    // brackets fails the row.
    QCOMPARE(waSystemMessageText(phrase), key);
}

void ChatSummaryTextsTest::systemTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Text matching no known sentence comes back as it is, with no brackets, and an empty string
    // stays empty.
    QTest::newRow("unknown text unchanged") << "Hello there" << "Hello there";
    QTest::newRow("empty") << "" << "";
    // The actor is everything before the verb phrase, so "Hello, You" is taken as the name in "X
    // left" and the whole text becomes one translated sentence.
    QTest::newRow("a known sentence inside another text") << "Hello, You left" << "[Hello, You left]";
    // Matching is case-sensitive, so upper-case text is not recognised and is left as it is.
    QTest::newRow("case-sensitive") << "ANN LEFT" << "ANN LEFT";
    // Names are carried through verbatim. Markup is not stripped, a %2 inside a name is not
    // replaced by a later argument, and a line break inside the name survives.
    QTest::newRow("markup-like name kept") << "<b>Ann</b> left" << "[<b>Ann</b> left]";
    QTest::newRow("a name with a placeholder") << "%2 added Bob" << "[%2 added Bob]";
    QTest::newRow("a name with a line break") << "Ann\nLee left" << "[Ann\nLee left]";
}

void ChatSummaryTextsTest::systemTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(waSystemMessageText(text), expected);
}

void ChatSummaryTextsTest::waSummary_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");
    // Every row uses the same message text. Only the type, the system flag and the media title
    // vary, so the expected column shows which types read the text and which replace it with a
    // label.
    const QString text = QStringLiteral("Ann left");
    // For types 0, 6 and 7 the flag decides: false gives the plain text, true gives the translated
    // system sentence.
    for (int type : {0, 6, 7}) {
        QTest::addRow("%d text", type) << type << false << QString() << text;
        QTest::addRow("%d system", type) << type << true << QString() << "[Ann left]";
    }
    for (int type : {1, 11, 38, 42})
        QTest::addRow("%d photo", type) << type << false << QString() << "[[Photos]]";
    for (int type : {2, 13, 39})
        QTest::addRow("%d video", type) << type << false << QString() << "[[Videos]]";
    // Type 3 picks its label by whether a media title is present: "Song" gives the audio label, an
    // empty title gives the voice label.
    QTest::newRow("3 audio with title") << 3 << false << "Song" << "[[Audios]]";
    QTest::newRow("3 voice note") << 3 << false << QString() << "[[Voice]]";
    QTest::newRow("4") << 4 << false << QString() << "[[Contact Card]]";
    QTest::newRow("5") << 5 << false << QString() << "[[Location]]";
    QTest::newRow("8") << 8 << false << QString() << "[[Documents]]";
    // Type 10 is translated as a system sentence even with the flag false.
    QTest::newRow("10 without flag") << 10 << false << QString() << "[Ann left]";
    QTest::newRow("12") << 12 << false << QString() << "[This file has expired!]";
    QTest::newRow("14") << 14 << false << QString() << "[This message has been deleted!]";
    QTest::newRow("15") << 15 << false << QString() << "[[Sticker]]";
    // A negative type, gaps between known types and values above the known ones all fall back to
    // the unsupported label.
    for (int type : {-1, 9, 16, 37, 40, 41, 43})
        QTest::addRow("%d unsupported", type) << type << false << QString() << "[Unsupported data type!]";
}

void ChatSummaryTextsTest::waSummary()
{
    QFETCH(int, type);
    QFETCH(bool, system);
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    WaMessageInfo message;
    message.messageType = type;
    message.isSystemText = system;
    message.text = QStringLiteral("Ann left");
    message.mediaTitle = caption;
    QCOMPARE(waMessageSummary(message), expected);
}

void ChatSummaryTextsTest::waRecipients_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // Members markup is a run of _$!<jid>!$_ tokens. With kind 2 and an owner number that no token
    // lists, the owner is put first as a translated You followed by +owner. A member with no
    // cached name shows the number before the @ as its name and again, with a plus, in
    // parentheses.
    QTest::newRow("group without names, owner missing")
        << "120363@g.us" << "_$!<4915100001@s.whatsapp.net>!$_" << "4917600009" << 2
        << "[To: ][You](+4917600009), 4915100001(+4915100001)";
    // When a token lists the owner's number, the owner appears like any other member, with no You.
    QTest::newRow("owner listed in the markup")
        << "120363@g.us" << "_$!<4917600009@s.whatsapp.net>!$__$!<4915100001@s.whatsapp.net>!$_" << "4917600009" << 2
        << "[To: ]4917600009(+4917600009), 4915100001(+4915100001)";
    QTest::newRow("cached name") << "120363@g.us" << "_$!<4915100002@s.whatsapp.net>!$_" << "" << 2
                                 << "[To: ]Bea(+4915100002)";
    // Two tokens with the same number, one under each domain, produce a single entry.
    QTest::newRow("cached number already listed")
        << "120363@g.us" << "_$!<4915100002@s.whatsapp.net>!$__$!<4915100002@lid>!$_" << "" << 2
        << "[To: ]Bea(+4915100002)";
    // Kind 0 without markup lists only the session key and adds no You, even with an owner given.
    QTest::newRow("no markup: the key alone, no You") << "4915100001@s.whatsapp.net" << "" << "4917600009" << 0
                                                      << "[To: ]4915100001(+4915100001)";
    // A key with no @ is used whole as the number.
    QTest::newRow("address without at sign") << "4915100003" << "" << "" << 0 << "[To: ]4915100003(+4915100003)";
    // Only a user id is a phone number: WhatsApp's own ids show the name the
    // database has, else that the member is unknown.
    QTest::newRow("internal id without a name")
        << "120363@g.us" << "_$!<4915100001@s.whatsapp.net>!$__$!<205690463334636@lid>!$_" << "" << 2
        << "[To: ]4915100001(+4915100001), [Unknown member]";
    QTest::newRow("internal id with a push name") << "120363@g.us" << "_$!<777000111@lid>!$_" << "" << 2
                                                  << "[To: ]Cleo";
    // A group none of whose members the backup names is headed by its own
    // name, never as one unknown person.
    QTest::newRow("no markup: the group's name") << "120363@g.us" << "" << "4917600009" << 2
                                                 << "[To: ]Example Group";
    QTest::newRow("only unknown members: the group's name")
        << "120363@g.us" << "_$!<205690463334636@lid>!$__$!<301234567890123@lid>!$_" << "4917600009" << 2
        << "[To: ]Example Group";
    // A one-to-one chat with an internal id: its session names the partner.
    QTest::newRow("one-to-one internal id: the session's name")
        << "205690463334636@lid" << "" << "" << 0 << "[To: ]Alice Example";
    QTest::newRow("one-to-one internal id with a push name") << "777000111@lid" << "" << "" << 0 << "[To: ]Cleo";
}

void ChatSummaryTextsTest::waRecipients()
{
    QFETCH(QString, key);
    QFETCH(QString, markup);
    QFETCH(QString, owner);
    QFETCH(int, kind);
    QFETCH(QString, expected);
    // Both domains of 4915100002 are cached as Bea, which lets the duplicate row show one Bea.
    // 777000111@lid is cached with the push name Cleo. This is set per row because init clears the
    // cache.
    for (const QString &jid : {QStringLiteral("4915100002@s.whatsapp.net"), QStringLiteral("4915100002@lid")})
        DeviceParser::instance()->setCachedName(jid, jid, QStringLiteral("4915100002"), QStringLiteral("Bea"));
    DeviceParser::instance()->setCachedName(QStringLiteral("777000111@lid"), QStringLiteral("777000111@lid"),
                                            QStringLiteral("777000111"), QStringLiteral("Cleo"));
    WaSessionInfo session;
    session.contactJid = key;
    session.members = markup;
    session.chatKind = quint16(kind);
    // The title is what the "group's name" and the one-to-one internal-id rows expect when no
    // member can be named.
    session.title = kind == 2 ? QStringLiteral("Example Group") : QStringLiteral("Alice Example");
    QCOMPARE(waRecipientsText(session, owner), expected);
}

void ChatSummaryTextsTest::lineSummary_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString hundred = QString(100, QLatin1Char('x'));
    // Type 0 text is cut to its first 80 characters, so a run of 100 x characters gives 80.
    QTest::newRow("0 cut at 80") << 0 << hundred << hundred.left(80);
    // Short text of type 107 passes through unchanged, as for type 0.
    QTest::newRow("107 short") << 107 << "hi" << "hi";
    for (int type : {1, 96, 112})
        QTest::addRow("%d", type) << type << "" << "[[Photos]]";
    QTest::newRow("2") << 2 << "" << "[[Videos]]";
    QTest::newRow("3") << 3 << "" << "[[Voice]]";
    QTest::newRow("6") << 6 << "" << "[[Voice Call]]";
    QTest::newRow("7") << 7 << "" << "[[Emojis]]";
    QTest::newRow("13") << 13 << "" << "[[Contact Card]]";
    QTest::newRow("14") << 14 << "" << "[[Documents]]";
    // Type 18 text gets the call-ended handling that callEnded checks: the phrase is translated
    // and the duration after it is kept.
    QTest::newRow("18") << 18 << "Group call ended 02:00" << "[Group call ended] 02:00";
    // Type 100 shows the location label and ignores the text.
    QTest::newRow("100") << 100 << "Tokyo" << "[[Location]]";
    // An unknown type gives an empty string, not the text.
    QTest::newRow("unknown") << 5 << "x" << "";
    // Only the low 16 bits pick the type, so 0x10001 is read as 1 and gives the photo label.
    QTest::newRow("high bits ignored") << (0x10000 | 1) << "" << "[[Photos]]";
}

void ChatSummaryTextsTest::lineSummary()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    LineInfo message;
    message.contentType = type;
    message.text = text;
    QCOMPARE(lineMessageSummary(message), expected);
}

void ChatSummaryTextsTest::lineRecipients()
{
    // u1 gets a stored name. u2 gets none, so it is shown by its raw id.
    storeLineUser(QStringLiteral("u1"), QStringLiteral("Aiko"));
    LineSessionInfo group;
    group.mid = QStringLiteral("c9");
    group.members = QStringLiteral("_$!<u1>!$__$!<u2>!$_");
    QCOMPARE(lineRecipientsText(group), QStringLiteral("[To: ]Aiko, u2"));

    LineSessionInfo single;
    // A one-to-one session looks up its own mid, so only the stored name is shown.
    single.mid = QStringLiteral("u1");
    QCOMPARE(lineRecipientsText(single), QStringLiteral("[To: ]Aiko"));
}

void ChatSummaryTextsTest::callEnded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("group") << "Group call ended 01:02" << "[Group call ended] 01:02";
    QTest::newRow("voice") << "Voice call ended" << "[Voice call ended]";
    // When both phrases occur, only the group phrase is marked and the voice phrase stays plain
    // text.
    QTest::newRow("group wins") << "Voice call ended, Group call ended" << "Voice call ended, [Group call ended]";
    // Case-sensitive: the lower-case phrase is left untouched.
    QTest::newRow("case-sensitive") << "group call ended" << "group call ended";
    QTest::newRow("other") << "Missed call" << "Missed call";
}

void ChatSummaryTextsTest::callEnded()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(callEndedText(text), expected);
}

// The GUI-less main creates a QCoreApplication, which the installTranslator call in initTestCase
// needs.
QTEST_GUILESS_MAIN(ChatSummaryTextsTest)
#include "chatsummarytexts_test.moc"
