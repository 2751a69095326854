#pragma once

#include <QString>
#include <QStringList>

namespace DeviceData {

// Why the scan could not read a category, or not in full: the engine's
// reason (a DBExecutorError), the table it names, whether the rest of the
// category was read, every table ("T") and column ("T.C") its databases
// lack, and for a damaged Manifest.db the pages of it that could not be
// read (0 when not known).
struct CategoryError
{
    CategoryError(int code = 0, const QString &table = QString(), bool inPart = false,
                  const QStringList &lacking = QStringList())
        : code(code)
        , table(table)
        , inPart(inPart)
        , lacking(lacking)
    {
    }

    int code;
    QString table;
    bool inPart;
    QStringList lacking;
    quint64 unreadablePages = 0;

    bool operator==(const CategoryError &other) const
    {
        return code == other.code && table == other.table && inPart == other.inPart && lacking == other.lacking &&
               unreadablePages == other.unreadablePages;
    }
    bool operator!=(const CategoryError &other) const { return !(*this == other); }
};

} // namespace DeviceData
