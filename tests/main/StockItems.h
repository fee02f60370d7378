#pragma once
// Stock items for the tests of the stock search and the stock picker.
#include "shared/db/Database.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace ostrivo::test {

inline void addStockItem(db::Database &database, int rid, const QVariant &cinsi,
                         const QVariant &renk, const QVariant &kesit, double f1 = 1, double f2 = 2,
                         double f3 = 3, double iskonto = 0)
{
    const auto added = database.exec(
        "INSERT INTO Stoklar (RID, CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, ISKONTO) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {rid, cinsi, renk, kesit, f1, f2, f3, iskonto});
    ASSERT_TRUE(added.ok()) << added.message().toStdString();
}

// Names, colours and cross-sections with an apostrophe, wildcard characters,
// Turkish letters, and an item without a name. Item 1 has the prices 10.5, 11
// and 12 and a discount of 10 %.
inline void addSampleStockItems(db::Database &database)
{
    addStockItem(database, 1, "BORU 20'LİK", "GRİ", "20X2", 10.5, 11, 12, 10);
    addStockItem(database, 2, "İNCE BORU", "SİYAH", "10X1");
    addStockItem(database, 3, "%20 İNDİRİMLİ PROFİL", "BEYAZ", "40X40");
    addStockItem(database, 4, "PROFİL_A", "BEYAZ", "30X30");
    addStockItem(database, 5, "PROFİLA", "", "");
    addStockItem(database, 6, "IŞIK KUTUSU", "İNCİ", "IŞIK");
    addStockItem(database, 7, QVariant(), "BORDO", QVariant());
    addStockItem(database, 8, "BORDO KAPI", "KAHVE", "90X210");
}

} // namespace ostrivo::test
