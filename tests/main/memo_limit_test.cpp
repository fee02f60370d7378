// Memo boxes held to a length: typing or pasting past the limit cuts what came
// in where it came in; the text already there keeps its order and the cursor
// stays where the typing left it. Line breaks in a one-line memo become blanks.
#include "main/ui/OneLineMemo.h"
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace ostrivo;

namespace {

std::string str(const QString &text)
{
    return text.toStdString();
}

struct MemoCase {
    const char *name;
    QString before;
    int cursor;        // where the typing starts
    QString typed;     // typed key by key
    QString pasted;    // then pasted at the cursor
    QString after;     // the memo's text
    int cursorAfter;
};

TEST(MemoLimitTest, TypingAndPastingPastTheLimitKeepTheTextAndTheCursor)
{
    const QString twelve = QStringLiteral("ABCDEFGHIJKL");
    // The editor's "Açıklama" case: "…ABCDEFGH" typed past the limit.
    const MemoCase cases[] = {
        {"typed up to the limit", "", 0, "ŞİŞLİ", "", "ŞİŞLİ", 5},
        {"typed past the limit at the end", "0123456789ABCDEF", 16, "ABCDEFGH", "",
         "0123456789ABCDEFABCD", 20},
        {"typed at the limit in the middle", "0123456789ABCDEFGHIJ", 5, "XYZ", "",
         "0123456789ABCDEFGHIJ", 5},
        {"pasted past the limit in the middle", "0123456789", 4, "", twelve,
         "0123ABCDEFGHIJ456789", 14},
        {"pasted past the limit at the end", "01234567", 8, "", twelve + "X", "01234567ABCDEFGHIJKL", 20},
    };
    for (const MemoCase &c : cases) {
        QPlainTextEdit memo;
        ui::limitMemo(&memo, 20);
        memo.setPlainText(c.before);
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(c.cursor);
        memo.setTextCursor(cursor);
        test::typeText(&memo, c.typed);
        if (!c.pasted.isEmpty()) {
            QApplication::clipboard()->setText(c.pasted);
            memo.paste();
        }
        EXPECT_EQ(str(memo.toPlainText()), str(c.after)) << c.name;
        EXPECT_EQ(memo.textCursor().position(), c.cursorAfter) << c.name;
    }
}

TEST(MemoLimitTest, SelectedTextIsReplacedWithinTheLimit)
{
    QPlainTextEdit memo;
    ui::limitMemo(&memo, 10);
    memo.setPlainText(QStringLiteral("0123456789"));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("ABCDEFG"));
    memo.paste();
    EXPECT_EQ(str(memo.toPlainText()), "01ABC56789");
    EXPECT_EQ(memo.textCursor().position(), 5);
}

TEST(MemoLimitTest, OneLineMemoTurnsPastedLineBreaksIntoBlanksBeforeCutting)
{
    const struct {
        QString pasted;
        QString after;
    } cases[] = {
        {"CADDE 1\nNO 5", "CADDE 1 NO 5"},
        {"CADDE 1\r\nNO 5", "CADDE 1 NO 5"},
        {"CADDE 1\n\nNO 5 KAT 3 DAİRE 12", "CADDE 1 NO 5 KAT 3 D"},
    };
    for (const auto &c : cases) {
        QPlainTextEdit memo;
        ui::keepOnOneLine(&memo, 20);
        QApplication::clipboard()->setText(c.pasted);
        memo.paste();
        EXPECT_EQ(str(memo.toPlainText()), str(c.after)) << str(c.pasted);
        EXPECT_EQ(memo.document()->blockCount(), 1) << str(c.pasted);
    }
}

TEST(MemoLimitTest, LongerTextSetByTheProgramIsCutAtTheLimit)
{
    QPlainTextEdit memo;
    ui::limitMemo(&memo, 5);
    memo.setPlainText(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(str(memo.toPlainText()), "ABCDE");
    QPlainTextEdit filled;
    filled.setPlainText(QStringLiteral("ABCDEFGH"));
    ui::limitMemo(&filled, 3);
    EXPECT_EQ(str(filled.toPlainText()), "ABC");
}

} // namespace
