/*
 * Lists the letterhead rows in a grid and edits the current row in the line edits below it. The
 * model holds each row as a LetterheadEdit: the row's values plus a newly chosen logo path, empty
 * until one is picked. Typing and choosing a logo write straight into the model. m_loaded keeps
 * the rows as read, in the same order, so pendingEdits can find the changed rows by position. save
 * sends only those rows and then reloads; a program-caused show reads the rows afresh and a
 * program-caused hide drops them. Grid columns and edit boxes both reach the Letterhead fields
 * through member pointers.
 */
#include "main/masterdata/Tbasliklar_.h"
#include "ui_Tbasliklar_.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/ColumnLimits.h"
#include "main/ui/Controls.h"
#include "main/ui/ListGrid.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"

#include <QDir>
#include <QFileInfo>
#include <QShowEvent>
#include <QTableView>

namespace ostrivo {

using masterdata::Letterhead;
using masterdata::LetterheadEdit;

namespace {

// The grid's columns: title, width in characters, the field shown.
struct TitleColumn {
    QString title;
    int widthChars;
    // A member pointer, so a single lambda per column can read that field from any row.
    QString Letterhead::*field;
};

const QList<TitleColumn> &titleColumns()
{
    // Built once. The list order sets both the grid's column order and the order of the width list
    // passed to setColumnWidthsInChars.
    static const QList<TitleColumn> columns = {
        {QStringLiteral("Firma Adı"), 30, &Letterhead::company},
        {QStringLiteral("Adres 1"), 25, &Letterhead::address1},
        {QStringLiteral("Adres 2"), 25, &Letterhead::address2},
        {QStringLiteral("Web Adresi"), 20, &Letterhead::web},
        {QStringLiteral("E-Posta"), 20, &Letterhead::email}};
    return columns;
}

} // namespace

Tbasliklar_::Tbasliklar_(TDATALAR &data, QWidget *parent)
    : QDialog(parent), m_titles(data.database(), data.programFolder()),
      m_ui(std::make_unique<Ui::Tbasliklar_>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    QList<Model::Column> columns;
    QList<int> widths;
    for (const TitleColumn &column : titleColumns()) {
        // The member pointer is copied out so the lambda holds its own value and not a reference
        // into the loop variable.
        const auto field = column.field;
        columns << Model::Column{column.title,
                                 [field](const LetterheadEdit &edit) { return edit.row.*field; }};
        widths << column.widthChars;
    }
    m_model = new Model(columns, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("wwDBGrid1"));
    m_grid->setModel(m_model);
    ui::setupListGrid(m_grid);
    ui::setColumnWidthsInChars(m_grid, widths);
    ui::fitWidthToColumns(m_grid, 160);
    m_ui->gridPlace->addWidget(m_grid);
    m_ui->windowLayout->setStretch(0, 1);  // the list takes the height the window gains
    // Following the current row keeps the edit boxes showing whichever row the grid selects,
    // including the row that reload selects.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showRow(current.row()); });

    const QString table = QStringLiteral("Titles");
    // Each box is capped to the size of its column in the Titles table, so typed text cannot
    // outgrow what the table stores.
    ui::limitToColumns(table, {{m_ui->Edit_company, "COMPANY"},
                               {m_ui->Edit_address1, "ADRS_TEFX1"},
                               {m_ui->Edit_address2, "ADRS_TEFX2"},
                               {m_ui->Edit_web, "WEBADR"},
                               {m_ui->Edit_email, "EMAIL"}});
    const std::pair<QLineEdit *, QString Letterhead::*> edits[] = {
        {m_ui->Edit_company, &Letterhead::company},  {m_ui->Edit_address1, &Letterhead::address1},
        {m_ui->Edit_address2, &Letterhead::address2}, {m_ui->Edit_web, &Letterhead::web},
        {m_ui->Edit_email, &Letterhead::email}};
    for (const auto &[edit, field] : edits) {
        // The pointer is copied out for the same reason as for the grid columns. textEdited fires
        // only for user typing, so the setText calls in showRow never count as edits.
        const auto which = field;
        connect(edit, &QLineEdit::textEdited, this,
                [this, which](const QString &text) { takeText(which, text); });
    }
    connect(m_ui->btn_logo, &QPushButton::clicked, this, &Tbasliklar_::chooseLogo);
    ui::pressWithKey(this, m_ui->Button1, Qt::Key_F2);
    ui::pressWithKey(this, m_ui->BitBtn7, Qt::Key_F12);
    connect(m_ui->Button1, &QPushButton::clicked, this, &Tbasliklar_::save);
    connect(m_ui->BitBtn7, &QPushButton::clicked, this, &QDialog::reject);
    // The size hint is taken only after the grid is placed, so it includes the list.
    ui::makeGrowable(this, sizeHint());
    // The form starts empty and disabled until the first reload finds a row.
    showRow(-1);
}

Tbasliklar_::~Tbasliklar_() = default;

void Tbasliklar_::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show from the window system, such as a restore from minimised, does not reload, so unsaved
    // edits survive it. Only a show caused by the program reads the rows again.
    if (event->spontaneous())
        return;
    ui::centreOnScreen(this);
    reload();
}

void Tbasliklar_::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The same rule applies to hiding: only a program-caused hide discards the rows and any
    // unsaved edits.
    if (!event->spontaneous()) {
        m_model->clear();
        m_loaded.clear();
        showRow(-1);
    }
}

void Tbasliklar_::reject()
{
    // The question comes only while some row differs from m_loaded or has a new logo. Answering no
    // leaves the window open with the edits intact.
    if (!pendingEdits().isEmpty()
        && !ui::Msg::ask(QStringLiteral("\r\nBaşlıklarda kaydedilmemiş değişiklikler var."
                                        "\r\n\r\nKaydetmeden kapatılsın mı?"),
                         QStringLiteral("Uyarı"), ui::MsgIcon::Warning))
        return;
    QDialog::reject();
}

void Tbasliklar_::reload(int position)
{
    // On a read failure the model and m_loaded are both cleared, so no edit can later be compared
    // or saved against rows that are no longer shown.
    auto rows = m_titles.list();
    if (!rows) {
        m_model->clear();
        m_loaded.clear();
        showRow(-1);
        ReportHelperFailure(QStringLiteral("tList"), rows.error());
        return;
    }
    // m_loaded and the model are rebuilt together from the same list, which keeps their positions
    // aligned for pendingEdits.
    m_loaded = rows.value();
    QList<LetterheadEdit> edits;
    for (const Letterhead &row : m_loaded)
        edits << LetterheadEdit{row, QString()};
    m_model->setRows(edits);
    // The position is clamped into the rows: reload(7) with 3 rows selects row 2. With no rows the
    // bound is 0 to -1, which qBound turns into 0, but the next lines then select nothing and show
    // an empty form.
    position = qBound(0, position, int(m_model->rowCount()) - 1);
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(position, 0));
    showRow(m_model->rowCount() > 0 ? position : -1);
}

int Tbasliklar_::currentPosition() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void Tbasliklar_::showRow(int position)
{
    // Any position outside the model, -1 included, shows an empty LetterheadEdit and disables
    // every box and both buttons.
    const bool valid = position >= 0 && position < m_model->rowCount();
    const LetterheadEdit edit = valid ? m_model->row(position) : LetterheadEdit{};
    const std::pair<QLineEdit *, QString> texts[] = {
        {m_ui->Edit_company, edit.row.company}, {m_ui->Edit_address1, edit.row.address1},
        {m_ui->Edit_address2, edit.row.address2}, {m_ui->Edit_web, edit.row.web},
        {m_ui->Edit_email, edit.row.email}};
    for (const auto &[box, text] : texts) {
        box->setText(text);
        // Each box is scrolled to the start so long texts show their beginning.
        box->setCursorPosition(0);
        box->setEnabled(valid);
    }
    m_ui->btn_logo->setEnabled(valid);
    m_ui->Button1->setEnabled(valid);
    showLogo(edit);
}

void Tbasliklar_::showLogo(const LetterheadEdit &edit)
{
    // A chosen logo wins over the stored one. The label shows the chosen file's name, or else the
    // stored logo name as it stands, while the picture comes from the path logoPath resolves.
    const QString path =
        edit.newLogo.isEmpty() ? m_titles.logoPath(edit.row.logo) : edit.newLogo;
    m_ui->lbl_logo->setText(edit.newLogo.isEmpty() ? edit.row.logo
                                                   : QFileInfo(edit.newLogo).fileName());
    if (path.isEmpty()) {
        m_ui->img_logo->setText(QStringLiteral("(logo yok)"));
        return;
    }
    const auto picture = masterdata::Letterheads::readPicture(path);
    if (!picture) {
        m_ui->img_logo->setText(QStringLiteral("(okunamadı)"));
        return;
    }
    // The frame is at least the label's minimum size, so a label not yet laid out still gets a
    // usable size.
    const QSize frame = m_ui->img_logo->contentsRect().size().expandedTo(m_ui->img_logo->minimumSize());
    QImage shown = picture.value();
    // Pictures are only ever shrunk: a 400×200 logo in a 200×150 frame becomes 200×100, and a
    // 100×50 logo stays as it is.
    if (shown.width() > frame.width() || shown.height() > frame.height())
        shown = shown.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_ui->img_logo->setPixmap(QPixmap::fromImage(shown));
}

void Tbasliklar_::takeText(QString Letterhead::*field, const QString &text)
{
    const int position = currentPosition();
    // With no current row the text is dropped; the boxes are disabled in that state anyway.
    if (position < 0)
        return;
    LetterheadEdit edit = m_model->row(position);
    edit.row.*field = text;
    m_model->replace(position, edit);
}

void Tbasliklar_::chooseLogo()
{
    const int position = currentPosition();
    if (position < 0)
        return;
    LetterheadEdit edit = m_model->row(position);
    // The file dialog opens in the folder of the logo now in effect, or in the home folder when
    // there is none.
    const QString current = edit.newLogo.isEmpty() ? m_titles.logoPath(edit.row.logo) : edit.newLogo;
    const QString start = current.isEmpty() ? QDir::homePath() : QFileInfo(current).absolutePath();
    const QString chosen = ui::Desktop::chooseOpenFile(
        this, QStringLiteral("Logo"), start,
        QStringLiteral("Resimler (*.bmp *.png *.jpg *.jpeg *.gif);;Tüm Dosyalar (*)"));
    if (chosen.isEmpty())
        return;
    // The picture is read before it is recorded, so an unreadable file never becomes a pending
    // logo; the warning uses the read failure's own message.
    if (const auto picture = masterdata::Letterheads::readPicture(chosen); !picture) {
        ui::Msg::warn(QStringLiteral("\r\n") + picture.message());
        return;
    }
    // The absolute path is stored so that later reads do not depend on the working folder.
    edit.newLogo = QFileInfo(chosen).absoluteFilePath();
    m_model->replace(position, edit);
    showLogo(edit);
}

QList<LetterheadEdit> Tbasliklar_::pendingEdits() const
{
    QList<LetterheadEdit> pending;
    // Rows are compared by index up to the shorter list. Any chosen logo counts as a change, even
    // when it names the file already in use.
    for (int i = 0; i < m_model->rowCount() && i < m_loaded.size(); ++i) {
        const LetterheadEdit &edit = m_model->row(i);
        if (!edit.newLogo.isEmpty() || !(edit.row == m_loaded.at(i)))
            pending << edit;
    }
    return pending;
}

void Tbasliklar_::save()
{
    const QList<LetterheadEdit> pending = pendingEdits();
    if (pending.isEmpty())
        return;
    // Only the changed rows are sent. On failure the model is left alone so the user's edits are
    // not lost.
    if (const db::Status saved = m_titles.save(pending); !saved) {
        // A refusal found before writing carries its own Turkish text.
        if (saved.error().code.isEmpty()) {
            ui::Msg::warn(QStringLiteral("\r\n") + saved.message());
        } else {
            ReportHelperFailure(QStringLiteral("Update_SimpleSQL"), saved.error());
            ui::Msg::warn(QStringLiteral("\r\nGüncelleme yapılamadı !"));
        }
        return;
    }
    // The reload after a successful save refreshes m_loaded, so nothing is pending any more, and
    // keeps the same row selected.
    reload(currentPosition());
}

} // namespace ostrivo
