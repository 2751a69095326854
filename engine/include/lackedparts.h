#pragma once

#include "idbexecutor.h"

#include <string>
#include <vector>

// What a category's error names as lacking, as every caller tells it: the
// program's window and the command-line tools word the sentence each in its
// own language, from this one classification.
enum class LackedParts
{
    Unnamed, // told by the error alone: not a lacking one, nothing named, or only the table it names
    Tables,
    Columns,
    TablesAndColumns
};

// Of a DBExecutorError, the table it names and the tables ("T") and
// columns ("T.C") the database lacks.
inline LackedParts LackedPartsOf(int error, const std::string &table, const std::vector<std::string> &lacking)
{
    const bool lacks = error == DBERROR_NO_TABLES || error == DBERROR_NO_COLUMNS;
    if (!lacks || lacking.empty() || (lacking.size() == 1 && lacking.front() == table))
        return LackedParts::Unnamed;
    bool tables = false;
    bool columns = false;
    for (const std::string &name : lacking)
        (name.find('.') == std::string::npos ? tables : columns) = true;
    return tables && columns ? LackedParts::TablesAndColumns : tables ? LackedParts::Tables : LackedParts::Columns;
}
