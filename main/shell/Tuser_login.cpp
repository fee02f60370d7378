#include "main/shell/Tuser_login.h"

#include "main/shell/Tarabirimdrm.h"
#include "main/shell/Tnew_user.h"
#include "main/shell/ToolbarIcons.h"
#include "main/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ostrivo {

namespace {

const QString kErrorCaption = QStringLiteral("Hata Oluştu");

void showFailure(const QString &message)
{
    ui::Msg::error(QStringLiteral("Hata Oluştu : ") + message, kErrorCaption);
}

void showNotConnected()
{
    ui::Msg::warn(QStringLiteral("Veri tabanı bağlantısı bulunamadı."));
}

} // namespace

Tuser_login::Tuser_login(TDATALAR &data, QWidget *parent)
    : QDialog(parent), m_data(data), m_service(data)
{
    setObjectName(QStringLiteral("user_login"));
    setWindowTitle(QStringLiteral("Sistem Girişi :"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto *icon = new QLabel(this);
    icon->setPixmap(toolbarIcon(ToolbarGlyph::Lock).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_userName = new QLineEdit(this);
    m_userName->setObjectName(QStringLiteral("USERNAME"));
    m_userName->setMaxLength(20);
    m_userPass = new QLineEdit(this);
    m_userPass->setObjectName(QStringLiteral("USERPASS"));
    m_userPass->setEchoMode(QLineEdit::Password);
    for (QLineEdit *edit : {m_userName, m_userPass})
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 28);

    m_signInButton = new QPushButton(QStringLiteral("Giriş [F2]"), this);
    m_signInButton->setObjectName(QStringLiteral("Button1"));
    m_cancelButton = new QPushButton(QStringLiteral("Vazgeç [F12]"), this);
    m_cancelButton->setObjectName(QStringLiteral("Button2"));
    m_scriptButton = new QPushButton(QStringLiteral("SQL"), this);
    m_scriptButton->setObjectName(QStringLiteral("Button3"));
    for (QPushButton *button : {m_signInButton, m_cancelButton, m_scriptButton})
        button->setAutoDefault(false);
    connect(m_signInButton, &QPushButton::clicked, this, &Tuser_login::signIn);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_scriptButton, &QPushButton::clicked, this, &Tuser_login::runUpdateScripts);
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, m_signInButton,
            &QPushButton::click);
    connect(new QShortcut(Qt::Key_F12, this), &QShortcut::activated, m_cancelButton,
            &QPushButton::click);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adınız"), m_userName);
    form->addRow(QStringLiteral("Kullanıcı Parolanız"), m_userPass);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(8);
    top->addLayout(form);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_scriptButton);
    buttons->addStretch();
    buttons->addWidget(m_signInButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_userName, m_userPass);
    setTabOrder(m_userPass, m_signInButton);
    setTabOrder(m_signInButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_scriptButton);
    ui::EnterAsTab::install(this);
    adjustSize();
}

void Tuser_login::setNewUserWindow(Tnew_user *window)
{
    m_newUser = window;
}

void Tuser_login::setStatusBanner(Tarabirimdrm *banner)
{
    m_banner = banner;
}

Tnew_user *Tuser_login::newUserWindow()
{
    if (!m_newUser)
        m_newUser = new Tnew_user(m_data, this);
    return m_newUser;
}

Tarabirimdrm *Tuser_login::statusBanner()
{
    if (!m_banner)
        m_banner = new Tarabirimdrm(this);
    return m_banner;
}

void Tuser_login::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A restore from the task bar is not a new showing.
    if (!event->spontaneous())
        prepare();
}

void Tuser_login::prepare()
{
    m_scriptButton->setVisible(m_service.anyUpdateScript());
    m_signedIn = false;
    const SignInSettings settings = m_service.readSettings();
    if (settings.configured) {
        m_userName->setText(settings.lastUser);
        Tarabirimdrm *banner = statusBanner();
        banner->showMessage(QStringLiteral("Veri tabanı bağlantısı sağlanıyor lütfen bekleyin..."));
        const ConnectResult connection = m_service.connect();
        banner->close();
        switch (connection.outcome) {
        case ConnectOutcome::Connected:
            break;
        case ConnectOutcome::DatabaseMissing:
            ui::Msg::error(QStringLiteral("Belirtilen Veri Tabanı Sistemde Bulunamadı."),
                           kErrorCaption);
            break;
        case ConnectOutcome::Failed:
            showFailure(connection.message);
            break;
        }
    }
    if (!m_userName->text().isEmpty())
        m_userPass->setFocus();
    adjustSize();
}

void Tuser_login::signIn()
{
    m_userName->setFocus();
    const SignInResult result = m_service.signIn(m_userName->text(), m_userPass->text());
    if (!result.userName.isEmpty())
        m_userName->setText(result.userName);
    switch (result.outcome) {
    case SignInOutcome::NotConnected:
        showNotConnected();
        return;
    case SignInOutcome::NoUsers:
        // After the first user is made, "Giriş [F2]" is pressed again.
        if (ui::Msg::ask(ui::lineBreakFirst(
                             QStringLiteral("Tanımlı kullanıcı yok. Tanımlamak ister misiniz?")),
                         QStringLiteral("Dikkat"), ui::MsgIcon::Question, ui::MsgAnswer::Yes))
            newUserWindow()->exec();
        return;
    case SignInOutcome::Refused:
        ui::Msg::warn(
            QStringLiteral("Hatalı Kullanıcı Kullanıcı Adı veya Parolas girişi yapıldı."));
        return;
    case SignInOutcome::Failed:
        showFailure(result.message);
        return;
    case SignInOutcome::SignedIn:
        m_signedIn = true;
        accept();
        return;
    }
}

void Tuser_login::runUpdateScripts()
{
    if (!m_service.connected()) {
        showNotConnected();
        return;
    }
    if (!m_service.allUpdateScripts())
        return;
    if (!ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Devam edilsin mi?")),
                      QStringLiteral("Uyarı"), ui::MsgIcon::Warning))
        return;
    m_scriptButton->setEnabled(false);
    const ScriptResult result = m_service.runUpdateScripts();
    switch (result.outcome) {
    case ScriptOutcome::Done:
        ui::Msg::plain(ui::lineBreakFirst(QStringLiteral("Güncelleme Tamam !")));
        return;
    case ScriptOutcome::Failed:
        showFailure(result.message);
        return;
    case ScriptOutcome::NotConnected:
        showNotConnected();
        return;
    case ScriptOutcome::Incomplete:
        return;  // a file vanished after the question: nothing was run
    }
}

} // namespace ostrivo
