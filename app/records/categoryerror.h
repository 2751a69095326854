#pragma once

#include <QString>

namespace DeviceData {

// Why the scan could not read a category, or not in full: the engine's
// reason (a DBExecutorError), the table it names, and whether the rest of
// the category was read.
struct CategoryError
{
    int code = 0;
    QString table;
    bool inPart = false;

    bool operator==(const CategoryError &other) const
    {
        return code == other.code && table == other.table && inPart == other.inPart;
    }
    bool operator!=(const CategoryError &other) const { return !(*this == other); }
};

} // namespace DeviceData
