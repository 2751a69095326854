#include "programfolders.h"

#include "installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{
    // The layout's folder when the program runs installed, else its own.
    QString shipped(const char *fromProgram)
    {
        const QString program = QCoreApplication::applicationDirPath();
        const QString folder = QDir::cleanPath(program + QLatin1Char('/') + QLatin1String(fromProgram));
        return QFileInfo(folder).isDir() ? folder : program;
    }
}

QString ProgramFolders::helpers()
{
    return shipped(QUENROW_HELPERS_FROM_PROGRAM);
}

QString ProgramFolders::libraries()
{
    return shipped(QUENROW_LIBRARIES_FROM_PROGRAM);
}

QString ProgramFolders::data()
{
    return shipped(QUENROW_DATA_FROM_PROGRAM);
}
