/*
 * Builds the lock dialog and keeps it up until the typed password matches the digest held in the
 * session. Showing it hides the program's other visible windows and remembers each one's place and
 * state. Hiding it puts those windows back and returns focus to the window that was active.
 * m_unlocked is the gate: close and Escape are refused while it is false, and every show sets it
 * false again.
 */
#include "main/shell/TLock.h"

#include "main/data/TDATALAR.h"
#include "shared/text/Md5.h"
#include "shared/ui/Msg.h"

#include "shared/ui/Placement.h"

#include "main/ui/Controls.h"
#include "shared/ui/Desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace ostrivo {

TLock::TLock(TDATALAR &data, QWidget *parent) : QDialog(parent), m_data(data)
{
    setObjectName(QStringLiteral("Lock"));
    setWindowTitle(QStringLiteral("Yazılım Kilit Formu:"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    auto *line1 = new QLabel(QStringLiteral("Yazılım Kullanıcı Tarafından kilitlenmiş..."), this);
    line1->setObjectName(QStringLiteral("Label1"));
    QFont bold = line1->font();
    bold.setBold(true);
    line1->setFont(bold);
    auto *line2 = new QLabel(QStringLiteral("Geri Dönüş İçin Kullanıcı Parolanızı Giriniz..."), this);
    line2->setObjectName(QStringLiteral("Label2"));

    m_password = ui::passwordBox(this, "S", 30, 30);

    auto *ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    auto *end = new QPushButton(QStringLiteral("Sonlandır"), this);
    end->setObjectName(QStringLiteral("Button2"));
    end->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TLock::tryUnlock);
    connect(end, &QPushButton::clicked, this, &TLock::terminateProgram);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(end);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 12);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(line1, 0, 1);
    grid->addWidget(line2, 1, 1);
    grid->addWidget(m_password, 2, 1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // At least 420 pixels wide at the layout's own height, and fixed so the lock cannot be
    // resized.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void TLock::showEvent(QShowEvent *event)
{
    // Cleared on every show, so the same dialog locks again when it is reused.
    m_unlocked = false;
    ui::centreOnScreen(this);
    m_password->setFocus();
    QDialog::showEvent(event);
    // Only a show the program asked for hides the other windows; spontaneous show events sent by
    // the window system leave them as they are.
    if (!event->spontaneous())
        hideOtherWindows();
}

void TLock::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        showHiddenWindows();
}

void TLock::hideOtherWindows()
{
    m_active = QApplication::activeWindow();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // The lock itself, windows already hidden, popups and tooltips are skipped, so only
        // windows the user could see are recorded and later shown again.
        if (window == this || !window->isVisible() || type == Qt::Popup || type == Qt::ToolTip)
            continue;
        m_hidden.append({window, window->geometry(), window->windowState()});
        window->hide();
    }
    activateWindow();
}

void TLock::showHiddenWindows()
{
    // Only the right password (or the end of the program) takes the lock away.
    const QList<HiddenWindow> hidden = std::exchange(m_hidden, {});
    for (const HiddenWindow &w : hidden) {
        // The QPointer is null for a window destroyed while the lock was up, and that window is
        // skipped.
        if (!w.window)
            continue;
        // Geometry is set first and then the saved state, so a window hidden while maximised or
        // minimised comes back that way.
        w.window->setGeometry(w.geometry);
        w.window->setWindowState(w.states);
        w.window->show();
    }
    if (m_active && m_active->isVisible()) {
        m_active->raise();
        m_active->activateWindow();
    }
}

void TLock::tryUnlock()
{
    if (MD5Hex(m_password->text()) == m_data.session.user.passDigest) {
        // Set so that isUnlocked() reports true once accept() has hidden the dialog and restored
        // the windows.
        m_unlocked = true;
        accept();
        return;
    }
    // A wrong password empties the box and keeps the dialog up.
    m_password->clear();
    // Stays red until the window is gone, as a reminder of the failed try.
    QPalette wrong = m_password->palette();
    wrong.setColor(QPalette::Base, Qt::red);
    m_password->setPalette(wrong);
    m_password->setFocus();
}

void TLock::terminateProgram()
{
    m_password->setFocus();
    const bool confirmed =
        ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Yazılım TAMAMEN Sonlandırılacak.\r\n\r\nDevam Edilsin mi?")),
                     QStringLiteral("Dİkkat"), ui::MsgIcon::Warning, ui::MsgAnswer::No);
    if (!confirmed)
        return;
    // The connection is closed before the program end is asked for; m_unlocked then lets the
    // dialog close as it would after the right password.
    m_data.database().close();
    m_unlocked = true;
    ui::Desktop::endProgram(0);
    accept();
}

void TLock::closeEvent(QCloseEvent *event)
{
    // The title bar's close button does nothing while the screen is locked.
    if (m_unlocked)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TLock::reject()
{
    if (m_unlocked)
        QDialog::reject();
}

} // namespace ostrivo
