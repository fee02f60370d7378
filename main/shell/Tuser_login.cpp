#include "main/shell/Tuser_login.h"

#include "main/ui/Tarabirimdrm.h"
#include "main/shell/Tnew_user.h"
#include "main/data/TDATALAR.h"
#include "main/shell/ToolbarIcons.h"
#include "main/ui/WindowRegistry.h"
#include "main/ui/ColumnLimits.h"
#include "main/ui/Controls.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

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

const QString kConfigProgram = QStringLiteral("KZVConfig");

} // namespace

Tuser_login::Tuser_login(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : QDialog(parent), m_data(data), m_windows(windows), m_service(data.database(), data.session)
{
    setObjectName(QStringLiteral("user_login"));
    setWindowTitle(QStringLiteral("Sistem Girişi :"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto *icon = new QLabel(this);
    icon->setPixmap(toolbarIcon(ToolbarGlyph::Lock).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_userName = ui::textBox(this, "USERNAME", 28);
    ui::limitToColumn(m_userName, QStringLiteral("Users"), QStringLiteral("USERNAME"));
    m_userPass = ui::passwordBox(this, "USERPASS", 28);

    m_signInButton = ui::keyButton(this, "Button1", QStringLiteral("Giriş [F2]"), Qt::Key_F2);
    m_cancelButton = ui::keyButton(this, "Button2", QStringLiteral("Vazgeç [F12]"), Qt::Key_F12);
    m_scriptButton = ui::keyButton(this, "Button3", QStringLiteral("SQL"), {});
    // Says what comes next once the configuration tool was started from here.
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("hint"));
    m_hint->setWordWrap(true);
    m_hint->hide();
    connect(m_signInButton, &QPushButton::clicked, this, &Tuser_login::signIn);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_scriptButton, &QPushButton::clicked, this, &Tuser_login::runUpdateScripts);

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
    layout->addWidget(m_hint);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_userName, m_userPass);
    setTabOrder(m_userPass, m_signInButton);
    setTabOrder(m_signInButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_scriptButton);
    ui::EnterAsTab::install(this);
    adjustSize();
}

void Tuser_login::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A restore from the task bar is not a new showing.
    if (!event->spontaneous())
        prepare();
}

// A window is painted once it is on screen: the connection starts then.
void Tuser_login::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (std::exchange(m_connectAfterPaint, false))
        QTimer::singleShot(0, this, &Tuser_login::connectToDatabase);
}

void Tuser_login::prepare()
{
    m_scriptButton->setVisible(m_service.anyUpdateScript());
    m_signedIn = false;
    const SignInSettings settings = m_service.readSettings();
    if (!settings.refusal.isEmpty())
        ui::Msg::error(settings.refusal, kErrorCaption);
    m_connectionPending = settings.configured;
    if (settings.configured) {
        m_userName->setText(settings.lastUser);
        // The window comes first: loading the database driver and opening the
        // database are not needed to show it, and were most of the wait for it.
        m_connectAfterPaint = true;
    }
    if (!m_userName->text().isEmpty())
        m_userPass->setFocus();
    adjustSize();
}

void Tuser_login::connectToDatabase()
{
    if (!m_connectionPending || m_connecting)
        return;
    m_connecting = true;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    // The banner paints itself by running the event loop: a sign-in that
    // arrives then (from a timer: keys and clicks wait) runs after the connection.
    banner.showMessage(QStringLiteral("Veri tabanı bağlantısı sağlanıyor lütfen bekleyin..."));
    const ConnectResult connection = m_service.connect();
    banner.close();
    m_connecting = false;
    m_connectionPending = false;
    switch (connection.outcome) {
    case ConnectOutcome::Connected:
        break;
    case ConnectOutcome::DatabaseMissing:
        ui::Msg::error(QStringLiteral("Belirtilen Veri Tabanı Sistemde Bulunamadı."), kErrorCaption);
        break;
    case ConnectOutcome::Failed:
        showFailure(connection.message);
        break;
    }
    if (std::exchange(m_signInWaiting, false))
        signIn();
}

void Tuser_login::signIn()
{
    if (m_connecting) {
        m_signInWaiting = true;
        return;
    }
    connectToDatabase();  // a key pressed before the connection was made
    m_userName->setFocus();
    const SignInResult result = m_service.signIn(m_userName->text(), m_userPass->text());
    if (!result.userName.isEmpty())
        m_userName->setText(result.userName);
    switch (result.outcome) {
    case SignInOutcome::NotConnected:
        showNotConnected();
        if (!m_service.configured())
            offerConfiguration();
        return;
    case SignInOutcome::NoUsers:
        // After the first user is made, "Giriş [F2]" is pressed again.
        if (ui::Msg::ask(ui::lineBreakFirst(
                             QStringLiteral("Tanımlı kullanıcı yok. Tanımlamak ister misiniz?")),
                         QStringLiteral("Dikkat"), ui::MsgIcon::Question, ui::MsgAnswer::Yes))
            m_windows.single<Tnew_user>(m_data).exec();
        return;
    case SignInOutcome::Refused:
        ui::Msg::warn(
            QStringLiteral("Hatalı Kullanıcı Kullanıcı Adı veya Parolas girişi yapıldı."));
        return;
    case SignInOutcome::Failed:
        showFailure(result.message);
        return;
    case SignInOutcome::SignedIn:
        if (!result.warning.isEmpty())
            ui::Msg::warn(result.warning);
        m_signedIn = true;
        accept();
        return;
    }
}

void Tuser_login::offerConfiguration()
{
    // Nothing is lost either way, and on a fresh install the settings are the
    // only way on: Enter opens the configuration tool.
    if (!ui::Msg::ask(ui::lineBreakFirst(
                          QStringLiteral("Bağlantı ayarlarını şimdi yapmak ister misiniz?")),
                      QStringLiteral("Dikkat"), ui::MsgIcon::Question, ui::MsgAnswer::Yes))
        return;
    const QString program = m_data.programFile(kConfigProgram);
    if (!QFileInfo(program).isFile()
        || !ui::Desktop::startDetached(program, {}, m_data.programFolder())) {
        showFailure(kConfigProgram + QStringLiteral(" başlatılamadı: ") + program);
        return;
    }
    // The settings are read when this window opens: the new ones count from
    // the next start.
    m_hint->setText(QStringLiteral(
        "KZVConfig açıldı: bağlantıyı sınayıp ayarları kaydedin ve veri tabanını "
        "oluşturun, sonra Ostrivo'yu yeniden başlatın."));
    m_hint->show();
    adjustSize();
}

void Tuser_login::runUpdateScripts()
{
    connectToDatabase();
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
        ui::Msg::info(ui::lineBreakFirst(QStringLiteral("Güncelleme Tamam !")));
        return;
    case ScriptOutcome::Failed:
        // The button comes back: nothing of the scripts stayed, they can run again.
        m_scriptButton->setEnabled(true);
        showFailure(result.script + QStringLiteral(" : ") + result.message);
        return;
    case ScriptOutcome::NotConnected:
        showNotConnected();
        return;
    case ScriptOutcome::Incomplete:
        return;  // a file vanished after the question: nothing was run
    }
}

} // namespace ostrivo
