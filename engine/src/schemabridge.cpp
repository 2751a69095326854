#include "schemabridge.h"

#include <sqlite3.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace
{
    std::vector<std::string> namesIn(const std::string &list)
    {
        std::vector<std::string> names;
        std::istringstream words(list);
        for (std::string word; words >> word;)
            names.push_back(word);
        return names;
    }

    bool sameName(const std::string &a, const std::string &b)
    {
        return sqlite3_stricmp(a.c_str(), b.c_str()) == 0;
    }

    bool contains(const std::vector<std::string> &names, const std::string &name)
    {
        return std::any_of(names.begin(), names.end(), [&](const std::string &known) { return sameName(known, name); });
    }

    void addOnce(std::vector<std::string> &names, const std::string &name)
    {
        if (!contains(names, name))
            names.push_back(name);
    }

    std::string quoted(const std::string &name)
    {
        std::string text = "\"";
        for (char c : name)
            text += c == '"' ? std::string("\"\"") : std::string(1, c);
        return text + "\"";
    }

    // A table of the database itself; our own views live in "temp".
    bool hasTable(sqlite3 *db, const std::string &table)
    {
        return sqlite3_table_column_metadata(db, "main", table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr) == SQLITE_OK;
    }

    // Also true for the row id of a table that has one.
    bool hasColumn(sqlite3 *db, const std::string &table, const std::string &column)
    {
        return sqlite3_table_column_metadata(db, "main", table.c_str(), column.c_str(), nullptr, nullptr, nullptr,
                                             nullptr, nullptr) == SQLITE_OK;
    }

    // The declared columns of a table or view of one schema.
    std::vector<std::string> columnsOf(sqlite3 *db, const char *schema, const std::string &table)
    {
        std::vector<std::string> columns;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1, ?2)", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, schema, -1, SQLITE_STATIC);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                if (const auto *name = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)))
                    columns.emplace_back(name);
            }
        }
        sqlite3_finalize(statement);
        return columns;
    }

    bool isRowId(const std::string &column)
    {
        return sameName(column, "ROWID") || sameName(column, "OID") || sameName(column, "_ROWID_");
    }

    bool isWholeNumber(const std::string &text)
    {
        const size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
        return text.size() > digits && std::all_of(text.begin() + std::ptrdiff_t(digits), text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
    }

    // A column of a read, with what it reads as where its table lacks it:
    // "NULL", or the neutral number of a column the statement only filters on.
    struct Term
    {
        std::string column;
        std::string value;
    };

    void addOnce(std::vector<Term> &terms, const Term &term)
    {
        const auto known = std::find_if(terms.begin(), terms.end(),
                                        [&](const Term &other) { return sameName(other.column, term.column); });
        if (known == terms.end())
            terms.push_back(term);
        else if (known->value == "NULL")
            known->value = term.value; // a neutral number is never lost to another read's NULL
    }

    std::vector<Term> termsOf(const TableRead &read)
    {
        std::vector<Term> terms;
        for (const std::string &column : namesIn(read.needed + " " + read.optional))
            addOnce(terms, {column, "NULL"});
        for (const std::string &pair : namesIn(read.neutral)) {
            const size_t equals = pair.find('=');
            const std::string value = equals == std::string::npos ? std::string() : pair.substr(equals + 1);
            addOnce(terms, {pair.substr(0, equals), isWholeNumber(value) ? value : "NULL"});
        }
        return terms;
    }

    std::vector<std::string> columnsOf(const TableRead &read)
    {
        std::vector<std::string> columns;
        for (const Term &term : termsOf(read))
            columns.push_back(term.column);
        return columns;
    }

    // The text of the view that stands for a table on this connection, if any.
    std::string viewText(sqlite3 *db, const std::string &table)
    {
        std::string text;
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT sql FROM temp.sqlite_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE",
                               -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                if (const auto *sql = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)))
                    text = sql;
            }
        }
        sqlite3_finalize(statement);
        return text;
    }

    // What a view's text, as makeView writes it ("<value> AS "<column>""),
    // makes a column up as; NULL when it does not make it up.
    std::string madeUpValue(const std::string &view, const std::string &column)
    {
        const size_t at = view.find(" AS " + quoted(column));
        const size_t start = at == std::string::npos || at == 0 ? std::string::npos : view.rfind(' ', at - 1);
        if (start == std::string::npos)
            return "NULL";
        const std::string value = view.substr(start + 1, at - start - 1);
        return isWholeNumber(value) ? value : "NULL";
    }

    // The view that stands for one table: the table's own columns, its row
    // id where it has one that is read, and for each column it lacks what
    // that column reads as.
    bool makeView(sqlite3 *db, const std::string &table, const std::vector<Term> &read)
    {
        // Columns a view made before for another statement already gave, as it gave them.
        const std::string earlier = viewText(db, table);
        std::vector<Term> columns;
        for (const std::string &column : columnsOf(db, "temp", table))
            columns.push_back({column, madeUpValue(earlier, column)});
        for (const Term &term : read)
            addOnce(columns, term);

        std::string select;
        const auto add = [&](const std::string &term) { select += (select.empty() ? "" : ", ") + term; };
        std::string from;
        if (hasTable(db, table)) {
            const std::vector<std::string> own = columnsOf(db, "main", table);
            add("*");
            for (const Term &term : columns) {
                if (contains(own, term.column))
                    continue;
                if (hasColumn(db, table, term.column) && isRowId(term.column))
                    add("rowid AS " + quoted(term.column));
                else if (!hasColumn(db, table, term.column))
                    add(term.value + " AS " + quoted(term.column));
            }
            from = " FROM main." + quoted(table);
        } else {
            for (const Term &term : columns)
                add(term.value + " AS " + quoted(term.column));
            if (select.empty())
                add("NULL");
            from = " WHERE 0";
        }
        const std::string sql = "DROP VIEW IF EXISTS temp." + quoted(table) + "; CREATE TEMP VIEW " + quoted(table) +
                                " AS SELECT " + select + from + ";";
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
}

Lacking LackingOf(sqlite3 *db, const StatementReads &reads)
{
    Lacking lacking;
    for (size_t i = 0; i < reads.size(); ++i) {
        const TableRead &read = reads[i];
        const std::vector<std::string> needed = namesIn(read.needed);
        if (!hasTable(db, read.table)) {
            addOnce(lacking.names, read.table);
            lacking.needed = lacking.needed || i == 0 || !needed.empty();
            continue;
        }
        for (const std::string &column : needed) {
            if (!hasColumn(db, read.table, column)) {
                addOnce(lacking.names, read.table + "." + column);
                lacking.needed = true;
            }
        }
        // The optional and filtering columns: they read as empty or neutral.
        for (const std::string &column : columnsOf(read)) {
            if (!contains(needed, column) && !hasColumn(db, read.table, column))
                addOnce(lacking.names, read.table + "." + column);
        }
    }
    return lacking;
}

bool BridgeSchema(sqlite3 *db, const StatementReads &reads)
{
    for (const TableRead &read : reads) {
        const std::vector<Term> terms = termsOf(read);
        const bool lacksSome = !hasTable(db, read.table) || std::any_of(terms.begin(), terms.end(), [&](const Term &term) {
                                   return !hasColumn(db, read.table, term.column);
                               });
        if (lacksSome && !makeView(db, read.table, terms))
            return false;
    }
    return true;
}

int ClosestAlternative(sqlite3 *db, const std::vector<const StatementReads *> &alternatives, Lacking &lacking)
{
    int chosen = -1;
    int least = -1;
    std::vector<Lacking> found;
    for (const StatementReads *reads : alternatives)
        found.push_back(reads ? LackingOf(db, *reads) : Lacking {});
    // An alternative whose own table is there fits better than one whose
    // table is missing, then the one that lacks fewer parts.
    const auto misfit = [&](size_t i) {
        const bool ownTable = !contains(found[i].names, alternatives[i]->empty() ? "" : alternatives[i]->front().table);
        return std::make_pair(ownTable ? 0 : 1, found[i].names.size());
    };
    for (size_t i = 0; i < found.size(); ++i) {
        if (!alternatives[i])
            continue;
        const auto fewer = [&](int than) { return than < 0 || misfit(i) < misfit(size_t(than)); };
        if (!found[i].needed && fewer(chosen))
            chosen = int(i);
        if (fewer(least))
            least = int(i);
    }
    const int told = chosen >= 0 ? chosen : least;
    lacking = told >= 0 ? found[size_t(told)] : Lacking {};
    return chosen;
}
