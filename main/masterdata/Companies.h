#pragma once
// The customer companies (Firmalar): the list's columns and searches, and
// saving a company. The name, contact, title and address are stored trimmed
// and upper-cased by the Turkish rule; every text has its apostrophes turned
// into blanks. The trade name is unique: the test and the write are one
// transaction, and the test compares the name as it will be stored.
#include "main/masterdata/ListRows.h"
#include "main/masterdata/UniqueRecords.h"

namespace ostrivo::masterdata {

// The eight texts of a company, in column order after RID.
struct CompanyInput {
    QString FIRMA, ILGILI, UNVAN, ADRES, TELEFON, FAKS, EPOSTA, WEB;
};

class Companies {
public:
    explicit Companies(db::Database &db) : m_db(db) {}

    // FIRMA, ILGILI, TELEFON, FAKS.
    static ListSource listSource();

    // FIRMA to ADRES trimmed and upper-cased, the others as typed: what the
    // edit window shows back before saving.
    static CompanyInput normalised(const CompanyInput &typed);

    SaveResult create(const CompanyInput &typed);
    SaveResult change(int rid, const CompanyInput &typed);

private:
    db::Database &m_db;
};

} // namespace ostrivo::masterdata
