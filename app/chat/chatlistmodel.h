#pragma once

#include "pagedrows.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// The conversations of a chat view's list (Messages, LINE, WhatsApp), one row
// per record of the store, exposed a page of 100 at a time (PagedRows:
// canFetchMore/fetchMore); loadAll exposes the rest in one step. Each
// subclass reads its own record type.
//
// Roles: Qt::DisplayRole the record; Qt::TextAlignmentRole; Qt::ForegroundRole
// (red for deleted data); the item roles DeletedRole 256, CheckableRole 356,
// CheckStateRole 357, TimeRole 359 and ContactTextRole 360 (picture path).
// For assistive tools Qt::AccessibleTextRole is the name as shown,
// Qt::AccessibleDescriptionRole the time text and summary as shown joined by
// " ", and Qt::CheckStateRole the check state with Qt::ItemIsUserCheckable
// while the record is checkable; setData refuses Qt::CheckStateRole, so that
// a tick goes through the view's own path once.
class ChatListModel : public PagedRows<QAbstractListModel>
{
    Q_OBJECT

public:
    static constexpr int PageSize = 100;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Qt::DisplayRole the picture path, CheckableRole, CheckStateRole.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A reset showing every record or the first page.
    void setList(const QList<QVariant> &records, bool showAll);
    // One record more, shown at the end when every record is.
    void append(const QVariant &record);
    // Lets change edit every record in place, without any signal.
    void changeRecords(const std::function<void(QVariant &)> &change);
    // Replaces the list inside a reset, keeping what is shown; for changes
    // of many records at once.
    void resetRecords(const QList<QVariant> &records);
    void clear();

    // The row of the record with that key (-1 none).
    int rowOfKey(const QString &key) const;

    // What names the record in the store's list (a tick is written there).
    virtual QString identityOf(const QVariant &record) const = 0;
    virtual QString keyOf(const QVariant &record) const = 0;
    virtual qint64 timeOf(const QVariant &record) const = 0;

protected:
    explicit ChatListModel(QObject *parent = nullptr);

    // The texts a row shows, plain.
    virtual QString nameOf(const QVariant &record) const = 0;
    virtual QString timeTextOf(const QVariant &record) const = 0;
    virtual QString summaryOf(const QVariant &record) const = 0;
    virtual QString pictureOf(const QVariant &record) const = 0;
    virtual void setPicture(QVariant &record, const QString &path) const = 0;
    // Any role the subclass adds.
    virtual QVariant extraData(const QVariant &record, int role) const;
    // Hooks of clear(), inside the reset.
    virtual void cleared() {}

};
