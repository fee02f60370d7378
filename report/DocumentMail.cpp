#include "report/DocumentMail.h"

#include "report/MailFolder.h"
#include "report/ReportLog.h"
#include "report/render/PagePainter.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace ostrivo::report {

namespace {

// xdg-email's own exit code for "no mail program for this desktop".
constexpr int kNoMailProgram = 3;

// Runs xdg-email and waits for its answer; an empty text means the message is
// open in the mail program.
QString runXdgEmail(const QStringList &arguments, std::chrono::milliseconds wait)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return QStringLiteral("xdg-email bulunamadı (xdg-utils paketi kurulu değil).");
    // Not parented and not deleted while running: destroying a QProcess ends
    // its program, and some mail programs stay children of xdg-email.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    // The mail program may inherit these and outlive us: no pipes.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        const QString error = process->errorString();
        delete process;
        return QStringLiteral("xdg-email başlatılamadı: ") + error;
    }
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    if (process->state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return {};
    }
    const bool crashed = process->exitStatus() != QProcess::NormalExit;
    const int code = process->exitCode();
    delete process;
    if (!crashed && code == 0)
        return {};
    if (!crashed && code == kNoMailProgram)
        return QStringLiteral("Bu masaüstünde e-posta programı bulunamadı.");
    return crashed ? QStringLiteral("E-posta programı açılamadı (xdg-email yarıda kesildi).")
                   : QStringLiteral("E-posta programı açılamadı (xdg-email çıkış kodu %1).")
                         .arg(code);
}

// The failure goes into the report log as one line, as every failure does.
MailOutcome failed(const QString &reason, const QString &pdfPath)
{
    MailOutcome outcome;
    outcome.pdfPath = pdfPath;
    outcome.message = mailFailureMessage(reason, pdfPath);
    WriteReportLog(QString(outcome.message).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    return outcome;
}

} // namespace

std::optional<QString> mailAddress(const QString &stored)
{
    static const QRegularExpression address(QStringLiteral(
        "^[A-Za-z0-9_+][A-Za-z0-9._+-]*@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*\\.[A-Za-z]{2,}$"));
    const QString value = stored.trimmed();
    if (value.size() > 254 || value.contains(QLatin1String(".."))
        || value.contains(QLatin1String(".@")) || !address.match(value).hasMatch())
        return std::nullopt;
    return value;
}

MailDraft mailDraft(const ReportDocument &document)
{
    MailDraft draft;
    draft.subject = documentTitle(document);
    const QString contact = document.ilgili.trimmed();
    draft.body = contact.isEmpty() ? QStringLiteral("Merhaba,")
                                   : QStringLiteral("Sayın %1,").arg(contact);
    draft.body += QStringLiteral("\n\n%1 %2 ekteki PDF dosyasındadır.\n\nSaygılarımızla,")
                      .arg(document.documentCaption, document.documentNumber);
    const QString sender = document.letterheadA.lines[0].trimmed();
    if (!sender.isEmpty())
        draft.body += QLatin1Char('\n') + sender;
    draft.recipient = mailAddress(document.companyEmail).value_or(QString());
    return draft;
}

QStringList mailArguments(const MailDraft &draft, const QString &pdfPath)
{
    // Every text follows its option as a value; the path is absolute and the
    // address was checked, so nothing here can be read as an option.
    QStringList arguments{QStringLiteral("--utf8"),    QStringLiteral("--subject"), draft.subject,
                          QStringLiteral("--body"),    draft.body,
                          QStringLiteral("--attach"),  pdfPath};
    if (!draft.recipient.isEmpty())
        arguments << draft.recipient;
    return arguments;
}

QString mailFailureMessage(const QString &reason, const QString &pdfPath)
{
    QString text = QStringLiteral("E-posta hazırlanamadı.\r\n") + reason;
    if (!pdfPath.isEmpty())
        text += QStringLiteral("\r\n\r\nPDF dosyası: ") + pdfPath
                + QStringLiteral("\r\nDosyayı e-postanıza kendiniz ekleyebilirsiniz.");
    return text;
}

MailOutcome mailDocument(const ReportDocument &document, const LaidOutReport &report,
                         MailFolder &folder, const MailOptions &options)
{
    if (!folder.isValid())
        return failed(QStringLiteral("Geçici klasör açılamadı: ") + folder.error(), QString());
    const QString path = folder.filePath(pdfFileName(report));
    const PaintOutcome written = writePdf(report, path);
    if (!written.ok)
        return failed(QStringLiteral("PDF yazılamadı: ") + written.error, QString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // From here the person has the file: by the mail program or by its path.
    folder.keep();

    const QString failure = runXdgEmail(mailArguments(mailDraft(document), path), options.wait);
    if (!failure.isEmpty())
        return failed(failure, path);
    MailOutcome outcome;
    outcome.ok = true;
    outcome.pdfPath = path;
    outcome.message = QStringLiteral("E-posta programında yeni ileti açıldı.");
    return outcome;
}

} // namespace ostrivo::report
