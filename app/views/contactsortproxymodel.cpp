/*
 * Filters and sorts contacts. lessThan builds ContactSortKeys on its first comparison and reuses
 * them for the rest of the sort. The keys are dropped by a queued call, by any change of the
 * source's rows, by a new source model or by an explicit sort().
 */
#include "contactsortproxymodel.h"

#include "contactlistmodel.h"
#include "contactsortkeys.h"
#include "devicedata.h"
#include "recordorder.h"
#include "settingsentry.h"
#include "sourcechanges.h"

#include <algorithm>

namespace
{
    // In the order of the language the person reads the window in.
    QCollator shownCollator()
    {
        return RecordOrder::nameCollator(SettingsEntry::instance()->languageLocale());
    }
}

ContactSortProxyModel::ContactSortProxyModel(QObject *parent)
    : RecordListProxyModel(parent)
{
}

ContactSortProxyModel::~ContactSortProxyModel() = default;

void ContactSortProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Connections to the previous source are cut first, so its changes stop dropping keys made for
    // the new one.
    for (const QMetaObject::Connection &connection : m_sourceConnections)
        disconnect(connection);
    m_sourceConnections.clear();
    dropSortKeys();
    RecordListProxyModel::setSourceModel(model);
    if (!model)
        return;
    // Keys made before a change of the rows would order records no longer
    // at those rows.
    m_sourceConnections = onSourceChanges(model, this, [this] { dropSortKeys(); });
}

void ContactSortProxyModel::sort(int column, Qt::SortOrder order)
{
    dropSortKeys();
    RecordListProxyModel::sort(column, order);
}

bool ContactSortProxyModel::sourceInOrder() const
{
    const RecordListModel *model = recordModel();
    // A missing model counts as in order.
    return !model || ContactSortKeys::isOrdered(model->records(), shownCollator());
}

bool ContactSortProxyModel::recordMatches(const QVariant &record, const QString &keyword) const
{
    const DeviceData::ContactInfo &contact = ContactListModel::contactOf(record);
    for (const QString *text : {&contact.sortName, &contact.organization, &contact.note, &contact.birthday}) {
        if (text->contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    for (const DeviceData::LabelledValues *values :
         {&contact.phones, &contact.emails, &contact.urls, &contact.addresses, &contact.dates, &contact.relatedNames,
          &contact.socialProfiles, &contact.instantMessaging}) {
        for (const auto &pair : *values) {
            if (pair.second.contains(keyword, Qt::CaseInsensitive))
                return true;
        }
    }
    return false;
}

bool ContactSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const RecordListModel *model = recordModel();
    if (!model)
        return RecordListProxyModel::lessThan(left, right);
    const QList<QVariant> &records = model->records();
    const int last = std::max(left.row(), right.row());
    // Rows outside the record list never compare as less, so neither goes before the other.
    if (std::min(left.row(), right.row()) < 0 || last >= records.size())
        return false;
    // Keys are remade when there are none or too few: with keys for 100 rows, a comparison
    // involving row 120 rebuilds them for max(rowCount, 121) rows.
    if (!m_keys || m_keys->size() <= last) {
        if (!m_keys)
            m_keys = std::make_unique<ContactSortKeys>(shownCollator());
        // Every row the proxy sees: one sort asks for most of them.
        m_keys->make(records, std::max(model->rowCount(), last + 1));
        // At most one drop is queued per set of keys; dropSortKeys clears the flag again.
        if (!m_dropQueued) {
            m_dropQueued = true;
            QMetaObject::invokeMethod(
                const_cast<ContactSortProxyModel *>(this), [this] { dropSortKeys(); }, Qt::QueuedConnection);
        }
    }
    return m_keys->before(left.row(), right.row());
}

void ContactSortProxyModel::dropSortKeys() const
{
    m_keys.reset();
    m_dropQueued = false;
}
