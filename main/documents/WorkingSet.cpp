#include "main/documents/WorkingSet.h"

#include "shared/text/TrText.h"

namespace ostrivo {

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

void WorkingSet::post(DocumentLine &line, bool inserting) const
{
    if (!m_eventsLive)
        return;
    line.RSTS = line.RSTS.afterPost(inserting);
    line.CINSI = TrUpperCase(line.CINSI.trimmed());
    line.MARKA = TrUpperCase(line.MARKA.trimmed());
    line.RENK = TrUpperCase(line.RENK.trimmed());
}

int WorkingSet::append(DocumentLine line)
{
    post(line, true);
    line.RID = m_nextRid++;
    m_lines.append(std::move(line));
    return size() - 1;
}

void WorkingSet::update(int index, DocumentLine line)
{
    if (index < 0 || index >= size())
        return;
    post(line, false);
    line.RID = m_lines.at(index).RID;
    m_lines[index] = std::move(line);
}

void WorkingSet::remove(int index)
{
    if (index >= 0 && index < size())
        m_lines.removeAt(index);
}

void WorkingSet::clear()
{
    m_lines.clear();
}

void WorkingSet::load(const QList<DocumentLine> &stored)
{
    m_lines.clear();
    m_lines.reserve(stored.size());
    for (DocumentLine line : stored) {
        line.RSTS = LineFlag::Stored;
        line.RID = m_nextRid++;
        m_lines.append(std::move(line));
    }
}

void WorkingSet::markAllNew()
{
    for (DocumentLine &line : m_lines) {
        line.RSTS = LineFlag::New;
        line.MRID = -1;
    }
}

void WorkingSet::markStored(int index, int mrid)
{
    if (index < 0 || index >= size())
        return;
    m_lines[index].MRID = mrid;
    m_lines[index].RSTS = LineFlag::Stored;
}

bool WorkingSet::anyChanged() const
{
    for (const DocumentLine &line : m_lines)
        if (line.RSTS.code() != LineFlag::Stored)
            return true;
    return false;
}

} // namespace ostrivo
