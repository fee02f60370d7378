#pragma once
// Screen lock: a modal window that stays until the signed-in user types the
// password again. Only the digest kept from the sign-in unlocks it, so a
// password changed since then counts only from the next sign-in.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ostrivo {

class TDATALAR;

class TLock : public QDialog {
    Q_OBJECT
public:
    explicit TLock(TDATALAR &data, QWidget *parent = nullptr);

    bool isUnlocked() const { return m_unlocked; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    void reject() override;  // Escape: refused while locked

private:
    void tryUnlock();
    void terminateProgram();

    TDATALAR &m_data;
    QLineEdit *m_password;
    bool m_unlocked = false;
};

} // namespace ostrivo
