// Text boxes bound to columns, on both engines: typed into the real boxes of
// several kinds of windows, a text at the column's size is kept whole and the
// next character is refused where it is typed; an address at its size is
// saved whole; a refusal that still reaches a window names the field in
// Turkish and puts the SQL into the error log only.
#include "DataModuleTest.h"
#include "main/documents/OpenTeklifForm.h"
#include "main/documents/Tyeni_teklif_1.h"
#include "main/documents/Tyeni_teklif_2.h"
#include "main/masterdata/CatalogWindows.h"
#include "main/masterdata/Tfirma_x.h"
#include "main/masterdata/Tstoklar_x.h"
#include "main/shell/Tnew_user.h"
#include "shared/db/ErrorLog.h"
#include "shared/db/TableLayouts.h"
#include "support/ProgramFolder.h"
#include "support/RecordingResponder.h"
#include "support/Typing.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace ostrivo;

namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

QString textOf(QWidget *box)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        return memo->toPlainText();
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->currentText();
    return static_cast<QLineEdit *>(box)->text();
}

// The box's text as many characters as `length`, ending in a digit so the
// cases tell apart where a text was cut.
QString textOfLength(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += (i + 1) % 10 == 0 ? QChar(u'0' + (i + 1) / 10 % 10) : QChar(0x015E);  // Ş
    return text;
}

class TextLengthsTest : public test::DataModuleTest {
protected:
    // Types one character more than the column holds into the box and reads
    // what the box kept.
    QString typePastLimit(QWidget *box, int size)
    {
        QWidget *target = box;
        if (auto *combo = qobject_cast<QComboBox *>(box))
            target = combo->lineEdit();
        target->setFocus();
        test::typeText(target, textOfLength(size + 1));
        return textOf(box);
    }

    test::RecordingResponder responder;
};

TEST_P(TextLengthsTest, BoxesOfEveryKindStopAtTheirColumnsSize)
{
    using Make = std::function<QWidget *()>;
    struct Case {
        const char *window;
        Make make;
        const char *box;
        const char *table;
        const char *column;
    };
    const Make company = [this] { return new Tfirma_x(*data); };
    const Make stock = [this] { return new Tstoklar_x(*data); };
    const Make brand = [this] { return new masterdata::CatalogEdit(*data, masterdata::CatalogKind::Brands); };
    const Make selection = [this] { return new Tyeni_teklif_1(*data, *windows); };
    const Make user = [this] { return new Tnew_user(*data); };
    // The registry tracks editors by QPointer: deleting one here is safe.
    const Make header = [this] { return OpenTeklifForm(*data, *windows, EditorOpening{}); };
    const Case cases[] = {
        {"company", company, "Edit1", "Firmalar", "FIRMA"},
        {"company", company, "Edit4", "Firmalar", "ADRES"},
        {"company", company, "Edit7", "Firmalar", "EPOSTA"},
        {"stock item", stock, "Edit1", "Stoklar", "CINSI"},
        {"stock item", stock, "Edit2", "Stoklar", "RENK"},
        {"stock item", stock, "Edit3", "Stoklar", "KESIT"},
        {"brand", brand, "Edit1", "DTeklif", "MARKA"},
        {"company selection", selection, "Edit1", "Firmalar", "FIRMA"},
        {"company selection", selection, "Edit4", "Firmalar", "ADRES"},
        {"new user", user, "USERNAME", "Users", "USERNAME"},
        {"editor header", header, "Edit4", "MTeklif", "ADRES"},
        {"editor header", header, "Edit9x", "MTeklif", "TESLIM_YERI"},
        {"editor header", header, "ComboBox1", "MTeklif", "VADE"},
        {"editor header", header, "Memo1", "MTeklif", "ACIKLAMA"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> window(c.make());
        window->show();
        window->activateWindow();
        QWidget *box = window->findChild<QWidget *>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr) << c.window << " " << c.box;
        const int size = db::columnSize(QLatin1String(c.table), QLatin1String(c.column));
        ASSERT_GT(size, 0) << c.column;
        const QString kept = typePastLimit(box, size);
        EXPECT_EQ(str(kept), str(textOfLength(size))) << c.window << " " << c.box;
    }
    EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));
}

TEST_P(TextLengthsTest, RemarksTypedPastTheirLimitKeepTheirOrderAndTheCursor)
{
    std::unique_ptr<Tyeni_teklif_2> editor(OpenTeklifForm(*data, *windows, EditorOpening{}));
    auto *remarks = editor->findChild<QPlainTextEdit *>("Memo1");
    ASSERT_NE(remarks, nullptr);
    const QString start = textOfLength(195);
    remarks->setFocus();
    test::typeText(remarks, start);
    test::typeText(remarks, "ABCDEFGH");
    EXPECT_EQ(str(remarks->toPlainText()), str(start + "ABCDE"));
    EXPECT_EQ(remarks->textCursor().position(), 200);
    // Typing on in the middle changes nothing and leaves the cursor there.
    QTextCursor cursor = remarks->textCursor();
    cursor.setPosition(10);
    remarks->setTextCursor(cursor);
    test::typeText(remarks, "XY");
    EXPECT_EQ(str(remarks->toPlainText()), str(start + "ABCDE"));
    EXPECT_EQ(remarks->textCursor().position(), 10);
}

TEST_P(TextLengthsTest, AddressTypedToItsSizeIsSavedWhole)
{
    Tfirma_x window(*data);
    window.setMode(0);
    window.show();
    test::typeText(window.findChild<QLineEdit *>("Edit1"), "ACME");
    auto *address = window.findChild<QPlainTextEdit *>("Edit4");
    address->setFocus();
    test::typeText(address, textOfLength(101));
    QTest::mouseClick(window.findChild<QPushButton *>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(responder.errors.isEmpty());
    const auto stored = db->scalar("SELECT ADRES FROM Firmalar WHERE FIRMA = ?", {"ACME"});
    ASSERT_TRUE(stored.ok()) << str(stored.message());
    EXPECT_EQ(str(stored.value().toString()), str(textOfLength(100)));
}

TEST_P(TextLengthsTest, RefusalReachingAWindowNamesTheFieldAndLogsTheStatement)
{
    test::TestProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    Tfirma_x window(*data);
    window.setMode(0);
    window.show();
    // A box that let too much through, as an older form did.
    auto *name = window.findChild<QLineEdit *>("Edit1");
    name->setMaxLength(200);
    test::typeText(name, QString(71, QLatin1Char('A')));
    QTest::mouseClick(window.findChild<QPushButton *>("Button1"), Qt::LeftButton);

    ASSERT_EQ(responder.errors.size(), 1);
    const QString shown = responder.errors[0].text;
    EXPECT_TRUE(shown.contains("Ticari Unvanı alanına en çok 70 karakter yazılabilir."))
        << str(shown);
    for (const char *engineText : {"INSERT", "Firmalar", "CHECK", "value too long", "varying"})
        EXPECT_FALSE(shown.contains(QLatin1String(engineText), Qt::CaseInsensitive))
            << engineText << ": " << str(shown);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Firmalar").value().toInt(), 0);

    QFile log(db::errorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << str(log.fileName());
    EXPECT_EQ(log.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                   | QFile::WriteOther),
              QFile::Permissions());
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains("INSERT INTO Firmalar", Qt::CaseInsensitive)) << str(logged);
    EXPECT_TRUE(logged.contains("[InsertSQL]")) << str(logged);
}

OSTRIVO_INSTANTIATE_ENGINES(TextLengthsTest);

} // namespace
