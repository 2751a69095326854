#pragma once

#include <QCoreApplication>
#include <QPixmap>
#include <QString>

class QAbstractItemView;
class QAbstractProxyModel;
class QAccessibleEvent;
class QFont;
class QModelIndex;
class QPainter;
class QRect;

// What a tile or a row shows for a file the backup does not hold: a mark
// and the words "Not in the backup", so that it does not pass for a picture
// or a file that is there. The record stays tickable; the models' accessible
// description says the same. After a scan that met a damaged Manifest.db
// (DeviceParser::manifestDamaged) the backup may hold the file all the
// same: the words say then that it could not be looked up.
class AbsentFileMark
{
    Q_DECLARE_TR_FUNCTIONS(AbsentFileMark)

public:
    // The words painted.
    static QString text();
    // What assistive tools read of the tile or row.
    static QString description();
    static QPixmap picture();
    // The narrowest width, at most width, at which words in font take no
    // more lines than they take at width (and at least lines): wrapped
    // there, the lines come out about even, never a word or a character
    // alone on the last.
    static int evenWidth(const QFont &font, const QString &words, int width, int lines);

    // In a tile's picture area: the file kind's placeholder faded, the mark
    // on its corner, the words under it on up to three lines of about one
    // length (never a word or character alone on the last).
    static void paintOnTile(QPainter *painter, const QRect &area, const QPixmap &placeholder);
    // At the right end of a table cell, whole: in the painter's font, else
    // smaller, else smaller on two even lines, so that the cell's own text
    // (textWidth wide on one line) stays whole where the cell can hold
    // both, and keeps some room where it cannot; returns the width it took,
    // so the cell's own text stops short of it.
    static int paintInCell(QPainter *painter, const QRect &cell, int textWidth);
    // The same for a mark of another kind: its picture and words.
    static int paintInCell(QPainter *painter, const QRect &cell, int textWidth, const QPixmap &mark,
                           const QString &words);

    // From now on, each item of view whose description changes in the
    // proxy's source model (dataChanged naming Qt::AccessibleDescriptionRole)
    // is told to assistive tools: a screen reader that read a row before its
    // file was found missing hears that it is.
    static void announceChanges(QAbstractItemView *view, QAbstractProxyModel *proxy);
    // Tells assistive tools that the description of view's item changed.
    static void tellDescriptionChanged(QAbstractItemView *view, const QModelIndex &index);
    // Tests hear each announcement here, whether or not an assistive tool
    // listens (Qt tells none while none does, and none on the offscreen
    // platform); null stops.
    using Listener = void (*)(QAccessibleEvent *event);
    static void setListener(Listener listener);
};
