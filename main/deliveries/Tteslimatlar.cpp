/*
 * The delivery-tracking window for one order. It shows the customer, the order's lines, the
 * remainder per line and the deliveries made so far, in three grids. Everything is read by
 * `DeliveryStore::load` into three RowTableModels; after a write, only the deliveries and the
 * remainders are read again. `showDeliveryTracking` sets `m_orderRid` before the window is shown,
 * and the show event loads it. While GroupBox2 is disabled, which `deliverAll` does for as long as
 * it runs, loading, delivering one line and deleting all return at once. Failures reach the error
 * window through `ReportHelperFailure`, tagged with a helper name.
 */
#include "main/deliveries/Tteslimatlar.h"

#include "ui_Tteslimatlar.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/deliveries/Tteslim_miktar.h"
#include "main/data/DocumentStore.h"
#include "main/data/ReportHandOver.h"
#include "main/ui/Tslc_title.h"
#include "main/ui/Tarabirimdrm.h"
#include "main/ui/WindowRegistry.h"
#include "main/ui/ListGrid.h"
#include "main/ui/RowTableModel.h"
#include "shared/ini/ReportRequest.h"
#include "shared/text/DisplayFormat.h"
#include "shared/text/Dates.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "shared/ui/WaitCursor.h"

#include <QHeaderView>
#include <algorithm>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

namespace ostrivo {

namespace {

const QString kQuantity = QLatin1String(kQuantityPattern);
const QString kPrice = QStringLiteral("#,###0.###0");
const QString kAmount = QStringLiteral("#,###0.#0");

// A column of a grid: its title ("~" breaks it into two lines), its width in
// characters and how the row gives its value.
template <typename Row>
struct GridColumn {
    const char *title;
    int widthChars;
    typename ui::RowTableModel<Row>::Column column;
};

// A text column: the value is the QString itself, with no display formatter.
template <typename Row>
typename ui::RowTableModel<Row>::Column text(QString (*value)(const Row &))
{
    return {{}, [value](const Row &r) { return QVariant(value(r)); }};
}

// The value is kept as a double, so the edit role carries a number, and it is shown through
// `pattern`, right-aligned.
template <typename Row>
typename ui::RowTableModel<Row>::Column number(Currency (*value)(const Row &), const QString &pattern)
{
    return {{},
            [value](const Row &r) { return QVariant(value(r).toDouble()); },
            [pattern](const QVariant &v) { return FormatDisplay(pattern, v.toDouble()); },
            Qt::AlignRight};
}

// Makes the model of a grid, sets the grid up and gives it the column widths.
template <typename Row>
ui::RowTableModel<Row> *makeGrid(QTableView *grid, QList<GridColumn<Row>> columns, QObject *owner)
{
    QList<typename ui::RowTableModel<Row>::Column> modelColumns;
    QList<int> widths;
    for (GridColumn<Row> &c : columns) {
        // "~" becomes a line break, so "Ambalaj~Uzunluğu" shows as a header on two lines.
        c.column.title = QString::fromUtf8(c.title).replace(u'~', u'\n');
        modelColumns << c.column;
        widths << c.widthChars;
    }
    // The model is parented to `owner`, which therefore deletes it.
    auto *model = new ui::RowTableModel<Row>(modelColumns, owner);
    ui::setupListGrid(grid);
    grid->setModel(model);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ui::setColumnWidthsInChars(grid, widths);
    return model;
}

const QString kSaveFailed = QStringLiteral("Kayıt işlemi gerçekleştirilemedi.");

} // namespace

Tteslimatlar::Tteslimatlar(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : QWidget(parent, Qt::Window),
      ui(std::make_unique<Ui::Tteslimatlar>()), m_data(data), m_windows(windows),
      m_store(data.database()), m_deliverMenu(new QMenu(this))
{
    ui->setupUi(this);
    setUpGrids();
    setUpCommands();
    ui::makeGrowable(this, QSize(896, 640));
}

Tteslimatlar::~Tteslimatlar() = default;

void Tteslimatlar::setUpGrids()
{
    using L = DocumentLine;
    m_lines = makeGrid<L>(
        ui->wwDBGrid1,
        {{"Marka", 17, text<L>([](const L &l) { return l.MARKA; })},
         {"Cinsi", 33, text<L>([](const L &l) { return l.CINSI; })},
         {"Renk", 8, text<L>([](const L &l) { return l.RENK; })},
         {"Ambalaj~Uzunluğu", 10, number<L>([](const L &l) { return l.AMB_UZUNLUGU; }, kQuantity)},
         {"Miktar", 10, number<L>([](const L &l) { return l.MIKTAR; }, kQuantity)},
         {"Birim", 6, text<L>([](const L &l) { return l.BIRIM; })},
         {"Birim Fiyat", 11, number<L>([](const L &l) { return l.BIRIM_FIY; }, kPrice)},
         {"İskonto~Oranı", 7, number<L>([](const L &l) { return l.ISK_OR; }, QStringLiteral("#,###0.##"))},
         {"Net Fiyat", 12, number<L>([](const L &l) { return l.NET_FIY; }, kPrice)},
         {"Tutar", 13, number<L>([](const L &l) { return l.TUTAR; }, kAmount)}},
        this);

    using R = LineRemainder;
    m_remainders = makeGrid<R>(
        ui->wwDBGrid3,
        {{"Ref.~No", 7, {{}, [](const R &r) { return QVariant(r.lineRid); }, {}, Qt::AlignRight}},
         {"Cinsi", 70, text<R>([](const R &r) { return r.itemName; })},
         {"Spariş Miktarı", 15, number<R>([](const R &r) { return r.ordered; }, kQuantity)},
         {"Teslim~Edilen Miktar", 15, number<R>([](const R &r) { return r.delivered; }, kQuantity)},
         {"Kalan Miktar", 15, number<R>([](const R &r) { return r.remaining; }, kQuantity)}},
        this);

    using D = DeliveryRow;
    m_deliveries = makeGrid<D>(
        ui->wwDBGrid2,
        {{"İşl. Tarihi", 11,
          {{}, [](const D &d) { return QVariant(d.date); },
           [](const QVariant &v) { return displayDate(v.toDate()); }}},
         {"Marka", 25, text<D>([](const D &d) { return d.MARKA; })},
         {"Cinsi", 45, text<D>([](const D &d) { return d.CINSI; })},
         {"Renk", 11, text<D>([](const D &d) { return d.RENK; })},
         {"Birim", 10, text<D>([](const D &d) { return d.BIRIM; })},
         {"Miktar", 10, number<D>([](const D &d) { return d.quantity; }, kQuantity)},
         {"Net Fiyat", 12, number<D>([](const D &d) { return d.netPrice; }, kPrice)},
         {"Tutar", 13, number<D>([](const D &d) { return d.amount; }, kAmount)}},
        this);

    // Digits are wider than the average character: the date column fits a whole date.
    QTableView *delivered = ui->wwDBGrid2;
    // The column is made at least as wide as a sample date with a two-digit day and month, plus 16
    // pixels.
    delivered->setColumnWidth(0, std::max(delivered->columnWidth(0),
                                          delivered->fontMetrics().horizontalAdvance(
                                              displayDate(QDate(2000, 12, 28)))
                                              + 16));
    // Every column whole in view: the window grows to its grids' widths.
    for (QTableView *grid : {ui->wwDBGrid1, ui->wwDBGrid2, ui->wwDBGrid3})
        ui::fitWidthToColumns(grid, grid->minimumHeight());

    // A double click on the lines grid or the remainders grid delivers the row under the cursor; a
    // double click on the deliveries grid does nothing.
    for (QTableView *grid : {ui->wwDBGrid1, ui->wwDBGrid3})
        connect(grid, &QTableView::doubleClicked, this, &Tteslimatlar::deliverCurrent);
    connect(ui->wwDBGrid3, &QTableView::customContextMenuRequested, this, [this](const QPoint &at) {
        m_deliverMenu->popup(ui->wwDBGrid3->viewport()->mapToGlobal(at));
    });
}

void Tteslimatlar::setUpCommands()
{
    auto *orderMenu = new QMenu(this);
    orderMenu->setObjectName(QStringLiteral("mnGox"));
    orderMenu->addAction(QStringLiteral("İncele"), this, [this] { openOrder(EditorMode::View); });
    orderMenu->addAction(QStringLiteral("Düzenle"), this, [this] { openOrder(EditorMode::Edit); });
    ui->ToolButton1->setMenu(orderMenu);
    ui->ToolButton1->setPopupMode(QToolButton::InstantPopup);

    m_deliverMenu->setObjectName(QStringLiteral("mntesx"));
    QAction *current = m_deliverMenu->addAction(QStringLiteral("Aktif Ürün Teslimatı"), this,
                                                &Tteslimatlar::deliverCurrent);
    current->setShortcut(QKeySequence(Qt::Key_F1));
    current->setShortcutContext(Qt::WidgetShortcut);  // F1 is the window's own shortcut below
    m_deliverMenu->addAction(QStringLiteral("Tüm Ürünleri Teslimet"), this, &Tteslimatlar::deliverAll);
    ui->ToolButton2->setMenu(m_deliverMenu);
    // Clicking the button itself delivers the current line, and its arrow opens the delivery menu.
    ui->ToolButton2->setPopupMode(QToolButton::MenuButtonPopup);
    connect(ui->ToolButton2, &QToolButton::clicked, this, &Tteslimatlar::deliverCurrent);
    connect(ui->ToolButton3, &QToolButton::clicked, this, &Tteslimatlar::deleteDelivery);
    connect(ui->ToolButton5, &QToolButton::clicked, this, &Tteslimatlar::printDeliveryNote);
    connect(ui->ToolButton4, &QToolButton::clicked, this, &QWidget::close);

    const std::pair<QToolButton *, QStyle::StandardPixmap> icons[] = {
        {ui->ToolButton1, QStyle::SP_FileDialogContentsView},
        {ui->ToolButton2, QStyle::SP_DialogApplyButton},
        {ui->ToolButton3, QStyle::SP_TrashIcon},
        {ui->ToolButton5, QStyle::SP_FileDialogDetailedView},
        {ui->ToolButton4, QStyle::SP_DialogCloseButton}};
    for (const auto &[button, icon] : icons)
        button->setIcon(style()->standardIcon(icon));

    // F1 works anywhere in the window; the menu action's own F1 is limited to the menu widget.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &Tteslimatlar::deliverCurrent);
    connect(new QShortcut(QKeySequence(Qt::Key_F12), this), &QShortcut::activated, this,
            &QWidget::close);
}

const QList<DocumentLine> &Tteslimatlar::orderLines() const
{
    return m_lines->rows();
}

const QList<LineRemainder> &Tteslimatlar::remainders() const
{
    return m_remainders->rows();
}

const QList<DeliveryRow> &Tteslimatlar::deliveries() const
{
    return m_deliveries->rows();
}

void Tteslimatlar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Loads only when `m_opening.shown` reports true for this event.
    if (m_opening.shown(this, event))
        LoadOrderDeliveries();
}

void Tteslimatlar::closeEvent(QCloseEvent *event)
{
    // Re-enabled on close, so a disabled state left behind does not block the next load, which
    // checks GroupBox2.
    ui->GroupBox2->setEnabled(true);
    clearShown();
    QWidget::closeEvent(event);
}

void Tteslimatlar::mousePressEvent(QMouseEvent *event)
{
    // A press on the window's background moves the window.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void Tteslimatlar::clearShown()
{
    for (QLineEdit *edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit5, ui->Edit6})
        edit->clear();
    ui->Edit4->clear();
    ui->lbl1->setText(QStringLiteral("-"));
    m_lines->clear();
    m_remainders->clear();
    m_deliveries->clear();
}

void Tteslimatlar::LoadOrderDeliveries()
{
    // Skipped while `deliverAll` runs with the group disabled.
    if (!ui->GroupBox2->isEnabled())
        return;
    const ui::WaitCursor wait;
    auto loaded = m_store.load(m_orderRid);
    // Cleared before the error check, so a failure leaves an empty window rather than the previous
    // order's data.
    clearShown();
    if (!loaded) {
        ReportHelperFailure(QStringLiteral("SQLMaster"), loaded.error());
        return;
    }
    // An order that has gone since leaves the window empty, with no message.
    if (!loaded->found)
        return;
    const OrderSummary &order = loaded->order;
    ui->Edit1->setText(order.FIRMA);
    ui->Edit2->setText(order.ILGILI);
    ui->Edit3->setText(order.UNVAN);
    ui->Edit4->setPlainText(order.ADRES);
    ui->Edit5->setText(order.TELEFON);
    ui->Edit6->setText(order.FAKS);
    // Long texts show their beginning rather than their end.
    for (QLineEdit *edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit5, ui->Edit6})
        edit->setCursorPosition(0);
    ui->lbl1->setText(order.numberText());
    m_deliveries->setRows(std::move(loaded->deliveries));
    m_remainders->setRows(std::move(loaded->remainders));
    m_lines->setRows(std::move(loaded->lines));
    for (QTableView *grid : {ui->wwDBGrid1, ui->wwDBGrid3, ui->wwDBGrid2})
        if (grid->model()->rowCount() > 0)
            grid->selectRow(0);
}

bool Tteslimatlar::reloadDeliveries()
{
    auto delivered = m_store.deliveries(m_orderRid);
    // A failure here leaves both grids as they were; a failure on the remainders that follow
    // leaves the new deliveries in place.
    if (!delivered) {
        ReportHelperFailure(QStringLiteral("TTESLIM"), delivered.error());
        return false;
    }
    m_deliveries->setRows(std::move(delivered.value()));
    auto left = m_store.remainders(m_orderRid);
    if (!left) {
        ReportHelperFailure(QStringLiteral("SQLDNM"), left.error());
        return false;
    }
    // The current row is read before the rows are replaced and then clamped into range. For
    // example, row 5 with only 3 rows becomes row 2, and no current row (-1) becomes row 0.
    const int row = ui->wwDBGrid3->currentIndex().row();
    m_remainders->setRows(std::move(left.value()));
    if (m_remainders->rowCount() > 0)
        ui->wwDBGrid3->selectRow(std::clamp(row, 0, m_remainders->rowCount() - 1));
    return true;
}

bool Tteslimatlar::currentTarget(Target &target)
{
    // The visible tab decides the source. On the lines tab, the delivered quantity is summed fresh
    // from the database; on the other tab, the remainder comes from the grid and the net price is
    // read again.
    if (ui->GroupBox2->currentWidget() == ui->TabSheet1) {
        if (m_lines->rowCount() == 0)
            return false;
        // When no row is current (-1), the first row is used.
        const int row = std::max(ui->wwDBGrid1->currentIndex().row(), 0);
        const DocumentLine &line = m_lines->row(row);
        const auto delivered = m_store.delivered(m_orderRid, line.MRID);
        if (!delivered) {
            ReportHelperFailure(QStringLiteral("PRVT_SUM"), delivered.error());
            return false;
        }
        // For example, a line ordered at 10 with 4 delivered offers 6.
        target = {line.MRID, line.MIKTAR - delivered.value(), line.CINSI, line.NET_FIY};
        return true;
    }
    if (m_remainders->rowCount() == 0)
        return false;
    const int row = std::max(ui->wwDBGrid3->currentIndex().row(), 0);
    const LineRemainder &left = m_remainders->row(row);
    const auto price = m_store.netPrice(left.lineRid);
    if (!price) {
        ReportHelperFailure(QStringLiteral("GetFieldValueR"), price.error());
        return false;
    }
    target = {left.lineRid, left.remaining, left.itemName, price.value()};
    return true;
}

void Tteslimatlar::deliverCurrent()
{
    if (!ui->GroupBox2->isEnabled())
        return;
    Target target;
    if (!currentTarget(target))
        return;
    Tteslim_miktar amount(target.itemName, target.netPrice, target.remaining,
                          QDate::currentDate(), this);
    amount.exec();
    if (!amount.isAccepted())
        return;
    const DeliveryAmount entered = amount.values();
    // Another workstation may deliver the same line while the question is
    // open: the store then writes nothing and the question is asked again
    // against the remainder as it is now.
    std::optional<Currency> remaining = target.remaining;
    // The loop ends when `record` returns nothing (written, line gone or failed) or when the user
    // declines. An OverDelivery result brings back the new remainder, and the question is asked
    // again against it.
    while (remaining) {
        // The question is asked only when the quantity exceeds the remainder, for example 5 typed
        // against 3 left.
        if (entered.quantity > *remaining
            && !ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Girdiğiniz Miktar Kalan Sipariş Miktarını "
                                                               "AŞIYOR.\r\n\r\nDevam Edilsin Mi?")),
                             QStringLiteral("Dikkat"), ui::MsgIcon::Warning)) {
            // The grids are read again only when the remainder has changed since the window read
            // it.
            if (*remaining != target.remaining)
                reloadDeliveries();  // show what is left now
            return;
        }
        remaining = record(target.lineRid, *remaining, entered);
    }
}

std::optional<Currency> Tteslimatlar::record(int lineRid, const Currency &remaining,
                                             const DeliveryAmount &entered)
{
    const ui::WaitCursor wait;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    banner.showMessage(QStringLiteral("Kayıt ekleniyor..."));
    const auto written = m_store.record({m_orderRid, lineRid, entered.date, entered.quantity,
                                         entered.netPrice, entered.amount},
                                        remaining);
    // The banner closes before any message box appears.
    banner.close();
    if (!written)
        ReportHelperFailure(QStringLiteral("InsertSQL"), written.error());
    // An over-delivery shows no error; the new remainder goes back to the loop in
    // `deliverCurrent`.
    if (written && written->outcome == RecordOutcome::OverDelivery)
        return written->remaining;
    // A line that is gone and a failed write both end with the same "not saved" message.
    if (!written || written->outcome != RecordOutcome::Recorded) {
        ui::Msg::error(ui::lineBreakFirst(kSaveFailed), QStringLiteral("Dikkat"));
        return std::nullopt;
    }
    // The last row is the newest delivery, because deliveries are read in RID order.
    if (reloadDeliveries() && m_deliveries->rowCount() > 0)
        ui->wwDBGrid2->selectRow(m_deliveries->rowCount() - 1);
    return std::nullopt;
}

void Tteslimatlar::deliverAll()
{
    // Nothing happens for an order without lines; otherwise the user must confirm before anything
    // is written.
    if (m_lines->rowCount() == 0
        || !ui::Msg::ask(ui::lineBreakFirst(
                             QStringLiteral("Sipariş edimiş ürünlerden KALAN MİKTARLAR yazılım tarafıdnan "
                                            "HESAPLANACA\r\nve TESLİM EDİLEN ÜRÜNLER bölümüne aktarılacak."
                                            "\r\n\r\nİşleme Devam Edilsin Mi?")),
                         QStringLiteral("Uyarı"), ui::MsgIcon::Question))
        return;
    const ui::WaitCursor wait;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    banner.showMessage(QStringLiteral("işlem Yapılıyor. Lütfen bekleyiniz..."));
    // Disabling the group makes loading, single deliveries and deletion return early until the
    // store call finishes.
    ui->GroupBox2->setEnabled(false);
    const auto written = m_store.deliverAll(m_orderRid, QDate::currentDate());
    if (!written) {
        banner.close();
        ReportHelperFailure(QStringLiteral("InsertSQL"), written.error());
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Aktif Ürün İşleme tabi tutulamadı.")),
                       QStringLiteral("Dikkat"));
    }
    // Reloaded after a failure too. The store writes all rows or none, so the grids show the state
    // as it is.
    reloadDeliveries();
    banner.close();
    if (m_lines->rowCount() > 0)
        ui->wwDBGrid1->selectRow(0);
    ui->GroupBox2->setEnabled(true);
}

void Tteslimatlar::deleteDelivery()
{
    if (!ui->GroupBox2->isEnabled() || m_deliveries->rowCount() == 0)
        return;
    // When no delivery row is current, the first one is deleted after confirmation.
    const int row = std::max(ui->wwDBGrid2->currentIndex().row(), 0);
    const int rid = m_deliveries->row(row).rid;
    if (!ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Teslimat Bölümündeki Aktif Kayıt geri gelmeyecek "
                                                        "şekilde silinecek.\r\n\r\nişleme devam edilsin mi?")),
                      QStringLiteral("Uyarı"), ui::MsgIcon::Warning))
        return;
    const ui::WaitCursor wait;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    banner.showMessage(QStringLiteral("Kayıt siliniyor..."));
    ui->ToolButton3->setEnabled(false);
    const auto removed = m_store.remove(rid);
    if (!removed) {
        banner.close();
        ReportDeleteFailure(removed.error());
    }
    // Reloaded whatever the outcome; a delivery that was already gone deletes 0 rows without any
    // message.
    reloadDeliveries();
    ui->ToolButton3->setEnabled(true);
    banner.close();
}

void Tteslimatlar::openOrder(EditorMode mode)
{
    DocumentStore documents(m_data.database());
    // The order's existence is checked first, so the editor is never opened for an order that has
    // been deleted.
    const auto found = documents.exists(DocumentKind::Order, m_orderRid);
    if (!found) {
        ReportHelperFailure(QStringLiteral("SQLFILTER"), found.error());
        return;
    }
    if (!found.value()) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Sipariş kaydı bulunmadı !")),
                      QStringLiteral("Başarısız"));
        return;
    }
    m_windows.navigation().openEditor({mode, DocumentKind::Order, m_orderRid, false, {}});
}

void Tteslimatlar::printDeliveryNote()
{
    if (m_deliveries->rowCount() == 0) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Yazdırılacak teslimat bulunmadı !")));
        return;
    }
    // The note takes the date of the current delivery row, or of the first row when none is
    // current.
    const QDate day = m_deliveries->row(std::max(ui->wwDBGrid2->currentIndex().row(), 0)).date;
    Tslc_title titles(m_data, this);
    titles.exec();
    // A report is requested only when a title was confirmed.
    if (titles.confirmed())
        handToRapor(m_data, ReportRequest::forDeliveryNote(m_orderRid, titles.chosenTitle(), day));
}

Tteslimatlar &showDeliveryTracking(TDATALAR &data, WindowRegistry &windows, int orderRid)
{
    // One instance for each registry: the order is set on it before it is shown, and a window that
    // is already visible loads the new order here directly.
    Tteslimatlar &window = windows.single<Tteslimatlar>(data, windows);
    window.setOrderRid(orderRid);
    if (window.isVisible())
        window.LoadOrderDeliveries();
    return windows.show<Tteslimatlar>(data, windows);
}

} // namespace ostrivo
