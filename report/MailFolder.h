#pragma once
// The private folder an e-mailed PDF is written into: made under the system's
// temporary folder, readable by its owner only (0700, the PDF 0600). A folder
// whose PDF was never handed on is removed with the object; one whose PDF went
// to the mail program, or whose path the person was shown, stays while this
// run lasts (the mail program reads the file when it sends, possibly after
// Rapor has ended) and is swept at the next start of Rapor.
#include <QString>
#include <memory>

class QTemporaryDir;

namespace ostrivo::report {

class MailFolder {
public:
    MailFolder();
    ~MailFolder();
    MailFolder(const MailFolder &) = delete;
    MailFolder &operator=(const MailFolder &) = delete;

    // False when the folder could not be made; error() says why.
    bool isValid() const;
    QString error() const;
    QString path() const;
    QString filePath(const QString &name) const;
    // The PDF in it has been handed on: keep it until the next start.
    void keep();

    // Removes the folders earlier runs of this user left behind, except those
    // of a Rapor still running. Returns how many were removed.
    static int sweepLeftovers();
    // "ostrivo-posta-": how the folders' names begin, in the temporary folder.
    static QString namePrefix();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

} // namespace ostrivo::report
