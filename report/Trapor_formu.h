#pragma once
// Rapor's run. It has no window of its own: start() runs the report once the
// event loop turns, the preview is shown modally, and when it closes, or the
// run fails (see ReportRun.h), the program ends. A failure after a person asked
// to print is shown in a message as well as written to the log.
#include <QObject>

namespace ostrivo::report {

class Trapor_formu : public QObject {
    Q_OBJECT
public:
    explicit Trapor_formu(QObject *parent = nullptr);

    void start();

private:
    void runReport();

    bool m_started = false;
};

// The message shown when a requested document cannot be printed.
QString printFailureMessage(const QString &reason);

} // namespace ostrivo::report
