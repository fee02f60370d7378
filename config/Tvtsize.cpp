/*
 * Asks for the new database's initial size and growth step in megabytes, and for the first
 * quotation and order numbers. It returns the sizes in kilobytes and the numbers as entered. ask
 * clears the last result and runs the window modally, and showEvent resets the two sizes. confirm
 * checks all four fields and stores the choices only when every check passes, so a cancel returns
 * nothing.
 */
#include "config/Tvtsize.h"

#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"
#include "ui_Tvtsize.h"

#include <QLabel>
#include <QShowEvent>

#include <limits>

namespace ostrivo::config {

namespace {

// Sizes up to what fits in kilobytes; start numbers of six digits. Negative
// numbers are read, so that the window's own messages refuse them.
constexpr qint64 kMaxMegabytes = std::numeric_limits<int>::max() / 1024;
// kMaxMegabytes is 2147483647 / 1024 = 2097151, and 2097151 × 1024 = 2147482624 still fits in an
// int.
constexpr qint64 kMaxStart = 999999;

} // namespace

Tvtsize::Tvtsize(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::Tvtsize>())
{
    ui->setupUi(this);
    const std::pair<ui::AmountEdit *, AmountRule> rules[] = {
        {ui->Edit1, AmountRule::wholeNumber(QStringLiteral("Veri Tabanı Başlangıç Dosya Boyutu"),
                                            -kMaxMegabytes, kMaxMegabytes)},
        {ui->Edit2, AmountRule::wholeNumber(QStringLiteral("Veri Tabanı Büyüme Boyutu"),
                                            -kMaxMegabytes, kMaxMegabytes)},
        {ui->Edit3, AmountRule::wholeNumber(QStringLiteral("Teklif Formu Başlangıç Numarası"),
                                            -kMaxStart, kMaxStart)},
        {ui->Edit4, AmountRule::wholeNumber(QStringLiteral("Spariş Formu Başlangıç Numarası"),
                                            -kMaxStart, kMaxStart)},
    };
    for (auto [edit, rule] : rules) {
        rule.emptyIsZero = false;
        edit->setRule(rule);
        edit->setPattern(QStringLiteral("0"));
    }
    // The sizes are checked as they always were, but neither engine takes them.
    auto *note = new QLabel(QStringLiteral(
        "SQLite ve PostgreSQL dosya boyutunu kendileri yönetir: boyutlar (MB) yalnızca "
        "denetlenir. Başlangıç numaraları ilk Teklif ve Sipariş numarasıdır (0: 1'den)."), this);
    note->setObjectName(QStringLiteral("sizeNote"));
    note->setWordWrap(true);
    // Index 1 places the note second in the form's main layout, after its first item.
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
    // Spontaneous shows come from the window system, such as restoring a minimised window; only
    // the program's own show resets the fields.
    if (event->spontaneous())
        return;
    m_choices.reset();
    ui->Edit1->setAmount(Currency::fromInt(20));
    ui->Edit2->setAmount(Currency::fromInt(10));
    ui->Edit1->setFocus();
}

void Tvtsize::confirm()
{
    // Stops at the first field whose commit fails, leaving the window open and the later fields
    // unchecked.
    for (ui::AmountEdit *edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4})
        if (!edit->commit())
            return;
    const int initial = ui->Edit1->wholeNumber();
    const int growth = ui->Edit2->wholeNumber();
    // The smallest size and step accepted is 5 MB; an entry of 4 is refused with kSizeTooSmall.
    if (initial <= 4 || growth <= 4) {
        ui::Msg::warn(ui::lineBreakFirst(creation::kSizeTooSmall));
        return;
    }
    const int quotationStart = ui->Edit3->wholeNumber();
    if (quotationStart < 0) {
        ui::Msg::warn(ui::lineBreakFirst(creation::kQuotationStart));
        return;
    }
    const int orderStart = ui->Edit4->wholeNumber();
    if (orderStart < 0) {
        ui::Msg::warn(ui::lineBreakFirst(creation::kOrderStart));
        return;
    }
    // The sizes become kilobytes in 64-bit arithmetic, so 20 MB gives 20480 KB.
    CreationChoices choices{qint64(initial) * 1024, qint64(growth) * 1024, quotationStart, orderStart};
    ui->Edit1->setAmount(Currency::fromInt(choices.initialSizeKb));
    ui->Edit2->setAmount(Currency::fromInt(choices.growthKb));
    m_choices = choices;
    accept();
}

} // namespace ostrivo::config
