/*
 * Turns ProgramLayout's folders, found from the running program's folder, into QStrings. The path
 * crosses as bytes in the file-system encoding, so a name that is not UTF-8 comes back unchanged.
 */
#include "programfolders.h"

#include "programlayout.h"

#include <QCoreApplication>
#include <QFile>

namespace
{
    QString shipped(ProgramLayout::Kind kind)
    {
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath());
        return QFile::decodeName(QByteArray::fromStdString(ProgramLayout::folder(program.toStdString(), kind)));
    }
}

QString ProgramFolders::helpers()
{
    return shipped(ProgramLayout::Kind::Helpers);
}

QString ProgramFolders::libraries()
{
    return shipped(ProgramLayout::Kind::Libraries);
}

QString ProgramFolders::data()
{
    return shipped(ProgramLayout::Kind::Data);
}
