/*
 * Implements the cell logic shared by the category tables. Subclasses supply cellText, headerText
 * and recordData, and data() wraps them with highlighting, tool tips, check-box roles and
 * missing-file marks. Rows are read straight from records(), so proxies can call rowContains,
 * isRowDeleted, rowTime and rowSize by source row without building indexes. After markAbsentFiles,
 * an AbsenceMarks object tracks per row whether the file is missing. isAbsent starts that lookup
 * lazily from data(), the found signal feeds changeAbsentRows, and that repaints only the affected
 * runs.
 */
#include "categorytablemodel.h"

#include "absencemarks.h"
#include "absentfilemark.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "viewtext.h"

#include <QColor>

#include <algorithm>

CategoryTableModel::CategoryTableModel(int group, int typeId, QObject *parent)
    : PagedRecordModel(group, typeId, parent)
{
}

void CategoryTableModel::markAbsentFiles(int column, FileOf fileOf)
{
    m_absentColumn = column;
    // The lambda looks up the record by row each time it is called, so it reads the list as it
    // stands then, not as it was when the marks were set up.
    m_marks = new AbsenceMarks([this, fileOf](int row) { return fileOf(record(row)); }, this);
    // A new list may come from another backup.
    connect(this, &QAbstractItemModel::modelReset, m_marks, &AbsenceMarks::reset);
    connect(m_marks, &AbsenceMarks::found, this, &CategoryTableModel::changeAbsentRows);
}

bool CategoryTableModel::isAbsent(int row) const
{
    // Asked for the rows being painted or read: each file is looked for once.
    m_marks->lookFor(row);
    // Only reached with m_marks set: every caller in data() checks m_marks first.
    return m_marks->isAbsent(row);
}

void CategoryTableModel::changeAbsentRows(const QVector<int> &rows)
{
    // One change per run of rows: only they are painted again.
    const QVector<int> roles{AbsentRole, Qt::AccessibleDescriptionRole};
    const QVector<int> sizeRoles{Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole};
    const int sizeAt = sizeColumn();
    // Consecutive rows are grouped into runs. Example: rows {3, 4, 5, 9} give runs 3..5 and 9..9,
    // so two notices per column go out instead of four.
    for (int first = 0; first < rows.size();) {
        int last = first;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1)
            ++last;
        // A run that starts past the current row count is skipped. A run that only overhangs is
        // clipped to the last row: run 8..12 with 10 rows becomes 8..9.
        if (rows.at(first) < rowCount()) {
            const int top = rows.at(first);
            const int bottom = std::min(rows.at(last), rowCount() - 1);
            emit dataChanged(index(top, m_absentColumn), index(bottom, m_absentColumn), roles);
            // The size cell also changes its text and tool tip for an absent file, so it gets its
            // own notice. sizeAt > 0 leaves out models with no size column (-1) and the check
            // column.
            if (sizeAt > 0)
                emit dataChanged(index(top, sizeAt), index(bottom, sizeAt), sizeRoles);
        }
        first = last + 1;
    }
}

// With no marks set up this gives false, so search then reads every cell.
bool CategoryTableModel::showsNoSize(int row, int column) const
{
    // Read without asking: the rows read or painted have asked already.
    return m_marks && column == sizeColumn() && m_marks->isAbsent(row);
}

QString CategoryTableModel::keyword() const
{
    return m_keyword;
}

void CategoryTableModel::setKeyword(const QString &keyword)
{
    m_keyword = keyword;
}

void CategoryTableModel::retranslate()
{
    updateTexts();
    const int columns = columnCount();
    // Column 0 has no header text, so only sections 1 onward are announced; a one-column model
    // announces nothing.
    if (columns > 1)
        emit headerDataChanged(Qt::Horizontal, 1, columns - 1);
    // An empty table emits no dataChanged, because index(rowCount() - 1, ...) would then be
    // invalid.
    if (rowCount() > 0 && columns > 1)
        emit dataChanged(index(0, 1), index(rowCount() - 1, columns - 1));
}

void CategoryTableModel::updateTexts()
{
}

qint64 CategoryTableModel::recordTime(const QVariant &) const
{
    // A subclass without dates gives every record 0, so comparing times leaves all rows equal.
    return 0;
}

int CategoryTableModel::dateColumn() const
{
    // No real column index equals -1, so the date branch of the sort never matches a column.
    return -1;
}

qint64 CategoryTableModel::recordSize(const QVariant &) const
{
    return 0;
}

int CategoryTableModel::sizeColumn() const
{
    return -1;
}

bool CategoryTableModel::rowContains(int row, const QString &keyword) const
{
    // An empty keyword matches every row without reading any cell.
    if (keyword.isEmpty())
        return true;
    const QVariant &record = records().at(row);
    const int columns = columnCount();
    // The loop starts at 1 because column 0 has no text of its own. Cells that show no size are
    // skipped, so the size recorded for a missing file cannot match a keyword.
    for (int column = 1; column < columns; ++column) {
        if (!showsNoSize(row, column) && cellText(record, column).contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool CategoryTableModel::isRowDeleted(int row) const
{
    return DeviceData::isDeleted(records().at(row));
}

bool CategoryTableModel::isRowCheckable(int row) const
{
    return DeviceData::isCheckable(records().at(row));
}

int CategoryTableModel::rowCheckState(int row) const
{
    return DeviceData::checkState(records().at(row));
}

qint64 CategoryTableModel::rowTime(int row) const
{
    return recordTime(records().at(row));
}

qint64 CategoryTableModel::rowSize(int row) const
{
    return recordSize(records().at(row));
}

QVariant CategoryTableModel::data(const QModelIndex &index, int role) const
{
    // Rows at or past recordCount answer an empty variant.
    if (!index.isValid() || index.row() >= recordCount())
        return QVariant();
    const QVariant &record = records().at(index.row());
    const int column = index.column();
    // For a missing file's size cell, only the display, tool tip and accessible text are replaced;
    // every other role falls through to the normal handling below.
    if (column == sizeColumn() && m_marks && isAbsent(index.row())) {
        switch (role) {
        case Qt::DisplayRole:
            // A sign, not a word: the same in every language.
            return QString(QChar(0x2014));
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return QString();
        default:
            break;
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return column == 0 ? QVariant() : QVariant(ViewText::marked(cellText(record, column), m_keyword));
    case Qt::ToolTipRole:
        return column == 0 ? QVariant() : QVariant(ViewText::toolTip(cellText(record, column)));
    case Qt::AccessibleTextRole:
        // Column 0 borrows column 1's text, which gives assistive tools and the text sort a name
        // for the check-box cell.
        return cellText(record, column == 0 ? 1 : column);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        return column == 0 ? QVariant(DeviceData::checkState(record)) : QVariant();
    case DeletedRole:
        return DeviceData::isDeleted(record);
    case CheckableRole:
        return column == 0 ? QVariant(DeviceData::isCheckable(record)) : QVariant();
    case CheckStateRole:
        return column == 0 ? QVariant(DeviceData::checkState(record)) : QVariant();
    case AbsentRole:
        // break rather than return hands the role on to recordData, so a subclass can still answer
        // it in other columns.
        if (!m_marks || column != m_absentColumn)
            break;
        return isAbsent(index.row());
    case Qt::AccessibleDescriptionRole:
        if (!m_marks || column != m_absentColumn)
            break;
        // A file that is present gives an empty description, not whatever recordData would return.
        if (!isAbsent(index.row()))
            return QVariant();
        return AbsentFileMark::description();
    default:
        break;
    }
    return recordData(record, column, role);
}

QVariant CategoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return QColor(102, 102, 102);
    case Qt::DisplayRole:
        // Section 0 gets no text, since the header's check box sits over it.
        if (orientation == Qt::Horizontal && section >= 1 && section < columnCount())
            return headerText(section);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant CategoryTableModel::recordData(const QVariant &, int, int) const
{
    return QVariant();
}
