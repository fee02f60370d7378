// How values read on the page, and the log's lines.
#include "report/ReportLog.h"
#include "report/ReportValues.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;
using namespace ostrivo::report;

namespace {

// An order with rId prints "rId.rid", and an order without rId prints rid alone. A quotation
// ignores rId, and a null rid prints "0".
TEST(ReportValues, DocumentNumber)
{
    const struct {
        DocumentKind kind;
        QVariant rid, rId;
        const char *expected;
    } cases[] = {
        {DocumentKind::order(), 40, 12, "12.40"},
        {DocumentKind::order(), 40, QVariant(), "40"},
        {DocumentKind::quotation(), 40, 12, "40"},
        {DocumentKind::quotation(), QVariant(), QVariant(), "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(documentNumber(c.kind, c.rid, c.rId), QLatin1String(c.expected)) << c.expected;
}

// Dates may arrive as a QDateTime or as "yyyy-MM-dd HH:mm:ss" text, and both must print the same.
// The short form is always dd.MM.yyyy. The general form drops the time only at exactly midnight,
// so one second past keeps it. A null value and a null QDateTime both print "--".
TEST(ReportValues, DatesFromEitherEngine)
{
    const QDateTime afternoon(QDate(2026, 11, 20), QTime(14, 5, 9));
    const QDateTime midnight(QDate(2026, 11, 20), QTime(0, 0));
    const struct {
        QVariant value;
        const char *shortDate;
        const char *general;
    } cases[] = {
        {afternoon, "20.11.2026", "20.11.2026 14:05:09"},
        {QStringLiteral("2026-11-20 14:05:09"), "20.11.2026", "20.11.2026 14:05:09"},
        {midnight, "20.11.2026", "20.11.2026"},
        {QStringLiteral("2026-11-20 00:00:00"), "20.11.2026", "20.11.2026"},
        {QDateTime(QDate(2026, 11, 20), QTime(0, 0, 1)), "20.11.2026", "20.11.2026 00:00:01"},
        {QVariant(), "--", "--"},
        {QVariant(QMetaType(QMetaType::QDateTime)), "--", "--"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(shortDateOrDashes(c.value), QLatin1String(c.shortDate)) << c.general;
        EXPECT_EQ(generalDateTimeOrDashes(c.value), QLatin1String(c.general)) << c.general;
    }
}

// Shortest form with no trailing zeros, so 1.0 gives "1" and 12024.1 gives "12024,1". The decimal
// separator comes from the locale, and a null value gives an empty string.
TEST(ReportValues, PriceListInShortestFormWithTheLocalesComma)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    EXPECT_EQ(generalNumber(1.0, turkish), QStringLiteral("1"));
    EXPECT_EQ(generalNumber(2.5, turkish), QStringLiteral("2,5"));
    EXPECT_EQ(generalNumber(12024.1, turkish), QStringLiteral("12024,1"));
    EXPECT_EQ(generalNumber(QVariant(), turkish), QString());
    EXPECT_EQ(generalNumber(2.5, QLocale::c()), QStringLiteral("2.5"));
}

// The web part is left out when the web address is empty. The "e-mail: " label always appears,
// even with no address, and the two parts are separated by four spaces.
TEST(ReportValues, WebAndEmailLine)
{
    EXPECT_EQ(contactLine(QString(), QStringLiteral("satis@ornek.example")),
              QStringLiteral("e-mail: satis@ornek.example"));
    EXPECT_EQ(contactLine(QStringLiteral("www.ornek.example"), QStringLiteral("satis@ornek.example")),
              QStringLiteral("web: www.ornek.example    e-mail: satis@ornek.example"));
    EXPECT_EQ(contactLine(QStringLiteral("www.ornek.example"), QString()),
              QStringLiteral("web: www.ornek.example    e-mail: "));
}

// The first write to a new file adds "Create Log File : " and the timestamp. Each message becomes
// one "timestamp : message" line: CR LF turns into a single space, and a midnight timestamp shows
// only the date.
TEST(ReportLog, NewFileStartsWithItsCreationLineAndEachMessageIsOneLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ReportLog.txt"));
    writeReportLog(path, QStringLiteral("Başlık bulunmadı"),
                   QDateTime(QDate(2026, 11, 2), QTime(9, 5, 7)));
    writeReportLog(path, QStringLiteral("satır bir\r\nsatır iki"),
                   QDateTime(QDate(2026, 11, 3), QTime(0, 0)));
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QStringLiteral("Create Log File : 02.11.2026 09:05:07\n"
                             "02.11.2026 09:05:07 : Başlık bulunmadı\n"
                             "03.11.2026 : satır bir satır iki\n"));

    // A log that cannot be written is no failure.
    writeReportLog(dir.filePath(QStringLiteral("yok/ReportLog.txt")), QStringLiteral("x"));
}

} // namespace
