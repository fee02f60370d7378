#include "main/masterdata/StockImport.h"

#include "main/data/Queries.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/Dialect.h"
#include "shared/db/Numbering.h"
#include "shared/text/TrText.h"

#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace ostrivo::masterdata {

namespace {

// Rows written per step of the transfer, between two progress reports.
constexpr int kStepRows = 1000;

QString cut(const QString &text, int size)
{
    return text.left(size);
}

QVariant bindPrice(double value)
{
    return CurrToBind(Currency::fromDouble(value));
}

void report(const std::function<void(int, int)> &progress, int done, int total)
{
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
    if (number.isEmpty())
        return 0.0;
    if (number.startsWith(QLatin1Char('%')))
        number = number.mid(1).trimmed();
    else if (number.endsWith(QLatin1Char('%')))
        number = number.chopped(1).trimmed();
    bool ok = false;
    double value = locale.toDouble(number, &ok);
    if (!ok)
        value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ImportRow importRowFromCells(const QStringList &cells, const QLocale &locale)
{
    const auto cell = [&](int i) { return i < cells.size() ? cells.at(i).trimmed() : QString(); };
    ImportRow row;
    row.CINSI = cut(cell(0), kImportNameSize);
    row.RENK = cut(cell(1), kImportColourSize);
    row.KESIT = cut(cell(2), kImportSectionSize);
    double *numbers[] = {&row.FIYAT1, &row.FIYAT2, &row.FIYAT3, &row.ISKONTO};
    for (int i = 0; i < int(ImportNumber::Count); ++i) {
        const QString text = cell(3 + i);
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
    report(progress, 0, total);
    for (int i = 1; i < total; ++i) {  // row 0 is the header
        const QStringList &cells = sheetRows.at(i);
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
    preview.pricesChange = Currency::fromDouble(row.FIYAT1) != found->FIYAT1
                           || Currency::fromDouble(row.FIYAT2) != found->FIYAT2
                           || Currency::fromDouble(row.FIYAT3) != found->FIYAT3;
    return preview;
}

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
    const auto rows = m_db.dialect().readAll(
        m_db, QStringLiteral("SELECT RID, CINSI, FIYAT1, FIYAT2, FIYAT3 FROM Stoklar ORDER BY RID"));
    if (!rows)
        return rows.error();
    StoredItems items;
    items.reserve(rows->rowCount());
    for (int r = 0; r < rows->rowCount(); ++r) {
        const QString name = rows->value(r, 1).toString();
        if (items.contains(name))
            continue;  // the oldest item of a name stored twice
        items.insert(name, {rows->value(r, 0).toInt(), Currency::fromDouble(rows->value(r, 2).toDouble()),
                            Currency::fromDouble(rows->value(r, 3).toDouble()),
                            Currency::fromDouble(rows->value(r, 4).toDouble())});
    }
    return items;
}

TransferOutcome StockImport::transfer(QList<ImportRow> &shown,
                                      const std::function<void(int, int)> &progress)
{
    TransferOutcome outcome;
    // The rows change only when the transfer succeeds.
    QList<ImportRow> rows = shown;
    for (ImportRow &row : rows) {
        row.CINSI = cut(importName(row.CINSI), kImportNameSize);
        row.RENK = cut(importName(row.RENK), kImportColourSize);
        row.KESIT = cut(importName(row.KESIT), kImportSectionSize);
    }
    const int total = int(rows.size());
    report(progress, 0, total);

    enum class Plan { Refuse, Add, Update, LeaveOut };
    QList<Plan> plan(rows.size(), Plan::Refuse);

    outcome.status = m_db.transaction([&]() -> db::Status {
        // Colours: the catalog read once, each missing colour added once.
        const auto known = m_db.dialect().readAll(m_db, QStringLiteral("SELECT RENK FROM Renkler"));
        if (!known)
            return known.status();
        QSet<QString> colours;
        for (int r = 0; r < known->rowCount(); ++r)
            colours.insert(known->value(r, 0).toString());
        QList<QVariantList> newColours;
        for (const ImportRow &row : rows)
            if (!row.hasUnreadNumber() && !row.RENK.isEmpty() && !colours.contains(row.RENK)) {
                colours.insert(row.RENK);
                newColours << QVariantList{row.RENK};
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
        QHash<QString, int> ridOf;
        QHash<int, int> storedRowOf;  // key -> its row in `stored`
        ridOf.reserve(stored->rowCount());
        storedRowOf.reserve(stored->rowCount());
        for (int r = 0; r < stored->rowCount(); ++r) {
            ridOf.insert(stored->value(r, 1).toString(), stored->value(r, 0).toInt());
            storedRowOf.insert(stored->value(r, 0).toInt(), r);
        }
        // Prices that would be written as they are stored need no UPDATE.
        const auto unchanged = [&](int rid, const QVariantList &prices) {
            const int r = storedRowOf.value(rid);
            for (int p = 0; p < 3; ++p) {
                const QVariant &old = stored->value(r, 2 + p);
                if (old.isNull() || old.toDouble() != prices.at(p).toDouble())
                    return false;
            }
            return true;
        };

        // A new name is added by its first row; later rows of it, and rows of
        // known names, set the prices (the last row wins).
        QHash<QString, int> newRowOf;  // name -> position in `inserts`
        QList<QVariantList> inserts;
        QHash<int, QVariantList> priceOf;  // stored key -> its new prices
        QList<int> updateOrder;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const ImportRow &row = rows.at(i);
            if (row.hasUnreadNumber()) {
                plan[i] = Plan::LeaveOut;
                continue;
            }
            if (row.CINSI.isEmpty())
                continue;
            const QVariantList prices{bindPrice(row.FIYAT1), bindPrice(row.FIYAT2),
                                      bindPrice(row.FIYAT3)};
            if (const auto rid = ridOf.constFind(row.CINSI); rid != ridOf.constEnd()) {
                if (!priceOf.contains(*rid))
                    updateOrder << *rid;
                priceOf.insert(*rid, prices);
                plan[i] = Plan::Update;
            } else if (const auto at = newRowOf.constFind(row.CINSI); at != newRowOf.constEnd()) {
                QVariantList &insert = inserts[*at];
                for (int p = 0; p < 3; ++p)
                    insert[4 + p] = prices.at(p);
                plan[i] = Plan::Update;
            } else {
                newRowOf.insert(row.CINSI, int(inserts.size()));
                inserts << (QVariantList{0, row.CINSI, row.RENK, row.KESIT} + prices
                            << bindPrice(row.ISKONTO));
                plan[i] = Plan::Add;
            }
        }

        int done = 0;
        if (!inserts.isEmpty()) {
            const auto keys = db::drawKeys(m_db, db::KeySeries::Stoklar, int(inserts.size()));
            if (!keys)
                return keys.status();
            for (qsizetype i = 0; i < inserts.size(); ++i)
                inserts[i][0] = keys->at(int(i));
            const QStringList columns = {"RID",    "CINSI",  "RENK",   "KESIT",
                                         "FIYAT1", "FIYAT2", "FIYAT3", "ISKONTO"};
            for (qsizetype first = 0; first < inserts.size(); first += kStepRows) {
                if (auto added = db::insertRows(m_db, QStringLiteral("Stoklar"), columns,
                                                inserts.mid(first, kStepRows));
                    !added)
                    return added;
                done += int(qMin<qsizetype>(kStepRows, inserts.size() - first));
                report(progress, done, total);
            }
        }
        QList<QVariantList> updates;
        for (int rid : std::as_const(updateOrder))
            if (const QVariantList prices = priceOf.value(rid); !unchanged(rid, prices))
                updates << (QVariantList{rid} + prices);
            else
                ++done;
        for (qsizetype first = 0; first < updates.size(); first += kStepRows) {
            auto updated = m_db.dialect().updateRows(
                m_db, QStringLiteral("Stoklar"), QStringLiteral("RID"),
                {QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2"), QStringLiteral("FIYAT3")},
                updates.mid(first, kStepRows));
            if (!updated)
                return updated.status();
            done += int(qMin<qsizetype>(kStepRows, updates.size() - first));
            report(progress, qMin(done, total), total);
        }
        return {};
    });
    if (!outcome.status)
        return outcome;

    for (qsizetype i = 0; i < rows.size(); ++i) {
        switch (plan.at(i)) {
        case Plan::Add:
            rows[i].DRM = importAddedText();
            ++outcome.added;
            break;
        case Plan::Update:
            rows[i].DRM = importUpdatedText();
            ++outcome.updated;
            break;
        case Plan::Refuse:
            rows[i].DRM = importFailedText();
            ++outcome.refused;
            break;
        case Plan::LeaveOut:
            ++outcome.unread;  // its mark stays until corrected
            break;
        }
    }
    shown = rows;
    report(progress, total, total);
    return outcome;
}

} // namespace ostrivo::masterdata
