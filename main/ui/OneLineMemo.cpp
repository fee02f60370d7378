#include "main/ui/OneLineMemo.h"

#include "shared/ui/EnterAsTab.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace ostrivo::ui {

namespace {

void tidy(QPlainTextEdit *memo, int maxLength)
{
    const QString text = memo->toPlainText();
    QString kept = text;
    kept.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar lineBreak :
         {QChar(u'\n'), QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        kept.replace(lineBreak, QLatin1Char(' '));
    if (maxLength > 0 && kept.size() > maxLength)
        kept.truncate(maxLength);
    if (kept == text)
        return;
    const int position = qMin(memo->textCursor().position(), int(kept.size()));
    memo->setPlainText(kept);
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(position);
    memo->setTextCursor(cursor);
}

} // namespace

void keepOnOneLine(QPlainTextEdit *memo, int maxLength)
{
    memo->setProperty(kSingleParagraph, true);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                     [memo, maxLength] { tidy(memo, maxLength); });
}

} // namespace ostrivo::ui
