// Rapor --pdf FILE as a program, on both engines: the demo documents written
// as PDFs whose text holds the captions, values and Turkish letters in fonts
// the file carries, and failures that leave no file behind. Rapor --mail: the
// document handed to a stand-in xdg-email, and its failures.
#include "MailStandIn.h"
#include "ReportFixture.h"

#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

using namespace ostrivo;

namespace {

using test::ProgramRun;
using test::runProgram;

// Runs the built Rapor as a separate process against a report folder prepared by the base fixture,
// with the demo records and a logo added in SetUp before each test.
class RaporPdfCommandTest : public test::ReportFolderTest {
protected:
    void SetUp() override
    {
        // The base setup can skip the test or fail fatally; the steps below are left out then,
        // because the folder and database they use may not be ready.
        test::ReportFolderTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The demo documents printed and mailed below, with their captions and values, come from
        // these records.
        ASSERT_TRUE(test::loadDemoData(*db));
        // The data folder is made first because QFile::copy does not create missing folders, and
        // it fails if the target file already exists.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("data")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(OSTRIVO_SOURCE_DIR "/data/logo.bmp"),
                                file(QStringLiteral("data/logo.bmp"))));
    }

    ProgramRun rapor(const QStringList &arguments, const test::MailStandIn *standIn = nullptr)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (standIn)
            environment = standIn->environment(environment);
        // Points the run at this test's folder, where the fixture later reads the settings, the
        // log and the written files.
        environment.insert(QStringLiteral("OSTRIVO_HOME"), folder.path());
        // The expected texts use Turkish separators (6.798,75, 22,6625), so the run gets a Turkish
        // UTF-8 locale, whatever the machine's own locale is.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("tr_TR.UTF-8"));
        // The offscreen platform lets the Qt program start without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return runProgram(test::builtProgram(QStringLiteral("Rapor")), arguments, environment);
    }
};

TEST_P(RaporPdfCommandTest, WritesTheDemoDocumentsWithTheirTextsInEmbeddedFonts)
{
    // Each case gives the request's first, second and fourth values and the texts the PDF must
    // contain.
    const struct {
        int ts, mrid, v0;
        QStringList expected;
    } cases[] = {
        {1, 1, 1,
         {"Teklif Fişi", "Teklif No", "AKDENİZ YAPI A.Ş.", "AYŞE KAYA", "Sayfa No",
          "NYM KABLO 3X2,5", "6.798,75", "22,6625", "7,5", "02.11.2026", "20.11.2026",
          "ÖRNEK TİCARET LTD. ŞTİ.", "Sanayi Mah. Çınar Sok.", "30 GÜN", "ŞANTİYE",
          "Açıklama : Fiyatlar KDV hariçtir.", "Müşteri Onay", "Kısmi Sevkiyat", "Alınan Ödeme",
          "Uzunluğu", "İsk %", "LİSTE", "Gökçe Öztürk", "6000,00"}},
        {2, 1, 2,
         {"Sipariş Fişi", "Sipariş No", "2.1", "BOĞAZİÇİ ELEKTRİK LTD.", "MEHMET ÖZ",
          "Kuruçeşme Cad. 7 İstanbul", "KAÇAK AKIM RÖLESİ 40A", "3.618,00", "60 GÜN",
          "ÖRNEK TİCARET LTD. ŞTİ.", "ÖRNEK TİCARET İZMİR ŞUBESİ", "izmir@ornek-ticaret.example"}},
    };
    // Collects the text of both documents, so the Turkish letters at the end are checked across
    // the two together rather than in each one.
    QString allText;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.first().toStdString());
        // The name passed here is also among the first case's expected texts, so it shows that
        // request data reaches the printed page.
        writeRequest(c.ts, c.mrid, 1, c.v0, QStringLiteral("Gökçe Öztürk"));
        const QString pdf = file(QStringLiteral("belge.pdf"));
        const ProgramRun run = rapor({QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(logLines().isEmpty()) << logLines().join('\n').toStdString();
        // A request that reads back with ts -1 shows that a successful run leaves no request
        // behind to be printed again.
        EXPECT_EQ(readReportRequest(ini()).ts, -1);

        // With "-" as the output file, pdftotext writes to standard output, which the run
        // captures.
        const ProgramRun text = runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_EQ(text.exitCode, 0);
        for (const QString &expected : c.expected)
            EXPECT_TRUE(text.output.contains(expected)) << expected.toStdString();
        allText += text.output;

        // Every font is in the file, so it prints alike on any machine.
        const ProgramRun fonts = runProgram(QStringLiteral("pdffonts"), {pdf});
        // pdffonts prints a heading row and a dashed rule before one row per font; mid(2) drops
        // those two, leaving only font rows.
        const QStringList rows = fonts.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        // A PDF with no font rows would pass the loop below without any check, so an empty list
        // fails here.
        ASSERT_FALSE(rows.isEmpty());
        for (const QString &row : rows) {
            EXPECT_TRUE(row.contains(QLatin1String("LiberationSans"))) << row.toStdString();
            // The row must also hold a " yes " entry in pdffonts' yes/no columns, which is taken
            // here as the font being carried in the file.
            EXPECT_TRUE(row.contains(QLatin1String(" yes "))) << row.toStdString();
        }
        // Removing the file means the next case cannot read this case's output if its own run
        // writes nothing.
        ASSERT_TRUE(QFile::remove(pdf));
    }
    for (const QChar letter : QStringLiteral("çğıİöşüÇĞIÖŞÜ"))
        EXPECT_TRUE(allText.contains(letter)) << QString(letter).toStdString();
}

// The demo order 1 delivered 40 and 6 on 18.11.2026; here 5 more of its first
// line that day and 7 the next day, which the note of the 18th leaves out. Each
// note carries its own number (the order's RID and which of its delivery days
// it is), the dispatch date and the order's place of delivery.
TEST_P(RaporPdfCommandTest, DeliveryNoteListsOneDaysDeliveriesWithoutPrices)
{
    for (const auto &[day, quantity] : {std::pair{18, 5}, std::pair{19, 7}})
        ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO DTeslim (S_MRID, DS_MRID, TARIH, MIKTAR, "
                                            "NET_FIYAT, TUTAR) VALUES (1, 1, ?, ?, 36.9, ?)"),
                             {QDateTime(QDate(2026, 11, day), QTime(0, 0)), quantity, 36.9 * quantity})
                        .ok());
    // Texts that every note carries, whatever its day or letterhead choice.
    const QStringList everyNote = {"İrsaliye", "İrsaliye No", "Sevk Tarihi", "Sipariş No", "2.1",
                                   "BOĞAZİÇİ ELEKTRİK LTD.", "MEHMET ÖZ", "OTOMAT SİGORTA 16A",
                                   "BEYAZ", "ADET", "Teslim Yeri", "DEPO", "Teslim Eden",
                                   "Teslim Alan", "ÖRNEK TİCARET LTD. ŞTİ."};
    // The day picks which delivery day the note covers; v0 picks the letterhead through
    // writeTitleChoice below. absent lists texts that must not appear on that note.
    const struct {
        int day, v0;
        QStringList expected;
        QStringList absent;
    } cases[] = {
        {18, 1, {": 1-1", "18.11.2026", "45", "KAÇAK AKIM RÖLESİ 40A"}, {"1-2", "19.11.2026"}},
        {18, 2, {": 1-1", "18.11.2026", "ÖRNEK TİCARET İZMİR ŞUBESİ"}, {"1-2"}},
        {19, 1, {": 1-2", "19.11.2026", "7"}, {"1-1", "KAÇAK AKIM"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "." << c.v0);
        IniFile settings = ini();
        ASSERT_TRUE(writeReportRequest(settings, ReportRequest::forDeliveryNote(1, 1, QDate(2026, 11, c.day))));
        ASSERT_TRUE(writeTitleChoice(settings, {c.v0 != 1, QString()}));
        const QString pdf = file(QStringLiteral("irsaliye.pdf"));
        const ProgramRun run = rapor({QStringLiteral("--pdf"), pdf});
        // On failure the log is printed as well, since the run's own reason is written there.
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << logLines().join('\n').toStdString();
        ReportRequest cleared;
        cleared.v0 = c.v0;
        // After the run the request equals a default one except v0, which still holds the
        // letterhead choice; every other field, the day included, has been cleared.
        EXPECT_EQ(readReportRequest(ini()), cleared) << "taken, day and all";

        // -layout keeps the page's physical arrangement, so a label and its value on one row come
        // out together, as in ": 1-1".
        const ProgramRun text =
            runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_EQ(text.exitCode, 0);
        // The common texts and the case's own texts, such as its number, date and quantity, are
        // all checked.
        for (const QString &expected : everyNote + c.expected)
            EXPECT_TRUE(text.output.contains(expected)) << expected.toStdString();
        // Besides the case's own absent texts, net price 36,9 and the captions for prices,
        // amounts, totals, terms and approval must be missing: a delivery note prints no prices.
        for (const QString &absent : c.absent + QStringList{"52", "36,9", "603", "Tutar", "Fiyat",
                                                            "Toplam", "Vade", "Onaylayan"})
            EXPECT_FALSE(text.output.contains(absent)) << absent.toStdString();
        ASSERT_TRUE(QFile::remove(pdf));
    }
}

// Large prices, a quantity with decimals, a 70-character company name and a
// 100-character address print whole in both layouts: nothing ends in "…".
TEST_P(RaporPdfCommandTest, NumbersNamesAndAddressesPrintWhole)
{
    // Quotation header 50 with a 70-character company name, to check that a long name prints
    // whole.
    Header header;
    header.rid = 50;
    header.firma = QStringLiteral("ÇUKUROVA İNŞAAT TAAHHÜT MÜHENDİSLİK SANAYİ VE TİCARET LİMİTED ŞİRKETİ.");
    // QString::size counts UTF-16 units, and each Turkish letter here is one unit, so the name
    // really has 70 characters.
    ASSERT_EQ(header.firma.size(), 70);
    insertHeader(QStringLiteral("MTeklif"), header);
    const QString address = QStringLiteral("Organize Sanayi Bölgesi 12. Cadde No: 148/B Kat: 3 "
                                           "Daire: 27 Yenimahalle Ankara Türkiye, Posta 06370");
    // The address is set by an update after insertHeader and checked at exactly 100 characters in
    // the same way.
    ASSERT_EQ(address.size(), 100);
    ASSERT_TRUE(db->exec(QStringLiteral("UPDATE MTeklif SET ADRES = ? WHERE RID = 50"), {address}).ok());
    // printed holds the texts each line should show; the quantity is left out where its text would
    // be the plain number.
    const struct {
        double quantity, unitPrice;
        QStringList printed;  // quantity, unit and net price, amount
    } lines[] = {
        {1, 9999.99, {"9.999,9900", "9.999,99"}},
        {1000, 10000, {"1.000", "10.000,0000", "10.000.000,00"}},
        {1, 1234567.8912, {"1.234.567,8912", "1.234.567,89"}},
        {2.5, 12345.6789, {"2,5", "12.345,6789", "30.864,20"}},
        {3, 123456.789, {"123.456,7890", "370.370,37"}},
    };
    // Detail lines take RIDs from 500 upward, one per line, all with MID 50.
    int rid = 500;
    QStringList expected = {header.firma, address};
    for (const auto &l : lines) {
        // The amount is rounded to four decimals before it is stored: 2.5 × 12345.6789 =
        // 30864.19725 prints as 30.864,20, and 3 × 123456.789 = 370370.367 prints as 370.370,37.
        const double amount = std::round(l.quantity * l.unitPrice * 10000) / 10000;
        // With a discount (ISK_OR) of 0, the net price equals the unit price.
        ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO DTeklif (RID, MID, CINSI, MIKTAR, BIRIM, "
                                            "BIRIM_FIY, ISK_OR, NET_FIY, TUTAR) "
                                            "VALUES (?, 50, 'ÜRÜN', ?, 'ADET', ?, 0, ?, ?)"),
                             {rid++, l.quantity, l.unitPrice, l.unitPrice, amount})
                        .ok());
        expected += l.printed;
    }
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    // One run for each of the two layouts, given as writeRequest's fourth value.
    for (const int v0 : {1, 2}) {
        SCOPED_TRACE(v0);
        writeRequest(1, 50, 1, v0);
        const QString pdf = file(QStringLiteral("belge.pdf"));
        const ProgramRun run = rapor({QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        const ProgramRun text = runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_EQ(text.exitCode, 0);
        // A wrapped name reads as one with its line break taken for a blank.
        const QString words = QString(text.output).replace(blanks, QStringLiteral(" "));
        for (const QString &whole : expected)
            EXPECT_TRUE(words.contains(whole)) << whole.toStdString() << "\n" << text.output.toStdString();
        // U+2026 is the ellipsis; when it is missing, no field was shortened.
        EXPECT_FALSE(text.output.contains(QChar(0x2026))) << "nothing elided";
        ASSERT_TRUE(QFile::remove(pdf));
    }
}

// Layout 2 prints 22 lines and the totals on one page.
TEST_P(RaporPdfCommandTest, SecondLayoutHoldsTwentyTwoLinesAndTheTotalsOnOnePage)
{
    // Quotation 60 with 22 lines from RID 600, printed with layout 2, the most lines one page
    // holds together with the totals.
    Header header;
    header.rid = 60;
    insertHeader(QStringLiteral("MTeklif"), header);
    insertLines(QStringLiteral("DTeklif"), 60, 22, 600);
    writeRequest(1, 60, 1, 2);
    const QString pdf = file(QStringLiteral("belge.pdf"));
    ASSERT_EQ(rapor({QStringLiteral("--pdf"), pdf}).exitCode, 0);
    const ProgramRun info = runProgram(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.exitCode, 0);
    // The newlines on both sides make the match exact: "Pages: 12" or "Pages: 1" at the end
    // without a newline would not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\nPages:\\s+1\\n")).match(info.output).hasMatch())
        << info.output.toStdString();
}

TEST_P(RaporPdfCommandTest, FailuresLeaveNoFileAndEndWithOne)
{
    // Every part below uses the same target, so each check of its absence covers that part's run.
    const QString pdf = file(QStringLiteral("belge.pdf"));

    // The run's own failure: its log line, no file.
    writeRequest(1, 1, 99);
    // A third value of 99 names no existing letterhead, as the expected log message shows.
    ProgramRun run = rapor({QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
    EXPECT_EQ(logMessages(), QStringList{QStringLiteral("Başlık bulunmadı")});
    EXPECT_FALSE(QFile::exists(pdf));

    // A file that cannot be written: logged, and nothing left half-made.
    writeRequest(1, 1, 1);
    // The folder "yok" does not exist, so the file cannot be created at this path.
    const QString unreachable = file(QStringLiteral("yok/belge.pdf"));
    run = rapor({QStringLiteral("--pdf"), unreachable});
    EXPECT_EQ(run.exitCode, 1);
    // The log is not cleared between parts, so it now holds the first part's message and this
    // one's.
    ASSERT_EQ(logMessages().size(), 2);
    EXPECT_TRUE(logMessages().last().startsWith(QLatin1String("PDF kaydedilemedi: ")));
    EXPECT_TRUE(logMessages().last().contains(unreachable));
    EXPECT_FALSE(QFileInfo::exists(unreachable));
    // The "*.pdf*" pattern also catches names that carry something after .pdf, so no partial file
    // may be left in the test folder.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files), QStringList());

    // Outside a program folder nothing happens, and nothing is logged.
    writeRequest(1, 1, 1);
    // With rp1.rtm gone, the folder is not a program folder: the run ends with 1, logs nothing and
    // leaves the request (ts 1) in place.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("rp1.rtm"))));
    run = rapor({QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(logMessages().size(), 2);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(readReportRequest(ini()).ts, 1);

    // A command line without a file is refused before the request is taken.
    QFile marker(file(QStringLiteral("rp1.rtm")));
    // An empty rp1.rtm is enough to make the folder count again, so the next check tests only the
    // command line.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Exit code 2, the request still at ts 1 and the log count unchanged show that the refusal
    // comes before anything else.
    EXPECT_EQ(rapor({QStringLiteral("--pdf")}).exitCode, 2);
    EXPECT_EQ(readReportRequest(ini()).ts, 1);
    EXPECT_EQ(logMessages().size(), 2);
}

// The demo quotation and order e-mailed: the private PDF holds the document,
// the company's address is the recipient; a folder left by an earlier run is
// swept at the next start.
TEST_P(RaporPdfCommandTest, MailHandsThePrivatePdfToTheMailProgram)
{
    // Each case gives the request's ts, the expected subject, the recipient, part of the body, and
    // texts the attached PDF must contain.
    const struct {
        int ts;
        const char *subject, *recipient, *body;
        QStringList text;
    } cases[] = {
        {1, "Teklif 1 – AKDENİZ YAPI A.Ş.", "ayse@akdeniz.example", "Teklif Fişi 1 ekteki",
         {"Teklif Fişi", "AKDENİZ YAPI A.Ş.", "NYM KABLO 3X2,5", "6.798,75"}},
        {2, "Sipariş 2.1 – BOĞAZİÇİ ELEKTRİK LTD.", "mehmet@bogazici.example", "Sipariş Fişi 2.1 ekteki",
         {"Sipariş Fişi", "BOĞAZİÇİ ELEKTRİK LTD.", "KAÇAK AKIM RÖLESİ 40A"}},
    };
    test::MailStandIn standIn;
    QString earlier;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.subject);
        writeRequest(c.ts, 1, 1);
        const ProgramRun run = rapor({QStringLiteral("--mail")}, &standIn);
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(logLines().isEmpty()) << logLines().join('\n').toStdString();
        const QStringList arguments = standIn.arguments();
        // Eight arguments in order: the two options, the subject, one value not checked here, the
        // body, --attach, the PDF's path and the recipient last.
        ASSERT_EQ(arguments.size(), 8) << arguments.join('|').toStdString();
        EXPECT_EQ(arguments.mid(0, 2), (QStringList{"--utf8", "--subject"}));
        EXPECT_EQ(arguments.at(2), QString::fromUtf8(c.subject));
        EXPECT_TRUE(arguments.at(4).contains(QString::fromUtf8(c.body))) << arguments.at(4).toStdString();
        EXPECT_EQ(arguments.at(5), QStringLiteral("--attach"));
        EXPECT_EQ(arguments.at(7), QString::fromUtf8(c.recipient));
        // The attached PDF's name is the subject followed by .pdf.
        const QFileInfo pdf(arguments.at(6));
        EXPECT_EQ(pdf.fileName(), QString::fromUtf8(c.subject) + QStringLiteral(".pdf"));
        // The run also prints the path, so the file can still be found if the mail program never
        // opens.
        EXPECT_TRUE(run.output.contains(pdf.filePath()));
        ASSERT_TRUE(pdf.isFile());
        // Neither group nor others may read or write the PDF.
        EXPECT_EQ(pdf.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                       | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        // The folder holding the PDF gives group and others no read or search right, so the file
        // cannot be reached through it.
        EXPECT_EQ(QFileInfo(pdf.path()).permissions()
                      & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                         | QFileDevice::ExeOther),
                  QFileDevice::Permissions());
        const ProgramRun text = runProgram(QStringLiteral("pdftotext"), {pdf.filePath(), QStringLiteral("-")});
        ASSERT_EQ(text.exitCode, 0);
        for (const QString &expected : c.text)
            EXPECT_TRUE(text.output.contains(expected)) << expected.toStdString();
        // This run's folder stays for the mail program; the earlier one is gone.
        EXPECT_EQ(standIn.mailFolders(), QStringList{pdf.dir().dirName()});
        EXPECT_FALSE(earlier.isEmpty() && QFileInfo::exists(earlier));
        earlier = pdf.path();
    }
}

TEST_P(RaporPdfCommandTest, MailFailuresGiveTheMessageAndThePdfsPath)
{
    // A company without an address, and one whose stored value would be an
    // option of xdg-email: no recipient, and the mail program asks for one.
    for (const char *stored : {"", "--attach=/etc/shadow", "-oProxyCommand=x@y.example"}) {
        // The company's stored address is set to empty or to a value that starts with "-".
        SCOPED_TRACE(stored);
        ASSERT_TRUE(db->exec(QStringLiteral("UPDATE Firmalar SET EPOSTA = ? WHERE RID = 1"),
                             {QString::fromUtf8(stored)})
                        .ok());
        test::MailStandIn standIn;
        writeRequest(1, 1, 1);
        // The run still ends with 0, handing the document over without a recipient.
        ASSERT_EQ(rapor({QStringLiteral("--mail")}, &standIn).exitCode, 0);
        const QStringList arguments = standIn.arguments();
        // Seven arguments, one fewer than a normal run: the recipient is left out, so the last one
        // is the attached file.
        ASSERT_EQ(arguments.size(), 7) << arguments.join('|').toStdString();
        EXPECT_TRUE(QFileInfo(arguments.last()).isFile());
    }

    for (const auto &c : test::kMailFailures) {
        SCOPED_TRACE(c.exitCode);
        test::MailStandIn standIn(c.exitCode);
        writeRequest(1, 1, 1);
        const ProgramRun run = rapor({QStringLiteral("--mail")}, &standIn);
        EXPECT_EQ(run.exitCode, 1);
        // The printed message is the heading, a newline and the reason.
        EXPECT_TRUE(run.output.contains(QStringLiteral("E-posta hazırlanamadı.\n") + QString::fromUtf8(c.reason)))
            << run.output.toStdString();
        const QRegularExpression pathLine(QStringLiteral("PDF dosyası: (.*)\n"));
        // The path comes from the "PDF dosyası: " line of the output; when that line is missing
        // the capture is empty, and the checks below fail.
        const QString path = pathLine.match(run.output).captured(1);
        EXPECT_TRUE(path.startsWith(standIn.tempFolder())) << run.output.toStdString();
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        ASSERT_FALSE(logMessages().isEmpty());
        // The log's last message also names the path.
        EXPECT_TRUE(logMessages().last().contains(path));
    }

    // Nothing to mail: the request's own failure, with the same heading.
    test::MailStandIn standIn;
    // No request is written before this run; the reason expected is the one the run gives when
    // started without a request.
    const ProgramRun run = rapor({QStringLiteral("--mail")}, &standIn);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains(QStringLiteral("E-posta hazırlanamadı.\nID sıfırdan küçük")))
        << run.output.toStdString();
    // Without a document the mail program is never started.
    EXPECT_TRUE(standIn.arguments().isEmpty());
}

// Runs every test of this fixture once for each database engine.
OSTRIVO_INSTANTIATE_ENGINES(RaporPdfCommandTest);

} // namespace
