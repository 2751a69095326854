#pragma once

#include <string>

// The table of a statement that a column it names belongs to, for telling
// which table lacks a column SQLite could not find. column is as SQLite
// names it: "ZTEXT", or qualified by a table or an alias, "M.ZTEXT". A
// qualified column belongs to the table its qualifier names; an unqualified
// one to the table of the FROM clause of the select it appears in. Empty
// when the statement names no such table.
std::string TableOfColumn(const std::string &sql, const std::string &column);
