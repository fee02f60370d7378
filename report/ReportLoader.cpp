/*
 * Reads the document of one report request from the database into a ReportDocument. loadReport
 * picks the path: delivery notes go to loadDeliveryNote, and any other request needs a known
 * DocumentKind. Both paths set the captions, then load the letterheads from Titles, then the
 * header row, then the lines, and finally set longDocument from the layout and the line count. The
 * first step that fails returns its status, and the partly filled document is dropped. Source
 * sends a quotation with a revision number to the revision tables. A delivery note reuses the
 * order's header under a new number and date.
 */
#include "report/ReportLoader.h"

#include "report/ReportValues.h"
#include "shared/docs/Revision.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/text/Dates.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlRecord>

namespace ostrivo::report {

namespace {

// The columns that letterheadFrom reads by name. Both letterhead queries select this same set.
const QString kTitleColumns =
    QStringLiteral("RID, COMPANY, COMPL, ADRS_TEFX1, ADRS_TEFX2, WEBADR, EMAIL");

// Where a logo named in Titles.COMPL lies: the program folder. Names written
// on Windows may use backslashes.
QString logoPath(const QString &compl_)
{
    // For example, " img\\a.png " becomes "img/a.png" and is handed to programFile. A blank value
    // gives an empty path, which means there is no logo.
    QString name = compl_.trimmed();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.isEmpty() ? QString() : programFile(name);
}

db::Result<Letterhead> letterheadFrom(const QSqlRecord &row)
{
    Letterhead head;
    const QString logo = logoPath(row.value(QStringLiteral("COMPL")).toString());
    // A logo is loaded only when the named file exists. A missing file just leaves head.logo
    // empty, but a file that exists and cannot be loaded fails the whole report.
    if (!logo.isEmpty() && QFileInfo(logo).isFile() && !head.logo.load(logo))
        return db::DbError{QStringLiteral("Logo resmi okunamadı: ") + logo, QString()};
    head.lines[0] = row.value(QStringLiteral("COMPANY")).toString();
    head.lines[1] = row.value(QStringLiteral("ADRS_TEFX1")).toString();
    head.lines[2] = row.value(QStringLiteral("ADRS_TEFX2")).toString();
    // The fourth line joins the web address and the e-mail through contactLine.
    head.lines[3] = contactLine(row.value(QStringLiteral("WEBADR")).toString(),
                                row.value(QStringLiteral("EMAIL")).toString());
    return head;
}

// Layout 1: the requested letterhead. Layout 2: the first two rows in key
// order (the same row twice when there is only one).
db::Status loadLetterheads(db::Database &database, const ReportRequest &request,
                           ReportDocument &document)
{
    // Layout 1 binds the request's tid as the Titles key. Layout 2 ignores tid.
    auto rows = document.layout == LayoutChoice::One
                    ? database.rows(QStringLiteral("SELECT %1 FROM Titles WHERE RID = ?")
                                        .arg(kTitleColumns),
                                    {request.tid})
                    : database.rows(QStringLiteral("SELECT %1 FROM Titles ORDER BY RID LIMIT 2")
                                        .arg(kTitleColumns));
    if (!rows)
        return rows.status();
    // No row at all fails both layouts with noTitleMessage.
    if (rows->empty())
        return db::Status::failure(noTitleMessage());
    auto first = letterheadFrom(rows->front());
    if (!first)
        return first.status();
    document.letterheadA = first.value();
    if (document.layout == LayoutChoice::Two) {
        // With only one row, the second letterhead is a copy of the first result rather than a
        // second load. letterheadB is set only for layout 2.
        auto second = rows->size() > 1 ? letterheadFrom(rows->at(1)) : first;
        if (!second)
            return second.status();
        document.letterheadB = second.value();
    }
    return {};
}

// Where the document of a request lies: its own tables, or for a quotation's
// kept revision the revision tables, that revision only.
struct Source {
    QString headerTable;
    QString lineTable;
    QString revisionCondition;  // "" or " AND REV_NO = ?"
    // The values for the `?` in revisionCondition, bound after the header key. loadReport checks
    // whether this list is empty to tell that the revision tables are in use.
    QVariantList revisionKeys;

    Source(DocumentKind kind, int revision)
        : headerTable(kind.headerTable()), lineTable(kind.lineTable())
    {
        // A revision of 0 or below, or any kind that is not a quotation, keeps the kind's own
        // tables with no extra condition. For example, a quotation with revision 3 reads the
        // revision tables, with " AND REV_NO = ?" bound to 3.
        if (revision > 0 && kind.isQuotation()) {
            headerTable = revisionHeaderTable();
            lineTable = revisionLineTable();
            revisionCondition = QStringLiteral(" AND REV_NO = ?");
            revisionKeys = {revision};
        }
    }
};

db::Status loadHeader(db::Database &database, DocumentKind kind, int headerRid,
                      ReportDocument &document, const Source &source)
{
    // The subquery takes the company's e-mail from Firmalar by matching firm name, using the
    // lowest RID when several rows match. It gives null when none match. The parameters are the
    // header key first, then any revision key.
    auto rows = database.rows(
        QStringLiteral("SELECT RID, FIRMA, ILGILI, ADRES, TELEFON, FAKS, KAYIT_TARIHI, LISTE, "
                       "TESLIM_YERI, TARMIN_TARIHI, TOLERANS, KISMI_SEVKIYAT, VADE, ACIKLAMA, "
                       "R_ID, (SELECT F.EPOSTA FROM Firmalar F WHERE F.FIRMA = H.FIRMA "
                       "ORDER BY F.RID LIMIT 1) AS EPOSTA FROM %1 H WHERE H.RID = ?%2")
            .arg(source.headerTable, source.revisionCondition),
        QVariantList{headerRid} + source.revisionKeys);
    if (!rows)
        return rows.status();
    // A header deleted since the request was written reads as an empty row.
    const QSqlRecord header = rows->empty() ? QSqlRecord() : rows->front();
    // Any column asked of an empty QSqlRecord gives an invalid QVariant, so every text field of a
    // missing header comes out empty.
    auto text = [&](const char *column) { return header.value(QLatin1String(column)).toString(); };
    document.firma = text("FIRMA");
    document.ilgili = text("ILGILI");
    document.adres = text("ADRES");
    document.telefon = text("TELEFON");
    document.faks = text("FAKS");
    document.companyEmail = text("EPOSTA");
    document.recordDate = shortDateOrDashes(header.value(QStringLiteral("KAYIT_TARIHI")));
    // The number is built from both the header's RID and its R_ID.
    document.documentNumber = documentNumber(kind, header.value(QStringLiteral("RID")),
                                             header.value(QStringLiteral("R_ID")));
    document.vade = text("VADE");
    document.teslimYeri = text("TESLIM_YERI");
    document.deadline = generalDateTimeOrDashes(header.value(QStringLiteral("TARMIN_TARIHI")));
    document.tolerans = text("TOLERANS");
    document.kismiSevkiyat = text("KISMI_SEVKIYAT");
    document.liste = generalNumber(header.value(QStringLiteral("LISTE")));
    // The label is added even when ACIKLAMA is empty.
    document.remark = QStringLiteral("Açıklama : ") + text("ACIKLAMA");
    return {};
}

// Appends the rows of a line query (RID, MID, MARKA, CINSI, RENK, AMB_UZUNLUGU,
// MIKTAR, BIRIM, BIRIM_FIY, ISK_OR, ISK_TUT, NET_FIY, TUTAR) numbered on from
// the lines already there.
db::Status appendLines(db::Result<QSqlQuery> query, ReportDocument &document)
{
    // A query that failed to run returns its status before the document is touched.
    if (!query)
        return query.status();
    QSqlQuery &q = query.value();
    while (q.next()) {
        ReportLine line;
        // The columns are read by position, so the SELECT of each caller must keep these thirteen
        // in this order.
        line.rid = q.value(0).toInt();
        line.mid = q.value(1).toInt();
        line.marka = q.value(2).toString();
        line.cinsi = q.value(3).toString();
        line.renk = q.value(4).toString();
        line.ambUzunlugu = q.value(5).toDouble();
        line.miktar = q.value(6).toDouble();
        line.birim = q.value(7).toString();
        line.birimFiy = q.value(8).toDouble();
        line.iskOr = q.value(9).toDouble();
        line.iskTut = q.value(10).toDouble();
        line.netFiy = q.value(11).toDouble();
        line.tutar = q.value(12).toDouble();
        // Numbering continues from the lines already in the document: with 2 lines present, the
        // next one gets 3.
        line.rrnb = static_cast<int>(document.lines.size()) + 1;
        document.lines.push_back(std::move(line));
    }
    // Releases the result set once every row has been read.
    q.finish();
    return {};
}

// The lines in the order they were written (their keys rise as they are
// saved), numbered from 1.
db::Status loadLines(db::Database &database, int headerRid, ReportDocument &document,
                     const Source &source)
{
    // The lines belong to the header through MID. In the revision tables they are also limited to
    // the one revision.
    return appendLines(database.run(QStringLiteral("SELECT RID, MID, MARKA, CINSI, RENK, "
                                                   "AMB_UZUNLUGU, MIKTAR, BIRIM, BIRIM_FIY, ISK_OR, "
                                                   "ISK_TUT, NET_FIY, TUTAR FROM %1 WHERE MID = ?%2 "
                                                   "ORDER BY RID")
                                        .arg(source.lineTable, source.revisionCondition),
                                    QVariantList{headerRid} + source.revisionKeys),
                       document);
}

// What was delivered of each line of the order on `day`, in the order of the
// lines, numbered from 1; the quantity is the day's deliveries of the line.
db::Status loadDeliveredLines(db::Database &database, int orderRid, const QDate &day,
                              ReportDocument &document)
{
    // The day is the half-open range [day, day+1), so deliveries at any time of that day count.
    // Price columns are selected as literal zeros to keep the thirteen positions. The join starts
    // from DTeslim, so only lines with a delivery that day appear.
    return appendLines(
        database.run(
            QStringLiteral("SELECT D.RID, D.MID, D.MARKA, D.CINSI, D.RENK, D.AMB_UZUNLUGU, "
                           "SUM(T.MIKTAR), D.BIRIM, 0, 0, 0, 0, 0 "
                           "FROM DTeslim T INNER JOIN DSparis D ON D.RID = T.DS_MRID "
                           "WHERE T.S_MRID = ? AND T.TARIH >= ? AND T.TARIH < ? "
                           "GROUP BY D.RID, D.MID, D.MARKA, D.CINSI, D.RENK, D.AMB_UZUNLUGU, D.BIRIM "
                           "ORDER BY D.RID"),
            {orderRid, day, day.addDays(1)}),
        document);
}

// Which of the order's delivery days `day` is, counted from 1: the note's
// number goes with it, so the notes of one order are told apart.
db::Result<int> deliveryDaySequence(db::Database &database, int orderRid, const QDate &day)
{
    // Every delivery date up to the end of `day` is read. Reducing each to a date and putting it
    // in a set merges several deliveries on one day. Seeding the set with `day` counts that day
    // even when nothing matches. For example, deliveries on the 3rd (twice) and the 7th, with
    // `day` the 7th, give {3rd, 7th} and so 2.
    auto rows = database.rows(
        QStringLiteral("SELECT DISTINCT TARIH FROM DTeslim WHERE S_MRID = ? AND TARIH < ?"),
        {orderRid, QDateTime(day.addDays(1), QTime(0, 0))});
    if (!rows)
        return rows.status();
    QSet<QDate> days{day};
    for (const QSqlRecord &row : *rows)
        days.insert(dateFromDb(row.value(0)));
    return static_cast<int>(days.size());
}

db::Result<ReportDocument> loadDeliveryNote(db::Database &database, const ReportRequest &request)
{
    const QDate day = request.deliveryDay();
    // An unreadable delivery date fails at once and shows the request's raw tdt text.
    if (!day.isValid())
        return db::DbError{QStringLiteral("Teslimat tarihi okunamadı: ") + request.tdt, QString()};
    ReportDocument document;
    document.deliveryNote = true;
    document.layout = request.twoLetterheads() ? LayoutChoice::Two : LayoutChoice::One;
    document.documentCaption = QStringLiteral("İrsaliye");
    document.numberCaption = QStringLiteral("İrsaliye No");
    document.kindName = QStringLiteral("İrsaliye");
    document.dateCaption = QStringLiteral("Sevk Tarihi");
    if (db::Status done = loadLetterheads(database, request, document); !done)
        return done;
    // The header comes from the order's own tables, because revision 0 never switches Source.
    if (db::Status done = loadHeader(database, DocumentKind::Order, request.mrid, document,
                                     Source(DocumentKind::Order, 0));
        !done)
        return done;
    const db::Result<int> sequence = deliveryDaySequence(database, request.mrid, day);
    if (!sequence)
        return sequence.status();
    // The order's number must be saved before it is overwritten. For example, order 57's second
    // delivery day gives "57-2", and the record date becomes the delivery day.
    document.orderNumber = document.documentNumber;
    document.documentNumber = QStringLiteral("%1-%2").arg(request.mrid).arg(sequence.value());
    document.recordDate = shortDateOrDashes(QDateTime(day, QTime(0, 0)));
    if (db::Status done = loadDeliveredLines(database, request.mrid, day, document); !done)
        return done;
    // Set only after the lines are loaded, because it depends on their count.
    document.longDocument =
        isLongDocument(document.layout, static_cast<int>(document.lines.size()));
    return document;
}

} // namespace

QString noTitleMessage()
{
    return QStringLiteral("Başlık bulunmadı");
}

db::Result<ReportDocument> loadReport(db::Database &database, const ReportRequest &request)
{
    if (request.isDeliveryNote())
        return loadDeliveryNote(database, request);
    const std::optional<DocumentKind> kind = request.kind();
    // An unknown kind fails and shows the request's raw ts value.
    if (!kind)
        return db::DbError{QStringLiteral("Belge türü tanınmadı: %1").arg(request.ts), QString()};

    ReportDocument document;
    document.layout = request.twoLetterheads() ? LayoutChoice::Two : LayoutChoice::One;
    document.documentCaption =
        kind->isQuotation() ? QStringLiteral("Teklif Fişi") : QStringLiteral("Sipariş Fişi");
    document.numberCaption =
        kind->isQuotation() ? QStringLiteral("Teklif No") : QStringLiteral("Sipariş No");
    document.kindName = kind->isQuotation() ? QStringLiteral("Teklif") : QStringLiteral("Sipariş");
    document.totals = request.totals;
    document.approver = request.v9;

    if (db::Status done = loadLetterheads(database, request, document); !done)
        return done;
    const Source source(*kind, request.rev);
    if (db::Status done = loadHeader(database, *kind, request.mrid, document, source); !done)
        return done;
    // The revision label is added only when Source switched tables, that is for a quotation with
    // rev above 0. It has to follow loadHeader, which sets documentNumber.
    if (!source.revisionKeys.isEmpty())
        document.documentNumber += QLatin1Char(' ') + revisionLabel(request.rev);
    if (db::Status done = loadLines(database, request.mrid, document, source); !done)
        return done;
    // As for delivery notes, this is computed from the final line count.
    document.longDocument =
        isLongDocument(document.layout, static_cast<int>(document.lines.size()));
    return document;
}

} // namespace ostrivo::report
