#pragma once
// The three small catalogs the documents draw on: brands (Markalar.MARKA),
// colours (Renkler.RENK) and price-list numbers (Liste.LST). One table of
// members says how they differ; one service saves a value of any of them.
// Values are unique within their catalog, texts stored trimmed and upper-cased
// by the Turkish rule, price-list numbers read with the workstation's decimal
// separator.
#include "main/masterdata/ListRows.h"
#include "main/masterdata/UniqueRecords.h"
#include "shared/text/AmountEntry.h"

#include <QLocale>
#include <QString>

namespace ostrivo::masterdata {

enum class CatalogKind { Brands, Colours, PriceLists };

struct CatalogMember {
    CatalogKind kind;
    QString table;        // "Markalar"
    QString column;       // "MARKA"
    bool numeric;         // LST is a number
    int maxLength;        // of the entry: its column's size for texts
    QString listObjectName, listCaption;  // "mark_list", "Tanımlı Markalar"
    QString editObjectName, editCaption, label;  // "mark_x", "Marka", "Marka :"
    QString columnTitle;  // grid column title
    int columnWidth;      // in characters
    QString searchField;  // item of FilterField_1; empty: no search box
    QString emptyText, duplicateText, deleteQuestion;  // each preceded by a line break
    QString newErrorType, editErrorType, listErrorType, refreshErrorType;
};

const CatalogMember &catalogMember(CatalogKind kind);

// "\r\nListe geçerli bir değer içermiyor."
// What a price-list number takes: a number from 0 on, four decimals.
AmountRule priceListRule();
QString priceListInvalidText();

class CatalogService {
public:
    // `locale` gives the decimal separator of price-list numbers.
    CatalogService(db::Database &db, CatalogKind kind, QLocale locale = QLocale());

    const CatalogMember &member() const { return m_member; }

    // The entry as it is stored and shown back: trimmed and upper-cased.
    static QString normalised(const QString &typed);
    // A stored value as the entry and the grid show it (a price list with the
    // workstation's decimal separator).
    QString valueText(const QVariant &value) const;

    // Saves the typed value as a new row (mode 0) or into the row `rid`.
    SaveResult save(int mode, int rid, const QString &typed);

private:

    db::Database &m_db;
    const CatalogMember &m_member;
    QLocale m_locale;
};

} // namespace ostrivo::masterdata
