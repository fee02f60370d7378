/*
 * Saves stock items into Stoklar and checks colours against the Renkler catalog. Every text passes
 * through TrStoredText before it is tested or compared, and every number passes through Currency
 * before it is bound. create and change both build one value list in a fixed column order. They
 * pass it to insertUnique or updateUnique, which check uniqueness on CINSI alone. storedValues and
 * listSource must therefore name the same columns in the same order.
 */
#include "main/masterdata/StockItems.h"

#include "shared/text/Currency.h"
#include "shared/text/TrText.h"

namespace ostrivo::masterdata {

namespace {

const QString kTable = QStringLiteral("Stoklar");

QVariant fourDecimals(double value)
{
    // The double is turned into a Currency first, so the bound value is the currency form and not
    // the raw double.
    return CurrToBind(Currency::fromDouble(value));
}

// The stored values, in column order after RID.
QVariantList storedValues(const StockInput &s)
{
    // The order must match listSource().columns. change pairs the two lists by position through
    // assignmentsOf, and both create and change take values.first() as the CINSI key for the
    // uniqueness check.
    return {s.CINSI, s.RENK, s.KESIT,
            fourDecimals(s.FIYAT1),    fourDecimals(s.FIYAT2),   fourDecimals(s.FIYAT3),
            fourDecimals(s.ISKONTO)};
}

} // namespace

ListSource StockItems::listSource()
{
    return {kTable,
            {QStringLiteral("CINSI"), QStringLiteral("RENK"), QStringLiteral("KESIT"),
             QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2"), QStringLiteral("FIYAT3"),
             QStringLiteral("ISKONTO")}};
}

StockInput StockItems::normalised(const StockInput &typed)
{
    StockInput s = typed;
    // Normalising comes before the empty-name test in create and change, so that test sees the
    // stored form of the name rather than the typed one.
    s.CINSI = TrStoredText(typed.CINSI);
    s.RENK = TrStoredText(typed.RENK);
    s.KESIT = TrStoredText(typed.KESIT);
    return s;
}

db::Result<bool> StockItems::colourKnown(const QString &colour)
{
    // The colour is normalised as stored colours are, so a typed colour that differs only in what
    // TrStoredText changes still matches. A failed count returns its error instead of reading as
    // "not known".
    const auto count = queries::rowCount(m_db, QStringLiteral("Renkler"),
                                         QStringLiteral("Where RENK = ?"),
                                         {TrStoredText(colour)});
    if (!count)
        return count.error();
    return count.value() > 0;
}

db::Status StockItems::addColour(const QString &colour)
{
    return queries::insertRow(m_db, {TrStoredText(colour)}, QStringLiteral("Renkler"),
                              {QStringLiteral("RENK")})
        .status();
}

SaveResult StockItems::create(const StockInput &typed)
{
    const StockInput s = normalised(typed);
    // An empty name is refused before any database access, with 0 as the key because nothing was
    // created.
    if (s.CINSI.isEmpty())
        return {SaveOutcome::NameEmpty, 0, {}};
    const QVariantList values = storedValues(s);
    // Only the name is passed as the unique key, so the same name with a different colour is still
    // a duplicate.
    return insertUnique(m_db, {kTable, QStringLiteral("CINSI"), {values.first()}},
                        db::KeySeries::Stoklar, values);
}

SaveResult StockItems::change(int rid, const StockInput &typed)
{
    const StockInput s = normalised(typed);
    if (s.CINSI.isEmpty())
        return {SaveOutcome::NameEmpty, rid, {}};
    const QVariantList values = storedValues(s);
    return updateUnique(m_db, {kTable, QStringLiteral("CINSI"), {values.first()}}, rid,
                        assignmentsOf(listSource().columns, values));
}

} // namespace ostrivo::masterdata
