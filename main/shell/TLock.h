#pragma once
// Screen lock: a modal window that stays until the signed-in user types the
// password again. Only the digest kept from the sign-in unlocks it, so a
// password changed since then counts only from the next sign-in. While it is
// shown every other window of the program is hidden, so nothing can be read
// behind it; the right password shows them again where they were.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>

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
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public slots:
    void reject() override;  // Escape: refused while locked

private:
    void tryUnlock();
    void terminateProgram();
    void hideOtherWindows();
    void showHiddenWindows();

    struct HiddenWindow {
        QPointer<QWidget> window;
        QRect geometry;
        Qt::WindowStates states;
    };

    TDATALAR &m_data;
    QList<HiddenWindow> m_hidden;  // in the order they are shown again
    QPointer<QWidget> m_active;    // the window that had the keys
    QLineEdit *m_password;
    bool m_unlocked = false;
};

} // namespace ostrivo
