#pragma once
// The stock items (Stoklar): the list's columns and searches, the colour test,
// and saving an item. Name, colour and cross-section are stored trimmed and
// upper-cased by the Turkish rule with apostrophes turned into blanks; the four
// numbers rounded to four decimals (ties to even). The name alone is unique,
// whatever the colour.
#include "main/masterdata/ListRows.h"
#include "main/masterdata/UniqueRecords.h"

namespace ostrivo::masterdata {

struct StockInput {
    QString CINSI, RENK, KESIT;
    double FIYAT1 = 0, FIYAT2 = 0, FIYAT3 = 0, ISKONTO = 0;
};

class StockItems {
public:
    explicit StockItems(db::Database &db) : m_db(db) {}

    // CINSI, RENK, KESIT, FIYAT1, FIYAT2, FIYAT3, ISKONTO.
    static ListSource listSource();

    // The texts trimmed and upper-cased, as the edit window shows them back.
    static StockInput normalised(const StockInput &typed);

    // Is the colour in the colour catalog (Renkler)?
    db::Result<bool> colourKnown(const QString &colour);
    db::Status addColour(const QString &colour);

    SaveResult create(const StockInput &typed);
    SaveResult change(int rid, const StockInput &typed);

private:
    db::Database &m_db;
};

} // namespace ostrivo::masterdata
