/*
 * The main settings window edits the [SQLConf] connection fields, tests them in `m_connection` and
 * saves them only after a successful test. Every edit of a connection field closes `m_connection`
 * and resets the status line. As a result, saving and the database commands always use values that
 * were tested. Settings are loaded once, on the first show. The database commands menu opens only
 * after a supervisor sign-in, and creation runs `checkCreation`, the size dialog, a confirmation
 * and `db::createDatabase`, in that order.
 */
#include "config/Tconform.h"

#include "config/DatabaseSetup.h"
#include "config/Tchgup.h"
#include "config/Tdbloginx.h"
#include "config/Tgeri_yukle.h"
#include "config/Tvtsize.h"
#include "shared/ini/AppSettings.h"
#include "shared/ini/IniFile.h"
#include "shared/ini/ProgramFolder.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "shared/ui/WaitCursor.h"
#include "ui_Tconform.h"

#include <QCloseEvent>
#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSysInfo>

namespace ostrivo::config {

namespace {

// The name proposed when the settings hold no udb.
const QString kDefaultDatabase = QStringLiteral("Teklif");

// The status line under the buttons: what comes next.
const QString kStepTest = QStringLiteral(
    "Önce \"Bağlantı Sına\": ayarlar ve veri tabanı işlemleri sınanmış bir bağlantı ister.");
const QString kStepSave = QStringLiteral("Bağlantı sınandı: \"Ayarları Kaydet\" ile kaydedin.");
const QString kStepCommands = QStringLiteral(
    "Ayarlar kaydedildi. Veri tabanını \"Veri Tabanı İşlemleri\" altında oluşturun.");
const QString kStepDone = QStringLiteral(
    "Veri tabanı oluşturuldu: Ostrivo ile ilk kullanıcıyı tanımlayıp giriş yapın.");
const QString kStepMenu = QStringLiteral(
    "Yetkili girişi yapıldı: menü için \"Veri Tabanı İşlemleri\" düğmesine yeniden basın.");

} // namespace

Tconform::Tconform(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::Tconform>()), m_programFolder(programFolder())
{
    ui->setupUi(this);
    // A fixed-size top-level window with minimise and close buttons but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui->uname->setMinimumWidth(fontMetrics().averageCharWidth() * 44);

    // The menu is built once and shown under the button on each press after sign-in.
    m_commands = new QMenu(this);
    m_commands->setObjectName(QStringLiteral("mndbx"));
    QAction *create = m_commands->addAction(QStringLiteral("Veri Tabanını Oluştur"));
    create->setObjectName(QStringLiteral("N1"));
    QAction *restore = m_commands->addAction(QStringLiteral("Yedekten Geri Yükle"));
    restore->setObjectName(QStringLiteral("N2"));
    m_commands->addSeparator();
    QAction *change = m_commands->addAction(QStringLiteral("Yönetici Şifre Değiştir"));
    change->setObjectName(QStringLiteral("N3"));
    connect(create, &QAction::triggered, this, &Tconform::createDatabase);
    connect(restore, &QAction::triggered, this, &Tconform::restoreBackup);
    connect(change, &QAction::triggered, this, &Tconform::changeSupervisor);

    // The dialogs are created once and reused. As children of this window, Qt deletes them with
    // it.
    m_login = new Tdbloginx(this);
    m_changeSupervisor = new Tchgup(this);
    m_sizes = new Tvtsize(this);

    connect(ui->Button1, &QPushButton::clicked, this, &Tconform::testConnection);
    connect(ui->Button3, &QPushButton::clicked, this, &Tconform::saveSettings);
    connect(ui->Button2, &QPushButton::clicked, this, &Tconform::openDatabaseCommands);
    connect(ui->Button4, &QPushButton::clicked, this, &Tconform::chooseFolder);
    connect(ui->Button6, &QPushButton::clicked, this, &Tconform::testDatePattern);
    connect(ui->dbengine, &QComboBox::currentIndexChanged, this, &Tconform::engineChanged);

    // Values other than those tested are never saved: changing one of them
    // asks for a new test.
    m_status = new QLabel(kStepTest, this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setContentsMargins(14, 0, 14, 10);
    // The status line is appended below the form in the window's top-level layout.
    static_cast<QBoxLayout *>(layout())->addWidget(m_status);

    // Closing the connection makes `isOpen` false, so saving and the commands refuse until a new
    // test.
    auto untested = [this] {
        m_connection.close();
        m_status->setText(kStepTest);
    };
    for (QLineEdit *edit : {ui->uname, ui->upass, ui->usql, ui->udb})
        connect(edit, &QLineEdit::textChanged, this, untested);
    connect(ui->dbpath, &QComboBox::currentTextChanged, this, untested);
    // `engineChanged` was connected first, so it runs before this reset on an engine change.
    // Programmatic changes in `loadSettings` also trigger the reset, which is harmless because
    // nothing is connected yet.
    connect(ui->dbengine, &QComboBox::currentIndexChanged, this, untested);

    ui->lblUdb->installEventFilter(this);
    ui::EnterAsTab::install(this);
    // Sets the enabled rows and the tooltip for the initial engine. `m_loaded` is still false, so
    // dbpath is not filled yet.
    engineChanged();
}

Tconform::~Tconform() = default;

void Tconform::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Loading runs only once, so later shows do not overwrite what the user has edited.
    if (m_loaded)
        return;
    m_loaded = true;
    loadSettings();
    // The window is centred after the fields are filled.
    ui::centreOnScreen(this);
}

void Tconform::closeEvent(QCloseEvent *event)
{
    m_connection.close();
    event->accept();
}

bool Tconform::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on "VT" lets the database name be changed until the end.
    if (watched == ui->lblUdb && event->type() == QEvent::MouseButtonDblClick)
        ui->udb->setReadOnly(false);
    return QWidget::eventFilter(watched, event);
}

void Tconform::loadSettings()
{
    // The program's data folder becomes item 0 of the list, which `engineChanged` later uses. The
    // current text is cleared so the suggestion does not count as an entered value.
    const QString suggestion = db::dataFolder(QString(), m_programFolder);
    ui->dbpath->addItem(suggestion);
    ui->dbpath->setCurrentText(QString());

    m_defaults = defaultSupervisor();
    m_login->setDefaults(m_defaults);
    const IniFile settings(settingsFilePath());
    if (settings.exists()) {
        const db::SqlConfEntries e = db::readSqlConfEntries(settings);
        if (!e.refusal.isEmpty())
            ui::Msg::warn(e.refusal);
        // PostgreSQL selects index 1; any other engine selects index 0, SQLite.
        ui->dbengine->setCurrentIndex(e.engine == db::Engine::PostgreSQL ? 1 : 0);
        ui->dformat->setCurrentText(e.datePattern);
        ui->uname->setText(e.user);
        ui->upass->setText(e.password);
        ui->udb->setText(e.database.isEmpty() ? kDefaultDatabase : e.database);
        ui->usql->setText(e.server);
        // `qBound` keeps a stored connection type within the list. For example, 7 with three
        // entries selects the last one, index 2.
        ui->uctype->setCurrentIndex(qBound(0, e.connectionType, ui->uctype->count() - 1));
        ui->dbpath->setCurrentText(e.dbpath);
        // Credentials from the settings file are read only when it exists; otherwise the shipped
        // defaults are used directly.
        m_supervisor = readSupervisor(settings, m_defaults);
    } else {
        m_supervisor = m_defaults;
    }
    // SQLite keeps its file in a folder of this workstation: the program's own
    // data folder unless another is named. PostgreSQL needs no folder.
    if (ui->dbpath->currentText().isEmpty() && ui->dbengine->currentIndex() == 0)
        ui->dbpath->setCurrentText(suggestion);
    // An empty server field is filled with this computer's host name.
    if (ui->usql->text().trimmed().isEmpty())
        ui->usql->setText(QSysInfo::machineHostName());
}

void Tconform::engineChanged()
{
    // Index 1 means PostgreSQL, the same mapping as in `loadSettings` and `enteredEntries`.
    const bool server = ui->dbengine->currentIndex() == 1;
    // SQLite has no server, login or password: their rows are greyed out.
    const QList<QWidget *> serverRows = {ui->lblUname, ui->colonUname, ui->uname,
                                         ui->lblUpass,  ui->colonUpass, ui->upass,
                                         ui->lblUsql,   ui->colonUsql,  ui->usql,
                                         ui->lblUctype, ui->colonUctype, ui->uctype};
    for (QWidget *w : serverRows)
        w->setEnabled(server);
    ui->dbpath->setToolTip(
        server ? QStringLiteral("İsteğe bağlı: veri tabanı oluşturulurken yazma sınaması yapılacak "
                                "bu bilgisayardaki klasör. Sunucu kendi dosyalarını kendisi yerleştirir.")
               : QStringLiteral("Veri tabanı dosyasının (VT adı + .sqlite) bulunduğu klasör.\n"
                                "Boş bırakılırsa programın data klasörü."));
    // Switching to SQLite with an empty dbpath fills in item 0, the program's data folder
    // suggestion. The `m_loaded` check keeps this from running before `loadSettings` has added
    // that item.
    if (!server && m_loaded && ui->dbpath->currentText().isEmpty() && ui->dbpath->count() > 0)
        ui->dbpath->setCurrentText(ui->dbpath->itemText(0));
}

db::SqlConfEntries Tconform::enteredEntries() const
{
    db::SqlConfEntries e;
    e.engine = ui->dbengine->currentIndex() == 1 ? db::Engine::PostgreSQL : db::Engine::SQLite;
    e.datePattern = ui->dformat->currentText();
    e.user = ui->uname->text();
    e.password = ui->upass->text();
    e.database = ui->udb->text();
    e.server = ui->usql->text();
    e.connectionType = ui->uctype->currentIndex();
    e.dbpath = ui->dbpath->currentText();
    return e;
}

db::ConnectionSettings Tconform::enteredConnection() const
{
    const db::SqlConfEntries e = enteredEntries();
    db::ConnectionSettings s;
    s.engine = e.engine;
    // Only the connection trims the server. `enteredEntries` keeps the text exactly as typed for
    // saving.
    s.server = e.server.trimmed();
    s.user = e.user;
    s.password = e.password;
    s.database = e.database;
    // An empty dbpath resolves to the program's own data folder.
    s.dataDir = db::dataFolder(e.dbpath, m_programFolder);
    return s;
}

void Tconform::testConnection()
{
    // The status is declared outside the block, so the wait cursor is gone before any message
    // appears.
    db::Status opened;
    {
        ui::WaitCursor wait;
        opened = m_connection.open(enteredConnection(), m_programFolder);
    }
    IniFile settings(settingsFilePath());
    // The test's outcome, success or failure, is recorded in the settings file. A failure to write
    // it is reported after the test's own message.
    const bool recorded = db::writeConnectionTested(settings, opened.ok());
    m_status->setText(opened ? kStepSave : kStepTest);
    if (opened)
        ui::Msg::info(ui::lineBreakFirst(QStringLiteral("Sınama Başarılı.")));
    else
        ui::Msg::error(failureText(opened.message()));
    if (!recorded)
        ui::Msg::error(settingsWriteFailure(settings.path()));
}

void Tconform::saveSettings()
{
    // Because every edit closes the connection, an open connection means the fields still hold the
    // tested values.
    if (!m_connection.isOpen()) {
        ui::Msg::warn(QStringLiteral("Bağlantı sınanmamış."));
        return;
    }
    IniFile settings(settingsFilePath());
    // All entered fields are written, including the date pattern and connection type, which the
    // test does not use.
    if (!db::writeSqlConfEntries(settings, enteredEntries())) {
        ui::Msg::error(settingsWriteFailure(settings.path()));
        return;
    }
    m_status->setText(kStepCommands);
    ui::Msg::info(ui::lineBreakFirst(QStringLiteral("Ayarlarınız kayıt edilmiştir.")));
}

void Tconform::chooseFolder()
{
    const QString current = ui->dbpath->currentText();
    const QString chosen = ui::Desktop::chooseFolder(
        this, QStringLiteral("Veri Tabanının Oluşturulacağı dizini belirleyin"),
        current.isEmpty() ? m_programFolder : current);
    if (!chosen.isEmpty())
        ui->dbpath->setCurrentText(QDir::cleanPath(chosen));
}

void Tconform::testDatePattern()
{
    // The date pattern is tried on the tested connection, so a test must come first.
    if (!m_connection.isOpen()) {
        ui::Msg::error(kNotConnected);
        return;
    }
    const db::Status read = m_connection.testDatePattern(ui->dformat->currentText());
    if (read)
        ui::Msg::info(ui::lineBreakFirst(QStringLiteral("Format doğrulandı!")));
    else
        ui::Msg::plain(QStringLiteral("T1-Hata oluştu : ") + read.message());
}

void Tconform::openDatabaseCommands()
{
    if (m_signedIn) {
        // The menu appears just below the button's lower edge.
        m_commands->popup(ui->Button2->mapToGlobal(QPoint(0, ui->Button2->height())));
        return;
    }
    // The menu opens on the next press.
    if (m_login->signIn(m_supervisor)) {
        // The sign-in lasts for the window's lifetime; edits that close the connection do not undo
        // it.
        m_signedIn = true;
        // The commands need a tested connection as well.
        m_status->setText(m_connection.isOpen() ? kStepMenu
                                                : QStringLiteral("Yetkili girişi yapıldı. ") + kStepTest);
    }
}

void Tconform::createDatabase()
{
    if (!m_connection.isOpen()) {
        ui::Msg::error(kNotConnected);
        return;
    }
    // The server and login come from the tested connection. The name and dbpath come from the
    // fields, which match the tested values because any edit would have closed the connection.
    const CreationTarget target = creationTarget(m_connection.settings(), ui->udb->text(),
                                                 ui->dbpath->currentText(), m_programFolder);
    // Initialised so it can be assigned inside the wait-cursor block and used after it.
    db::Result<QString> script = QString();
    {
        ui::WaitCursor wait;
        script = checkCreation(target);
    }
    if (!script) {
        ui::Msg::error(script.message());
        return;
    }
    // Sizes are asked only after every check has passed; nothing returned means the size dialog
    // was left without a choice.
    const std::optional<CreationChoices> choices = m_sizes->ask();
    if (!choices)
        return;
    const db::CreationRequest request = creationRequest(target, script.value(), *choices);
    // The request's script parts are built before the question, so a failure here is shown without
    // the user having to confirm first.
    if (auto parts = db::creationScriptParts(request); !parts) {
        ui::Msg::error(failureText(parts.message()));
        return;
    }
    // The question defaults to No, so pressing Enter does not start the creation.
    if (!ui::Msg::ask(ui::lineBreakFirst(creation::kQuestion), QStringLiteral("Dikkat"),
                      ui::MsgIcon::Warning, ui::MsgAnswer::No))
        return;
    db::Status created;
    {
        ui::WaitCursor wait;
        created = db::createDatabase(request);
    }
    if (created) {
        m_status->setText(kStepDone);
        ui::Msg::info(ui::lineBreakFirst(creation::kDone));
    }
    else
        ui::Msg::error(failureText(created.message()));
}

void Tconform::restoreBackup()
{
    if (!m_connection.isOpen()) {
        // The restore goes to the tested server, so a new session tests first.
        ui::Msg::error(kNotConnected + QStringLiteral("\r\nÖnce \"Bağlantı Sına\" ile bağlantıyı sınayın."));
        return;
    }
    // The file dialog starts in the configured backup folder, or in the home folder when none is
    // set.
    const QString backupFolder = AppSettings(settingsFilePath()).backupDir();
    const QString file = ui::Desktop::chooseOpenFile(
        this, QStringLiteral("Geri yüklenecek yedek dosyasını seçin"),
        backupFolder.isEmpty() ? QDir::homePath() : backupFolder,
        QStringLiteral("Yedek dosyaları (*.bak);;Tüm dosyalar (*)"));
    if (file.isEmpty())
        return;
    const db::ConnectionSettings server = m_connection.settings();
    const QString dbpath = ui->dbpath->currentText();
    // The server and dbpath are captured by value, so the restore window builds its target for any
    // chosen name with the values of this moment.
    auto targetFor = [this, server, dbpath](const QString &name) {
        return creationTarget(server, name, dbpath, m_programFolder);
    };
    // The suggested name is the current udb followed by "_yedek".
    Tgeri_yukle window(targetFor, file, ui->udb->text() + QStringLiteral("_yedek"), this);
    window.exec();
}

void Tconform::changeSupervisor()
{
    // The credentials are replaced only when the dialog stored new ones; leaving it unchanged
    // keeps the current credentials.
    if (auto changed = m_changeSupervisor->change(m_supervisor, settingsFilePath()))
        m_supervisor = changed;
}

} // namespace ostrivo::config
