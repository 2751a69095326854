#pragma once

#include <string>
#include <vector>

// The table of a statement that a column it names belongs to, for telling
// which table lacks a column SQLite could not find. column is as SQLite
// names it: "ZTEXT", or qualified by a table or an alias, "M.ZTEXT". A
// qualified column belongs to the table its qualifier names; an unqualified
// one to the first table of the select it appears in. Empty when the
// statement names no such table or no such column.
std::string TableOfColumn(const std::string &sql, const std::string &column);

// The tables a statement reads (after FROM and JOIN), each once, in order.
std::vector<std::string> TablesOf(const std::string &sql);
