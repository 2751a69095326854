/*
 * Presents Safari records as a three-column table whose meaning depends on typeId: the history
 * type shows title, URL and date text, the other shows title, text3 under a Category heading, and
 * URL. It supplies cell text, headers, row colour, time and edits for CategoryTableModel from the
 * SafariInfo each record's QVariant holds. Tool tips are wrapped in a font the view sets. Edits
 * copy the record out, change one field and store it back whole.
 */
#include "safarimodel.h"

#include "devicedata.h"
#include "formatutils.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "viewstyle.h"
#include "viewtext.h"

#include <QColor>

using DeviceData::SafariInfo;

namespace
{
    const SafariInfo &pageOf(const QVariant &record)
    {
        return DeviceData::recordIn<SafariInfo>(record);
    }

    // Width that tool tip text is wrapped to, measured with m_toolTipFont.
    constexpr int ToolTipWidth = 300;
}

SafariModel::SafariModel(int group, int typeId, QObject *parent)
    : CategoryTableModel(group, typeId, parent)
{
}

bool SafariModel::isHistory() const
{
    return typeId() == DeviceData::SafariHistory;
}

void SafariModel::setToolTipFont(const QFont &font)
{
    m_toolTipFont = font;
}

int SafariModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString SafariModel::cellText(const QVariant &record, int column) const
{
    const SafariInfo &page = pageOf(record);
    switch (column) {
    case TitleColumn:
        return page.title;
    case SecondColumn:
        // Column meanings differ by type: history puts the URL second and its date text third;
        // otherwise text3 is second and the URL third, the same mapping headerText and
        // setRecordData use.
        return isHistory() ? page.url : page.text3;
    case ThirdColumn:
        return isHistory() ? page.timeText : page.url;
    default:
        return QString();
    }
}

qint64 SafariModel::recordTime(const QVariant &record) const
{
    return pageOf(record).time;
}

int SafariModel::dateColumn() const
{
    // Only history has a date column; -1 tells that the other type has none.
    return isHistory() ? ThirdColumn : -1;
}

QString SafariModel::headerText(int section) const
{
    switch (section) {
    case TitleColumn:
        return tr("Title");
    case SecondColumn:
        return isHistory() ? tr("URL") : tr("Category");
    case ThirdColumn:
        return isHistory() ? tr("Date") : tr("URL");
    default:
        return QString();
    }
}

QVariant SafariModel::data(const QModelIndex &index, int role) const
{
    const int column = index.column();
    // Wrapped tips are given only for a row that exists and one of the three columns. History's
    // date column and every other role go to the base model.
    if (role == Qt::ToolTipRole && index.isValid() && index.row() < recordCount() && column >= TitleColumn
        && column <= ThirdColumn && !(isHistory() && column == ThirdColumn)) {
        const QString text = cellText(record(index.row()), column);
        // Wrapping at ToolTipWidth breaks a long title or URL into several lines of the tip.
        return ViewText::toolTip(wrapTextToWidth(text, m_toolTipFont, ToolTipWidth, true));
    }
    return CategoryTableModel::data(index, role);
}

QVariant SafariModel::recordData(const QVariant &record, int, int role) const
{
    switch (role) {
    case Qt::ForegroundRole:
        // The row colour follows the page's deleted flag.
        return ViewStyle::rowTextColour(pageOf(record).deleted);
    case TimeRole:
        return pageOf(record).time;
    default:
        return QVariant();
    }
}

bool SafariModel::setRecordData(QVariant &record, int column, const QVariant &value, int role)
{
    // A record holding another type is left untouched and the edit refused.
    if (record.userType() != qMetaTypeId<SafariInfo>())
        return false;
    // Works on a copy that is stored back only at the end, so a refused edit changes nothing.
    SafariInfo page = record.value<SafariInfo>();
    // A time set on the third column also rebuilds timeText, so the shown date follows the stored
    // time, formatted as yyyy-MM-dd hh:mm:ss.
    if (role == TimeRole && column == ThirdColumn) {
        page.time = value.toLongLong();
        page.timeText = formatTimestamp(page.time, false, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    } else if (role == Qt::DisplayRole && column >= TitleColumn && column <= ThirdColumn) {
        const QString text = value.toString();
        if (column == TitleColumn)
            page.title = text;
        else if (column == SecondColumn)
            (isHistory() ? page.url : page.text3) = text;
        else
            (isHistory() ? page.timeText : page.url) = text;
    } else {
        return false;
    }
    record = QVariant::fromValue(page);
    return true;
}
