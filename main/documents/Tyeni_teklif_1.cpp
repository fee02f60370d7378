/*
 * One dialog serves as the company step of a new quotation and as an editor's company picker. Each
 * show made by the program reads the companies through CompanySelection into m_companies. The
 * go_record text filters them into the grid model, and hiding the dialog clears them again. F2 or
 * a double click copies the current row into the six edits. continueWithCompany checks and
 * normalises the typed company and may store it. It then either opens a new editor or, when
 * pickCompany has set m_picker, leaves the company in m_chosen for pickCompany to return.
 * hideEvent clears m_picker, so the picker role lasts only for one exec().
 */
#include "main/documents/Tyeni_teklif_1.h"

#include "ui_Tyeni_teklif_1.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/documents/OpenTeklifForm.h"
#include "shared/ui/EnterAsTab.h"
#include "main/ui/ListGrid.h"
#include "main/ui/ColumnLimits.h"
#include "main/ui/OneLineMemo.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"

#include <QAction>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QShowEvent>

namespace ostrivo {

Tyeni_teklif_1::Tyeni_teklif_1(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : QDialog(parent), m_data(data), m_windows(windows), m_selection(data.database()),
      m_ui(std::make_unique<Ui::Tyeni_teklif_1>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    ui::keepOnOneLine(m_ui->Edit4);
    // A company typed here is stored in Firmalar and on the new document.
    ui::limitToColumns(QStringLiteral("Firmalar"),
                       {{m_ui->Edit1, "FIRMA"}, {m_ui->Edit2, "ILGILI"}, {m_ui->Edit3, "UNVAN"},
                        {m_ui->Edit4, "ADRES"}, {m_ui->Edit5, "TELEFON"}, {m_ui->Edit6, "FAKS"}});

    // Column order must match the Column enum, because applyFilter makes index(0, FirmaColumn) the
    // current cell.
    m_model = new ui::RowTableModel<CompanyRow>(
        {{QStringLiteral("Ticari Unvan"), [](const CompanyRow &c) { return QVariant(c.texts.FIRMA); }},
         {QStringLiteral("İlgili Adı Soyadı"),
          [](const CompanyRow &c) { return QVariant(c.texts.ILGILI); }}},
        this);
    QTableView *grid = m_ui->wwDBGrid1;
    grid->setModel(m_model);
    // Each row is the font's height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    ui::setColumnWidthsInChars(grid, {40, 25});  // FirmaColumn, IlgiliColumn
    ui::fitWidthToColumns(grid, 300);
    connect(grid, &QTableView::doubleClicked, this, &Tyeni_teklif_1::takeCurrentCompany);
    auto *refresh = new QAction(QStringLiteral("Yenile"), grid);
    refresh->setObjectName(QStringLiteral("mnYenile"));
    connect(refresh, &QAction::triggered, this, &Tyeni_teklif_1::reloadList);
    grid->addAction(refresh);

    // Every keystroke filters the rows already read in m_companies again, instead of reading the
    // list anew.
    connect(m_ui->go_record, &QLineEdit::textChanged, this, &Tyeni_teklif_1::applyFilter);
    // The filter catches Esc in the filter box, which QDialog would otherwise take as a reject
    // that closes the window.
    m_ui->go_record->installEventFilter(this);
    connect(m_ui->Button1, &QPushButton::clicked, this, &Tyeni_teklif_1::continueWithCompany);
    connect(m_ui->Button2, &QPushButton::clicked, this, &QDialog::close);

    // The window sees its keys before its controls.
    const struct {
        Qt::Key key;
        void (Tyeni_teklif_1::*act)();
    } keys[] = {{Qt::Key_F2, &Tyeni_teklif_1::takeCurrentCompany},
                {Qt::Key_F3, &Tyeni_teklif_1::continueWithCompany}};
    // Each entry becomes a shortcut for the whole window, so F2 and F3 work whichever control has
    // focus.
    for (const auto &k : keys)
        connect(new QShortcut(QKeySequence(k.key), this), &QShortcut::activated, this, k.act);
    connect(new QShortcut(QKeySequence(Qt::Key_F12), this), &QShortcut::activated, this,
            &QDialog::close);
    ui::EnterAsTab::install(this);
    // The dialog keeps the size its layout asks for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

Tyeni_teklif_1::~Tyeni_teklif_1() = default;

std::optional<CompanyTexts> Tyeni_teklif_1::pickCompany(QWidget *editor)
{
    // A non-modal showing is closed first, and its hide clears the list and the filter. Without
    // this, exec() on a visible dialog would not run showEvent again.
    if (isVisible())
        close();
    // m_picker must be set before exec(): showEvent reads it to skip centring on the screen, and
    // hideEvent clears it.
    m_picker = true;
    if (editor)
        move(editor->frameGeometry().center() - rect().center());
    exec();
    // The chosen company is returned and m_chosen is emptied, so a later call cannot see an old
    // answer.
    return std::exchange(m_chosen, std::nullopt);
}

CompanyTexts Tyeni_teklif_1::typedCompany() const
{
    return {m_ui->Edit1->text(),   m_ui->Edit2->text(), m_ui->Edit3->text(),
            m_ui->Edit4->toPlainText(), m_ui->Edit5->text(), m_ui->Edit6->text()};
}

void Tyeni_teklif_1::setTypedCompany(const CompanyTexts &company)
{
    m_ui->Edit1->setText(company.FIRMA);
    m_ui->Edit2->setText(company.ILGILI);
    m_ui->Edit3->setText(company.UNVAN);
    m_ui->Edit4->setPlainText(company.ADRES);
    m_ui->Edit5->setText(company.TELEFON);
    m_ui->Edit6->setText(company.FAKS);
}

void Tyeni_teklif_1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show from the window system, such as a restore, keeps the list, the filter and any choice.
    if (event->spontaneous())
        return;
    m_chosen.reset();
    if (!m_picker)
        ui::centreOnScreen(this);
    reloadList();
    m_ui->go_record->setFocus();
}

void Tyeni_teklif_1::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    m_picker = false;
    m_companies.clear();
    m_model->clear();
    // Blocking signals keeps textChanged from filtering the list that has just been emptied.
    const QSignalBlocker quiet(m_ui->go_record);
    m_ui->go_record->clear();
}

bool Tyeni_teklif_1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->go_record && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Clearing the text emits textChanged, which shows every row again. Returning true keeps
        // Esc away from the dialog.
        m_ui->go_record->clear();  // the filter goes off with the text
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Tyeni_teklif_1::reloadList()
{
    auto companies = m_selection.list();
    // After a failed read the grid is emptied through applyFilter instead of keeping stale rows.
    if (!companies) {
        ReportHelperFailure(QStringLiteral("TCOMPANY2"), companies.error());
        m_companies.clear();
    } else {
        m_companies = companies.value();
    }
    applyFilter();
}

void Tyeni_teklif_1::applyFilter()
{
    m_model->setRows(filterCompanies(m_companies, m_ui->go_record->text()));
    // The first match becomes current, so F2 can copy it without a click.
    if (m_model->rowCount() > 0)
        m_ui->wwDBGrid1->setCurrentIndex(m_model->index(0, FirmaColumn));
}

void Tyeni_teklif_1::takeCurrentCompany()
{
    const QModelIndex current = m_ui->wwDBGrid1->currentIndex();
    if (!current.isValid())
        return;
    setTypedCompany(m_model->row(current.row()).texts);
}

void Tyeni_teklif_1::continueWithCompany()
{
    // The check uses the trimmed text, so a trade name of spaces alone counts as empty.
    if (m_ui->Edit1->text().trimmed().isEmpty()) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Ticari Unvan boş geçilemez.")));
        m_ui->Edit1->setFocus();
        return;
    }
    const CompanyTexts company = normaliseCompany(typedCompany());
    // The edits show the normalised texts, which are what gets stored and passed on.
    setTypedCompany(company);

    const auto count = m_selection.countByName(company.FIRMA);
    if (!count) {
        // Unknown is not "none": asking to store it could store it twice.
        ReportHelperFailure(QStringLiteral("SQLFILTER"), count.error());
        return;
    }
    // A company is stored only when none with this name exists and the user answers yes; in any
    // other case it goes on unstored.
    if (count.value() == 0
        && ui::Msg::ask(ui::lineBreakFirst(
                            QStringLiteral("Firma kaydı bulunamadı. Tanımlamak istermisiniz?")),
                        QStringLiteral("Uyarı"), ui::MsgIcon::Question, ui::MsgAnswer::Yes)) {
        const StoreResult stored = m_selection.store(company);
        switch (stored.outcome) {
        case StoreOutcome::Stored:
            // The new row is added to the list already read and the filter runs again, so the row
            // shows without reading the list anew.
            m_companies << CompanyRow{stored.rid, company};
            applyFilter();
            break;
        case StoreOutcome::NoKey:
            ReportHelperFailure(QStringLiteral("GetRecID"), stored.error);
            ui::Msg::error(ui::lineBreakFirst(QStringLiteral(
                               "Firma kaydı yapılamıyor. Referans numarası alınamadı!")),
                           QStringLiteral("Kayıt Hatası"));
            // With no key, the company is neither chosen nor used to open an editor.
            return;
        case StoreOutcome::InsertFailed:
            // The document still goes on with the typed company.
            ReportHelperFailure(QStringLiteral("InsertSQL"), stored.error);
            ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Kayıt işlemi gerçekleştirilemedi.")),
                           QStringLiteral("Dikkat"));
            break;
        }
    }

    if (m_picker) {
        // close() ends pickCompany's exec(), and pickCompany returns m_chosen. hideEvent clears
        // only m_picker, not m_chosen.
        m_chosen = company;
        close();
        return;
    }
    EditorOpening opening;
    opening.mode = EditorMode::New;
    opening.kind = DocumentKind::Quotation;
    opening.headerRid = -1;
    opening.company = company;
    // In the new-quotation role the window stays open and the edits keep their texts for the next
    // quotation.
    OpenTeklifForm(m_data, m_windows, opening);
}

} // namespace ostrivo
