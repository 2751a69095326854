/*
 * A list view of category cards drawn by a TypeItemDelegate. It lets code click a card and read
 * its name and mark by row from the model's DataItemInfo, and it tells assistive tools when cards
 * change.
 */
#include "typecardlistview.h"

#include "categorytable.h"
#include "devicedata.h"
#include "typeitemdelegate.h"

#include <QAccessible>
#include <QCoreApplication>

TypeCardListView::TypeCardListView(QWidget *parent)
    : QListView(parent)
{
}

void TypeCardListView::setCardDelegate(TypeItemDelegate *delegate)
{
    m_delegate = delegate;
    setItemDelegate(delegate);
}

void TypeCardListView::clickRow(int row)
{
    // Nothing happens without a delegate, without a model or while the view is disabled; a row out
    // of range gives an invalid index, which clickItem ignores.
    if (!m_delegate || !model() || !isEnabled())
        return;
    m_delegate->clickItem(model(), model()->index(row, 0));
}

QString TypeCardListView::cardName(int row) const
{
    if (!model())
        return QString();
    // Each card's data is one Vx::DataItemInfo held in the display role of column 0.
    const auto info = model()->index(row, 0).data(Qt::DisplayRole).value<Vx::DataItemInfo>();
    return CategoryTable::translated(info.name);
}

bool TypeCardListView::isCardChecked(int row) const
{
    if (!model())
        return false;
    return model()->index(row, 0).data(Qt::DisplayRole).value<Vx::DataItemInfo>().checkState == Qt::Checked;
}

void TypeCardListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QVector<int> &roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    // Accessibility work is skipped when no assistive tool is active.
    if (!QAccessible::isActive())
        return;
    // A card's mark changed: its item tells assistive tools.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
    if (!list)
        return;
    QAccessible::State changed;
    changed.checked = true;
    // A checked-state event goes out for every row in the changed range, whether or not its mark
    // changed; the list's child indices are taken as rows.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (QAccessibleInterface *card = list->child(row)) {
            QAccessibleStateChangeEvent event(card, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}
