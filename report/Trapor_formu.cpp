/*
 * Drives one report run. start queues runReport on the event loop, and runReport prepares the
 * document. A ready document is shown in the modal preview; a failure is shown in a message only
 * after a request was found. Either way the program then ends.
 */
#include "report/Trapor_formu.h"

#include "report/ReportRun.h"
#include "report/Trepprewxp.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"

#include <QTimer>

namespace ostrivo::report {

Trapor_formu::Trapor_formu(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("rapor_formu"));
}

void Trapor_formu::start()
{
    // A second call to start is ignored, so the report runs at most once for each object.
    if (m_started)
        return;
    m_started = true;
    // A zero-delay single shot runs the report once the event loop turns, not inside start.
    QTimer::singleShot(0, this, &Trapor_formu::runReport);
}

QString printFailureMessage(const QString &reason)
{
    return ui::lineBreakFirst(QStringLiteral("Belge yazdırılamadı.\r\n") + reason);
}

void Trapor_formu::runReport()
{
    const PreparedReport prepared = prepareReport();
    if (prepared.ready()) {
        Trepprewxp preview;
        preview.bindReport(prepared.document);
        preview.exec();
    } else if (prepared.requested && prepared.outcome == PreparedReport::Outcome::Failed) {
        ui::Msg::error(printFailureMessage(prepared.failure));
    }
    // The exit code is 0 only for a ready report, even if the preview closed without printing;
    // Silent and Failed both give 1.
    ui::Desktop::endProgram(prepared.ready() ? 0 : 1);
}

} // namespace ostrivo::report
