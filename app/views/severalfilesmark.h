#pragma once

#include <QCoreApplication>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

// What a row or a tile shows for a file that is one of several of the
// record's attachment name in the backup, where nothing the phone recorded
// tells which is the record's (DeviceData::MediaInfo::oneOfSeveral): the
// record keeps each of them, and none passes for its own. A mark and words
// as AbsentFileMark's, in its places.
class SeveralFilesMark
{
    Q_DECLARE_TR_FUNCTIONS(SeveralFilesMark)

public:
    // The words painted on a tile, and in a table cell.
    static QString text();
    static QString shortText();
    // What assistive tools read of the tile or row.
    static QString description();
    static QPixmap picture();

    // Over a tile's picture, which stays: the mark and the words on a
    // light band at its top.
    static void paintOverTile(QPainter *painter, const QRect &tile);
    // At the right end of a table cell, as AbsentFileMark::paintInCell.
    static int paintInCell(QPainter *painter, const QRect &cell, int textWidth);
};
