#pragma once
// Sends a document by e-mail the desktop's way: the PDF is written into a
// private folder (MailFolder) and `xdg-email` opens a new message in the
// person's mail program with the PDF attached, the company's address as the
// recipient when it holds a valid one, the subject "Teklif 12.40 – FİRMA" and a
// short body naming the document. Nothing is sent until the person presses
// send there. A failure comes back with a message that gives the PDF's path,
// so the file can be attached by hand.
#include "report/model/ReportDocument.h"
#include "report/layout/PageModel.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace ostrivo::report {

class MailFolder;

// A stored e-mail value as one plain address, or nothing: an address goes onto
// a command line, so only the common form passes (no blanks, no list, nothing
// that begins with "-").
std::optional<QString> mailAddress(const QString &stored);

struct MailDraft {
    QString subject;    // documentTitle(): "Teklif 12.40 – FİRMA"
    QString body;
    QString recipient;  // empty when the company has no valid address
};
MailDraft mailDraft(const ReportDocument &document);

// xdg-email's arguments, one list entry each: never through a shell.
QStringList mailArguments(const MailDraft &draft, const QString &pdfPath);

struct MailOutcome {
    bool ok = false;
    QString pdfPath;  // empty when no PDF could be written
    QString message;  // for the person: what happened and where the PDF is
};

struct MailOptions {
    // How long xdg-email may take: some mail programs keep it running until
    // they close. When it is still running after this, the message is open.
    std::chrono::milliseconds wait{10000};
};

// Writes the PDF into `folder` and hands it to the mail program.
MailOutcome mailDocument(const ReportDocument &document, const LaidOutReport &report,
                         MailFolder &folder, const MailOptions &options = {});

// The message a failed mail shows: the reason and the PDF's path.
QString mailFailureMessage(const QString &reason, const QString &pdfPath);

} // namespace ostrivo::report
