/*
 * Filters and orders a media grid over a MediaListModel, reading each MediaInfo directly from the
 * source's records. The keyword, time span and mode are only stored by their setters, and nothing
 * changes until the owner refilters. Dynamic sorting and filtering are turned off, so a change in
 * the source does not reshuffle the grid on its own.
 */
#include "mediaproxymodel.h"

#include "devicedata.h"
#include "formatutils.h"
#include "medialistmodel.h"

#include <QStringList>

#include <algorithm>

using DeviceData::MediaInfo;

namespace
{
    bool isHeic(const MediaInfo &media)
    {
        // A suffix ending in any of these, in any letter case, marks a HEIC record: "HEIC" and
        // "heics" both count.
        static const QStringList suffixes{QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("heics"),
                                          QStringLiteral("heifs")};
        return endsWithAny(media.suffix, suffixes, Qt::CaseInsensitive);
    }
}

// Photos and AlbumVideos filter by time span; every other type id filters by keyword.
MediaProxyModel::MediaProxyModel(int group, int typeId, QObject *parent)
    : MediaProxyModel(group, typeId, typeId != DeviceData::Photos && typeId != DeviceData::AlbumVideos, parent)
{
}

MediaProxyModel::MediaProxyModel(int group, int typeId, bool keywordFilter, QObject *parent)
    : CSortFilterProxyModel(parent)
    , m_group(group)
    , m_typeId(typeId)
    , m_keywordFilter(keywordFilter)
{
    setDynamicSortFilter(false);
}

int MediaProxyModel::group() const
{
    return m_group;
}

int MediaProxyModel::typeId() const
{
    return m_typeId;
}

bool MediaProxyModel::filtersByKeyword() const
{
    return m_keywordFilter;
}

void MediaProxyModel::setKeyword(const QString &keyword)
{
    m_keyword = keyword;
}

QString MediaProxyModel::keyword() const
{
    return m_keyword;
}

void MediaProxyModel::setTimeSpan(int rangeIndex, const QDateTime &referenceTime, qint64 minDays, qint64 maxDays)
{
    m_rangeIndex = rangeIndex;
    m_referenceTime = referenceTime;
    m_minDays = minDays;
    m_maxDays = maxDays;
}

int MediaProxyModel::rangeIndex() const
{
    return m_rangeIndex;
}

bool MediaProxyModel::insideSpan(qint64 time) const
{
    // A photo dated after the moment of choosing (a phone whose clock or
    // zone runs ahead) counts as taken then: in the most recent span of
    // every filter, never in none.
    const qint64 days = std::max<qint64>(0, QDateTime::fromSecsSinceEpoch(time).daysTo(m_referenceTime));
    // With a span of 0 to 7 days, a photo taken 3 days before the reference gives 3 and is kept;
    // one taken 10 days before gives 10 and is not.
    return m_minDays <= days && days <= m_maxDays;
}

bool MediaProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto *media = qobject_cast<const MediaListModel *>(sourceModel());
    // Rows of another source model, child rows and rows outside the records are refused.
    if (!media || sourceParent.isValid() || sourceRow < 0 || sourceRow >= media->recordCount())
        return false;
    const MediaInfo &record = MediaListModel::mediaOf(media->records().at(sourceRow));
    const int mode = filterMode();
    // Keyword grids let an unknown mode pass every row, while span grids, below, hide every row
    // for it.
    if (m_keywordFilter) {
        if (mode != 0 && mode != 1 && mode != 2)
            return true;
        if ((mode == 1 && record.deleted) || (mode == 2 && !record.deleted))
            return false;
        // An empty keyword matches every name.
        return m_keyword.isEmpty() || record.name.contains(m_keyword, Qt::CaseInsensitive);
    }
    if (mode != 0 && mode != 1 && mode != 2)
        return false;
    if ((mode == 1 && record.deleted) || (mode == 2 && !record.deleted))
        return false;
    // rangeIndex 0 means no span, so every row the mode lets through passes.
    return m_rangeIndex == 0 || insideSpan(record.time);
}

bool MediaProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant leftRecord = left.data(Qt::DisplayRole);
    const QVariant rightRecord = right.data(Qt::DisplayRole);
    const MediaInfo &a = MediaListModel::mediaOf(leftRecord);
    const MediaInfo &b = MediaListModel::mediaOf(rightRecord);
    const bool heicA = isHeic(a);
    const bool heicB = isHeic(b);
    // When exactly one of the two is HEIC, that one sorts after the other: a is less only when b
    // is the HEIC one.
    if (heicA != heicB)
        return heicB;
    if (heicA)
        return a.time < b.time;
    if (a.deleted != b.deleted)
        return a.deleted;
    // Among non-HEIC records, deleted ones come before existing ones and then the newest comes
    // first; records equal in both are not less either way.
    return a.time > b.time;
}
