/*
 * Converts a document header to and from the database: values() lists the fields in binding order,
 * fromRecord() reads a query row by column name, and the helpers map each field's empty value to
 * SQL NULL and back. An invalid date, an empty UPDT_DATE, an R_ID of -1 and an UPDT_USER of 0 go
 * out as NULL, and a NULL key comes back as its sentinel, so those keys survive a trip through a
 * row.
 */
#include "main/data/DocumentHeader.h"

#include "main/data/Queries.h"
#include "shared/text/Dates.h"

namespace ostrivo {

namespace {

// A null or invalid QDate binds as NULL rather than as a date.
QVariant dateOrNull(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The sentinel differs by column: -1 for R_ID, 0 for UPDT_USER.
QVariant keyOrNull(int key, int none)
{
    return key == none ? QVariant() : QVariant(key);
}

// The inverse of keyOrNull: a NULL reads as the sentinel, whereas toInt() on it would give 0.
int keyOr(const QVariant &value, int none)
{
    return value.isNull() ? none : value.toInt();
}

} // namespace

QVariantList DocumentHeader::values() const
{
    // The list is positional, so its order must match the column list of the statement that binds
    // it, or every later value lands in the wrong column.
    return {RID,
            FIRMA,
            ILGILI,
            UNVAN,
            ADRES,
            TELEFON,
            FAKS,
            FDRUMU,
            dateOrNull(KAYIT_TARIHI),
            dateOrNull(BITIS_TARIHI),
            OPSIYON_GUN,
            CurrToBind(LISTE),
            TESLIM_YERI,
            dateOrNull(TARMIN_TARIHI),
            TOLERANS,
            KISMI_SEVKIYAT,
            NAKLIYE_BEDELI,
            VADE,
            EVRAKNO,
            ACIKLAMA,
            KDV_OR,
            CurrToBind(ALINAN_ODEME),
            keyOrNull(R_ID, -1),
            INS_USER,
            INS_DATE,
            keyOrNull(UPDT_USER, 0),
            textOrNull(UPDT_DATE),
            FSERI};
}

DocumentHeader DocumentHeader::fromRecord(const QSqlRecord &row)
{
    // The columns are read by name, so the order of the row's columns does not matter.
    auto text = [&row](const char *column) { return row.value(QLatin1String(column)).toString(); };
    auto number = [&row](const char *column) { return row.value(QLatin1String(column)).toInt(); };
    auto amount = [&row](const char *column) {
        return Currency::fromDouble(row.value(QLatin1String(column)).toDouble());
    };
    auto date = [&row](const char *column) {
        return dateFromDb(row.value(QLatin1String(column)));
    };
    DocumentHeader h;
    h.RID = number("RID");
    h.FIRMA = text("FIRMA");
    h.ILGILI = text("ILGILI");
    h.UNVAN = text("UNVAN");
    h.ADRES = text("ADRES");
    h.TELEFON = text("TELEFON");
    h.FAKS = text("FAKS");
    h.FDRUMU = number("FDRUMU");
    h.KAYIT_TARIHI = date("KAYIT_TARIHI");
    h.BITIS_TARIHI = date("BITIS_TARIHI");
    h.OPSIYON_GUN = number("OPSIYON_GUN");
    h.LISTE = amount("LISTE");
    h.TESLIM_YERI = text("TESLIM_YERI");
    h.TARMIN_TARIHI = date("TARMIN_TARIHI");
    h.TOLERANS = text("TOLERANS");
    h.KISMI_SEVKIYAT = text("KISMI_SEVKIYAT");
    h.NAKLIYE_BEDELI = number("NAKLIYE_BEDELI");
    h.VADE = text("VADE");
    h.EVRAKNO = text("EVRAKNO");
    h.ACIKLAMA = text("ACIKLAMA");
    h.KDV_OR = number("KDV_OR");
    h.ALINAN_ODEME = amount("ALINAN_ODEME");
    // The keys go through keyOr, so a NULL R_ID reads as -1, which values() binds back as NULL.
    h.R_ID = keyOr(row.value(QStringLiteral("R_ID")), -1);
    h.INS_USER = keyOr(row.value(QStringLiteral("INS_USER")), 0);
    h.INS_DATE = text("INS_DATE");
    h.UPDT_USER = keyOr(row.value(QStringLiteral("UPDT_USER")), 0);
    h.UPDT_DATE = text("UPDT_DATE");
    h.FSERI = text("FSERI");
    return h;
}

QString saveTimeText(const QDateTime &moment)
{
    return displayDateTime(moment);
}

} // namespace ostrivo
