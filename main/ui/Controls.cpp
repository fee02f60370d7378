/*
 * Builds text boxes, password boxes and buttons pressed by keys in the way the windows share, and
 * lays out small form dialogs.
 */
#include "main/ui/Controls.h"


#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace ostrivo::ui {

void layOutFormDialog(QWidget *dialog, QFormLayout *form,
                      std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(row);
    // With a fixed size the dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit *textBox(QWidget *parent, const char *objectName, int widthChars, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    // Minimum width is the average character width times widthChars: at 7 px and 20 characters the
    // box is at least 140 px wide.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * widthChars);
    // A maxLength of 0 or less keeps the line edit's default maximum.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

void showStars(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    // The style's own mask character is a dot; the windows show "*".
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

QLineEdit *passwordBox(QWidget *parent, const char *objectName, int widthChars, int maxLength)
{
    QLineEdit *edit = textBox(parent, objectName, widthChars, maxLength);
    showStars(edit);
    return edit;
}

QPushButton *keyButton(QWidget *window, const char *objectName, const QString &caption,
                       const QKeySequence &key)
{
    auto *button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(objectName));
    // Not auto-default, so Enter in a dialog does not press it.
    button->setAutoDefault(false);
    pressWithKey(window, button, key);
    return button;
}

void pressWithKey(QWidget *window, QAbstractButton *button, const QKeySequence &key)
{
    // An empty key makes no shortcut. The shortcut is a child of the window and is deleted with
    // it, and click() does nothing on a disabled button.
    if (!key.isEmpty())
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, button,
                         &QAbstractButton::click);
}


} // namespace ostrivo::ui
