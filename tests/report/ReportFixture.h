#pragma once
// A Rapor program folder for tests: ayarlar.ini pointing at a fresh test
// database of either engine, rp1.rtm, and helpers that write documents,
// letterheads and report requests.
#include "support/ProgramFolder.h"
#include "support/TestDatabase.h"

#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

namespace ostrivo::test {

class ReportFolderTest : public EngineTest {
protected:
    void SetUp() override;

    IniFile ini() const;
    QString file(const QString &name) const { return folder.filePath(name); }
    // Lines of ReportLog.txt; empty when there is none.
    QStringList logLines() const;
    // Lines of the log without their time stamps ("Create Log File" left out).
    QStringList logMessages() const;

    // ts, mrid, tid and the totals; v0 and v9 as the title window left them.
    void writeRequest(int ts, int mrid, int tid, int v0 = 1, const QString &v9 = QString());

    struct Header {
        int rid = 1;
        QString firma = QStringLiteral("AKDENİZ YAPI A.Ş.");
        QVariant kayitTarihi = QDateTime(QDate(2026, 11, 2), QTime(0, 0));
        QVariant tarminTarihi = QDateTime(QDate(2026, 11, 20), QTime(14, 30));
        QVariant liste = 2.5;
        QVariant rId;  // null
        QString aciklama = QStringLiteral("Fiyatlar KDV hariçtir.");
    };
    // A quotation (MTeklif) or order (MSparis) header.
    void insertHeader(const QString &table, const Header &header);
    // `count` lines of a header; line i costs i × 1000.5.
    void insertLines(const QString &table, int mid, int count, int firstRid = 1);
    // A letterhead; its RID.
    int insertTitle(const QString &company, const QString &web, const QString &email,
                    const QString &logo = QString());

    TestProgramFolder folder;
};

} // namespace ostrivo::test
