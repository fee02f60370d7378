#pragma once
// Rapor's main window: empty, and its first showing runs the report. The
// preview is shown modally on top of it; when the preview closes, or the run
// fails (see ReportRun.h), the program ends.
#include <QWidget>

namespace ostrivo::report {

class Trapor_formu : public QWidget {
    Q_OBJECT
public:
    explicit Trapor_formu(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void runReport();

    bool m_started = false;
};

} // namespace ostrivo::report
