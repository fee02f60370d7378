#pragma once
// Memo boxes bound to a text column.
//
// limitMemo: the box holds at most maxLength characters, the way a line edit
// does: what is typed or pasted past the limit is cut where it was inserted;
// the text already there keeps its order and the cursor stays where the typing
// left it. A longer text put in by the program is cut at the limit.
//
// keepOnOneLine: a memo box that wraps its text over several lines but holds no
// line break (addresses): it is marked as a single paragraph, so that Enter
// moves to the next control where the window has Enter as Tab (EnterAsTab);
// pasted line breaks become blanks; maxLength as limitMemo (0: no limit).
class QPlainTextEdit;

namespace ostrivo::ui {

void limitMemo(QPlainTextEdit *memo, int maxLength);
void keepOnOneLine(QPlainTextEdit *memo, int maxLength = 0);

} // namespace ostrivo::ui
