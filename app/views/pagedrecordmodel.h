#pragma once

#include "itemroles.h"
#include "pagedrows.h"
#include "recordaccess.h"
#include "storeticks.h"

#include <QList>
#include <QModelIndex>
#include <QVariant>
#include <QVector>

// What the category table models and the record list models share, over
// their Qt base (a table or a list): a list of QVariant records (each a
// DeviceData record) shown a page at a time, and the records' check boxes.
//
// Paging (PagedRows): row r is always record r of the list. setDataList shows
// the first PageSize rows, fetchMore PageSize more, appendItem one more;
// loadAll shows the rest in one step.
//
// The box is in column 0 (a list has no other): Qt::ItemIsUserCheckable
// while the record is checkable. setData takes CheckStateRole and
// CheckableRole there (the model's record only) and refuses
// Qt::CheckStateRole: the user's ticks go through setRowCheckState and
// setRowsCheckState, which write the model's records and the record store's
// (StoreTicks, group and category id of the model) at the same rows.
template <class Base>
class PagedRecordModel : public PagedRows<Base>
{
    using Rows = PagedRows<Base>;

public:
    static constexpr int PageSize = 100;

    PagedRecordModel(int group, int typeId, QObject *parent)
        : Rows(PageSize, parent)
        , m_group(group)
        , m_typeId(typeId)
    {
    }

    int group() const { return m_group; }
    int typeId() const { return m_typeId; }

    // Paging.
    void appendItem(const QVariant &record) { Rows::appendShown(record); }

    void setDataList(const QList<QVariant> &records)
    {
        Base::beginResetModel();
        Rows::takeRecords(records);
        Base::endResetModel();
    }

    void clear()
    {
        Base::beginResetModel();
        Rows::dropRecords();
        Base::endResetModel();
    }

    // The user's ticks: the record at row, in the model and in the store.
    // False for a row outside the list or a record without a check state.
    // A model whose records live elsewhere in the store overrides the three.
    virtual bool setRowCheckState(int row, int state)
    {
        if (!StoreTicks::setRow(Rows::recordList(), m_group, m_typeId, row, state))
            return false;
        if (row < Rows::shownRows()) {
            const QModelIndex cell = Base::index(row, 0);
            emit Base::dataChanged(cell, cell);
        }
        return true;
    }

    // The same for many rows (rows of the list), written into the store as
    // one list; returns how many of the model's records changed.
    virtual int setRowsCheckState(const QVector<int> &rows, int state) { return writeCheckStates(&rows, state); }

    // Every record of the list.
    virtual int setAllRowsCheckState(int state) { return writeCheckStates(nullptr, state); }

    // The checkable flag of every record, in the model only.
    void setAllCheckable(bool checkable)
    {
        bool changed = false;
        QList<QVariant> &records = Rows::recordList();
        for (int row = 0; row < records.size(); ++row) {
            if (DeviceData::isCheckable(records.at(row)) != checkable)
                changed = DeviceData::setCheckable(records[row], checkable) || changed;
        }
        if (changed)
            announceShownBoxes();
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Base::flags(index);
        Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
        if (index.column() == 0 && index.row() < Rows::recordCount()
            && DeviceData::isCheckable(Rows::records().at(index.row())))
            flags |= Qt::ItemIsUserCheckable;
        return flags;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        if (!index.isValid() || index.row() >= Rows::recordCount() || role == Qt::CheckStateRole)
            return false;
        QVariant &record = Rows::recordList()[index.row()];
        bool changed = false;
        if (role == CheckStateRole && index.column() == 0)
            changed = DeviceData::setCheckState(record, value.toInt());
        else if (role == CheckableRole && index.column() == 0)
            changed = DeviceData::setCheckable(record, value.toBool());
        else
            changed = setRecordData(record, index.column(), value, role);
        if (changed)
            emit Base::dataChanged(index, index);
        return changed;
    }

protected:
    // Edits beyond the check state and checkable flag; true when the record
    // was changed.
    virtual bool setRecordData(QVariant &, int, const QVariant &, int) { return false; }

private:
    int writeCheckStates(const QVector<int> *rows, int state)
    {
        const int changed = StoreTicks::setRows(Rows::recordList(), m_group, m_typeId, rows, state);
        if (changed > 0)
            announceShownBoxes();
        return changed;
    }

    void announceShownBoxes()
    {
        if (Rows::shownRows() > 0)
            emit Base::dataChanged(Base::index(0, 0), Base::index(Rows::shownRows() - 1, 0));
    }

    int m_group = 0;
    int m_typeId = 0;
};
