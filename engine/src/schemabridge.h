#pragma once

#include <string>
#include <vector>

struct sqlite3;

// What a statement reads of one table. Columns are names separated by
// blanks, spelt as the statement spells them; "ROWID" is the row id.
struct TableRead
{
    std::string table;
    // Columns without which a row is no record: a database that lacks one of
    // them, or lacks a table that has some, leaves the statement unread.
    std::string needed;
    // Columns that read as empty (NULL) where the table lacks them.
    std::string optional;
    // Columns the statement only filters on, each with the whole number that
    // hides nothing ("hide_attachment=0"): where the table lacks one it reads
    // as that number, so no row is left out that the database does not hide.
    std::string neutral = {};
};

// Every table a statement reads, the table its rows come from first: that
// one is needed whatever its columns. Another table without needed columns
// reads as an empty one where the database lacks it: a join then finds
// nothing in it, and the rows are still given.
using StatementReads = std::vector<TableRead>;

// A statement with what it reads.
struct ReadStatement
{
    std::string sql;
    StatementReads reads;
};

// What a database lacks of a statement's reads: tables ("T") and columns
// ("T.C"), named as the reads name them, each once, in their order.
struct Lacking
{
    std::vector<std::string> names;
    bool needed = false; // a needed table or column among them: the statement cannot be read
};

Lacking LackingOf(sqlite3 *db, const StatementReads &reads);

// Lets the statement of reads prepare as it is written on a database that
// lacks optional parts of them: each lacking table becomes an empty one and
// each lacking column NULL (a filtering one its neutral number), through
// temporary views of the tables' names on this connection alone (the
// database itself is never written). Views made before for other statements
// of the connection keep their columns and what those read as. False when a
// view could not be made.
bool BridgeSchema(sqlite3 *db, const StatementReads &reads);

// Of alternative statements for several schemas of one database, none of
// which prepared as written: the index of the one to read through a bridge,
// of those whose database lacks nothing they need the one that fits best
// (its own table there, then the fewest parts lacking, then the first); -1
// when each lacks something it needs. lacking gets what the chosen one
// lacks, or when none can be chosen what the best fitting one lacks.
int ClosestAlternative(sqlite3 *db, const std::vector<const StatementReads *> &alternatives, Lacking &lacking);
