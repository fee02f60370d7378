/*
 * Prepares a test program folder for the report program. SetUp writes the test database's
 * connection settings into ayarlar.ini and creates an empty rp1.rtm. The helpers insert document
 * headers, lines and letterheads through the test connection, or write a report request into the
 * same ini file. The log readers parse ReportLog.txt from that folder, so tests insert and write
 * first, run the report, and read the log afterwards.
 */
#include "ReportFixture.h"

#include "shared/db/BulkInsert.h"
#include "support/ConnectionIni.h"

#include <QFile>
#include <QRegularExpression>

namespace ostrivo::test {

void ReportFolderTest::SetUp()
{
    EngineTest::SetUp();
    // An ASSERT in the base SetUp only returns from that function, so a skip or fatal failure
    // there must be checked here before testDb is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(writeConnectionSettings(ini().path(), testDb->settings()));
    QFile marker(file(QStringLiteral("rp1.rtm")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
}

IniFile ReportFolderTest::ini() const
{
    return IniFile(folder.filePath(QStringLiteral("ayarlar.ini")));
}

QStringList ReportFolderTest::logLines() const
{
    QFile log(folder.filePath(QStringLiteral("ReportLog.txt")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList ReportFolderTest::logMessages() const
{
    // Removes a leading stamp of the form two digits, dot, two digits, dot, four digits, an
    // optional time of day, then " : ". Lines without such a stamp come back unchanged.
    static const QRegularExpression stamp(
        QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}( \\d\\d:\\d\\d:\\d\\d)? : "));
    QStringList messages;
    for (QString line : logLines()) {
        if (line.startsWith(QLatin1String("Create Log File : ")))
            continue;
        messages << line.remove(stamp);
    }
    return messages;
}

void ReportFolderTest::writeRequest(int ts, int mrid, int tid, int v0, const QString &v9)
{
    IniFile settings = ini();
    ReportRequest request;
    request.ts = ts;
    request.mrid = mrid;
    request.tid = tid;
    // Each total gets a distinct value: total 0 is "1000,00", total 1 is "2000,00", and so on.
    for (std::size_t i = 0; i < request.totals.size(); ++i)
        request.totals[i] = QStringLiteral("%1,00").arg((i + 1) * 1000);
    ASSERT_TRUE(writeReportRequest(settings, request));
    ASSERT_TRUE(writeTitleChoice(settings, {v0 != 1, v9}));
}

void ReportFolderTest::insertHeader(const QString &table, const Header &h)
{
    // Only the table name is spliced into the SQL. Each ? is bound in order from the list below,
    // so the text "%5" reaches TOLERANS as a value, and the fixed columns keep their literals,
    // with KDV_OR at 20.
    auto done = db->exec(
        QStringLiteral("INSERT INTO %1 (RID, FIRMA, ILGILI, UNVAN, ADRES, TELEFON, FAKS, FDRUMU, "
                       "KAYIT_TARIHI, LISTE, TESLIM_YERI, TARMIN_TARIHI, TOLERANS, KISMI_SEVKIYAT, "
                       "VADE, ACIKLAMA, KDV_OR, R_ID, INS_USER, INS_DATE, FSERI) "
                       "VALUES (?, ?, 'AYŞE KAYA', 'MÜDÜR', 'Liman Yolu No: 3 Mersin', "
                       "'0324 000 10 10', '0324 000 10 11', 1, ?, ?, 'ŞANTİYE', ?, ?, "
                       "'YAPILABİLİR', '30 GÜN', ?, 20, ?, 1, '02.11.2026 10:15:00', 'A')")
            .arg(table),
        {h.rid, h.firma, h.kayitTarihi, h.liste, h.tarminTarihi, QStringLiteral("%5"), h.aciklama,
         h.rId});
    ASSERT_TRUE(done.ok()) << done.message().toStdString();
}

void ReportFolderTest::insertLines(const QString &table, int mid, int count, int firstRid)
{
    QList<QVariantList> rows;
    for (int i = 0; i < count; ++i) {
        // Quantity is 1 and discount 0, so NET_FIY and TUTAR equal BIRIM_FIY. The first line costs
        // 1000.5 and the second 2001; RIDs run from firstRid to firstRid + count − 1.
        const double price = (i + 1) * 1000.5;
        rows.append({firstRid + i, mid, QStringLiteral("EFES"),
                        QStringLiteral("ÜRÜN %1").arg(i + 1), QStringLiteral("GRİ"), 100, 1,
                        QStringLiteral("ADET"), price, 0, 0, price, price});
    }
    auto done = db::insertRows(*db, table,
                               {"RID", "MID", "MARKA", "CINSI", "RENK", "AMB_UZUNLUGU", "MIKTAR",
                                "BIRIM", "BIRIM_FIY", "ISK_OR", "ISK_TUT", "NET_FIY", "TUTAR"},
                               rows);
    ASSERT_TRUE(done.ok()) << done.message().toStdString();
}

int ReportFolderTest::insertTitle(const QString &company, const QString &web,
                                  const QString &email, const QString &logo)
{
    auto done = db->exec(QStringLiteral("INSERT INTO Titles (COMPANY, COMPL, ADRS_TEFX1, "
                                        "ADRS_TEFX2, WEBADR, EMAIL) VALUES (?, ?, ?, ?, ?, ?)"),
                         {company, logo, company + QStringLiteral(" adres 1"),
                          company + QStringLiteral(" adres 2"), web, email});
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void.
    EXPECT_TRUE(done.ok()) << done.message().toStdString();
    auto rid = db->scalar(QStringLiteral("SELECT MAX(RID) FROM Titles"));
    // The highest RID is taken as the one just inserted; -1 when the query returns nothing.
    return rid ? rid.value().toInt() : -1;
}

} // namespace ostrivo::test
