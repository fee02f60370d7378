#pragma once
// The letterhead titles printed on documents (Titles): every text of a row and
// its logo. A logo is a picture copied into the program's data folder under a
// name of its own; Titles.COMPL keeps that name relative to the program folder,
// as the report program looks it up. Rows are neither added nor deleted here.
#include "shared/db/DbResult.h"

#include <QImage>
#include <QList>
#include <QString>

namespace ostrivo {

namespace db {
class Database;
}

namespace masterdata {

struct Letterhead {
    int rid = 0;
    QString company;   // COMPANY
    QString logo;      // COMPL: "data/logo-3.png", relative to the program folder
    QString address1;  // ADRS_TEFX1
    QString address2;  // ADRS_TEFX2: phone and fax
    QString web;       // WEBADR
    QString email;     // EMAIL

    bool operator==(const Letterhead &) const = default;
};

// A row as the window left it; `newLogo` is the picture chosen for it (a path
// anywhere), empty when the logo stays.
struct LetterheadEdit {
    Letterhead row;
    QString newLogo;
};

class Letterheads {
public:
    // `programFolder` with a trailing '/': logos are copied into its data/.
    Letterheads(db::Database &db, QString programFolder);

    // Every row in key order.
    db::Result<QList<Letterhead>> list();

    // Stores the rows in one transaction, after copying each new logo into the
    // data folder. Refuses (nothing stored, nothing copied left behind) a text
    // longer than its column or a logo that is no readable picture; the
    // failure's message is the Turkish text for the window.
    db::Status save(const QList<LetterheadEdit> &edits);

    // The logo file of a stored name; empty for no name.
    QString logoPath(const QString &storedName) const;

    // The picture of a file, or the refusal "... okunabilir bir resim değil".
    // Never opens a database file or its side files.
    static db::Result<QImage> readPicture(const QString &path);

private:
    db::Result<QString> copyLogo(const QString &source);

    db::Database &m_db;
    QString m_programFolder;
};

} // namespace masterdata
} // namespace ostrivo
