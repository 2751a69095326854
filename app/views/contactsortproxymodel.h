#pragma once

#include "recordlistproxymodel.h"

#include <QMetaObject>

#include <memory>
#include <vector>

class ContactSortKeys;

// The filter and order of the contact list. Filter: the keyword is looked
// for in the name, company, note and birthday, then in the value of every
// labelled value (never in a label such as "_$!<Mobile>!$_").
//
// Order (sort column 0, ascending): the contacts' display order
// (RecordOrder::contactBefore) in the name collation of the language chosen
// in the menu, deleted contacts first. A sort makes each row's keys once
// and drops them at the next turn of the event loop or at any change of the
// rows. Rows the model loads later are not sorted in: they follow in the
// list's own order, which is the shown one when sourceInOrder().
class ContactSortProxyModel : public RecordListProxyModel
{
    Q_OBJECT

public:
    explicit ContactSortProxyModel(QObject *parent = nullptr);
    ~ContactSortProxyModel() override;

    void setSourceModel(QAbstractItemModel *model) override;
    // Sorts with keys made anew: in the language chosen now.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Whether the model's whole list, loaded or not, is in the order the
    // proxy sorts in now (the store orders the contacts in the language of
    // the scan's end).
    bool sourceInOrder() const;

protected:
    bool recordMatches(const QVariant &record, const QString &keyword) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void dropSortKeys() const;

    mutable std::unique_ptr<ContactSortKeys> m_keys;
    mutable bool m_dropQueued = false;
    // Ours alone: the proxy's own connections to the source stay Qt's.
    std::vector<QMetaObject::Connection> m_sourceConnections;
};
