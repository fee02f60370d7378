// The list export: every format read back, the grid's visible columns in their
// shown order, and no file left behind by a cancelled or failed export.
#include "main/ui/export/ExportGrid.h"
#include "main/ui/export/ListExport.h"
#include "main/ui/RowTableModel.h"
#include "support/RecordingResponder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ostrivo;
using namespace ostrivo::listexport;

namespace {

// Writes one table in each export format into a temporary folder and reads the result back: with
// unzip for xlsx, pdftotext for PDF, Qt's SQLite driver for the database file, and as plain text
// otherwise. The fixture's write() calls writeTable and also requires that the folder then holds
// only the finished file, so every format test also checks that nothing is left over beside it.
// sample() supplies the shared table. Later tests cover the umask, cancelling and failing, the
// file-ending rule, taking a table from a QTableView and the file-and-message flow of exportGrid.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Standard output of a program; fails the test when it cannot run.
QString outputOf(const QString &program, const QStringList &arguments)
{
    // Waits up to 30 seconds. A program that is missing or fails only records failures and still
    // returns whatever it printed, so the caller goes on to fail on content.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << str(program);
    EXPECT_EQ(process.exitCode(), 0) << str(program) << " " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A small list with a text that needs quoting, Turkish letters, a number with
// decimals, a whole number, a date and an empty cell.
ExportTable sample()
{
    ExportTable table;
    table.title = QStringLiteral("Tanımlı Stoklar");
    // The two number columns are the ones marked true, and they come out with class n in the HTML
    // test.
    table.columns = {{QStringLiteral("Cinsi"), 30, false},
                     {QStringLiteral("Fiyat 1"), 10, true},
                     {QStringLiteral("Adet"), 6, true},
                     {QStringLiteral("Tarih"), 10, false}};
    // The first row holds quotes and a semicolon, which CSV must quote. The second row has four
    // decimals and a null date that must become an empty cell.
    table.rows = {
        {QStringLiteral("ŞİŞLİ \"A\"; ığüşöç"), 12.5, 3, QDate(2024, 2, 5)},
        {QStringLiteral("NYA KABLO"), 1234.5678, 0, QVariant()},
    };
    return table;
}

class ListExportTest : public ::testing::Test {
protected:
    QString file(const QString &name) const { return dir.filePath(name); }
    QStringList folderEntries() const
    {
        // Hidden files are listed too, so a leftover dot-file from an unfinished write would show
        // up here.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void write(const ExportTable &table, ExportFormat format, const QString &path)
    {
        // An ASSERT here ends only this helper; the calling test then reads a file that may be
        // missing and fails on that instead.
        const ExportOutcome outcome = writeTable(table, format, path);
        ASSERT_EQ(outcome.status, ExportStatus::Written) << str(outcome.error);
        EXPECT_EQ(folderEntries(), QStringList{QFileInfo(path).fileName()})
            << "only the finished file is left";
    }
    // A fresh folder for each test, removed with the fixture, so the folderEntries() checks see
    // only what this test wrote.
    QTemporaryDir dir;
};

TEST_F(ListExportTest, CsvIsUtf8WithAByteOrderMarkAndSemicolons)
{
    write(sample(), ExportFormat::Csv, file("liste.csv"));
    QFile csv(file("liste.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The first three bytes must be the UTF-8 byte order mark; the rest is compared as text.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Expected output: semicolons between fields, CRLF line ends, decimal commas and dd.MM.yyyy
    // dates. The first cell is quoted, with its inner quotes doubled. The null date leaves the
    // last line ending in a bare semicolon.
    EXPECT_EQ(str(QString::fromUtf8(bytes.mid(3))),
              "Cinsi;Fiyat 1;Adet;Tarih\r\n"
              "\"ŞİŞLİ \"\"A\"\"; ığüşöç\";12,5;3;05.02.2024\r\n"
              "NYA KABLO;1234,5678;0;\r\n");
}

TEST_F(ListExportTest, XlsxHoldsValuesOfTheirOwnTypesOnSheet1)
{
    write(sample(), ExportFormat::Xlsx, file("liste.xlsx"));
    // unzip -p writes the named member of the archive to standard output.
    const QString workbook = outputOf("unzip", {"-p", file("liste.xlsx"), "xl/workbook.xml"});
    EXPECT_TRUE(workbook.contains("<sheet name=\"Sheet 1\"")) << str(workbook);
    const QString strings = outputOf("unzip", {"-p", file("liste.xlsx"), "xl/sharedStrings.xml"});
    const QString sheet = outputOf("unzip", {"-p", file("liste.xlsx"), "xl/worksheets/sheet1.xml"});

    // Shared strings in the order of first use; a cell of type "s" holds its index.
    QStringList shared;
    static const QRegularExpression text("<t[^>]*>([^<]*)</t>");
    for (auto m = text.globalMatch(strings); m.hasNext();)
        shared << m.next().captured(1);
    QMap<QString, QString> cells;  // "B2" -> "n:12.5", "s:Cinsi"
    // Captures a cell's reference, its attributes and its value, and allows a formula before the
    // value. A cell with no v element never matches, so the empty date D3 adds no entry.
    static const QRegularExpression cell(
        "<c r=\"([A-Z]+[0-9]+)\"([^>]*)>(?:<f>[^<]*</f>)?<v>([^<]*)</v></c>");
    for (auto m = cell.globalMatch(sheet); m.hasNext();) {
        const auto c = m.next();
        // A cell of type s holds an index into shared; any other cell keeps its raw number text.
        cells[c.captured(1)] = c.captured(2).contains("t=\"s\"")
            ? "s:" + shared.value(c.captured(3).toInt())
            : "n:" + c.captured(3);
    }
    // Spreadsheet dates count days from 30 Dec 1899, so 5 Feb 2024 must be stored as the number
    // 45327.
    const int serial = int(QDate(1899, 12, 30).daysTo(QDate(2024, 2, 5)));
    // D3 is absent on purpose: the null date must write no value at all.
    const QMap<QString, QString> expected = {
        {"A1", "s:Cinsi"}, {"B1", "s:Fiyat 1"}, {"C1", "s:Adet"}, {"D1", "s:Tarih"},
        {"A2", "s:ŞİŞLİ \"A\"; ığüşöç"}, {"B2", "n:12.5"}, {"C2", "n:3"},
        {"D2", "n:" + QString::number(serial)},
        {"A3", "s:NYA KABLO"}, {"B3", "n:1234.5678"}, {"C3", "n:0"},
    };
    // Both maps are compared as one joined string, so a mismatch prints every cell in key order.
    const auto listed = [](const QMap<QString, QString> &map) {
        QStringList list;
        for (auto it = map.begin(); it != map.end(); ++it)
            list << it.key() + "=" + it.value();
        return str(list.join(" | "));
    };
    EXPECT_EQ(listed(cells), listed(expected));
    EXPECT_FALSE(sheet.contains("<f>")) << "values, not formulas";
    // In the footer, &C centres the text, and &P and &N are the page number and page count; the
    // ampersands are escaped as &amp; in XML.
    EXPECT_TRUE(sheet.contains("<oddFooter>&amp;CPage &amp;P of &amp;N</oddFooter>")) << str(sheet);
    // The date cell carries a date format.
    static const QRegularExpression dateStyle("<c r=\"D2\" s=\"([0-9]+)\"");
    // The date cell must carry a style index, and the styles part must hold a dd.mm.yyyy number
    // format.
    const QString style = dateStyle.match(sheet).captured(1);
    ASSERT_FALSE(style.isEmpty());
    const QString styles = outputOf("unzip", {"-p", file("liste.xlsx"), "xl/styles.xml"});
    EXPECT_TRUE(styles.contains("formatCode=\"dd.mm.yyyy\"")) << str(styles);
}

TEST_F(ListExportTest, HtmlIsOneEscapedTableWithNumbersOnTheRight)
{
    write(sample(), ExportFormat::Html, file("liste.html"));
    QFile html(file("liste.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(page.contains("<th>Cinsi</th><th class=\"n\">Fiyat 1</th><th class=\"n\">Adet</th>"
                              "<th>Tarih</th>"));
    // Quotes in text become &quot;. The number cells get class n, as their headers do, and the
    // text and date cells get none.
    EXPECT_TRUE(page.contains("<tr><td>ŞİŞLİ &quot;A&quot;; ığüşöç</td><td class=\"n\">12,5</td>"
                              "<td class=\"n\">3</td><td>05.02.2024</td></tr>"))
        << str(page);
    // HTML groups thousands with a dot, where the CSV writes the same value as 1234,5678.
    EXPECT_TRUE(page.contains("<td class=\"n\">1.234,5678</td>"));
}

TEST_F(ListExportTest, PdfRunsOverPagesWithTheirNumbersInTheFooter)
{
    ExportTable table = sample();
    // 150 extra rows make the table long enough that at least three pages are required below.
    for (int i = 0; i < 150; ++i)
        table.rows << QVariantList{QStringLiteral("SATIR %1").arg(i + 1), i * 1.5, i, QVariant()};
    write(table, ExportFormat::Pdf, file("liste.pdf"));
    // pdftotext separates pages with form feeds, which the split turns into one string per page.
    const QString text = outputOf("pdftotext", {"-layout", file("liste.pdf"), "-"});
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    const int count = int(pages.size());
    // Every page must carry "Page i of n", with n the real page count, and must repeat the column
    // titles.
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(count)))
            << "page " << i + 1;
        EXPECT_TRUE(pages[i].contains("Cinsi") && pages[i].contains("Fiyat 1"))
            << "titles on page " << i + 1;
    }
    // The title is checked only on the first page; the letters ığüşöç must survive the PDF font.
    EXPECT_TRUE(pages[0].contains("Tanımlı Stoklar"));
    EXPECT_TRUE(pages[0].contains("ığüşöç"));
    EXPECT_TRUE(pages[0].contains("05.02.2024"));
    EXPECT_TRUE(text.contains("SATIR 150"));
}

// Headings wrap in their cells and values too wide for theirs are set smaller:
// every word and number of the list reaches the PDF whole.
TEST_F(ListExportTest, PdfPrintsHeadingsAndValuesWhole)
{
    ExportTable table;
    table.title = QStringLiteral("Kayıtlı Teklifler");
    // Narrow columns under long headings force the heading to wrap, and force the total of
    // 999.999.999,9999 to be set smaller.
    table.columns = {{QStringLiteral("Teklif Numarası"), 6, false},
                     {QStringLiteral("Kayıt Tarihi"), 6, false},
                     {QStringLiteral("Siparişe Dönüştürüldü"), 7, false},
                     {QStringLiteral("Firma"), 30, false},
                     {QStringLiteral("Genel Toplam"), 7, true}};
    table.rows = {
        {QStringLiteral("2026/000123"), QDate(2026, 11, 2), QStringLiteral("Dönüştürüldü"),
         QStringLiteral("ÇUKUROVA İNŞAAT TAAHHÜT MÜHENDİSLİK SANAYİ VE TİCARET LİMİTED ŞİRKETİ."),
         1234567.8912},
        {QStringLiteral("7"), QDate(2026, 11, 3), QString(), QStringLiteral("AKDENİZ YAPI"), 999999999.9999},
    };
    write(table, ExportFormat::Pdf, file("liste.pdf"));
    // Without -layout, a wrapped heading can break across lines. Collapsing all whitespace to
    // single spaces lets multi-word values be found whole.
    const QString text = outputOf("pdftotext", {file("liste.pdf"), "-"});
    const QString words = QString(text).replace(QRegularExpression("\\s+"), " ");
    // U+2026 is the ellipsis character; any sign of it would mean a text was cut short.
    EXPECT_FALSE(text.contains(QChar(0x2026))) << "nothing elided: " << str(text);
    // Heading words are checked one at a time, because wrapping may put them on separate lines.
    for (const ExportColumn &column : table.columns)
        for (const QString &word : column.title.split(' '))
            EXPECT_TRUE(words.contains(word)) << str(word) << "\n" << str(text);
    const QStringList values = {"2026/000123", "02.11.2026", "Dönüştürüldü", "1.234.567,8912",
                                "999.999.999,9999", "AKDENİZ YAPI",
                                "ÇUKUROVA İNŞAAT TAAHHÜT MÜHENDİSLİK SANAYİ VE TİCARET LİMİTED ŞİRKETİ."};
    for (const QString &value : values)
        EXPECT_TRUE(words.contains(value)) << str(value) << "\n" << str(text);
}

TEST_F(ListExportTest, SqliteFileHoldsExportTableWithTypedColumns)
{
    write(sample(), ExportFormat::Sqlite, file("liste.sqlite"));
    // A unique connection name keeps this connection apart from any other. The inner block ends db
    // and q before removeDatabase, so no handle still uses the connection.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file("liste.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // typeof reports SQLite's storage class, so prices must be stored as real and counts as
        // integer, not as text.
        ASSERT_TRUE(q.exec("SELECT \"Cinsi\", \"Fiyat 1\", typeof(\"Fiyat 1\"), \"Adet\", "
                           "typeof(\"Adet\"), \"Tarih\" FROM EXPORT_TABLE ORDER BY rowid"));
        QStringList rows;
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < 6; ++i)
                fields << (q.value(i).isNull() ? "NULL" : q.value(i).toString());
            rows << fields.join("|");
        }
        // The date is stored as ISO text, and the missing date as NULL.
        EXPECT_EQ(rows, QStringList({"ŞİŞLİ \"A\"; ığüşöç|12.5|real|3|integer|2024-02-05",
                                     "NYA KABLO|1234.5678|real|0|integer|NULL"}));
    }
    QSqlDatabase::removeDatabase(name);
}

// A cancelled export and a failed one leave no file behind, and a file that
// was there before stays as it was.
// An export is the user's own file: it gets the mode the umask gives any new
// file, neither forced open to everyone nor kept owner-only.
TEST_F(ListExportTest, ExportedFileFollowsTheUmask)
{
    // The expected modes are 0666 masked by the umask: 077 leaves 0600, 027 leaves 0640 and 022
    // leaves 0644.
    const struct {
        mode_t umask;
        int mode;
    } cases[] = {{077, 0600}, {027, 0640}, {022, 0644}};
    for (const auto &c : cases) {
        // The old umask is restored right after the write and before any check, so a failing case
        // does not leave the process with a changed umask.
        const mode_t old = ::umask(c.umask);
        // The file name carries the expected mode in octal, for example liste640.csv.
        const QString path = file(QStringLiteral("liste%1.csv").arg(c.mode, 0, 8));
        write(sample(), ExportFormat::Csv, path);
        ::umask(old);
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        // Only the permission bits are compared; the file-type bits are masked off.
        EXPECT_EQ(int(info.st_mode & 0777), c.mode) << "umask " << std::oct << c.umask;
        QFile::remove(path);
    }
}

TEST_F(ListExportTest, CancelledOrFailedExportLeavesNoFileBehind)
{
    ExportTable big = sample();
    // 2000 extra rows make the export long enough that a progress report comes before the end.
    for (int i = 0; i < 2000; ++i)
        big.rows << QVariantList{QStringLiteral("SATIR %1").arg(i), i * 0.25, i, QDate(2024, 1, 1)};
    const struct {
        ExportFormat format;
        const char *name;
    } formats[] = {{ExportFormat::Csv, "a.csv"},   {ExportFormat::Xlsx, "a.xlsx"},
                   {ExportFormat::Html, "a.html"}, {ExportFormat::Pdf, "a.pdf"},
                   {ExportFormat::Sqlite, "a.sqlite"}};
    for (const auto &f : formats) {
        SCOPED_TRACE(f.name);
        // Each format runs twice: once into an empty folder, then over an older file holding eski,
        // which must come through the cancel byte for byte.
        for (const bool existing : {false, true}) {
            if (existing) {
                QFile old(file(f.name));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("eski");
            }
            int calls = 0;
            // Returning false from the first progress report cancels the export. done being below
            // total shows that the report came before the work was finished.
            const ExportOutcome outcome =
                writeTable(big, f.format, file(f.name), [&calls](qsizetype done, qsizetype total) {
                    ++calls;
                    EXPECT_LT(done, total);
                    return false;  // the user cancels at the first report
                });
            EXPECT_EQ(outcome.status, ExportStatus::Cancelled);
            EXPECT_EQ(calls, 1);
            if (existing) {
                EXPECT_EQ(folderEntries(), QStringList{f.name});
                QFile old(file(f.name));
                ASSERT_TRUE(old.open(QIODevice::ReadOnly));
                EXPECT_EQ(old.readAll(), "eski");
                // Removed so the next round and the failure check start from an empty folder.
                QFile::remove(file(f.name));
            } else {
                EXPECT_TRUE(folderEntries().isEmpty()) << str(folderEntries().join(", "));
            }
        }
        // The folder yok does not exist, so the write must fail, give an error text and leave
        // nothing in the test folder.
        const ExportOutcome failed =
            writeTable(sample(), f.format, file(QString("yok/") + f.name));
        EXPECT_EQ(failed.status, ExportStatus::Failed);
        EXPECT_FALSE(failed.error.isEmpty());
        EXPECT_TRUE(folderEntries().isEmpty());
    }
}

TEST(ListExportFormat, FileEndingChoosesTheFormat)
{
    const struct {
        const char *file;
        std::optional<ExportFormat> format;
    } cases[] = {{"a.CSV", ExportFormat::Csv},        {"a.xlsx", ExportFormat::Xlsx},
                 {"a.htm", ExportFormat::Html},       {"b/a.pdf", ExportFormat::Pdf},
                 {"a.sqlite", ExportFormat::Sqlite},  {"a.xls", std::nullopt},
                 {"liste", std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(formatOfFile(c.file), c.format) << c.file;
}

// The grid's visible columns in the order it shows them, with the values
// behind the shown texts.
TEST_F(ListExportTest, GridGivesItsVisibleColumnsInShownOrder)
{
    using Model = ui::RowTableModel<QVariantList>;
    QList<Model::Column> columns;
    // Each column reads its own position in the row. Fiyat 1 also has a display text and right
    // alignment, so the values and the shown texts differ.
    for (const QString title : {"RID", "Cinsi", "Fiyat 1", "Renk"}) {
        const qsizetype i = columns.size();
        Model::Column column;
        column.title = title;
        column.value = [i](const QVariantList &row) { return row.at(i); };
        if (title == "Fiyat 1") {
            column.display = [](const QVariant &v) { return v.toString() + " TL"; };
            column.alignment = Qt::AlignRight;
        }
        columns << column;
    }
    Model model(columns);
    model.setRows({{7, "KABLO", 12.5, "MAVİ"}, {8, "BORU", 2.0, "GRİ"}});
    QTableView view;
    view.setModel(&model);
    // RID is hidden and Renk is moved to the second visual place. The export must therefore follow
    // the header's visual order and skip hidden columns.
    view.setColumnHidden(0, true);
    view.horizontalHeader()->moveSection(3, 1);  // Renk shown before Cinsi
    const ExportTable table = tableOfView(view, "Liste");
    QStringList titles;
    for (const ExportColumn &column : table.columns)
        titles << column.title + (column.alignRight ? ">" : "");
    EXPECT_EQ(titles, QStringList({"Renk", "Cinsi", "Fiyat 1>"}));
    ASSERT_EQ(table.rows.size(), 2);
    // rows keep the model's values, so 12.5 stays a double, while shown keeps the display texts
    // such as "12.5 TL".
    EXPECT_EQ(table.rows[0], (QVariantList{"MAVİ", "KABLO", 12.5}));
    EXPECT_EQ(table.shown[0], (QStringList{"MAVİ", "KABLO", "12.5 TL"}));
    EXPECT_EQ(table.rows[1].at(2).typeId(), QMetaType::Double);
}

TEST_F(ListExportTest, ExportAsksForAFileOfAKnownKindAndTellsTheResult)
{
    test::RecordingResponder responder;
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({"Cinsi"});
    model.setItem(0, 0, new QStandardItem("KABLO"));
    QTableView view;
    view.setModel(&model);

    // With no file chosen, exportGrid returns false and shows no message.
    EXPECT_FALSE(exportGrid(&view, "Liste")) << "no file chosen";
    EXPECT_TRUE(responder.messages.isEmpty());

    responder.clear();
    // The .txt answer has no known ending, so it gets a warning and the file is asked for again.
    // The .csv answer is then written and followed by an information message, and only liste.csv
    // ends up in the folder.
    responder.chosenFiles = {file("liste.txt"), file("liste.csv")};
    EXPECT_TRUE(exportGrid(&view, "Liste"));
    ASSERT_EQ(responder.fileRequests.size(), 2);
    EXPECT_EQ(responder.fileRequests[0].kind, ui::FileRequest::Kind::SaveFile);
    // The save filter is expected to begin with the xlsx entry.
    EXPECT_TRUE(responder.fileRequests[0].filter.startsWith("MS Excel (*.xlsx)"));
    ASSERT_EQ(responder.messages.size(), 2);
    EXPECT_EQ(responder.messages[0].icon, ui::MsgIcon::Warning);
    EXPECT_EQ(responder.messages[1].icon, ui::MsgIcon::Information);
    EXPECT_EQ(folderEntries(), QStringList{"liste.csv"});
}

} // namespace
