#include "main/shell/Application.h"

#include <QApplication>
#include <QMainWindow>

namespace ostrivo {

int runMainProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("main_form"));
    window.setWindowTitle(QStringLiteral("Norvex v.1.0"));
    window.show();
    return app.exec();
}

} // namespace ostrivo
