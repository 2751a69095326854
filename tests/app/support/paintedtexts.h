#pragma once

#include <QStringList>

class QWidget;

// The texts a widget and its children draw, in the order drawn: every
// string their painting hands to QPainter (labels, buttons, item
// delegates, custom-painted controls), as a line or a run of a line.
// Nothing is drawn on screen; hidden children draw nothing; graphics
// effects (shadows) are left out while it reads. What QML scenes and
// pictures show is not text here.
QStringList paintedTexts(QWidget *widget);
