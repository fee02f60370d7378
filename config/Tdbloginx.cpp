/*
 * Builds the supervisor's sign-in window and checks what is typed against the credentials passed
 * to signIn. setDefaults fills the note at the top. signIn stores the expected credentials and
 * runs the window modally. tryConnect, wired to the connect button, accepts only on a match. Typed
 * text is never cleared, so a later showing starts with the previous entries; only the wrong-entry
 * line is emptied.
 */
#include "config/Tdbloginx.h"

#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Placement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrivo::config {

Tdbloginx::Tdbloginx(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tdbloginx"));
    setWindowTitle(QStringLiteral("Login"));

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("Label3"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Edit1"));
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("Edit2"));
    m_password->setEchoMode(QLineEdit::Password);
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * 24);

    // Stays empty until a wrong entry: the window says so instead of a message box.
    m_wrong = new QLabel(this);
    m_wrong->setObjectName(QStringLiteral("Label4"));
    m_wrong->setStyleSheet(QStringLiteral("color: #b00020;"));

    auto *connect = new QPushButton(QStringLiteral("Bağlan"), this);
    connect->setObjectName(QStringLiteral("Button1"));
    auto *cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    QObject::connect(connect, &QPushButton::clicked, this, &Tdbloginx::tryConnect);
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Yetkili Adı"), this), 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Yetkili parolası"), this), 1, 0);
    fields->addWidget(m_password, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(connect);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addLayout(fields);
    layout->addWidget(m_wrong);
    layout->addLayout(buttons);
    ui::makeFixedDialog(this);

    // Until the owner passes real defaults, the note reads "(tanımlı değil)".
    setDefaults(std::nullopt);
    ui::EnterAsTab::install(this);
}

void Tdbloginx::setDefaults(const std::optional<Credentials> &defaults)
{
    QString shown = QStringLiteral("(tanımlı değil)");
    // A name equal to its password is shown once: admin and admin show "admin", while admin and
    // 1234 show "admin / 1234".
    if (defaults)
        shown = defaults->name == defaults->password
                    ? defaults->name
                    : defaults->name + QStringLiteral(" / ") + defaults->password;
    m_note->setText(QStringLiteral("Varsayılan Yetkili adı ve parolası: ") + shown);
}

bool Tdbloginx::signIn(const std::optional<Credentials> &supervisor)
{
    m_expected = supervisor;
    // Clears the previous failure's line so each showing starts without the warning, while the
    // typed entries stay.
    m_wrong->clear();
    m_name->setFocus();
    return exec() == QDialog::Accepted;
}

void Tdbloginx::tryConnect()
{
    // A wrong entry leaves the window open with what was typed, without a message
    // box; the line under the entries says it.
    if (m_expected && m_expected->matches(m_name->text(), m_password->text())) {
        accept();
        return;
    }
    // When signIn was given no credentials, no entry can match, so every attempt ends here and the
    // window stays open until it is cancelled.
    m_wrong->setText(QStringLiteral("Yetkili adı veya parolası hatalı."));
}

} // namespace ostrivo::config
