/*
 * Shows the user accounts in a one-column grid filled from UserAccounts::list, with a ListPanel
 * for search, new, edit, delete, refresh and close. Rows are loaded on each non-spontaneous show
 * and dropped on hide. Every change goes through reload(keepRid), which re-reads all users and
 * reselects a row by its RID. New and edit open the single Tnew_user or Tedit_User window from the
 * WindowRegistry modally and reload once it closes. Delete asks UserAccounts whether the user may
 * go, then asks for confirmation, then removes.
 */
#include "main/shell/TuserList.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/shell/Tedit_User.h"
#include "main/shell/Tnew_user.h"
#include "main/ui/WindowRegistry.h"
#include "main/ui/ColumnLimits.h"
#include "main/ui/ListGrid.h"
#include "main/ui/ListPanel.h"
#include "shared/db/ErrorLog.h"
#include "shared/db/Refusal.h"
#include "shared/text/TrText.h"
#include "shared/ui/Msg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace ostrivo {

// data and windows are kept as references and used again by newUser and editUser, so both must
// outlive this window.
TuserList::TuserList(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : QDialog(parent), m_data(data), m_windows(windows),
      m_accounts(data.database(), data.session)
{
    setObjectName(QStringLiteral("userList"));
    setWindowTitle(QStringLiteral("Tanımlı Kullanıcılar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_model = new ui::RowTableModel<UserRow>(
        {{QStringLiteral("Kullanıcı Adı"), [](const UserRow &u) { return QVariant(u.name); }}},
        this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("wwDBGrid1"));
    m_grid->setModel(m_model);
    ui::setupListGrid(m_grid);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The minimum width is 44 average characters of the grid's font, and the minimum height is 240
    // pixels.
    m_grid->setMinimumSize(m_grid->fontMetrics().averageCharWidth() * 44, 240);
    connect(m_grid, &QTableView::doubleClicked, this, &TuserList::editUser);

    m_panel = new ui::ListPanel(this, {{QStringLiteral("Kullanıcı Adı")}});
    ui::limitToColumn(m_panel->searchBox(), QStringLiteral("Users"), QStringLiteral("USERNAME"));
    connect(m_panel, &ui::ListPanel::searchChanged, this, &TuserList::goRecord);
    connect(m_panel, &ui::ListPanel::newRequested, this, &TuserList::newUser);
    connect(m_panel, &ui::ListPanel::editRequested, this, &TuserList::editUser);
    connect(m_panel, &ui::ListPanel::deleteRequested, this, &TuserList::deleteUser);
    // Refresh passes the current RID, so the same user stays selected if it still exists.
    connect(m_panel, &ui::ListPanel::refreshRequested, this, [this] { reload(currentRid()); });
    connect(m_panel, &ui::ListPanel::closeRequested, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_panel);
    setTabOrder(m_panel->searchBox(), m_panel->fieldChoice());
    setTabOrder(m_panel->fieldChoice(), m_grid);
}

int TuserList::currentRid() const
{
    const QModelIndex current = m_grid->currentIndex();
    // 0 stands for no selection; deleteUser relies on it to do nothing.
    return current.isValid() ? m_model->row(current.row()).rid : 0;
}

void TuserList::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A restore from the task bar is spontaneous, so it keeps the rows and the selection instead
    // of reading the users again.
    if (!event->spontaneous())
        reload(0);
}

void TuserList::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        m_model->clear();
}

// On failure the grid is emptied, the error is logged under TKULLANICI and then shown. On success
// a negative miss from find becomes row 0. So a keepRid of 0, or the RID of a user deleted
// elsewhere, selects the first row.
void TuserList::reload(int keepRid)
{
    const auto users = m_accounts.list();
    if (!users) {
        m_model->clear();
        db::logFailure(QStringLiteral("TKULLANICI"), users.error());
        ui::Msg::error(QStringLiteral("Hata Oluştu : ") + db::refusalText(users.error()));
        return;
    }
    m_model->setRows(users.value());
    selectRow(qMax(0, m_model->find([keepRid](const UserRow &u) { return u.rid == keepRid; })));
}

void TuserList::selectRow(int row)
{
    // Out-of-range rows are ignored, which makes an empty list or a failed find a no-op for every
    // caller.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, NameColumn);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

// Only a whole-name match moves the selection; partial text matches nothing and leaves the current
// row as it is.
void TuserList::goRecord(const QString &text)
{
    // Names are stored upper-cased by the Turkish rule: compare the same way.
    const QString wanted = TrUpperCase(text);
    const int row =
        m_model->find([&wanted](const UserRow &u) { return TrUpperCase(u.name) == wanted; });
    if (row >= 0)
        selectRow(row);
}

void TuserList::newUser()
{
    m_grid->setFocus();
    Tnew_user &window = m_windows.single<Tnew_user>(m_data);
    // The RID is read before exec(), so a cancelled create reloads with the same user still
    // selected. After an accept the new user is found by exact name instead.
    const int keepRid = currentRid();
    window.exec();
    reload(keepRid);
    if (window.result() == QDialog::Accepted) {
        const QString made = window.createdName();
        selectRow(m_model->find([&made](const UserRow &u) { return u.name == made; }));
    }
}

void TuserList::editUser()
{
    m_grid->setFocus();
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    // The row is copied before exec() because the reload after it replaces the model's rows.
    // Reloading with the edited RID keeps that user selected.
    const UserRow user = m_model->row(current.row());
    Tedit_User &window = m_windows.single<Tedit_User>(m_data);
    window.setUser(user.rid, user.name, user.passDigest);
    window.exec();
    reload(user.rid);
}

void TuserList::deleteUser()
{
    m_grid->setFocus();
    const int rid = currentRid();
    if (rid == 0)
        return;
    // The order is check, then a question whose default answer is No, then remove. Each refusal
    // returns before anything is deleted.
    const DeleteCheckResult check = m_accounts.checkDelete(rid);
    switch (check.check) {
    case DeleteCheck::SignedInUser:
        ui::Msg::warn(
            ui::lineBreakFirst(QStringLiteral("Silmeye çalıştığınız kullanıcı şuan aktif!")));
        return;
    case DeleteCheck::InUse:
        ui::Msg::warn(ui::lineBreakFirst(
            QStringLiteral("Kullanıcı Silinemiyor!\r\n\r\n"
                           "Silmeye çalıştığınız kullanıcının bağlı olduğu kayıtlar mevcut.")));
        return;
    case DeleteCheck::CheckFailed:
        ReportHelperFailure(QStringLiteral("SQLFILTER"), check.error);  // the user stays
        return;
    case DeleteCheck::Allowed:
        break;
    }
    if (!ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Aktif Kullanıcı kaydı silinecek.\r\n\r\n"
                                                        "işleme devam edilsin mi?")),
                      QStringLiteral("Dikkat"), ui::MsgIcon::Warning, ui::MsgAnswer::No))
        return;
    // The row index is saved before the reload. Afterwards the same index is selected, clamped to
    // the last row: deleting row 4 of 5 selects the new row 3. If the list is now empty, the -1 is
    // ignored by selectRow.
    const int row = m_grid->currentIndex().row();
    const auto removed = m_accounts.remove(rid);
    // An error from remove is reported. A success that removed nothing means the user was already
    // gone, which gets its own warning.
    if (!removed)
        ReportDeleteFailure(removed.error());
    else if (!removed.value())
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Bu kayıt başka bir kullanıcı tarafından silinmiş.")));
    reload(0);
    selectRow(qMin(row, m_model->rowCount() - 1));
}

} // namespace ostrivo
