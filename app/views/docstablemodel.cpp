/*
 * Supplies the cells of the documents table from the DocumentInfo each record holds. The base
 * model calls cellText, headerText, recordData and setRecordData per record, and recordSize and
 * sizeColumn tell it where the size lives. data only steps in for the Name tool tip and hands
 * every other role to the base. setToolTipFont has to be called before tool tips are shown,
 * because they are measured in that font.
 */
#include "docstablemodel.h"

#include "devicedata.h"
#include "formatutils.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "viewstyle.h"
#include "viewtext.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>

using DeviceData::DocumentInfo;

namespace
{
    // Reads the document a record holds, through recordIn.
    const DocumentInfo &documentOf(const QVariant &record)
    {
        return DeviceData::recordIn<DocumentInfo>(record);
    }

    constexpr int ToolTipWidth = 300;
}

DocsTableModel::DocsTableModel(int group, int typeId, QObject *parent)
    : CategoryTableModel(group, typeId, parent)
{
    // The base marks the Name column absent based on the path given here.
    markAbsentFiles(NameColumn, [](const QVariant &record) { return documentOf(record).path; });
}

void DocsTableModel::setToolTipFont(const QFont &font)
{
    m_toolTipFont = font;
}

int DocsTableModel::columnCount(const QModelIndex &parent) const
{
    // A parent index means a child level, and the table has no children.
    return parent.isValid() ? 0 : ColumnCount;
}

QString DocsTableModel::cellText(const QVariant &record, int column) const
{
    const DocumentInfo &document = documentOf(record);
    switch (column) {
    case NameColumn:
        return document.name;
    case FormatColumn:
        return document.suffix;
    case SizeColumn:
        return document.sizeText;
    default:
        return QString();
    }
}

QString DocsTableModel::headerText(int section) const
{
    switch (section) {
    case NameColumn:
        return tr("Name");
    case FormatColumn:
        return tr("Format");
    case SizeColumn:
        return tr("Size");
    default:
        return QString();
    }
}

QVariant DocsTableModel::data(const QModelIndex &index, int role) const
{
    // Rows at or past the record count return nothing, for every role.
    if (!index.isValid() || index.row() >= recordCount())
        return QVariant();
    const bool name = index.column() == NameColumn;
    switch (role) {
    case Qt::ToolTipRole:
        if (!name)
            break;
        // The name is wrapped to 300 px in m_toolTipFont. Until setToolTipFont runs, that is a
        // default-constructed QFont.
        return ViewText::toolTip(wrapTextToWidth(documentOf(record(index.row())).name, m_toolTipFont, ToolTipWidth, true));
    default:
        break;
    }
    return CategoryTableModel::data(index, role);
}

qint64 DocsTableModel::recordSize(const QVariant &record) const
{
    return documentOf(record).size;
}

int DocsTableModel::sizeColumn() const
{
    return SizeColumn;
}

QVariant DocsTableModel::recordData(const QVariant &record, int column, int role) const
{
    switch (role) {
    case Qt::ForegroundRole:
        return ViewStyle::rowTextColour(documentOf(record).deleted);
    case SizeRole:
        // Only the Size column answers SizeRole, and it gives the size in bytes.
        return column == SizeColumn ? QVariant(documentOf(record).size) : QVariant();
    default:
        return QVariant();
    }
}

bool DocsTableModel::setRecordData(QVariant &record, int column, const QVariant &value, int role)
{
    // A record of another type, any role but display, and column 0 are all rejected, and the
    // record is left as it was.
    if (record.userType() != qMetaTypeId<DocumentInfo>() || role != Qt::DisplayRole || column < NameColumn
        || column > SizeColumn)
        return false;
    DocumentInfo document = record.value<DocumentInfo>();
    switch (column) {
    case NameColumn:
        document.name = value.toString();
        break;
    case FormatColumn:
        document.suffix = value.toString();
        break;
    default:
        // Only column 3 reaches here, and it sets the size text while leaving the byte size as it
        // was.
        document.sizeText = value.toString();
        break;
    }
    // The record is written back, because the document was edited as a copy.
    record = QVariant::fromValue(document);
    return true;
}
