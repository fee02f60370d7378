#include "main/shell/TuserList.h"

#include "main/shell/Tedit_User.h"
#include "main/shell/Tnew_user.h"
#include "shared/text/TrText.h"
#include "shared/ui/Msg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace ostrivo {

namespace {

constexpr int kRidRole = Qt::UserRole;
constexpr int kDigestRole = Qt::UserRole + 1;

} // namespace

TuserList::TuserList(TDATALAR &data, QWidget *parent)
    : QDialog(parent), m_data(data), m_accounts(data)
{
    setObjectName(QStringLiteral("userList"));
    setWindowTitle(QStringLiteral("Tanımlı Kullanıcılar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_model = new QStandardItemModel(0, 1, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Kullanıcı Adı")});
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("wwDBGrid1"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setMinimumSize(m_grid->fontMetrics().averageCharWidth() * 44, 240);
    connect(m_grid, &QTableView::doubleClicked, this, &TuserList::editUser);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("go_record"));
    m_search->setToolTip(QStringLiteral("Aranan Bilgi"));
    m_search->setMaxLength(20);
    connect(m_search, &QLineEdit::textChanged, this, &TuserList::goRecord);
    m_field = new QComboBox(this);
    m_field->setObjectName(QStringLiteral("FilterField_1"));
    m_field->setToolTip(QStringLiteral("Sorgulma Alanı"));
    m_field->addItem(QStringLiteral("Kullanıcı Adı"));

    auto button = [this](const char *name, QStyle::StandardPixmap icon, const QString &hint,
                         const QKeySequence &key) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setIconSize(QSize(20, 20));
        b->setToolTip(hint);
        b->setFocusPolicy(Qt::NoFocus);  // not reachable with Tab
        b->setAutoRaise(true);
        if (!key.isEmpty())
            connect(new QShortcut(key, this), &QShortcut::activated, b, &QToolButton::click);
        return b;
    };
    QToolButton *add = button("btn_new", QStyle::SP_FileDialogNewFolder,
                              QStringLiteral("Yeni Kayıt : F2"), Qt::Key_F2);
    QToolButton *edit = button("btn_edit", QStyle::SP_DialogResetButton,
                               QStringLiteral("Kayıt bilgi düzenle : F3"), Qt::Key_F3);
    QToolButton *remove = button("btn_delete", QStyle::SP_DialogDiscardButton,
                                 QStringLiteral("Kayıt Sil"), QKeySequence());
    QToolButton *refresh = button("btn_refresh", QStyle::SP_BrowserReload,
                                  QStringLiteral("Yenile : F5"), Qt::Key_F5);
    QToolButton *close = button("BitBtn7", QStyle::SP_DialogCloseButton,
                                QStringLiteral("Form Çıkış : F12"), Qt::Key_F12);
    close->setText(QStringLiteral("Formu Kapat"));
    close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    close->setAutoRaise(false);
    connect(add, &QToolButton::clicked, this, &TuserList::newUser);
    connect(edit, &QToolButton::clicked, this, &TuserList::editUser);
    connect(remove, &QToolButton::clicked, this, &TuserList::deleteUser);
    connect(refresh, &QToolButton::clicked, this, [this] { reload(currentRid()); });
    connect(close, &QToolButton::clicked, this, &QDialog::close);

    auto *panel = new QHBoxLayout;
    panel->addWidget(m_search, 1);
    panel->addWidget(m_field);
    panel->addSpacing(6);
    for (QToolButton *b : {add, edit, remove, refresh})
        panel->addWidget(b);
    panel->addSpacing(6);
    panel->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(panel);

    setTabOrder(m_search, m_field);
    setTabOrder(m_field, m_grid);
}

void TuserList::setUserWindows(Tnew_user *newUser, Tedit_User *editUser)
{
    m_newUser = newUser;
    m_editUser = editUser;
}

Tnew_user *TuserList::newUserWindow()
{
    if (!m_newUser)
        m_newUser = new Tnew_user(m_data, this);
    return m_newUser;
}

Tedit_User *TuserList::editUserWindow()
{
    if (!m_editUser)
        m_editUser = new Tedit_User(m_data, this);
    return m_editUser;
}

int TuserList::currentRid() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.siblingAtColumn(0).data(kRidRole).toInt() : 0;
}

void TuserList::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        reload(0);
}

void TuserList::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_model->removeRows(0, m_model->rowCount());
}

void TuserList::reload(int keepRid)
{
    m_model->removeRows(0, m_model->rowCount());
    const auto users = m_accounts.list();
    if (!users) {
        ui::Msg::error(QStringLiteral("Hata Oluştu : ") + users.message());
        return;
    }
    int keepRow = 0;
    for (const UserRow &user : users.value()) {
        auto *item = new QStandardItem(user.name);
        item->setData(user.rid, kRidRole);
        item->setData(user.passDigest, kDigestRole);
        if (user.rid == keepRid)
            keepRow = m_model->rowCount();
        m_model->appendRow(item);
    }
    selectRow(keepRow);
}

void TuserList::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void TuserList::goRecord(const QString &text)
{
    // Names are stored upper-cased by the Turkish rule: compare the same way.
    const QString wanted = TrUpperCase(text);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (TrUpperCase(m_model->item(row)->text()) == wanted) {
            selectRow(row);
            return;
        }
    }
}

void TuserList::newUser()
{
    m_grid->setFocus();
    Tnew_user *window = newUserWindow();
    const int keepRid = currentRid();
    window->exec();
    reload(keepRid);
    if (window->result() == QDialog::Accepted) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (m_model->item(row)->text() == window->createdName())
                selectRow(row);
    }
}

void TuserList::editUser()
{
    m_grid->setFocus();
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    const int rid = current.data(kRidRole).toInt();
    Tedit_User *window = editUserWindow();
    window->setUser(rid, current.data().toString(), current.data(kDigestRole).toString());
    window->exec();
    reload(rid);
}

void TuserList::deleteUser()
{
    m_grid->setFocus();
    const int rid = currentRid();
    if (rid == 0)
        return;
    switch (m_accounts.checkDelete(rid)) {
    case DeleteCheck::SignedInUser:
        ui::Msg::warn(
            ui::lineBreakFirst(QStringLiteral("Silmeye çalıştığınız kullanıcı şuan aktif!")));
        return;
    case DeleteCheck::InUse:
        ui::Msg::warn(ui::lineBreakFirst(
            QStringLiteral("Kullanıcı Silinemiyor!\r\n\r\n"
                           "Silmeye çalıştığınız kullanıcının bağlı olduğu kayıtlar mevcut.")));
        return;
    case DeleteCheck::Allowed:
        break;
    }
    if (!ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Aktif Kullanıcı kaydı silinecek.\r\n\r\n"
                                                        "işleme devam edilsin mi?")),
                      QStringLiteral("Dikkat"), ui::MsgIcon::Warning, ui::MsgAnswer::No))
        return;
    const int row = m_grid->currentIndex().row();
    m_accounts.remove(rid);
    reload(0);
    selectRow(qMin(row, m_model->rowCount() - 1));
}

} // namespace ostrivo
