/*
 * Routes every desktop action through one file-level responder pointer. When a responder is set,
 * each call goes to it alone; otherwise choosers use makeFileDialog and the rest call Qt's
 * desktop, process and application functions. The pointer is read at each call, so setting or
 * clearing it takes effect at once.
 */
#include "shared/ui/Desktop.h"

#include "shared/ui/FileChooser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>

namespace ostrivo::ui {

namespace {

DesktopResponder *g_responder = nullptr;

QString choose(QWidget *parent, const FileRequest &request)
{
    if (g_responder)
        return g_responder->choose(request);
    const auto dialog = makeFileDialog(parent, request);
    // The dialog runs modally; a cancel gives an empty string, and so does value(0) on an empty
    // selection.
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    return dialog->selectedFiles().value(0);
}

} // namespace

void setDesktopResponder(DesktopResponder *responder)
{
    // Stores the pointer only; the responder has to stay alive until nullptr is passed here.
    g_responder = responder;
}

namespace Desktop {

QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &startFolder,
                       const QString &filter)
{
    return choose(parent, {FileRequest::Kind::OpenFile, caption, startFolder, filter});
}

QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &startFolder,
                       const QString &filter)
{
    return choose(parent, {FileRequest::Kind::SaveFile, caption, startFolder, filter});
}

QString chooseFolder(QWidget *parent, const QString &caption, const QString &startFolder)
{
    return choose(parent, {FileRequest::Kind::Folder, caption, startFolder, QString()});
}

bool openUrl(const QUrl &url)
{
    if (g_responder)
        return g_responder->openUrl(url);
    return QDesktopServices::openUrl(url);
}

bool startDetached(const QString &program, const QStringList &arguments, const QString &folder)
{
    if (g_responder)
        return g_responder->startDetached(program, arguments, folder);
    return QProcess::startDetached(program, arguments, folder);
}

void endProgram(int code)
{
    if (g_responder) {
        g_responder->endProgram(code);
        return;
    }
    QCoreApplication::exit(code);
}

} // namespace Desktop

} // namespace ostrivo::ui
