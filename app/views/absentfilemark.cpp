#include "absentfilemark.h"

#include "deviceparser.h"
#include "kititemviewaccessible.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QRect>

#include <algorithm>

namespace
{
    const QColor TextColour(QStringLiteral("#9A5B13"));
    constexpr int MarkSide = 22;
    constexpr int CellMarkSide = 18;
    constexpr int Gap = 6;
    constexpr int PlaceholderSide = 52;
    // In a table cell: what the cell's own text keeps at least, and the
    // words' size when they do not fit on one line in the cell's font.
    constexpr int CellTextRoom = 120;
    constexpr int SmallPixelSize = 12;

    AbsentFileMark::Listener listener = nullptr;
}

QString AbsentFileMark::text()
{
    if (DeviceParser::instance()->manifestDamaged())
        //: Shown on a tile or a row whose file was not found because the backup's list of files,
        //: Manifest.db, is damaged: the backup may hold it all the same.
        return tr("Not looked up: Manifest.db is damaged");
    //: Shown on a tile or a row whose file the backup does not hold.
    return tr("Not in the backup");
}

QString AbsentFileMark::description()
{
    if (DeviceParser::instance()->manifestDamaged())
        //: Read by screen readers for a tile or a row whose file was not found because the backup's
        //: list of files, Manifest.db, is damaged.
        return tr("not looked up: the backup's Manifest.db is damaged");
    //: Read by screen readers for a tile or a row whose file the backup does not hold.
    return QCoreApplication::translate("MediaListModel", "not in the backup");
}

QPixmap AbsentFileMark::picture()
{
    return QPixmap(QStringLiteral(":/Images/media/absent.png"));
}

void AbsentFileMark::paintOnTile(QPainter *painter, const QRect &area, const QPixmap &placeholder)
{
    paintOnTile(painter, area, placeholder, picture(), text());
}

void AbsentFileMark::paintOnTile(QPainter *painter, const QRect &area, const QPixmap &placeholder,
                                 const QPixmap &mark, const QString &words)
{
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // The faded placeholder with the mark on its corner, the words under
    // it, centred together in the area.
    // Three lines whole: the last one's descent below its baseline too.
    const QRect wordsBox(area.x() + 4, 0, area.width() - 8, 2 * metrics.lineSpacing() + metrics.height());
    const int wordsHeight =
        std::min(wordsBox.height(), metrics.boundingRect(wordsBox, Qt::AlignHCenter | Qt::TextWordWrap, words).height());
    const int height = PlaceholderSide + MarkSide / 2 + Gap + wordsHeight;
    const int top = area.y() + std::max(0, (area.height() - height) / 2);
    const QRect picture(area.x() + (area.width() - PlaceholderSide) / 2, top, PlaceholderSide, PlaceholderSide);
    if (!placeholder.isNull()) {
        painter->setOpacity(0.4);
        painter->drawPixmap(picture, placeholder);
        painter->setOpacity(1.0);
    }
    const QPoint corner = picture.bottomRight() + QPoint(1, 1);
    painter->drawPixmap(QRect(corner.x() - MarkSide / 2 - 2, corner.y() - MarkSide / 2 - 2, MarkSide, MarkSide),
                        mark);

    painter->setPen(TextColour);
    const QRect wordsArea(wordsBox.x(), corner.y() + MarkSide / 2 + Gap - 2, wordsBox.width(), wordsHeight);
    painter->setClipRect(wordsArea.intersected(area));
    painter->drawText(wordsArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, words);
    painter->restore();
}

int AbsentFileMark::paintInCell(QPainter *painter, const QRect &cell)
{
    return paintInCell(painter, cell, picture(), text());
}

int AbsentFileMark::paintInCell(QPainter *painter, const QRect &cell, const QPixmap &mark, const QString &words)
{
    // The words whole: the cell's own text gives way first (its tool tip
    // and accessible text hold it whole) down to a little room of its own;
    // words too long for one line then go smaller, on two lines.
    const int room = std::max(cell.width() / 2, cell.width() - CellTextRoom);
    const int wordsRoom = std::max(0, room - CellMarkSide - 2 * Gap);
    QFont font = painter->font();
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    int wordsWidth = QFontMetrics(font).horizontalAdvance(words);
    if (wordsWidth > wordsRoom) {
        font.setPixelSize(SmallPixelSize);
        const QFontMetrics small(font);
        wordsWidth = small.horizontalAdvance(words);
        if (wordsWidth > wordsRoom) {
            flags |= Qt::TextWordWrap;
            wordsWidth = std::min(wordsRoom, small.boundingRect(QRect(0, 0, wordsRoom, 4 * cell.height()), flags,
                                                                words).width());
        }
    }
    const int width = CellMarkSide + Gap + wordsWidth + Gap;
    const QRect area(cell.right() - width + 1, cell.y(), width, cell.height());
    painter->save();
    painter->setClipRect(area.intersected(cell));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRect(area.x(), area.y() + (area.height() - CellMarkSide) / 2, CellMarkSide, CellMarkSide),
                        mark);
    painter->setPen(TextColour);
    painter->setFont(font);
    painter->drawText(area.adjusted(CellMarkSide + Gap, 0, -Gap, 0), flags, words);
    painter->restore();
    return width + Gap;
}

void AbsentFileMark::announceChanges(QAbstractItemView *view, QAbstractProxyModel *proxy)
{
    QAbstractItemModel *source = proxy ? proxy->sourceModel() : nullptr;
    if (!view || !source)
        return;
    const QPointer<QAbstractProxyModel> shown(proxy);
    auto changed = [view, shown](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
        if (!shown || !roles.contains(Qt::AccessibleDescriptionRole) || (!QAccessible::isActive() && !listener))
            return;
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                const QModelIndex item = shown->mapFromSource(topLeft.sibling(row, column));
                if (item.isValid())
                    tellDescriptionChanged(view, item);
            }
        }
    };
    QObject::connect(source, &QAbstractItemModel::dataChanged, view, changed);
}

void AbsentFileMark::tellDescriptionChanged(QAbstractItemView *view, const QModelIndex &index)
{
    if (!QAccessible::isActive() && !listener)
        return;
    // The item's place in the kit's numbering, which the bridge resolves.
    auto *face = dynamic_cast<KitItemViewAccessible *>(QAccessible::queryAccessibleInterface(view));
    const int child = face ? face->childIndexOf(index) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(view, QAccessible::DescriptionChanged);
    event.setChild(child);
    if (listener)
        listener(&event);
    QAccessible::updateAccessibility(&event);
}

void AbsentFileMark::setListener(Listener heard)
{
    listener = heard;
}
