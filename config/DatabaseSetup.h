#pragma once
// Creating the application database, as the settings window and
// `KZVConfig --create-database` both do it: the same checks in the same order,
// the same messages, the foundation's creator.
#include "shared/db/DatabaseCreator.h"
#include "shared/db/SqlConf.h"

#include <QString>

namespace ostrivo::config {

// Messages of the creation, shown in the window and printed by the command.
namespace creation {
inline const QString kFolderMissing = db::kNoDataFolder;
inline const QString kInvalidName = db::kInvalidDatabaseName;
inline const QString kExists = db::kDatabaseExists;
inline const QString kQuestion = QStringLiteral("Veri Tabanı Oluşturma İşlemine Devam Edilsin mi?");
inline const QString kDone = QStringLiteral("Veri Tabanı Başarıyla Oluşturuldu.");
inline const QString kQuotationStart =
    QStringLiteral("Teklif formu başlangıç numarası sıfır ve sıfırdan büyük olmalıdır!");
inline const QString kOrderStart =
    QStringLiteral("Spariş formu başlangıç numarası sıfır ve sıfırdan büyük olmalıdır!");
inline const QString kSizeTooSmall = QStringLiteral("Değer 4 MB den büyük olmalıdır.");
} // namespace creation

// "Hata Oluştu : " and the reason.
QString failureText(const QString &reason);
// The failure text for a settings file that could not be written.
QString settingsWriteFailure(const QString &settingsFile);

// Where the database goes: the server and login of the tested connection with
// the database name and folder of the moment.
struct CreationTarget {
    db::ConnectionSettings settings;  // database: udb; dataDir: dbpath resolved
    QString dbpath;                   // as entered; PostgreSQL may leave it empty
    QString programFolder;
};
CreationTarget creationTarget(db::ConnectionSettings server, const QString &database,
                              const QString &dbpath, const QString &programFolder);

// The target for `database` on the server of the settings file's [SQLConf].
CreationTarget configuredTarget(const db::SqlConfEntries &entries, const QString &database,
                                const QString &programFolder);

// What Tvtsize (or the command line) chose.
struct CreationChoices {
    qint64 initialSizeKb = 20 * 1024;
    qint64 growthKb = 10 * 1024;
    int quotationStart = 0;  // first quotation number; 0 and 1 both start at 1
    int orderStart = 0;      // first order number
};
db::CreationRequest creationRequest(const CreationTarget &target, const QString &script,
                                    const CreationChoices &choices);

// The data folder that must exist and take a file; empty when none is needed
// (PostgreSQL without a dbpath).
QString creationFolder(const CreationTarget &target);

// The steps before the sizes are asked, in this order: the data folder exists
// (the program's own data folder is made when missing), the engine's creation
// script is shipped, the folder takes a file (rwok.txt, removed again), the name
// is a valid database name, no database of that name exists. The script's
// text, or the message to show.
db::Result<QString> checkCreation(const CreationTarget &target);

// A start number as entered: a whole number of at most six digits, 0 or more;
// -1 when the text is not such a number.
int startNumber(const QString &text);

} // namespace ostrivo::config
