/*
 * Reads and stores the Titles rows and manages their logo files. save works in three steps. First
 * it checks every row's lengths and every new logo before touching the disk. Then it copies each
 * new logo into data/ under a fresh name and points the row at it. Last it updates all rows in one
 * transaction, and a failed copy or transaction removes the copies made so far. readPictureFile is
 * the one path for reading picture files, used for previews and before copying, and logoPath turns
 * a stored name back into a file path.
 */
#include "main/masterdata/Letterheads.h"

#include "main/data/Queries.h"
#include "shared/db/Database.h"
#include "shared/db/TableLayouts.h"
#include "shared/ui/FileChooser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlRecord>

namespace ostrivo::masterdata {

namespace {

const QString kTable = QStringLiteral("Titles");
const QString kDataFolder = QStringLiteral("data");
// A logo is a small picture; a larger file is not read at all.
constexpr qint64 kMaxPictureBytes = 16 * 1024 * 1024;

// The stored columns of a row, each with its value.
QList<Assignment> assignmentsOf(const Letterhead &row)
{
    // Used both for the length check and for the update, so the checked columns are exactly the
    // written ones. RID is not among them; it only selects the row.
    return {{QStringLiteral("COMPANY"), row.company},   {QStringLiteral("COMPL"), row.logo},
            {QStringLiteral("ADRS_TEFX1"), row.address1}, {QStringLiteral("ADRS_TEFX2"), row.address2},
            {QStringLiteral("WEBADR"), row.web},          {QStringLiteral("EMAIL"), row.email}};
}

// The refusal of a text longer than its column, naming the field.
db::Status checkLengths(const Letterhead &row)
{
    for (const Assignment &assignment : assignmentsOf(row)) {
        // Lengths are compared in QString characters against the column size from the table
        // layout. The first field that is too long is reported, and the rest are not checked.
        const int size = db::columnSize(kTable, assignment.column);
        if (assignment.value.toString().size() > size)
            return db::Status::failure(QStringLiteral("%1 alanına en çok %2 karakter yazılabilir.")
                                           .arg(db::columnLabel(kTable, assignment.column))
                                           .arg(size));
    }
    return {};
}

db::DbError notAPicture(const QString &path)
{
    return {QStringLiteral("Seçilen dosya okunabilir bir resim değil:\r\n%1")
                .arg(QDir::toNativeSeparators(path)),
            QString()};
}

// The bytes of a picture file and the format they hold ("png", "bmp" ...).
struct PictureFile {
    QByteArray bytes;
    QString format;
    QImage image;
};

db::Result<PictureFile> readPictureFile(const QString &path)
{
    // Opening a database file (or its -wal/-shm) would drop SQLite's locks.
    if (path.isEmpty() || ui::isDatabaseFileName(QFileInfo(path).fileName()))
        return notAPicture(path);
    QFile file(path);
    // isFile rules out folders and missing paths. The limit is 16,777,216 bytes, and a larger file
    // is refused before it is opened.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kMaxPictureBytes
        || !file.open(QIODevice::ReadOnly))
        return notAPicture(path);
    PictureFile picture;
    // The read is capped one byte over the limit, even if the file grew after the size check.
    picture.bytes = file.read(kMaxPictureBytes + 1);
    QBuffer buffer(&picture.bytes);
    QImageReader reader(&buffer);
    // QImageReader finds the format from the bytes, not from the file name, so copyLogo names the
    // copy after its real content. A null image and an unknown format both count as no picture.
    picture.format = QString::fromLatin1(reader.format()).toLower();
    picture.image = reader.read();
    if (picture.image.isNull() || picture.format.isEmpty())
        return notAPicture(path);
    return picture;
}

} // namespace

Letterheads::Letterheads(db::Database &db, QString programFolder)
    : m_db(db), m_programFolder(std::move(programFolder))
{
}

db::Result<QList<Letterhead>> Letterheads::list()
{
    auto rows = m_db.rows(QStringLiteral("SELECT RID, COMPANY, COMPL, ADRS_TEFX1, ADRS_TEFX2, "
                                         "WEBADR, EMAIL FROM Titles ORDER BY RID"));
    if (!rows)
        return rows.status();
    QList<Letterhead> list;
    // Record positions 0 to 6 follow the SELECT's column order into the Letterhead fields in
    // declaration order.
    for (const QSqlRecord &r : rows.value())
        list << Letterhead{r.value(0).toInt(),       r.value(1).toString(), r.value(2).toString(),
                           r.value(3).toString(),    r.value(4).toString(), r.value(5).toString(),
                           r.value(6).toString()};
    return list;
}

QString Letterheads::logoPath(const QString &storedName) const
{
    QString name = storedName.trimmed();
    // With backslashes turned into slashes, "data\logo-3.png" and "data/logo-3.png" give the same
    // path. A relative name is appended to the program folder, which ends with '/'.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty())
        return QString();
    return QDir::isAbsolutePath(name) ? name : m_programFolder + name;
}

db::Result<QImage> Letterheads::readPicture(const QString &path)
{
    auto picture = readPictureFile(path);
    if (!picture)
        return picture.status();
    return picture->image;
}

db::Result<QString> Letterheads::copyLogo(const QString &source)
{
    auto picture = readPictureFile(source);
    if (!picture)
        return picture.status();
    QDir folder(m_programFolder);
    // mkpath also succeeds when the folder already exists.
    if (!folder.mkpath(kDataFolder))
        return db::DbError{QStringLiteral("Veri klasörü oluşturulamadı: ")
                               + QDir::toNativeSeparators(folder.filePath(kDataFolder)),
                           QString()};
    // A name no file has yet, made with NewOnly so nothing is ever overwritten
    // (the database and its side files may share the folder); the name fits
    // the logo column.
    const int size = db::columnSize(kTable, QStringLiteral("COMPL"));
    // Names are tried from logo-1 upward. For a png the first is "data/logo-1.png", 15 characters.
    // Names only grow with n, so the first name longer than COMPL ends the search.
    for (int n = 1; n < 100000; ++n) {
        const QString name =
            QStringLiteral("%1/logo-%2.%3").arg(kDataFolder).arg(n).arg(picture->format);
        if (name.size() > size)
            break;
        QFile target(folder.filePath(name));
        if (target.exists())
            continue;
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            continue;  // taken in the meantime, or not writable (ends the loop below)
        const bool written = target.write(picture->bytes) == picture->bytes.size() && target.flush();
        target.close();
        // A short write or a failed flush removes the partial file and ends with the copy error.
        if (!written) {
            target.remove();
            break;
        }
        // The name is returned relative to the program folder, as COMPL stores it.
        return name;
    }
    return db::DbError{QStringLiteral("Logo veri klasörüne kopyalanamadı: ")
                           + QDir::toNativeSeparators(folder.filePath(kDataFolder)),
                       QString()};
}

db::Status Letterheads::save(const QList<LetterheadEdit> &edits)
{
    QList<Letterhead> rows;
    // Every row is checked and every new logo read before anything is copied, so a refusal leaves
    // the disk untouched.
    for (const LetterheadEdit &edit : edits) {
        if (const db::Status fits = checkLengths(edit.row); !fits)
            return fits;
        if (!edit.newLogo.isEmpty())
            if (auto picture = readPicture(edit.newLogo); !picture)
                return picture.status();
        // rows gets one entry per edit, so rows[i] below belongs to edits[i].
        rows << edit.row;
    }
    QStringList copied;
    // Removes by the relative names collected so far; used when a later copy fails and when the
    // transaction fails.
    const auto removeCopies = [&] {
        for (const QString &name : copied)
            QFile::remove(m_programFolder + name);
    };
    for (int i = 0; i < edits.size(); ++i) {
        if (edits.at(i).newLogo.isEmpty())
            continue;
        auto name = copyLogo(edits.at(i).newLogo);
        if (!name) {
            removeCopies();
            return name.status();
        }
        copied << name.value();
        rows[i].logo = name.value();
    }
    // The first failed update ends the lambda with its status, and the copies are then removed.
    const db::Status stored = m_db.transaction([&]() -> db::Status {
        for (const Letterhead &row : rows)
            if (auto updated = queries::updateRow(m_db, assignmentsOf(row), kTable, row.rid,
                                                  QStringLiteral("RID"));
                !updated)
                return updated.status();
        return {};
    });
    if (!stored)
        removeCopies();
    return stored;
}

} // namespace ostrivo::masterdata
