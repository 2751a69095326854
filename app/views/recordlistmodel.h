#pragma once

#include "pagedrecordmodel.h"

#include <QAbstractListModel>

// The base of the one-column record lists beside a detail pane (contacts,
// notes): one row per record of a list of QVariant records, shown a page at
// a time. Paging and the check boxes are PagedRecordModel's.
//
// Roles, for a row inside the list:
// - Qt::DisplayRole: the whole record (the delegates paint from it);
//   Qt::AccessibleTextRole: accessibleText(), plain text;
//   Qt::TextAlignmentRole: left, vertically centred; Qt::ForegroundRole:
//   "#e73e28" for a deleted record, else RGB (51, 51, 51).
// - DeletedRole, CheckableRole, CheckStateRole, TimeRole (recordTime()) and
//   Qt::CheckStateRole.
// - anything else: recordData() of the subclass.
class RecordListModel : public PagedRecordModel<QAbstractListModel>
{
    Q_OBJECT

public:
    RecordListModel(int group, int typeId, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    // The plain text a row is read as by assistive tools.
    virtual QString accessibleText(const QVariant &record) const = 0;
    virtual qint64 recordTime(const QVariant &record) const = 0;
    virtual QVariant recordData(const QVariant &record, int role) const;
};
