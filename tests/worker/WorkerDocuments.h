#pragma once
// The documents and workbook rows the worker writes and the tests that start
// it check: a quotation header for a company, numbered lines whose amounts
// follow from their number, and stock rows of fifty colours at one price.
#include "main/data/DocumentHeader.h"
#include "main/data/DocumentLine.h"
#include "main/masterdata/StockImport.h"

#include <QList>

namespace ostrivo::worker {

inline DocumentHeader header(const QString &firma)
{
    DocumentHeader h;
    h.FIRMA = firma;
    h.ILGILI = QStringLiteral("Ayşe Öztürk");
    h.KAYIT_TARIHI = QDate(2026, 12, 1);
    h.OPSIYON_GUN = 15;
    h.LISTE = Currency::fromDouble(1);
    h.KDV_OR = 18;
    h.ACIKLAMA = QStringLiteral("0");
    h.FSERI = QStringLiteral("A");
    return h;
}

inline QList<DocumentLine> lines(const QString &prefix, int count)
{
    QList<DocumentLine> result;
    result.reserve(count);
    for (int i = 1; i <= count; ++i) {
        DocumentLine l;
        l.RSTS = LineFlag::New;
        l.MARKA = QStringLiteral("MARKA");
        l.CINSI = QStringLiteral("%1 ÜRÜN %2").arg(prefix).arg(i);
        l.BIRIM = QStringLiteral("AD");
        l.MIKTAR = Currency::fromDouble(i);
        l.BIRIM_FIY = Currency::fromDouble(2.5);
        l.ISK_OR = Currency::fromDouble(10);
        computeLine(l);
        result << l;
    }
    return result;
}

// The unit price every line of a quotation takes in the change that keeps
// revision `revision` of it (the lines start at 2.5).
inline Currency revisedPrice(int revision)
{
    return Currency::fromDouble(2.5 + revision);
}

// Stock rows "<prefix> ÜRÜN 1" … with colours "<prefix> RENK 0" to 49.
inline QList<masterdata::ImportRow> stockRows(const QString &prefix, int count, double price)
{
    QList<masterdata::ImportRow> rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i) {
        masterdata::ImportRow row;
        row.CINSI = QStringLiteral("%1 ÜRÜN %2").arg(prefix).arg(i);
        row.RENK = QStringLiteral("%1 RENK %2").arg(prefix).arg(i % 50);
        row.KESIT = QStringLiteral("10X20");
        row.FIYAT1 = price;
        row.FIYAT2 = price * 2;
        row.FIYAT3 = price * 3;
        row.ISKONTO = 5;
        rows << row;
    }
    return rows;
}

} // namespace ostrivo::worker
