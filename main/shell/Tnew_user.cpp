/*
 * Builds the new-user dialog: a name box limited to the Users table's USERNAME column, two
 * password boxes, and F2 and F12 buttons. F2 passes the three texts to UserAccounts::create and
 * turns its outcome into a warning and a focus move, an error report, or acceptance. Only a
 * successful create records the name and closes the dialog with accept. Every other outcome leaves
 * it open with what was typed, except that a password mismatch clears both password boxes.
 */
#include "main/shell/Tnew_user.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/ColumnLimits.h"
#include "main/ui/Controls.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace ostrivo {

// m_accounts is built from data's database and session in the initializer list, so it is ready
// before any button can call createUser.
Tnew_user::Tnew_user(TDATALAR &data, QWidget *parent)
    : QDialog(parent), m_accounts(data.database(), data.session)
{
    setObjectName(QStringLiteral("new_user"));
    setWindowTitle(QStringLiteral("Yeni Kullanıcı Oluştur :"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_userName = ui::textBox(this, "USERNAME", 26);
    ui::limitToColumn(m_userName, QStringLiteral("Users"), QStringLiteral("USERNAME"));
    m_userPass = ui::passwordBox(this, "USERPASS", 26);
    m_confirm = ui::passwordBox(this, "CUSERPASS", 26);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adınız"), m_userName);
    form->addRow(QStringLiteral("Parolanız"), m_userPass);
    form->addRow(QStringLiteral("Parola Onay"), m_confirm);

    QPushButton *createButton =
        ui::keyButton(this, "Button1", QStringLiteral("Oluştur [F2]"), Qt::Key_F2);
    QPushButton *cancel = ui::keyButton(this, "Button2", QStringLiteral("Vazgeç [F12]"), Qt::Key_F12);
    connect(createButton, &QPushButton::clicked, this, &Tnew_user::createUser);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ui::layOutFormDialog(this, form, {createButton, cancel});
    ui::EnterAsTab::install(this);
}

QString Tnew_user::passwordsDifferText()
{
    return QStringLiteral("Parola ve Parola Onay bölümleri aynı bilgileri içermiyor.");
}

QString Tnew_user::nameEmptyText()
{
    return QStringLiteral("Kullanıcı adı boş geçilemez.");
}

QString Tnew_user::vanishedText()
{
    return QStringLiteral("Bu kayıt başka bir kullanıcı tarafından silinmiş.\r\n"
                          "Değişiklikleriniz kaydedilmedi.");
}

QString Tnew_user::nameTakenText()
{
    return QStringLiteral("Kullanıcı adı tanımlı. Girdiğiniz Kullanıcı Adını değiştiriniz.");
}

void Tnew_user::createUser()
{
    // The arguments go in the order name, password, confirmation. A non-empty result.name replaces
    // the typed name before the outcome is handled, so the box shows the name as create returned
    // it even when the create is refused.
    const AccountResult result =
        m_accounts.create({m_userName->text(), m_userPass->text(), m_confirm->text()});
    if (!result.name.isEmpty())
        m_userName->setText(result.name);
    switch (result.outcome) {
    // Only the password boxes are cleared and focused, so both must be typed again while the name
    // is kept.
    case AccountOutcome::PasswordsDiffer:
        ui::Msg::warn(ui::lineBreakFirst(passwordsDifferText()));
        m_userPass->setFocus();
        m_userPass->clear();
        m_confirm->clear();
        return;
    case AccountOutcome::NameEmpty:
        ui::Msg::warn(ui::lineBreakFirst(nameEmptyText()));
        m_userName->setFocus();
        return;
    case AccountOutcome::NameTaken:
        ui::Msg::warn(ui::lineBreakFirst(nameTakenText()));
        m_userName->setFocus();
        return;
    // The name is stored before accept(), so a caller that reads createdName() after exec()
    // returns gets it, as TuserList::newUser does.
    case AccountOutcome::Done:
        m_createdName = result.name;
        ui::Msg::info(ui::lineBreakFirst(QStringLiteral("Kullanıcı Oluşturuldu : ") + result.name),
                      QStringLiteral("Dikkat"));
        accept();
        return;
    // Neither failure branch calls accept or reject, so exec() keeps running and the typed values
    // stay.
    case AccountOutcome::CheckFailed:
        ReportHelperFailure(QStringLiteral("SQLFILTER"), result.error);  // nothing written
        return;
    case AccountOutcome::OldPasswordWrong:
    case AccountOutcome::Vanished:
    case AccountOutcome::WriteFailed:
        ReportHelperFailure(QStringLiteral("NewUser"), result.error);  // the window stays
        return;
    }
}

} // namespace ostrivo
