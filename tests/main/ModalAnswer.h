#pragma once
// Answers the next modal window of a test: once one is open, runs `act` on it;
// if it is still open afterwards it is hidden (which ends its exec()) and
// leftOpen is set, so a broken window fails the test instead of hanging it.
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ostrivo::test {

class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget *)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            m_timer.stop();
            seen = modal->metaObject()->className();
            m_act(modal);
            if (modal && modal->isVisible()) {
                leftOpen = true;
                modal->hide();
            }
        });
        m_timer.start();
    }

    QString seen;  // class name of the modal window that opened; empty when none did
    bool leftOpen = false;

private:
    std::function<void(QWidget *)> m_act;
    QTimer m_timer;
};

// While it lives, hides every modal window as soon as it opens (which ends its
// exec()) and records its class name: for tests that run commands whose modal
// windows are not under test.
class ModalDismisser {
public:
    ModalDismisser()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen << modal->metaObject()->className();
                modal->hide();
            }
        });
        m_timer.start();
    }

    QStringList seen;

private:
    QTimer m_timer;
};

} // namespace ostrivo::test
