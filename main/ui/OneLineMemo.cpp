#include "main/ui/OneLineMemo.h"

#include "shared/ui/EnterAsTab.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

namespace ostrivo::ui {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Watches the memo's document: each change records where text came in; when the
// change is complete the new text is tidied there and nowhere else.
class MemoGuard : public QObject {
public:
    explicit MemoGuard(QPlainTextEdit *memo) : QObject(memo), m_memo(memo)
    {
        setObjectName(QStringLiteral("memoGuard"));
        watch();
    }

    int maxLength = 0;
    bool oneLine = false;

private:
    void watch()
    {
        m_document = m_memo->document();
        connect(m_document, &QTextDocument::contentsChange, this,
                [this](int position, int, int added) { note(position, added); });
        connect(m_document, &QTextDocument::contentsChanged, this, &MemoGuard::tidy);
    }

    void note(int position, int added)
    {
        if (m_busy || added <= 0)
            return;
        if (m_start < 0) {
            m_start = position;
            m_end = position + added;
        } else {
            m_start = qMin(m_start, position);
            m_end = qMax(m_end, position + added);
        }
    }

    int length() const { return m_document->characterCount() - 1; }

    void tidy()
    {
        if (m_busy || m_start < 0)
            return;
        int end = qMin(m_end, length());
        const int start = qMin(m_start, end);
        m_start = m_end = -1;
        QScopedValueRollback busy(m_busy, true);
        QTextCursor cursor(m_document);
        cursor.joinPreviousEditBlock();
        if (oneLine)
            end = blankLineBreaks(cursor, start, end);
        if (maxLength > 0 && length() > maxLength) {
            // Cut the end of what came in; the text around it stays as it was.
            cursor.setPosition(qMax(start, end - (length() - maxLength)));
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            if (length() > maxLength) {
                cursor.setPosition(maxLength);
                cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
        }
        cursor.endEditBlock();
    }

    // Each run of line breaks in [start, end) becomes one blank; the new end.
    int blankLineBreaks(QTextCursor &cursor, int start, int end)
    {
        for (int at = start; at < end; ++at) {
            if (!isLineBreak(m_document->characterAt(at)))
                continue;
            int past = at;
            while (past < end && isLineBreak(m_document->characterAt(past)))
                ++past;
            cursor.setPosition(at);
            cursor.setPosition(past, QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral(" "));
            end -= past - at - 1;
        }
        return end;
    }

    QPlainTextEdit *m_memo;
    QTextDocument *m_document = nullptr;
    int m_start = -1;
    int m_end = -1;
    bool m_busy = false;
};

MemoGuard *guardOf(QPlainTextEdit *memo)
{
    // The guard is found by its name: only MemoGuard gives its objects that name.
    QObject *found = memo->findChild<QObject *>(QStringLiteral("memoGuard"), Qt::FindDirectChildrenOnly);
    return found ? static_cast<MemoGuard *>(found) : new MemoGuard(memo);
}

} // namespace

void limitMemo(QPlainTextEdit *memo, int maxLength)
{
    MemoGuard *guard = guardOf(memo);
    guard->maxLength = maxLength;
    // A text already in the box is held to the new limit at once.
    if (maxLength > 0 && memo->toPlainText().size() > maxLength)
        memo->setPlainText(memo->toPlainText());
}

void keepOnOneLine(QPlainTextEdit *memo, int maxLength)
{
    memo->setProperty(kSingleParagraph, true);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    guardOf(memo)->oneLine = true;
    limitMemo(memo, maxLength);
}

} // namespace ostrivo::ui
