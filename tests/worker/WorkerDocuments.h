#pragma once
// The documents the worker writes and the tests that start it check: a
// quotation header for a company and numbered lines whose amounts follow from
// their number.
#include "main/documents/DocumentHeader.h"
#include "main/documents/DocumentLine.h"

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

} // namespace ostrivo::worker
