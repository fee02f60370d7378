// `Rapor --pdf FILE` as the print command starts it: a program folder as
// installed (ayarlar.ini, rp1.rtm, the shipped fonts), the request written
// before each run, the order of one page read from the database of each
// engine. Beside it, taking turns, pdf_floor: a plain QPdfWriter program
// writing one page. Both are started afresh each time, after a warm-up.
#include "bench/report/RaporRunBench.h"

#include "bench/BenchDatabase.h"
#include "bench/ShippedFonts.h"
#include "bench/Spawn.h"
#include "bench/Turns.h"
#include "shared/db/BulkInsert.h"
#include "shared/db/Database.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ostrivo::bench {

namespace {

// This is the number of timed rounds handed to takeTurns, which runs one warm-up round before
// them.
constexpr int kRepeats = 9;
constexpr int kLines = 12;  // one page in either layout

// A letterhead and an order of kLines lines; the letterhead's RID.
int seedOrder(db::Database &database)
{
    // The letterhead, the order header with RID fixed to 1, and kLines lines are seeded in one
    // transaction. The fixed RID is what the request and pdf_floor_reading's WHERE RID = 1 / MID =
    // 1 queries use.
    const db::Status seeded = database.transaction([&]() -> db::Status {
        if (auto title = database.exec(
                QStringLiteral("INSERT INTO Titles (COMPANY, COMPL, ADRS_TEFX1, ADRS_TEFX2, WEBADR, "
                               "EMAIL) VALUES (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("ÖRNEK TİCARET LTD. ŞTİ."), QString(),
                 QStringLiteral("Sanayi Mah. Çınar Sok. No: 12 İstanbul"),
                 QStringLiteral("Tel: 0212 000 00 00"), QStringLiteral("www.ornek.example"),
                 QStringLiteral("satis@ornek.example")});
            !title)
            return title.status();
        if (auto header = database.exec(
                QStringLiteral("INSERT INTO MSparis (RID, FIRMA, ILGILI, ADRES, FDRUMU, KAYIT_TARIHI, "
                               "LISTE, TARMIN_TARIHI, ACIKLAMA, KDV_OR, INS_USER, FSERI) "
                               "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, 20, 1, 'A')"),
                {1, QStringLiteral("BOĞAZİÇİ ELEKTRİK LTD."), QStringLiteral("MEHMET ÖZ"),
                 QStringLiteral("Kuruçeşme Cad. 7 İstanbul"), QDate(2026, 11, 12), 2.5,
                 QDate(2026, 11, 25), QStringLiteral("Fiyatlar KDV hariçtir.")});
            !header)
            return header.status();
        QList<QVariantList> lines;
        for (int i = 1; i <= kLines; ++i)
            lines.append({i, 1, QStringLiteral("EFES KABLO"), QStringLiteral("NYA KABLO %1 MM2").arg(i),
                          QStringLiteral("GRİ"), 100, 10 * i, QStringLiteral("ADET"), 41.25 + i, 0, 0,
                          41.25 + i, (41.25 + i) * 10 * i});
        return db::insertRows(database, QStringLiteral("DSparis"),
                              {"RID", "MID", "MARKA", "CINSI", "RENK", "AMB_UZUNLUGU", "MIKTAR", "BIRIM",
                               "BIRIM_FIY", "ISK_OR", "ISK_TUT", "NET_FIY", "TUTAR"},
                              lines);
    });
    if (!seeded)
        fail(QStringLiteral("seeding the order: ") + seeded.message());
    // The INSERT gives no RID for Titles, so the letterhead's RID is read back as the largest one
    // in the table.
    auto rid = database.scalar(QStringLiteral("SELECT MAX(RID) FROM Titles"));
    if (!rid)
        fail(rid.message());
    return rid->toInt();
}

// A program folder as installed, its ayarlar.ini pointing at `settings`.
void prepareFolder(const QString &folder, const db::ConnectionSettings &settings)
{
    // ayarlar.ini is written with the same engine, login, database, server and data folder the
    // benchmark uses, plus a fixed date pattern. It is also marked as tested.
    IniFile ini(QDir(folder).filePath(QStringLiteral("ayarlar.ini")));
    db::SqlConfEntries entries;
    entries.engine = settings.engine;
    entries.datePattern = QStringLiteral("YYYY-MM-DD");
    entries.user = settings.user;
    entries.password = settings.password;
    entries.database = settings.database;
    entries.server = settings.server;
    entries.dbpath = settings.dataDir;
    // Opening rp1.rtm for writing creates it as an empty file; nothing is written into it.
    QFile marker(QDir(folder).filePath(QStringLiteral("rp1.rtm")));
    // If the ini entries, the tested mark or the rp1.rtm file fail, the benchmark fails with the
    // folder's path.
    if (!db::writeSqlConfEntries(ini, entries) || !db::writeConnectionTested(ini, true)
        || !marker.open(QIODevice::WriteOnly))
        fail(QStringLiteral("program folder not prepared: ") + folder);
    // The shipped fonts go into the folder. pdf_floor_reading loads them from OSTRIVO_HOME/fonts,
    // so it draws with the same faces as Rapor.
    copyShippedFonts(folder);
}

void runOnce(const QString &program, const QStringList &arguments, const QStringList &environment)
{
    // A spawn that fails (pid < 0) counts as exit code -1. That failure, like any non-zero exit,
    // stops the run.
    const pid_t pid = spawnProgram(program, arguments, environment);
    const int code = pid < 0 ? -1 : waitProgram(pid);
    if (code != 0)
        fail(QStringLiteral("%1 %2 ended with %3").arg(program, arguments.join(' ')).arg(code));
}

} // namespace

void runRaporRunBenchmark(QTextStream &out)
{
    // Rapor and both floor programs are looked up in the folder that holds this benchmark's
    // executable.
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString rapor = bin.filePath(QStringLiteral("Rapor"));
    const QString floorProgram = bin.filePath(QStringLiteral("pdf_floor"));
    const QString readingFloorProgram = bin.filePath(QStringLiteral("pdf_floor_reading"));
    out << QStringLiteral("\nRapor --pdf of a one-page order read from the database, beside a plain "
                          "QPdfWriter program (and, for reference, a plain program that reads the order and "
                          "writes it in the same three faces); min / median / max of %1, taking turns\n")
               .arg(kRepeats);
    forEachEngine(out, [&](db::Database &database, const BenchDatabase &target) {
        const int title = seedOrder(database);
        // A new program folder is made for each engine. QTemporaryDir removes it when the lambda
        // returns.
        QTemporaryDir folder;
        prepareFolder(folder.path(), target.settings());
        IniFile ini(QDir(folder.path()).filePath(QStringLiteral("ayarlar.ini")));
        const QString pdf = QDir(folder.path()).filePath(QStringLiteral("order.pdf"));
        const QString floorPdf = QDir(folder.path()).filePath(QStringLiteral("floor.pdf"));
        // OSTRIVO_HOME points the started programs at the prepared folder, and the offscreen
        // platform lets them paint without a display.
        const QStringList environment{QStringLiteral("OSTRIVO_HOME=") + folder.path(),
                                      QStringLiteral("QT_QPA_PLATFORM=offscreen")};
        const db::ConnectionSettings &settings = target.settings();
        const bool postgres = settings.engine == db::Engine::PostgreSQL;
        // The reading floor gets its output path and either the SQLite file or --postgresql. In
        // the PostgreSQL case, the PG* variables added below carry the server and login.
        const QStringList readingArguments{QDir(folder.path()).filePath(QStringLiteral("reading.pdf")),
                                           postgres ? QStringLiteral("--postgresql") : settings.sqliteFile()};
        QStringList readingEnvironment = environment;
        if (postgres)
            readingEnvironment << QStringLiteral("PGHOST=") + settings.host()
                               << QStringLiteral("PGPORT=%1").arg(settings.port())
                               << QStringLiteral("PGUSER=") + settings.user
                               << QStringLiteral("PGPASSWORD=") + settings.password
                               << QStringLiteral("PGDATABASE=") + settings.database;
        // The three programs take turns for kRepeats rounds after a warm-up. Only Rapor has an
        // untimed step: the request is rewritten before each of its runs, so every run starts from
        // a request just as the print command leaves it.
        const QList<Timings> taken = takeTurns(
            {{QStringLiteral("Rapor --pdf"),
              [&] { runOnce(rapor, {QStringLiteral("--pdf"), pdf}, environment); },
              [&] {  // the request, as the print command writes it before starting Rapor
                  if (!writeReportRequest(ini, ReportRequest::forDocument(DocumentKind::order(), 1, title)))
                      fail(QStringLiteral("request not written"));
              }},
             {QStringLiteral("pdf_floor"), [&] { runOnce(floorProgram, {floorPdf}, environment); }},
             {QStringLiteral("pdf_floor_reading"),
              [&] { runOnce(readingFloorProgram, readingArguments, readingEnvironment); }}},
            kRepeats);
        // The timings come back in the order of the variants: Rapor first, then pdf_floor, then
        // pdf_floor_reading.
        const Spread &ours = taken.at(0), &floor = taken.at(1), &readingFloor = taken.at(2);
        const QString engine = db::engineName(database.engine());
        // Rapor is held to a goal of 1.5 against pdf_floor. The reading floor is only printed
        // beside it, for reference, without a goal.
        printAgainstFloor(out, QStringLiteral("Rapor --pdf, %1").arg(engine), ours, floor, 1.5);
        printBesideFloor(out, QStringLiteral("  beside a plain reader, %1").arg(engine), ours, readingFloor);
    });
}

} // namespace ostrivo::bench
