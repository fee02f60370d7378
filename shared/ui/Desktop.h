#pragma once
// The one way the programs reach the desktop: file and folder choosers,
// opening a link or a file with the program registered for it, starting a
// program without waiting, and ending this program. Beside the message facade
// (Msg.h), and answered by the same recording stand-in in tests, so no test
// opens a dialog, a browser or another program.
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace ostrivo::ui {

struct FileRequest {
    enum class Kind { OpenFile, SaveFile, Folder };
    Kind kind = Kind::OpenFile;
    QString caption;
    QString startFolder;
    QString filter;  // "Bitmaps (*.bmp);;..."; empty for folders
};

class DesktopResponder {
public:
    virtual ~DesktopResponder() = default;
    // The chosen path; "" when cancelled.
    virtual QString choose(const FileRequest &request) = 0;
    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &folder) = 0;
    virtual void endProgram(int code) = 0;
};

// Replaces the real desktop (nullptr restores it). The caller keeps ownership.
void setDesktopResponder(DesktopResponder *responder);

namespace Desktop {
QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &startFolder,
                       const QString &filter);
QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &startFolder,
                       const QString &filter);
QString chooseFolder(QWidget *parent, const QString &caption, const QString &startFolder);
// A web link, or a local file opened with the program registered for it.
bool openUrl(const QUrl &url);
// Starts a program and returns at once; false when it could not be started.
bool startDetached(const QString &program, const QStringList &arguments, const QString &folder);
// Leaves every event loop with `code`: the program ends without further questions.
void endProgram(int code);
} // namespace Desktop

} // namespace ostrivo::ui
