// The .xlsx reader parses the sheet and its shared strings as they are
// unpacked, with its own scanner: what reading in pieces and scanning by hand
// could get wrong, against what an XML reader gives.
#include "shared/sheet/Workbook.h"
#include "support/MinimalXlsx.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ostrivo;
using namespace ostrivo::sheet;

namespace {

// A comma-decimal locale, so numbers read from the sheet are compared in Turkish form.
const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);

class XlsxStream : public ::testing::Test {
protected:
    // Each call writes a new file, s1.xlsx, s2.xlsx and so on, by raising count, so no case reads
    // a file another case left behind.
    SheetData read(const QByteArray &sheetData, const QByteArray &sharedStrings = {})
    {
        const QString path = dir.filePath(QStringLiteral("s%1.xlsx").arg(++count));
        EXPECT_TRUE(test::writeMinimalXlsx(path, sheetData, test::kOneSheet, sharedStrings));
        return readFirstSheet(path, kTurkish);
    }
    QString firstRow(const QByteArray &sheetData, const QByteArray &sharedStrings = {})
    {
        const SheetData sheet = read(sheetData, sharedStrings);
        EXPECT_EQ(sheet.status, SheetStatus::Read) << sheet.error.toStdString();
        // value(0) gives an empty list when no row was read, so the join gives "" and the test
        // fails on its comparison instead of crashing.
        return sheet.rows.value(0).join(QLatin1Char('|'));
    }

    QTemporaryDir dir;
    int count = 0;
};

TEST_F(XlsxStream, TextsComeOutAsAnXmlReaderGivesThem)
{
    // Expected texts as an XML reader would give them. In the line-end case, "a\r\nb\rc_x000D_"
    // becomes "a\nb\nc\r": CRLF and a lone CR each become \n, while the format's _x000D_ escape
    // becomes a real CR. In the attribute case, "b" is in B1, and because the used range starts at
    // B, the row is just "b".
    const struct {
        const char *what;
        QByteArray cells, strings;
        QString expected;
    } cases[] = {
        {"runs of rich text joined, phonetic hints left out",
         R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)",
         R"(<si><r><rPr><b/></rPr><t>Ka</t></r><r><t xml:space="preserve">lın </t></r><rPh sb="0" eb="1"><t>x</t></rPh></si>)",
         QStringLiteral("Kalın ")},
        {"entities and character references",
         R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>&#x130;&#351;&amp;&lt;&gt;&quot;&apos;</t></is></c></row>)",
         "<si><t>A &amp; B</t></si>", QStringLiteral("A & B|İş&<>\"'")},
        {"CDATA, comments and instructions",
         R"(<!-- c --><row r="1"><?pi x?><c r="A1" t="inlineStr"><is><t><![CDATA[<b>&amp;]]></t></is></c></row>)",
         {}, QStringLiteral("<b>&amp;")},
        {"line ends made \\n, escapes of the format read",
         "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a\r\nb\rc_x000D_</t></is></c></row>", {},
         QStringLiteral("a\nb\nc\r")},
        {"cells without r follow on, empty <v/> is empty",
         R"(<row><c t="inlineStr"><is><t>iç</t></is></c><c><v/></c><c><v>  7 </v></c></row>)", {},
         QStringLiteral("iç||7")},
        {"attributes in single quotes and in any order, with blanks",
         R"(<row r = '1' ><c t='s' s = '0' r='B1' ><v>0</v></c></row>)", "<si><t>b</t></si>",
         QStringLiteral("b")},
        {"shared-string index with blanks", R"(<row r="1"><c r="A1" t="s"><v> 0 </v></c></row>)",
         "<si><t>x</t></si>", QStringLiteral("x")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(firstRow(c.cells, c.strings), c.expected);
    }
}

// Numbers whose text is made from their digits read as numberText writes the
// same values; the others go through numberText itself.
TEST_F(XlsxStream, NumbersReadAsNumberTextWritesThem)
{
    // The values cover exponents, trailing and leading zeros, negative zero, and digits beyond a
    // double's precision. Each read cell is compared with numberText of the value parsed as a
    // double.
    const char *values[] = {"7",     "-12.5",  "20.25", "1234567.125", "20",       "100000",
                            "0.5",   "-0.001", "1E3",   "2.5E-7",      "1.10",     "007",
                            "-0",    "123456789012345.5", "0.30000000000000004", "12345678901234567"};
    // The cells have no r, so the 16 values fill the columns from A onward in order, and index i
    // of the row matches values[i].
    QByteArray cells = "<row r=\"1\">";
    for (const char *value : values)
        cells += QByteArray("<c><v>") + value + "</v></c>";
    cells += "</row>";
    const SheetData sheet = read(cells);
    ASSERT_EQ(sheet.status, SheetStatus::Read) << sheet.error.toStdString();
    ASSERT_EQ(sheet.rows.size(), 1);
    for (qsizetype i = 0; i < qsizetype(std::size(values)); ++i) {
        SCOPED_TRACE(values[i]);
        EXPECT_EQ(sheet.rows.at(0).value(i), numberText(QByteArray(values[i]).toDouble(), kTurkish));
    }
}

TEST_F(XlsxStream, MalformedXmlIsRefused)
{
    // The cases are tags closed out of order, an entity XML does not define, an attribute without
    // quotes, an end tag with nothing open, and a reference to character 0, which XML does not
    // allow.
    const QByteArray cases[] = {
        R"(<row r="1"><c r="A1"><v>1</c></v></row>)",             // closed out of order
        R"(<row r="1"><c r="A1"><v>1&nbsp;</v></c></row>)",       // an entity XML does not know
        R"(<row r="1"><c r=A1><v>1</v></c></row>)",               // a value without quotes
        R"(<row r="1"><c r="A1"><v>1</v></c></row></sheetData>)", // closing what is not open
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>&#0;</t></is></c></row>)",
    };
    for (const QByteArray &cells : cases) {
        SCOPED_TRACE(cells.toStdString());
        const SheetData sheet = read(cells);
        EXPECT_EQ(sheet.status, SheetStatus::Unreadable);
        EXPECT_FALSE(sheet.error.isEmpty());
    }
}

// A sheet part as written, beside a workbook naming it.
SheetData readSheetPart(const QString &path, const QByteArray &sheetXml)
{
    // The archive holds only a workbook, its relationships and the sheet. The relationship target
    // "s.xml" is taken relative to xl/, which gives xl/s.xml.
    EXPECT_TRUE(test::writeZipParts(
        path, {{"xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet r:id=\"rId1\"/></sheets></workbook>"},
               {"xl/_rels/workbook.xml.rels",
                "<Relationships><Relationship Id=\"rId1\" Target=\"s.xml\"/></Relationships>"},
               {"xl/s.xml", sheetXml}}));
    return readFirstSheet(path, kTurkish);
}

TEST_F(XlsxStream, WhatSurroundsTheSheetIsReadOrRefusedAsXmlSays)
{
    const QByteArray cell = "<sheetData><row><c t=\"inlineStr\"><is><t>a</t></is></c></row></sheetData>";
    // A byte-order mark, a UTF-8 declaration, CRLF line ends and a comment after the root element
    // are all allowed by XML, so this sheet must read as one cell "a".
    const SheetData declared = readSheetPart(
        dir.filePath(QStringLiteral("decl.xlsx")),
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<worksheet>"
            + cell + "</worksheet>\r\n<!-- end -->\n");
    ASSERT_EQ(declared.status, SheetStatus::Read) << declared.error.toStdString();
    EXPECT_EQ(declared.rows, QList<QStringList>{{QStringLiteral("a")}});

    // Refused are a document type, a declared encoding other than UTF-8, a second root element,
    // text after the root, an unclosed root, and an end tag that is cut off.
    const QByteArray refused[] = {
        // A document type could declare entities of its own.
        "<!DOCTYPE w [<!ENTITY e \"x\">]><worksheet>" + cell + "</worksheet>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><worksheet>" + cell + "</worksheet>",
        "<worksheet>" + cell + "</worksheet><worksheet/>",
        "<worksheet>" + cell + "</worksheet>x",
        "<worksheet>" + cell,
        "<worksheet>" + cell + "</worksheet",
    };
    for (const QByteArray &xml : refused) {
        SCOPED_TRACE(xml.toStdString());
        EXPECT_EQ(readSheetPart(dir.filePath(QStringLiteral("r.xlsx")), xml).status, SheetStatus::Unreadable);
        // The same path is reused for every case, so the file is removed before the next one is
        // written.
        QFile::remove(dir.filePath(QStringLiteral("r.xlsx")));
    }
}

// 20,000 rows: the parts are read in pieces, so tags, texts and entities
// fall across the pieces' edges somewhere; every cell must still be whole.
TEST_F(XlsxStream, ASheetOf20000RowsIsReadWhole)
{
    constexpr int kRows = 20000;
    QByteArray cells, strings;
    for (int r = 1; r <= kRows; ++r) {
        // Row r holds shared string r-1 in A, r.25 in B and the inline text "x&amp;r" in C. Row 7,
        // for example, should read "kutu 7", "7,25" and "x&7".
        cells += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r)
                 + "\" t=\"s\"><v>" + QByteArray::number(r - 1) + "</v></c><c r=\"B"
                 + QByteArray::number(r) + "\"><v>" + QByteArray::number(r) + ".25</v></c><c r=\"C"
                 + QByteArray::number(r) + "\" t=\"inlineStr\"><is><t>x&amp;" + QByteArray::number(r)
                 + "</t></is></c></row>";
        // Each shared string has two runs, "kutu " and the number, so joining runs across the
        // pieces' edges is checked as well.
        strings += "<si><r><t>kutu </t></r><r><t>" + QByteArray::number(r) + "</t></r></si>";
    }
    const SheetData sheet = read(cells, strings);
    ASSERT_EQ(sheet.status, SheetStatus::Read) << sheet.error.toStdString();
    ASSERT_EQ(sheet.rows.size(), kRows);
    for (int r = 1; r <= kRows; ++r) {
        const QStringList expected{QStringLiteral("kutu %1").arg(r), QStringLiteral("%1,25").arg(r),
                                   QStringLiteral("x&%1").arg(r)};
        // ASSERT stops at the first wrong row, so one fault does not print 20,000 failures.
        ASSERT_EQ(sheet.rows.at(r - 1), expected) << "row " << r;
    }
}

} // namespace
