/*
 * Checks that ScanFailures::reason turns a database error code, the table the error names and the
 * list of lacking tables and columns into one sentence. The data function gives six rows, and the
 * test function fetches each row and compares the returned string exactly. For the two "lacks"
 * errors the wording follows the list: only the named table, several tables, entries with a dot
 * (columns), a mix of both, or an empty list, where the named table is used instead. A different
 * error code gets its own sentence, and the list plays no part in it.
 */
#include "scanfailures.h"

#include <idbexecutor.h>

#include <QtTest>

// The window words what a database lacks as the command-line tools do,
// from the same classification: each sentence in the person's language.
class ScanFailuresTest : public QObject
{
    Q_OBJECT

private slots:
    void namesWhatADatabaseLacksWhereTheErrorDoesNotTellIt_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("lacking");
        QTest::addColumn<QString>("reason");
        QTest::newRow("only its own table") << int(DBERROR_NO_TABLES) << "chat" << QStringList {"chat"}
                                            << "a database it needs lacks its table chat";
        QTest::newRow("tables") << int(DBERROR_NO_TABLES) << "chat" << QStringList {"chat", "chat_handle_join"}
                                << "a database it needs lacks tables it reads: chat, chat_handle_join";
        QTest::newRow("a column") << int(DBERROR_NO_COLUMNS) << "attachment"
                                  << QStringList {"attachment.hide_attachment"}
                                  << "a database it needs lacks columns it reads: attachment.hide_attachment";
        // The code is DBERROR_NO_TABLES, yet the sentence says "tables and columns": the wording
        // follows what the list holds, not the error code alone.
        QTest::newRow("tables and columns")
            << int(DBERROR_NO_TABLES) << "ZWAGROUPMEMBER" << QStringList {"ZWAGROUPMEMBER", "ZWAMEDIAITEM.ZFILESIZE"}
            << "a database it needs lacks tables and columns it reads: ZWAGROUPMEMBER, ZWAMEDIAITEM.ZFILESIZE";
        QTest::newRow("nothing named") << int(DBERROR_NO_COLUMNS) << "message" << QStringList()
                                       << "a database it needs lacks columns of its table message";
        // The table is empty and the list names "chat", but the sentence has nothing from either:
        // for this code only the code decides the text.
        QTest::newRow("another error") << int(DBERROR_NOT_A_DATABASE) << QString() << QStringList {"chat"}
                                       << "a file it needs is not a database (scrambled, or an encrypted backup)";
    }

    void namesWhatADatabaseLacksWhereTheErrorDoesNotTellIt()
    {
        QFETCH(int, error);
        QFETCH(QString, table);
        QFETCH(QStringList, lacking);
        QFETCH(QString, reason);
        QCOMPARE(ScanFailures::reason(error, table, lacking), reason);
    }
};

QTEST_GUILESS_MAIN(ScanFailuresTest)
#include "scanfailures_test.moc"
