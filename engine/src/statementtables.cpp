/*
 * Finds the tables a SQL statement reads, and the table a column belongs to, with a light
 * tokenizer instead of a parser. tokensOf turns the text into names, one placeholder token for
 * each string literal or number, and single punctuation characters, each tagged with its
 * parenthesis depth. tableRefsOf scans those tokens for FROM and JOIN lists and maps the position
 * of each table's name to its table, alias and depth. Because a std::map keeps positions in order,
 * both TableOfColumn and TablesOf see the tables in statement order.
 */
#include "statementtables.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace
{
    // A string literal is kept as the text "'", a number as "0", and any other character as
    // itself, so none of them can pass for a name.
    struct Token
    {
        std::string text; // a name without its brackets or quotes
        bool name = false;
        bool bare = false; // a name written without quotes: it may be a keyword
        int depth = 0;     // parentheses open before it
    };

    // Compares names case-insensitively byte by byte; names of different lengths never match.
    bool sameName(const std::string &a, const std::string &b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }

    bool isKeyword(const Token &token, const char *keyword)
    {
        // Only unquoted names count as keywords, so a quoted "WHERE" stays a name.
        return token.bare && sameName(token.text, keyword);
    }

    // Words that follow a table where an alias could stand.
    bool endsTableName(const Token &token)
    {
        static const char *const words[] = {"WHERE", "LEFT",  "RIGHT",  "FULL",   "INNER",     "OUTER",  "CROSS",
                                            "NATURAL", "JOIN", "ON",    "USING",  "GROUP",     "ORDER",  "LIMIT",
                                            "UNION", "EXCEPT", "INTERSECT", "HAVING", "WINDOW", "INDEXED", "NOT"};
        return std::any_of(std::begin(words), std::end(words), [&](const char *word) { return isKeyword(token, word); });
    }

    bool startsName(char c)
    {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    }

    bool continuesName(char c)
    {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
    }

    std::vector<Token> tokensOf(const std::string &sql)
    {
        std::vector<Token> tokens;
        int depth = 0;
        size_t i = 0;
        while (i < sql.size()) {
            const char c = sql[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c == '\'') {
                // A string; '' inside it is one quote.
                for (++i; i < sql.size(); ++i) {
                    if (sql[i] != '\'')
                        continue;
                    // A doubled quote is skipped as part of the string, so 'it''s' stays one
                    // token.
                    if (i + 1 < sql.size() && sql[i + 1] == '\'')
                        ++i;
                    else
                        break;
                }
                ++i;
                tokens.push_back({"'", false, false, depth});
            } else if (c == '"' || c == '[' || c == '`') {
                const char close = c == '[' ? ']' : c;
                // A name whose closing quote or bracket is missing runs to the end of the text.
                const size_t end = std::min(sql.find(close, i + 1), sql.size());
                tokens.push_back({sql.substr(i + 1, end - i - 1), true, false, depth});
                i = end + 1;
            } else if (startsName(c)) {
                const size_t start = i;
                while (i < sql.size() && continuesName(sql[i]))
                    ++i;
                tokens.push_back({sql.substr(start, i - start), true, true, depth});
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                // Letters and dots are taken into the number, so 1.5e3 becomes a single "0" token.
                while (i < sql.size() && (continuesName(sql[i]) || sql[i] == '.'))
                    ++i;
                tokens.push_back({"0", false, false, depth});
            } else {
                // A closing parenthesis is tagged with the depth after it closes, and an opening
                // one with the depth before it opens, so both carry the depth outside them; depth
                // never drops below zero.
                if (c == ')')
                    depth = std::max(0, depth - 1);
                tokens.push_back({std::string(1, c), false, false, depth});
                if (c == '(')
                    ++depth;
                ++i;
            }
        }
        return tokens;
    }

    struct TableRef
    {
        std::string table;
        std::string alias;
        int depth = 0;
    };

    // The tables after FROM and JOIN, by the position of their name.
    std::map<size_t, TableRef> tableRefsOf(const std::vector<Token> &tokens)
    {
        std::map<size_t, TableRef> refs;
        const size_t count = tokens.size();
        for (size_t i = 0; i < count; ++i) {
            const bool from = isKeyword(tokens[i], "FROM");
            if (!from && !isKeyword(tokens[i], "JOIN"))
                continue;
            size_t at = i + 1;
            // Stops at the first token that is not a name, so "FROM (SELECT ...)" records no table
            // at the outer level.
            while (at < count && tokens[at].name) {
                TableRef ref {tokens[at].text, {}, tokens[i].depth};
                size_t next = at + 1;
                // For "main.message" the ref keeps "message", but it is keyed at the position of
                // "main".
                if (next + 1 < count && tokens[next].text == "." && tokens[next + 1].name) {
                    ref.table = tokens[next + 1].text; // schema.table
                    next += 2;
                }
                if (next + 1 < count && isKeyword(tokens[next], "AS") && tokens[next + 1].name) {
                    ref.alias = tokens[next + 1].text;
                    next += 2;
                } else if (next < count && tokens[next].name && !endsTableName(tokens[next])) {
                    ref.alias = tokens[next].text;
                    ++next;
                }
                refs[at] = ref;
                // "FROM a, b": the next table of the same list.
                if (!from || next + 1 >= count || tokens[next].text != "," || tokens[next].depth != tokens[i].depth)
                    break;
                at = next + 1;
            }
        }
        return refs;
    }
}

std::string TableOfColumn(const std::string &sql, const std::string &column)
{
    const std::vector<Token> tokens = tokensOf(sql);
    const std::map<size_t, TableRef> refs = tableRefsOf(tokens);

    // "table.column", or "schema.table.column": the qualifier is the part before the last dot.
    const size_t dot = column.rfind('.');
    if (dot != std::string::npos) {
        const size_t before = dot == 0 ? std::string::npos : column.rfind('.', dot - 1);
        const size_t start = before == std::string::npos ? 0 : before + 1;
        const std::string qualifier = column.substr(start, dot - start);
        // Aliases are matched before table names, so an alias that spells another table's name
        // wins.
        for (const auto &[at, ref] : refs)
            if (sameName(ref.alias, qualifier))
                return ref.table;
        for (const auto &[at, ref] : refs)
            if (sameName(ref.table, qualifier))
                return ref.table;
        return {};
    }

    // Where the column stands unqualified; its select's FROM follows it
    // (a column of the select list) or comes before it (one of WHERE, ON):
    // the select's first table, which a column without a qualifier belongs
    // to in the statements of the scan.
    size_t place = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i) {
        // Takes the first occurrence that is not preceded by a dot, because a name after a dot is
        // itself qualified.
        if (tokens[i].name && sameName(tokens[i].text, column) && (i == 0 || tokens[i - 1].text != ".")) {
            place = i;
            break;
        }
    }
    if (place == tokens.size())
        return {};
    const int depth = tokens[place].depth;
    const auto nextSelect = [&](size_t i) { return tokens[i].depth == depth && isKeyword(tokens[i], "SELECT"); };
    // Looks forward first, within the column's depth and up to the next SELECT at that depth: in
    // "SELECT ZTEXT FROM message" this finds message.
    for (size_t i = place; i < tokens.size() && tokens[i].depth >= depth && !nextSelect(i); ++i) {
        const auto ref = refs.find(i);
        if (ref != refs.end() && ref->second.depth == depth)
            return ref->second.table;
    }
    std::string first;
    // Looks backward from the column and keeps overwriting first, so the earliest table of the
    // select wins. In "SELECT a FROM t JOIN u ON ZTEXT=1" the forward pass finds nothing; this
    // pass meets u and then t, and returns t.
    for (size_t i = place + 1; i-- > 0 && tokens[i].depth >= depth;) {
        if (nextSelect(i))
            break;
        const auto ref = refs.find(i);
        if (ref != refs.end() && ref->second.depth == depth)
            first = ref->second.table;
    }
    return first;
}

std::vector<std::string> TablesOf(const std::string &sql)
{
    std::vector<std::string> tables;
    for (const auto &placed : tableRefsOf(tokensOf(sql))) {
        const TableRef &ref = placed.second;
        // Duplicates are compared case-insensitively and the first spelling is kept.
        const bool known = std::any_of(tables.begin(), tables.end(),
                                       [&](const std::string &table) { return sameName(table, ref.table); });
        if (!known)
            tables.push_back(ref.table);
    }
    return tables;
}
