/*
 * Imports stock rows from an Excel workbook into Stoklar. load reads the first sheet on a worker
 * thread while a local event loop keeps the window responsive. importRowsFromSheet turns the sheet
 * rows into ImportRow scratch rows, which are appended to StockImportModel. transfer hands a copy
 * of all rows to StockImport, which writes them and sets each row's DRM state. After each load and
 * transfer the stored Stoklar values are fetched again, so the preview columns and the counts line
 * match the database. Long steps disable the buttons and hide the grid, and the counts label
 * follows every change the model signals.
 */
#include "main/masterdata/Tininex.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/AmountDelegate.h"
#include "main/ui/ColumnLimits.h"
#include "main/ui/GridEditing.h"
#include "main/ui/ListGrid.h"
#include "shared/db/ErrorLog.h"
#include "shared/db/Refusal.h"
#include "shared/sheet/Workbook.h"
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "ui_Tininex.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QKeyEvent>
#include <QShowEvent>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace ostrivo {

using namespace masterdata;

namespace {

void letThePaintThrough()
{
    // Repaints (the progress bar) but keeps the user's input for later, so
    // nothing else starts while a step is half-way.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Tininex::Tininex(TDATALAR &data, QWidget *parent)
    : QDialog(parent), m_data(data), m_import(data.database()),
      m_model(new StockImportModel(QLocale(), this)), m_ui(std::make_unique<Ui::Tininex>())
{
    m_ui->setupUi(this);
    // The window can be enlarged; the grid takes the room.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    QTableView *grid = m_ui->wwDBGrid1;
    grid->setModel(m_model);
    // Prices and the discount are typed through the amount box.
    grid->setItemDelegate(new ui::AmountDelegate(
        [](const QModelIndex &index) -> std::optional<ui::AmountDelegate::Cell> {
            // Only price and discount columns have an amount rule; every other column gets nullopt
            // and keeps the default editing.
            if (const auto rule = StockImportModel::amountRule(index.column()))
                return ui::AmountDelegate::Cell{
                    *rule, index.column() == StockImportModel::Discount ? QStringLiteral("xIskonto__")
                                                                        : QStringLiteral("xFiyat__")};
            return std::nullopt;
        },
        grid));
    // The text cells hold what the Stoklar columns hold.
    auto *texts = new ui::ColumnLimitDelegate(
        QStringLiteral("Stoklar"),
        {{StockImportModel::Name, QStringLiteral("CINSI")},
         {StockImportModel::Colour, QStringLiteral("RENK")},
         {StockImportModel::Section, QStringLiteral("KESIT")}},
        grid);
    // One delegate is shared by all three text columns and is owned by the grid.
    for (const int column : {StockImportModel::Name, StockImportModel::Colour, StockImportModel::Section})
        grid->setItemDelegateForColumn(column, texts);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::AlternateBase, QColor(215, 215, 215));
    grid->setPalette(palette);
    // Each row is the font height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->setMinimumWidth(ui::charsWide(grid, 3));  // the record indicator
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::setColumnWidthsInChars(grid, StockImportModel::columnWidths());
    // Wide enough to show every column up to "Durum" where the screen allows.
    int wanted = ui::charsWide(grid, 3) + 2 * grid->frameWidth()
                 + grid->verticalScrollBar()->sizeHint().width();
    // The widths are summed after setColumnWidthsInChars has set them, so the sum reflects the
    // character widths.
    for (int c = 0; c < StockImportModel::ColumnCount; ++c)
        wanted += grid->columnWidth(c);
    const int available = screen()->availableGeometry().width() - 80;
    // The smaller of the needed and the available width is taken. With 1400 needed and a
    // 1366-pixel screen it becomes 1286. It is never lower than the minimum the grid already had.
    grid->setMinimumWidth(qMax(grid->minimumWidth(), qMin(wanted, available)));

    connect(m_ui->Button2, &QPushButton::clicked, this, &Tininex::chooseFile);
    connect(m_ui->Button6, &QPushButton::clicked, this, &Tininex::openSample);
    connect(m_ui->Button1, &QPushButton::clicked, this, &Tininex::load);
    connect(m_ui->Button3, &QPushButton::clicked, this, &Tininex::deleteRow);
    connect(m_ui->Button4, &QPushButton::clicked, this, &Tininex::storeRowEdits);
    connect(m_ui->Button5, &QPushButton::clicked, this, &Tininex::transfer);
    // The pointer is set only while a workbook is being read, so Cancel does nothing at any other
    // time.
    connect(m_ui->btnCancel, &QPushButton::clicked, this, [this] {
        if (m_cancelReading)
            m_cancelReading->store(true);
    });
    // The counts line is refreshed on all four model signals, so edits, deletions, appends and
    // resets all update it.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &Tininex::showCounts);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &Tininex::showCounts);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &Tininex::showCounts);
    connect(m_model, &QAbstractItemModel::modelReset, this, &Tininex::showCounts);
    // The counts line is shown for the empty model right away.
    showCounts();
}

Tininex::~Tininex() = default;

QString Tininex::sampleFileName()
{
    return QStringLiteral("örnek dosya.xls");
}

void Tininex::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Every showing starts with empty scratch rows.
    closeEditor(false);
    // The editor is closed first so it is not left open on a row that disappears here.
    m_model->setRows({});
    // The grid is shown and enabled again in case a long step was interrupted before endLongStep.
    m_ui->wwDBGrid1->setEnabled(true);
    m_ui->wwDBGrid1->setVisible(true);
    m_ui->ProgressBar1->setValue(0);
    ui::centreOnScreen(this);
}

void Tininex::keyPressEvent(QKeyEvent *event)
{
    // Esc cancels a cell edit (the editor takes it first) and nothing else:
    // the loaded rows are not dropped by a stray key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeEditor(false);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tininex::reject()
{
    if (m_cancelReading) {  // closing while a workbook is read stops the reading
        m_cancelReading->store(true);
        return;
    }
    // Closing the window drops the scratch rows: rows not transferred yet are
    // not dropped without a question.
    const QList<ImportRow> &rows = m_model->rows();
    // Any row with an empty DRM counts as not yet transferred.
    const bool pending = std::any_of(rows.cbegin(), rows.cend(),
                                     [](const ImportRow &row) { return row.DRM.isEmpty(); });
    if (pending
        && !ui::Msg::ask(QStringLiteral("\r\nListede aktarılmamış satırlar var.\r\nPencere "
                                        "kapatılırsa bu satırlar kaybolacak.\r\n\r\nKapatılsın mı?"),
                         QStringLiteral("Uyarı"), ui::MsgIcon::Warning))
        return;
    closeEditor(false);
    QDialog::reject();
}

void Tininex::chooseFile()
{
    const QString current = m_ui->Edit2->text();
    // With no path entered, the file dialog opens in the program folder; otherwise it opens in the
    // folder of the entered file.
    const QString folder =
        current.isEmpty() ? m_data.programFolder() : QFileInfo(current).absolutePath();
    const QString chosen = ui::Desktop::chooseOpenFile(this, QStringLiteral("Excel Dosyası"),
                                                       folder,
                                                       QStringLiteral("Excel (*.xls *.xlsx)"));
    if (!chosen.isEmpty())
        m_ui->Edit2->setText(QFileInfo(chosen).absoluteFilePath());
}

void Tininex::openSample()
{
    const QString sample = m_data.programFile(sampleFileName());
    if (!QFileInfo::exists(sample)) {
        ui::Msg::error(QStringLiteral("\r\nDosya bulunamadı.\r\n\r\n") + sampleFileName());
        return;
    }
    // The sample is opened by the desktop's default application for its file type.
    if (!ui::Desktop::openUrl(QUrl::fromLocalFile(sample)))
        ui::Msg::error(QStringLiteral("\r\nDosya açılamadı.\r\n\r\n") + sampleFileName());
}

void Tininex::load()
{
    const QString path = m_ui->Edit2->text();
    // An empty path is ignored without a message.
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        ui::Msg::warn(QStringLiteral("\r\nDosya bulunamadı."));
        return;
    }
    if (!ui::Msg::ask(QStringLiteral("\r\nAktarım işlemi başlatılacak.\r\ndevam edilsin mi?"),
                      QStringLiteral("Uyarı"), ui::MsgIcon::Warning))
        return;
    // Yes is the default answer. Answering no keeps the old rows, and the new ones are appended
    // after them.
    if (m_model->rowCount() > 0
        && ui::Msg::ask(
            QStringLiteral("\r\nÖnceki işleminizden kalma listede veriler var?\r\nListe Temizlensin mi?"),
            QStringLiteral("Uyarı"), ui::MsgIcon::Warning, ui::MsgAnswer::Yes)) {
        closeEditor(false);
        m_model->setRows({});
    }

    // With a total of 0 the bar gets the range 0 to 1; readWorkbook then switches it to the moving
    // busy display.
    beginLongStep(0);
    const sheet::SheetData sheet = readWorkbook(path);
    // Each early exit calls endLongStep, so the buttons and the grid are restored whatever the
    // outcome.
    if (sheet.status == sheet::SheetStatus::Cancelled) {
        endLongStep();
        ui::Msg::info(QStringLiteral("\r\nVeri alma işlemi iptal edildi."));
        return;
    }
    if (sheet.status == sheet::SheetStatus::NoSheet) {
        endLongStep();
        ui::Msg::warn(QStringLiteral("\r\nBELİRLENEN DOSYADA SAYFA BULUNAMADI."));
        return;
    }
    if (!sheet.ok()) {
        endLongStep();
        ui::Msg::error(QStringLiteral("\r\nExcel dosyası okunamadı.\r\n\r\n") + sheet.error);
        return;
    }
    closeEditor(false);
    // The conversion reports progress after each row through showProgress.
    const ImportSheet read = importRowsFromSheet(sheet.rows, QLocale(), [this](int done, int total) {
        showProgress(done, total);
    });
    m_model->append(read.rows);
    // The stored values are fetched after appending, so the new rows are compared with Stoklar as
    // it is now.
    refreshStored();
    endLongStep();
    if (m_model->rowCount() > 0)
        m_ui->wwDBGrid1->setCurrentIndex(m_model->index(0, 0));
    const QString counts =
        QStringLiteral("\r\n\r\nOkunan satır: %1\r\nAtlanan satır (Stok Adı boş): %2"
                       "\r\nFiyatı okunamayan satır: %3")
            .arg(read.rows.size())
            .arg(read.skipped)
            .arg(read.unread());
    // When the file yields no rows the warning still shows the counts, so the user can see whether
    // rows were skipped or unreadable.
    if (read.rows.isEmpty()) {
        ui::Msg::warn(QStringLiteral("\r\nDosyada aktarılacak satır bulunamadı.") + counts);
        return;
    }
    ui::Msg::info(QStringLiteral("\r\nVERİ ALMA İŞLEMİ TAMAMLANDI.") + counts
                  + (read.unread() > 0
                         ? QStringLiteral("\r\n\r\n\"Fiyat okunamadı\" satırları düzeltilene "
                                          "kadar aktarılmaz.")
                         : QString()));
}

sheet::SheetData Tininex::readWorkbook(const QString &path)
{
    // The flag lives on this call's stack. m_cancelReading points at it only between the start and
    // the end of the reading, so Cancel and reject write to it only while it exists.
    std::atomic<bool> cancel{false};
    sheet::ReadControl control;
    control.maxRows = kImportMaxRows;
    control.cancel = &cancel;
    const QLocale locale;
    sheet::SheetData sheet;
    // The lambda captures by reference, which relies on wait below returning before the locals go
    // out of scope.
    QThread *reader = QThread::create([&] { sheet = sheet::readFirstSheet(path, locale, control); });
    QEventLoop waiting;
    // finished is emitted on the worker thread and reaches the loop as a queued call. A reading
    // that ends before exec starts still stops the loop once exec runs.
    connect(reader, &QThread::finished, &waiting, &QEventLoop::quit);
    m_cancelReading = &cancel;
    m_ui->btnCancel->setVisible(true);
    m_ui->ProgressBar1->setRange(0, 0);  // moves until the reading ends
    reader->start();
    // Unlike letThePaintThrough, this loop also handles user input, which is how Cancel and
    // closing the window can reach the flag; the other buttons are already disabled by
    // beginLongStep.
    waiting.exec();
    // Waiting makes sure the worker has returned before sheet is read and the thread object is
    // deleted.
    reader->wait();
    delete reader;
    m_cancelReading = nullptr;
    m_ui->btnCancel->setVisible(false);
    // A determinate range ends the moving display.
    m_ui->ProgressBar1->setRange(0, 1);
    return sheet;
}

void Tininex::deleteRow()
{
    // With an editor open, the first press only drops that edit; a second press deletes the row.
    if (openEditor()) {
        closeEditor(false);  // the edit under way is dropped, the row stays
        return;
    }
    const QModelIndex current = m_ui->wwDBGrid1->currentIndex();
    // Without a current row there is nothing to delete, so the question is never asked.
    if (m_model->rowCount() == 0 || !current.isValid())
        return;
    if (ui::Msg::ask(QStringLiteral("\r\nAktif satır silinecek.\r\n\r\nişleme devam edilsin mi?"),
                     QStringLiteral("Dikkat"), ui::MsgIcon::Warning))
        m_model->removeRow(current.row());
}

void Tininex::storeRowEdits()
{
    closeEditor(true);
}

void Tininex::transfer()
{
    closeEditor(false);
    if (m_model->rowCount() == 0)
        return;
    m_ui->wwDBGrid1->setCurrentIndex(m_model->index(0, 0));
    if (!ui::Msg::ask(QStringLiteral("\r\nİşleme devam edilsin mi?"), QStringLiteral("Uyarı"),
                      ui::MsgIcon::Warning))
        return;
    // The transfer writes the states into a copy, and the model takes it only on success. After a
    // failure the grid keeps its earlier states, in line with the message that nothing was
    // changed.
    QList<ImportRow> rows = m_model->rows();
    // The progress total is the row count, so the bar fills as rows are transferred.
    beginLongStep(int(rows.size()));
    const TransferOutcome outcome =
        m_import.transfer(rows, [this](int done, int total) { showProgress(done, total); });
    if (outcome.status) {
        m_model->setRows(std::move(rows));
        refreshStored();
    }
    endLongStep();
    if (!outcome.status) {
        db::logFailure(QStringLiteral("StockImport"), outcome.status.error());
        ui::Msg::error(QStringLiteral("\r\nAktarım yapılamadı; hiçbir kayıt değiştirilmedi.\r\n\r\n")
                       + db::refusalText(outcome.status.error()));
        return;
    }
    ui::Msg::info(QStringLiteral("\r\nİşlem tamamlandı.")
                  + (outcome.unread > 0
                         ? QStringLiteral("\r\n\r\nFiyatı okunamayan %1 satır aktarılmadı.")
                               .arg(outcome.unread)
                         : QString()));
}

QWidget *Tininex::openEditor() const
{
    // This returns the grid's open cell editor, or null when none is open; deleteRow relies on
    // that.
    return ui::openCellEditor(m_ui->wwDBGrid1);
}

void Tininex::closeEditor(bool keepEdits)
{
    // A refused number keeps its cell open with the message shown.
    ui::commitOpenEditor(m_ui->wwDBGrid1, keepEdits ? ui::EditEnd::Keep : ui::EditEnd::Drop);
}

void Tininex::setButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {m_ui->Button1, m_ui->Button2, m_ui->Button3, m_ui->Button4,
                                m_ui->Button5, m_ui->Button6})
        button->setEnabled(enabled);
}

void Tininex::beginLongStep(int total)
{
    setButtonsEnabled(false);
    // The grid is hidden so that it does not repaint for every row.
    m_ui->wwDBGrid1->setVisible(false);
    // The upper bound is at least 1, because a 0 to 0 range would show the moving busy display: a
    // total of 0 gives the range 0 to 1.
    m_ui->ProgressBar1->setRange(0, qMax(total, 1));
    m_ui->ProgressBar1->setValue(0);
    letThePaintThrough();
}

void Tininex::endLongStep()
{
    setButtonsEnabled(true);
    m_ui->wwDBGrid1->setVisible(true);
}

void Tininex::showProgress(int done, int total)
{
    m_ui->ProgressBar1->setRange(0, qMax(total, 1));
    // done is clamped into the range, so a count past the total shows a full bar instead of being
    // ignored.
    m_ui->ProgressBar1->setValue(qBound(0, done, qMax(total, 1)));
    letThePaintThrough();
}

void Tininex::refreshStored()
{
    // On failure the stored values are cleared, so the preview compares against nothing rather
    // than against values that may be out of date.
    auto stored = m_import.storedItems();
    if (!stored) {
        ReportHelperFailure(QStringLiteral("StockImport"), stored.error());
        m_model->setStored({});
        return;
    }
    m_model->setStored(std::move(stored.value()));
}

void Tininex::showCounts()
{
    const ImportCounts counts = m_model->counts();
    m_ui->lblCounts->setText(
        QStringLiteral("Satır: %1    Yeni stok: %2    Fiyatı değişecek: %3    Fiyatı aynı: %4"
                       "    Fiyat okunamadı: %5")
            .arg(m_model->rowCount())
            .arg(counts.newItems)
            .arg(counts.changedPrices)
            .arg(counts.unchanged)
            .arg(counts.unread));
}

} // namespace ostrivo
