// The update script that gives an older database the references of the
// creation script: lines to their document, deliveries to a line of their
// order. It names the rows that refer to nothing and changes nothing while
// they are there.
#include "support/TestDatabase.h"

#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"

using namespace ostrivo;

namespace {

using ReferencesTest = test::EngineTest;

TEST_P(ReferencesTest, UpdateScriptNamesRowsThatReferToNothingAndThenAddsTheReferences)
{
    // The script path is built from the dialect's script folder, so each engine runs its own
    // version of referential_integrity.sql.
    auto update = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/%1/referential_integrity.sql")
                                         .arg(db::makeDialect(engine())->scriptFolder()));
    ASSERT_TRUE(update.ok()) << update.message().toStdString();
    // The older schema: no references.
    if (engine() == db::Engine::PostgreSQL) {
        // To imitate the older schema, PostgreSQL loses its four foreign keys, while SQLite only
        // turns enforcement off for the session so the rows below can refer to nothing.
        ASSERT_TRUE(db::runScript(*db, QStringLiteral(
                                           "ALTER TABLE DTeslim DROP CONSTRAINT FK_DTeslim_DS_MRID;\n"
                                           "ALTER TABLE DTeslim DROP CONSTRAINT FK_DTeslim_S_MRID;\n"
                                           "ALTER TABLE DSparis DROP CONSTRAINT FK_DSparis_MID;\n"
                                           "ALTER TABLE DTeklif DROP CONSTRAINT FK_DTeklif_MID;"))
                        .ok());
    } else {
        ASSERT_TRUE(db->exec(QStringLiteral("PRAGMA foreign_keys = OFF")).ok());
    }
    // DTeklif 11 refers to header 9 and DSparis 21 to order 8, neither of which exists; the three
    // DTeslim rows get RIDs 1 to 3 in insertion order, and rows 2 and 3 are the two broken
    // deliveries.
    const QStringList rows = {
        "INSERT INTO MTeklif (RID) VALUES (1)",
        "INSERT INTO DTeklif (RID, MID) VALUES (10, 1)",
        "INSERT INTO DTeklif (RID, MID) VALUES (11, 9)",
        "INSERT INTO MSparis (RID) VALUES (2)",
        "INSERT INTO DSparis (RID, MID, MIKTAR) VALUES (20, 2, 5)",
        "INSERT INTO DSparis (RID, MID, MIKTAR) VALUES (21, 8, 5)",
        "INSERT INTO DTeslim (S_MRID, DS_MRID, MIKTAR) VALUES (2, 20, 3)",
        "INSERT INTO DTeslim (S_MRID, DS_MRID, MIKTAR) VALUES (2, 21, 1)",  // line of order 8
        "INSERT INTO DTeslim (S_MRID, DS_MRID, MIKTAR) VALUES (7, 20, 1)",  // no order 7
    };
    for (const QString &row : rows)
        ASSERT_TRUE(db->exec(row).ok()) << row.toStdString();
    // Enforcement comes back on SQLite before the script runs, so the script meets the same state
    // as a real older database.
    if (engine() == db::Engine::SQLite) {
        ASSERT_TRUE(db->exec(QStringLiteral("PRAGMA foreign_keys = ON")).ok());
    }
    // Counts every line and delivery together: 2 + 2 + 3 = 7 before any repair.
    auto total = [this] {
        return db->scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM DTeklif) + "
                                         "(SELECT COUNT(*) FROM DSparis) + (SELECT COUNT(*) FROM DTeslim)"))
            .value()
            .toInt();
    };

    const db::Status refused = db::runScript(*db, update.value());
    ASSERT_FALSE(refused.ok());
    const QString message = refused.message();
    // The message gives the number of broken rows, 4, and then each row with the reference values
    // that point nowhere; DTeklif 10 points at header 1, which exists, so it must not be named.
    for (const char *named : {"(4)", "DTeklif 11 (MID 9)", "DSparis 21 (MID 8)",
                              "DTeslim 2 (S_MRID 2, DS_MRID 21)", "DTeslim 3 (S_MRID 7, DS_MRID 20)"})
        EXPECT_TRUE(message.contains(QString::fromUtf8(named))) << named << " in " << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("DTeklif 10"))) << message.toStdString();
    EXPECT_EQ(total(), 7) << "nothing changed";

    // Removing DTeslim 2 and 3, DSparis 21 and DTeklif 11 leaves 1 + 1 + 1 = 3 rows, all with
    // valid references.
    for (const char *mend : {"DELETE FROM DTeslim WHERE RID > 1", "DELETE FROM DSparis WHERE RID = 21",
                             "DELETE FROM DTeklif WHERE RID = 11"})
        ASSERT_TRUE(db->exec(QString::fromLatin1(mend)).ok()) << mend;
    const db::Status updated = db::runScript(*db, update.value());
    ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
    EXPECT_EQ(total(), 3) << "every row kept";
    // The surviving delivery, DTeslim 1, still has its quantity of 3 after the script added the
    // references.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT MIKTAR FROM DTeslim WHERE DS_MRID = 20")).value().toInt(), 3);
    // Each insert refers to something missing: header 9, order 8, and order 1, which is absent
    // because MSparis holds only RID 2. Each insert runs inside a transaction and must be refused.
    for (const char *orphan : {"INSERT INTO DTeklif (RID, MID) VALUES (12, 9)",
                               "INSERT INTO DSparis (RID, MID) VALUES (22, 8)",
                               "INSERT INTO DTeslim (S_MRID, DS_MRID) VALUES (1, 20)"}) {
        const QString sql = QString::fromLatin1(orphan);
        EXPECT_FALSE(db->transaction([&] { return db->exec(sql).status(); }).ok()) << orphan;
    }
    EXPECT_TRUE(db::runScript(*db, update.value()).ok()) << "running it twice changes nothing";
    EXPECT_EQ(total(), 3);
    // After DTeslim 2 and 3 were deleted, a new delivery must get a RID above 3 rather than one of
    // the freed keys.
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO DTeslim (S_MRID, DS_MRID) VALUES (2, 20)")).ok());
    EXPECT_GT(db->scalar(QStringLiteral("SELECT MAX(RID) FROM DTeslim")).value().toInt(), 3)
        << "delivery keys of deleted rows are not given again";
}

OSTRIVO_INSTANTIATE_ENGINES(ReferencesTest);

} // namespace
