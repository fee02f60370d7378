// The report request in [mrvk] of ayarlar.ini: written by the main program's
// print command and title window, taken and cleared by Rapor.
#include "shared/ini/IniFile.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/ini/ReportRequest.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <QLockFile>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <sys/inotify.h>
#include <unistd.h>

using namespace ostrivo;

namespace {

class ReportRequestTest : public ::testing::Test {
protected:
    QByteArray contents() const
    {
        QFile file(settingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test::TestProgramFolder folder;
    IniFile ini{settingsFilePath()};
};

TEST_F(ReportRequestTest, PrintRoundTripClearsTheDocumentAndKeepsTheTitleChoice)
{
    // The title window closes first, then the print command writes the document.
    ASSERT_TRUE(writeTitleChoice(ini, {true, QStringLiteral("ŞÜKRÜ IŞIK")}));
    ReportRequest written = ReportRequest::forDocument(DocumentKind::order(), 40, 3);
    for (std::size_t i = 0; i < written.totals.size(); ++i)
        written.totals[i] = QStringLiteral("%1.234,5%1").arg(i);
    written.total(ReportTotal::VatPercent) = QStringLiteral("18");
    ASSERT_TRUE(writeReportRequest(ini, written));
    EXPECT_EQ(contents(), QByteArray("[mrvk]\nv9=ŞÜKRÜ IŞIK\nv0=2\nts=2\nmrid=40\ntid=3\n"
                                     "v1=0.234,50\nv2=1.234,51\nv3=18\nv4=3.234,53\n"
                                     "v5=4.234,54\nv6=5.234,55\nv7=6.234,56\nv8=7.234,57\n"));

    const auto taken = takeReportRequest(ini);
    ASSERT_TRUE(taken.has_value());
    ReportRequest expected = written;
    expected.v0 = 2;
    expected.v9 = QStringLiteral("ŞÜKRÜ IŞIK");
    EXPECT_EQ(*taken, expected);
    EXPECT_EQ(taken->kind(), DocumentKind::order());
    EXPECT_TRUE(taken->twoLetterheads());

    ReportRequest cleared;
    cleared.v0 = 2;
    cleared.v9 = QStringLiteral("ŞÜKRÜ IŞIK");
    EXPECT_EQ(readReportRequest(ini), cleared);
    const TitleChoice offered = readTitleChoice(ini);
    EXPECT_TRUE(offered.twoLetterheads);
    EXPECT_EQ(offered.approver, QStringLiteral("ŞÜKRÜ IŞIK"));

    EXPECT_FALSE(takeReportRequest(ini).has_value()) << "a second start finds no document";
}

// Counts the times a file of a folder is replaced or written and closed, as the
// kernel reports them: every change of the settings file is one of those.
class FileChangeCounter {
public:
    FileChangeCounter(const QString &folder, QString name)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(std::move(name))
    {
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileChangeCounter() { close(m_fd); }
    FileChangeCounter(const FileChangeCounter &) = delete;
    FileChangeCounter &operator=(const FileChangeCounter &) = delete;

    // The changes since the last call.
    int take()
    {
        int changes = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return changes;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && QString::fromLocal8Bit(event->name) == m_name)
                    ++changes;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
    QString m_name;
};

// The print command writes its request in one change of ayarlar.ini, and
// Rapor takes it (reads it and clears it) in one more.
TEST_F(ReportRequestTest, WritingAndTakingTheRequestAreOneChangeOfTheFileEach)
{
    ASSERT_TRUE(writeTitleChoice(ini, {false, QStringLiteral("AYŞE")}));  // the file is there
    FileChangeCounter changes(folder.path(), QStringLiteral("ayarlar.ini"));
    ReportRequest written = ReportRequest::forDeliveryNote(40, 3, QDate(2026, 11, 8));
    written.v9 = QStringLiteral("AYŞE");
    for (std::size_t i = 0; i < written.totals.size(); ++i)
        written.totals[i] = QStringLiteral("%1,5").arg(i);
    ASSERT_TRUE(writeReportRequest(ini, written));
    EXPECT_EQ(changes.take(), 1);
    const auto taken = takeReportRequest(ini);
    EXPECT_EQ(changes.take(), 1);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, written);
    EXPECT_FALSE(takeReportRequest(ini).has_value());
    EXPECT_EQ(changes.take(), 0) << "nothing to take: the file is left alone";
}

// A request the editor writes while Rapor takes the last one waits for the
// take and is neither mixed into it nor cleared unread.
TEST_F(ReportRequestTest, ARequestWrittenDuringATakeIsKeptForTheNextRun)
{
    ASSERT_TRUE(writeReportRequest(ini, ReportRequest::forDocument(DocumentKind::order(), 7, 1)));
    std::future<bool> written;
    std::optional<ReportRequest> taken;
    ASSERT_TRUE(ini.change([&](const IniValues &values) {
        written = std::async(std::launch::async, [] {
            IniFile editor(settingsFilePath());
            return writeReportRequest(editor, ReportRequest::forDocument(DocumentKind::quotation(), 9, 2));
        });
        // The editor's write cannot land before this change is stored.
        EXPECT_EQ(written.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
        taken = ReportRequest();
        taken->mrid = values.readInteger(QStringLiteral("mrvk"), QStringLiteral("mrid"), -1);
        return IniBatch().setInteger(QStringLiteral("mrvk"), QStringLiteral("mrid"), -1);
    }));
    ASSERT_TRUE(written.get());
    EXPECT_EQ(taken->mrid, 7);
    const auto next = takeReportRequest(ini);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->mrid, 9);
    EXPECT_EQ(next->ts, DocumentKind::quotation().reportCode());
}

// With the settings lock held elsewhere the document is still printed; its
// request stays, as nothing could be written.
TEST_F(ReportRequestTest, ATakeWithoutTheLockPrintsAndLeavesTheRequest)
{
    ASSERT_TRUE(writeReportRequest(ini, ReportRequest::forDocument(DocumentKind::order(), 7, 1)));
    QLockFile other(settingsFilePath() + QStringLiteral(".lock"));
    other.setStaleLockTime(0);
    ASSERT_TRUE(other.lock());
    const auto taken = takeReportRequest(ini);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->mrid, 7);
    other.unlock();
    EXPECT_EQ(readReportRequest(ini).mrid, 7);
}

TEST_F(ReportRequestTest, DeliveryNoteCarriesItsDayAndIsClearedWithTheRest)
{
    ASSERT_TRUE(writeReportRequest(ini, ReportRequest::forDeliveryNote(40, 3, QDate(2026, 11, 8))));
    EXPECT_EQ(contents(), QByteArray("[mrvk]\nts=3\nmrid=40\ntid=3\nv1=\nv2=\nv3=\nv4=\nv5=\n"
                                     "v6=\nv7=\nv8=\ntdt=2026-11-08\n"));
    const auto taken = takeReportRequest(ini);
    ASSERT_TRUE(taken.has_value());
    EXPECT_TRUE(taken->isDeliveryNote());
    EXPECT_FALSE(taken->kind().has_value()) << "not a quotation or an order";
    EXPECT_EQ(taken->mrid, 40);
    EXPECT_EQ(taken->deliveryDay(), QDate(2026, 11, 8));
    EXPECT_EQ(readReportRequest(ini), ReportRequest()) << "the day goes with the request";

    // A document printed afterwards carries no day.
    ASSERT_TRUE(writeReportRequest(ini, ReportRequest::forDocument(DocumentKind::order(), 41, 3)));
    EXPECT_FALSE(contents().contains("tdt=2"));
    EXPECT_FALSE(takeReportRequest(ini)->isDeliveryNote());
}

TEST_F(ReportRequestTest, RevisionIsCarriedOnceAndNeverLeftForTheNextPrint)
{
    ReportRequest revision = ReportRequest::forDocument(DocumentKind::quotation(), 12, 3);
    revision.rev = 2;
    ASSERT_TRUE(writeReportRequest(ini, revision));
    EXPECT_TRUE(contents().endsWith("v8=\nrev=2\n"));
    EXPECT_EQ(takeReportRequest(ini)->rev, 2);
    EXPECT_EQ(readReportRequest(ini).rev, 0);

    // A revision request that no Rapor took, then the quotation itself.
    ASSERT_TRUE(writeReportRequest(ini, revision));
    ASSERT_TRUE(writeReportRequest(ini, ReportRequest::forDocument(DocumentKind::quotation(), 12, 3)));
    EXPECT_EQ(takeReportRequest(ini)->rev, 0);
}

TEST_F(ReportRequestTest, RequestBelowZeroIsRefusedAndLeftAsItIs)
{
    const QByteArray cases[] = {
        "",  // no request at all
        "[mrvk]\nts=-1\nmrid=40\ntid=3\nv1=X\n",
        "[mrvk]\nts=1\nmrid=-7\ntid=3\nv1=X\n",
        "[mrvk]\nts=1\nmrid=40\ntid=-1\nv1=X\n",
        "[mrvk]\nts=bir\nmrid=40\ntid=3\nv1=X\n",  // not a number reads as -1
        "[mrvk]\nmrid=40\ntid=3\nv1=X\n",
    };
    for (const QByteArray &text : cases) {
        SCOPED_TRACE(text.toStdString());
        QFile file(settingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        EXPECT_FALSE(takeReportRequest(ini).has_value());
        EXPECT_EQ(contents(), text);
    }
}

TEST_F(ReportRequestTest, AbsentKeysReadAsRaporsDefaults)
{
    EXPECT_EQ(readReportRequest(ini), ReportRequest());
    EXPECT_EQ(ReportRequest().v0, 1);
    const TitleChoice offered = readTitleChoice(ini);
    EXPECT_FALSE(offered.twoLetterheads);
    EXPECT_TRUE(offered.approver.isEmpty());
}

TEST(ReportRequest, OnlyLetterheadChoiceOnePrintsOneLetterhead)
{
    // Rapor keeps the choice as a 16-bit value.
    const QList<QPair<int, bool>> cases = {{1, false}, {2, true}, {0, true}, {-1, true},
                                           {65537, false}};
    for (const auto &[v0, two] : cases) {
        ReportRequest request;
        request.v0 = v0;
        EXPECT_EQ(request.twoLetterheads(), two) << v0;
    }
}

} // namespace
