// The helper library on both engines: bound values, reading rules, key draws and
// the failure reports of each helper.
#include "main/data/global_func.h"
#include "shared/db/TableLayouts.h"
#include "shared/db/ErrorLog.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlRecord>
#include <functional>

using namespace ostrivo;
using ostrivo::db::Engine;

namespace {

// Tests the data helpers on each engine against a test database. A RecordingResponder takes the
// errors and messages they raise, and a program folder receives the error log. The fixture helpers
// insert stocks, companies, quotation headers and lines with bound values; expectNoReports asserts
// that nothing was raised, and lastLogged reads the last line of the error log. The tests run from
// reading, filtering and counting, through inserts, updates and key draws, to the failure paths:
// failing statements, names refused before any statement runs, the delete error box, and the
// bound-condition rule checked without a database.
std::string str(const QString &text)
{
    return text.toStdString();
}

qint64 raw(double amount)
{
    return Currency::fromDouble(amount).raw();
}

class GlobalFuncTest : public test::EngineTest {
protected:
    void addStock(int rid, const QString &cinsi, double fiyat1, const QString &renk = "BEYAZ")
    {
        // FIYAT2, FIYAT3 and ISKONTO are always 2.5, 3.75 and 10, so the record tests can check
        // them without passing them in.
        ASSERT_TRUE(db->exec("INSERT INTO Stoklar (RID, CINSI, RENK, KESIT, FIYAT1, FIYAT2, "
                             "FIYAT3, ISKONTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {rid, cinsi, renk, "3X5", fiyat1, 2.5, 3.75, 10.0})
                        .ok());
    }
    void addCompany(int rid, const QString &firma)
    {
        ASSERT_TRUE(
            db->exec("INSERT INTO Firmalar (RID, FIRMA) VALUES (?, ?)", {rid, firma}).ok());
    }
    // A quotation header for lines to belong to.
    void addHeader(int rid)
    {
        // The header is inserted only when absent, so several lines can share one MID.
        ASSERT_TRUE(db->exec("INSERT INTO MTeklif (RID) SELECT ? WHERE NOT EXISTS "
                             "(SELECT 1 FROM MTeklif WHERE RID = ?)",
                             {rid, rid})
                        .ok());
    }
    void addLine(int rid, int mid, double tutar)
    {
        addHeader(mid);
        ASSERT_TRUE(
            db->exec("INSERT INTO DTeklif (RID, MID, TUTAR) VALUES (?, ?, ?)", {rid, mid, tutar})
                .ok());
    }
    void expectNoReports()
    {
        // The first error's text is printed only when there is one, because first() on an empty
        // QStringList is not allowed.
        EXPECT_TRUE(responder.errors.isEmpty())
            << str(responder.errors.isEmpty() ? QString() : responder.errors.first().text);
        EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.lastText());
    }
    // The last line of the error log.
    QString lastLogged() const
    {
        QFile log(db::errorLogPath());
        // A missing log file reads as an empty line, so checks on it fail instead of crashing.
        if (!log.open(QIODevice::ReadOnly))
            return {};
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.last();
    }

    test::TestProgramFolder folder;  // the error log lands here
    test::RecordingResponder responder;
};

TEST_P(GlobalFuncTest, FixedLayoutsMatchTheCatalogue)
{
    const char *fixed[] = {"MTeklif", "MSparis", "DTeklif", "DSparis", "Firmalar", "Stoklar"};
    // The fixed layout must equal the catalogue's physical column order whether the table name is
    // given in lower or upper case. Tables without a fixed layout give an empty list.
    for (const QString table : fixed) {
        const QStringList physical = test::catalogueColumns(*db, table);
        EXPECT_EQ(db::tableColumns(table.toLower()), physical) << str(table);
        EXPECT_EQ(db::tableColumns(table.toUpper()), physical) << str(table);
    }
    EXPECT_EQ(db::tableColumns("MTeklif").size(), 28);
    EXPECT_EQ(db::tableColumns("DSparis").size(), 13);
    EXPECT_TRUE(db::tableColumns("DTeslim").isEmpty());
    EXPECT_TRUE(db::tableColumns("Renkler").isEmpty());
}

TEST_P(GlobalFuncTest, GetFieldValueRUsesTheKeyNumberWhenPositiveElseTheKeyText)
{
    addStock(5, "VİDA", 12.5);
    addStock(7, "SOMUN", 19.99);
    struct Case {
        const char *keyColumn;
        const char *keyText;
        qint64 keyNumber;
        double expected;
    };
    const Case cases[] = {
        {"CINSI", "SOMUN", 0, 19.99},  // by text
        {"RID", "SOMUN", 5, 12.5},     // the number wins, the text is ignored
        {"CINSI", "YOK", 0, 0},        // no row
        {"RID", "", 99, 0},
    };
    // Compared in raw units, so 19.99 read back from the database must match exactly.
    for (const Case &c : cases)
        EXPECT_EQ(GetFieldValueR(*db, "Stoklar", c.keyColumn, c.keyText, c.keyNumber, "FIYAT1")
                      .raw(),
                  raw(c.expected))
            << c.keyColumn << " " << c.keyText << " " << c.keyNumber;
    EXPECT_EQ(GetFieldValueS(*db, "Stoklar", "RID", 5, "CINSI"), "VİDA");
    EXPECT_EQ(GetFieldValueS(*db, "Stoklar", "RID", 6, "CINSI"), "");
    expectNoReports();
}

TEST_P(GlobalFuncTest, SqlFilterComparesBoundValuesWithEachOperator)
{
    // O'NEIL goes in through InsertSQL, and reading it back unchanged shows that its quote was
    // bound and not written into the statement.
    ASSERT_TRUE(InsertSQL(*db, {1, "O'NEIL"}, "Firmalar", {"RID", "FIRMA"}));
    addCompany(2, "ONUR");
    addCompany(15, "ACME");
    EXPECT_EQ(GetFieldValueS(*db, "Firmalar", "RID", 1, "FIRMA"), "O'NEIL") << "stored as typed";

    const QString injection = "x' OR '1'='1";
    struct TextCase {
        QString value;
        int op;
        int expected;
    };
    // With the three rows O'NEIL, ONUR and ACME: op 0 matches O'NEIL once, and op 1 gives the
    // other 2. The Like op 2 with O% matches 2 rows, while o% matches none. The injection text
    // matches nothing as a value, so op 1 counts all 3 rows.
    const TextCase textCases[] = {
        {"O'NEIL", 0, 1}, {"O'NEIL", 1, 2}, {"O%", 2, 2},     {"O'N%", 2, 1},
        {"o%", 2, 0},     {"ACME", 7, 1},   {injection, 0, 0}, {injection, 2, 0},
        {injection, 1, 3},
    };
    for (const TextCase &c : textCases)
        EXPECT_EQ(SQLFILTER(*db, c.value, "FIRMA", "Firmalar", c.op), c.expected)
            << str(c.value) << " op " << c.op;

    struct NumberCase {
        qint64 value;
        int op;
        int expected;
    };
    // Numbers go through the same operators: Like with 1 matches RID 1 only, since without a
    // wildcard it does not match 15.
    const NumberCase numberCases[] = {{15, 0, 1}, {15, 1, 2}, {1, 2, 1}, {5, 2, 0}, {3, 0, 0}};
    for (const NumberCase &c : numberCases)
        EXPECT_EQ(SQLFILTER(*db, c.value, "RID", "Firmalar", c.op), c.expected)
            << c.value << " op " << c.op;

    // The two marks are bound in order: RID > 1 leaves ONUR and ACME, and only ONUR holds an N, so
    // the count is 1.
    EXPECT_EQ(SQLFILTER3(*db, "Firmalar", "RID > ? AND FIRMA Like ?", {1, "%N%"}), 1);
    expectNoReports();
}

TEST_P(GlobalFuncTest, StockRecordNeedsExactlyOneRow)
{
    addStock(3, "VİDA", 12.5, "SİYAH");
    // A name held twice, as a database made before stock names were unique may.
    ASSERT_TRUE(db->exec("DROP INDEX UX_Stoklar_CINSI").ok());
    addStock(4, "SOMUN", 1);
    addStock(8, "SOMUN", 2);

    // A positive key number wins, so RID 3 is read and the text SOMUN is ignored.
    const StokRecord byNumber = GetStokFieldsAllOf(*db, "RID", "SOMUN", 3);
    const StokRecord byText = GetStokFieldsAllOf(*db, "CINSI", "VİDA", 0);
    for (const StokRecord &r : {byNumber, byText}) {
        EXPECT_EQ(r.RID, 3);
        EXPECT_EQ(r.CINSI, "VİDA");
        EXPECT_EQ(r.RENK, "SİYAH");
        EXPECT_EQ(r.KESIT, "3X5");
        EXPECT_EQ(r.FIYAT1.raw(), raw(12.5));
        EXPECT_EQ(r.FIYAT2.raw(), raw(2.5));
        EXPECT_EQ(r.FIYAT3.raw(), raw(3.75));
        EXPECT_EQ(r.ISKONTO.raw(), raw(10));
    }
    // Two matching rows, no row, or a missing RID all give the empty record with RID -1.
    for (const StokRecord &r : {GetStokFieldsAllOf(*db, "CINSI", "SOMUN", 0),
                                GetStokFieldsAllOf(*db, "CINSI", "YOK", 0),
                                GetStokFieldsAllOf(*db, "RID", "", 99)}) {
        EXPECT_EQ(r.RID, -1);
        EXPECT_EQ(r.CINSI, "");
        EXPECT_EQ(r.FIYAT1.raw(), 0);
    }
    expectNoReports();
}

TEST_P(GlobalFuncTest, CompanyRecordTakesItsColumnsInOrder)
{
    // With no column list, the nine values fill Firmalar's columns in physical order, which the
    // record then reads back field by field.
    ASSERT_TRUE(InsertSQL(*db, {9, "ŞİŞLİ LTD", "AYŞE", "MÜDÜR", "CADDE 1", "212", "213",
                                "a@b.com", "www.b.com"},
                          "Firmalar"));
    const FirmaRecord r = GetFirmaFieldsAllOf(*db, "FIRMA", "ŞİŞLİ LTD", 0);
    EXPECT_EQ(r.RID, 9);
    EXPECT_EQ(r.FIRMA, "ŞİŞLİ LTD");
    EXPECT_EQ(r.ILGILI, "AYŞE");
    EXPECT_EQ(r.UNVAN, "MÜDÜR");
    EXPECT_EQ(r.ADRES, "CADDE 1");
    EXPECT_EQ(r.TELEFON, "212");
    EXPECT_EQ(r.FAKS, "213");
    EXPECT_EQ(r.EPOSTA, "a@b.com");
    EXPECT_EQ(r.WEB, "www.b.com");
    // The key number 10 is used and the name is ignored; no row has RID 10.
    EXPECT_EQ(GetFirmaFieldsAllOf(*db, "RID", "ŞİŞLİ LTD", 10).RID, -1);
    expectNoReports();
}

TEST_P(GlobalFuncTest, CountsAndSums)
{
    EXPECT_EQ(PRVT_SUM(*db, "DTeklif", "TUTAR").raw(), 0) << "no rows";
    EXPECT_EQ(RCRD_CNT(*db, "DTeklif"), 0);
    addLine(1, 1, 0.1);
    addLine(2, 1, 0.2);
    addLine(3, 1, 19.99);
    addLine(4, 2, 1000000.0001);

    // 0.1 + 0.2 + 19.99 must add up to exactly 20.29 in raw units.
    EXPECT_EQ(PRVT_SUM(*db, "DTeklif", "TUTAR", "WHERE MID = ?", {1}).raw(), raw(20.29));
    // All four rows add up to 1000020.2901, which is 10000202901 raw at four decimals.
    EXPECT_EQ(PRVT_SUM(*db, "DTeklif", "TUTAR").raw(), 10000202901);
    EXPECT_EQ(PRVT_SUM(*db, "DTeklif", "TUTAR", "WHERE MID = ?", {3}).raw(), 0);
    EXPECT_EQ(RCRD_CNT(*db, "DTeklif"), 4);
    EXPECT_EQ(RCRD_CNT(*db, "DTeklif", "WHERE MID = ? AND TUTAR < ?", {1, 1}), 2);
    expectNoReports();
}

TEST_P(GlobalFuncTest, InsertWithoutColumnListFillsPhysicalOrder)
{
    // Thirteen values, one per DTeklif column in physical order. The second value is 5, which
    // matches the header added just below.
    QVariantList values = {11,   5,     "MARKA", "CİNSİ", "RENK", 6.0,  7.0,
                           "MT", 9.0,   10.0,    11.0,     12.0,   13.0};
    addHeader(5);
    ASSERT_TRUE(InsertSQL(*db, values, "DTeklif"));
    auto rows = db->rows("SELECT " + db::tableColumns("DTeklif").join(", ") + " FROM DTeklif");
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows->size(), 1u);
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(rows->at(0).value(i).toString(), values[i].toString()) << "column " << i;
    expectNoReports();
}

TEST_P(GlobalFuncTest, InsertWithWrongValueCountWritesNothing)
{
    // DTeklif takes thirteen values without a column list, so both twelve and fourteen are
    // refused. Two values for one named column are refused too, and so is Renkler with no column
    // list.
    const QVariantList twelve = {1, 5, "A", "B", "C", 6, 7, "MT", 9, 10, 11, 12};
    struct Case {
        QVariantList values;
        QString table;
        QStringList columns;
    };
    const Case cases[] = {
        {twelve, "DTeklif", {}},
        {twelve + QVariantList{13, 14}, "DTeklif", {}},
        {{1, "A"}, "DTeklif", {"RID"}},
        {{"KIRMIZI"}, "Renkler", {}},  // no fixed layout: a column list is needed
    };
    for (const Case &c : cases) {
        responder.clear();
        // An unchanged statementCount shows that each call was refused before anything reached the
        // database.
        const qint64 before = db->statementCount();
        EXPECT_FALSE(InsertSQL(*db, c.values, c.table, c.columns)) << str(c.table);
        EXPECT_EQ(db->statementCount(), before) << str(c.table);
        ASSERT_EQ(responder.errors.size(), 1);
        EXPECT_EQ(responder.errors[0].tag, "InsertSQL");
    }
    EXPECT_EQ(RCRD_CNT(*db, "DTeklif") + RCRD_CNT(*db, "Renkler"), 0);
}

TEST_P(GlobalFuncTest, UpdateChangesOnlyTheKeyedRow)
{
    addStock(1, "VİDA", 1.5);
    addStock(2, "SOMUN", 2.5);
    // CurrToBind gives 4.1235 in a form that can be bound, and it reads back as raw 41235. The
    // null QVariant writes NULL into RENK.
    ASSERT_TRUE(Update_SQL_(*db,
                            {{"CINSI", "PUL"},
                             {"FIYAT1", CurrToBind(Currency::fromDouble(4.1235))},
                             {"RENK", QVariant()}},
                            "Stoklar", 2, "RID"));
    const StokRecord changed = GetStokFieldsAllOf(*db, "RID", "", 2);
    EXPECT_EQ(changed.CINSI, "PUL");
    EXPECT_EQ(changed.FIYAT1.raw(), 41235);
    EXPECT_TRUE(db->scalar("SELECT RENK FROM Stoklar WHERE RID = 2").value().isNull());
    const StokRecord untouched = GetStokFieldsAllOf(*db, "RID", "", 1);
    EXPECT_EQ(untouched.CINSI, "VİDA");
    EXPECT_EQ(untouched.RENK, "BEYAZ");
    EXPECT_EQ(untouched.FIYAT1.raw(), raw(1.5));

    EXPECT_TRUE(Update_SimpleSQL(*db, "UPDATE Stoklar SET KESIT = ? WHERE RID = ?", {"8", 1}));
    EXPECT_EQ(GetFieldValueS(*db, "Stoklar", "RID", 1, "KESIT"), "8");
    EXPECT_EQ(GetFieldValueS(*db, "Stoklar", "RID", 2, "KESIT"), "3X5");
    expectNoReports();
}

TEST_P(GlobalFuncTest, GetRecIdDrawsIncreasingKeysAndRefusesUnknownProcedures)
{
    // Procedure names match without regard to case, and each draw returns a key above the one
    // before.
    const int first = GetRecID(*db, "GetRefMTeklif");
    const int second = GetRecID(*db, "GetRefMTeklif");
    const int third = GetRecID(*db, "getrefmteklif");
    EXPECT_GT(first, 0);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    expectNoReports();

    // An unknown procedure gives 0, raises one GetRecID error and writes a log line that ends with
    // the name asked for.
    EXPECT_EQ(GetRecID(*db, "GetRefYok"), 0);
    ASSERT_EQ(responder.errors.size(), 1);
    EXPECT_EQ(responder.errors[0].tag, "GetRecID");
    EXPECT_EQ(str(responder.errors[0].text), "Bilinmeyen numara yordamı.");
    EXPECT_TRUE(lastLogged().contains("[GetRecID]")) << str(lastLogged());
    EXPECT_TRUE(lastLogged().endsWith("| GetRefYok")) << str(lastLogged());
}

// Every helper reports its own failure under its name in Turkish, writes the
// engine's message and the statement it ran to the error log (never to the
// window), and hands back its empty result.
TEST_P(GlobalFuncTest, FailingStatementIsReportedUnderTheHelpersName)
{
    using Call = std::function<bool(db::Database &)>;  // true: the empty result came back
    struct Case {
        const char *tag;
        QString statement;
        Call call;
    };
    // The expected statements of the two record helpers list the columns as the fixed layouts give
    // them.
    const QString stockColumns = db::tableColumns("Stoklar").join(", ");
    const QString companyColumns = db::tableColumns("Firmalar").join(", ");
    const Case cases[] = {
        {"GetFieldValueR", "SELECT  FIYAT1 FROM Yok WHERE RID = ?",
         [](db::Database &d) {
             return GetFieldValueR(d, "Yok", "RID", "", 5, "FIYAT1").raw() == 0;
         }},
        {"GetFieldValueS", "SELECT CINSI FROM Yok WHERE RID = ?",
         [](db::Database &d) { return GetFieldValueS(d, "Yok", "RID", 5, "CINSI").isEmpty(); }},
        {"SQLFILTER3", "SELECT COUNT(*) AS RECC FROM Yok WHERE RID > ?",
         [](db::Database &d) { return SQLFILTER3(d, "Yok", "RID > ?", {0}) == 0; }},
        {"SQLFILTER", "SELECT COUNT(*) AS RECC FROM Yok WHERE FIRMA Like ?",
         [](db::Database &d) { return SQLFILTER(d, "A%", "FIRMA", "Yok", 2) == 0; }},
        {"PRVT_SUM", "Select sum(TUTAR) as SRST from Yok ",
         [](db::Database &d) { return PRVT_SUM(d, "Yok", "TUTAR").raw() == 0; }},
        {"RCRD_CNT", "SELECT count(*) as RECCNT FROM Yok",
         [](db::Database &d) { return RCRD_CNT(d, "Yok") == 0; }},
        {"RCRD_CNT", "SELECT count(*) as RECCNT FROM Yok\nWHERE RID > ?",
         [](db::Database &d) { return RCRD_CNT(d, "Yok", "WHERE RID > ?", {0}) == 0; }},
        {"Update_SimpleSQL", "DELETE FROM Yok",
         [](db::Database &d) { return !Update_SimpleSQL(d, "DELETE FROM Yok"); }},
        {"Update_SQL_", "UPDATE Yok SET\nCINSI = ?,\nRENK = ?\nWhere RID = ?",
         [](db::Database &d) {
             return !Update_SQL_(d, {{"CINSI", "A"}, {"RENK", "B"}}, "Yok", 1, "RID");
         }},
        {"InsertSQL", "INSERT INTO Yok(RID, RENK) VALUES( \n?,\n?\n);",
         [](db::Database &d) { return !InsertSQL(d, {1, "A"}, "Yok", {"RID", "RENK"}); }},
        {"GetStokFieldsAllOf", "SELECT " + stockColumns + " From Stoklar where YOK_KOLON = ?",
         [](db::Database &d) { return GetStokFieldsAllOf(d, "YOK_KOLON", "A", 0).RID == -1; }},
        {"GetFirmaFieldsAllOf", "SELECT " + companyColumns + " FROM Firmalar where YOK_KOLON = ?",
         [](db::Database &d) { return GetFirmaFieldsAllOf(d, "YOK_KOLON", "", 3).RID == -1; }},
    };
    // Each case must come back with its empty result and raise exactly one error under its own
    // tag. The shown text is the general Turkish one and must not name the table. The log line
    // must carry the tag, the engine's complaint about the missing table and the statement.
    for (const Case &c : cases) {
        responder.clear();
        EXPECT_TRUE(c.call(*db)) << c.tag;
        ASSERT_EQ(responder.errors.size(), 1) << c.tag;
        EXPECT_EQ(str(responder.errors[0].tag), c.tag);
        const QString shown = responder.errors[0].text;
        EXPECT_TRUE(shown.contains("Veri tabanı işlemi yapılamadı")) << str(shown);
        EXPECT_FALSE(shown.contains("Yok")) << str(shown);
        const QString logged = lastLogged();
        EXPECT_TRUE(logged.contains(QStringLiteral("[%1]").arg(c.tag))) << str(logged);
        EXPECT_TRUE(logged.contains("yok", Qt::CaseInsensitive)) << str(logged);
        // simplified() turns the newlines and doubled spaces of the expected statements into
        // single spaces, as the logged statement has them.
        EXPECT_TRUE(logged.endsWith("| " + c.statement.simplified())) << str(logged);
        EXPECT_TRUE(responder.messages.isEmpty()) << c.tag;
    }
}

TEST_P(GlobalFuncTest, NamesThatAreNotPlainIdentifiersNeverReachTheDatabase)
{
    addStock(1, "VİDA", 1);
    using D = db::Database;
    // Each case holds a table name, column name or condition that is not a plain identifier or not
    // bound. The dotted İ in FİRMA and an empty table name count too.
    const QString evil = "Stoklar; DROP TABLE Stoklar";
    const std::pair<const char *, std::function<void(D &)>> cases[] = {
        {"GetFieldValueR", [&](D &d) { GetFieldValueR(d, evil, "RID", "", 1, "FIYAT1"); }},
        {"GetFieldValueS", [](D &d) { GetFieldValueS(d, "Stoklar", "RID", 1, "1 OR 1=1"); }},
        {"SQLFILTER3", [](D &d) { SQLFILTER3(d, "Stok-lar", "RID > 0"); }},
        {"SQLFILTER", [](D &d) { SQLFILTER(d, "A", "CINSI OR 1", "Stoklar", 0); }},
        {"SQLFILTER", [](D &d) { SQLFILTER(d, 1, "1RID", "Stoklar", 0); }},
        {"PRVT_SUM", [](D &d) { PRVT_SUM(d, "Stoklar", "FIYAT1)+(1"); }},
        {"RCRD_CNT", [](D &d) { RCRD_CNT(d, ""); }},
        {"Update_SQL_", [](D &d) { Update_SQL_(d, {{"CINSI='X' --", "A"}}, "Stoklar", 1, "RID"); }},
        {"InsertSQL", [](D &d) { InsertSQL(d, {1}, "Renkler", {"RENK)"}); }},
        {"GetStokFieldsAllOf", [](D &d) { GetStokFieldsAllOf(d, "CINSI='' OR ''", "A", 0); }},
        {"GetFirmaFieldsAllOf", [](D &d) { GetFirmaFieldsAllOf(d, "FİRMA", "A", 0); }},
        // Conditions carry "?" marks only, never a written value.
        {"SQLFILTER3", [](D &d) { SQLFILTER3(d, "Stoklar", "RID > 0"); }},
        {"PRVT_SUM", [](D &d) { PRVT_SUM(d, "Stoklar", "FIYAT1", "WHERE CINSI = 'VİDA'"); }},
        {"RCRD_CNT", [](D &d) { RCRD_CNT(d, "Stoklar", "WHERE RID = ?; DELETE FROM Stoklar", {1}); }},
    };
    for (const auto &[tag, call] : cases) {
        responder.clear();
        const qint64 before = db->statementCount();
        call(*db);
        // Each call must be refused before any statement runs, and must raise one error under its
        // own tag.
        EXPECT_EQ(db->statementCount(), before) << tag;
        ASSERT_EQ(responder.errors.size(), 1) << tag;
        EXPECT_EQ(str(responder.errors[0].tag), tag);
    }
    // The single stock row survives every case.
    EXPECT_EQ(RCRD_CNT(*db, "Stoklar"), 1);
}

TEST_P(GlobalFuncTest, DeleteRecordRemovesTheKeyedRowOrShowsTheErrorBox)
{
    addStock(1, "VİDA", 1);
    addStock(2, "SOMUN", 1);
    EXPECT_TRUE(DELETE_RECORD_(*db, "Stoklar", 2, "RID"));
    EXPECT_EQ(GetStokFieldsAllOf(*db, "RID", "", 1).RID, 1);
    EXPECT_EQ(GetStokFieldsAllOf(*db, "RID", "", 2).RID, -1);
    expectNoReports();

    // A missing table and a column name followed by a comment both fail. DELETE_RECORD_ reports
    // through an Ok error box and raises no error entry.
    for (const auto &[table, column] : {std::pair<QString, QString>{"Yok", "RID"},
                                        std::pair<QString, QString>{"Stoklar", "RID --"}}) {
        responder.clear();
        EXPECT_FALSE(DELETE_RECORD_(*db, table, 1, column));
        EXPECT_TRUE(responder.errors.isEmpty());
        ASSERT_EQ(responder.messages.size(), 1);
        const ui::MessageRequest &box = responder.messages[0];
        EXPECT_EQ(box.icon, ui::MsgIcon::Error);
        EXPECT_EQ(box.buttons, ui::MsgButtons::Ok);
        // The box text must start with the tag and two CRLF pairs, and the failure's own text must
        // follow.
        const QString prefix = "Hata Oluştu [DELETE_RECORD_] :\r\n\r\n";
        EXPECT_TRUE(box.text.startsWith(prefix)) << str(box.text);
        EXPECT_GT(box.text.size(), prefix.size()) << "the failure's message follows";
    }
    EXPECT_EQ(RCRD_CNT(*db, "Stoklar"), 1);
}

OSTRIVO_INSTANTIATE_ENGINES(GlobalFuncTest);

TEST(BoundCondition, AcceptsMarksAndNamesOnly)
{
    // A condition may hold names, operators, parentheses and ? marks, and digits inside a name are
    // allowed. Any literal number, quoted text, semicolon or comment is refused.
    const std::pair<const char *, bool> cases[] = {
        {"", true},
        {"RID > ?", true},
        {"(RID <> ?) and (USERNAME = ?)", true},
        {"WHERE MID = ? AND FIYAT1 < ?", true},
        {"WHERE x2 = ?", true},  // digits inside a name
        {"RID > 0", false},
        {"RID > -1.5", false},
        {"CINSI = 'A'", false},
        {"CINSI = \"A\"", false},
        {"RID = ?; DROP TABLE Users", false},
        {"RID = ? -- comment", false},
        {"RID = ? /* x */", false},
    };
    for (const auto &[condition, accepted] : cases)
        EXPECT_EQ(queries::isBoundCondition(condition), accepted) << condition;
}

} // namespace
