#include "main/shell/Tmain_form.h"

#include "main/shell/BackupService.h"
#include "main/shell/MainCommands.h"
#include "main/data/TDATALAR.h"
#include "main/shell/TLock.h"
#include "main/shell/Tcikis_formu.h"
#include "main/shell/Tislem_yapiliyordurlan2.h"
#include "main/shell/Tmrvle.h"
#include "main/shell/ToolbarIcons.h"
#include "main/shell/WindowRegistry.h"
#include "shared/ini/IniFile.h"
#include "shared/ui/Msg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace ostrivo {

// CoolBar1: holds the bands side by side and paints the toolbar picture, tiled,
// behind them.
class CoolBar : public QWidget {
public:
    explicit CoolBar(QWidget *parent) : QWidget(parent) {}
    void setPicture(const QPixmap &picture)
    {
        m_picture = picture;
        update();
    }
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_picture.isNull())
            painter.fillRect(rect(), palette().color(QPalette::Window));
        else
            painter.drawTiledPixmap(rect(), m_picture);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    }

private:
    QPixmap m_picture;
};

namespace {

const QString kSettingsSection = QStringLiteral("Ayarlar");

// A band of CoolBar1: a tool bar that lets the band's picture show through.
class Band : public QToolBar {
public:
    explicit Band(const QString &name, QWidget *parent) : QToolBar(parent)
    {
        setObjectName(name);
        setMovable(false);
        setFloatable(false);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override {}
};

QFrame *bandEdge(QWidget *parent)
{
    auto *edge = new QFrame(parent);
    edge->setFrameShape(QFrame::VLine);
    edge->setFrameShadow(QFrame::Sunken);
    return edge;
}

} // namespace

Tmain_form::Tmain_form(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : QWidget(parent), m_data(data), m_windows(windows)
{
    setObjectName(QStringLiteral("main_form"));
    setWindowTitle(QStringLiteral("Norvex v.1.0"));
    startProgram = [](const QString &program, const QString &folder) {
        return QProcess::startDetached(program, {}, folder);
    };
    choosePicture = [](QWidget *owner, const QString &startFolder) {
        return QFileDialog::getOpenFileName(
            owner, QString(), startFolder,
            QStringLiteral("Bitmaps (*.bmp);;Resimler (*.bmp *.png *.jpg *.jpeg)"));
    };

    m_coolBar = new CoolBar(this);
    m_coolBar->setObjectName(QStringLiteral("CoolBar1"));
    auto *toolBar1 = new Band(QStringLiteral("ToolBar1"), m_coolBar);
    toolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buildMenu(toolBar1);
    auto *toolBar2 = new Band(QStringLiteral("ToolBar2"), m_coolBar);
    toolBar2->setIconSize(QSize(24, 24));
    buildButtons(toolBar2);

    auto *bands = new QHBoxLayout(m_coolBar);
    bands->setContentsMargins(4, 2, 4, 3);
    bands->setSpacing(6);
    bands->addWidget(toolBar1, 0, Qt::AlignVCenter);
    bands->addWidget(bandEdge(m_coolBar));
    bands->addWidget(toolBar2, 0, Qt::AlignVCenter);
    bands->addStretch();

    // The window's area below the tool area until a user has signed in.
    m_filler = new QWidget(this);
    m_filler->setMinimumHeight(60);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_coolBar);
    layout->addWidget(m_filler, 1);

    m_actions.insert(cmd::lock, [this] { lockScreen(); });
    m_actions.insert(cmd::toolbarPicture, [this] { chooseToolbarPicture(); });
    m_actions.insert(cmd::documents, [this] { startDocuments(); });
    m_actions.insert(cmd::about, [this] { showAbout(); });
    m_actions.insert(cmd::close, [this] { close(); });

    // Across the top of the work area, over its full width.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.topLeft());
        resize(area.width(), sizeHint().height());
    }

    // The main window's own key handler sees keys before the focused control.
    qApp->installEventFilter(this);
}

Tmain_form::~Tmain_form()
{
    qApp->removeEventFilter(this);
}

void Tmain_form::buildMenu(QToolBar *bar)
{
    struct Item {
        QString text;      // empty: separator
        QString shortcut;  // shown only; the key handler runs the command
        QString command;
    };
    const auto addMenu = [this, bar](const QString &name, const QString &caption, const QList<Item> &items) {
        auto *menu = new QMenu(caption, this);
        for (const Item &item : items) {
            if (item.text.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction *action = menu->addAction(item.shortcut.isEmpty() ? item.text
                                                                      : item.text + QLatin1Char('\t') + item.shortcut);
            action->setObjectName(item.command);
            const QString command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        }
        auto *button = new QToolButton(bar);
        button->setObjectName(name);
        button->setText(caption);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        // A menu caption, not a drop-down button: no arrow beside the text.
        button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
        bar->addWidget(button);
    };
    addMenu(QStringLiteral("mnuTanimlar"), QStringLiteral("Tanımlar"),
            {{QStringLiteral("Kullanıcı Tanımları"), {}, cmd::users},
             {QStringLiteral("Marka Tanımları"), {}, cmd::brands},
             {QStringLiteral("Renk Tanımları"), {}, cmd::colours},
             {QStringLiteral("Liste Tanımları"), {}, cmd::priceLists},
             {},
             {QStringLiteral("Firma Tanımarı"), {}, cmd::companies},
             {QStringLiteral("Stok Tanımları"), {}, cmd::stocks},
             {QStringLiteral("MS Excel'den Stok Verial"), {}, cmd::stockImport},
             {},
             {QStringLiteral("Başlık Tanımları"), {}, cmd::titles}});
    addMenu(QStringLiteral("mnuTeklifler"), QStringLiteral("Teklifler"),
            {{QStringLiteral("Yeni Teklif"), QStringLiteral("F3"), cmd::newQuotation},
             {QStringLiteral("Kayıtlı Teklifler"), QStringLiteral("Ctrl+F3"), cmd::quotationList}});
    addMenu(QStringLiteral("mnuSparisler"), QStringLiteral("Sparişler"),
            {{QStringLiteral("Kayıtlı Sparişler"), QStringLiteral("F9"), cmd::orderList},
             {QStringLiteral("Ürün Teslim Takibi"), {}, cmd::deliveries}});
    addMenu(QStringLiteral("mnuAyarlar"), QStringLiteral("Ayarlar"),
            {{QStringLiteral("Ekranı Kilitle"), QStringLiteral("F11"), cmd::lock},
             {QStringLiteral("Araç Çubuğu Zemin Resim Belirle"), {}, cmd::toolbarPicture}});
}

QToolButton *Tmain_form::addButton(QToolBar *bar, const QString &name, const QString &hint, int glyph,
                                   const QString &command)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(toolbarIcon(static_cast<ToolbarGlyph>(glyph)));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, command] { runCommand(command); });
    bar->addWidget(button);
    return button;
}

void Tmain_form::buildButtons(QToolBar *bar)
{
    const auto glyph = [](ToolbarGlyph g) { return static_cast<int>(g); };
    addButton(bar, QStringLiteral("ToolButton29"), QStringLiteral("Belgelerim..."), glyph(ToolbarGlyph::Documents),
              cmd::documents);
    bar->addSeparator();
    addButton(bar, QStringLiteral("ToolButton1"), QStringLiteral("Tanımlı firmalar"), glyph(ToolbarGlyph::Companies),
              cmd::companies);
    addButton(bar, QStringLiteral("ToolButton2"), QStringLiteral("Tanımlı stoklar"), glyph(ToolbarGlyph::Stock),
              cmd::stocks);
    bar->addSeparator();
    addButton(bar, QStringLiteral("ToolButton5"), QStringLiteral("Yeni Teklif"), glyph(ToolbarGlyph::NewQuotation),
              cmd::newQuotation);
    addButton(bar, QStringLiteral("ToolButton7"), QStringLiteral("Kayıtlı Teklifler"),
              glyph(ToolbarGlyph::Quotations), cmd::quotationList);
    bar->addSeparator();
    addButton(bar, QStringLiteral("ToolButton9"), QStringLiteral("Sparişler"), glyph(ToolbarGlyph::Orders),
              cmd::orderList);
    addButton(bar, QStringLiteral("ToolButton15"), QStringLiteral("Teslimatlar"), glyph(ToolbarGlyph::Deliveries),
              cmd::deliveries);
    bar->addSeparator();
    addButton(bar, QStringLiteral("ToolButton11"), QStringLiteral("Ekranı Kilitle"), glyph(ToolbarGlyph::Lock),
              cmd::lock);
    bar->addSeparator();
    addButton(bar, QStringLiteral("ToolButton13"), QStringLiteral("iletişim..."), glyph(ToolbarGlyph::Contact),
              cmd::about);
    bar->addSeparator();
    addButton(bar, QStringLiteral("ToolButton4"), QString(), glyph(ToolbarGlyph::Exit), cmd::close);
}

void Tmain_form::setCommandAction(const QString &name, std::function<void()> action)
{
    m_actions.insert(name, std::move(action));
}

void Tmain_form::runCommand(const QString &name)
{
    emit commandTriggered(name);
    const auto found = m_actions.constFind(name);
    if (found != m_actions.constEnd() && *found)
        (*found)();
}

void Tmain_form::setExitWindows(Tcikis_formu *exitWindow, Tislem_yapiliyordurlan2 *progressWindow)
{
    m_exitWindow = exitWindow;
    m_progressWindow = progressWindow;
}

bool Tmain_form::hasToolbarPicture() const
{
    return !m_coolBar->picture().isNull();
}

bool Tmain_form::loadToolbarPicture(const QString &file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    QPixmap picture;
    if (!picture.load(file))
        return false;
    m_coolBar->setPicture(picture);
    return true;
}

bool Tmain_form::startSession()
{
    const IniFile settings(m_data.settingsFile());
    if (settings.exists())
        loadToolbarPicture(settings.readString(kSettingsSection, QStringLiteral("Picturepath")));

    const bool signedIn = signIn && signIn();
    if (!signedIn) {
        m_data.database().close();
        emit endRequested();
        return false;
    }
    // Only the tool area stays, across the top of the screen.
    m_filler->hide();
    setFixedHeight(m_coolBar->sizeHint().height());
    return true;
}

// Keys of the main window, whatever control of it has the focus. A key that is
// used is consumed here, so it runs its command once.
bool Tmain_form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this)
        return handleKey(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

bool Tmain_form::handleKey(QKeyEvent *event)
{
    QString command;
    switch (event->key()) {
    case Qt::Key_F3: {
        const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
        command = held == Qt::ControlModifier ? cmd::quotationList : cmd::newQuotation;
        break;
    }
    case Qt::Key_F9:
        command = cmd::orderList;
        break;
    case Qt::Key_F11:
        command = cmd::lock;
        break;
    case Qt::Key_F12:
        command = cmd::close;
        break;
    default:
        return false;
    }
    // A held key opens its window once, not once per repeat.
    if (!event->isAutoRepeat())
        runCommand(command);
    return true;
}

void Tmain_form::closeEvent(QCloseEvent *event)
{
    event->setAccepted(confirmClose());
}

// The close of the main window ends the program: refused while another window
// is open or when the user says no; with the box checked the database is backed
// up first.
bool Tmain_form::confirmClose()
{
    if (m_windows.firstVisibleExcept(this)) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Çıkış öncesinde açık olan\r\nkayıt formlarını lütfen kapayınız.")));
        return false;
    }
    BackupService backup(m_data.database(), IniFile(m_data.settingsFile()));
    if (m_exitWindow) {
        m_exitWindow->setBackupFolder(backup.backupFolder());
        if (m_exitWindow->exec() != QDialog::Accepted)
            return false;
    }
    if (!m_exitWindow || !m_exitWindow->backupChecked()) {
        m_data.database().close();
        return true;
    }
    const BackupResult result = backup.run(m_exitWindow->backupFolder(), [this](bool running) {
        if (!m_progressWindow)
            return;
        if (running)
            m_progressWindow->showText(QStringLiteral("Yedekleme işlemi sürüyor... Lütfen bekleyin..."));
        else
            m_progressWindow->hide();
    });
    if (!result.message.isEmpty())
        ui::Msg::error(result.message);
    return result.closeAccepted();
}

void Tmain_form::lockScreen()
{
    TLock lock(m_data, this);
    lock.exec();
}

void Tmain_form::showAbout()
{
    Tmrvle about(this);
    about.exec();
}

void Tmain_form::chooseToolbarPicture()
{
    const QString pictures = m_data.programFile(QStringLiteral("Coolbar"));
    const QString start = QFileInfo(pictures).isDir() ? pictures : m_data.programFolder();
    const QString file = choosePicture ? choosePicture(this, start) : QString();
    if (file.isEmpty() || !loadToolbarPicture(file))
        return;
    IniFile(m_data.settingsFile())
        .writeString(kSettingsSection, QStringLiteral("Picturepath"), QFileInfo(file).absoluteFilePath());
}

void Tmain_form::startDocuments()
{
    const QString program = m_data.programFile(QStringLiteral("Vexlor"));
    if (QFileInfo(program).isFile() && startProgram && startProgram(program, m_data.programFolder()))
        return;
    ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Dosya bulunamadı.\r\n\r\nVexlor")));
}

} // namespace ostrivo
