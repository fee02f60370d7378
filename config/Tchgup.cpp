/*
 * A modal dialog that changes the supervisor credentials. `change` records the current credentials
 * and the settings file, then runs the dialog. `confirm` requires the current name and password,
 * writes the new pair with `writeSupervisor` and only then stores it in `m_changed` and accepts.
 * `change` returns `m_changed` after the dialog closes.
 */
#include "config/Tchgup.h"

#include "config/DatabaseSetup.h"
#include "shared/ini/IniFile.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "ui_Tchgup.h"

#include <QShowEvent>

namespace ostrivo::config {

Tchgup::Tchgup(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tchgup>())
{
    ui->setupUi(this);
    ui::makeFixedDialog(this);
    // The first field is made wide enough for about 24 average characters.
    ui->Edit1->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    connect(ui->Button1, &QPushButton::clicked, this, &Tchgup::confirm);
    connect(ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
    ui::EnterAsTab::install(this);
}

Tchgup::~Tchgup() = default;

std::optional<Credentials> Tchgup::change(const std::optional<Credentials> &current,
                                          const QString &settingsFile)
{
    m_current = current;
    // Reset so that a change from an earlier use of the same dialog is not returned again.
    m_changed.reset();
    m_settingsFile = settingsFile;
    exec();
    return m_changed;
}

void Tchgup::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events from the window system, such as restoring after a minimise, keep what was typed.
    // Only the show started by `exec` clears the fields.
    if (event->spontaneous())
        return;
    for (QLineEdit *edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4})
        edit->clear();
    ui->Edit1->setFocus();
}

void Tchgup::confirm()
{
    // Without current credentials, every attempt is refused, since nothing can match.
    if (!m_current || !m_current->matches(ui->Edit1->text(), ui->Edit2->text())) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Hatalı Bilgi Girişi.")));
        return;
    }
    // Empty new values are allowed: they become the credentials.
    const Credentials changed{ui->Edit3->text(), ui->Edit4->text()};
    IniFile settings(m_settingsFile);
    if (!writeSupervisor(settings, changed)) {
        // The credentials in force stay as they were.
        ui::Msg::error(settingsWriteFailure(m_settingsFile));
        return;
    }
    // The result is set before `accept`, so `change` returns the stored credentials.
    m_changed = changed;
    accept();
}

} // namespace ostrivo::config
