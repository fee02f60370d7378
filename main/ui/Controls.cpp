#include "main/ui/Controls.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace ostrivo::ui {

QLineEdit *textBox(QWidget *parent, const char *objectName, int widthChars, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * widthChars);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit *passwordBox(QWidget *parent, const char *objectName, int widthChars)
{
    QLineEdit *edit = textBox(parent, objectName, widthChars);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void showCentredNow(QWidget *notice)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        notice->move(screen->availableGeometry().center() - notice->rect().center());
    notice->show();
    notice->raise();
    notice->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace ostrivo::ui
