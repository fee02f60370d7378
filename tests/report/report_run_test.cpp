// The report run on both engines: what it needs in the program folder, the
// request read and cleared before the database is reached, the log line of
// each failure, and the document it loads.
#include "ReportFixture.h"

#include "report/ReportRun.h"

#include <QDir>
#include <QFile>

using namespace ostrivo;
using report::PreparedReport;
using Outcome = PreparedReport::Outcome;

namespace {

// Reads the request keys back from the settings file after prepareReport has run, to see whether
// the run consumed them.
class ReportRunTest : public test::ReportFolderTest {
protected:
    // The request keys as they are in the file now.
    ReportRequest request() const { return readReportRequest(ini()); }
    // Cleared means ts, mrid and tid all read -1 and every totals entry is empty. v0 and v9 are
    // not checked here, and the tests below show they survive clearing.
    bool requestCleared() const
    {
        const ReportRequest now = request();
        return now.ts == -1 && now.mrid == -1 && now.tid == -1
               && std::all_of(now.totals.begin(), now.totals.end(),
                              [](const QString &t) { return t.isEmpty(); });
    }
};

// prepareReport needs both rp1.rtm and ayarlar.ini in the program folder. Without either, the run
// ends with Outcome::Silent and writes no log. The removals add up, so the second pass runs with
// both files gone.
TEST_P(ReportRunTest, EndsSilentlyWithoutSettingsFileOrMarkerFile)
{
    writeRequest(1, 1, 1);
    for (const char *missing : {"rp1.rtm", "ayarlar.ini"}) {
        ASSERT_TRUE(QFile::remove(file(QLatin1String(missing))));
        EXPECT_EQ(report::prepareReport().outcome, Outcome::Silent) << missing;
        EXPECT_TRUE(logLines().isEmpty()) << missing;
    }
}

TEST_P(ReportRunTest, UnconfiguredConnectionIsLoggedAndLeavesTheRequest)
{
    writeRequest(1, 1, 1);
    // Each of these csts values counts as an unconfigured connection: "0", empty, a leading space,
    // and "yes". Every run logs and fails, and the request stays unread.
    for (const char *csts : {"0", "", " 1", "yes"}) {
        ini().writeString("SQLConf", "csts", QLatin1String(csts));
        const PreparedReport run = report::prepareReport();
        EXPECT_EQ(run.outcome, Outcome::Failed) << csts;
        EXPECT_EQ(request().ts, 1) << "request untouched for csts " << csts;
    }
    // Four runs give four identical messages. The log's first raw line is the creation line,
    // written only when the log file is new.
    EXPECT_EQ(logMessages(), QStringList(4, QStringLiteral("SQL Ayarlamları yapılmamış...")));
    EXPECT_TRUE(logLines().first().startsWith(QLatin1String("Create Log File : ")));
}

// A negative ts, mrid or tid is refused before any connection, whether one id or all three are
// negative. The request file keeps its values, so nothing was consumed.
TEST_P(ReportRunTest, NegativeOrMissingIdsAreRefusedBeforeTheDatabase)
{
    const struct {
        int ts, mrid, tid;
    } cases[] = {{-1, 1, 1}, {1, -1, 1}, {2, 1, -1}, {-1, -1, -1}};
    for (const auto &c : cases) {
        writeRequest(c.ts, c.mrid, c.tid, 2, QStringLiteral("ONAY"));
        EXPECT_EQ(report::prepareReport().outcome, Outcome::Failed);
        const ReportRequest left = request();
        EXPECT_EQ(std::tie(left.ts, left.mrid, left.tid), std::tie(c.ts, c.mrid, c.tid))
            << "a refused request stays as it was";
    }
    EXPECT_EQ(logMessages(), QStringList(4, QStringLiteral("ID sıfırdan küçük")));
}

// udb names a database that does not exist. The request is read and cleared before the database is
// opened, so the failure is logged after consumption, while v0 and v9 stay in the file.
TEST_P(ReportRunTest, MissingDatabaseIsLoggedAfterTheRequestWasConsumed)
{
    writeRequest(1, 1, 1, 2, QStringLiteral("ONAYLAYAN"));
    ini().writeString("SQLConf", "udb", testDb->settings().database + QStringLiteral("_yok"));
    EXPECT_EQ(report::prepareReport().outcome, Outcome::Failed);
    EXPECT_EQ(logMessages(), QStringList{QStringLiteral("Belirtilen Veri Tabanı Sistemde Bulunamadı.")});
    EXPECT_TRUE(requestCleared());
    EXPECT_EQ(request().v0, 2);
    EXPECT_EQ(request().v9, QStringLiteral("ONAYLAYAN"));

    // Started again without a new request: nothing to print.
    EXPECT_EQ(report::prepareReport().outcome, Outcome::Failed);
    EXPECT_EQ(logMessages().last(), QStringLiteral("ID sıfırdan küçük"));
}

// SQLite gets a 4096-byte file of 'x' that udb names as the database. The other engine gets a
// server address on port 1. Either way exactly one log line carries the engine's own text, which
// differs from the missing-database message, and the request is consumed.
TEST_P(ReportRunTest, ConnectionFailureIsLoggedWithTheEngineMessage)
{
    writeRequest(1, 1, 1);
    if (engine() == db::Engine::SQLite) {
        // A file of that name that is no database.
        QFile junk(QDir(testDb->settings().dataDir).filePath(QStringLiteral("bozuk.sqlite")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        ini().writeString("SQLConf", "udb", QStringLiteral("bozuk"));
    } else {
        ini().writeString("SQLConf", "usql", QStringLiteral("127.0.0.1:1"));
    }
    EXPECT_EQ(report::prepareReport().outcome, Outcome::Failed);
    ASSERT_EQ(logMessages().size(), 1);
    EXPECT_FALSE(logMessages().first().isEmpty());
    EXPECT_NE(logMessages().first(), QStringLiteral("Belirtilen Veri Tabanı Sistemde Bulunamadı."));
    EXPECT_TRUE(requestCleared());
}

// tid 999 names no Titles row, so the failure is logged only after the request was cleared. With
// Titles emptied, layout 2 has no row to fall back on and fails the same way, appending to the
// same log.
TEST_P(ReportRunTest, MissingLetterheadIsLogged)
{
    insertHeader(QStringLiteral("MTeklif"), {});
    writeRequest(1, 1, 999);
    EXPECT_EQ(report::prepareReport().outcome, Outcome::Failed);
    EXPECT_EQ(logMessages(), QStringList{QStringLiteral("Başlık bulunmadı")});
    EXPECT_TRUE(requestCleared());

    // Layout 2 takes any letterhead, but there is none at all.
    ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM Titles")).ok());
    writeRequest(1, 1, 0, 2);
    EXPECT_EQ(report::prepareReport().outcome, Outcome::Failed);
    EXPECT_EQ(logMessages().size(), 2);
    EXPECT_EQ(logMessages().last(), QStringLiteral("Başlık bulunmadı"));
}

// The full path through the run: Ready, no log, the request cleared but v9 kept, and v9 copied
// into the document as the approver.
TEST_P(ReportRunTest, LoadsTheDocumentAndConsumesTheRequest)
{
    test::ReportFolderTest::Header header;
    header.rid = 40;
    header.rId = 12;
    insertHeader(QStringLiteral("MSparis"), header);
    insertLines(QStringLiteral("DSparis"), 40, 3, 7);
    const int title = insertTitle(QStringLiteral("ÖRNEK TİCARET"), QString(),
                                  QStringLiteral("satis@ornek.example"));
    writeRequest(2, 40, title, 1, QStringLiteral("HASAN ÖZ"));

    const PreparedReport run = report::prepareReport();
    ASSERT_EQ(run.outcome, Outcome::Ready) << run.failure.toStdString();
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_TRUE(requestCleared());
    EXPECT_EQ(request().v9, QStringLiteral("HASAN ÖZ"));

    const report::ReportDocument &d = run.document;
    EXPECT_EQ(d.layout, report::LayoutChoice::One);
    EXPECT_EQ(d.documentCaption, QStringLiteral("Sipariş Fişi"));
    EXPECT_EQ(d.numberCaption, QStringLiteral("Sipariş No"));
    // Orders print rId and rid joined by a dot, 12 and 40 giving "12.40". Quotations print rid
    // alone.
    EXPECT_EQ(d.documentNumber, QStringLiteral("12.40"));
    EXPECT_EQ(d.firma, QStringLiteral("AKDENİZ YAPI A.Ş."));
    EXPECT_EQ(d.recordDate, QStringLiteral("02.11.2026"));
    EXPECT_EQ(d.deadline, QStringLiteral("20.11.2026 14:30:00"));
    // The fixture's liste prints in the Turkish style with a comma, and its deadline has a time of
    // day, so the general form keeps the time.
    EXPECT_EQ(d.liste, QStringLiteral("2,5"));
    EXPECT_EQ(d.remark, QStringLiteral("Açıklama : Fiyatlar KDV hariçtir."));
    EXPECT_EQ(d.letterheadA.lines[0], QStringLiteral("ÖRNEK TİCARET"));
    // This letterhead has no web address, so its contact line has only the e-mail part.
    EXPECT_EQ(d.letterheadA.lines[3], QStringLiteral("e-mail: satis@ornek.example"));
    EXPECT_EQ(d.totals[5], QStringLiteral("6000,00"));
    EXPECT_EQ(d.approver, QStringLiteral("HASAN ÖZ"));
    ASSERT_EQ(d.lines.size(), 3u);
    // The first line's rid follows the last insertLines argument, 7, while rrnb still counts 1 to
    // 3.
    EXPECT_EQ(d.lines[0].rid, 7);
    EXPECT_EQ(d.lines[2].rrnb, 3);
    EXPECT_EQ(d.lines[2].tutar, 3001.5);
    EXPECT_FALSE(d.longDocument);
}

OSTRIVO_INSTANTIATE_ENGINES(ReportRunTest);

} // namespace
