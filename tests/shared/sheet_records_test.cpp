// The .xls record reader on hand-built BIFF8 and BIFF5 streams (the cases no
// spreadsheet program here writes), the same streams as compound documents
// through the reader program, and .xlsx in the prefixed strict ISO form.
#include "shared/sheet/Workbook.h"
#include "support/MinimalXls.h"
#include "support/MinimalXlsx.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;
using namespace ostrivo::sheet;
using namespace ostrivo::test::biff;

namespace {

// Turkish formatting writes decimals with a comma, which is why the expected rows read 2,5 and
// 7,48.
const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);

std::string str(const QString &text)
{
    return text.toStdString();
}

// Cells are joined with a bar and rows with newlines, so an empty cell shows as nothing between
// two bars.
std::string joined(const SheetData &sheet)
{
    QStringList rows;
    for (const QStringList &row : sheet.rows)
        rows << row.join('|');
    return str(rows.join('\n'));
}

// A style record whose only field set is the number format, followed by 16 zero bytes.
QByteArray xf(int format)
{
    return record(0x00E0, u16(0) + u16(format) + QByteArray(16, '\0'));
}

// BIFF8: the shared strings hold an empty text and "Şerit", whose characters
// run from the SST into a CONTINUE that switches them to one byte each;
// XF 16 is a percent. Every kind of cell and of formula result follows, and
// a chart inside the sheet whose own NUMBER must not count.
QByteArray biff8Stream()
{
    QByteArray globals;
    // Sixteen plain styles fill indexes 0 to 15, so the percent style added next takes index 16,
    // the one given to the 0.1 number.
    for (int i = 0; i < 16; ++i)
        globals += xf(0);
    globals += xf(9);
    // The table holds three strings in all. The empty text is index 0. Şerit, index 1, is declared
    // five characters long at two bytes each, but only Ş and e fit before the record ends.
    globals += record(0x00FC, u32(3) + u32(3) + text8("") + u16(5) + QByteArray(1, '\1')
                                  + u16(0x15E) + u16('e'));
    // The continuation begins with a zero flag, so rit follows at one byte per character; son,
    // index 2, comes after it.
    globals += record(0x003C, QByteArray(1, '\0') + "rit" + text8("son"));
    QByteArray cells;
    // Row 0 takes shared string 1 at column 0, string 0 at column 1 and string 2 at column 6, with
    // columns 4 and 5 left blank.
    cells += record(0x00FD, cellHead(0, 0) + u32(1));
    cells += record(0x00FD, cellHead(0, 1) + u32(0));
    cells += record(0x0204, cellHead(0, 2) + text16(QStringLiteral("Ağ")));
    cells += record(0x0204, cellHead(0, 3) + text8(""));
    cells += record(0x00FD, cellHead(0, 6) + u32(2));
    cells += number(1, 0, 2.5);
    // The low two bits of each packed number are flags. 7 with flag 2 reads as the whole number 7,
    // and 1234 with flag 3 reads as 1234 divided by 100, shown as 12,34.
    cells += record(0x027E, cellHead(1, 1) + u32((7 << 2) | 2));
    cells += record(0x027E, cellHead(1, 2) + u32((1234 << 2) | 3));
    // Row 1, columns 3 and 4, both in style 15, hold 1 and 2; the final field names the last
    // column.
    cells += record(0x00BD, u16(1) + u16(3) + u16(15) + u32((1 << 2) | 2) + u16(15)
                                + u32((2 << 2) | 2) + u16(4));
    cells += number(1, 5, 0.1, 16);
    // A chart's own records run from here to the empty record after its number. Its 99 at row 0,
    // column 0 must not replace Şerit, as the first expected row shows.
    cells += record(0x0809, u16(kBiff8) + u16(0x0020) + QByteArray(12, '\0'));
    cells += number(0, 0, 99);
    cells += record(0x000A, {});
    // Row 2 holds one formula result of each kind: a number, a text taken from the string record
    // that follows it, a boolean, an error and an empty result. Its last two cells read as #N/A
    // and 0 in the expected rows.
    cells += formula(2, 0, f64(7.48));
    cells += formula(2, 1, textResult()) + record(0x0207, text8("hesap"));
    cells += formula(2, 2, boolResult(true));
    cells += formula(2, 3, errorResult(0x07));
    cells += formula(2, 4, emptyResult());
    cells += record(0x0205, cellHead(2, 5) + QByteArray::fromHex("2a01"));
    cells += record(0x0205, cellHead(2, 6) + QByteArray::fromHex("0000"));
    return workbook(kBiff8, globals, cells);
}

// Row 1 ends in an empty cell because rows 0 and 2 make the sheet seven columns wide.
const char kBiff8Rows[] = "Şerit||Ağ||||son\n"
                          "2,5|7|12,34|1|2|10%|\n"
                          "7,48|hesap|1|#DIV/0!||#N/A|0";

// BIFF5: texts of one byte each in the workbook's code page (1254 here), a
// formula's text result in the STRING that follows it.
QByteArray biff5Stream()
{
    // The four bytes of the first label are read through code page 1254 and must come out as Şİğı.
    const QByteArray globals = record(0x0042, u16(1254));
    const QByteArray cells = record(0x0204, cellHead(0, 0) + u16(4) + QByteArray("\xDE\xDD\xF0\xFD"))
                             + formula(0, 1, textResult()) + record(0x0207, u16(2) + "ok")
                             + number(0, 2, 3);
    return workbook(kBiff5, globals, cells);
}

TEST(XlsRecords, EveryCellKindReadsAsExcelLastComputedIt)
{
    const struct {
        const char *what;
        QByteArray stream;
        const char *rows;
    } cases[] = {
        {"BIFF8", biff8Stream(), kBiff8Rows},
        {"BIFF5", biff5Stream(), "Şİğı|ok|3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The stream goes straight to the record reader, with no compound document around it.
        const SheetData sheet = detail::readBiffStream(c.stream, kTurkish);
        ASSERT_EQ(sheet.status, SheetStatus::Read) << str(sheet.error);
        EXPECT_EQ(joined(sheet), c.rows);
    }
}

TEST(XlsRecords, OlderProtectedOrDamagedStreamsSaySo)
{
    // Every stream below must be rejected as too old, protected or broken, with an error
    // containing the given words.
    const QByteArray cells = number(0, 0, 1);
    const struct {
        const char *what;
        QByteArray stream;
        const char *reason;
    } cases[] = {
        {"Excel 4.0", record(0x0409, u16(0) + u16(0x10) + u16(0)) + cells, "Excel 2.x–4.0"},
        {"Excel 2.x", record(0x0009, u16(2) + u16(0x10)) + cells, "Excel 2.x–4.0"},
        {"password", workbook(kBiff8, record(0x002F, u16(1)), cells), "parola"},
        {"shared string out of range",
         workbook(kBiff8, {}, record(0x00FD, cellHead(0, 0) + u32(0))), "paylaşılan"},
        {"text longer than its record", workbook(kBiff8, {}, record(0x0204, cellHead(0, 0) + u16(40) + QByteArray("\0ab", 3))),
         "metin"},
        {"no BOF", cells, "Excel biçiminde değil"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const SheetData sheet = detail::readBiffStream(c.stream, kTurkish);
        EXPECT_EQ(sheet.status, SheetStatus::Unreadable);
        EXPECT_TRUE(sheet.error.contains(QString::fromUtf8(c.reason))) << str(sheet.error);
    }
}

// The compound document's stream under either name and in any case of
// letters, read by the reader program as the import reads it.
TEST(XlsRecords, CompoundDocumentsAreReadThroughTheReaderProgram)
{
    QTemporaryDir dir;
    const struct {
        const char *streamName;
        QByteArray stream;
        const char *rows;
    } cases[] = {
        {"Workbook", biff8Stream(), kBiff8Rows},
        {"WORKBOOK", biff8Stream(), kBiff8Rows},
        {"Book", biff5Stream(), "Şİğı|ok|3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.streamName);
        // Each stream is wrapped in a compound document under its own name, and readFirstSheet
        // then reads it through the reader program.
        const QString path = dir.filePath(QString::fromLatin1(c.streamName) + ".xls");
        ASSERT_TRUE(writeXls(path, c.stream, c.streamName));
        const SheetData sheet = readFirstSheet(path, kTurkish);
        ASSERT_EQ(sheet.status, SheetStatus::Read) << str(sheet.error);
        EXPECT_EQ(joined(sheet), c.rows);
    }
    // A bare old-format stream, with no compound document around it, must give the same old-format
    // message as the record reader.
    const QString old = dir.filePath("excel4.xls");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(record(0x0409, u16(0) + u16(0x10) + u16(0)) + number(0, 0, 1));
    file.close();
    EXPECT_EQ(str(readFirstSheet(old, kTurkish).error), str(detail::oldFormatText()));
}

// Every element carries the x: prefix, which must not matter. Shared string 1 escapes its
// underscore, so its _x000D_ stays as text, while the one in A2 becomes a carriage return.
// Phonetic runs are dropped, inline runs are joined, and C1's empty value reads as empty.
TEST(XlsxForms, PrefixedStrictWorkbooksReadLikePlainOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("strict.xlsx");
    ASSERT_TRUE(test::writePrefixedStrictXlsx(
        path,
        "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>1</x:v></x:c><x:c r=\"B1\" t=\"s\"><x:v>0</x:v></x:c>"
        "<x:c r=\"C1\" t=\"s\"><x:v/></x:c><x:c r=\"D1\" t=\"inlineStr\"><x:is><x:r><x:t>Ka</x:t></x:r>"
        "<x:r><x:t>lın</x:t></x:r></x:is></x:c></x:row>"
        "<x:row r=\"2\"><x:c r=\"A2\" t=\"str\"><x:f>\"a\"&amp;\"b\"</x:f><x:v>ab_x000D_c</x:v></x:c>"
        "<x:c r=\"B2\"><x:f>6.8*1.1</x:f><x:v>7.48</x:v></x:c><x:c r=\"C2\" t=\"b\"><x:v>1</x:v></x:c>"
        "<x:c r=\"D2\" t=\"e\"><x:v>#DIV/0!</x:v></x:c><x:c r=\"E2\" s=\"1\"><x:v>0.125</x:v></x:c></x:row>",
        "<x:si><x:t/></x:si><x:si><x:t>on_x005F_x000D_iki</x:t><x:rPh><x:t>x</x:t></x:rPh></x:si>"));
    const SheetData sheet = readFirstSheet(path, kTurkish);
    ASSERT_EQ(sheet.status, SheetStatus::Read) << str(sheet.error);
    // E2 uses style 1 of the helper's workbook, which shows 0.125 as 12,5%.
    EXPECT_EQ(joined(sheet), "on_x000D_iki|||Kalın|\nab\rc|7,48|1|#DIV/0!|12,5%");
}

// A number in the style of its format: percents and dates as the cell shows
// them, whatever else as the plain number; quoted texts, escapes and colours
// do not count.
TEST(NumberFormats, NumbersShowAsTheirFormatShowsThem)
{
    // Each code is checked under the C locale and the Turkish one, which differ in decimal mark
    // and date order. The fraction of a day gives the time: 0.604166… × 24 = 14.5, hence 14:30:00.
    // [h] keeps counting hours past a day, so 10.632… days is 255 hours, 10 minutes and 10
    // seconds.
    const struct {
        const char *code;
        double value;
        const char *c, *turkish;
    } cases[] = {
        {"0%", 0.1, "10%", "10%"},
        {"0.00%;[Red]-0.00%", 0.125, "12.5%", "12,5%"},
        {"0\\%", 0.1, "0.1", "0,1"},
        {"0\"%\"", 0.1, "0.1", "0,1"},
        {"General", 1234.5, "1234.5", "1234,5"},
        {"#,##0.00\" TL\"", 1234.5, "1234.5", "1234,5"},
        {"yyyy-mm-dd", 44197, "2021-01-01", "2021-01-01"},
        {"yyyy\\-mm\\-dd", 44198, "2021-01-02", "2021-01-02"},
        {"d-mmm-yy", 44197, "01/01/2021", "1.01.2021"},
        {"yyyy\"-\"mm\"-\"dd", 44197, "2021-01-01", "2021-01-01"},
        {"m/d/yy", 41689.604166666664, "02/19/2014 14:30:00", "19.02.2014 14:30:00"},
        {"m/d/yyyy h:mm", 41689.604166666664, "02/19/2014 14:30:00", "19.02.2014 14:30:00"},
        {"[h]:mm:ss", 10.632060185185185, "255:10:10", "255:10:10"},
        {"h:mm", 0.5, "12:00:00", "12:00:00"},
        {"[Red]yyyy-mm-dd", 59, "1900-02-28", "1900-02-28"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // Only the format code decides the style. Quoted or escaped percent signs leave a plain
        // number, and a colour such as [Red] leaves a date format a date.
        const detail::NumberStyle style = detail::numberStyle(QString::fromLatin1(c.code));
        EXPECT_EQ(str(styledNumberText(c.value, style, false, QLocale::c())), c.c);
        EXPECT_EQ(str(styledNumberText(c.value, style, false, kTurkish)), c.turkish);
    }
    // Counting from 1904, 42735 lands on the same day that 44197 does when counting from 1900; the
    // two counts are 1462 days apart.
    EXPECT_EQ(str(styledNumberText(42735, detail::numberStyle("yyyy-mm-dd"), true, QLocale::c())),
              "2021-01-01") << "counted from 1904";
    // Built-in format 9 is a percent, so 0.25 shows as 25%.
    EXPECT_EQ(str(styledNumberText(0.25, detail::builtinNumberStyle(9), false, QLocale::c())), "25%");
}

} // namespace
