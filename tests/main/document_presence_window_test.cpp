// Opening a document for editing that is open already: in this program the
// open editor comes to the front; at another workstation (a second connection)
// the person is told who edits it and chooses to view it or edit anyway.
#include "DocumentEditorTest.h"
#include "ModalAnswer.h"
#include "main/documents/DocumentPresence.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace ostrivo;
using test::DocumentEditorTest;

namespace {

class DocumentPresenceWindowTest : public DocumentEditorTest {
protected:
    // Saves a one-line quotation and closes its editor, so the document exists with no editor
    // holding it. The rid is read before the editor closes.
    int savedQuotation()
    {
        Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
        typeLine(editor, {"", "vida", "1", "5", "0"});
        editor->saveNew();
        const int rid = editor->headerRid();
        editor->close();
        return rid;
    }
    int editorCount() const
    {
        int count = 0;
        // Only visible editors count; the bool adds 0 or 1.
        for (QWidget *window : windows->windows())
            count += qobject_cast<Tyeni_teklif_2 *>(window) && window->isVisible();
        return count;
    }
};

TEST_P(DocumentPresenceWindowTest, SecondEditOpeningBringsTheOpenEditorToTheFront)
{
    const int rid = savedQuotation();
    Tyeni_teklif_2 *editing = open(EditorMode::Edit, rid);
    // Viewing the same document opens a second window and takes the front.
    Tyeni_teklif_2 *viewing = open(EditorMode::View, rid);
    ASSERT_NE(viewing, editing);
    EXPECT_EQ(QApplication::activeWindow(), viewing);

    // A second opening for editing returns the existing editor and activates it rather than making
    // a third.
    EXPECT_EQ(open(EditorMode::Edit, rid), editing);
    EXPECT_EQ(QApplication::activeWindow(), editing);
    EXPECT_EQ(editorCount(), 2);
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_P(DocumentPresenceWindowTest, AnotherWorkstationsEditorIsNamedAndViewIsTheDefault)
{
    const int rid = savedQuotation();
    auto otherDb = testDb->open();
    DocumentPresence other(*otherDb, "VELİ", "MASA-2");
    // Another connection holds the document from 09:30, the time the message must name.
    const PresenceResult held = other.claim(DocumentKind::Quotation, rid, QDateTime(QDate::currentDate(), QTime(9, 30)));
    // Only PostgreSQL records holders; on SQLite a claim reports Unchecked and nobody is named.
    const bool server = engine() == db::Engine::PostgreSQL;

    // Yes is İncele, so the editor opens for viewing.
    responder.answers = {ui::MsgAnswer::Yes};
    Tyeni_teklif_2 *editor = open(EditorMode::Edit, rid);
    if (server) {
        ASSERT_EQ(responder.messages.size(), 1);
        const ui::MessageRequest &asked = responder.messages.first();
        EXPECT_EQ(asked.text, "Bu belge şu anda VELİ tarafından düzenleniyor (MASA-2, 09:30'dan beri).");
        EXPECT_EQ(asked.yesText, "İncele");
        EXPECT_EQ(asked.noText, "Düzenle");
        EXPECT_EQ(asked.defaultAnswer, ui::MsgAnswer::Yes);
        EXPECT_EQ(editor->mode(), EditorMode::View);
    } else {
        EXPECT_TRUE(responder.messages.isEmpty()) << "one workstation: nobody else to name";
        EXPECT_EQ(editor->mode(), EditorMode::Edit);
    }
    editor->close();

    responder.clear();
    // No is Düzenle, which edits over the other workstation's claim.
    responder.answers = {ui::MsgAnswer::No};
    editor = open(EditorMode::Edit, rid);
    EXPECT_EQ(editor->mode(), EditorMode::Edit) << "edit anyway";
    EXPECT_EQ(responder.messages.size(), server ? 1 : 0);
    editor->close();

    // Once the other workstation lets go, the document opens for editing and
    // is this workstation's until its editor closes.
    other.release(held.claim);
    responder.clear();
    editor = open(EditorMode::Edit, rid);
    EXPECT_EQ(editor->mode(), EditorMode::Edit);
    EXPECT_TRUE(responder.messages.isEmpty());
    // While this editor is open, the other connection is refused and told the holder is ALİ.
    const PresenceResult refused = other.claim(DocumentKind::Quotation, rid);
    EXPECT_EQ(refused.outcome, server ? PresenceOutcome::HeldElsewhere : PresenceOutcome::Unchecked);
    EXPECT_EQ(refused.holder.user, server ? "ALİ" : "");
    editor->close();
    // Closing the editor lets the claim go.
    EXPECT_EQ(other.claim(DocumentKind::Quotation, rid).outcome,
              server ? PresenceOutcome::Claimed : PresenceOutcome::Unchecked);
}

TEST_P(DocumentPresenceWindowTest, NewDocumentIsClaimedOnceSaved)
{
    Tyeni_teklif_2 *editor = open(EditorMode::New, -1);
    typeLine(editor, {"", "vida", "1", "5", "0"});
    editor->saveNew();
    auto otherDb = testDb->open();
    DocumentPresence other(*otherDb, "VELİ", "MASA-2");
    // Saving a new document is enough to claim it for this workstation.
    EXPECT_EQ(other.claim(DocumentKind::Quotation, editor->headerRid()).outcome,
              engine() == db::Engine::PostgreSQL ? PresenceOutcome::HeldElsewhere
                                                 : PresenceOutcome::Unchecked);
    editor->close();
}

OSTRIVO_INSTANTIATE_ENGINES(DocumentPresenceWindowTest);

// The real question: its two answers by name, viewing the default and what
// Escape chooses, so that a hasty key never edits over another's work.
TEST(DocumentPresenceQuestion, ViewIsTheDefaultAndTheEscape)
{
    QStringList buttons;
    QString defaultButton;
    // The callback records the button texts and the default, then presses Escape.
    test::ModalAnswer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // Escape must choose İncele, the answer that returns true here.
    EXPECT_TRUE(ui::Msg::choose("Bu belge şu anda başka bir masada düzenleniyor.", "Dikkat", "İncele",
                                "Düzenle", ui::MsgIcon::Warning));
    // Sorted so the check does not depend on the order the style lays the buttons out.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Düzenle", "İncele"}));
    EXPECT_EQ(defaultButton, "İncele");
    // The box must have closed on Escape.
    EXPECT_FALSE(answer.leftOpen);
}

} // namespace
