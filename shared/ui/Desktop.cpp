#include "shared/ui/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>

namespace ostrivo::ui {

namespace {

DesktopResponder *g_responder = nullptr;

// The first "*.ext" of a filter entry: "MS Excel (*.xlsx)" gives "xlsx".
QString suffixOf(const QString &filterEntry)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filterEntry).captured(1);
}

// A name typed without an ending gets the ending of the chosen filter entry.
QString chooseSaveFile(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(parent, request.caption, request.startFolder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &entry) { dialog.setDefaultSuffix(suffixOf(entry)); });
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString choose(QWidget *parent, const FileRequest &request)
{
    if (g_responder)
        return g_responder->choose(request);
    switch (request.kind) {
    case FileRequest::Kind::OpenFile:
        return QFileDialog::getOpenFileName(parent, request.caption, request.startFolder,
                                            request.filter);
    case FileRequest::Kind::SaveFile:
        return chooseSaveFile(parent, request);
    case FileRequest::Kind::Folder:
        return QFileDialog::getExistingDirectory(parent, request.caption, request.startFolder);
    }
    return QString();
}

} // namespace

void setDesktopResponder(DesktopResponder *responder)
{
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
