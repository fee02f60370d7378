/*
 * The window behind each saved-document list, set up per SavedList from textsOf: captions,
 * buttons, menu, keys, grid widths and date rows. A query runs in steps: readCriteria takes the
 * panel's raw values, normalised cleans them, showNormalised writes the cleaned texts back,
 * buildFilter turns them into a ListFilter, and openList hands that filter to DocumentListModel,
 * which reads pages. m_filter keeps the last filter while the window is hidden; showEvent reopens
 * it when loadAllrec is checked, and closeEvent saves the options and closes the model. Every
 * document command takes the current row's number, checks that the document still exists, and then
 * asks the registry's navigation to open it.
 */
#include "main/lists/DocumentListWindow.h"

#include "ui_DocumentListWindow.h"

#include "main/data/Queries.h"
#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/lists/DocumentListModel.h"
#include "main/data/DocumentStore.h"
#include "main/ui/Tarabirimdrm.h"
#include "main/ui/WindowRegistry.h"
#include "main/ui/export/ExportGrid.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/docs/DocumentCodes.h"
#include "shared/text/Dates.h"
#include "shared/ui/DateEdit.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "shared/ui/WaitCursor.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace ostrivo {

namespace {

// What differs between the three lists.
struct ListTexts {
    QString caption;
    QString numberLabel;
    DocumentKind kind;      // of the documents listed
    QString queryName;      // names the list's query in error reports
    // The hints are the tooltips of btnLook and btnEdit; the items are the pop-up menu's texts for
    // the same commands.
    QString lookHint, editHint, lookItem, editItem;
    bool duplicates;        // the third command: duplicate (quotations) or delivery tracking
    bool doubleClickTracks; // a double-click on the grid: delivery tracking instead of edit
};

// OpenDeliveries breaks out of the switch, so its texts come from the return after it, as do those
// of any value the switch does not return for.
ListTexts textsOf(SavedList list)
{
    switch (list) {
    case SavedList::Quotations:
        return {QStringLiteral("Kayıtlı Teklif Formları"), QStringLiteral("Teklif Numarası :"),
                DocumentKind::Quotation, QStringLiteral("SQL_TEKLIFs"),
                QStringLiteral("İncele/Gözlemle : F3"), QStringLiteral("Düzenle : F2"),
                QStringLiteral("İncele"), QStringLiteral("Düzenle"), true, false};
    case SavedList::Orders:
        return {QStringLiteral("Kayıtlı Spariş Formları"), QStringLiteral("Spariş Numarası :"),
                DocumentKind::Order, QStringLiteral("SQL_SPARISs"),
                QStringLiteral("Spariş İncele/Gözlemle : F3"), QStringLiteral("Spariş Düzenle : F2"),
                QStringLiteral("Spariş İncele"), QStringLiteral("Spariş Düzenle"), false, false};
    case SavedList::OpenDeliveries:
        break;
    }
    return {QStringLiteral("Ürün Teslim Edilecek Firmalar"), QStringLiteral("Spariş Numarası :"),
            DocumentKind::Order, QStringLiteral("SQL_GTES"),
            QStringLiteral("Spariş İncele/Gözlemle : F3"), QStringLiteral("Spariş Düzenle : F2"),
            QStringLiteral("Spariş İncele"), QStringLiteral("Spariş Düzenle"), false, true};
}

const QString kDuplicateHint = QStringLiteral("Aktif Kaydı Çoğalt (Kopya Oluştur)");
const QString kDuplicateItem = QStringLiteral("Kopyala(Çoğalt)");
const QString kTrackingText = QStringLiteral("Teslimat Takibi");
const QString kListHint = QStringLiteral("Listelemek için F8'e basın.");
// %1 is filled by showCount with the row count, formatted by the workstation locale.
const QString kCountText = QStringLiteral("Bulunan kayıt sayısı: %1");

} // namespace

DocumentListWindow::DocumentListWindow(TDATALAR &data, WindowRegistry &windows, SavedList list,
                                       QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::DocumentListWindow>()), m_data(data),
      m_windows(windows), m_list(list), m_model(new DocumentListModel(data.database(), list, this)),
      m_menu(new QMenu(this)), m_filter(initialFilter(list))
{
    // setupUi must come first, because each setUp step below works on the widgets it creates.
    ui->setupUi(this);
    setUpTexts();
    setUpGrid();
    setUpKeys();

    // Each row is a checkbox and a from/to pair of dates; a checked box means no condition on that
    // date (see readCriteria).
    const std::tuple<QCheckBox *, QDateEdit *, QDateEdit *> dateRows[] = {
        {ui->chk1, ui->dt1, ui->dt1x}, {ui->chk2, ui->dt2, ui->dt2x}, {ui->chk3, ui->dt3, ui->dt3x}};
    for (const auto &[box, from, to] : dateRows) {
        for (QDateEdit *date : {from, to}) {
            ui::setupDateEdit(date);
            date->setDate(QDate::currentDate());
            // Wide enough for text of the pattern shown, plus the scroll-bar extent and 8 pixels.
            date->setMinimumWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000"))
                                  + date->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
        }
        // Connecting does not fire the signal, so the starting enabled state comes from the form;
        // later toggles, including those from resetCriteria, disable both dates when checked, and
        // enable them and focus the from date when unchecked.
        connect(box, &QCheckBox::toggled, this, [from, to](bool noCondition) {
            from->setEnabled(!noCondition);
            to->setEnabled(!noCondition);
            if (!noCondition)
                from->setFocus();
        });
    }
    ui::EnterAsTab::install(this);
}

DocumentListWindow::~DocumentListWindow() = default;

void DocumentListWindow::setUpTexts()
{
    const ListTexts texts = textsOf(m_list);
    // The object name is the name of the subclass that opens this list.
    setObjectName(texts.kind.isQuotation() ? QStringLiteral("Tteklif_formlari")
                  : m_list == SavedList::Orders ? QStringLiteral("Tsparis_formlari")
                                                : QStringLiteral("Tteslim_edilecekler"));
    setWindowTitle(texts.caption);
    ui->lblNumber->setText(texts.numberLabel);
    // The delivery-state combo shows only on the delivery list, but readCriteria reads its index
    // on every list; resetCriteria keeps it at 0.
    const bool deliveries = m_list == SavedList::OpenDeliveries;
    ui->lblTesdrm->setVisible(deliveries);
    ui->tesdrmx->setVisible(deliveries);

    // Index 0 is the "(Tümü)" entry, so the first state sits at index 1, and readCriteria passes
    // the raw index.
    ui->form_drm->addItem(QStringLiteral("(Tümü)"));
    for (const DocumentState &state : DocumentState::all())
        ui->form_drm->addItem(state.listLabel(texts.kind));

    const QString thirdHint = texts.duplicates ? kDuplicateHint : kTrackingText;
    // BitBtn1 to BitBtn3 keep the tooltips from the form and only get icons here; BitBtn4 gets the
    // icon, hint and command of the list's third command.
    const std::tuple<QToolButton *, QStyle::StandardPixmap, QString> buttons[] = {
        {ui->btnLook, QStyle::SP_FileDialogContentsView, texts.lookHint},
        {ui->btnEdit, QStyle::SP_FileDialogDetailedView, texts.editHint},
        {ui->BitBtn4, texts.duplicates ? QStyle::SP_FileLinkIcon : QStyle::SP_ArrowForward, thirdHint},
        {ui->BitBtn1, QStyle::SP_MediaPlay, ui->BitBtn1->toolTip()},
        {ui->BitBtn2, QStyle::SP_DialogResetButton, ui->BitBtn2->toolTip()},
        {ui->BitBtn3, QStyle::SP_DialogSaveButton, ui->BitBtn3->toolTip()}};
    for (const auto &[button, icon, hint] : buttons) {
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(hint);
    }
    connect(ui->btnLook, &QToolButton::clicked, this, &DocumentListWindow::look);
    connect(ui->btnEdit, &QToolButton::clicked, this, &DocumentListWindow::edit);
    // duplicate and trackDeliveries also check `duplicates` themselves, so a call from the menu or
    // a key cannot run the wrong command for this list.
    connect(ui->BitBtn4, &QToolButton::clicked, this,
            texts.duplicates ? &DocumentListWindow::duplicate : &DocumentListWindow::trackDeliveries);
    connect(ui->BitBtn1, &QToolButton::clicked, this, &DocumentListWindow::runQuery);
    connect(ui->BitBtn2, &QToolButton::clicked, this, &DocumentListWindow::newQuery);
    connect(ui->BitBtn3, &QToolButton::clicked, this, &DocumentListWindow::exportList);

    m_menu->setObjectName(QStringLiteral("ppmn1"));
    m_menu->addAction(texts.lookItem, this, &DocumentListWindow::look);
    m_menu->addAction(texts.editItem, this, &DocumentListWindow::edit);
    if (texts.duplicates)
        m_menu->addAction(kDuplicateItem, this, &DocumentListWindow::duplicate);
    else
        m_menu->addAction(kTrackingText, this, &DocumentListWindow::trackDeliveries);
    m_menu->addAction(QStringLiteral("Export"), this, &DocumentListWindow::exportList);
}

void DocumentListWindow::setUpGrid()
{
    QTableView *grid = ui->wwDBGrid1;
    grid->setModel(m_model);
    QPalette colours = grid->palette();
    colours.setColor(QPalette::AlternateBase, QColor(235, 232, 214));
    grid->setPalette(colours);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setHighlightSections(false);
    // A click on a column title sorts by it, a second click the other way;
    // until then the filter's own order holds.
    grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting makes the view sort at once by the indicator's section, -1 here, which is
    // the filter's order; the list is not open yet, so no page is read.
    grid->setSortingEnabled(true);

    const QFontMetrics metrics = grid->fontMetrics();
    const QFontMetrics titles = grid->horizontalHeader()->fontMetrics();
    const int padding = 12;
    for (int column = 0; column < DocumentListModel::ColumnCount; ++column) {
        // Worked example: an average char width of 7 and a width of 10 chars give 70; a title 50
        // pixels wide plus a mark size of 10 gives 60; the column becomes max(70, 60) + 12 = 82.
        const int chars = metrics.averageCharWidth() * DocumentListModel::columnWidthChars(m_list, column);
        const int title = titles.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString())
                          + grid->style()->pixelMetric(QStyle::PM_HeaderMarkSize);
        grid->setColumnWidth(column, std::max(chars, title) + padding);
    }
    // The state shows as its list label ("Sparişe Dönüştürülmüş - 2"): wide enough for all.
    const DocumentKind kind = textsOf(m_list).kind;
    // The state column grows until the widest list label of any state, plus the padding, fits.
    int stateWidth = grid->columnWidth(DocumentListModel::State);
    for (const DocumentState &state : DocumentState::all())
        stateWidth = std::max(stateWidth, metrics.horizontalAdvance(state.listLabel(kind)) + padding);
    grid->setColumnWidth(DocumentListModel::State, stateWidth);

    // On the delivery list a double-click tracks deliveries; on the others it edits.
    connect(grid, &QTableView::doubleClicked, this,
            textsOf(m_list).doubleClickTracks ? &DocumentListWindow::trackDeliveries
                                              : &DocumentListWindow::edit);
    connect(grid, &QTableView::customContextMenuRequested, this, &DocumentListWindow::showPopup);
    // Page reads during scrolling or sorting fail inside the model, so they are reported here
    // under the list's query name.
    connect(m_model, &DocumentListModel::fetchFailed, this, [this](const db::DbError &error) {
        ReportHelperFailure(textsOf(m_list).queryName, error);
    });

    // While nothing is listed the empty grid says how to list.
    m_hint = new QLabel(kListHint, grid->viewport());
    m_hint->setObjectName(QStringLiteral("lblHint"));
    // The label lies over the grid, so it lets mouse events through to the grid.
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(grid->viewport()))->addWidget(m_hint, 0, Qt::AlignCenter);
    // Each reset of the model, whether open, close or re-sort, updates the hint and the count; the
    // call below sets the starting state.
    connect(m_model, &QAbstractItemModel::modelReset, this, &DocumentListWindow::showListState);
    showListState();
}

void DocumentListWindow::showListState()
{
    // The count label is cleared only when the list closes; only showCount fills it.
    m_hint->setVisible(!m_model->isOpen());
    if (!m_model->isOpen())
        ui->lblCount->clear();
}

void DocumentListWindow::showCount()
{
    if (!m_model->isOpen())
        return;
    // countRows may read every row found, which is why openList defers this call.
    const db::Result<int> count = m_model->countRows();
    // On failure the label keeps what it showed before.
    if (!count) {
        ReportHelperFailure(textsOf(m_list).queryName, count.error());
        return;
    }
    ui->lblCount->setText(kCountText.arg(QLocale().toString(count.value())));
}

void DocumentListWindow::setUpKeys()
{
    const std::pair<Qt::Key, void (DocumentListWindow::*)()> keys[] = {
        {Qt::Key_F2, &DocumentListWindow::edit},     {Qt::Key_F3, &DocumentListWindow::look},
        {Qt::Key_F8, &DocumentListWindow::runQuery}, {Qt::Key_F9, &DocumentListWindow::newQuery}};
    for (const auto &[key, command] : keys)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, command);
    connect(new QShortcut(QKeySequence(Qt::Key_F12), this), &QShortcut::activated, this,
            &QWidget::close);
}

void DocumentListWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Nothing below runs unless m_opening.shown returns true for this event.
    if (!m_opening.shown(this, event))
        return;
    const AppSettings settings = m_data.settings();
    // Without a settings file, the load-all box and the match kind keep their current state.
    if (settings.exists()) {
        ui->loadAllrec->setChecked(settings.listLoadsAll(m_list));
        setMatchKind(settings.listMatchKind(m_list));
    }
    // The price lists are read again, so the combo starts at its empty entry.
    fillPriceLists();
    if (ui->loadAllrec->isChecked())
        openList(m_filter);
}

void DocumentListWindow::closeEvent(QCloseEvent *event)
{
    if (Tarabirimdrm *banner = m_windows.find<Tarabirimdrm>())
        banner->close();
    // The options are saved as the load-all box and the match kind's int value; if writing fails,
    // a warning is shown and the close goes on.
    AppSettings settings = m_data.settings();
    if (!settings.setListOptions(m_list, ui->loadAllrec->isChecked(), int(matchKind())))
        ui::Msg::warn(settings.file().notWrittenMessage());
    // A closed model means the next show starts with the hint, unless loadAllrec reopens the list.
    m_model->close();
    QWidget::closeEvent(event);
}

void DocumentListWindow::fillPriceLists()
{
    ui->Liste__->clear();
    // Entry 0 is empty and means no price-list condition; entry 1, "0", is a real price list.
    ui->Liste__->addItem(QString());
    ui->Liste__->addItem(QStringLiteral("0"));
    auto values = queries::columnValues(m_data.database(), QStringLiteral("Liste"), QStringLiteral("LST"));
    // If the read fails, the combo keeps only its two fixed entries.
    if (!values)
        ReportHelperFailure(QStringLiteral("FillComboItems"), values.error());
    else
        for (const QStringList &row : values.value())
            ui->Liste__->addItem(QLocale().toString(row.at(0).toDouble(), 'g', 15));
    ui->Liste__->setCurrentIndex(0);
}

MatchKind DocumentListWindow::matchKind() const
{
    const QList<QRadioButton *> radios = {ui->styp0, ui->styp1, ui->styp2, ui->styp3};
    // The radios styp0 to styp3 map to MatchKind 0 to 3 by position; if none is checked,
    // StartsWith is returned.
    for (int i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked())
            return MatchKind(i);
    return MatchKind::StartsWith;
}

void DocumentListWindow::setMatchKind(int kind)
{
    const QList<QRadioButton *> radios = {ui->styp0, ui->styp1, ui->styp2, ui->styp3};
    // QList::value falls back to styp1 for an index outside 0 to 3.
    radios.value(kind, ui->styp1)->setChecked(true);
}

// The values are returned as typed; runQuery normalises them.
ListCriteria DocumentListWindow::readCriteria() const
{
    ListCriteria c;
    c.state = ui->form_drm->currentIndex();
    c.number = ui->Edit1->text();
    c.series = ui->Edit2->text();
    c.company = ui->Edit3->text();
    c.contact = ui->Edit4->text();
    auto range = [](const QCheckBox *box, const QDateEdit *from, const QDateEdit *to) {
        // Worked example: with chk2 unchecked and dates 01.03 to 31.03, endDate gets that range;
        // with chk2 checked it gets nullopt.
        return box->isChecked() ? std::nullopt
                                : std::optional<DateRange>(DateRange{from->date(), to->date()});
    };
    c.recordDate = range(ui->chk1, ui->dt1, ui->dt1x);
    c.endDate = range(ui->chk2, ui->dt2, ui->dt2x);
    c.deadline = range(ui->chk3, ui->dt3, ui->dt3x);
    c.optionDays = ui->Edit5->text().trimmed();
    // Index 0 is the empty entry, so it leaves priceList unset.
    if (ui->Liste__->currentIndex() > 0)
        c.priceList = ui->Liste__->currentText();
    c.tolerance = ui->Edit6->text();
    c.freight = ui->ComboBox2->currentIndex();
    c.term = ui->ComboBox3->currentText();
    c.match = matchKind();
    c.deliveryState = ui->tesdrmx->currentIndex();
    return c;
}

// Only the four text criteria are written back, so the user sees the values actually searched for.
void DocumentListWindow::showNormalised(const ListCriteria &criteria)
{
    ui->Edit1->setText(criteria.number);
    ui->Edit2->setText(criteria.series);
    ui->Edit3->setText(criteria.company);
    ui->Edit4->setText(criteria.contact);
}

void DocumentListWindow::runQuery()
{
    ui->form_drm->setFocus();
    const ListCriteria criteria = normalised(readCriteria());
    showNormalised(criteria);
    // If the criteria are invalid, a warning is shown and the list and m_filter stay as they were.
    const FilterOutcome outcome = buildFilter(m_list, criteria);
    if (!outcome.filter) {
        ui::Msg::warn(ui::lineBreakFirst(criteriaErrorText(outcome.error)));
        return;
    }
    // The wait cursor lasts until the function returns; the banner closes after openList, which
    // reports its own failures.
    const ui::WaitCursor wait;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    banner.showMessage(QStringLiteral("Sorgu Çalıştırılıyor..."));
    openList(*outcome.filter);
    banner.close();
}

void DocumentListWindow::newQuery()
{
    const ui::WaitCursor wait;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    banner.showMessage(QStringLiteral("Yeni Sorgu Hazırlanıyor..."));
    // The model closes before m_filter is reset, so when loadAllrec is unchecked the grid is left
    // empty with its hint.
    m_model->close();
    m_filter = initialFilter(m_list);
    if (ui->loadAllrec->isChecked())
        openList(m_filter);
    resetCriteria();
    ui->form_drm->setFocus();
    banner.close();
}

void DocumentListWindow::resetCriteria()
{
    ui->form_drm->setCurrentIndex(0);
    ui->tesdrmx->setCurrentIndex(0);
    for (QLineEdit *edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6})
        edit->clear();
    ui->Liste__->setCurrentIndex(0);
    ui->ComboBox2->setCurrentIndex(0);
    ui->ComboBox3->setCurrentIndex(0);
    ui->ComboBox3->setEditText(QString());
    for (QDateEdit *date : {ui->dt1, ui->dt1x, ui->dt2, ui->dt2x, ui->dt3, ui->dt3x})
        date->setDate(QDate::currentDate());
    for (QCheckBox *box : {ui->chk1, ui->chk2, ui->chk3})
        box->setChecked(true);
}

void DocumentListWindow::openList(const ListFilter &filter)
{
    // m_filter is kept even when opening fails, so the next show retries the same query.
    m_filter = filter;
    if (db::Status opened = m_model->open(filter); !opened)
        ReportHelperFailure(textsOf(m_list).queryName, opened.error());
    else  // once the first screen is painted: counting may read every row found
        QTimer::singleShot(0, this, &DocumentListWindow::showCount);
    // The first row is made current, so the commands have a row to act on without a click.
    if (m_model->rowCount() > 0)
        ui->wwDBGrid1->setCurrentIndex(m_model->index(0, 0));
}

int DocumentListWindow::currentNumber() const
{
    if (!m_model->isOpen() || m_model->rowCount() == 0)
        return 0;
    const QModelIndex current = ui->wwDBGrid1->currentIndex();
    // With no current cell, the first row stands for the list.
    return m_model->number(current.isValid() ? current.row() : 0);
}

bool DocumentListWindow::stillThere(int number)
{
    DocumentStore store(m_data.database());
    // A row listed earlier may since have been deleted.
    const auto found = store.exists(textsOf(m_list).kind, number);
    // A failed existence query is reported and counts as not there.
    if (!found) {
        ReportHelperFailure(QStringLiteral("SQLFILTER"), found.error());
        return false;
    }
    if (!found.value()) {
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Kayıt bulunamadı !")), QStringLiteral("Hata"));
        return false;
    }
    return true;
}

void DocumentListWindow::openEditor(EditorMode mode, bool copy)
{
    ui->form_drm->setFocus();
    const int number = currentNumber();
    // A number of 0 means there is nothing to open.
    if (number == 0 || !stillThere(number))
        return;
    // `copy` is true only for duplicate, which opens an edit of a copy of the document.
    m_windows.navigation().openEditor(EditorOpening{mode, textsOf(m_list).kind, number, copy, {}});
}

void DocumentListWindow::look()
{
    openEditor(EditorMode::View, false);
}

void DocumentListWindow::edit()
{
    openEditor(EditorMode::Edit, false);
}

void DocumentListWindow::duplicate()
{
    if (textsOf(m_list).duplicates)
        openEditor(EditorMode::Edit, true);
}

void DocumentListWindow::trackDeliveries()
{
    ui->form_drm->setFocus();
    // On the quotations list there is no delivery tracking, so nothing happens.
    if (textsOf(m_list).duplicates)
        return;
    const int number = currentNumber();
    if (number == 0 || !stillThere(number))
        return;
    m_windows.navigation().trackDeliveries(number);
}

void DocumentListWindow::exportList()
{
    ui->form_drm->setFocus();
    // Nothing is exported when the list is closed or empty.
    if (currentNumber() == 0)
        return;
    listexport::exportGrid(ui->wwDBGrid1, windowTitle());
}

void DocumentListWindow::showPopup(const QPoint &at)
{
    // `at` is in the viewport's coordinates, so it is mapped from there to the screen.
    m_menu->popup(ui->wwDBGrid1->viewport()->mapToGlobal(at));
}

} // namespace ostrivo
