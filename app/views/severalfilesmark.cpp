#include "severalfilesmark.h"

#include "absentfilemark.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace
{
    const QColor TextColour(QStringLiteral("#9A5B13"));
    constexpr int MarkSide = 18;
    constexpr int Gap = 4;
}

QString SeveralFilesMark::text()
{
    //: Shown on a tile or a row of an event or reminder whose attachment is one of several files of its
    //: name in the backup: nothing tells which is the record's, so the record lists each of them.
    return tr("Several files of this name in the backup");
}

QString SeveralFilesMark::shortText()
{
    //: Shown in a table row of an event or reminder whose attachment is one of several files of its name in
    //: the backup (a narrow cell: two short lines at most).
    return tr("One of several");
}

QString SeveralFilesMark::description()
{
    //: Read by screen readers for such a tile or row.
    return tr("one of several files of this name in the backup");
}

QPixmap SeveralFilesMark::picture()
{
    return QPixmap(QStringLiteral(":/Images/media/several.png"));
}

void SeveralFilesMark::paintOverTile(QPainter *painter, const QRect &tile)
{
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // Whole, on up to three lines of about one length: no word or
    // character alone on the last, in any language.
    const int wordsWidth =
        AbsentFileMark::evenWidth(font, text(), tile.width() - MarkSide - 3 * Gap, 1);
    const QRect measure(0, 0, wordsWidth, 2 * metrics.lineSpacing() + metrics.height());
    const int wordsHeight =
        std::min(measure.height(), metrics.boundingRect(measure, Qt::TextWordWrap, text()).height());
    const QRect band(tile.x(), tile.y(), tile.width(), std::max(MarkSide, wordsHeight) + 2 * Gap);
    painter->fillRect(band, QColor(255, 255, 255, 215));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRect(band.x() + Gap, band.y() + (band.height() - MarkSide) / 2, MarkSide, MarkSide),
                        picture());
    painter->setPen(TextColour);
    const QRect words(band.x() + MarkSide + 2 * Gap, band.y() + Gap, wordsWidth, band.height() - 2 * Gap);
    painter->setClipRect(words);
    painter->drawText(words, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    painter->restore();
}

int SeveralFilesMark::paintInCell(QPainter *painter, const QRect &cell, int textWidth)
{
    return AbsentFileMark::paintInCell(painter, cell, textWidth, picture(), shortText());
}
