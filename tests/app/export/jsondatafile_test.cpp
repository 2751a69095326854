/*
 * Tests that the export's JSON writers give exactly the bytes of QJsonDocument's Indented output.
 * It covers writing a whole document with a prefix, streaming rows through LinksFileWriter, and
 * the TableRow type, each compared byte for byte with Qt. It also checks the ExportPages file
 * helpers: empty values write nothing, an existing file is left alone while the new data takes the
 * next free name, and a folder that cannot be made gives false.
 */
#include "exportpages.h"
#include "exporttestsupport.h"
#include "jsondatafile.h"
#include "linksfilewriter.h"
#include "tablerow.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

// Each slot works in its own QTemporaryDir or an in-memory QBuffer, so no slot depends on another.
class JsonDataFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Our element-by-element writer must give exactly Qt's indented bytes.
    void sameBytesAsQt_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("table") << QByteArray("{\"links\":[{\"id\":0,\"title\":\"a\"},{\"id\":1,\"title\":\"b\"}],\"header\":\"A|B\"}");
        QTest::newRow("empty containers") << QByteArray("{\"a\":[],\"b\":{},\"c\":[[],{}]}");
        QTest::newRow("nested arrays") << QByteArray("[[1,[2,[3]]],{\"x\":[{\"y\":null}]}]");
        QTest::newRow("escapes") << QByteArray("{\"t\":\"q\\\" b\\\\ t\\t n\\n r\\r f\\f b\\b u\\u0001 / <\\/script>\"}");
        QTest::newRow("non-ascii") << QByteArray("{\"t\":\"\xe6\x9d\xb1\xe4\xba\xac \\u2028 \xf0\x9f\x98\x80\"}");
        // Lone surrogate escapes that QJsonDocument reads in; whatever Qt makes of them, the
        // writer must make the same bytes.
        QTest::newRow("lone surrogate") << QByteArray("{\"t\":\"a\\ud800b \\udc00\"}");
        QTest::newRow("numbers and bools") << QByteArray("{\"a\":1,\"b\":-2.5,\"c\":true,\"d\":false,\"e\":1e20}");
        // QJsonObject keeps its keys sorted by code unit, so the output has to be Account, Type,
        // _x, id, title: upper case first, then '_' (0x5F), then lower case.
        QTest::newRow("key order") << QByteArray("{\"title\":1,\"Type\":2,\"_x\":3,\"id\":4,\"Account\":5}");
        QTest::newRow("empty array document") << QByteArray("[]");
    }
    void sameBytesAsQt()
    {
        QFETCH(QByteArray, json);
        const QJsonDocument document = QJsonDocument::fromJson(json);
        QVERIFY(!document.isNull());
        // fromJson gives either an array or an object at the top level, so no other case is
        // needed.
        const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(JsonDataFile::writeDocument(buffer, "window.x=", value));
        // Qt's Indented output ends with a newline, so writeDocument has to end with one too.
        QCOMPARE(buffer.data(), "window.x=" + document.toJson(QJsonDocument::Indented));
    }

    // Rows streamed into links.js give the bytes of the whole value
    // written at once.
    void streamedLinksFile_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("rows");
        QTest::newRow("table of three") << int(LinksFileWriter::TableForm) << 3;
        QTest::newRow("empty table") << int(LinksFileWriter::TableForm) << 0;
        QTest::newRow("list of two") << int(LinksFileWriter::ListForm) << 2;
    }
    void streamedLinksFile()
    {
        QFETCH(int, form);
        QFETCH(int, rows);
        QTemporaryDir dir;
        const QString folder = dir.filePath("json");
        QJsonArray links;
        {
            // The writer lives in its own block, so it is destroyed before links.js is read.
            LinksFileWriter writer(folder, "links.js", "window.links_dict=", LinksFileWriter::Form(form));
            writer.setHeader(QString::fromUtf8("Title|\"Date\"|日付"));
            for (int i = 0; i < rows; ++i) {
                const QJsonObject row {{"id", i}, {"title", QString::fromUtf8("t\n\u2028%1 ✓").arg(i)},
                                       {"items", QJsonArray {QJsonObject {{"a", 1}}, QJsonArray()}},
                                       {"empty", QJsonObject()}};
                writer.addRow(row);
                links.append(row);
            }
            // With zero rows in TableForm, finish still succeeds; the expected bytes are then a
            // header with an empty links array.
            QVERIFY(writer.finish());
        }
        // TableForm is expected to wrap the rows as {"header", "links"}, and ListForm to write the
        // bare array.
        const QJsonValue whole = form == LinksFileWriter::TableForm
            ? QJsonValue(QJsonObject {{"header", QString::fromUtf8("Title|\"Date\"|日付")}, {"links", links}})
            : QJsonValue(links);
        const QByteArray expected = "window.links_dict="
            + (whole.isObject() ? QJsonDocument(whole.toObject()) : QJsonDocument(whole.toArray()))
                  .toJson(QJsonDocument::Indented);
        QCOMPARE(readBytes(folder + "/links.js"), expected);
    }

    // The light row type writes what Qt writes for the same object.
    void tableRowMatchesQt()
    {
        TableRow row;
        // Has every JSON escape, raw control bytes, DEL, an end-of-script tag, CJK text, a line
        // separator and a character outside the BMP.
        row.insert("title", QString::fromUtf8("q\" b\\ \t\n\r\f\b \x01\x1f\x7f / </script> 東京 \u2028 😀"));
        row.insert("id", 12);
        // A null QString, which Qt turns into an empty string value.
        row.insert("appendix", QString());
        row.insert("local_path", QString("first"));
        row.insert("Zeta", QString("upper first"));
        row.insert("_under", qint64(-3));
        // A key inserted again replaces the earlier value, so seven keys remain: title, id,
        // appendix, local_path, Zeta, _under, attachments.
        row.insert("local_path", QString("second"));
        row.insertValue("attachments", QJsonArray {QJsonObject {{"name", "a(1).jpg"}, {"local_path", "x"}},
                                                   QJsonObject {{"name", "b"}}});
        const QJsonObject object = row.toJsonObject();
        QCOMPARE(object.size(), 7);
        QCOMPARE(object.value("local_path").toString(), QString("second"));
        QByteArray text;
        // At depth 0 appendIndented adds no final newline, which is why one is added before
        // comparing with toJson.
        row.appendIndented(text, 0);
        QCOMPARE(text + '\n', QJsonDocument(object).toJson(QJsonDocument::Indented));
        QByteArray nested;
        // At depth 2 the row has to match the nested form that indentedValue gives.
        row.appendIndented(nested, 2);
        QCOMPARE(nested, JsonDataFile::indentedValue(object, 2));
    }

    // A ListForm writer with no rows creates no file and still reports success; an empty TableForm
    // in streamedLinksFile does write one.
    void emptyListWritesNoFile()
    {
        QTemporaryDir dir;
        LinksFileWriter writer(dir.filePath("json"), "links.js", "window.links_dict=", LinksFileWriter::ListForm);
        QVERIFY(writer.finish());
        QVERIFY(!QFile::exists(dir.filePath("json/links.js")));
    }

    void emptyValuesWriteNothing()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("json");
        // Both helpers return false for an empty value, and no file is created.
        QVERIFY(!ExportPages::writeJsonObjectFile(folder, QJsonObject(), "links.js", "window.links_dict="));
        QVERIFY(!ExportPages::writeJsonArrayFile(folder, QJsonArray(), "links.js", "window.links_dict="));
        QVERIFY(!QFile::exists(folder + "/links.js"));
    }

    // A file there keeps its bytes; the new one takes the next name.
    void aFileThereIsNeverWrittenOver()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("json");
        makeFile(folder, "links.js", QByteArray(4096, 'x'));
        QVERIFY(ExportPages::writeJsonArrayFile(folder, QJsonArray {1}, "links.js", "window.links_dict="));
        QCOMPARE(readBytes(folder + "/links.js"), QByteArray(4096, 'x'));
        // The new data lands in links(1).js as "[", one element indented four spaces, "]", then a
        // newline.
        QCOMPARE(readBytes(folder + "/links(1).js"), QByteArray("window.links_dict=[\n    1\n]\n"));
        // Counting hidden files too checks that no temporary file was left next to the two.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void unwritableFolderFails()
    {
        QTemporaryDir dir;
        // A plain file called blocker means nothing under blocker/json can be created.
        const QString blocker = makeFile(dir.path(), "blocker", "x");
        QVERIFY(!ExportPages::writeJsonArrayFile(blocker + "/json", QJsonArray {1}, "links.js", "p="));
        QVERIFY(!ExportPages::writeHeaderFile(blocker + "/json", "T", "T", 1, "links-common.js", "p=", "", ""));
    }
};

QTEST_GUILESS_MAIN(JsonDataFileTest)
#include "jsondatafile_test.moc"
