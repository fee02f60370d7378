#include "shared/ui/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace ostrivo::ui {

namespace {

const QStringList kDatabasePatterns = {
    QStringLiteral("*.sqlite"), QStringLiteral("*.sqlite-wal"), QStringLiteral("*.sqlite-shm"),
    QStringLiteral("*.sqlite-journal")};

// Icons and type texts from the name alone. Qt's own provider asks the MIME
// database for the file's type, which reads the first bytes of every file
// whose name does not settle it (a database's -wal and -shm among them).
class NameOnlyIcons final : public QFileIconProvider {
public:
    NameOnlyIcons() : m_folder(QFileIconProvider::icon(Folder)), m_file(QFileIconProvider::icon(File)) {}

    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override { return info.isDir() ? m_folder : m_file; }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Klasör");
        const QMimeType mime = m_mimes.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QIcon m_folder, m_file;
    QMimeDatabase m_mimes;
};

// One for the whole run: a dialog's model asks its provider from a thread of
// its own until the model's last moment, after the dialog's own members are
// gone, so the provider must outlive every dialog. Made in the GUI thread at
// the first chooser, never freed.
NameOnlyIcons *nameOnlyIcons()
{
    static auto *icons = new NameOnlyIcons;
    return icons;
}

// Leaves the database's files out of the list, so no chooser offers one to
// open, to read or to be written over by an export.
class WithoutDatabaseFiles final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QModelIndex index = files->index(row, 0, parent);
        return files->isDir(index) || !isDatabaseFileName(files->fileName(index));
    }
};

// The first "*.ext" of a filter entry: "MS Excel (*.xlsx)" gives "xlsx".
QString suffixOf(const QString &filterEntry)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filterEntry).captured(1);
}

} // namespace

bool isDatabaseFileName(const QString &name)
{
    return QDir::match(kDatabasePatterns, name);
}

QString chooserStart(const QString &start)
{
    if (start.isEmpty())
        return start;
    const QFileInfo info(start);
    const bool isFolder = info.isDir();
    const QDir folder = isFolder ? QDir(start) : info.absoluteDir();
    // Names only: listing a folder reads no file.
    if (folder.entryList(kDatabasePatterns, QDir::Files | QDir::Hidden).isEmpty())
        return start;
    const QString parent = QFileInfo(folder.absolutePath()).absolutePath();
    return isFolder ? parent : QDir(parent).filePath(info.fileName());
}

std::unique_ptr<QFileDialog> makeFileDialog(QWidget *parent, const FileRequest &request)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.caption,
                                                chooserStart(request.startFolder),
                                                request.filter);
    // A native dialog would type the files itself, by their contents.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(nameOnlyIcons());
    dialog->setProxyModel(new WithoutDatabaseFiles(dialog.get()));
    switch (request.kind) {
    case FileRequest::Kind::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case FileRequest::Kind::SaveFile: {
        // A name typed without an ending gets the ending of the chosen filter entry.
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        QFileDialog *d = dialog.get();
        d->setDefaultSuffix(suffixOf(d->selectedNameFilter()));
        QObject::connect(d, &QFileDialog::filterSelected, d,
                         [d](const QString &entry) { d->setDefaultSuffix(suffixOf(entry)); });
        break;
    }
    case FileRequest::Kind::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    return dialog;
}

} // namespace ostrivo::ui
