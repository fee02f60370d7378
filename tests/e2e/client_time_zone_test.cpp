// Dates keep the workstation's days whatever the time zones of the workstation
// and of the server's session: the delivery note of a day, the lists' date
// filters and a time of day read back. ctest runs these once more with the
// workstation at America/New_York and the PostgreSQL session at UTC, where a
// QDateTime sent as UTC put the 11th's delivery on the 10th's note.
#include "main/lists/DocumentListFilter.h"
#include "main/lists/DocumentListModel.h"
#include "report/ReportLoader.h"
#include "shared/text/Dates.h"
#include "support/TestDatabase.h"

#include <QDateTime>

#include <set>

using namespace ostrivo;

namespace {

const QDate kTenth(2026, 12, 10);

class ClientTimeZoneTest : public test::EngineTest {
protected:
    void exec(const QString &sql, const QVariantList &values)
    {
        const auto done = db->exec(sql, values);
        ASSERT_TRUE(done.ok()) << done.message().toStdString() << " [" << sql.toStdString() << "]";
    }
    // The delivered quantity of each line on the note of `day`.
    std::vector<double> noteQuantities(const QDate &day)
    {
        const auto note = report::loadReport(*db, ReportRequest::forDeliveryNote(7, 1, day));
        EXPECT_TRUE(note.ok()) << note.message().toStdString();
        std::vector<double> quantities;
        if (note)
            for (const report::ReportLine &line : note.value().lines)
                quantities.push_back(line.miktar);
        return quantities;
    }
    std::set<int> listed(SavedList list, const QDate &from, const QDate &to)
    {
        ListCriteria criteria;
        criteria.recordDate = DateRange{from, to};
        const FilterOutcome outcome = buildFilter(list, criteria);
        EXPECT_TRUE(outcome.filter.has_value());
        DocumentListModel model(*db, list);
        const db::Status opened = model.open(*outcome.filter);
        EXPECT_TRUE(opened.ok()) << opened.message().toStdString();
        while (model.canFetchMore({}))
            model.fetchMore({});
        std::set<int> numbers;
        for (int row = 0; row < model.rowCount(); ++row)
            numbers.insert(model.number(row));
        return numbers;
    }
};

TEST_P(ClientTimeZoneTest, DeliveryNoteAndListsKeepTheWorkstationsDays)
{
    if (qEnvironmentVariable("TZ") == QLatin1String("America/New_York")) {
        ASSERT_NE(QDateTime(kTenth, QTime(0, 0)).offsetFromUtc(), 0)
            << "the time zone database is missing: TZ has no effect";
    }

    // Orders recorded on the 9th, the 10th and the 11th, as the editor binds them.
    const QString header = "INSERT INTO MSparis (RID, FIRMA, FDRUMU, KAYIT_TARIHI) VALUES (?, ?, 1, ?)";
    exec(header, {6, "DOKUZ", kTenth.addDays(-1)});
    exec(header, {7, "ON", kTenth});
    exec(header, {8, "ON BİR", kTenth.addDays(1)});
    // A line each, with something left to deliver: all three are open deliveries.
    for (int order : {6, 7, 8})
        exec("INSERT INTO DSparis (RID, MID, CINSI, MIKTAR, BIRIM) VALUES (?, ?, ?, 100, ?)",
             {order + 24, order, "VİDA", "AD"});
    // Deliveries as the delivery window binds them (a day), and one with a time
    // of day late in the evening.
    const QString delivery =
        "INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR, NET_FIYAT, TUTAR) VALUES (7, 31, ?, ?, 0, 0)";
    exec(delivery, {kTenth.addDays(-1), 1});
    exec(delivery, {kTenth, 3});
    exec(delivery, {QDateTime(kTenth, QTime(23, 30)), 4});
    exec(delivery, {kTenth.addDays(1), 5});

    EXPECT_EQ(noteQuantities(kTenth), std::vector<double>({7}));
    EXPECT_EQ(noteQuantities(kTenth.addDays(1)), std::vector<double>({5}));
    EXPECT_EQ(noteQuantities(kTenth.addDays(-1)), std::vector<double>({1}));

    const QDateTime evening = dateTimeFromDb(
        db->scalar("SELECT TARIH FROM DTeslim WHERE MIKTAR = ?", {4}).value());
    EXPECT_EQ(evening, QDateTime(kTenth, QTime(23, 30)));
    EXPECT_EQ(dateFromDb(db->scalar("SELECT KAYIT_TARIHI FROM MSparis WHERE RID = ?", {7}).value()),
              kTenth);

    for (SavedList list : {SavedList::Orders, SavedList::OpenDeliveries}) {
        EXPECT_EQ(listed(list, kTenth, kTenth), std::set<int>({7}));
        EXPECT_EQ(listed(list, kTenth.addDays(1), kTenth.addDays(1)), std::set<int>({8}));
        EXPECT_EQ(listed(list, kTenth.addDays(-1), kTenth), std::set<int>({6, 7}));
    }
}

OSTRIVO_INSTANTIATE_ENGINES(ClientTimeZoneTest);

} // namespace
