// The letterhead titles window and its service on both engines: every text of
// the rows that print and the logo, edited through the real window and stored
// in one save; the logo copied into the program's data folder under a name of
// its own; refusals of a text too long and of a file that is no picture.
#include "MasterDataTest.h"
#include "main/masterdata/Tbasliklar_.h"
#include "shared/db/TableLayouts.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrivo;
using namespace ostrivo::test;
using masterdata::Letterhead;
using masterdata::LetterheadEdit;
using masterdata::Letterheads;

namespace {

class LetterheadTest : public MasterDataTest {
protected:
    // After the base SetUp every existing Titles row gets the same company and no logo, and one
    // more row is added; the tests expect exactly two rows.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid() && pictures.isValid());
        MasterDataTest::SetUp();
        // When the base SetUp skipped or failed fatally, the rows are not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(db->exec("UPDATE Titles SET COMPANY = 'FİRMA ADI', COMPL = NULL").ok());
        ASSERT_TRUE(db->exec("INSERT INTO Titles (COMPANY) VALUES ('FİRMA ADI')").ok());
    }
    // A picture of its own size, to tell it apart where it lands.
    QString picture(const QString &name, int width, int height)
    {
        // Each picture gets its own size, so its bytes differ from the other pictures' bytes.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = pictures.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A missing file reads as "(missing)" rather than empty, so it never equals the bytes of a
        // picture.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Keys reach the active window only.
    void showActive(QWidget *window)
    {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Only files directly in the "data" folder under the program folder, where copied logos land.
    QStringList dataFiles() { return QDir(folder.filePath("data")).entryList(QDir::Files); }

    TestProgramFolder folder;  // before the data module, which takes it as its program folder
    QTemporaryDir pictures;
};

TEST_P(LetterheadTest, EditsEveryTextAndTheLogoOfBothRowsInOneSave)
{
    // The space in the name checks that the copy gets a name of its own rather than the chosen
    // one.
    const QString logo = picture("firma logosu.png", 40, 20);
    Tbasliklar_ window(*data);
    showActive(&window);
    auto *grid = child<QTableView>(&window, "wwDBGrid1");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    const struct {
        const char *box;
        const char *column;
        QString first, second;  // typed into row 1, row 2
    } fields[] = {
        {"Edit_company", "COMPANY", "YENİ OFİS A.Ş.", "YENİ OFİS ŞUBE"},
        {"Edit_address1", "ADRS_TEFX1", "Çarşı Cad. 1 Bursa", "Liman Yolu 2 Mersin"},
        {"Edit_address2", "ADRS_TEFX2", "Tel: 0224 111 22 33", "Tel: 0324 444 55 66"},
        {"Edit_web", "WEBADR", "www.yeni-ofis.example", "www.sube.example"},
        {"Edit_email", "EMAIL", "bilgi@yeni-ofis.example", "O'Neil@sube.example"},
    };
    // Typing into one row and then moving to the other keeps both rows' edits pending until the
    // save.
    for (int row : {0, 1}) {
        grid->setCurrentIndex(grid->model()->index(row, 0));
        for (const auto &field : fields) {
            auto *box = child<QLineEdit>(&window, field.box);
            // Each box's length limit equals the Titles column size from the table layouts.
            EXPECT_EQ(box->maxLength(), db::columnSize("Titles", field.column)) << field.box;
            typeInto(box, row == 0 ? field.first : field.second);
        }
    }
    grid->setCurrentIndex(grid->model()->index(0, 0));
    EXPECT_EQ(child<QLineEdit>(&window, "Edit_company")->text(), "YENİ OFİS A.Ş.");
    // Answers the file dialog with the logo; the preview shows at once, but nothing is written
    // yet.
    responder.chosenFiles << logo;
    QTest::mouseClick(child<QPushButton>(&window, "btn_logo"), Qt::LeftButton);
    ASSERT_EQ(responder.fileRequests.size(), 1);
    EXPECT_FALSE(child<QLabel>(&window, "img_logo")->pixmap().isNull());
    // Nothing is written before Kaydet.
    EXPECT_EQ(values("Titles", "COMPANY"), QStringList({"FİRMA ADI", "FİRMA ADI"}));

    // F2 saves both rows and the logo in one save.
    QTest::keyClick(&window, Qt::Key_F2);
    for (const auto &field : fields)
        EXPECT_EQ(values("Titles", field.column), QStringList({field.first, field.second}))
            << field.column;
    // The logo is stored relative to the program folder as logo-1.png; the second row has no logo
    // and reads back as empty.
    EXPECT_EQ(values("Titles", "COMPL"), QStringList({"data/logo-1.png", ""}));
    const QString copied = folder.filePath("data/logo-1.png");
    EXPECT_EQ(bytesOf(copied), bytesOf(logo));
    // The copy has no read or write bits for group or others.
    EXPECT_EQ(QFile::permissions(copied) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup
                                            | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(columnTexts(grid, 0), QStringList({"YENİ OFİS A.Ş.", "YENİ OFİS ŞUBE"}));
    EXPECT_TRUE(responder.messages.isEmpty()) << str(responder.texts().join(" | "));

    // Closing without changes asks nothing; after an edit it asks, and No keeps it open.
    typeInto(child<QLineEdit>(&window, "Edit_web"), "www.baska.example");
    // F12 closes; after an unsaved edit it asks once, and with no answer queued the window stays
    // open.
    QTest::keyClick(&window, Qt::Key_F12);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(responder.messages.size(), 1);
    responder.answers << ui::MsgAnswer::Yes;
    // With Yes queued the window closes without saving: WEBADR keeps the saved address.
    QTest::keyClick(&window, Qt::Key_F12);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(values("Titles", "WEBADR").first(), "www.yeni-ofis.example");
}

TEST_P(LetterheadTest, LogoGetsANameOfItsOwnAndNeverReplacesAFile)
{
    // logo-1.bmp already exists in data before any save.
    ASSERT_TRUE(QDir(folder.path()).mkpath("data"));
    const QString existing = folder.filePath("data/logo-1.bmp");
    {
        QFile taken(existing);
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("eski");
    }
    // Uses the service directly, without the window.
    Letterheads titles(*db, data->programFolder());
    auto rows = titles.list();
    ASSERT_TRUE(rows.ok());
    // The first save must not overwrite the existing logo-1.bmp, so a.bmp is copied as logo-2.bmp.
    LetterheadEdit edit{rows->first(), picture("a.bmp", 8, 8)};
    ASSERT_TRUE(titles.save({edit}).ok());
    // b.jpg is stored as logo-1.jpeg since no file of that name exists; the earlier logo-2.bmp
    // stays in the folder.
    edit.newLogo = picture("b.jpg", 8, 8);
    ASSERT_TRUE(titles.save({edit}).ok());
    EXPECT_EQ(bytesOf(existing), "eski");
    EXPECT_EQ(values("Titles", "COMPL").first(), "data/logo-1.jpeg");
    EXPECT_EQ(dataFiles(), QStringList({"logo-1.bmp", "logo-1.jpeg", "logo-2.bmp"}));
}

TEST_P(LetterheadTest, RefusesATextTooLongOrAFileThatIsNoPictureAndStoresNothing)
{
    Letterheads titles(*db, data->programFolder());
    auto rows = titles.list();
    ASSERT_TRUE(rows.ok());
    // A ".png" name holding text, so the name alone does not make a file a picture.
    QFile text(pictures.filePath("not a picture.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is text, not a picture");
    text.close();
    const QString good = picture("good.png", 8, 8);
    const struct {
        const char *name;
        QString Letterhead::*field;
        int length;  // of the typed text
        QString logo;
        QString message;
    } cases[] = {
        {"company", &Letterhead::company, 151, good, "Firma Adı alanına en çok 150 karakter yazılabilir."},
        {"address", &Letterhead::address2, 201, QString(), "Adres 2 alanına en çok 200 karakter yazılabilir."},
        {"web", &Letterhead::web, 201, QString(), "Web Adresi alanına en çok 200 karakter yazılabilir."},
        {"e-mail", &Letterhead::email, 151, QString(), "E-Posta alanına en çok 150 karakter yazılabilir."},
        {"no picture", &Letterhead::company, 5, text.fileName(),
         "Seçilen dosya okunabilir bir resim değil:\r\n" + QDir::toNativeSeparators(text.fileName())},
        {"missing", &Letterhead::company, 5, pictures.filePath("yok.png"),
         "Seçilen dosya okunabilir bir resim değil:\r\n"
             + QDir::toNativeSeparators(pictures.filePath("yok.png"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The second row is fine and must not be stored either.
        LetterheadEdit second{rows->at(1), good};
        second.row.company = "İKİNCİ";
        LetterheadEdit first{rows->at(0), c.logo};
        // Sets the field chosen by the member pointer to one character over its limit, e.g. 151
        // for the company's 150.
        first.row.*c.field = QString(c.length, QChar(u'Ş'));
        const db::Status saved = titles.save({second, first});
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(str(saved.message()), str(c.message));
        EXPECT_EQ(values("Titles", "COMPANY"), QStringList({"FİRMA ADI", "FİRMA ADI"}));
        // No logo was copied, not even the second row's valid one.
        EXPECT_EQ(dataFiles(), QStringList());
    }
}

TEST_P(LetterheadTest, WindowRefusesAChosenFileThatIsNoPictureWithAMessage)
{
    const QString database = pictures.filePath("Teklif.sqlite");
    // The second file has a database name but holds text; both files are refused with the same
    // warning naming the native path.
    for (const QString &path : {pictures.filePath("bozuk.png"), database}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    Tbasliklar_ window(*data);
    showActive(&window);
    for (const QString &chosen : {pictures.filePath("bozuk.png"), database}) {
        SCOPED_TRACE(str(chosen));
        responder.messages.clear();
        responder.chosenFiles << chosen;
        QTest::mouseClick(child<QPushButton>(&window, "btn_logo"), Qt::LeftButton);
        expectOnlyWarning("\r\nSeçilen dosya okunabilir bir resim değil:\r\n"
                          + QDir::toNativeSeparators(chosen));
    }
    // Nothing waits to be saved: closing asks nothing.
    responder.messages.clear();
    // Refused files leave nothing pending, so F12 closes without asking and both rows keep no
    // logo.
    QTest::keyClick(&window, Qt::Key_F12);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(responder.messages.isEmpty());
    EXPECT_EQ(values("Titles", "COMPL"), QStringList({"", ""}));
}

OSTRIVO_INSTANTIATE_ENGINES(LetterheadTest);

} // namespace
