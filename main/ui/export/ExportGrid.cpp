/*
 * Exports what a grid view shows. exportGrid asks for a path until its ending names a known
 * format, and remembers the folder for the rest of the session. It then takes a snapshot of the
 * view through tableOfView and hands the table to writeTable, with a window-modal progress dialog
 * whose cancel button stops the writer. tableOfView walks the header in visual order, skipping
 * hidden columns, and keeps both the edit-role value and the display text of each cell.
 */
#include "main/ui/export/ExportGrid.h"

#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressDialog>
#include <QTableView>

namespace ostrivo::listexport {

namespace {

// The folder of the last export of this session.
QString &lastFolder()
{
    // Starts at the home folder and changes after each accepted file choice; it is not kept across
    // runs.
    static QString folder = QDir::homePath();
    return folder;
}

QString fileNameFor(const QString &title)
{
    QString name = title.trimmed();
    // Characters not allowed in file names become spaces, e.g. "A/B" gives "A B"; a blank title
    // falls back to "Liste".
    for (const QChar bad : QStringLiteral("/\\:*?\"<>|"))
        name.replace(bad, QLatin1Char(' '));
    return name.isEmpty() ? QStringLiteral("Liste") : name;
}

} // namespace

ExportTable tableOfView(const QTableView &view, const QString &title)
{
    ExportTable table;
    table.title = title;
    QAbstractItemModel *model = view.model();
    if (!model)
        return table;
    // A model that loads in blocks is fetched to its end, so the export has every row and not only
    // those loaded so far.
    while (model->canFetchMore({}))
        model->fetchMore({});

    const QHeaderView *header = view.horizontalHeader();
    // Column widths are given in average characters; qMax keeps a zero font width from causing a
    // division by zero.
    const int charWidth = qMax(1, view.fontMetrics().averageCharWidth());
    QList<int> shown;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || header->isSectionHidden(logical))
            continue;
        shown << logical;
        // Alignment comes from the first row's cell, since models such as RowTableModel give it
        // per cell; with no rows, the header's alignment is used.
        const QVariant align = model->rowCount() > 0
            ? model->index(0, logical).data(Qt::TextAlignmentRole)
            : model->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole);
        table.columns << ExportColumn{
            model->headerData(logical, Qt::Horizontal).toString(),
            view.columnWidth(logical) / charWidth,
            align.isValid() && (Qt::Alignment(align.toInt()) & Qt::AlignRight)};
    }
    const int rows = model->rowCount();
    table.rows.reserve(rows);
    table.shown.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        QVariantList values;
        QStringList texts;
        values.reserve(shown.size());
        texts.reserve(shown.size());
        for (int column : shown) {
            const QModelIndex index = model->index(row, column);
            const QVariant text = index.data(Qt::DisplayRole);
            const QVariant value = index.data(Qt::EditRole);
            // When a model gives no edit-role value, the display value is used.
            values << (value.isValid() ? value : text);
            texts << text.toString();
        }
        table.rows << std::move(values);
        table.shown << std::move(texts);
    }
    return table;
}

bool exportGrid(QTableView *view, const QString &title)
{
    QWidget *window = view->window();
    QString path;
    std::optional<ExportFormat> format;
    // An unknown ending warns and asks again; cancelling the file dialog returns false at once.
    while (!format) {
        path = ui::Desktop::chooseSaveFile(
            window, QStringLiteral("Listeyi Dosyaya Aktar"),
            lastFolder() + QLatin1Char('/') + fileNameFor(title) + QStringLiteral(".xlsx"),
            exportFileFilter());
        if (path.isEmpty())
            return false;
        format = formatOfFile(path);
        if (!format)
            ui::Msg::warn(ui::lineBreakFirst(
                QStringLiteral("Dosya türü tanınmadı. Dosya adı .xlsx, .csv, .html, .pdf ya da "
                               ".sqlite ile bitmelidir.")));
    }
    lastFolder() = QFileInfo(path).absolutePath();

    const ExportTable table = tableOfView(*view, title);
    QProgressDialog progress(QStringLiteral("Liste aktarılıyor..."), QStringLiteral("Vazgeç"), 0,
                             int(table.rows.size()), window);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Without auto-reset and auto-close, the dialog does not reset or hide itself when the value
    // reaches the row count; it is closed explicitly after writeTable.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    const ExportOutcome outcome =
        writeTable(table, *format, path, [&progress](qsizetype done, qsizetype) {
            progress.setValue(int(done));
            return !progress.wasCanceled();
        });
    progress.close();

    switch (outcome.status) {
    case ExportStatus::Written:
        ui::Msg::info(ui::lineBreakFirst(QStringLiteral("Liste dosyaya aktarıldı:\r\n") + path));
        return true;
    case ExportStatus::Failed:
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Liste dosyaya aktarılamadı.\r\n\r\n")
                                          + outcome.error));
        return false;
    case ExportStatus::Cancelled:
        return false;
    }
    return false;
}

} // namespace ostrivo::listexport
