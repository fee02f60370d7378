#pragma once
// The companies a new quotation can be written for: the list the company
// selection shows, its find rule, and storing a company typed there. Failures
// come back as values; a count that failed is never taken for "no company".
#include "main/data/DocumentLine.h"
#include "shared/db/DbResult.h"

#include <QList>
#include <QString>

namespace ostrivo {

namespace db {
class Database;
}

struct CompanyRow {
    int RID = 0;
    CompanyTexts texts;
};

// Does the company match the find text? The text is trimmed and upper-cased by
// the Turkish rule and looked for anywhere in the trade name or the contact;
// an empty text matches every company. Wildcards have no meaning here.
bool companyMatches(const CompanyTexts &company, const QString &findText);
QList<CompanyRow> filterCompanies(const QList<CompanyRow> &companies, const QString &findText);

// The texts as a document takes them: trade name, contact, contact's title and
// address trimmed and upper-cased by the Turkish rule; phone and fax as typed.
CompanyTexts normaliseCompany(CompanyTexts typed);

enum class StoreOutcome {
    Stored,
    NoKey,         // no company number could be drawn; nothing stored
    InsertFailed,  // the database refused the row; nothing stored
};

struct StoreResult {
    StoreOutcome outcome = StoreOutcome::InsertFailed;
    int rid = 0;        // the new company's key when stored
    db::DbError error;  // the failure for NoKey and InsertFailed
};

class CompanySelection {
public:
    explicit CompanySelection(db::Database &database) : m_db(database) {}

    // Every company, ordered by trade name in the Turkish alphabet.
    db::Result<QList<CompanyRow>> list();
    // Companies stored under exactly this trade name.
    db::Result<int> countByName(const QString &tradeName);
    // Stores the company under a newly drawn key, with "-" for e-mail and web.
    // Key and row go in one transaction: a refused row gives its key back.
    StoreResult store(const CompanyTexts &company);

private:
    db::Database &m_db;
};

} // namespace ostrivo
