// One program writing the shared settings file, for the test of two writers
// at once: writes KEY=1 up to KEY=COUNT into SECTION of the file at PATH, one
// write each, as fast as it can.
//
//   ostrivo_ini_writer PATH SECTION KEY COUNT
//
// Exit code 0 when every write succeeded, 1 at the first that failed.
#include "shared/ini/IniFile.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    ostrivo::IniFile ini(args.at(1));
    const int count = args.at(4).toInt();
    for (int i = 1; i <= count; ++i) {
        if (!ini.writeInteger(args.at(2), args.at(3), i))
            return 1;
    }
    return 0;
}
