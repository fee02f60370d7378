// Start-up of Ostrivo: from exec until its sign-in window is mapped on the X
// display, and the program's resident memory then, beside the floor of a bare
// Qt dialog with two line edits (bare_dialog). The two take turns, each
// started afresh, after a warm-up. Ostrivo runs on a program folder of its
// own: a SQLite database made by KZVConfig and the shipped fonts in fonts/,
// as an installation has them. Needs an X display (DISPLAY); `make bench`
// gives it one.
#include "bench/Resident.h"
#include "bench/Spawn.h"
#include "bench/ShippedFonts.h"
#include "bench/Spread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <xcb/xcb.h>

#include <csignal>
#include <functional>
#include <poll.h>

namespace {

constexpr int kRepeats = 9;
const QByteArray kTitle = QStringLiteral("Sistem Girişi :").toUtf8();

struct Start {
    double ms = 0;
    double rssMb = 0;
};

[[noreturn]] void fail(const QString &why)
{
    QTextStream(stderr) << "startup_bench: " << why << Qt::endl;
    std::exit(1);
}

class Display {
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail(QStringLiteral("no X display (DISPLAY)"));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Top-level windows being mapped are reported to the root's listeners.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // Qt writes the title as UTF-8 into _NET_WM_NAME.
        if (auto *atom = xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, 12, "_NET_WM_NAME"), nullptr)) {
            m_name = atom->atom;
            free(atom);
        }
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }

    // Waits until a window titled kTitle is mapped; false after `timeoutMs`.
    // `atMap` runs as soon as a window is mapped, before its title is asked
    // (a round trip during which the program goes on).
    bool waitForTitle(int timeoutMs, const std::function<void()> &atMap)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                free(event);
                if (!mapped)
                    continue;
                atMap();
                if (titleOf(window) == kTitle)
                    return true;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return false;
    }

private:
    QByteArray titleOf(xcb_window_t window)
    {
        auto *reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        QByteArray title;
        if (reply) {
            title = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
            free(reply);
        }
        return title;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_name = XCB_ATOM_WM_NAME;
};

Start startOnce(Display &display, const QString &program, const QStringList &environment)
{
    Start start;
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = ostrivo::bench::spawnProgram(program, {}, environment);
    if (pid < 0)
        fail(QStringLiteral("cannot start ") + program);
    const bool mapped = display.waitForTitle(20000, [&] {
        start.ms = timer.nsecsElapsed() / 1e6;
        start.rssMb = ostrivo::bench::residentKb(pid) / 1024.0;
    });
    kill(pid, SIGKILL);
    ostrivo::bench::waitProgram(pid);
    if (!mapped)
        fail(program + QStringLiteral(" showed no sign-in window"));
    return start;
}

// A program folder as an installation has it, with a SQLite database.
void prepareFolder(const QString &folder, const QString &bin)
{
    QFile ini(QDir(folder).filePath(QStringLiteral("ayarlar.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        fail(QStringLiteral("ayarlar.ini not written"));
    ini.write("[SQLConf]\ncsts=1\ndbengine=SQLite\nudb=Teklif\ndbpath=data\ndformat=YYYY-MM-DD\n");
    ini.close();
    QDir(folder).mkpath(QStringLiteral("data"));
    ostrivo::bench::copyShippedFonts(folder);
    QProcess create;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OSTRIVO_HOME"), folder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    create.setProcessEnvironment(environment);
    create.start(QDir(bin).filePath(QStringLiteral("KZVConfig")), {QStringLiteral("--create-database")});
    if (!create.waitForFinished(120000) || create.exitCode() != 0)
        fail(QStringLiteral("KZVConfig --create-database failed: ") + create.readAllStandardError());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString bin = QCoreApplication::applicationDirPath();
    QTemporaryDir folder;
    prepareFolder(folder.path(), bin);
    Display display;

    const QString ostrivo = QDir(bin).filePath(QStringLiteral("Ostrivo"));
    const QString bare = QDir(bin).filePath(QStringLiteral("bare_dialog"));
    const QStringList ours{QStringLiteral("OSTRIVO_HOME=") + folder.path(),
                           QStringLiteral("QT_QPA_PLATFORM=xcb")};
    const QStringList floor{QStringLiteral("QT_QPA_PLATFORM=xcb")};
    startOnce(display, ostrivo, ours);  // warm-up: the page cache and the font caches
    startOnce(display, bare, floor);
    std::vector<double> oursMs, floorMs, oursMb, floorMb;
    for (int i = 0; i < kRepeats; ++i) {
        const Start o = startOnce(display, ostrivo, ours);
        const Start f = startOnce(display, bare, floor);
        oursMs.push_back(o.ms);
        oursMb.push_back(o.rssMb);
        floorMs.push_back(f.ms);
        floorMb.push_back(f.rssMb);
    }
    out << QStringLiteral("\nStart-up: exec until the sign-in window is mapped, beside a bare dialog "
                          "with two line edits; min / median / max of %1, taking turns\n")
               .arg(kRepeats);
    using namespace ostrivo::bench;
    printAgainstFloor(out, QStringLiteral("Ostrivo to the sign-in window"), spreadOf(oursMs),
                      spreadOf(floorMs), 1.3);
    printAgainstFloor(out, QStringLiteral("its resident memory then"), spreadOf(oursMb),
                      spreadOf(floorMb), 1.2, QStringLiteral("MB"));
    return 0;
}
