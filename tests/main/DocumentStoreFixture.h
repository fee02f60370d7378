/*
 * Gives the document store tests two users, ALİ and VELİ, on a fresh database per engine, with
 * their RIDs read back by name. It also supplies a header with a value in every kind of field:
 * text with an apostrophe and Turkish letters, two dates, whole numbers and amounts. newLine
 * builds a line flagged New and lets computeLine fill its derived amounts. count returns a table's
 * row count, so a test can check what a save added or removed.
 */
#pragma once
// The document store tests' fixture: two users, a header with every kind of
// value, and new lines computed as the editor computes them.
#include "main/data/DocumentStore.h"
#include "support/TestDatabase.h"

namespace ostrivo::test {

inline Currency c(double value)
{
    return Currency::fromDouble(value);
}

inline DocumentLine newLine(const QString &name, double quantity, double price)
{
    DocumentLine l;
    l.RSTS = LineFlag::New;
    l.CINSI = name;
    l.MARKA = QStringLiteral("MARKA");
    l.MIKTAR = c(quantity);
    l.BIRIM_FIY = c(price);
    l.BIRIM = QStringLiteral("AD");
    // Every input field is set before computeLine, so it works from the final quantity and price.
    computeLine(l);
    return l;
}

class DocumentStoreTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *name : {"ALİ", "VELİ"})
            ASSERT_TRUE(db->exec("INSERT INTO Users (USERNAME, USERPASS) VALUES (?, ?)",
                                 {QString::fromUtf8(name), "X"})
                            .ok());
        ali = db->scalar("SELECT RID FROM Users WHERE USERNAME = ?", {"ALİ"}).value().toInt();
        veli = db->scalar("SELECT RID FROM Users WHERE USERNAME = ?", {"VELİ"}).value().toInt();
    }
    DocumentHeader header() const
    {
        DocumentHeader h;
        h.FIRMA = QStringLiteral("O'NEIL İNŞAAT");
        h.ILGILI = QStringLiteral("Ayşe");
        h.KAYIT_TARIHI = QDate(2007, 12, 25);
        h.TARMIN_TARIHI = QDate(2008, 1, 5);
        h.OPSIYON_GUN = 15;
        h.LISTE = c(2.5);
        h.NAKLIYE_BEDELI = 2;
        h.KDV_OR = 18;
        h.ALINAN_ODEME = c(100.25);
        h.ACIKLAMA = QStringLiteral("Açıklama 'tırnak'");
        h.FSERI = QStringLiteral("A");
        return h;
    }
    int count(const QString &table)
    {
        // The table name is joined into the SQL text as it is, so only fixed table names belong
        // here.
        return db->scalar("SELECT COUNT(*) FROM " + table).value().toInt();
    }
    int ali = 0, veli = 0;
};

} // namespace ostrivo::test
