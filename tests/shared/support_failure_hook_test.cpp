// The failure hook's matcher for inserts: it must fire on the statements that
// add rows to one table, in every form the code writes them, and on no other
// table whose name begins the same; else a transaction test fails the wrong
// statement and passes for the wrong reason.
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(InsertsIntoTest, MatchesOnlyTheNamedTable)
{
    const struct {
        const char *sql;
        bool matches;
    } cases[] = {
        {"INSERT INTO DTeklif(MID, SIRA) VALUES (?, ?)", true},         // a row at a time
        {"INSERT INTO DTeklif (MID, SIRA) VALUES (?, ?), (?, ?)", true},  // many rows
        {"COPY DTeklif (MID, SIRA) FROM STDIN", true},                  // PostgreSQL's many rows
        {"INSERT INTO DTeklifRev (REV_NO, MID) SELECT ?, MID FROM DTeklif WHERE MID = ?", false},
        {"COPY DTeklifRev (REV_NO, MID) FROM STDIN", false},
        {"INSERT INTO MTeklif(RID) VALUES (?)", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ostrivo::test::insertsInto(QString::fromLatin1(c.sql), QStringLiteral("DTeklif")), c.matches)
            << c.sql;
}

} // namespace
