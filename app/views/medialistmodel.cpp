/*
 * Keeps the records of a media grid on top of PagedRows, which supplies the record list and the
 * paging, and adds two side tables keyed by record row: decoded thumbnails and the rows whose file
 * was found absent. Both tables are emptied whenever the record list is replaced or cleared,
 * because their keys would otherwise point at rows of the old list. Setters for check states,
 * absence and thumbnails send dataChanged only for the roles they touch.
 */
#include "medialistmodel.h"

#include "absentfilemark.h"
#include "devicedata.h"
#include "itemroles.h"
#include "recordaccess.h"
#include "viewstyle.h"

#include <QColor>

using DeviceData::MediaInfo;

namespace
{
    // Records appended while this many rows or fewer are shown appear at once.
    constexpr int AppendShownUpTo = 30;
}

MediaListModel::MediaListModel(QObject *parent)
    : PagedRows(PageSize, parent)
{
}

const MediaInfo &MediaListModel::mediaOf(const QVariant &record)
{
    return DeviceData::recordIn<MediaInfo>(record);
}

QString MediaListModel::picturePath(const QVariant &record)
{
    const MediaInfo &media = mediaOf(record);
    // An empty preview falls back to the file's own path; when both are empty the result is empty.
    return media.preview.isEmpty() ? media.path : media.preview;
}

void MediaListModel::appendItem(const QVariant &record)
{
    // With 1 to 30 rows shown the record appears at once; with 0 shown, or 31 and more, it waits
    // for fetchMore, so with 31 shown a 32nd record is not shown yet.
    const int shown = shownRows();
    if (shown >= 1 && shown <= AppendShownUpTo)
        appendShown(record);
    else
        appendWaiting(record);
}

void MediaListModel::setDataList(const QList<QVariant> &records)
{
    // The side tables are cleared inside the reset so no view can read a thumbnail or absence
    // keyed by a row of the old list.
    beginResetModel();
    takeRecords(records);
    m_thumbnails.clear();
    m_absent.clear();
    endResetModel();
}

void MediaListModel::clear()
{
    beginResetModel();
    dropRecords();
    m_thumbnails.clear();
    m_absent.clear();
    endResetModel();
}

void MediaListModel::refresh()
{
    // An empty reset makes every view drop its layout and read all rows again; the data itself
    // stays unchanged.
    beginResetModel();
    endResetModel();
}

bool MediaListModel::hasThumbnail(int row) const
{
    return m_thumbnails.contains(row);
}

int MediaListModel::thumbnailCount() const
{
    return m_thumbnails.size();
}

QString MediaListModel::keyword() const
{
    return m_keyword;
}

void MediaListModel::setKeyword(const QString &keyword)
{
    m_keyword = keyword;
}

QVariant MediaListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= recordCount())
        return QVariant();
    const QVariant &record = records().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return record;
    case Qt::DecorationRole:
        // A row without a thumbnail gets a default, null pixmap.
        return m_thumbnails.value(index.row());
    case Qt::ForegroundRole:
        return ViewStyle::rowTextColour(mediaOf(record).deleted);
    case Qt::AccessibleTextRole:
        return mediaOf(record).name;
    case Qt::AccessibleDescriptionRole:
        return m_absent.contains(index.row()) ? AbsentFileMark::description() : QString();
    case AbsentRole:
        return m_absent.contains(index.row());
    case Qt::CheckStateRole:
        // Only state 2 reads as checked; any other value, 1 included, reads as unchecked.
        return DeviceData::checkState(record) == 2 ? Qt::Checked : Qt::Unchecked;
    case DeletedRole:
        return DeviceData::isDeleted(record);
    case CheckableRole:
        return DeviceData::isCheckable(record);
    case CheckStateRole:
        return DeviceData::checkState(record);
    case TimeRole:
        return qlonglong(mediaOf(record).time);
    default:
        return QVariant();
    }
}

bool MediaListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= recordCount())
        return false;
    const int row = index.row();
    switch (role) {
    case CheckableRole:
        // The record is changed in place in the list; when the setter refuses the value, false is
        // returned and no dataChanged is sent.
        if (!DeviceData::setCheckable(recordList()[row], value.toBool()))
            return false;
        emit dataChanged(index, index);
        return true;
    case CheckStateRole:
        if (!DeviceData::setCheckState(recordList()[row], value.toInt()))
            return false;
        emit dataChanged(index, index);
        return true;
    case AbsentRole:
        // Setting the state a row already has is accepted without any signal.
        if (value.toBool() == m_absent.contains(row))
            return true;
        if (value.toBool())
            m_absent.insert(row);
        else
            m_absent.remove(row);
        // Only the two roles that depend on m_absent are named, so views need not read the rest of
        // the row again.
        emit dataChanged(index, index, {AbsentRole, Qt::AccessibleDescriptionRole});
        return true;
    case ThumbnailSilentRole:
    case ThumbnailRole: {
        // A null pixmap removes the entry, so hasThumbnail turns false and the row can be asked
        // for again.
        const QPixmap pixmap = value.value<QPixmap>();
        if (pixmap.isNull())
            m_thumbnails.remove(row);
        else
            m_thumbnails.insert(row, pixmap);
        // The silent role lets a caller drop the thumbnails of rows leaving the window without a
        // repaint for each one.
        if (role == ThumbnailRole)
            emit dataChanged(index, index);
        return true;
    }
    default:
        return false;
    }
}

Qt::ItemFlags MediaListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractListModel::flags(index);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // The bound check keeps a row past recordCount from being read; such a row gets no check box.
    if (index.row() < recordCount() && DeviceData::isCheckable(records().at(index.row())))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}
