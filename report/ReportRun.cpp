#include "report/ReportRun.h"

#include "report/ReportLoader.h"
#include "report/ReportLog.h"
#include "shared/db/Database.h"
#include "shared/db/SqlConf.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/ini/ReportRequest.h"

#include <QFileInfo>

#include <future>

namespace ostrivo::report {

namespace {

PreparedReport failed(const QString &message, bool requested = false)
{
    WriteReportLog(message);
    PreparedReport report;
    report.outcome = PreparedReport::Outcome::Failed;
    report.failure = message;
    report.requested = requested;
    return report;
}

} // namespace

QString notConfiguredMessage()
{
    return QStringLiteral("SQL Ayarlamları yapılmamış...");
}

QString negativeIdMessage()
{
    return QStringLiteral("ID sıfırdan küçük");
}

QString databaseMissingMessage()
{
    return QStringLiteral("Belirtilen Veri Tabanı Sistemde Bulunamadı.");
}

PreparedReport prepareReport()
{
    // The layouts are built in; rp1.rtm only marks a complete installation.
    if (!QFileInfo(settingsFilePath()).isFile()
        || !QFileInfo(programFile(QStringLiteral("rp1.rtm"))).isFile())
        return {};

    IniFile ini(settingsFilePath());
    const db::SqlConf conf = db::readSqlConf(ini, programFolder());
    if (!conf.refusal.isEmpty())
        return failed(conf.refusal);
    if (!conf.configured())
        return failed(notConfiguredMessage());

    // Taken before the document is read: a run that fails later does not
    // print the same document again at the next start. The clearing write
    // waits for the disk; the connection is made meanwhile.
    if (!readReportRequest(ini).acceptable())
        return failed(negativeIdMessage());
    std::future<std::optional<ReportRequest>> taking =
        std::async(std::launch::async, [&ini] { return takeReportRequest(ini); });
    db::Database database(conf.connection);
    db::Status opened = database.openApplication();
    const std::optional<ReportRequest> request = taking.get();
    if (!request)
        return failed(negativeIdMessage());

    const auto requestFailed = [](const QString &message) { return failed(message, true); };
    // The document's database straight away: one connection where a server
    // asks for a password each time. The server's catalogue only when that
    // fails, to tell a missing database from the other failures.
    if (!opened) {
        if (db::Status server = database.openMaintenance(); !server)
            return requestFailed(server.message());
        const db::Result<bool> exists = database.applicationDatabaseExists();
        if (!exists)
            return requestFailed(exists.message());
        if (!exists.value())
            return requestFailed(databaseMissingMessage());
        return requestFailed(opened.message());
    }

    db::Result<ReportDocument> document = loadReport(database, *request);
    if (!document)
        return requestFailed(document.message());
    PreparedReport report;
    report.requested = true;
    report.outcome = PreparedReport::Outcome::Ready;
    report.document = std::move(document.value());
    return report;
}

} // namespace ostrivo::report
