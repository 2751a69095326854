/*
 * Either streams table rows into a WholeFile as the same JSON text the page writer would make from
 * the whole table, or, through TableObjectSink, gathers them into a QJsonObject. The file opens
 * lazily on the first row or in finish. Rows collect in a buffer that put and a 64 KiB threshold
 * flush. Any failed write sets a sticky m_failed, which finish reports and which stops the commit.
 */
#include "linksfilewriter.h"

#include "exportsink.h"
#include "jsondatafile.h"

#include <QJsonValue>

TableObjectSink::~TableObjectSink()
{
    // The caller's table is filled only when this sink is destroyed, so it must be read after the
    // sink goes out of scope.
    m_table.insert(QStringLiteral("header"), m_header);
    m_table.insert(QStringLiteral("links"), m_links);
}

LinksFileWriter::LinksFileWriter(const QString &folder, const QString &fileName, const QByteArray &prefix,
                                 Form form)
    : m_folder(folder), m_fileName(fileName), m_prefix(prefix), m_form(form)
{
}

LinksFileWriter::~LinksFileWriter()
{
    finish();
}

void LinksFileWriter::setHeader(const QString &header)
{
    m_header = header;
}

bool LinksFileWriter::openFile()
{
    if (m_file)
        return true;
    if (m_failed)
        return false;
    m_file.reset(new WholeFile(m_folder + '/' + m_fileName, ExportSink::current()->folderRoot()));
    if (!m_file->open()) {
        m_file.reset();
        m_failed = true;
        return false;
    }
    put(m_prefix);
    if (m_form == TableForm) {
        // The header is written only once, here, which is why setHeader must come before the first
        // row; it sits at depth 1 inside the outer object.
        put("{\n    \"header\": " + JsonDataFile::indentedValue(m_header, 1) + ",\n    \"links\": [");
    } else {
        put("[");
    }
    return !m_failed;
}

// Rows gather in a buffer; anything else written first flushes it.
void LinksFileWriter::put(const QByteArray &bytes)
{
    // Flushing first keeps buffered rows ahead of these bytes in the file.
    flushBuffer();
    if (!m_failed && m_file->file().write(bytes) != bytes.size())
        m_failed = true;
}

void LinksFileWriter::flushBuffer()
{
    if (m_buffer.isEmpty())
        return;
    if (!m_failed && m_file->file().write(m_buffer) != m_buffer.size())
        m_failed = true;
    m_buffer.clear();
}

bool LinksFileWriter::beginRow(int depth)
{
    if (m_finished || !openFile())
        return false;
    // Every row but the first is preceded by a comma, so the closing text needs none.
    m_buffer += m_rows++ ? ",\n" : "\n";
    m_buffer.append(4 * depth, ' ');
    return true;
}

void LinksFileWriter::endRow()
{
    if (m_buffer.size() >= 1 << 16)
        flushBuffer();
}

void LinksFileWriter::addRow(const QJsonObject &row)
{
    // Table rows sit inside "links" within the outer object, two levels deep; list rows sit one
    // level deep.
    const int depth = m_form == TableForm ? 2 : 1;
    if (!beginRow(depth))
        return;
    JsonDataFile::appendIndented(m_buffer, row, depth);
    endRow();
}

void LinksFileWriter::addRow(const TableRow &row)
{
    const int depth = m_form == TableForm ? 2 : 1;
    if (!beginRow(depth))
        return;
    row.appendIndented(m_buffer, depth);
    endRow();
}

bool LinksFileWriter::finish()
{
    if (m_finished)
        return !m_failed;
    m_finished = true;
    // An empty list returns before openFile, so no file is ever created; an empty table still gets
    // its header and an empty "links".
    if (m_form == ListForm && m_rows == 0)
        return true;
    if (!openFile())
        return false;
    if (m_form == TableForm)
        put("\n    ]\n}\n");
    else
        put("\n]\n");
    // A file cut short never takes its name.
    if (m_failed || !m_file->commit())
        m_failed = true;
    m_file.reset();
    return !m_failed;
}
