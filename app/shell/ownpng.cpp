/*
 * Reads the program's PNGs without probing image plugins, and loads the installed image plugins
 * early on a worker thread.
 */
#include "ownpng.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QPluginLoader>
#include <QThreadPool>

QPixmap ownPng(const QString &path)
{
    QImageReader reader(path, "png");
    // With detection off the reader uses the PNG handler alone; a failed read gives a null pixmap.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void preloadImagePlugins()
{
    QStringList files;
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        const QDir plugins(folder + QStringLiteral("/imageformats"));
        for (const QString &name : plugins.entryList(QDir::Files))
            files << plugins.filePath(name);
    }
    QThreadPool::globalInstance()->start([files] {
        for (const QString &file : files)
            QPluginLoader(file).load();
    });
}
