#pragma once
// The documents the list benchmark reads, and the criteria it asks for.
#include "main/lists/DocumentListFilter.h"

#include <QList>
#include <QString>

namespace ostrivo::db {
class Database;
}

namespace ostrivo::bench {

constexpr int kDocuments = 200000;

// Quotations numbered 1..quotations and a quarter as many orders, dated in
// number order over five years, for companies drawn from 25 × 8 names with a
// branch number 1..20; two lines per order, every line delivered but those of
// every tenth order.
void fillLists(db::Database &database, int quotations);

struct Criterion {
    QString name;
    SavedList list = SavedList::Quotations;
    ListCriteria criteria;
    ListSort sort;  // a clicked column title, or none
};

// Every criterion of the panel, each match of a name (found often, seldom,
// never, and shorter than three letters) and the sorted lists.
QList<Criterion> benchCriteria();

} // namespace ostrivo::bench
