// The creation scripts: physical column order, text lengths, seeded rows, unique
// user names; the update script that adds the unique name to older databases.
#include "support/TestDatabase.h"

#include "shared/db/DatabaseCreator.h"
#include "shared/db/Dialect.h"
#include "shared/db/ScriptRunner.h"

#include <QSqlRecord>

using namespace ostrivo;
using ostrivo::db::Engine;

namespace {

using SchemaTest = test::EngineTest;

// Header columns in physical order, shared by MTeklif and MSparis; index 27 is FSERI, which the
// positional insert below sets.
const QStringList kHeaderColumns = {
    "RID", "FIRMA", "ILGILI", "UNVAN", "ADRES", "TELEFON", "FAKS", "FDRUMU", "KAYIT_TARIHI",
    "BITIS_TARIHI", "OPSIYON_GUN", "LISTE", "TESLIM_YERI", "TARMIN_TARIHI", "TOLERANS",
    "KISMI_SEVKIYAT", "NAKLIYE_BEDELI", "VADE", "EVRAKNO", "ACIKLAMA", "KDV_OR", "ALINAN_ODEME",
    "R_ID", "INS_USER", "INS_DATE", "UPDT_USER", "UPDT_DATE", "FSERI"};
// Line columns, shared by DTeklif and DSparis.
const QStringList kLineColumns = {"RID", "MID", "MARKA", "CINSI", "RENK", "AMB_UZUNLUGU",
                                  "MIKTAR", "BIRIM", "BIRIM_FIY", "ISK_OR", "ISK_TUT",
                                  "NET_FIY", "TUTAR"};

TEST_P(SchemaTest, TablesHaveTheirColumnsInPhysicalOrder)
{
    const QList<QPair<QString, QStringList>> expected = {
        {"MTeklif", kHeaderColumns},
        {"MSparis", kHeaderColumns},
        {"DTeklif", kLineColumns},
        {"DSparis", kLineColumns},
        {"DTeslim", {"RID", "S_MRID", "DS_MRID", "TARIH", "MIKTAR", "NET_FIYAT", "TUTAR"}},
        {"Firmalar",
         {"RID", "FIRMA", "ILGILI", "UNVAN", "ADRES", "TELEFON", "FAKS", "EPOSTA", "WEB"}},
        {"Stoklar",
         {"RID", "CINSI", "RENK", "KESIT", "FIYAT1", "FIYAT2", "FIYAT3", "ISKONTO"}},
        {"Markalar", {"RID", "MARKA"}},
        {"Renkler", {"RID", "RENK"}},
        {"Liste", {"RID", "LST"}},
        {"Users", {"RID", "USERNAME", "USERPASS"}},
        {"Titles", {"RID", "COMPANY", "COMPL", "ADRS_TEFX1", "ADRS_TEFX2", "WEBADR", "EMAIL"}},
        {"Deneme3",
         {"XMRID", "FIRMA", "ILGILI", "FDRUMU", "KAYIT_TARIHI", "BITIS_TARIHI", "OPSIYON_GUN",
          "LISTE", "TARMIN_TARIHI", "TOLERANS", "NAKLIYE_BEDELI", "VADE", "FSERI", "XTESDRM"}},
    };
    // QStringList equality compares element by element, so a column in the wrong position fails
    // the test just as a missing one does.
    for (const auto &[table, columns] : expected)
        EXPECT_EQ(test::catalogueColumns(*db, table), columns) << table.toStdString();
}

TEST_P(SchemaTest, TextLengthsAreEnforcedInCharacters)
{
    const QString sql = QStringLiteral("INSERT INTO Renkler (RENK) VALUES (?)");
    // Ş is U+015E, two bytes in UTF-8, so 20 of them pass only if the limit of 20 counts
    // characters, while 21 single-byte letters must be refused.
    EXPECT_TRUE(db->exec(sql, {QString(20, QChar(0x015E))}).ok()) << "20 × Ş fits";
    auto tooLong = db->exec(sql, {QString(21, QLatin1Char('A'))});
    EXPECT_FALSE(tooLong.ok());
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(tooLong.message().isEmpty());
}

TEST_P(SchemaTest, HeaderInsertedWithoutColumnListTakesPhysicalOrder)
{
    // One null for each of the 28 header columns; only RID, FIRMA and FSERI are given, and their
    // positions alone decide where they land.
    QVariantList values;
    for (int i = 0; i < kHeaderColumns.size(); ++i)
        values << QVariant();
    values[0] = 7;
    values[1] = QStringLiteral("ACME");
    values[27] = QStringLiteral("A");
    // One "?" per value, joined with commas, because the statement names no columns.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO MTeklif VALUES (%1)").arg(marks.join(',')),
                         values).ok());
    auto row = db->rows(QStringLiteral("SELECT FIRMA, FSERI FROM MTeklif WHERE RID = ?"), {7});
    ASSERT_TRUE(row.ok());
    ASSERT_EQ(row->size(), 1u);
    EXPECT_EQ(row->at(0).value(0).toString(), "ACME");
    EXPECT_EQ(row->at(0).value(1).toString(), "A");
}

TEST_P(SchemaTest, OneTitleIsSeededAndCreatingTwiceIsRefused)
{
    // The creation script seeds exactly one Titles row.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Titles")).value().toInt(), 1);

    // Creating again with the fixture's own settings and the same script must stop at the existing
    // database with this exact message.
    db::CreationRequest again;
    again.settings = testDb->settings();
    again.script = test::creationScript(engine());
    db::Status refused = db::createDatabase(again);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), "Belirtilen Veri Tabanı Sistemde Mevcut.");
}

TEST_P(SchemaTest, SecondUserOfTheSameNameIsRefused)
{
    const QString insert = QStringLiteral("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)");
    ASSERT_TRUE(db->exec(insert, {QStringLiteral("AYŞE"), QStringLiteral("A")}).ok());
    auto second = db->exec(insert, {QStringLiteral("AYŞE"), QStringLiteral("B")});
    EXPECT_FALSE(second.ok());
    EXPECT_FALSE(second.message().isEmpty());
    // The refused second row leaves one user, not two.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Users")).value().toInt(), 1);
}

// The shipped update script brings a database made before the unique name to
// the same rule, and changes nothing where a name is already there twice.
TEST_P(SchemaTest, UpdateScriptMakesUserNamesUnique)
{
    auto update = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/%1/users_unique_name.sql")
                                         .arg(db::makeDialect(engine())->scriptFolder()));
    ASSERT_TRUE(update.ok());
    const QString insert = QStringLiteral("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)");
    // Replaces the unique index with a plain one on the same column, as in a database made before
    // the rule.
    auto olderSchema = [&] {
        return db::runScript(*db, QStringLiteral("DROP INDEX UX_Users_USERNAME;\n"
                                                 "CREATE INDEX IX_Users_USERNAME ON Users (USERNAME);"));
    };

    ASSERT_TRUE(olderSchema().ok());
    ASSERT_TRUE(db->exec(insert, {QStringLiteral("ALİ"), QStringLiteral("A")}).ok());
    ASSERT_TRUE(db->exec(insert, {QStringLiteral("ALİ"), QStringLiteral("B")}).ok());
    EXPECT_FALSE(db::runScript(*db, update.value()).ok()) << "a name held twice";
    // A third row of the same name still goes in, which shows the failed script left no unique
    // index behind.
    EXPECT_TRUE(db->exec(insert, {QStringLiteral("ALİ"), QStringLiteral("C")}).ok())
        << "the failed script left the older schema as it was";

    // Once only one ALİ row is left, the script succeeds and a second ALİ is then refused.
    ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM Users")).ok());
    ASSERT_TRUE(db->exec(insert, {QStringLiteral("ALİ"), QStringLiteral("A")}).ok());
    const db::Status updated = db::runScript(*db, update.value());
    ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
    EXPECT_FALSE(db->exec(insert, {QStringLiteral("ALİ"), QStringLiteral("B")}).ok());
}

// Company, stock and catalog names are unique in the creation script, and the
// update script gives an older database the same rule, changing nothing while
// a name is still there twice.
TEST_P(SchemaTest, NamesOfCompaniesStockAndCatalogsAreUnique)
{
    const struct {
        const char *table, *column, *value;
        // Keyed tables take their RID from the test's counter; the others leave RID to the
        // database.
        bool keyed;  // RID drawn by the program, not made by the database
    } tables[] = {
        {"Firmalar", "FIRMA", "ÖZ TİCARET", true}, {"Stoklar", "CINSI", "KUTU PROFİL", true},
        {"Markalar", "MARKA", "ALKOR", false},     {"Renkler", "RENK", "GRİ", false},
        {"Liste", "LST", "", false},
    };
    int rid = 0;
    auto insert = [&](const auto &t) {
        const QString columns = t.keyed ? QStringLiteral("RID, ") + t.column : QString(t.column);
        QVariantList values;
        if (t.keyed)
            values << ++rid;
        // LST receives the number 12.5 rather than the empty text value in the table entry.
        values << (QLatin1String(t.column) == QLatin1String("LST") ? QVariant(12.5)
                                                                   : QVariant(QString(t.value)));
        return db->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(t.table, columns, t.keyed ? "?, ?" : "?"),
                        values)
            .ok();
    };
    // For each table the first row goes in and a second row with the same name is refused. Because
    // the counter rises on failures too, Firmalar uses RIDs 1 and 2 and Stoklar uses 3 and 4.
    for (const auto &t : tables) {
        SCOPED_TRACE(t.table);
        ASSERT_TRUE(insert(t));
        EXPECT_FALSE(insert(t)) << "the second row of one name";
    }

    auto update = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/%1/unique_names.sql")
                                         .arg(db::makeDialect(engine())->scriptFolder()));
    ASSERT_TRUE(update.ok());
    // Only the Stoklar index is reduced to a plain one, giving the update script one table to
    // repair.
    ASSERT_TRUE(db::runScript(*db, QStringLiteral("DROP INDEX UX_Stoklar_CINSI;\n"
                                                  "CREATE INDEX IX_Stoklar_CINSI ON Stoklar (CINSI);"))
                    .ok());
    // This Stoklar insert takes RID 5 and the one after the failed script takes RID 6, so rid is 6
    // here.
    ASSERT_TRUE(insert(tables[1])) << "the older schema takes a name twice";
    EXPECT_FALSE(db::runScript(*db, update.value()).ok());
    EXPECT_TRUE(insert(tables[1])) << "the failed script left the older schema as it was";

    // RID > 4 removes rows 5 and 6 and keeps row 3, leaving one KUTU PROFİL so the script can
    // succeed.
    ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM Stoklar WHERE RID > ?"), {rid - 2}).ok());
    const db::Status updated = db::runScript(*db, update.value());
    ASSERT_TRUE(updated.ok()) << updated.message().toStdString();
    EXPECT_FALSE(insert(tables[1]));
    EXPECT_TRUE(db::runScript(*db, update.value()).ok()) << "running it twice changes nothing";
}

// PostgreSQL keeps stock pages half empty (an import's price changes then
// update no index): in a new database, and through the update script in one
// made before.
TEST_P(SchemaTest, StockPagesKeepRoomForNewPricesOnPostgreSQL)
{
    // The check reads PostgreSQL's catalogue, so it runs only on that engine.
    if (engine() != db::Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite pages have no fill factor";
    // Reads the stored options of the Stoklar table; the name is matched in lower case because
    // PostgreSQL folds unquoted identifiers to lower case.
    const auto options = [&] {
        return db->scalar(QStringLiteral("SELECT array_to_string(reloptions, ',') FROM pg_class "
                                         "WHERE relname = 'stoklar'"))
            .value()
            .toString();
    };
    EXPECT_EQ(options(), QStringLiteral("fillfactor=50"));

    auto update = db::readScriptFile(QStringLiteral(OSTRIVO_SOURCE_DIR "/sql/postgresql/stock_fillfactor.sql"));
    ASSERT_TRUE(update.ok());
    ASSERT_TRUE(db::runScript(*db, QStringLiteral("ALTER TABLE Stoklar RESET (fillfactor);")).ok());
    // After RESET no options are left, and the query reads back an empty string.
    EXPECT_EQ(options(), QString());
    // The script runs twice and must leave fillfactor=50 after each run, so a repeat run must also
    // succeed.
    for (int run = 1; run <= 2; ++run) {
        const db::Status updated = db::runScript(*db, update.value());
        ASSERT_TRUE(updated.ok()) << run << ": " << updated.message().toStdString();
        EXPECT_EQ(options(), QStringLiteral("fillfactor=50")) << run;
    }
}

OSTRIVO_INSTANTIATE_ENGINES(SchemaTest);

} // namespace
