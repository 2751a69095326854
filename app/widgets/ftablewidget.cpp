/*
 * Sets up a table with whole-row single selection and columns stretched to share the width. Each
 * change of the current item or of the selection is passed to KitItemViewAccessible before the
 * base class handles it.
 */
#include "ftablewidget.h"

#include "kititemviewaccessible.h"

#include <QHeaderView>

FTableWidget::FTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setUp();
    // Only the constructor that takes a parent alone drops keyboard focus; the rows-and-columns
    // one keeps the default policy.
    setFocusPolicy(Qt::NoFocus);
}

FTableWidget::FTableWidget(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
    setUp();
}

void FTableWidget::setUp()
{
    setObjectName(QStringLiteral("FTableWidget"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void FTableWidget::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    KitItemViewAccessible::tellCurrent(this, current);
    QAbstractItemView::currentChanged(current, previous);
}

void FTableWidget::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    KitItemViewAccessible::tellSelection(this, selected, deselected);
    QAbstractItemView::selectionChanged(selected, deselected);
}
