#include "main/data/DocumentLine.h"

namespace ostrivo {

void computeLine(DocumentLine &line)
{
    const Currency gross = line.MIKTAR * line.BIRIM_FIY;
    const Currency discount = gross.percentOf(line.ISK_OR);
    line.ISK_TUT = discount;
    line.TUTAR = gross - discount;
    line.NET_FIY = line.TUTAR.divide(line.MIKTAR);
}

namespace {

__extension__ typedef __int128 Wide;

// numerator / denominator rounded half away from zero (denominator > 0), in
// 128 bits so that no product of a total can overflow.
Wide divideHalfAway(Wide numerator, Wide denominator)
{
    const Wide magnitude = numerator < 0 ? -numerator : numerator;
    const Wide rounded = (magnitude + denominator / 2) / denominator;
    return numerator < 0 ? -rounded : rounded;
}

// Cents as Currency, saturating at the ends of its range like its arithmetic.
Currency fromCents(Wide cents)
{
    const Wide raw = cents * 100;
    if (raw > Currency::highest().raw())
        return Currency::highest();
    if (raw < Currency::lowest().raw())
        return Currency::lowest();
    return Currency::fromRaw(qint64(raw));
}

} // namespace

Currency displayedCents(Currency amount)
{
    return fromCents(divideHalfAway(amount.raw(), 100));
}

DocumentTotals computeTotals(const QList<DocumentLine> &lines, int vatPercent, Currency payment)
{
    Currency net;
    Currency discount;
    for (const DocumentLine &line : lines) {
        net += line.TUTAR;
        discount += line.ISK_TUT;
    }
    DocumentTotals t;
    t.gross = displayedCents(net + discount);
    t.discount = displayedCents(discount);
    // net × percent / 100, taken straight to cents: no four-decimal step between.
    t.vat = fromCents(divideHalfAway(Wide(net.raw()) * vatPercent, 10000));
    t.net = displayedCents(net);
    t.grand = t.vat + t.net;
    t.payment = displayedCents(payment);
    t.balance = t.grand - t.payment;
    return t;
}

} // namespace ostrivo
