/*
 * Produces the words the command-line tools print for a category the engine could not scan, and
 * the exit code that follows. Reason first asks LackedPartsOf whether the lacking list names
 * tables or columns, and if so lists them. Otherwise it maps the error code to a fixed sentence.
 * Told adds whether the rest of the category was read, and IsBackupError with ExitCode let a
 * folder-wide failure outrank a per-category one.
 */
#include "scanerror.h"

#include "idbexecutor.h"
#include "lackedparts.h"

namespace ScanError
{
    std::string Reason(int error, const std::string &table, const std::vector<std::string> &lacking)
    {
        const LackedParts parts = LackedPartsOf(error, table, lacking);
        if (parts != LackedParts::Unnamed) {
            std::string names;
            // Inserts ", " only between names, so {"T", "T.C"} gives "T, T.C".
            for (const std::string &name : lacking)
                names += (names.empty() ? "" : ", ") + name;
            const char *what = parts == LackedParts::TablesAndColumns ? "tables and columns"
                             : parts == LackedParts::Tables           ? "tables"
                                                                      : "columns";
            return std::string("a database it needs lacks ") + what + " it reads: " + names;
        }
        // Reached only when LackedPartsOf returns Unnamed. The two lack errors name the table only
        // when one is given.
        switch (error) {
        case DBERROR_LOCKED: return "a database it needs stayed locked by another program";
        case DBERROR_UNREADABLE: return "a database it needs cannot be opened or read";
        case DBERROR_NOT_A_DATABASE: return "a file it needs is not a database (scrambled or encrypted)";
        case DBERROR_MALFORMED: return "a database it needs is damaged (truncated or malformed)";
        case DBERROR_NO_TABLES:
            return table.empty() ? "a database it needs lacks its tables" : "a database it needs lacks its table " + table;
        case DBERROR_NO_BACKUP: return "the backup folder does not exist or cannot be read";
        case DBERROR_NO_MANIFEST: return "the backup's Manifest.db is missing or cannot be read";
        case DBERROR_MANIFEST_DAMAGED: return "the backup's Manifest.db is damaged: files it lists could not be looked up";
        case DBERROR_NO_COLUMNS:
            return table.empty() ? "a database it needs lacks columns of its tables"
                                 : "a database it needs lacks columns of its table " + table;
        // An unknown code is shown by its number, e.g. "error 99".
        default: return "error " + std::to_string(error);
        }
    }

    std::string Told(int error, const std::string &table, bool inPart, const std::vector<std::string> &lacking)
    {
        return std::string(inPart ? "could not be read in full: " : "could not be read: ") +
               Reason(error, table, lacking);
    }

    bool IsBackupError(int error)
    {
        return error == DBERROR_NO_BACKUP || error == DBERROR_NO_MANIFEST;
    }

    int ExitCode(bool anyError, bool backupError)
    {
        // A backup error wins: backupError true gives NoBackup whatever anyError is; (true, false)
        // gives SomeCategoryFailed; (false, false) gives 0.
        return backupError ? NoBackup : anyError ? SomeCategoryFailed : 0;
    }
}
