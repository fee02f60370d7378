#pragma once
// The condition of a saved-document list, built from the criteria panel's
// values: one condition per filled criterion, each with "?" marks for its
// values, and the statements that read the list a page at a time, newest first
// (or latest date first when a date range is asked for, or by a column the user
// sorts by), so that the first screen comes from an index whatever the size of
// the table; and the statement that counts what the filter finds.
#include "shared/ini/AppSettings.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace ostrivo {

namespace db {
class Dialect;
}

// How a name criterion matches: the radio group `styp`, by index.
enum class MatchKind { Equals = 0, StartsWith = 1, EndsWith = 2, Contains = 3 };

struct DateRange {
    QDate from;
    QDate to;  // the whole day is included
};

// What the criteria panel holds, as plain values.
struct ListCriteria {
    int state = 0;          // form_drm: 0 all, else the FDRUMU code
    QString number;         // Edit1: the document number
    QString series;         // Edit2
    QString company;        // Edit3, matched by `match`
    QString contact;        // Edit4, matched by `match`
    std::optional<DateRange> recordDate;  // chk1 unchecked: KAYIT_TARIHI
    std::optional<DateRange> endDate;     // chk2 unchecked: BITIS_TARIHI
    std::optional<DateRange> deadline;    // chk3 unchecked: TARMIN_TARIHI
    QString optionDays;     // Edit5
    QString priceList;      // Liste__'s item; "" for none
    QString tolerance;      // Edit6, compared as typed
    int freight = 0;        // ComboBox2: 0 none, else the NAKLIYE_BEDELI code
    QString term;           // ComboBox3, compared as typed
    MatchKind match = MatchKind::StartsWith;
    int deliveryState = 0;  // tesdrmx (delivery list): xTESDRM 0 open, 1 delivered
};

// The number, series, company and contact trimmed and upper-cased by the
// Turkish rule, as the panel shows them before a query.
ListCriteria normalised(ListCriteria criteria);

// The table a list reads and the column that numbers its rows.
struct DocumentListSource {
    QString table;        // MTeklif, MSparis, Deneme3
    QString keyColumn;    // RID, or xMRID for the delivery list
    QString searchTable;  // whose name index serves "contains": MTeklif or MSparis
};
DocumentListSource listSource(SavedList list);

// How a list's rows are ordered, so that its pages come from an index that
// matches the filter.
enum class ListOrder {
    Newest,      // by number, newest first
    LatestDate,  // a date range: by that date, latest first, then newest first
    Name,        // a name that equals or starts with a text: by that name in
                 // character-code order, then newest first
};

// A name criterion that matches inside or at the end of the name.
struct SubstringSearch {
    QString column;
    QString text;
    QString pattern;  // its LIKE pattern
};

// The conditions of one query, joined with AND; values in "?" order.
struct ListFilter {
    QStringList conditions;
    QVariantList values;
    // Also among the conditions; listed again for the engine's index of name pieces.
    QList<SubstringSearch> substrings;
    ListOrder order = ListOrder::Newest;
    QString sortColumn;  // the date or name column of LatestDate and Name

    QString where() const;  // "(c1) AND (c2)", "" without conditions
};

enum class CriteriaError { None, Number, OptionDays, PriceList };

struct FilterOutcome {
    std::optional<ListFilter> filter;
    CriteriaError error = CriteriaError::None;
};

// The message that stops a query for an unreadable criterion.
QString criteriaErrorText(CriteriaError error);

// The list's filter for these criteria (which should be normalised). Numbers
// are read with `locale`.
FilterOutcome buildFilter(SavedList list, const ListCriteria &criteria,
                          const QLocale &locale = QLocale());
// What the list shows before any query and after "Yeni sorgu": every row, or
// for the delivery list the orders with deliveries still to make.
ListFilter initialFilter(SavedList list);

// Where the previous page ended: its last row's sort value (when the filter
// orders by a date or a name) and key.
struct PageKey {
    QVariant sortValue;
    int key = 0;
};

struct PageQuery {
    QString sql;
    QVariantList values;
};

// A column the user sorts the list by (a click on its title), in either
// direction, in place of the filter's own order. Ties are broken by the list's
// number in the same direction; empty values count as the smallest.
struct ListSort {
    int column = -1;  // into listColumns(); below 0: the filter's own order
                      // (text in the order of the Turkish alphabet)
    bool ascending = true;

    bool active() const { return column >= 0; }
};

// The columns a list shows, in the order the page statement selects them.
QStringList listColumns(SavedList list);

// Which rows of the list a page holds.
struct PageSpan {
    std::optional<PageKey> after;  // continue after this row (before it, backwards)
    int size = 200;
    // Read from the end of the list towards its start; the statement returns
    // the rows in that reversed order.
    bool backward = false;
    int offset = 0;  // rows skipped first
};

// The statement of one page (the first page with an empty span).
PageQuery pageQuery(const db::Dialect &dialect, SavedList list, const ListFilter &filter,
                    const PageSpan &span, const ListSort &sort = {});

// The statement that counts the rows the filter finds.
PageQuery countQuery(const db::Dialect &dialect, SavedList list, const ListFilter &filter);

} // namespace ostrivo
