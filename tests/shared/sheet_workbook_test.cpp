// The workbook readers: the used range of the first sheet of a workbook saved
// by a spreadsheet program (.xls and .xlsx), numbers in the locale's form, and
// damaged or hostile files that must give an error, never a crash.
#include "shared/sheet/Workbook.h"
#include "support/MinimalXlsx.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;
using namespace ostrivo::sheet;

namespace {

// The Turkish locale writes a comma as its decimal separator, so the expected cell texts such as
// "12,5" below depend on it.
const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);

QString fixture(const char *name)
{
    // OSTRIVO_SOURCE_DIR must expand to a string literal, because it is joined to the folder
    // literal at compile time; the result is the full path of a file in the source tree's fixtures
    // folder.
    return QStringLiteral(OSTRIVO_SOURCE_DIR "/tests/fixtures/") + QLatin1String(name);
}

std::string str(const QString &text)
{
    // Turns a QString into std::string so that gtest prints readable text, Turkish letters
    // included, when an assertion fails.
    return text.toStdString();
}

// tests/fixtures/stock_import.csv: the filled cells start at B2.
TEST(WorkbookTest, ReadsTheUsedRangeOfBothFormatsAlike)
{
    // The rows the reader should give. Texts keep their blanks and case as typed, numbers appear
    // in Turkish form, and "abc" under a price stays text. Because the filled cells start at B2,
    // the used range drops the empty column A and the empty row 1.
    const QList<QStringList> expected = {
        {"Stok Adı", "Renk", "Kesit", "Fiyat 1", "Fiyat 2", "Fiyat 3", "İskonto %"},
        {"  kutu profil 40x40 ", "beyaz", "40x40x2", "12,5", "13,75", "15", "5"},
        {"", "SİYAH", "adı boş", "1", "2", "3", "4"},
        {"şerit çelik", "yeşil", "20x3", "abc", "7,25", "8", "0"},
        {"ığdır boru", "yeşil", "Ø20", "1234,5678", "110", "120", "10"},
    };
    // Both fixtures hold the same sheet, so one table of expected rows serves both readers, and
    // any difference between the .xls and .xlsx paths shows up as a failure.
    for (const char *name : {"stock_import.xls", "stock_import.xlsx"}) {
        SCOPED_TRACE(name);
        const SheetData sheet = readFirstSheet(fixture(name), kTurkish);
        ASSERT_EQ(sheet.status, SheetStatus::Read) << str(sheet.error);
        ASSERT_EQ(sheet.rows.size(), expected.size());
        // Joining each row with '|' lets a failure show the whole row at once, and the streamed r
        // names the row that differs.
        for (qsizetype r = 0; r < expected.size(); ++r)
            EXPECT_EQ(str(sheet.rows.at(r).join('|')), str(expected.at(r).join('|'))) << r;
    }
}

TEST(WorkbookTest, NumbersTakeTheLocalesDecimalSeparatorWithoutGrouping)
{
    // 1234567.25 shows that no thousands grouping is added even though the Turkish locale has a
    // group separator. 15 shows that a whole number gets no decimal part.
    EXPECT_EQ(str(numberText(1234567.25, kTurkish)), "1234567,25");
    EXPECT_EQ(str(numberText(-0.5, QLocale::c())), "-0.5");
    EXPECT_EQ(str(numberText(15, kTurkish)), "15");
}

class WorkbookFiles : public ::testing::Test {
protected:
    // Writes the bytes into the test's temporary folder and returns the file's path. A failed open
    // is reported, but the path is still returned so the case runs and fails on its own check.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Reads a whole file, so that the tests below can cut it into damaged copies.
    QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // A minimal .xlsx in the test's folder (support/MinimalXlsx.h).
    QString xlsx(const QString &name, const QByteArray &sheetData,
                 const QByteArray &workbookSheets = test::kOneSheet,
                 const QByteArray &sharedStrings = {})
    {
        // The sheet list and shared strings default to one sheet and no strings, so most cases
        // pass only the cells of sheetData.
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::writeMinimalXlsx(path, sheetData, workbookSheets, sharedStrings));
        return path;
    }

    // QTemporaryDir removes its folder and contents when the fixture is destroyed, so each test
    // starts with an empty folder.
    QTemporaryDir dir;
};

TEST_F(WorkbookFiles, ReadsCellKindsOfAWrittenXlsx)
{
    // The sheet has data in rows 3 and 4 only. C3 is shared string 1: its runs "Ka" and "lın" are
    // joined and the phonetic run is dropped, giving "Kalın". D3 "2.5E3" is written as 2500. Row 4
    // has no r, and its cells without r take columns A and B in turn. D4 gives the cached value of
    // its formula, so the range spans A to D.
    const SheetData sheet = readFirstSheet(
        xlsx("kinds.xlsx",
             "<row r=\"3\"><c r=\"C3\" t=\"s\"><v>1</v></c><c r=\"D3\"><v>2.5E3</v></c></row>"
             "<row><c t=\"inlineStr\"><is><t>iç</t></is></c><c/><c r=\"D4\" t=\"str\"><f>A1</f>"
             "<v>hesap</v></c></row>",
             "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>",
             "<si><t>yok</t></si><si><r><t>Ka</t></r><r><t>lın</t></r><rPh><t>x</t></rPh></si>"),
        kTurkish);
    ASSERT_EQ(sheet.status, SheetStatus::Read) << str(sheet.error);
    ASSERT_EQ(sheet.rows.size(), 2);
    EXPECT_EQ(str(sheet.rows.at(0).join('|')), "||Kalın|2500") << "the range starts at row 3";
    EXPECT_EQ(str(sheet.rows.at(1).join('|')), "iç|||hesap") << "cells without r follow on";
}

TEST_F(WorkbookFiles, DamagedOrHostileFilesGiveAnError)
{
    // The real fixtures are read whole, so that copies cut to half their size, or to their first
    // 512 bytes, can be written below.
    const QByteArray xlsBytes = bytesOf(fixture("stock_import.xls"));
    const QByteArray xlsxBytes = bytesOf(fixture("stock_import.xlsx"));
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"missing file", dir.filePath("yok.xls")},
        {"empty file", write("empty.xls", {})},
        {"text named .xlsx", write("text.xlsx", "Stok Adı;Renk\n")},
        {"xls cut in half", write("half.xls", xlsBytes.left(xlsBytes.size() / 2))},
        {"xls header only", write("head.xls", xlsBytes.left(512))},
        {"xlsx cut in half", write("half.xlsx", xlsxBytes.left(xlsxBytes.size() / 2))},
        {"column past XFD", xlsx("col.xlsx", "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")},
        {"row past the last", xlsx("row.xlsx", "<row r=\"1048577\"><c><v>1</v></c></row>")},
        {"reference of another row", xlsx("other.xlsx", "<row r=\"1\"><c r=\"A2\"><v>1</v></c></row>")},
        {"shared string out of range",
         xlsx("sst.xlsx", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>")},
        {"negative shared string",
         xlsx("neg.xlsx", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>",
              "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>", "<si><t>a</t></si>")},
        {"used range too large",
         xlsx("huge.xlsx", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                           "<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")},
        {"broken XML", xlsx("xml.xlsx", "<row r=\"1\"><c r=\"A1\"><v>1</v></row>")},
        {"sheet without its part",
         xlsx("rel.xlsx", "", "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId9\"/>")},
        // A compound document whose directory is damaged.
        {"xls record past the maximum length", fixture("damaged_record.xls")},
    };
    // Every case must end as Unreadable with a reason and with no rows, so a damaged file never
    // hands back part of a sheet.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const SheetData sheet = readFirstSheet(c.path, kTurkish);
        EXPECT_EQ(sheet.status, SheetStatus::Unreadable);
        EXPECT_FALSE(sheet.error.isEmpty());
        EXPECT_TRUE(sheet.rows.isEmpty());
    }
}

TEST_F(WorkbookFiles, AWorkbookWithoutSheetsSaysSo)
{
    // An empty sheet list gives NoSheet, not Unreadable, so a caller can tell a workbook without
    // sheets from a damaged one.
    EXPECT_EQ(readFirstSheet(xlsx("none.xlsx", "", ""), kTurkish).status, SheetStatus::NoSheet);
}

} // namespace

// The .xls reader program and its answer: whatever goes wrong on that side is
// an unreadable workbook with a reason, never a crash or a sheet made up.
TEST_F(WorkbookFiles, AFailingXlsReaderProgramGivesAnError)
{
    // The real fixture is used in every case, so only the reader program changes between them.
    const QString xls = fixture("stock_import.xls");
    // The script sends SIGKILL to its own shell ($$), so the child ends by a signal and not by an
    // exit code.
    const QString script = write("reader.sh", "#!/bin/sh\nkill -KILL $$\n");
    // The files are written without execute permission, so the owner's execute bit is added before
    // they are run as programs.
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    const QString failing = write("failing.sh", "#!/bin/sh\nexit 1\n");
    QFile::setPermissions(failing, QFile::permissions(failing) | QFile::ExeOwner);
    const struct {
        const char *what;
        QString program;
        const char *reason;
    } cases[] = {
        {"missing program", dir.filePath("ostrivo-xls-reader"), "bulunamadı"},
        {"program killed by a signal", script, "durdu"},
        {"program failing", failing, "çıkış kodu 1"},
        {"no answer", QStringLiteral("/bin/true"), "anlaşılamadı"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // readXlsInChild takes the program path as its third argument, which lets each case choose
        // what runs as the reader.
        const SheetData sheet = detail::readXlsInChild(xls, kTurkish, c.program);
        EXPECT_EQ(sheet.status, SheetStatus::Unreadable);
        // Only a part of the reason is checked, so the rest of the message may change without
        // breaking the test.
        EXPECT_TRUE(sheet.error.contains(QString::fromUtf8(c.reason))) << str(sheet.error);
        EXPECT_TRUE(sheet.rows.isEmpty());
    }
}

// A row limit refuses a longer sheet with its reason; a cancel stops either
// reader, the .xls reader program included, with nothing read.
TEST_F(WorkbookFiles, ARowLimitRefusesAndACancelStopsTheReading)
{
    // The fixture has five rows, a header and four data rows. A limit of 4 is refused with the
    // exact text of tooManyRowsText(4), and a limit of 5 reads. The limit is set back to 4 so the
    // next format starts the same way.
    ReadControl limited;
    limited.maxRows = 4;
    for (const char *name : {"stock_import.xls", "stock_import.xlsx"}) {
        SCOPED_TRACE(name);
        const SheetData sheet = readFirstSheet(fixture(name), kTurkish, limited);
        EXPECT_EQ(sheet.status, SheetStatus::Unreadable);
        EXPECT_EQ(str(sheet.error), str(detail::tooManyRowsText(4)));
        limited.maxRows = 5;
        EXPECT_TRUE(readFirstSheet(fixture(name), kTurkish, limited).ok()) << "five rows are read";
        limited.maxRows = 4;
    }
    // The cancel flag is already true before reading starts, so the .xlsx read must check it and
    // return Cancelled, not Read.
    const std::atomic<bool> cancel{true};
    ReadControl cancelled;
    cancelled.cancel = &cancel;
    EXPECT_EQ(readFirstSheet(fixture("stock_import.xlsx"), kTurkish, cancelled).status,
              SheetStatus::Cancelled);
    // exec makes the sleep take the shell's place, so the process that has to be ended is the
    // 30-second sleep itself.
    const QString slow = write("slow.sh", "#!/bin/sh\nexec sleep 30\n");
    QFile::setPermissions(slow, QFile::permissions(slow) | QFile::ExeOwner);
    QElapsedTimer timer;
    timer.start();
    const SheetData stopped = detail::readXlsInChild(fixture("stock_import.xls"), kTurkish, slow, cancelled);
    EXPECT_EQ(stopped.status, SheetStatus::Cancelled);
    // 5 seconds against a 30-second sleep: passing shows the child was ended on cancel, not waited
    // for.
    EXPECT_LT(timer.elapsed(), 5000) << "the reader program is ended, not waited for";
}

TEST(WorkbookTest, TheReaderAnswerComesBackWholeAndOnlyWhole)
{
    SheetData sheet;
    sheet.status = SheetStatus::Read;
    sheet.rows = {{"Stok Adı", "", "12,5"}, {"ığdır", "Ø20", ""}};
    // A round trip through encodeSheet and decodeSheet must give back the same rows, including
    // empty cells and non-ASCII text.
    const QByteArray bytes = detail::encodeSheet(sheet);
    const SheetData back = detail::decodeSheet(bytes);
    ASSERT_EQ(back.status, SheetStatus::Read) << str(back.error);
    EXPECT_EQ(back.rows, sheet.rows);

    QByteArray otherStatus = bytes;
    otherStatus[9] = 7;  // the outcome's last byte, after magic and version
    QByteArray hugeCount = bytes;
    hugeCount.replace(14, 8, QByteArray::fromHex("7fffffffffffffff"));  // after an empty error text
    // The bad inputs are: one byte short, one byte extra, a four-byte text alone, an unknown
    // outcome value, a row count far beyond the bytes that follow, and nothing at all. Each must
    // decode as Unreadable with no rows.
    for (const QByteArray &bad : {bytes.left(bytes.size() - 1), bytes + "x", QByteArray("OXSL"),
                                  otherStatus, hugeCount, QByteArray()}) {
        const SheetData decoded = detail::decodeSheet(bad);
        EXPECT_EQ(decoded.status, SheetStatus::Unreadable);
        EXPECT_TRUE(decoded.rows.isEmpty());
    }
}
