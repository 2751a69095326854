#include "statementtables.h"

#include <gtest/gtest.h>

// The table a column SQLite could not find belongs to, as the reason of a
// category read in part names it.
TEST(StatementTables, AColumnBelongsToTheTableItsSelectReads)
{
    const std::string members = "select (select ZCONTACTJID from ZWACHATSESSION where Z_PK = "
                                "ZWAGROUPMEMBER.ZCHATSESSION)as GNAME,ZMEMBERJID from ZWAGROUPMEMBER";
    const std::string messages =
        "SELECT M.Z_PK, M.ZGROUPEVENTTYPE, G.ZMEMBERJID AS groupmember, S.ZPARTNERNAME AS sessionname FROM "
        "ZWAMESSAGE AS M LEFT JOIN ZWAGROUPMEMBER AS G ON M.ZGROUPMEMBER = G.Z_PK LEFT JOIN ZWAPROFILEPUSHNAME AS C "
        "ON groupmember = C.ZJID LEFT JOIN ZWACHATSESSION AS S ON S.Z_PK = M.ZCHATSESSION ";
    const std::string photos = "select ZGENERICASSET.[Z_PK] as id, ZDIRECTORY as path, ZTRASHEDDATE + 0 from "
                               "ZGENERICASSET where name is not null and ZKIND = 0 order by date desc;";
    struct Case
    {
        std::string sql;
        std::string column; // as SQLite's message names it
        std::string table;
    };
    const std::vector<Case> cases = {
        {members, "ZCONTACTJID", "ZWACHATSESSION"},
        {members, "ZMEMBERJID", "ZWAGROUPMEMBER"},
        {messages, "M.ZGROUPEVENTTYPE", "ZWAMESSAGE"},
        {messages, "S.ZPARTNERNAME", "ZWACHATSESSION"},
        {messages, "g.ZMEMBERJID", "ZWAGROUPMEMBER"},
        {photos, "ZGENERICASSET.ZKIND", "ZGENERICASSET"},
        {photos, "ZTRASHEDDATE", "ZGENERICASSET"},
        {photos, "ZKIND", "ZGENERICASSET"},
        {"SELECT a FROM t WHERE b = 'x FROM y'", "b", "t"},
        {"SELECT ZFILESIZE FROM ZWAMEDIAITEM, ZWAMESSAGE AS W WHERE W.ZMEDIAITEM = ZWAMEDIAITEM.Z_PK", "W.ZMEDIAITEM",
         "ZWAMESSAGE"},
        {"SELECT c FROM main.t", "main.t.c", "t"},
        {"SELECT q.c FROM t", "q.c", ""},
        {"SELECT 1", "c", ""},
        // A column the statement never names (a view's own) belongs to none of its tables.
        {"SELECT x FROM t", "zz", ""},
        // Unqualified in WHERE after joins: the select's first table, not the last joined one.
        {"SELECT m.a FROM message AS m LEFT JOIN handle AS h ON m.h = h.ROWID LEFT JOIN chat_join AS de ON "
         "de.id = m.ROWID WHERE text is not null",
         "text", "message"},
        {"SELECT a, (SELECT b FROM u) AS x FROM t", "a", "t"},
        {"SELECT a FROM t UNION SELECT a FROM u WHERE c = 1", "c", "u"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TableOfColumn(c.sql, c.column), c.table) << c.sql << " / " << c.column;
}
