/*
 * Puts a tri-state check box over section 0 of a header and keeps it there. Each resize, move or
 * geometry update calls placeCheckBox, which centres the box on the section inside whichever
 * widget hosts it. Clicks are passed on as checkBoxClicked with the box's new state, and the owner
 * decides what the rows become. paintSection draws a separator at the right of each section except
 * the first and the last.
 */
#include "checkableheaderview.h"

#include "viewstyle.h"

#include <QCheckBox>
#include <QEvent>
#include <QPainter>

CheckableHeaderView::CheckableHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
    , m_checkBox(new QCheckBox(this))
{
    m_checkBox->setObjectName(QStringLiteral("HeaderCheckBox"));
    m_checkBox->setTristate(true);
    m_checkBox->setFixedSize(BoxSize, BoxSize);
    m_checkBox->setAccessibleName(tr("Check all rows"));
    // The same pictures as the rows' boxes, centred in the box.
    m_checkBox->setStyleSheet(ViewStyle::checkPictureSheet() + QStringLiteral("QCheckBox { padding-left: 2px; }"));
    m_checkBox->show();
    // A click, the mouse's or an assistive tool's; the owner then sets the
    // state it stands for itself.
    connect(m_checkBox, &QCheckBox::clicked, this, [this] { emit checkBoxClicked(m_checkBox->checkState()); });
    connect(this, &QHeaderView::sectionResized, this, &CheckableHeaderView::placeCheckBox);
    connect(this, &QHeaderView::sectionMoved, this, &CheckableHeaderView::placeCheckBox);
}

void CheckableHeaderView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_checkBox->setAccessibleName(tr("Check all rows"));
    QHeaderView::changeEvent(event);
}

QCheckBox *CheckableHeaderView::checkBox() const
{
    return m_checkBox;
}

void CheckableHeaderView::updateGeometries()
{
    QHeaderView::updateGeometries();
    placeCheckBox();
}

void CheckableHeaderView::setCheckBoxHost(QWidget *host)
{
    // Refuses a null host, a host that does not contain the header (mapTo needs an ancestor), and
    // the host the box already has.
    if (!host || (host != this && !host->isAncestorOf(this)) || m_checkBox->parentWidget() == host)
        return;
    // setParent hides a widget, so its shown state is restored by hand.
    const bool shown = !m_checkBox->isHidden();
    m_checkBox->setParent(host);
    m_checkBox->setVisible(shown);
    placeCheckBox();
}

void CheckableHeaderView::placeCheckBox()
{
    // Example: section 0 at viewport x 0 and 50 px wide, in a 40 px high header, puts the box at
    // (13, 8).
    const QPoint at(sectionViewportPosition(0) + (sectionSize(0) - BoxSize) / 2, (height() - BoxSize) / 2);
    QWidget *host = m_checkBox->parentWidget();
    m_checkBox->move(host == this ? at : mapTo(host, at));
    // raise keeps the box above the other children of its host.
    m_checkBox->raise();
}

void CheckableHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex == 0 || logicalIndex == count() - 1)
        return;
    painter->save();
    painter->setPen(QColor(193, 193, 193));
    const int x = rect.x() + rect.width() - 10;
    painter->drawLine(QPoint(x, rect.y() + 10), QPoint(x, rect.y() + rect.height() - 10));
    painter->restore();
}
