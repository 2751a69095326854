#include "absentfilemark.h"

#include "deviceparser.h"
#include "kititemviewaccessible.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QFontMetrics>
#include <QHash>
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

    int lineCount(const QFontMetrics &metrics, const QString &words, int width)
    {
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, 1000 * metrics.lineSpacing()),
                                                  Qt::AlignLeft | Qt::TextWordWrap, words);
        return std::max(1, (needed.height() - metrics.height()) / std::max(1, metrics.lineSpacing()) + 1);
    }

    // The narrowest width, at most width, at which the words take no more
    // than lines lines (as many as they take at width, when that is more):
    // wrapped there, the lines come out about even, so that no word or,
    // in Japanese and Chinese, no character is left alone on the last line.
    int evenWidth(const QFont &font, const QString &words, int width, int lines)
    {
        // Painting asks again for the same words at the same width (on the
        // GUI thread alone).
        static QHash<QString, int> known;
        const QString key = QStringLiteral("%1|%2|%3|%4").arg(font.key()).arg(width).arg(lines).arg(words);
        const auto found = known.constFind(key);
        if (found != known.cend())
            return *found;
        const QFontMetrics metrics(font);
        const int wanted = std::max(lines, lineCount(metrics, words, width));
        int low = 1;
        int high = std::max(1, width);
        while (low < high) {
            const int middle = (low + high) / 2;
            if (lineCount(metrics, words, middle) <= wanted)
                high = middle;
            else
                low = middle + 1;
        }
        // A word longer than that keeps its own width: it is never cut.
        const int even = std::max(high, metrics.boundingRect(QRect(0, 0, high, 1000 * metrics.lineSpacing()),
                                                             Qt::AlignLeft | Qt::TextWordWrap, words).width());
        if (known.size() > 256)
            known.clear();
        known.insert(key, even);
        return even;
    }
}

int AbsentFileMark::evenWidth(const QFont &font, const QString &words, int width, int lines)
{
    return ::evenWidth(font, words, width, lines);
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
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // The faded placeholder with the mark on its corner, the words under
    // it, centred together in the area.
    // Three lines whole: the last one's descent below its baseline too;
    // lines of about one length, centred.
    const int widest = area.width() - 8;
    const int even = evenWidth(font, text(), widest, 1);
    const QRect wordsBox(area.x() + 4 + (widest - even) / 2, 0, even, 2 * metrics.lineSpacing() + metrics.height());
    const int wordsHeight =
        std::min(wordsBox.height(), metrics.boundingRect(wordsBox, Qt::AlignHCenter | Qt::TextWordWrap, text()).height());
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
                        AbsentFileMark::picture());

    painter->setPen(TextColour);
    const QRect words(wordsBox.x(), corner.y() + MarkSide / 2 + Gap - 2, wordsBox.width(), wordsHeight);
    painter->setClipRect(words.intersected(area));
    painter->drawText(words, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    painter->restore();
}

int AbsentFileMark::paintInCell(QPainter *painter, const QRect &cell, int textWidth)
{
    return paintInCell(painter, cell, textWidth, picture(), text());
}

int AbsentFileMark::paintInCell(QPainter *painter, const QRect &cell, int textWidth, const QPixmap &mark,
                                const QString &words)
{
    // Both whole where the cell holds them: the words in the cell's font,
    // else smaller, else smaller on two even lines, whichever first leaves
    // the cell's own text (a voicemail's number) its width. Where none does,
    // the text gives way (its tool tip and accessible text hold it whole)
    // down to a little room of its own, and the words take the least room.
    const int mostRoom = std::max(cell.width() / 2, cell.width() - CellTextRoom);
    const int wordsRoom = std::max(0, mostRoom - CellMarkSide - 2 * Gap);
    const int besideText = cell.width() - std::max(0, textWidth) - Gap - CellMarkSide - 2 * Gap;
    QFont font = painter->font();
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    int wordsWidth = QFontMetrics(font).horizontalAdvance(words);
    if (wordsWidth > std::min(wordsRoom, besideText)) {
        font.setPixelSize(SmallPixelSize);
        const QFontMetrics small(font);
        wordsWidth = small.horizontalAdvance(words);
        if (wordsWidth > std::min(wordsRoom, besideText)) {
            flags |= Qt::TextWordWrap;
            wordsWidth = std::min(wordsRoom, evenWidth(font, words, std::min(wordsRoom, wordsWidth), 2));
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
