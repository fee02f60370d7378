#pragma once
// Value prompt: the caller puts the old text into Memo1, shows the prompt
// modally and takes Memo1's text only when isAccepted() is true.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace ostrivo {

class Tedit_value : public QDialog {
    Q_OBJECT
public:
    explicit Tedit_value(QWidget *parent = nullptr);

    void setText(const QString &text);
    // The most characters the value may have (the size of the column it goes to).
    void setMaxLength(int maxLength);
    QString text() const;
    // Set by "Kaydet [F2]"; false again each time the prompt is shown.
    bool isAccepted() const { return m_accepted; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();
    // F2 saves, F12 closes. True when the key was used.
    bool handleKey(QKeyEvent *event);

    QPlainTextEdit *m_memo;
    bool m_accepted = false;
};

} // namespace ostrivo
