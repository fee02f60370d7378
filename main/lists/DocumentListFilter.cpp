#include "main/lists/DocumentListFilter.h"

#include "shared/db/Dialect.h"
#include "shared/text/Currency.h"
#include "shared/text/TrText.h"

namespace ostrivo {

namespace {

// What a whole-number or price-list criterion reads as when it cannot be read.
constexpr int kUnreadable = -999999;

QString tidy(const QString &text)
{
    return TrUpperCase(text.trimmed());
}

// Escapes the LIKE wildcards and the escape character itself, so that what the
// user typed is matched literally.
QString likeLiteral(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QString likeCondition(const QString &column)
{
    return column + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

std::optional<int> wholeNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const int value = locale.toInt(text, &ok);
    if (!ok || value == kUnreadable)
        return std::nullopt;
    return value;
}

class Conditions {
public:
    void add(const QString &condition, const QVariantList &values)
    {
        m_filter.conditions << condition;
        m_filter.values << values;
    }
    void name(const QString &column, const QString &text, MatchKind match)
    {
        // Equal names and names that start alike lie together in the name's index.
        if ((match == MatchKind::Equals || match == MatchKind::StartsWith)
            && m_filter.order == ListOrder::Newest) {
            m_filter.order = ListOrder::Name;
            m_filter.sortColumn = column;
        }
        if (match == MatchKind::Equals) {
            add(column + QStringLiteral(" = ?"), {text});
            return;
        }
        const QString literal = likeLiteral(text);
        const QString pattern = match == MatchKind::StartsWith ? literal + u'%'
                                : match == MatchKind::EndsWith ? u'%' + literal
                                                               : u'%' + literal + u'%';
        if (match != MatchKind::StartsWith)
            m_filter.substrings << SubstringSearch{column, text, pattern};
        add(likeCondition(column), {pattern});
    }
    void dates(const QString &column, const std::optional<DateRange> &range)
    {
        if (!range)
            return;
        // Up to the start of the day after: a stored time of day stays inside.
        add(QStringLiteral("%1 >= ? AND %1 < ?").arg(column), {range->from, range->to.addDays(1)});
        // A date range orders the list by its date, before any name does.
        if (m_filter.order != ListOrder::LatestDate) {
            m_filter.order = ListOrder::LatestDate;
            m_filter.sortColumn = column;
        }
    }
    ListFilter take() { return std::move(m_filter); }

private:
    ListFilter m_filter;
};

} // namespace

ListCriteria normalised(ListCriteria criteria)
{
    for (QString *text : {&criteria.number, &criteria.series, &criteria.company, &criteria.contact})
        *text = tidy(*text);
    return criteria;
}

DocumentListSource listSource(SavedList list)
{
    switch (list) {
    case SavedList::Quotations:
        return {QStringLiteral("MTeklif"), QStringLiteral("RID"), QStringLiteral("MTeklif")};
    case SavedList::Orders:
        return {QStringLiteral("MSparis"), QStringLiteral("RID"), QStringLiteral("MSparis")};
    case SavedList::OpenDeliveries:
        break;
    }
    return {QStringLiteral("Deneme3"), QStringLiteral("xMRID"), QStringLiteral("MSparis")};
}

QString ListFilter::where() const
{
    QStringList parts;
    for (const QString &condition : conditions)
        parts << u'(' + condition + u')';
    return parts.join(QStringLiteral(" AND "));
}

QString criteriaErrorText(CriteriaError error)
{
    switch (error) {
    case CriteriaError::Number:
        return QStringLiteral("Geçerli bir Teklif Numarası giriniz !");
    case CriteriaError::OptionDays:
        return QStringLiteral("Geçerli bir Opsiyon Gün giriniz !");
    case CriteriaError::PriceList:
        return QStringLiteral("Liste bölümü dünüştürülemedi !");
    case CriteriaError::None:
        break;
    }
    return QString();
}

FilterOutcome buildFilter(SavedList list, const ListCriteria &criteria, const QLocale &locale)
{
    Conditions c;
    if (list == SavedList::OpenDeliveries)
        c.add(QStringLiteral("xTESDRM = ?"), {criteria.deliveryState});
    if (criteria.state > 0)
        c.add(QStringLiteral("FDRUMU = ?"), {criteria.state});
    if (!criteria.number.isEmpty()) {
        const auto number = wholeNumber(criteria.number, locale);
        if (!number)
            return {std::nullopt, CriteriaError::Number};
        c.add(listSource(list).keyColumn + QStringLiteral(" = ?"), {*number});
    }
    // Series and tolerance are empty on most documents: their indexes hold the
    // filled ones only, and the condition says so to let the index serve it
    // (a criterion is never empty, so the same rows are found).
    if (!criteria.series.isEmpty())
        c.add(QStringLiteral("FSERI = ? AND FSERI <> ''"), {criteria.series});
    if (!criteria.company.isEmpty())
        c.name(QStringLiteral("FIRMA"), criteria.company, criteria.match);
    if (!criteria.contact.isEmpty())
        c.name(QStringLiteral("ILGILI"), criteria.contact, criteria.match);
    c.dates(QStringLiteral("KAYIT_TARIHI"), criteria.recordDate);
    c.dates(QStringLiteral("BITIS_TARIHI"), criteria.endDate);
    c.dates(QStringLiteral("TARMIN_TARIHI"), criteria.deadline);
    if (!criteria.optionDays.isEmpty()) {
        const auto days = wholeNumber(criteria.optionDays, locale);
        if (!days)
            return {std::nullopt, CriteriaError::OptionDays};
        c.add(QStringLiteral("OPSIYON_GUN = ?"), {*days});
    }
    if (!criteria.tolerance.isEmpty())
        c.add(QStringLiteral("TOLERANS = ? AND TOLERANS <> ''"), {criteria.tolerance});
    if (criteria.freight > 0)
        c.add(QStringLiteral("NAKLIYE_BEDELI = ?"), {criteria.freight});
    if (!criteria.term.isEmpty())
        c.add(QStringLiteral("VADE = ?"), {criteria.term});
    if (!criteria.priceList.isEmpty()) {
        bool ok = false;
        const double value = locale.toDouble(criteria.priceList, &ok);
        if (!ok || value == kUnreadable)
            return {std::nullopt, CriteriaError::PriceList};
        // Stored price-list numbers are rounded to four decimals as well.
        c.add(QStringLiteral("LISTE = ?"), {Currency::fromDouble(value).toDouble()});
    }
    return {c.take(), CriteriaError::None};
}

ListFilter initialFilter(SavedList list)
{
    return *buildFilter(list, ListCriteria{}).filter;
}

QStringList listColumns(SavedList list)
{
    return {QStringLiteral("FDRUMU"),        listSource(list).keyColumn,
            QStringLiteral("FSERI"),         QStringLiteral("FIRMA"),
            QStringLiteral("ILGILI"),        QStringLiteral("KAYIT_TARIHI"),
            QStringLiteral("BITIS_TARIHI"),  QStringLiteral("OPSIYON_GUN"),
            QStringLiteral("LISTE"),         QStringLiteral("TARMIN_TARIHI"),
            QStringLiteral("TOLERANS"),      QStringLiteral("NAKLIYE_BEDELI"),
            QStringLiteral("VADE")};
}

namespace {

// The text columns: sorted by a click in the order of the Turkish alphabet.
bool isText(const QString &column)
{
    static const QStringList texts = {QStringLiteral("FSERI"), QStringLiteral("FIRMA"),
                                      QStringLiteral("ILGILI"), QStringLiteral("TOLERANS"),
                                      QStringLiteral("VADE")};
    return texts.contains(column);
}

// The rows after `after` in the order of (column, key), both ascending or both
// descending, NULL before every value. The bound on the column comes first, so
// that an index on (column, key) can start its scan there.
void sortedPageBound(const db::Dialect &dialect, const QString &column, const QString &key,
                     bool ascending, const PageKey &after, QStringList &conditions,
                     QVariantList &values)
{
    const QString next = ascending ? QStringLiteral(">") : QStringLiteral("<");
    auto compare = [&](const QString &op) {
        return isText(column) ? dialect.turkishComparison(column, op)
                              : column + u' ' + op + QStringLiteral(" ?");
    };
    const QString keyAfter = key + u' ' + next + QStringLiteral(" ?");
    if (after.sortValue.isNull()) {
        // Among the empty values: ascending, the rest of them and then every
        // value; descending, only the rest of them.
        conditions << (ascending ? QStringLiteral("((%1 IS NULL AND %2) OR %1 IS NOT NULL)")
                                 : QStringLiteral("(%1 IS NULL AND %2)"))
                          .arg(column, keyAfter);
        values << after.key;
        return;
    }
    QString bound = QStringLiteral("%1 AND (%2 OR %3)")
                        .arg(compare(next + u'='), compare(next), keyAfter);
    if (!ascending)
        bound = QStringLiteral("((%1) OR %2 IS NULL)").arg(bound, column);
    conditions << bound;
    values << after.sortValue << after.sortValue << after.key;
}

// The filter's conditions, and before them (where the engine has one) the
// index of name pieces narrowing each "contains" or "ends with" search.
void filterConditions(const db::Dialect &dialect, SavedList list, const ListFilter &filter,
                      QStringList &conditions, QVariantList &values)
{
    const DocumentListSource source = listSource(list);
    for (const SubstringSearch &search : filter.substrings) {
        if (auto narrowing = dialect.substringNarrowing(source.searchTable, source.keyColumn,
                                                        search.column, search.text)) {
            conditions << narrowing->condition;
            values << narrowing->value;
        }
    }
    if (!filter.conditions.isEmpty())
        conditions << filter.where();
    values << filter.values;
}

// The bound of the page after `after` in the filter's own order, or (backward)
// of the page before it.
void orderBound(const db::Dialect &dialect, const ListFilter &filter, const QString &key,
                const PageKey &after, bool backward, QStringList &conditions, QVariantList &values)
{
    const QString sort = filter.sortColumn;
    const QString less = backward ? QStringLiteral(">") : QStringLiteral("<");
    const QString more = backward ? QStringLiteral("<") : QStringLiteral(">");
    switch (filter.order) {
    case ListOrder::Newest:
        conditions << key + u' ' + less + QStringLiteral(" ?");
        values << after.key;
        break;
    case ListOrder::LatestDate:
        conditions << QStringLiteral("(%1, %2) %3 (?, ?)").arg(sort, key, less);
        values << after.sortValue << after.key;
        break;
    case ListOrder::Name:
        // Names from the last one on, and of the last name the older rows.
        conditions << dialect.codeOrderComparison(sort, more + u'=')
                   << u'(' + dialect.codeOrderComparison(sort, more) + QStringLiteral(" OR ") + key
                          + u' ' + less + QStringLiteral(" ?)");
        values << after.sortValue << after.sortValue << after.key;
        break;
    }
}

} // namespace

PageQuery countQuery(const db::Dialect &dialect, SavedList list, const ListFilter &filter)
{
    QStringList conditions;
    QVariantList values;
    filterConditions(dialect, list, filter, conditions, values);
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + listSource(list).table;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return {sql, values};
}

PageQuery pageQuery(const db::Dialect &dialect, SavedList list, const ListFilter &filter,
                    const PageSpan &span, const ListSort &listSort)
{
    const QString key = listSource(list).keyColumn;
    // Backwards, a sorted list is the list sorted the other way.
    ListSort userSort = listSort;
    if (span.backward)
        userSort.ascending = !userSort.ascending;
    const QString sort = userSort.active() ? listColumns(list).value(userSort.column)
                                           : filter.sortColumn;
    QStringList conditions;
    QVariantList values;
    // The page bound comes first: SQLite takes the first bound it meets on the
    // index as the start of its scan.
    if (span.after && userSort.active()) {
        if (sort == key) {
            conditions << key + (userSort.ascending ? QStringLiteral(" > ?") : QStringLiteral(" < ?"));
            values << span.after->key;
        } else {
            sortedPageBound(dialect, sort, key, userSort.ascending, *span.after, conditions, values);
        }
    } else if (span.after) {
        orderBound(dialect, filter, key, *span.after, span.backward, conditions, values);
    }
    filterConditions(dialect, list, filter, conditions, values);

    QString source = listSource(list).table;
    if (userSort.active() && sort != key && !filter.substrings.isEmpty()) {
        QStringList likes, texts;
        QVariantList patterns;
        for (const SubstringSearch &search : filter.substrings) {
            likes << likeCondition(search.column);
            patterns << search.pattern;
            texts << search.text;
        }
        const QString narrowed =
            dialect.sortedSearchSource(source, likes.join(QStringLiteral(" AND ")), texts);
        if (narrowed != source) {
            source = narrowed;
            values = patterns + values;  // its "?" come first
        }
    }
    QString sql = QStringLiteral("SELECT ") + listColumns(list).join(QStringLiteral(", "))
                  + QStringLiteral(" FROM ") + source;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ");
    const QString forward = span.backward ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    if (userSort.active()) {
        if (sort != key)
            sql += dialect.sortTerm(sort, userSort.ascending,
                                    isText(sort) ? db::Dialect::TextOrder::Turkish
                                                 : db::Dialect::TextOrder::Value)
                   + QStringLiteral(", ");
        sql += key + (userSort.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    } else {
        if (filter.order == ListOrder::LatestDate)
            sql += sort + forward + QStringLiteral(", ");
        else if (filter.order == ListOrder::Name)
            sql += (span.backward ? dialect.sortTerm(sort, false, db::Dialect::TextOrder::Code)
                                  : dialect.codeOrder(sort))
                   + QStringLiteral(", ");
        sql += key + forward;
    }
    sql += QStringLiteral(" LIMIT ") + QString::number(span.size);
    if (span.offset > 0)
        sql += QStringLiteral(" OFFSET ") + QString::number(span.offset);
    return {sql, values};
}

} // namespace ostrivo
