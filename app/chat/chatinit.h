#pragma once

#include <QString>

// Makes the chat views ready: registers their QML documents
// ("qrc:/qml/..."), their QML types ("VxRecover", "VxLineRecover" and
// "VxWaRecover" 1.0) and the accessibility factory of QQuickWidget.
// Idempotent; the pages' registration and the chat tests call it once the
// QApplication exists, and each chat view does too.
void initChat();

// Qt Quick's back end, chosen once before the first chat view's scene: the
// scenes draw in software where no OpenGL context can be made (offscreen, a
// bare X server) or OpenGL itself draws in software, unless the user chose a
// back end. Left to the first chat view: making a context loads the OpenGL
// libraries, which the program's start does not need. Waits for the steps
// prepareQuickBackend() has begun.
void selectQuickBackend();

// Whether DEVICES holds a graphics device's node (a DRM card or render node,
// or NVIDIA's control device): without one, OpenGL can only draw in software,
// and the choice is made without loading a driver.
bool hasGraphicsDevice(const QString &devices = QStringLiteral("/dev"));

// Whether the scenes draw in software whatever a probe would find: the user
// chose Qt Quick's software back end, or chose none and DEVICES holds no
// graphics device. Known without loading a driver.
bool drawsInSoftwareOnly(const QString &devices = QStringLiteral("/dev"));

// The same choice a step at a time, its slow parts on pool threads: true
// once it is made; false while a step runs, to be called again later.
bool prepareQuickBackend();

// Loads the Qt Quick modules the panes import (their plugins load once per
// process) on the QML loader's thread, with an engine of its own that it
// discards: true once they are loaded; false while the loader works, to be
// called again later. The scan-result page calls it before it builds the
// message view.
bool loadQuickModules();
