#include "report/Trapor_formu.h"

#include "report/ReportRun.h"
#include "report/Trepprewxp.h"
#include "shared/ui/Desktop.h"

#include <QTimer>

namespace ostrivo::report {

Trapor_formu::Trapor_formu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rapor_formu"));
    setWindowTitle(QStringLiteral("rapor_formu"));
    resize(157, 183);
}

void Trapor_formu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // Once the window is on the screen.
    QTimer::singleShot(0, this, &Trapor_formu::runReport);
}

void Trapor_formu::runReport()
{
    const PreparedReport prepared = prepareReport();
    if (prepared.ready()) {
        Trepprewxp preview(this);
        preview.bindReport(prepared.document);
        preview.exec();
    }
    ui::Desktop::endProgram(prepared.ready() ? 0 : 1);
}

} // namespace ostrivo::report
