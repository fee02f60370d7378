// Dates read back from either engine and shown as "dd.mm.yyyy".
#include "shared/text/Dates.h"
#include "shared/ui/DateEdit.h"
#include "support/TestDatabase.h"

#include <QDateEdit>

using namespace ostrivo;

namespace {

using DatesTest = test::EngineTest;

// Each engine stores a plain date, a date with time, and a null. Read back, a plain date shows
// midnight and a null shows empty text, both as date-time and as date alone.
TEST_P(DatesTest, StoredDatesComeBackTheSameFromEitherEngine)
{
    const QDateTime evening(QDate(2007, 1, 5), QTime(14, 5, 9));
    const QVariantList written = {QDate(2007, 1, 5), evening, QVariant()};
    for (int i = 0; i < written.size(); ++i)
        ASSERT_TRUE(db->exec("INSERT INTO MTeklif (RID, KAYIT_TARIHI) VALUES (?, ?)",
                             {i + 1, written[i]})
                        .ok());
    const QStringList expected = {"05.01.2007 00:00:00", "05.01.2007 14:05:09", ""};
    for (int i = 0; i < written.size(); ++i) {
        const QVariant stored =
            db->scalar("SELECT KAYIT_TARIHI FROM MTeklif WHERE RID = ?", {i + 1}).value();
        EXPECT_EQ(displayDateTime(dateTimeFromDb(stored)), expected[i]) << i;
        EXPECT_EQ(displayDate(dateFromDb(stored)), expected[i].left(10)) << i;
    }
}

// Runs the test once for each database engine.
OSTRIVO_INSTANTIATE_ENGINES(DatesTest);

// dateFromDb accepts the ISO forms, with or without time and fractional seconds. It rejects the
// dotted display form, which shows as empty text. The check needs Turkish as the default locale.
TEST(Dates, TextFormsAndTheDateBoxUseDayMonthYearWithPoints)
{
    ASSERT_EQ(QLocale().language(), QLocale::Turkish);
    const std::pair<QVariant, const char *> cases[] = {
        {QStringLiteral("2007-12-25"), "25.12.2007"},
        {QStringLiteral("2007-12-25 23:59:59"), "25.12.2007"},
        {QStringLiteral("2007-12-25T08:00:00.250"), "25.12.2007"},
        {QStringLiteral("25.12.2007"), ""},  // not what an engine gives
        {QStringLiteral(""), ""},
    };
    for (const auto &[value, shown] : cases)
        EXPECT_EQ(displayDate(dateFromDb(value)), QString::fromUtf8(shown))
            << value.toString().toStdString();

    QDateEdit edit;
    // setupDateEdit makes the box show the same dd.mm.yyyy form that displayDate writes.
    ui::setupDateEdit(&edit);
    edit.setDate(QDate(2007, 1, 5));
    EXPECT_EQ(edit.text(), "05.01.2007");
}

} // namespace
