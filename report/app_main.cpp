// Rapor: print preview, printing and PDF of one document.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("Rapor"));
    window.setWindowTitle(QStringLiteral("Rapor"));
    window.show();
    return app.exec();
}
