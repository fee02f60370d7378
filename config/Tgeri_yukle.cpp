/*
 * Runs one restore of a backup file into a newly named database and shows the row count of each
 * table. The constructor lays out the read-only file path, the name field and an empty two-column
 * table. restore asks m_targetFor for the target of the trimmed name and calls restoreBackup under
 * a progress window that keeps events flowing and can cancel. It then fills the table and the
 * summary, after which the window allows no second restore.
 */
#include "config/Tgeri_yukle.h"

#include "config/RestoreBackup.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "shared/ui/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrivo::config {

Tgeri_yukle::Tgeri_yukle(std::function<CreationTarget(const QString &)> targetFor, const QString &file,
                         const QString &suggestedName, QWidget *parent)
    : QDialog(parent), m_targetFor(std::move(targetFor)), m_file(file)
{
    setObjectName(QStringLiteral("Tgeri_yukle"));
    setWindowTitle(QStringLiteral("Yedekten Geri Yükle"));

    auto *fileBox = new QLineEdit(QDir::toNativeSeparators(file), this);
    fileBox->setObjectName(QStringLiteral("dosya"));
    fileBox->setReadOnly(true);
    fileBox->setFocusPolicy(Qt::NoFocus);
    fileBox->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
    m_name = new QLineEdit(suggestedName, this);
    m_name->setObjectName(QStringLiteral("ad"));
    m_name->setMaxLength(63);

    m_tables = new QTableWidget(0, 2, this);
    m_tables->setObjectName(QStringLiteral("tablolar"));
    m_tables->setHorizontalHeaderLabels({QStringLiteral("Tablo"), QStringLiteral("Kayıt Sayısı")});
    m_tables->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tables->verticalHeader()->hide();
    m_tables->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The table is for display only; restore fills its cells, and they cannot be edited.
    m_tables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tables->setMinimumHeight(fontMetrics().height() * 16);
    m_outcome = new QLabel(QStringLiteral("Yedek, aynı türden yeni bir veri tabanına geri yüklenir; "
                                          "var olan bir veri tabanı değiştirilmez."),
                           this);
    m_outcome->setObjectName(QStringLiteral("sonuc"));
    m_outcome->setWordWrap(true);

    m_restore = new QPushButton(QStringLiteral("Geri Yükle"), this);
    m_restore->setObjectName(QStringLiteral("btn_restore"));
    m_restore->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("btn_close"));
    connect(m_restore, &QPushButton::clicked, this, &Tgeri_yukle::restore);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Yedek dosyası :"), fileBox);
    fields->addRow(QStringLiteral("Yeni veri tabanı adı :"), m_name);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_restore);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_tables);
    layout->addWidget(m_outcome);
    layout->addLayout(buttons);
    adjustSize();
    ui::centreOnScreen(this);
}

void Tgeri_yukle::restore()
{
    const QString name = m_name->text().trimmed();
    // Starts as a failure with an empty message and is overwritten by the restore result inside
    // the block below.
    db::Result<std::vector<db::TableRows>> tables = db::Status::failure(QString());
    {
        // pg_restore runs as a program of its own: this window stays painted
        // meanwhile, and "İptal" stops it (the new database is then dropped).
        QProgressDialog progress(QStringLiteral("Yedek geri yükleniyor... Lütfen bekleyin..."),
                                 QStringLiteral("İptal"), 0, 0, this);
        progress.setObjectName(QStringLiteral("geri_yukleme_durumu"));
        // The 0, 0 range above gives a busy bar with no percentage; window modality blocks input
        // to this window while events keep running.
        progress.setWindowModality(Qt::WindowModal);
        // A zero minimum duration shows the progress window at once, instead of after Qt's default
        // delay.
        progress.setMinimumDuration(0);
        progress.show();
        db::LongWork work;
        // Each tick lets pending events run for at most 40 ms, so the window repaints and a click
        // on İptal is seen.
        work.tick = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 40); };
        work.cancelled = [&progress] { return progress.wasCanceled(); };
        ui::WaitCursor wait;
        tables = restoreBackup(m_targetFor(name), m_file, work);
    }
    // The progress window and the wait cursor are locals of the block above, so both are gone
    // before an error message or the results appear.
    if (!tables) {
        ui::Msg::error(tables.message());
        // After a failure the name stays editable and the button stays enabled, so another name
        // can be tried.
        return;
    }
    qint64 total = 0;
    m_tables->setRowCount(int(tables.value().size()));
    // Rows follow the order restoreBackup returned them in: the table name in column 0, the
    // right-aligned count in column 1.
    for (int row = 0; row < m_tables->rowCount(); ++row) {
        const db::TableRows &table = tables.value()[std::size_t(row)];
        m_tables->setItem(row, 0, new QTableWidgetItem(table.table));
        auto *count = new QTableWidgetItem(QString::number(table.rows));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_tables->setItem(row, 1, count);
        total += table.rows;
    }
    // For two tables of 3 and 5 rows the suffix reads " — 2 tablo, toplam 8 kayıt.".
    m_outcome->setText(restoring::kDone.arg(name)
                       + QStringLiteral(" — %1 tablo, toplam %2 kayıt.").arg(m_tables->rowCount()).arg(total));
    // One restore per window: the name is used now.
    m_restore->setEnabled(false);
    m_name->setReadOnly(true);
}

} // namespace ostrivo::config
