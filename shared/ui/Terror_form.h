#pragma once
// The error window: a tag naming the failing operation and the message text.
#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace ostrivo::ui {

class Terror_form : public QDialog {
    Q_OBJECT
public:
    explicit Terror_form(QWidget *parent = nullptr);
    // Fills the window and shows it modally.
    void showReport(const QString &tag, const QString &text);

private:
    QLabel *m_messageType;
    QPlainTextEdit *m_errorMsg;
};

} // namespace ostrivo::ui
