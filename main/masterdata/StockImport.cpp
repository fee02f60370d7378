/*
 * Turns workbook rows into scratch ImportRows, compares them with what Stoklar holds, and writes
 * them back. importRowsFromSheet calls importRowFromCells for each row, which calls importNumber
 * for each price cell. storedItems reads Stoklar once, keyed by name, for previewOf and countsOf.
 * transfer runs in one transaction: it reads Renkler and Stoklar again, plans each row as add,
 * update or leave out, inserts missing colours and new items in bulk, and updates prices in
 * batches. Only after the commit does it copy the stored texts and the DRM state into the rows.
 */
#include "main/masterdata/StockImport.h"

#include "main/data/Queries.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/db/Numbering.h"
#include "shared/text/TrText.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ostrivo::masterdata {

namespace {

// Rows converted between two progress reports while a sheet is read.
constexpr int kStepRows = 1000;
// Rows written per statement of the transfer, between two progress reports:
// few statements (each costs a round trip on a server), yet a bar that moves.
constexpr int kWriteRows = 5000;

// left() leaves a text that is shorter than size as it is.
QString cut(const QString &text, int size)
{
    return text.left(size);
}

QVariant bindPrice(double value)
{
    // Goes through Currency, the same type that previewOf compares with, before the value is
    // bound.
    return CurrToBind(Currency::fromDouble(value));
}

void report(const std::function<void(int, int)> &progress, int done, int total)
{
    // The progress callback is optional; an empty function is skipped.
    if (progress)
        progress(done, total);
}

} // namespace

QString importAddedText() { return QStringLiteral("Eklendi..."); }
QString importUpdatedText() { return QStringLiteral("Fiyat Güncellendi..."); }
QString importFailedText() { return QStringLiteral("!!! EKLENEMEDİ"); }
QString importUnreadText() { return QStringLiteral("Fiyat okunamadı"); }

std::optional<double> importNumber(const QString &text, const QLocale &locale)
{
    QString number = text.trimmed();
    // A blank cell counts as a read 0, not as unread, so the row is not held back.
    if (number.isEmpty())
        return 0.0;
    // Only one percent sign is dropped: "%10%" becomes "10%", which neither parse accepts, so it
    // comes back as nullopt.
    if (number.startsWith(QLatin1Char('%')))
        number = number.mid(1).trimmed();
    else if (number.endsWith(QLatin1Char('%')))
        number = number.chopped(1).trimmed();
    bool ok = false;
    double value = locale.toDouble(number, &ok);
    if (!ok)
        value = QLocale::c().toDouble(number, &ok);
    // Also refuses texts that parse to infinity or NaN.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ImportRow importRowFromCells(const QStringList &cells, const QLocale &locale)
{
    // A missing cell reads as empty, so a short row gets empty texts and 0 for its numbers.
    const auto cell = [&](int i) { return i < cells.size() ? cells.at(i).trimmed() : QString(); };
    // The texts are copied, not shared with the cells: the rows then lie side
    // by side in memory, whichever reader scattered the cells (every cell of
    // an .xls comes as a text of its own), and the sheet is not kept alive.
    const auto text = [&](int i, int size) {
        return i < cells.size() ? QStringView(cells.at(i)).trimmed().left(size).toString() : QString();
    };
    ImportRow row;
    row.CINSI = text(0, kImportNameSize);
    row.RENK = text(1, kImportColourSize);
    row.KESIT = text(2, kImportSectionSize);
    // In ImportNumber order, so index i selects both the field and its slot in unread.
    double *numbers[] = {&row.FIYAT1, &row.FIYAT2, &row.FIYAT3, &row.ISKONTO};
    for (int i = 0; i < int(ImportNumber::Count); ++i) {
        const QString text = cell(3 + i);
        // A failed cell leaves the field at 0 and keeps its trimmed text in unread, which marks
        // the row until it is corrected.
        if (const std::optional<double> value = importNumber(text, locale))
            *numbers[i] = *value;
        else
            row.unread[i] = text;
    }
    return row;
}

int ImportSheet::unread() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const ImportRow &row) { return row.hasUnreadNumber(); }));
}

ImportSheet importRowsFromSheet(const QList<QStringList> &sheetRows, const QLocale &locale,
                                const std::function<void(int, int)> &progress)
{
    ImportSheet sheet;
    const int total = int(sheetRows.size());
    // Reports 0 first and total last. With 2500 sheet rows the reports are 0, 1000, 2000 and 2500.
    report(progress, 0, total);
    for (int i = 1; i < total; ++i) {  // row 0 is the header
        const QStringList &cells = sheetRows.at(i);
        // A row whose first cell is blank but has some other text counts as skipped; a row with no
        // text at all is ignored.
        if (!cells.isEmpty() && !cells.first().trimmed().isEmpty())
            sheet.rows << importRowFromCells(cells, locale);
        else if (std::any_of(cells.cbegin(), cells.cend(),
                             [](const QString &c) { return !c.trimmed().isEmpty(); }))
            ++sheet.skipped;
        if (i % kStepRows == 0)
            report(progress, i, total);
    }
    report(progress, total, total);
    return sheet;
}

QString importName(const QString &typed)
{
    return TrStoredText(typed);
}

// Looks the name up after normalising it. A name that is empty after normalising stays Unnamed and
// has no stored item.
ImportPreview previewOf(const ImportRow &row, const StoredItems &stored)
{
    ImportPreview preview;
    const QString name = importName(row.CINSI);
    if (name.isEmpty())
        return preview;
    const auto found = stored.constFind(name);
    if (found == stored.constEnd()) {
        preview.kind = ImportKind::New;
        return preview;
    }
    preview.kind = ImportKind::Known;
    preview.stored = found.value();
    // Only the three prices are compared, through Currency; the discount is not.
    preview.pricesChange = Currency::fromDouble(row.FIYAT1) != found->FIYAT1
                           || Currency::fromDouble(row.FIYAT2) != found->FIYAT2
                           || Currency::fromDouble(row.FIYAT3) != found->FIYAT3;
    return preview;
}

// Rows with an unread number are counted only as unread, even when their name is new. newItems
// counts distinct normalised names, so two rows that normalise to the same name count once.
// changedPrices and unchanged count rows, and Unnamed rows are counted nowhere.
ImportCounts countsOf(const QList<ImportRow> &rows, const StoredItems &stored)
{
    ImportCounts counts;
    QSet<QString> newNames;
    for (const ImportRow &row : rows) {
        if (row.hasUnreadNumber()) {  // not transferred: counted apart
            ++counts.unread;
            continue;
        }
        const ImportPreview preview = previewOf(row, stored);
        if (preview.kind == ImportKind::New)
            newNames.insert(importName(row.CINSI));
        else if (preview.kind == ImportKind::Known)
            ++(preview.pricesChange ? counts.changedPrices : counts.unchanged);
    }
    counts.newItems = int(newNames.size());
    return counts;
}

db::Result<StoredItems> StockImport::storedItems()
{
    // ORDER BY RID lets the loop below keep the oldest row of a repeated name.
    const auto rows = m_db.dialect().readAll(
        m_db, QStringLiteral("SELECT RID, CINSI, FIYAT1, FIYAT2, FIYAT3 FROM Stoklar ORDER BY RID"));
    if (!rows)
        return rows.error();
    StoredItems items;
    items.reserve(rows->rowCount());
    for (int r = 0; r < rows->rowCount(); ++r) {
        const qsizetype before = items.size();
        // operator[] adds an empty entry for an unseen name. If the size did not grow, the name
        // already had an entry from a lower RID, and that entry is kept.
        StoredItem &item = items[rows->value(r, 1).toString()];
        if (items.size() == before)
            continue;  // the oldest item of a name stored twice
        item = {rows->value(r, 0).toInt(), Currency::fromDouble(rows->value(r, 2).toDouble()),
                Currency::fromDouble(rows->value(r, 3).toDouble()),
                Currency::fromDouble(rows->value(r, 4).toDouble())};
    }
    return items;
}

namespace {

// The texts of the rows as Stoklar keeps them, row by row.
struct StoredTexts {
    QList<QString> names, colours, sections;
};

// Each text is normalised with importName and then cut to its field size, in that order.
StoredTexts storedTexts(const QList<ImportRow> &rows)
{
    StoredTexts texts;
    texts.names.reserve(rows.size());
    texts.colours.reserve(rows.size());
    texts.sections.reserve(rows.size());
    for (const ImportRow &row : rows) {
        texts.names << cut(importName(row.CINSI), kImportNameSize);
        texts.colours << cut(importName(row.RENK), kImportColourSize);
        texts.sections << cut(importName(row.KESIT), kImportSectionSize);
    }
    return texts;
}

// Refuse is the starting plan. A row keeps it only when it has no unread number and its stored
// name is empty.
enum class Plan { Refuse, Add, Update, LeaveOut };

// A new item: the row that adds it, and the last row of its name (its prices).
struct NewItem {
    qsizetype first = 0, last = 0;
};

} // namespace

TransferOutcome StockImport::transfer(QList<ImportRow> &rows,
                                      const std::function<void(int, int)> &progress)
{
    TransferOutcome outcome;
    // The rows change only when the transfer succeeds: their texts as stored
    // are kept apart until then.
    const StoredTexts texts = storedTexts(rows);
    const int total = int(rows.size());
    report(progress, 0, total);

    std::vector<Plan> plan(size_t(rows.size()), Plan::Refuse);
    const auto prices = [&](qsizetype i) {
        const ImportRow &row = rows.at(i);
        return std::array<QVariant, 3>{bindPrice(row.FIYAT1), bindPrice(row.FIYAT2), bindPrice(row.FIYAT3)};
    };

    // A failed status returned from the lambda ends the transaction and lands in outcome.status;
    // the empty return at the end signals success.
    outcome.status = m_db.transaction([&]() -> db::Status {
        // Colours: the catalog read once, each missing colour added once.
        const auto known = m_db.dialect().readAll(m_db, QStringLiteral("SELECT RENK FROM Renkler"));
        if (!known)
            return known.status();
        QSet<QString> colours;
        for (int r = 0; r < known->rowCount(); ++r)
            colours.insert(known->value(r, 0).toString());
        QList<QVariantList> newColours;
        // Colours of rows with an unread number are not added, but colours of rows with an empty
        // name are. The set keeps each new colour to a single insert.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QString &colour = texts.colours.at(i);
            if (!rows.at(i).hasUnreadNumber() && !colour.isEmpty() && !colours.contains(colour)) {
                colours.insert(colour);
                newColours << QVariantList{colour};
            }
        }
        if (!newColours.isEmpty())
            if (auto added = db::insertRows(m_db, QStringLiteral("Renkler"), {QStringLiteral("RENK")},
                                            newColours);
                !added)
                return added;
        outcome.coloursAdded = int(newColours.size());

        // Items: the names and prices read once, inside the transaction.
        const auto stored = m_db.dialect().readAll(
            m_db, QStringLiteral("SELECT RID, CINSI, FIYAT1, FIYAT2, FIYAT3 FROM Stoklar ORDER BY RID"));
        if (!stored)
            return stored.status();
        // insert() overwrites, and the rows come ordered by RID, so each name maps to its
        // highest-RID row. storedItems, used for the preview, keeps the lowest instead.
        QHash<QString, int> storedRowOf;  // name -> its newest row in `stored`
        storedRowOf.reserve(stored->rowCount());
        for (int r = 0; r < stored->rowCount(); ++r)
            storedRowOf.insert(stored->value(r, 1).toString(), r);

        // A new name is added by its first row; later rows of it, and rows of
        // known names, set the prices (the last row wins).
        QHash<QString, qsizetype> newItemOf;  // name -> position in `newItems`
        std::vector<NewItem> newItems;
        // -1 means no row sets the prices of that stored row. If rows 2 and 7 both name the item
        // at stored row 4, updateOrder gets 4 once, priceRowOf[4] ends at 7, and both rows are
        // planned as Update.
        std::vector<qsizetype> priceRowOf(size_t(stored->rowCount()), -1);  // stored row -> row
        QList<int> updateOrder;  // stored rows, in the order of their first update
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).hasUnreadNumber()) {
                plan[size_t(i)] = Plan::LeaveOut;
                continue;
            }
            const QString &name = texts.names.at(i);
            if (name.isEmpty())
                continue;
            if (const auto r = storedRowOf.constFind(name); r != storedRowOf.constEnd()) {
                if (priceRowOf[size_t(*r)] < 0)
                    updateOrder << *r;
                priceRowOf[size_t(*r)] = i;
                plan[size_t(i)] = Plan::Update;
            } else if (const auto at = newItemOf.constFind(name); at != newItemOf.constEnd()) {
                newItems[size_t(*at)].last = i;
                plan[size_t(i)] = Plan::Update;
            } else {
                newItemOf.insert(name, qsizetype(newItems.size()));
                newItems.push_back({i, i});
                plan[size_t(i)] = Plan::Add;
            }
        }

        int done = 0;
        if (!newItems.empty()) {
            // One block of keys for all new items; key n goes to newItems[n].
            const auto keys = db::drawKeys(m_db, db::KeySeries::Stoklar, int(newItems.size()));
            if (!keys)
                return keys.status();
            QList<QVariantList> inserts;
            inserts.reserve(qsizetype(newItems.size()));
            for (size_t n = 0; n < newItems.size(); ++n) {
                const qsizetype first = newItems[n].first;
                // Name, colour, section and discount come from the first row of the name; the
                // prices come from its last row. For rows 3 and 9 of one name, the colour comes
                // from row 3 and the prices from row 9.
                const auto [price1, price2, price3] = prices(newItems[n].last);
                inserts << QVariantList{keys->at(int(n)), texts.names.at(first), texts.colours.at(first),
                                        texts.sections.at(first), price1, price2, price3,
                                        bindPrice(rows.at(first).ISKONTO)};
            }
            const QStringList columns = {"RID",    "CINSI",  "RENK",   "KESIT",
                                         "FIYAT1", "FIYAT2", "FIYAT3", "ISKONTO"};
            // Chunks of kWriteRows: 12000 inserts go as 5000, 5000 and 2000, and `done` grows by
            // each chunk's size.
            for (qsizetype first = 0; first < inserts.size(); first += kWriteRows) {
                if (auto added = db::insertRows(m_db, QStringLiteral("Stoklar"), columns,
                                                inserts.mid(first, kWriteRows));
                    !added)
                    return added;
                done += int(qMin<qsizetype>(kWriteRows, inserts.size() - first));
                report(progress, done, total);
            }
        }
        // Prices that would be written as they are stored need no UPDATE.
        QList<QVariantList> updates;
        updates.reserve(updateOrder.size());
        // A stored price that is null always forces the UPDATE. Items left unchanged still add to
        // `done`, and the next report picks that up.
        for (int r : std::as_const(updateOrder)) {
            const std::array<QVariant, 3> written = prices(priceRowOf[size_t(r)]);
            bool unchanged = true;
            for (int p = 0; p < 3 && unchanged; ++p) {
                const QVariant &old = stored->value(r, 2 + p);
                unchanged = !old.isNull() && old.toDouble() == written[size_t(p)].toDouble();
            }
            if (unchanged)
                ++done;
            else
                updates << QVariantList{stored->value(r, 0), written[0], written[1], written[2]};
        }
        // Batches keyed by RID set only the three price columns.
        for (qsizetype first = 0; first < updates.size(); first += kWriteRows) {
            auto updated = m_db.dialect().updateRows(
                m_db, QStringLiteral("Stoklar"), QStringLiteral("RID"),
                {QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2"), QStringLiteral("FIYAT3")},
                updates.mid(first, kWriteRows));
            if (!updated)
                return updated.status();
            done += int(qMin<qsizetype>(kWriteRows, updates.size() - first));
            // `done` counts stored and new items, not rows, so repeated names keep it below total;
            // the final report after the commit brings the bar to total.
            report(progress, qMin(done, total), total);
        }
        return {};
    });
    // After a failure the rows keep their texts and DRM.
    if (!outcome.status)
        return outcome;

    for (qsizetype i = 0; i < rows.size(); ++i) {
        ImportRow &row = rows[i];
        // Every row takes its stored texts, including rows that are left out.
        row.CINSI = texts.names.at(i);
        row.RENK = texts.colours.at(i);
        row.KESIT = texts.sections.at(i);
        switch (plan.at(size_t(i))) {
        case Plan::Add:
            row.DRM = importAddedText();
            ++outcome.added;
            break;
        case Plan::Update:
            row.DRM = importUpdatedText();
            ++outcome.updated;
            break;
        case Plan::Refuse:
            // Reached only by rows whose name is empty once normalised.
            row.DRM = importFailedText();
            ++outcome.refused;
            break;
        case Plan::LeaveOut:
            ++outcome.unread;  // its mark stays until corrected
            break;
        }
    }
    report(progress, total, total);
    return outcome;
}

} // namespace ostrivo::masterdata
