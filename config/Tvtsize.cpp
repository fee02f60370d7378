#include "config/Tvtsize.h"

#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "ui_Tvtsize.h"

#include <QLabel>
#include <QShowEvent>

namespace ostrivo::config {

namespace {

// A whole number of megabytes; -1 when the text is not one.
int megabytes(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

} // namespace

Tvtsize::Tvtsize(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tvtsize>())
{
    ui->setupUi(this);
    // The sizes are checked as they always were, but neither engine takes them.
    auto *note = new QLabel(QStringLiteral(
        "SQLite ve PostgreSQL dosya boyutunu kendileri yönetir: boyutlar (MB) yalnızca "
        "denetlenir. Başlangıç numaraları ilk Teklif ve Sipariş numarasıdır (0: 1'den)."), this);
    note->setObjectName(QStringLiteral("sizeNote"));
    note->setWordWrap(true);
    ui->mainLayout->insertWidget(1, note);
    ui::makeFixedDialog(this);
    connect(ui->Button1, &QPushButton::clicked, this, &Tvtsize::confirm);
    connect(ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
}

Tvtsize::~Tvtsize() = default;

std::optional<CreationChoices> Tvtsize::ask()
{
    m_choices.reset();
    exec();
    return m_choices;
}

void Tvtsize::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_choices.reset();
    ui->Edit1->setText(QStringLiteral("20"));
    ui->Edit2->setText(QStringLiteral("10"));
    ui->Edit1->setFocus();
}

void Tvtsize::confirm()
{
    const int initial = megabytes(ui->Edit1->text());
    const int growth = megabytes(ui->Edit2->text());
    if (initial <= 4 || growth <= 4) {
        ui::Msg::warn(ui::lineBreakFirst(creation::kSizeTooSmall));
        return;
    }
    const int quotationStart = startNumber(ui->Edit3->text());
    if (quotationStart < 0) {
        ui::Msg::warn(ui::lineBreakFirst(creation::kQuotationStart));
        return;
    }
    const int orderStart = startNumber(ui->Edit4->text());
    if (orderStart < 0) {
        ui::Msg::warn(ui::lineBreakFirst(creation::kOrderStart));
        return;
    }
    CreationChoices choices{qint64(initial) * 1024, qint64(growth) * 1024, quotationStart, orderStart};
    ui->Edit1->setText(QString::number(choices.initialSizeKb));
    ui->Edit2->setText(QString::number(choices.growthKb));
    m_choices = choices;
    accept();
}

} // namespace ostrivo::config
