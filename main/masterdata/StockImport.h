#pragma once
// Stock import: rows read from a workbook are held in memory (the scratch
// rows), shown beside what Stoklar already holds, and transferred into it in
// one transaction: unknown colours are added to Renkler once, an item whose
// name is known gets its three prices replaced (nothing else of it changes),
// a new item is added with a key from one block. The rows learn their state
// (DRM) only once the transaction has committed.
#include "shared/db/DbResult.h"
#include "shared/text/Currency.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace ostrivo::db {
class Database;
}

namespace ostrivo::masterdata {

// The most rows of a workbook's sheet the import reads (the header row
// included); a sheet with more is refused before the rest is read.
inline constexpr int kImportMaxRows = 100'000;

// Field sizes of the scratch rows; longer texts are cut.
inline constexpr int kImportNameSize = 70;
inline constexpr int kImportColourSize = 20;
inline constexpr int kImportSectionSize = 30;

// The numbers of a row, in the order of `unread`.
enum class ImportNumber { Price1, Price2, Price3, Discount, Count };

struct ImportRow {
    QString CINSI, RENK, KESIT;
    double FIYAT1 = 0, FIYAT2 = 0, FIYAT3 = 0, ISKONTO = 0;
    QString DRM;  // empty until a transfer has handled the row
    // The cell text of a price or discount that is not a number (empty when
    // the number was read): such a row is not transferred until corrected.
    std::array<QString, int(ImportNumber::Count)> unread{};

    bool hasUnreadNumber() const
    {
        for (const QString &text : unread)
            if (!text.isEmpty())
                return true;
        return false;
    }
};

// DRM texts.
QString importAddedText();     // "Eklendi..."
QString importUpdatedText();   // "Fiyat Güncellendi..."
QString importFailedText();    // "!!! EKLENEMEDİ"
QString importUnreadText();    // "Fiyat okunamadı": a row with a price that is not a number

// A cell as a number: the locale's form ("1.234,5" in Turkish), else the plain
// one ("1234.5"); a percent sign before or after is dropped ("%10", "10 %" are
// 10). An empty cell is 0; nullopt when the text is no number.
std::optional<double> importNumber(const QString &text, const QLocale &locale);
// The scratch row of one workbook row (cells as read; missing cells are empty).
ImportRow importRowFromCells(const QStringList &cells, const QLocale &locale);

struct ImportSheet {
    QList<ImportRow> rows;
    int skipped = 0;  // rows after the header with cells but no name
    int unread() const;  // rows with a price or discount that is not a number
};
// Every row after the header whose first cell is not empty after trimming.
// `progress(done, total)` is called now and then while the rows are converted.
ImportSheet importRowsFromSheet(const QList<QStringList> &sheetRows, const QLocale &locale,
                                const std::function<void(int, int)> &progress = {});
// A name as Stoklar keeps it: trimmed and upper-cased by the Turkish rule.
QString importName(const QString &typed);

// What Stoklar holds for an item name.
struct StoredItem {
    int rid = 0;
    Currency FIYAT1, FIYAT2, FIYAT3;
};
using StoredItems = QHash<QString, StoredItem>;  // by name

enum class ImportKind { Unnamed, New, Known };

struct ImportPreview {
    ImportKind kind = ImportKind::Unnamed;
    std::optional<StoredItem> stored;  // Known
    bool pricesChange = false;         // Known, and one of the three prices differs
};

struct ImportCounts {
    // Rows with a price that is not a number count as unread only.
    int newItems = 0;       // distinct names Stoklar does not hold
    int changedPrices = 0;  // rows of known items whose prices change
    int unchanged = 0;      // rows of known items whose prices stay
    int unread = 0;         // rows with a price or discount that is not a number
};

ImportPreview previewOf(const ImportRow &row, const StoredItems &stored);
ImportCounts countsOf(const QList<ImportRow> &rows, const StoredItems &stored);

struct TransferOutcome {
    db::Status status;  // a failure: nothing was written, the rows' DRM stays as it was
    int added = 0, updated = 0, refused = 0, coloursAdded = 0;
    int unread = 0;  // rows left out: a price or discount is not a number
};

class StockImport {
public:
    explicit StockImport(db::Database &db) : m_db(db) {}

    // Every item's key and prices by name, in one query.
    db::Result<StoredItems> storedItems();

    // Transfers the rows in one transaction; a row with a price that is not a
    // number is left out and keeps its mark. Once it has committed, the rows
    // hold their texts as stored (trimmed, upper-cased) and each row's DRM
    // tells what happened to it; after a failure they are left as they were. A name that
    // repeats is added once and later rows update its prices. `progress(done,
    // total)` is called between the steps.
    TransferOutcome transfer(QList<ImportRow> &rows,
                             const std::function<void(int, int)> &progress = {});

private:
    db::Database &m_db;
};

} // namespace ostrivo::masterdata
