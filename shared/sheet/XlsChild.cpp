// Starting the .xls reader program and taking its answer.
#include "shared/sheet/Workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace ostrivo::sheet::detail {

namespace {

// The reader limits its own processor time to 60 s; this is the wall-clock
// bound for a reader that waits on something instead.
constexpr int kStartMs = 30'000;
constexpr int kFinishMs = 120'000;
constexpr int kStepMs = 100;

QString reason(const QString &what)
{
    return QStringLiteral("Excel okuyucu program %1 Dosya bozuk olabilir.").arg(what);
}

} // namespace

QString xlsReaderProgram()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QString::fromLatin1(kXlsReaderName));
}

SheetData readXlsInChild(const QString &path, const QLocale &locale, const QString &program,
                         const ReadControl &control)
{
    const QFileInfo reader(program);
    if (!reader.isFile() || !reader.isExecutable())
        return unreadable(QStringLiteral("Excel okuyucu program bulunamadı: %1")
                              .arg(QDir::toNativeSeparators(program)));
    QProcess child;
    child.setProgram(program);
    child.setArguments({path, locale.name(), QString::number(control.maxRows)});
    child.setStandardInputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted(kStartMs))
        return unreadable(QStringLiteral("Excel okuyucu program başlatılamadı: %1")
                              .arg(child.errorString()));
    // Waited for in short steps, so that a cancel ends the reader at once.
    QElapsedTimer waited;
    waited.start();
    while (!child.waitForFinished(kStepMs)) {
        const bool cancelled = control.cancelled();
        if (cancelled || waited.elapsed() > kFinishMs || child.state() == QProcess::NotRunning) {
            child.kill();
            child.waitForFinished();
            return cancelled ? cancelledSheet()
                             : unreadable(reason(QStringLiteral("zamanında bitiremedi.")));
        }
    }
    if (child.exitStatus() == QProcess::CrashExit)
        return unreadable(reason(QStringLiteral("dosyayı okurken durdu.")));
    if (child.exitCode() != 0)
        return unreadable(
            reason(QStringLiteral("hata ile bitti (çıkış kodu %1).").arg(child.exitCode())));
    return decodeSheet(child.readAllStandardOutput());
}

} // namespace ostrivo::sheet::detail
