#include "main/shell/Tmain_form.h"

#include "main/shell/BackupService.h"
#include "main/shell/Tuser_login.h"
#include "main/data/TDATALAR.h"
#include "main/shell/TLock.h"
#include "main/shell/Tcikis_formu.h"
#include "main/ui/Tislem_yapiliyordurlan2.h"
#include "main/shell/Tmrvle.h"
#include "main/shell/ToolbarIcons.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionToolButton>
#include <QStylePainter>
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

// A menu caption of ToolBar1: opens its menu at once, drawn without the
// drop-down arrow a tool button with a menu has (a style sheet did this, and
// made every menu caption go through the style sheet machinery at start).
class MenuCaption : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.features &= ~QStyleOptionToolButton::HasMenu;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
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
    : QWidget(parent), m_data(data), m_windows(windows), m_context{data, windows, *this}
{
    setObjectName(QStringLiteral("main_form"));
    setWindowTitle(QStringLiteral("Norvex v.1.0"));
    signIn = [this] {
        Tuser_login &login = m_windows.single<Tuser_login>(m_data, m_windows);
        login.exec();
        return login.signedIn();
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
    for (const MainMenu &entry : mainMenus()) {
        auto *menu = new QMenu(entry.caption, this);
        for (const MainCommand &command : mainCommands()) {
            if (command.menu != entry.objectName)
                continue;
            if (command.menuSeparatorBefore)
                menu->addSeparator();
            const QString key = keyText(command);
            // The key is shown only; the key handler runs the command.
            QAction *action = menu->addAction(key.isEmpty() ? command.caption
                                                            : command.caption + u'\t' + key);
            action->setObjectName(command.id);
            const QString id = command.id;
            connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        }
        auto *button = new MenuCaption(bar);
        button->setObjectName(entry.objectName);
        button->setText(entry.caption);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(true);
        bar->addWidget(button);
    }
}

void Tmain_form::buildButtons(QToolBar *bar)
{
    bool first = true;
    for (const MainCommand &command : mainCommands()) {
        if (command.button.isEmpty())
            continue;
        if (command.buttonSeparatorBefore && !first)
            bar->addSeparator();
        first = false;
        auto *button = new QToolButton(bar);
        button->setObjectName(command.button);
        button->setIcon(toolbarIcon(command.glyph));
        button->setToolTip(command.hint);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        const QString id = command.id;
        connect(button, &QToolButton::clicked, this, [this, id] { runCommand(id); });
        bar->addWidget(button);
    }
}

void Tmain_form::runCommand(const QString &id)
{
    emit commandTriggered(id);
    const MainCommand *command = findCommand(id);
    if (command && command->run)
        command->run(m_context);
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
    const AppSettings settings = m_data.settings();
    if (settings.exists())
        loadToolbarPicture(settings.picturePath());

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
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window == this)
            return handleKey(key);
        // The screen lock is at hand from every window that is not waiting
        // for an answer.
        const MainCommand *command = commandForKey(key->key(), key->modifiers());
        if (command && command->id == cmd::lock && !QApplication::activeModalWidget()
            && !window->isModal()) {
            if (!key->isAutoRepeat())
                runCommand(command->id);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool Tmain_form::handleKey(QKeyEvent *event)
{
    const MainCommand *command = commandForKey(event->key(), event->modifiers());
    if (!command)
        return false;
    // A held key opens its window once, not once per repeat.
    if (!event->isAutoRepeat())
        runCommand(command->id);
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
    BackupService backup(m_data.database(), m_data.settings());
    Tcikis_formu &exitWindow = m_windows.single<Tcikis_formu>(m_data);
    exitWindow.setBackupFolder(backup.backupFolder());
    if (exitWindow.exec() != QDialog::Accepted)
        return false;
    if (!exitWindow.backupChecked()) {
        m_data.database().close();
        return true;
    }
    Tislem_yapiliyordurlan2 &progress = m_windows.single<Tislem_yapiliyordurlan2>();
    // The engine's copy runs in a program of its own: the window stays painted
    // and "İptal" stops it (the program then keeps running, with its data).
    db::LongWork work;
    work.tick = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 40); };
    work.cancelled = [&progress] { return progress.cancelRequested(); };
    const bool cancellable = backup.cancellable();
    const BackupResult result = backup.run(exitWindow.backupFolder(), [&](bool running) {
        const QString text = QStringLiteral("Yedekleme işlemi sürüyor... Lütfen bekleyin...");
        if (!running)
            progress.hide();
        else if (cancellable)
            progress.showCancellable(text);
        else
            progress.showText(text);
    }, work);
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
    const QString file = ui::Desktop::chooseOpenFile(
        this, QString(), start, QStringLiteral("Bitmaps (*.bmp);;Resimler (*.bmp *.png *.jpg *.jpeg)"));
    if (file.isEmpty() || !loadToolbarPicture(file))
        return;
    AppSettings settings = m_data.settings();
    if (!settings.setPicturePath(QFileInfo(file).absoluteFilePath()))
        ui::Msg::warn(settings.file().notWrittenMessage());
}

void Tmain_form::startDocuments()
{
    const QString program = m_data.programFile(QStringLiteral("Vexlor"));
    if (QFileInfo(program).isFile() && ui::Desktop::startDetached(program, {}, m_data.programFolder()))
        return;
    ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Dosya bulunamadı.\r\n\r\nVexlor")));
}

} // namespace ostrivo
