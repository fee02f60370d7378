/*
 * Reads the Firmalar table into company rows, filters them by a find text, normalises typed
 * company texts and inserts a new company. list() reads every row by RID and re-sorts it by trade
 * name in the Turkish order. filterCompanies applies companyMatches to that list in memory and
 * keeps its order. store draws one key from the Firmalar series and inserts the row in the same
 * transaction, reporting how far it got as a StoreResult.
 */
#include "main/documents/CompanySelection.h"

#include "main/data/Queries.h"
#include "shared/db/Database.h"
#include "shared/db/Numbering.h"
#include "shared/text/TrOrder.h"
#include "shared/text/TrText.h"

#include <QSqlRecord>

#include <algorithm>

namespace ostrivo {

bool companyMatches(const CompanyTexts &company, const QString &findText)
{
    // The find text is normalised once, so the match ignores case under the Turkish rule; a text
    // of blanks only becomes empty and matches every company.
    const QString wanted = TrUpperCase(findText.trimmed());
    return wanted.isEmpty() || TrUpperCase(company.FIRMA).contains(wanted)
           || TrUpperCase(company.ILGILI).contains(wanted);
}

QList<CompanyRow> filterCompanies(const QList<CompanyRow> &companies, const QString &findText)
{
    QList<CompanyRow> found;
    for (const CompanyRow &row : companies)
        if (companyMatches(row.texts, findText))
            found << row;
    return found;
}

CompanyTexts normaliseCompany(CompanyTexts typed)
{
    // Only these four texts are rewritten; phone and fax in the copy come back as typed.
    for (QString *text : {&typed.FIRMA, &typed.ILGILI, &typed.UNVAN, &typed.ADRES})
        *text = TrUpperCase(text->trimmed());
    return typed;
}

db::Result<QList<CompanyRow>> CompanySelection::list()
{
    auto rows = m_db.rows(QStringLiteral(
        "SELECT RID, FIRMA, ILGILI, UNVAN, TELEFON, FAKS, ADRES FROM Firmalar ORDER BY RID"));
    if (!rows)
        return rows.error();
    QList<CompanyRow> companies;
    companies.reserve(qsizetype(rows->size()));
    for (const QSqlRecord &r : rows.value()) {
        CompanyRow row;
        row.RID = r.value(0).toInt();
        // CompanyTexts takes the address before phone and fax, so column 6 is placed ahead of
        // columns 4 and 5 of the SELECT.
        row.texts = {r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                     r.value(6).toString(), r.value(4).toString(), r.value(5).toString()};
        companies << row;
    }
    // In the order of the Turkish alphabet (Ç after C, İ after I), as the
    // lists sort by their collation.
    std::stable_sort(companies.begin(), companies.end(),
                     [](const CompanyRow &a, const CompanyRow &b) {
                         // The sort is stable, so companies with the same trade name keep their
                         // RID order.
                         return compareTurkish(a.texts.FIRMA, b.texts.FIRMA) < 0;
                     });
    return companies;
}

db::Result<int> CompanySelection::countByName(const QString &tradeName)
{
    return queries::countCompare(m_db, tradeName, QStringLiteral("FIRMA"),
                                 QStringLiteral("Firmalar"), 0);
}

StoreResult CompanySelection::store(const CompanyTexts &company)
{
    StoreResult result;
    // The outcome starts at NoKey and becomes InsertFailed once a key is drawn, so a failure
    // inside the transaction reports the last step it reached.
    result.outcome = StoreOutcome::NoKey;
    const db::Status done = m_db.transaction([&]() -> db::Status {
        auto key = db::drawKeys(m_db, db::KeySeries::Firmalar, 1);
        if (!key)
            return key.status();
        result.outcome = StoreOutcome::InsertFailed;
        const QString dash = QStringLiteral("-");
        auto inserted = queries::insertRow(
            m_db,
            {key->first, company.FIRMA, company.ILGILI, company.UNVAN, company.ADRES,
             company.TELEFON, company.FAKS, dash, dash},
            QStringLiteral("Firmalar"));
        if (!inserted)
            return inserted.status();
        result.rid = key->first;
        return {};
    });
    if (done) {
        result.outcome = StoreOutcome::Stored;
    } else {
        // rid may already hold the drawn key when the commit itself failed; it is reset so that no
        // key of an unstored row is handed back.
        result.rid = 0;
        result.error = done.error();
    }
    return result;
}

} // namespace ostrivo
