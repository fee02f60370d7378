// The report request in [mrvk] of ayarlar.ini: written by the main program's
// print command and title window, taken and cleared by Rapor.
#include "shared/ini/IniFile.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/ini/ReportRequest.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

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
