#pragma once
// A memo box that wraps its text over several lines but holds no line break
// (addresses): it is marked as a single paragraph, so that Enter moves to the
// next control where the window has Enter as Tab (EnterAsTab); pasted line
// breaks become blanks, and the text is cut at maxLength characters (0: no limit).
class QPlainTextEdit;

namespace ostrivo::ui {

void keepOnOneLine(QPlainTextEdit *memo, int maxLength = 0);

} // namespace ostrivo::ui
