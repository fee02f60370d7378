// ostrivo-xls-reader PATH LOCALE [MAXROWS]: reads the first sheet of an .xls (readXls)
// and writes it to standard output (encodeSheet). The programs run it as a
// process of its own, so that a damaged file that trips the compound-document
// library ends this process only and the program shows the file as unreadable. It limits
// its memory and processor time and leaves no core dump.
#include "shared/sheet/Workbook.h"

#include <QFile>

#include <glib.h>

#include <cerrno>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool limit(int resource, rlim_t value)
{
    const rlimit bound{value, value};
    return setrlimit(resource, &bound) == 0;
}

bool writeAll(const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(STDOUT_FILENO, at, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!limit(RLIMIT_CORE, 0) || !limit(RLIMIT_AS, rlim_t(2) << 30) || !limit(RLIMIT_CPU, 60)) {
        std::perror("ostrivo-xls-reader: setrlimit");
        return 3;
    }
    // libgsf reports what it finds odd in a damaged file through GLib; the
    // program answers with the reason itself, so those lines are not shown.
    g_log_set_default_handler([](const gchar *, GLogLevelFlags, const gchar *, gpointer) {}, nullptr);
    g_set_printerr_handler([](const gchar *) {});
    if (argc != 3 && argc != 4) {
        std::fputs("usage: ostrivo-xls-reader PATH LOCALE [MAXROWS]\n", stderr);
        return 2;
    }
    using namespace ostrivo::sheet;
    ReadControl control;
    if (argc == 4) {
        bool number = false;
        control.maxRows = QByteArray(argv[3]).toInt(&number);
        if (!number || control.maxRows < 1) {
            std::fputs("ostrivo-xls-reader: MAXROWS is not a positive number\n", stderr);
            return 2;
        }
    }
    const SheetData sheet = detail::readXls(QFile::decodeName(argv[1]),
                                            QLocale(QString::fromUtf8(argv[2])), control);
    return writeAll(detail::encodeSheet(sheet)) ? 0 : 4;
}
