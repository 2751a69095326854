#pragma once

#include "csortfilterproxymodel.h"

#include <QCollator>
#include <QMetaObject>

#include <vector>

class CategoryTableModel;

// The proxy of the category tables. Its source is a CategoryTableModel.
//
// Filter: a row passes when one of its data columns contains the keyword
// (a plain text, ignoring case; an empty keyword passes every row) and the filter mode lets it through (1 not
// deleted, 2 deleted, else every row).
//
// Order: deleted rows come first in both orders; two deleted rows go newer
// first in every column; in the model's date column other rows go newer
// first too, in its size column larger first; other columns compare the
// cells' plain texts in the program's name collation for the language
// chosen in the menu (RecordOrder::nameCollator: accents and case folded as
// people of that language read, numbers by their value), never by
// character code.
class CategorySortModel : public CSortFilterProxyModel
{
    Q_OBJECT

public:
    CategorySortModel(int group, int typeId, QObject *parent = nullptr);

    int group() const;
    int typeId() const;

    void setSourceModel(QAbstractItemModel *model) override;

    // Sets the keyword and filters again.
    void setKeyword(const QString &keyword);
    QString keyword() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

    // Whether the left source row's text in column goes before the right
    // one's in the name collation.
    bool textLessThan(int leftRow, int rightRow, int column) const;

private:
    void dropSortKeys() const;

    int m_group = 0;
    int m_typeId = 0;
    CategoryTableModel *m_table = nullptr;
    QString m_keyword;
    // The collation keys of one column's cells by source row, made once for
    // a sort (a comparison through the collator costs several times a key
    // comparison) and dropped at the next turn of the event loop or at any
    // change of the rows.
    mutable std::vector<QCollatorSortKey> m_keys;
    mutable int m_keyColumn = -1;
    mutable bool m_dropQueued = false;
    // Ours alone: the proxy's own connections to the source stay Qt's.
    std::vector<QMetaObject::Connection> m_sourceConnections;
};
