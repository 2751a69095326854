#pragma once

#include <QPixmap>
#include <QString>

// One of the program's own PNGs (":/Images/…"), read as a PNG. A reader
// left to guess, as style sheets' pictures and QPixmap(path) are, asks every
// image plugin installed whether it reads the file, loading them all: the
// start's pictures are read this way so that it loads none.
QPixmap ownPng(const QString &path);

// Loads the image plugins' libraries on a worker, so that the first picture
// read by guessing (a dialog's or a page's style sheet) finds them loaded
// instead of loading them all on the GUI thread. Called once the window has
// shown, beside nothing it waits for.
void preloadImagePlugins();
