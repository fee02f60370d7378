#pragma once
// Rapor --pdf FILE: the same run as the window's, without any window. The
// request is taken as usual and the document is written to FILE as a PDF.
// Exit code 0 on success; 1 when nothing was written (the reason is in
// ReportLog.txt, except for a program folder without ayarlar.ini or rp1.rtm);
// 2 for a command line without a file.
//
// Rapor --mail: the same run, the document e-mailed as the preview's
// "E-posta ile Gönder" does (DocumentMail.h). Exit code 0 when the mail
// program has the message; 1 otherwise, with the reason and the PDF's path.
#include <QString>
#include <QStringList>

namespace ostrivo::report {

struct PdfCommandOutcome {
    int exitCode = 0;
    QString line;  // one line for the terminal
};

bool isPdfCommand(const QStringList &arguments);
bool isMailCommand(const QStringList &arguments);

// Runs the `--pdf` or `--mail` command `arguments` hold, in a running
// QGuiApplication with the program's locale set. Loads the program's fonts
// itself.
PdfCommandOutcome runWindowlessCommand(const QStringList &arguments);

} // namespace ostrivo::report
