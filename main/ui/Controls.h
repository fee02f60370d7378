#pragma once
// Small builders for controls that many windows make the same way.
#include <QKeySequence>
#include <QString>
#include <initializer_list>

class QAbstractButton;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ostrivo::ui {

// A text box named `objectName`, about `widthChars` characters wide.
QLineEdit *textBox(QWidget *parent, const char *objectName, int widthChars, int maxLength = 0);
// The same, showing "*" for every character.
QLineEdit *passwordBox(QWidget *parent, const char *objectName, int widthChars, int maxLength = 0);
// Shows "*" for every character of an existing box.
void showStars(QLineEdit *edit);

// A push button whose key (F2, F12 ...) presses it anywhere in `window`. It
// never becomes the default button, so Enter keeps moving the focus.
QPushButton *keyButton(QWidget *window, const char *objectName, const QString &caption,
                       const QKeySequence &key);
// The same for a button made elsewhere (a Designer form): `key` presses it
// anywhere in `window`.
void pressWithKey(QWidget *window, QAbstractButton *button, const QKeySequence &key);

// Lays a small dialog out as its form above a row of buttons on the right, at
// the form's own size.
void layOutFormDialog(QWidget *dialog, QFormLayout *form,
                      std::initializer_list<QPushButton *> buttons);


} // namespace ostrivo::ui
