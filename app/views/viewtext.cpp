/*
 * Turns device text into HTML that rich-text renderers show as written, and lays out and draws
 * such HTML for the detail panes. marked and markedLines build the HTML, layOutValue puts it into
 * a QTextDocument at a given width, and drawClipped paints that document inside a rectangle.
 */
#include "viewtext.h"

#include "formatutils.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

namespace ViewText {

void drawClipped(QPainter *painter, QTextDocument &document, const QRect &rect)
{
    // Saved and restored so that the translation and the clip stay out of the caller's later
    // drawing.
    painter->save();
    painter->translate(rect.topLeft());
    painter->setClipRect(QRect(QPoint(0, 0), rect.size()));
    document.drawContents(painter);
    painter->restore();
}

QString marked(const QString &raw, const QString &keyword)
{
    // Needed: an empty keyword would be found at done each time, and the loop would never move on.
    if (keyword.isEmpty())
        return raw.toHtmlEscaped();
    const QString colour = QString::fromLatin1(HighlightColour);
    QString out;
    int done = 0;
    // Searching raw rather than the escaped text keeps matches out of entities such as &amp;.
    for (int hit = raw.indexOf(keyword, 0, Qt::CaseInsensitive); hit >= 0;
         hit = raw.indexOf(keyword, done, Qt::CaseInsensitive)) {
        out += raw.mid(done, hit - done).toHtmlEscaped();
        const QString match = raw.mid(hit, keyword.size()).toHtmlEscaped();
        out += highlightKeyword(match, match, colour);
        // Matches never overlap: keyword "aa" in "aaaa" gives two matches, at 0 and 2.
        done = hit + keyword.size();
    }
    return out + raw.mid(done).toHtmlEscaped();
}

QString markedLines(const QString &raw, const QString &keyword)
{
    QStringList lines = raw.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = marked(line, keyword);
    return lines.join(QStringLiteral("<br>"));
}

void layOutValue(QTextDocument &document, const QString &html, const QColor &colour, const QFont &font, int width,
                 Qt::Alignment alignment)
{
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption textOption = document.defaultTextOption();
    textOption.setAlignment(alignment);
    // Wrapping anywhere breaks a long number that has no spaces.
    textOption.setWrapMode(QTextOption::WrapAnywhere);
    document.setDefaultTextOption(textOption);
    document.setHtml(QStringLiteral("<font color=\"%1\">%2</font>").arg(colour.name(), html));
    document.setTextWidth(width);
}

QString toolTip(const QString &raw)
{
    if (!Qt::mightBeRichText(raw))
        return raw;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(raw.toHtmlEscaped());
}

QString labelText(const QString &label)
{
    //: A label before its value in a detail pane (the value follows). Write
    //: the separator as your language does.
    return QCoreApplication::translate("QObject", "%1: ").arg(label);
}

} // namespace ViewText
