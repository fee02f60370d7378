// E-mailing a document: which stored addresses reach the command line, what
// the message says, and the preview's "E-posta ile Gönder" with a stand-in
// xdg-email: the PDF it is given, and the message with the PDF's path when
// there is no mail program.
#include "MailStandIn.h"

#include "report/DocumentMail.h"
#include "report/MailFolder.h"
#include "report/Trepprewxp.h"
#include "report/layout/ReportLayout.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"

#include <QFileInfo>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace ostrivo;
using namespace ostrivo::report;

namespace {

// The permission bits of a file or folder, as ls shows them in octal.
int mode(const QString &path)
{
    // Uses stat directly because the tests compare raw octal modes. Masking with 07777 keeps the
    // permission, setuid, setgid and sticky bits and drops the file-type bits. Returns -1 when
    // stat fails.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

ReportDocument quotation()
{
    ReportDocument d;
    d.documentCaption = QStringLiteral("Teklif Fişi");
    d.kindName = QStringLiteral("Teklif");
    d.documentNumber = QStringLiteral("12.40");
    d.firma = QStringLiteral("ÇAĞDAŞ İNŞAAT");
    d.ilgili = QStringLiteral("SELİN ŞAHİN");
    d.companyEmail = QStringLiteral(" selin@cagdas.example ");
    d.letterheadA.lines[0] = QStringLiteral("ÖRNEK TİCARET LTD. ŞTİ.");
    ReportLine line;
    line.rrnb = 1;
    line.cinsi = QStringLiteral("NYM KABLO 3X2,5");
    d.lines.push_back(line);
    return d;
}

// Only one bare ASCII address is accepted, after trimming. A leading dash, inner spaces, commas,
// semicolons, a newline, a scheme prefix, shell text, doubled or trailing dots in the local part,
// a hyphen-led domain, a dotless domain or a non-ASCII letter each give no recipient.
TEST(MailAddress, OnlyOnePlainAddressReachesTheCommandLine)
{
    const struct {
        const char *stored;
        const char *expected;  // nullptr: no recipient
    } cases[] = {
        {"ayse@akdeniz.example", "ayse@akdeniz.example"},
        {"  Satis.Bolumu+teklif@alt.firma-adi.com.tr\t", "Satis.Bolumu+teklif@alt.firma-adi.com.tr"},
        {"", nullptr},
        {"-", nullptr},                       // what a company stored from a document holds
        {"-oProxyCommand=x@evil.example", nullptr},
        {"--attach=/etc/passwd@x.example", nullptr},
        {"a@b.example --attach /etc/passwd", nullptr},
        {"a@b.example,c@d.example", nullptr},
        {"a@b.example;rm -rf ~", nullptr},
        {"a@b.example\n--cc=c@d.example", nullptr},
        {"mailto:a@b.example?attach=/etc/passwd", nullptr},
        {"a..b@c.example", nullptr},
        {"a.@c.example", nullptr},
        {"a@-c.example", nullptr},
        {"a@c", nullptr},
        {"ayşe@akdeniz.example", nullptr},
        {"$(reboot)@x.example", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QString> address = mailAddress(QString::fromUtf8(c.stored));
        if (c.expected)
            EXPECT_EQ(address.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.expected)) << c.stored;
        else
            EXPECT_FALSE(address.has_value()) << c.stored;
    }
    // 250 letters plus "@b.example" make 260 characters, rejected on length alone.
    EXPECT_FALSE(mailAddress(QString(250, QLatin1Char('a')) + QStringLiteral("@b.example")));
}

TEST(MailDraft, SubjectBodyAndArgumentsNameTheDocument)
{
    const MailDraft draft = mailDraft(quotation());
    EXPECT_EQ(draft.subject, QStringLiteral("Teklif 12.40 – ÇAĞDAŞ İNŞAAT"));
    EXPECT_EQ(draft.body, QStringLiteral("Sayın SELİN ŞAHİN,\n\nTeklif Fişi 12.40 ekteki PDF "
                                         "dosyasındadır.\n\nSaygılarımızla,\nÖRNEK TİCARET LTD. ŞTİ."));
    EXPECT_EQ(draft.recipient, QStringLiteral("selin@cagdas.example"));
    // Eight arguments in this order. MailStandIn records them, so the preview test reads the
    // subject at index 2, the PDF path at index 6 and the recipient last.
    EXPECT_EQ(mailArguments(draft, QStringLiteral("/tmp/x/Teklif.pdf")),
              (QStringList{"--utf8", "--subject", draft.subject, "--body", draft.body, "--attach",
                           "/tmp/x/Teklif.pdf", "selin@cagdas.example"}));

    ReportDocument note = quotation();
    note.kindName = QStringLiteral("İrsaliye");
    note.documentCaption = QStringLiteral("İrsaliye");
    note.documentNumber = QStringLiteral("40-2");
    note.ilgili.clear();
    // "-" is not an address, so this draft has no recipient; with ilgili cleared, the greeting
    // becomes Merhaba.
    note.companyEmail = QStringLiteral("-");
    const MailDraft second = mailDraft(note);
    EXPECT_EQ(second.subject, QStringLiteral("İrsaliye 40-2 – ÇAĞDAŞ İNŞAAT"));
    EXPECT_TRUE(second.body.startsWith(QStringLiteral("Merhaba,\n\nİrsaliye 40-2 ekteki")));
    // No recipient: the mail program asks for one.
    EXPECT_EQ(mailArguments(second, QStringLiteral("/p.pdf")).size(), 7);
}

TEST(MailFolder, PrivateAndSweptOnceItsRunHasEnded)
{
    // Used here only for its TMPDIR, so every MailFolder is created under standIn.tempFolder() and
    // can be counted there.
    test::MailStandIn standIn;
    test::MailStandIn::Use use(standIn);
    QString kept;
    {
        MailFolder running;
        ASSERT_TRUE(running.isValid());
        EXPECT_EQ(mode(running.path()), 0700);
        MailFolder unused;
        // keep() leaves the folder on disk when its object is destroyed; unused gets no keep() and
        // is removed with its object.
        running.keep();
        kept = running.path();
        // A run still going keeps its folder.
        EXPECT_EQ(MailFolder::sweepLeftovers(), 0);
        EXPECT_EQ(standIn.mailFolders().size(), 2);
    }
    // The unused one went with its object, the kept one waits for the next start.
    EXPECT_EQ(standIn.mailFolders(), QStringList{QFileInfo(kept).fileName()});
    // A link planted under the name is not followed.
    const QDir temp(standIn.tempFolder());
    ASSERT_TRUE(temp.mkpath(QStringLiteral("başka")));
    QFile other(temp.filePath(QStringLiteral("başka/dosya")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    // Creates a symbolic link with the ostrivo-posta- prefix that points at another folder holding
    // a file.
    ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("başka")),
                            temp.filePath(QStringLiteral("ostrivo-posta-bağ"))));
    // Only the kept folder counts: the link stays a link and the file in its target survives.
    EXPECT_EQ(MailFolder::sweepLeftovers(), 1);
    EXPECT_FALSE(QFileInfo::exists(kept));
    EXPECT_TRUE(other.exists());
    EXPECT_TRUE(QFileInfo(temp.filePath(QStringLiteral("ostrivo-posta-bağ"))).isSymLink());
}

// Some mail programs keep xdg-email running until they close: after the wait
// the message counts as open, and the mail program is not ended with Rapor's
// bookkeeping.
TEST(MailDocument, AMailProgramThatKeepsRunningIsLeftRunning)
{
    test::MailStandIn standIn(0, QStringLiteral("/bin/sleep 1; : > \"${0%/*}/closed\""));
    test::MailStandIn::Use use(standIn);
    const QString closed = QDir(standIn.binFolder()).filePath(QStringLiteral("closed"));
    const ReportDocument document = quotation();
    MailFolder folder;
    // The wait is 100 ms, much shorter than the script's one second, so the result must come back
    // while the script is still running.
    const MailOutcome outcome =
        mailDocument(document, layoutReport(document), folder, {std::chrono::milliseconds(100)});
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(closed));
    // Polls for up to 50 × 100 ms, five seconds, for the script to finish on its own.
    for (int waited = 0; !QFileInfo::exists(closed) && waited < 50; ++waited)
        QTest::qWait(100);
    EXPECT_TRUE(QFileInfo::exists(closed));
}

// Members are built in declaration order, so the folder and the responder exist before the window
// and outlive it.
class PreviewMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window.bindReport(quotation());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Looked up by object name; null when the window has no such button.
    QToolButton *mailButton() { return window.findChild<QToolButton *>(QStringLiteral("EpostaGonder")); }

    test::TestProgramFolder folder;
    test::RecordingResponder responder;
    Trepprewxp window;
};

TEST_F(PreviewMailTest, HandsThePrivatePdfToTheMailProgram)
{
    test::MailStandIn standIn;
    test::MailStandIn::Use use(standIn);
    ASSERT_NE(mailButton(), nullptr);
    EXPECT_EQ(mailButton()->text(), QStringLiteral("E-posta ile Gönder"));
    mailButton()->click();

    const QStringList arguments = standIn.arguments();
    // Same layout as mailArguments: --utf8, --subject, subject, --body, body, --attach, path,
    // recipient.
    ASSERT_EQ(arguments.size(), 8) << arguments.join('|').toStdString();
    EXPECT_EQ(arguments.at(2), QStringLiteral("Teklif 12.40 – ÇAĞDAŞ İNŞAAT"));
    EXPECT_EQ(arguments.last(), QStringLiteral("selin@cagdas.example"));
    const QFileInfo pdf(arguments.at(6));
    // Named as "PDF Kaydet" names it, in a folder of its own under TMPDIR.
    EXPECT_EQ(pdf.fileName(), QStringLiteral("Teklif 12.40 – ÇAĞDAŞ İNŞAAT.pdf"));
    EXPECT_EQ(pdf.dir().dirName(), standIn.mailFolders().value(0));
    ASSERT_TRUE(pdf.isFile());
    // The PDF is readable only by its owner and sits in a folder open only to its owner.
    EXPECT_EQ(mode(pdf.filePath()), 0600);
    EXPECT_EQ(mode(pdf.path()), 0700);
    EXPECT_TRUE(responder.messages.isEmpty());
    EXPECT_EQ(window.statusText(), QStringLiteral("E-posta programında yeni ileti açıldı."));
}

TEST_F(PreviewMailTest, WithoutAMailProgramTheMessageGivesThePdfsPath)
{
    // Exit code -1 leaves no xdg-email on the PATH at all, while 3 and 4 are returned by the
    // script; each case must produce its own reason.
    for (const auto &c : test::kMailFailures) {
        SCOPED_TRACE(c.exitCode);
        test::MailStandIn standIn(c.exitCode);
        test::MailStandIn::Use use(standIn);
        // Messages from the previous case are cleared so that only this click's message is
        // counted.
        responder.messages.clear();
        mailButton()->click();
        ASSERT_EQ(responder.messages.size(), 1);
        const QString text = responder.messages.first().text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
        const qsizetype at = text.indexOf(QStringLiteral("PDF dosyası: "));
        ASSERT_GE(at, 0) << text.toStdString();
        // 13 is the length of "PDF dosyası: "; the path runs up to the first CRLF.
        const QString path = text.mid(at + 13).section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        // The PDF is still written under TMPDIR even though mailing failed.
        EXPECT_TRUE(path.startsWith(standIn.tempFolder())) << path.toStdString();
        EXPECT_EQ(window.statusText(), QStringLiteral("E-posta hazırlanamadı."));
    }
}

} // namespace
