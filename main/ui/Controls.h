#pragma once
// Small builders for controls that many windows make the same way.
#include <QString>

class QLineEdit;
class QWidget;

namespace ostrivo::ui {

// A text box named `objectName`, about `widthChars` characters wide.
QLineEdit *textBox(QWidget *parent, const char *objectName, int widthChars, int maxLength = 0);
// The same, showing "*" for every character.
QLineEdit *passwordBox(QWidget *parent, const char *objectName, int widthChars);

// Centres a borderless notice on the screen and puts it on screen at once,
// before the caller blocks the event loop with its work.
void showCentredNow(QWidget *notice);

} // namespace ostrivo::ui
