/*
 * Maps a company's eight texts onto the Firmalar columns and saves them through the unique-record
 * helpers. create and change both normalise the input first and refuse an empty trade name. They
 * then pass FIRMA as the uniqueness value, so the duplicate test and the write see the same stored
 * form. storedValues fixes the value order that change pairs with its column list.
 */
#include "main/masterdata/Companies.h"

#include "shared/text/TrText.h"

namespace ostrivo::masterdata {

namespace {

const QString kTable = QStringLiteral("Firmalar");

// The stored values, in column order after RID.
QVariantList storedValues(const CompanyInput &c)
{
    QVariantList values;
    // This order must match the column names in change, which pairs values and columns by index.
    for (const QString *text : {&c.FIRMA, &c.ILGILI, &c.UNVAN, &c.ADRES, &c.TELEFON, &c.FAKS,
                                &c.EPOSTA, &c.WEB})
        values << *text;
    return values;
}

} // namespace

ListSource Companies::listSource()
{
    return {kTable, {QStringLiteral("FIRMA"), QStringLiteral("ILGILI"), QStringLiteral("TELEFON"),
                     QStringLiteral("FAKS")}};
}

CompanyInput Companies::normalised(const CompanyInput &typed)
{
    CompanyInput c = typed;
    c.FIRMA = TrStoredText(typed.FIRMA);
    c.ILGILI = TrStoredText(typed.ILGILI);
    c.UNVAN = TrStoredText(typed.UNVAN);
    c.ADRES = TrStoredText(typed.ADRES);
    return c;
}

SaveResult Companies::create(const CompanyInput &typed)
{
    const CompanyInput c = normalised(typed);
    // Tested after normalising, so a name that normalising empties is refused too.
    if (c.FIRMA.isEmpty())
        return {SaveOutcome::NameEmpty, 0, {}};
    const QVariantList values = storedValues(c);
    // values.first() is the normalised FIRMA; new keys come from the Firmalar key series.
    return insertUnique(m_db, {kTable, QStringLiteral("FIRMA"), {values.first()}},
                        db::KeySeries::Firmalar, values);
}

SaveResult Companies::change(int rid, const CompanyInput &typed)
{
    const CompanyInput c = normalised(typed);
    if (c.FIRMA.isEmpty())
        return {SaveOutcome::NameEmpty, rid, {}};
    const QVariantList values = storedValues(c);
    static const QStringList columns = {"FIRMA", "ILGILI", "UNVAN", "ADRES",
                                        "TELEFON", "FAKS", "EPOSTA", "WEB"};
    return updateUnique(m_db, {kTable, QStringLiteral("FIRMA"), {values.first()}}, rid,
                        assignmentsOf(columns, values));
}

} // namespace ostrivo::masterdata
