/*
 * Builds the exit question dialog and keeps its two lasting values in step with the settings from
 * TDATALAR. showEvent loads the auto-backup check box and the folder text. done writes the check
 * box back on every close, and pickFolder writes a newly chosen folder at once. The arrow button
 * shows or hides the folder panel under the buttons, and the window's fixed height follows it.
 * Presses on the icon and question label are routed through eventFilter to the window's own mouse
 * handlers, so the window can be dragged from them.
 */
#include "main/shell/Tcikis_formu.h"

#include "main/data/TDATALAR.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace ostrivo {

namespace {
// The width is fixed in both states; only the height changes, between kCollapsedHeight (142) and
// kExpandedHeight (198).
constexpr int kWidth = 400;
} // namespace

Tcikis_formu::Tcikis_formu(TDATALAR &data, QWidget *parent) : QDialog(parent), m_data(data)
{
    setObjectName(QStringLiteral("cikis_formu"));
    setWindowTitle(QStringLiteral("Çıkış"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    // The window's filter sends presses and moves on this icon to the drag handlers, as it does
    // for the question label below.
    icon->installEventFilter(this);
    m_question = new QLabel(QStringLiteral("Program kapatılacak. İşleme devam edilsin mi?"), this);
    m_question->setObjectName(QStringLiteral("Label1"));
    QFont bold = m_question->font();
    bold.setBold(true);
    m_question->setFont(bold);
    m_question->installEventFilter(this);

    m_backup = new QCheckBox(QStringLiteral("Çıkışta otomatik yedekleme yap."), this);
    m_backup->setObjectName(QStringLiteral("CheckBox1"));
    // This is only a starting value: showEvent replaces it from the stored setting each time the
    // window is shown.
    m_backup->setChecked(true);
    m_expand = new QToolButton(this);
    m_expand->setObjectName(QStringLiteral("SpeedButton1"));
    m_expand->setToolTip(QStringLiteral("Yedekleme konumu için tıklayın..."));
    m_expand->setAutoRaise(true);
    m_expand->setFocusPolicy(Qt::NoFocus);
    connect(m_expand, &QToolButton::clicked, this, [this] { setExpanded(!isExpanded()); });

    auto *yes = new QPushButton(QStringLiteral("Evet"), this);
    yes->setObjectName(QStringLiteral("BitBtn1"));
    yes->setDefault(true);
    auto *no = new QPushButton(QStringLiteral("Hayır"), this);
    no->setObjectName(QStringLiteral("BitBtn2"));
    no->setAutoDefault(false);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    m_folderPanel = new QWidget(this);
    auto *folderCaption = new QLabel(QStringLiteral("Otomatik yedekleme konumunu belirleyin :"), m_folderPanel);
    m_folderEdit = new QLineEdit(m_folderPanel);
    m_folderEdit->setObjectName(QStringLiteral("Edit12"));
    m_folderEdit->setReadOnly(true);
    m_folderEdit->setFocusPolicy(Qt::ClickFocus);
    m_folderEdit->setToolTip(QStringLiteral("Yazılımın otomatik yedekleme konumu"));
    auto *choose = new QPushButton(QStringLiteral("..."), m_folderPanel);
    choose->setObjectName(QStringLiteral("Button1"));
    choose->setToolTip(QStringLiteral("Yedek Dizinini değiştirmek için tıklayın..."));
    choose->setAutoDefault(false);
    choose->setFixedWidth(32);
    connect(choose, &QPushButton::clicked, this, &Tcikis_formu::pickFolder);

    auto *folderGrid = new QGridLayout(m_folderPanel);
    folderGrid->setContentsMargins(0, 0, 0, 0);
    folderGrid->setVerticalSpacing(2);
    folderGrid->addWidget(folderCaption, 0, 0, 1, 2);
    folderGrid->addWidget(m_folderEdit, 1, 0);
    folderGrid->addWidget(choose, 1, 1);

    auto *questionRow = new QHBoxLayout;
    questionRow->addWidget(icon);
    questionRow->addWidget(m_question, 1);
    auto *checkRow = new QHBoxLayout;
    checkRow->addSpacing(40);
    checkRow->addWidget(m_backup);
    checkRow->addWidget(m_expand);
    checkRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(yes);
    buttonRow->addWidget(no);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 8);
    layout->setSpacing(10);
    layout->addLayout(questionRow);
    layout->addLayout(checkRow);
    layout->addLayout(buttonRow);
    // The panel is added last, so hiding it and shrinking to the collapsed height removes only the
    // bottom part; the stretch below takes up any leftover space.
    layout->addWidget(m_folderPanel);
    layout->addStretch();

    // The window starts collapsed, and nothing else resets this, so the state a user leaves is
    // kept for later showings.
    setExpanded(false);
}

void Tcikis_formu::setExpanded(bool expanded)
{
    m_folderPanel->setVisible(expanded);
    m_expand->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
    // setFixedSize both fixes and resizes the window, e.g. expanding goes from 400×142 to 400×198.
    setFixedSize(kWidth, expanded ? kExpandedHeight : kCollapsedHeight);
}

bool Tcikis_formu::isExpanded() const
{
    // isHidden, not isVisible: before the dialog is first shown every child reports not visible,
    // so isVisible would read false even when expanded, while isHidden follows only setVisible.
    return !m_folderPanel->isHidden();
}

void Tcikis_formu::setBackupFolder(const QString &folder)
{
    // The folder is kept apart from the edit so that showEvent can restore the text and
    // backupFolder can return it.
    m_folder = folder;
    m_folderEdit->setText(folder);
}

bool Tcikis_formu::backupChecked() const
{
    return m_backup->isChecked();
}

void Tcikis_formu::showEvent(QShowEvent *event)
{
    // Re-read on each showing, so the box reflects the stored setting rather than the last click.
    m_backup->setChecked(m_data.settings().autoBackup());
    m_folderEdit->setText(m_folder);
    // Centred before the base showEvent, so the window appears in its final place.
    ui::centreOnScreen(this);
    QDialog::showEvent(event);
}

void Tcikis_formu::done(int result)
{
    // Closed by either button or otherwise: the check box is remembered.
    AppSettings settings = m_data.settings();
    // A copy of the settings is written. When the write fails, the user is warned, but the dialog
    // still closes with the given result.
    if (!settings.setAutoBackup(m_backup->isChecked()))
        ui::Msg::warn(settings.file().notWrittenMessage());
    QDialog::done(result);
}

void Tcikis_formu::pickFolder()
{
    QString folder = ui::Desktop::chooseFolder(
        this, QStringLiteral("Otomatik Yedekleme yapılacak dizini belirleyin"), m_folder);
    // An empty result means the chooser was cancelled; the settings and the shown folder stay
    // unchanged.
    if (folder.isEmpty())
        return;
    // Normalised to one trailing slash, e.g. C:/Yedek becomes C:/Yedek/, while C:/Yedek/ is kept
    // as it is.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    AppSettings settings = m_data.settings();
    if (!settings.setBackupDir(folder))
        ui::Msg::warn(settings.file().notWrittenMessage());
    // Applied even if the settings write failed, so backupFolder() still returns the chosen folder
    // to the caller for this exit.
    setBackupFolder(folder);
}

// A press on the window or its question label drags the window.
bool Tcikis_formu::eventFilter(QObject *watched, QEvent *event)
{
    // This filter is installed on the icon and the question label. Their presses and moves go to
    // this window's handlers and are consumed, so they never act as label clicks.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress)
            mousePressEvent(mouse);
        else
            mouseMoveEvent(mouse);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tcikis_formu::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void Tcikis_formu::mouseMoveEvent(QMouseEvent *event)
{
    // Only while the left button is held: moving to (620,340) with offset (100,50) places the
    // frame at (520,290), keeping the grabbed point under the cursor.
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

} // namespace ostrivo
