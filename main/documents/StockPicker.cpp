/*
 * Runs a stock picker frame inside the editor that stays hidden until openPicker. The person
 * searches stock by text, moves through results from the search box, and adds the current item.
 * Each added item becomes a line through lineFromStock and is emitted as lineChosen. Searches go
 * through StockListModel, and a failed one is reported while the previous list stays. m_searched
 * holds the trimmed text of the last successful search, and addCurrentItem uses it to spot a stale
 * list. Options live in the checkable menu actions and the price combo, and can be loaded from and
 * saved to the program settings.
 */
#include "main/documents/StockPicker.h"

#include "ui_StockPicker.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/documents/StockListModel.h"
#include "main/documents/Tmarka_miktar.h"
#include "main/ui/WindowRegistry.h"
#include "main/ui/ListGrid.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

namespace ostrivo {

namespace {

// The query name passed with every reported search failure.
const QString kStockQuery = QStringLiteral("SQL_STOCK");

} // namespace

StockPicker::StockPicker(TDATALAR &data, WindowRegistry &windows, QWidget *editor)
    : QFrame(editor), m_data(data), m_windows(windows), m_ui(std::make_unique<Ui::StockPicker>()),
      m_model(new StockListModel(data.database(), this))
{
    m_ui->setupUi(this);
    hide();

    m_ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    m_ui->BitBtn3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_optionsMenu = new QMenu(this);
    m_optionsMenu->setObjectName(QStringLiteral("mnSQx"));
    // Binds each options-menu action member to its object name and caption, so the loop below
    // creates all three the same way.
    const struct {
        QAction **action;
        const char *name;
        QString caption;
    } items[] = {{&m_askBrand, "ChkQ1", QStringLiteral("Ürün ekleme esnasında Marka ve Miktar Sor")},
                 {&m_anywhere, "Like_", QStringLiteral("İçerisinde Arama Yap")},
                 {&m_asTyped, "Real_", QStringLiteral("Eş Anlı Sorgulama Yap")}};
    for (const auto &item : items) {
        *item.action = m_optionsMenu->addAction(item.caption);
        (*item.action)->setObjectName(QLatin1String(item.name));
        (*item.action)->setCheckable(true);
    }
    m_ui->BitBtn3->setMenu(m_optionsMenu);

    QTableView *grid = m_ui->wwDBGrid2;
    grid->setModel(m_model);
    // Rows are one text line high plus 4 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    ui::setColumnWidthsInChars(grid, {40, 10, 15, 10, 10, 10, 10});
    // Its stated size, or wider where its columns need more with the fonts in use.
    ui::fitWidthToColumns(grid, grid->minimumHeight());
    ensurePolished();
    // The stated size, grown where the polished layout needs more room.
    setFixedSize(QSize(kWidth, kHeight).expandedTo(minimumSizeHint()));
    // A double-click adds the row clicked on, from the list as shown.
    connect(grid, &QTableView::doubleClicked, this, &StockPicker::addShownItem);
    connect(m_model, &StockListModel::fetchFailed, this, [](const db::DbError &error) {
        // Reported once the view has finished asking for rows.
        QTimer::singleShot(0, [error] { ReportHelperFailure(kStockQuery, error); });
    });

    connect(m_ui->BitBtn1, &QToolButton::clicked, this, &StockPicker::runSearch);
    connect(m_ui->BitBtn2, &QToolButton::clicked, this, &StockPicker::newSearch);
    connect(m_ui->Button1, &QPushButton::clicked, this, &StockPicker::addCurrentItem);
    connect(m_ui->Button2, &QPushButton::clicked, this, &StockPicker::closePicker);

    // The search box's arrow, Enter and Escape keys are handled in eventFilter.
    m_ui->edtSearch->setProperty(ui::kOwnEnter, true);
    m_ui->edtSearch->installEventFilter(this);
    m_typing.setSingleShot(true);
    m_typing.setInterval(kTypingPauseMs);
    // The timer restarts on each change, so a typed search runs kTypingPauseMs after the last
    // keystroke, and only while the picker is open.
    connect(&m_typing, &QTimer::timeout, this, [this] {
        if (isPickerOpen())
            search({m_ui->edtSearch->text(), options().searchAnywhere});
    });
    connect(m_ui->edtSearch, &QLineEdit::textChanged, this, &StockPicker::textTyped);
    // Default options until readOptions loads stored ones.
    setOptions(StockPickerOptions());
}

StockPicker::~StockPicker() = default;

void StockPicker::openPicker()
{
    // Opening clears the box without firing textTyped and shows the first page of an unfiltered
    // search. A picker that is already open only comes forward and takes focus.
    if (!isPickerOpen()) {
        {
            const QSignalBlocker quiet(m_ui->edtSearch);
            m_ui->edtSearch->clear();
        }
        search({});
        show();
        emit opened();
    }
    raise();
    m_ui->edtSearch->setFocus();
}

void StockPicker::closePicker()
{
    if (!isPickerOpen())
        return;
    m_typing.stop();
    // Once the model is closed, isOpen is false, so addShownItem refuses until the picker opens
    // again.
    m_model->close();
    {
        const QSignalBlocker quiet(m_ui->edtSearch);
        m_ui->edtSearch->clear();
    }
    hide();
    emit closed();
}

void StockPicker::runSearch()
{
    m_ui->edtSearch->setFocus();
    search({m_ui->edtSearch->text(), options().searchAnywhere});
}

void StockPicker::newSearch()
{
    m_ui->edtSearch->setFocus();
    {
        const QSignalBlocker quiet(m_ui->edtSearch);
        m_ui->edtSearch->clear();
    }
    search({});
}

void StockPicker::search(const StockFilter &filter)
{
    // A pending typed search is dropped, because this one replaces it.
    m_typing.stop();
    if (const db::Status found = m_model->search(filter); !found) {
        ReportHelperFailure(kStockQuery, found.error());  // the list stays as it was
        return;
    }
    // Only a successful search updates m_searched, which is how addCurrentItem tells that a search
    // failed.
    m_searched = filter.text.trimmed();
    if (m_model->rowCount() > 0)
        m_ui->wwDBGrid2->setCurrentIndex(m_model->index(0, 0));
}

void StockPicker::textTyped()
{
    if (isPickerOpen() && options().searchAsTyped)
        m_typing.start();
}

void StockPicker::moveCurrent(int step)
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const int row = m_ui->wwDBGrid2->currentIndex().row();
    // With rows 10: current row 3 and step -1 gives 2; no current row gives 0; row 9 and step 1
    // stays 9 unless more can be fetched.
    int next = qBound(0, (row < 0 ? 0 : row + step), rows - 1);
    // Down on the last loaded row reads the next page first. With 50 rows and row 49, a fetch that
    // adds rows makes next 50. If nothing arrives, next stays 49.
    if (step > 0 && row == rows - 1 && m_model->canFetchMore({})) {
        m_model->fetchMore({});
        next = qMin(row + step, m_model->rowCount() - 1);
    }
    const QModelIndex index =
        m_model->index(next, qMax(0, m_ui->wwDBGrid2->currentIndex().column()));
    m_ui->wwDBGrid2->setCurrentIndex(index);
    m_ui->wwDBGrid2->scrollTo(index);
}

bool StockPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->edtSearch && event->type() == QEvent::KeyPress) {
        // Up and Down move the list's current row while focus stays in the box. Enter runs the
        // search, and Escape clears it. Each of these keys is consumed.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            moveCurrent(-1);
            return true;
        case Qt::Key_Down:
            moveCurrent(1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            runSearch();
            return true;
        case Qt::Key_Escape:
            newSearch();
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Window-level keys while the picker is open: F1 adds the current item and F12 closes the picker.
// The result tells the caller whether the key was used.
bool StockPicker::handleWindowKey(int key)
{
    if (!isPickerOpen())
        return false;
    if (key == Qt::Key_F1) {
        addCurrentItem();
        return true;
    }
    if (key == Qt::Key_F12) {
        closePicker();
        return true;
    }
    return false;
}

void StockPicker::addCurrentItem()
{
    // A search typed but not run yet runs first, so the item added is one that
    // matches what the box shows.
    if (m_model->isOpen() && m_ui->edtSearch->text().trimmed() != m_searched) {
        search({m_ui->edtSearch->text(), options().searchAnywhere});
        if (m_ui->edtSearch->text().trimmed() != m_searched)
            return;  // the search failed and was reported: nothing is added
    }
    addShownItem();
}

void StockPicker::addShownItem()
{
    m_ui->edtSearch->setFocus();
    // The model is closed when the picker is, so nothing can be added then.
    if (!m_model->isOpen()) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Stok tablosu kapalı !")));
        return;
    }
    const QModelIndex current = m_ui->wwDBGrid2->currentIndex();
    if (!current.isValid())
        return;
    const StokRecord item = m_model->item(current.row());
    const StockPickerOptions chosen = options();
    std::optional<BrandQuantity> asked;
    // A cancelled brand-and-quantity question adds nothing. Focus goes back to the search box
    // either way.
    if (chosen.askBrandAndQuantity) {
        asked = m_windows.single<Tmarka_miktar>().ask(item.CINSI, m_brands);
        m_ui->edtSearch->setFocus();
        if (!asked)
            return;
    }
    // The price combo's index 0 to 3 maps directly to StockPrice None to Fiyat3.
    emit lineChosen(lineFromStock(item, StockPrice(chosen.price), asked));
}

StockPickerOptions StockPicker::options() const
{
    StockPickerOptions options;
    options.askBrandAndQuantity = m_askBrand->isChecked();
    options.searchAnywhere = m_anywhere->isChecked();
    options.searchAsTyped = m_asTyped->isChecked();
    options.price = m_ui->Price_->currentIndex();
    return options;
}

void StockPicker::setOptions(const StockPickerOptions &options)
{
    m_askBrand->setChecked(options.askBrandAndQuantity);
    m_anywhere->setChecked(options.searchAnywhere);
    m_asTyped->setChecked(options.searchAsTyped);
    // A stored price is clamped to the combo's four entries, 0 to 3.
    m_ui->Price_->setCurrentIndex(qBound(0, options.price, 3));
}

void StockPicker::readOptions()
{
    const AppSettings settings = m_data.settings();
    // Without stored settings the current options stay.
    if (settings.exists())
        setOptions(settings.stockPickerOptions());
}

bool StockPicker::writeOptions() const
{
    // Returns whether the settings accepted the options.
    return m_data.settings().setStockPickerOptions(options());
}

} // namespace ostrivo
