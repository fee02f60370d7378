/*
 * Edits an existing user's name and, when asked for, the password through UserAccounts. setUser
 * supplies the row key, name and stored digest. save packs the boxes into a UserChangeInput and
 * sends it to the account helper. The AccountOutcome it gets back picks the message, which boxes
 * to clear or focus, and whether the window closes. The three password boxes and their labels are
 * enabled only while the change box is ticked, and every showing the program asks for resets that
 * box to unticked.
 */
#include "main/shell/Tedit_User.h"

#include "main/shell/Tnew_user.h"
#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/ColumnLimits.h"
#include "main/ui/Controls.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace ostrivo {

Tedit_User::Tedit_User(TDATALAR &data, QWidget *parent)
    : QDialog(parent), m_accounts(data.database(), data.session)
{
    setObjectName(QStringLiteral("edit_User"));
    setWindowTitle(QStringLiteral("Kullanıcı Bilgi Düzenle"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_userName = ui::textBox(this, "USERNAME", 26);
    ui::limitToColumn(m_userName, QStringLiteral("Users"), QStringLiteral("USERNAME"));
    m_change = new QCheckBox(QStringLiteral("Kullanıcı Şifresini Değiştir"), this);
    m_change->setObjectName(QStringLiteral("chkx"));
    m_oldPass = ui::passwordBox(this, "old_USERPASS", 26);
    m_userPass = ui::passwordBox(this, "USERPASS", 26);
    m_confirm = ui::passwordBox(this, "CUSERPASS", 26);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adınız"), m_userName);
    form->addRow(QString(), m_change);
    const QList<QPair<QString, QLineEdit *>> passRows = {
        {QStringLiteral("Eski Parolanız"), m_oldPass},
        {QStringLiteral("Yeni Parolanız"), m_userPass},
        {QStringLiteral("Yeni Parola Onay"), m_confirm}};
    for (const auto &[caption, edit] : passRows) {
        auto *label = new QLabel(caption, this);
        // Each label is linked to its box and collected in m_passLabels, so labels grey out
        // together with their boxes.
        label->setBuddy(edit);
        m_passLabels << label;
        form->addRow(label, edit);
    }

    QPushButton *saveButton =
        ui::keyButton(this, "Button1", QStringLiteral("Güncelle [F2]"), Qt::Key_F2);
    QPushButton *cancel = ui::keyButton(this, "Button2", QStringLiteral("Vazgeç [F12]"), Qt::Key_F12);
    connect(saveButton, &QPushButton::clicked, this, &Tedit_User::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The box is connected on clicked, not toggled: only a user's click runs this, so showEvent's
    // setChecked(false) does not, which is why showEvent disables the boxes itself.
    connect(m_change, &QCheckBox::clicked, this, [this](bool checked) {
        setPasswordBoxesEnabled(checked);
        if (checked)
            m_oldPass->setFocus();
    });

    ui::layOutFormDialog(this, form, {saveButton, cancel});
    // The boxes start disabled to match the unticked change box.
    setPasswordBoxesEnabled(false);
    ui::EnterAsTab::install(this);
}

void Tedit_User::setUser(int rid, const QString &name, const QString &storedDigest)
{
    m_rid = rid;
    m_storedDigest = storedDigest;
    m_userName->setText(name);
}

void Tedit_User::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring after a minimise. Skipping
    // them keeps what the user typed; only shows the program asks for reset the form.
    if (event->spontaneous())
        return;
    setPasswordBoxesEnabled(false);
    m_change->setChecked(false);
    m_userName->setFocus();
}

void Tedit_User::setPasswordBoxesEnabled(bool enabled)
{
    for (QWidget *widget : {static_cast<QWidget *>(m_oldPass), static_cast<QWidget *>(m_userPass),
                            static_cast<QWidget *>(m_confirm)})
        widget->setEnabled(enabled);
    for (QLabel *label : m_passLabels)
        label->setEnabled(enabled);
}

void Tedit_User::save()
{
    UserChangeInput input;
    input.rid = m_rid;
    input.storedDigest = m_storedDigest;
    input.name = m_userName->text();
    input.changePassword = m_change->isChecked();
    input.oldPassword = m_oldPass->text();
    input.password = m_userPass->text();
    input.confirmation = m_confirm->text();
    const AccountResult result = m_accounts.change(input);
    // Any name the account helper returns replaces the box text, on failure as well, so the box
    // shows the name the outcome refers to.
    if (!result.name.isEmpty())
        m_userName->setText(result.name);
    switch (result.outcome) {
    case AccountOutcome::NameEmpty:
        ui::Msg::warn(ui::lineBreakFirst(Tnew_user::nameEmptyText()));
        m_userName->setFocus();
        return;
    case AccountOutcome::PasswordsDiffer:
        ui::Msg::warn(ui::lineBreakFirst(Tnew_user::passwordsDifferText()));
        m_userPass->setFocus();
        // All three password boxes are cleared, the old one too, so the user retypes the whole
        // set.
        m_userPass->clear();
        m_confirm->clear();
        m_oldPass->clear();
        return;
    case AccountOutcome::OldPasswordWrong:
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Eski parola yanlış!")));
        // Only the old password is cleared; the new password and its confirmation stay.
        m_oldPass->clear();
        m_oldPass->setFocus();
        return;
    case AccountOutcome::NameTaken:
        ui::Msg::warn(ui::lineBreakFirst(Tnew_user::nameTakenText()));
        m_userName->setFocus();
        return;
    case AccountOutcome::Done:
        ui::Msg::info(
            ui::lineBreakFirst(QStringLiteral("Kullanıcı bilgileri değiştirildi : ") + result.name),
            QStringLiteral("Dikkat"));
        accept();
        return;
    case AccountOutcome::Vanished:
        ui::Msg::warn(ui::lineBreakFirst(Tnew_user::vanishedText()));
        // The row no longer exists, so the window closes as cancelled instead of staying on that
        // user.
        reject();
        return;
    case AccountOutcome::CheckFailed:
        // The tag differs from the write failure's, so a report shows which step failed; save
        // returns without closing.
        ReportHelperFailure(QStringLiteral("SQLFILTER3"), result.error);  // nothing written
        return;
    case AccountOutcome::WriteFailed:
        ReportHelperFailure(QStringLiteral("edit_User"), result.error);  // the window stays
        return;
    }
}

} // namespace ostrivo
