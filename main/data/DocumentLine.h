#pragma once
// One line of a quotation or order as the editor's working set holds it: the
// columns of DTeklif/DSparis plus the local key, the stored key and the change
// flag. Money and quantities are Currency (four decimals). Also the arithmetic
// of one line and the totals of a document's lines.
#include "shared/docs/DocumentCodes.h"
#include "shared/text/Currency.h"

#include <QList>
#include <QString>

namespace ostrivo {

struct DocumentLine {
    int RID = 0;    // local key in entry order; never written to the database
    int MRID = -1;  // RID of the stored line; -1 for a line never stored
    LineFlag RSTS;
    QString MARKA;
    QString CINSI;
    QString RENK;
    Currency AMB_UZUNLUGU;
    Currency MIKTAR;
    QString BIRIM;
    Currency BIRIM_FIY;
    Currency ISK_OR;
    Currency ISK_TUT;
    Currency NET_FIY;
    Currency TUTAR;

    bool stored() const { return MRID > 0; }
};

// The line arithmetic: gross = quantity × unit price, discount = gross × percent
// / 100, amount = gross − discount, net unit price = amount / quantity; every
// step rounded to four decimals, ties to even. A quantity of 0 gives a net
// unit price of 0.
void computeLine(DocumentLine &line);

// The totals block as the editor shows it. Every amount is the value as
// displayed, rounded to two decimals (half away from zero), because each total
// after the net one is computed from the displayed values of the others.
struct DocumentTotals {
    Currency gross;     // "Toplam": sum of amounts plus sum of discounts
    Currency discount;  // "İskonto"
    Currency vat;       // VAT amount: net × VAT percent / 100
    Currency net;       // "Net Toplam": sum of line amounts
    Currency grand;     // "Genel Toplam": displayed VAT + displayed net
    Currency payment;   // "Alınan Ödeme" as displayed
    Currency balance;   // "Bakiye": displayed grand total − displayed payment
};

// The totals of `lines` at `vatPercent` with `payment` received.
DocumentTotals computeTotals(const QList<DocumentLine> &lines, int vatPercent, Currency payment);
// An amount rounded as its two-decimal display shows it (half away from zero).
Currency displayedCents(Currency amount);

// The company a new document is written for (the six texts of its header).
struct CompanyTexts {
    QString FIRMA;    // trade name
    QString ILGILI;   // contact
    QString UNVAN;    // contact's title
    QString ADRES;
    QString TELEFON;
    QString FAKS;
};

} // namespace ostrivo
