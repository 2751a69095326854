#include "navigationitemdelegate.h"

#include "categorytable.h"
#include "devicedata.h"
#include "viewstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

NavigationItemDelegate::NavigationItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_checkBox(new QCheckBox)
    , m_warning(QStringLiteral(":/Images/native/warning.png"))
{
    m_checkBox->setStyleSheet(ViewStyle::checkPictureSheet());
}

NavigationItemDelegate::~NavigationItemDelegate() = default;

int NavigationItemDelegate::currentRow() const
{
    return m_currentRow;
}

void NavigationItemDelegate::setCurrentRow(int row)
{
    m_currentRow = row;
}

QRect NavigationItemDelegate::checkBoxRect(const QRect &rowRect)
{
    return QRect(rowRect.x() + 15, rowRect.y() + (rowRect.height() - BoxSize) / 2, BoxSize, BoxSize);
}

QString NavigationItemDelegate::rowText(const QFontMetrics &metrics, const QString &name, int count, int width)
{
    // A long name gives way to "…", never the count: the row's tool tip and
    // accessible name hold the whole name.
    const QString number = QStringLiteral("(%1)").arg(count);
    return metrics.elidedText(name, Qt::ElideRight, qMax(0, width - metrics.horizontalAdvance(number))) + number;
}

void NavigationItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const Vx::DataItemInfo info = index.data(Qt::DisplayRole).value<Vx::DataItemInfo>();
    const QString name = CategoryTable::translated(info.name);
    const QRect rect = option.rect;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();

    painter->save();
    QFont font = painter->font();
    font.setPixelSize(16);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    if (info.isHeading) {
        painter->setPen(QColor(QStringLiteral("#666666")));
        const QRect textRect(rect.x() + 10, rect.y() + (rect.height() - 24) / 2, rect.width() - 30, 24);
        const QString shown = painter->fontMetrics().elidedText(name, Qt::ElideRight, textRect.width());
        style->drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, option.palette, info.flagA, shown,
                            QPalette::NoRole);
        painter->restore();
        return;
    }

    // A category that could not be read is shown like one with records.
    const bool shown = info.flagA || info.failed;
    if (shown) {
        if (index.row() == m_currentRow)
            painter->fillRect(rect, QColor(QStringLiteral("#F1F6FF")));
        else if (option.state & QStyle::State_MouseOver)
            painter->fillRect(rect, QColor(QStringLiteral("#F2F2F2")));
    }

    QStyleOptionButton box;
    box.rect = checkBoxRect(rect);
    box.state = info.checkState == 2 ? QStyle::State_On
                : info.checkState == 0 ? QStyle::State_Off
                                       : QStyle::State_NoChange;
    if (info.flagA && info.flagB)
        box.state |= QStyle::State_Enabled;
    // The box's own style draws the check pictures.
    m_checkBox->style()->drawControl(QStyle::CE_CheckBox, &box, painter, m_checkBox.data());

    const QPixmap icon = (info.flagA ? activeIcons : inactiveIcons).value(index.row());
    if (!icon.isNull()) {
        const QSize size = icon.size() / icon.devicePixelRatio();
        painter->drawPixmap(rect.x() + 40 + (32 - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2,
                            icon);
    }

    painter->setPen(QColor(shown ? QStringLiteral("#333333") : QStringLiteral("#999999")));
    const QRect textRect(rect.x() + 75, rect.y() + 4, rect.width() - (rect.x() + 75), 30);
    // A failed category keeps room for its warning mark after the count.
    const QSize markSize = m_warning.size() / m_warning.devicePixelRatio();
    const int room = info.failed ? textRect.width() - markSize.width() - 6 : textRect.width();
    const QString text = rowText(painter->fontMetrics(), name, int(info.value), room);
    style->drawItemText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, option.palette, shown, text,
                        QPalette::NoRole);
    if (info.failed) {
        // The mark right after the count, where the eye reads it with the name.
        const int textWidth = std::min(painter->fontMetrics().horizontalAdvance(text), room);
        painter->drawPixmap(textRect.x() + textWidth + 6, rect.y() + (rect.height() - markSize.height()) / 2, m_warning);
    }
    painter->restore();
}

QSize NavigationItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!index.isValid())
        return size;
    const Vx::DataItemInfo info = index.data(Qt::DisplayRole).value<Vx::DataItemInfo>();
    size.setHeight(info.isHeading ? 24 : 40);
    return size;
}

bool NavigationItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && checkBoxRect(option.rect).contains(mouse->pos())) {
            emit checkBoxClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
