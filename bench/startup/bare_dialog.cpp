// The floor of the start-up benchmark: a Qt program that shows nothing but a
// dialog with two line edits, titled as the sign-in window.
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Sistem Girişi :"));
    auto *form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Kullanıcı Adınız"), new QLineEdit(&dialog));
    form->addRow(QStringLiteral("Kullanıcı Parolanız"), new QLineEdit(&dialog));
    return dialog.exec();
}
