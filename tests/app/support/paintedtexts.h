#pragma once

#include <QSize>
#include <QStringList>

#include <functional>

class QPainter;
class QWidget;

// The texts a widget and its children draw, in the order drawn: every
// string their painting hands to QPainter (labels, buttons, item
// delegates, custom-painted controls), as a line or a run of a line.
// Nothing is drawn on screen; hidden children draw nothing; graphics
// effects (shadows) are left out while it reads. What QML scenes and
// pictures show is not text here.
QStringList paintedTexts(QWidget *widget);

// The lines of text that paint draws on a device of size, top to bottom:
// the runs drawn on one baseline, joined left to right (a line drawn in two
// fonts, one script each, is one line here). With keep, only the runs it
// accepts (the pieces of one text, say, beside others on their baseline).
QStringList paintedLines(const QSize &size, const std::function<void(QPainter *)> &paint,
                         const std::function<bool(const QString &run)> &keep = {});
