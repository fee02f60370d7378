#pragma once
// The letterhead titles printed on documents (Titles): the rows the titles
// window lists, and the change of one of their texts. Rows are neither added
// nor deleted here.
#include "main/masterdata/ListRows.h"

namespace ostrivo::masterdata {

// The texts the titles window may change.
enum class LetterheadText { Address1, Address2, Email };

class Letterheads {
public:
    explicit Letterheads(db::Database &db) : m_db(db) {}

    // COMPANY, ADRS_TEFX1, ADRS_TEFX2, EMAIL.
    static ListSource listSource();
    static QString columnOf(LetterheadText text);  // "ADRS_TEFX1" ...

    db::Result<QList<ListRow>> list();
    // Stores the text (apostrophes as blanks) in the row `rid`.
    db::Status change(int rid, LetterheadText which, const QString &text);

private:
    db::Database &m_db;
};

} // namespace ostrivo::masterdata
