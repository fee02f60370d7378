/*
 * The editor window for one quotation or order. The constructor builds the controls and puts the
 * line grid over a WorkingSetModel that wraps the window's own WorkingSet. It wires the stock
 * picker, the function keys and the totals, then runs setUp. setUp fills the lookup lists and the
 * kind's texts and menus, and setUpMode then loads, copies or starts the document according to the
 * opening. While rows are being filled the working set's events are switched off, and updateTotals
 * does nothing until setUpMode turns them back on. The header snapshot taken last is the baseline
 * that isChanged and closeEvent compare against.
 */
#include "main/documents/Tyeni_teklif_2.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/documents/EditorHeaderForm.h"
#include "main/documents/EditorTexts.h"
#include "main/documents/LineGridDelegate.h"
#include "main/documents/StockPicker.h"
#include "main/documents/Tyeni_teklif_1.h"
#include "main/documents/WorkingSetModel.h"
#include "main/ui/GridEnter.h"
#include "main/ui/ListGrid.h"
#include "main/ui/Tarabirimdrm.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/text/DisplayFormat.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "ui_Tyeni_teklif_2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QActionGroup>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>

namespace ostrivo {

namespace {

// The display pattern that updateTotals hands to FormatDisplay for each of the six read-only
// totals fields.
const QString kAmount = QStringLiteral(",0.00;-,0.00");

} // namespace

Tyeni_teklif_2::Tyeni_teklif_2(TDATALAR &data, WindowRegistry &windows,
                               const EditorOpening &opening, QWidget *parent)
    : QWidget(parent, Qt::Window), m_data(data), m_windows(windows), m_opening(opening),
      ui(std::make_unique<Ui::Tyeni_teklif_2>()), m_store(data.database()),
      m_mode(opening.mode), m_headerRid(opening.headerRid)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("yeni_teklif_2"));
    ui->mainLayout->setStretch(3, 1);  // the line grid takes the height left
    m_header = new EditorHeaderForm(*ui, this);

    // The model holds m_lines, so every edit made in the grid lands in this window's working set
    // through the model.
    m_model = new WorkingSetModel(m_lines, this);
    m_delegate = new LineGridDelegate(this);
    QTableView *grid = ui->wwDBGrid1;
    grid->setModel(m_model);
    grid->setItemDelegate(m_delegate);
    grid->setProperty("tag", 5);  // moves between its cells itself
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                          | QAbstractItemView::EditKeyPressed);
    grid->verticalHeader()->hide();
    // Row height is the font height plus 4 pixels; the header gets room for two text lines, since
    // some column titles contain a line break.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->horizontalHeader()->setMinimumHeight(grid->fontMetrics().height() * 2 + 8);
    // The filter's key branch turns Down on the last row into a new pending row.
    grid->installEventFilter(this);
    // The callback returns the index of the new row, or -1 in view mode or on a locked document.
    ui::GridEnter::install(grid, [this] { return appendRowFromGrid(); });
    // A document loaded or saved shows its first line as the current one, so
    // F6 and "Ürün Sil" act at once.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_model->rowCount() > 0)
            ui->wwDBGrid1->setCurrentIndex(m_model->index(0, WorkingSetModel::Marka));
    });
    // Every add, edit, removal or reload of lines recomputes the totals block.
    connect(m_model, &WorkingSetModel::linesChanged, this, &Tyeni_teklif_2::updateTotals);
    // After either field is edited, the totals are recomputed and both fields are rewritten by
    // updateTotals from the header's VAT percent and the computed payment.
    for (QLineEdit *edit : {ui->Edit11, ui->CurrencyEdit3})
        connect(edit, &QLineEdit::editingFinished, this, &Tyeni_teklif_2::updateTotals);

    setUpEditorToolbar(ui->pnlToolbar, *this);
    connect(ui->Label1, &QToolButton::clicked, this, &Tyeni_teklif_2::chooseCompany);

    // The stock picker lies over the editor's header while it is open.
    m_picker = new StockPicker(m_data, m_windows, this);
    // Options read here are written back in closeEvent, but only when the document was editable.
    m_picker->readOptions();
    // appendLine drops any pending blank row first, so a picked line takes that row's place; the
    // cursor then goes to its Cinsi cell.
    connect(m_picker, &StockPicker::lineChosen, this, [this](const DocumentLine &line) {
        const int row = m_model->appendLine(line);
        ui->wwDBGrid1->setCurrentIndex(m_model->index(row, WorkingSetModel::Cinsi));
    });
    connect(m_picker, &StockPicker::opened, this, [this] { setPickerShown(true); });
    connect(m_picker, &StockPicker::closed, this, [this] { setPickerShown(false); });
    // Window-wide shortcuts for five keys, all routed to handleKey, which gives them to the picker
    // while it is open.
    for (const int key : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F6, Qt::Key_F10, Qt::Key_F12})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this, key] { handleKey(key); });
    ui::EnterAsTab::install(this);
    setUpGeometry();
    ui::centreOnScreen(this);
    setUpRevisions();
    // setUp must run last because it passes suggestions to the delegate and the picker, which are
    // created above.
    setUp();
}

Tyeni_teklif_2::~Tyeni_teklif_2() = default;


void Tyeni_teklif_2::setUp()
{
    // Turned off so that filling rows neither flags nor normalises them; setUpMode turns events
    // back on at its end.
    m_lines.setEventsLive(false);
    for (QLabel *label : {ui->lbl1, ui->lbl2, ui->lbl3, ui->lbl4, ui->lbl5})
        label->setText(QStringLiteral("-"));
    db::Database &db = m_data.database();
    QStringList numbers;
    // A failed query leaves the list empty. Each number is shown in the current locale with up to
    // 15 significant digits, so 3.0 shows as "3" rather than "3.000000".
    if (const auto lists = queries::columnValues(db, QStringLiteral("Liste"), QStringLiteral("LST")))
        for (const QStringList &row : lists.value())
            numbers << QLocale().toString(row.at(0).toDouble(), 'g', 15);
    m_header->setPriceLists(numbers);
    // Index 0 collects brands and index 1 colours, following the order of sources below; a failed
    // query leaves that list empty.
    QStringList suggestions[2];
    const std::pair<const char *, const char *> sources[] = {{"Markalar", "MARKA"}, {"Renkler", "RENK"}};
    for (int i = 0; i < 2; ++i)
        if (const auto values = queries::columnValues(db, QLatin1String(sources[i].first),
                                                      QLatin1String(sources[i].second)))
            for (const QStringList &row : values.value())
                suggestions[i] << row.at(0);
    m_delegate->setSuggestions(suggestions[0], suggestions[1]);
    m_picker->setBrandSuggestions(suggestions[0]);
    setKindTexts();
    setUpMode();
}

void Tyeni_teklif_2::setKindTexts()
{
    const KindTexts t = textsOf(kind());
    ui->GroupBox1->setTitle(t.company);
    ui->GroupBox2->setTitle(t.record);
    ui->GroupBox3->setTitle(t.other);
    ui->GroupBox4->setTitle(t.lines);
    ui->lblDurum->setText(t.state);
    ui->lblNo->setText(t.number);
    ui->ToolButton9->setText(t.linked);
    ui->ToolButton9->setToolTip(t.linkedHint);

    // One checkable item per document state, all in one exclusive group, so at most one is marked
    // at a time.
    auto *states = new QMenu(this);
    states->setObjectName(QStringLiteral("mndrm"));
    auto *group = new QActionGroup(states);
    for (const DocumentState &state : DocumentState::all()) {
        QAction *item = states->addAction(state.menuCaption(kind()));
        item->setObjectName(QStringLiteral("tdrm%1").arg(int(state.code())));
        item->setToolTip(state.text(kind()));
        item->setCheckable(true);
        group->addAction(item);
        m_stateItems << item;
        // Items check only when the program checks them: the click asks first.
        connect(item, &QAction::triggered, this, [this, state] {
            showState(m_loaded.FDRUMU);
            changeState(state);
        });
    }
    // The first state is marked until a loaded document's state is shown.
    m_stateItems.first()->setChecked(true);
    ui->ToolButton2->setMenu(states);
    ui->ToolButton2->setPopupMode(QToolButton::InstantPopup);
    auto *linked = new QMenu(this);
    linked->setObjectName(QStringLiteral("mnGox"));
    linked->addAction(QStringLiteral("İncele"), this, [this] { openLinked(EditorMode::View); });
    linked->addAction(QStringLiteral("Düzenle"), this, [this] { openLinked(EditorMode::Edit); });
    linked->addSeparator();
    linked->addAction(QStringLiteral("Teslimat Takibi"), this, &Tyeni_teklif_2::trackDeliveries);
    ui->ToolButton9->setMenu(linked);
    ui->ToolButton9->setPopupMode(QToolButton::InstantPopup);
}

void Tyeni_teklif_2::showToolbar(EditorToolbarState state)
{
    showEditorToolbar(ui->pnlToolbar, state, kind());
}

void Tyeni_teklif_2::setUpMode()
{
    const KindTexts t = textsOf(kind());
    // A copy needs a quotation with a stored record to copy from; any other opening with mode New
    // starts empty.
    const bool copy = m_opening.copy && kind().isQuotation() && m_headerRid > 0;
    if (copy || m_mode == EditorMode::New) {
        if (copy) {
            // The source is loaded first, so its header and lines fill the form before the record
            // identity is cleared.
            loadDocument();
            // A copy is a new document, whatever state its source had.
            m_headerRid = -1;
            m_loaded = DocumentHeader();
            m_locked = false;
            m_header->setEditable(true);
            m_model->setReadOnly(false);
            // markAllNew also clears each line's stored MRID, so anyChanged is true and nothing
            // ties a row to the source's stored lines.
            m_lines.markAllNew();
            // Resets the grid so it shows the new flags and drops any pending row.
            m_model->reload();
            for (QLabel *label : {ui->lbl1, ui->lbl2, ui->lbl3, ui->lbl4, ui->lbl5})
                label->setText(QStringLiteral("-"));
            ui->Edit7->setText(DocumentState(DocumentState::Waiting).text(kind()));
            setWindowTitle(QStringLiteral("Yeni Teklif Formu"));
        } else {
            m_header->setCompany(m_opening.company);
            setWindowTitle(QStringLiteral("Yeni Teklif Formu [") + m_opening.company.FIRMA
                           + QStringLiteral("]"));
            ui->DateTimePicker1->setFocus();
        }
        // Both a copy and an empty form continue as new documents, whatever mode they were opened
        // with.
        m_mode = EditorMode::New;
        showToolbar(EditorToolbarState::New);
    } else if (m_mode == EditorMode::View) {
        m_header->setEditable(false);
        m_model->setReadOnly(true);
        showToolbar(EditorToolbarState::View);
        loadDocument();
        setWindowTitle(t.view + ui->Edit1->text() + QStringLiteral("]"));
    } else {
        showToolbar(EditorToolbarState::Edit);
        loadDocument();
        setWindowTitle(t.edit + ui->Edit1->text() + QStringLiteral("]"));
    }
    // loadDocument sets m_locked for a completed document; a copy or a new form has just cleared
    // it or never set it.
    if (m_locked)
        lock();
    // The order matters: events go live before updateTotals, which would otherwise return early,
    // and the snapshot comes last, so values written during setup do not count as changes.
    m_lines.setEventsLive(true);
    updateTotals();
    takeSnapshot();
}

bool Tyeni_teklif_2::loadDocument()
{
    // The caller's events setting is restored on both the failure and the success path, so setUp's
    // "off" stays in force during setup.
    const bool live = m_lines.eventsLive();
    m_lines.setEventsLive(false);
    const auto loaded = loadShown();
    // On failure the error is reported and the form keeps what it already showed.
    if (!loaded) {
        ReportHelperFailure(QStringLiteral("SQLMaster"), loaded.error());
        m_lines.setEventsLive(live);
        return false;
    }
    m_loaded = loaded->header;
    m_header->show(loaded->header, kind());
    m_lines.load(loaded->lines);
    m_model->reload();
    showRecordLabels(loaded.value());
    // Only a completed document is locked; setUpMode then applies the lock.
    m_locked = loaded->header.FDRUMU == DocumentState::Completed;
    showState(loaded->header.FDRUMU);
    showRevision();
    m_lines.setEventsLive(live);
    return true;
}

void Tyeni_teklif_2::showRecordLabels(const LoadedDocument &document)
{
    const DocumentHeader &h = document.header;
    // A negative RID means the record is not stored, so the labels keep their dashes.
    if (h.RID < 0)
        return;
    // Orders show both identifiers; for example, R_ID 12 and RID 40 show as "12-40".
    ui->lbl1->setText(kind().isOrder() ? QString::number(h.R_ID) + u'-' + QString::number(h.RID)
                                       : QString::number(h.RID));
    ui->lbl2->setText(orDash(h.INS_DATE));
    ui->lbl3->setText(orDash(document.insUserName));
    ui->lbl4->setText(orDash(h.UPDT_DATE));
    ui->lbl5->setText(orDash(document.updtUserName));
}

void Tyeni_teklif_2::lock()
{
    m_locked = true;
    m_header->setEditable(false);
    m_model->setReadOnly(true);
    showToolbar(EditorToolbarState::Locked);
}

void Tyeni_teklif_2::takeSnapshot()
{
    m_snapshot = m_header->snapshot();
}

bool Tyeni_teklif_2::isChanged() const
{
    // An open cell editor counts as a change even when its text has not been altered, because its
    // value has not reached the model yet.
    return m_header->snapshot() != m_snapshot || m_lines.anyChanged() || cellEditor();
}

void Tyeni_teklif_2::updateTotals()
{
    if (!m_lines.eventsLive())
        return;
    // Computed from all lines together with the header's VAT percent and payment.
    const DocumentTotals t = computeTotals(m_lines.lines(), m_header->vatPercent(), m_header->payment());
    const std::pair<QLineEdit *, Currency> shown[] = {
        {ui->CurrencyEdit4, t.gross}, {ui->CurrencyEdit5, t.discount}, {ui->CurrencyEdit6, t.vat},
        {ui->CurrencyEdit7, t.net},   {ui->CurrencyEdit8, t.grand},    {ui->CurrencyEdit9, t.balance}};
    for (const auto &[edit, value] : shown)
        edit->setText(FormatDisplay(kAmount, value));
    ui->CurrencyEdit3->setAmount(t.payment);
    ui->Edit11->setAmount(Currency::fromInt(m_header->vatPercent()));
}

void Tyeni_teklif_2::trackDeliveries()
{
    if (kind().isQuotation()) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Bu bölüm yalnızca SPARİŞ Formunda kullanılabilir !")));
        return;
    }
    m_windows.navigation().trackDeliveries(m_headerRid);
}

void Tyeni_teklif_2::openPicker()
{
    if (editable())
        m_picker->openPicker();
}

void Tyeni_teklif_2::setPickerShown(bool shown)
{
    // While the picker is open only the picker and the keys F1 and F12 work.
    for (QWidget *part : {static_cast<QWidget *>(ui->GroupBox1), static_cast<QWidget *>(ui->GroupBox2),
                          static_cast<QWidget *>(ui->GroupBox3), static_cast<QWidget *>(ui->GroupBox4),
                          static_cast<QWidget *>(ui->pnlToolbar)})
        part->setEnabled(!shown);
    // On closing, the header's editability is set again from the mode and lock, so a viewed or
    // locked document stays read-only.
    if (!shown) {
        m_header->setEditable(editable());
        ui->wwDBGrid1->setFocus();
    }
    m_picker->raise();
}

void Tyeni_teklif_2::chooseCompany()
{
    if (m_locked) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Kayıt kilitli. Değiştirilemez !")));
        return;
    }
    // The company list window is taken from the registry as a single instance; a cancelled choice
    // leaves the header unchanged.
    const auto company = m_windows.single<Tyeni_teklif_1>(m_data, m_windows).pickCompany(this);
    if (company)
        m_header->setCompany(*company);
}

void Tyeni_teklif_2::handleKey(int key)
{
    if (m_picker->isPickerOpen()) {
        m_picker->handleWindowKey(key);  // F1 adds the item, F12 closes the picker
        return;
    }
    switch (key) {
    case Qt::Key_F1:
        openPicker();
        return;
    case Qt::Key_F5:
        // Nothing to save in view mode or on a locked document.
        if (m_locked || m_mode == EditorMode::View)
            return;
        // The new-document path saves a new record; the edit path saves changes to the loaded one.
        m_mode == EditorMode::New ? saveNew() : saveChanges();
        return;
    case Qt::Key_F6:
        deleteLine();
        return;
    case Qt::Key_F10:
        print();
        return;
    case Qt::Key_F12:
        close();
        return;
    default:
        return;
    }
}

int Tyeni_teklif_2::appendRowFromGrid()
{
    // Returns -1 so that callers add nothing in view mode or on a locked document.
    if (m_mode == EditorMode::View || m_locked)
        return -1;
    // If a pending row already exists, its index is returned and no second one is added.
    const int row = m_model->appendPendingRow();
    ui->wwDBGrid1->setCurrentIndex(m_model->index(row, WorkingSetModel::Marka));
    return row;
}

bool Tyeni_teklif_2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->wwDBGrid1->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // Moving down past the last row starts a new line.
    if (watched == ui->wwDBGrid1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = ui->wwDBGrid1->currentIndex();
        // For example, with 3 lines and row 2 current, Down adds pending row 3 and the key is
        // consumed. Once a pending row exists, Down goes to the grid unchanged.
        if (key->key() == Qt::Key_Down
            && (!current.isValid() || current.row() == m_model->rowCount() - 1)
            && !m_model->hasPendingRow()) {
            appendRowFromGrid();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tyeni_teklif_2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when the window is
    // restored from minimised.
    if (!event->spontaneous())
        fitColumns();  // the grid has its final width only now
}

void Tyeni_teklif_2::closeEvent(QCloseEvent *event)
{
    // A failure to write the options is reported, but it does not stop the close.
    if (editable() && !m_picker->writeOptions())
        ui::Msg::warn(m_data.settings().file().notWrittenMessage());
    // Unsaved changes on an editable document need confirmation; the default answer is No, and
    // refusing keeps the window open.
    if (m_mode != EditorMode::View && !m_locked && isChanged()
        && !ui::Msg::ask(ui::lineBreakFirst(QStringLiteral(
                             "Aktif Formda değişiklikler yapılmış. Değişiklikler İPTAL EDİLECEKTİR !"
                             "\r\n\r\nForm kapatılsın mı?")),
                         QStringLiteral("Uyarı"), ui::MsgIcon::Warning, ui::MsgAnswer::No)) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace ostrivo
