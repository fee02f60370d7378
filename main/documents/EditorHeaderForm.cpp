/*
 * Drives the header controls of the document editor through a reference to the generated form,
 * which it does not own. The constructor fills the fixed choices, wires the no-date boxes and the
 * series menu, sets limits and number rules, and ends with reset(). show() writes a stored
 * DocumentHeader into the controls and read() builds one back from them. Before read(), a save
 * calls commitNumbers() and normalise(). snapshot() turns the controls into a list of strings;
 * comparing two lists tells whether the header changed.
 */
#include "main/documents/EditorHeaderForm.h"

#include "main/ui/ColumnLimits.h"
#include "main/ui/OneLineMemo.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/text/TrText.h"
#include "shared/ui/AmountEdit.h"
#include "shared/ui/DateEdit.h"
#include "ui_Tyeni_teklif_2.h"

#include <QLocale>
#include <QMenu>

#include <limits>

namespace ostrivo {

namespace {

// Base colour a watched control takes while it has the focus; on focus-out it gets the style's
// standard Base colour back.
const QColor kFocusColour(234, 231, 213);

} // namespace

// The form must outlive this object, since only a reference to it is kept.
EditorHeaderForm::EditorHeaderForm(Ui::Tyeni_teklif_2 &form, QObject *parent)
    : QObject(parent), ui(form)
{
    ui.Edit10->addItems(Freight::choices());
    for (QDateEdit *edit : {ui.DateTimePicker1, ui.DateTimePicker2, ui.DateTimePicker3})
        ui::setupDateEdit(edit);
    // Each box means "no date": ticking it disables its picker, and unticking it enables the
    // picker and gives it the focus.
    const std::pair<QCheckBox *, QDateEdit *> noDates[] = {{ui.chk1, ui.DateTimePicker1},
                                                           {ui.chk2, ui.DateTimePicker2},
                                                           {ui.chk3, ui.DateTimePicker3}};
    // clicked fires only on a user's click, not on setChecked, so reset() and setDate() enable the
    // pickers themselves.
    for (const auto &[box, picker] : noDates)
        connect(box, &QCheckBox::clicked, picker, [picker](bool checked) {
            picker->setEnabled(!checked);
            if (!checked)
                picker->setFocus();
        });

    // The series: a letter from the pop-up menu of the box and of its group.
    auto *series = new QMenu(ui.GroupBox2);
    series->setObjectName(QStringLiteral("mnseri"));
    // Twenty-six actions, A to Z; each lambda captures its letter by value.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        series->addAction(QString(QLatin1Char(letter)), ui.edtSeri,
                          [this, letter] { ui.edtSeri->setText(QString(QLatin1Char(letter))); });
    // Both the series box and its group box pop up the same menu, at the click point mapped to
    // screen coordinates.
    for (QWidget *owner : {static_cast<QWidget *>(ui.edtSeri), static_cast<QWidget *>(ui.GroupBox2)}) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(owner, &QWidget::customContextMenuRequested, series,
                [series, owner](const QPoint &at) { series->popup(owner->mapToGlobal(at)); });
    }

    // The texts of the header hold what their MTeklif/MSparis columns hold; the
    // series keeps the form's own shorter limit.
    for (QPlainTextEdit *memo : {ui.Edit4, ui.Memo1})
        ui::keepOnOneLine(memo);
    // The edits are tied to MTeklif columns by name; edtSeri is not in the list.
    ui::limitToColumns(QStringLiteral("MTeklif"),
                       {{ui.Edit1, "FIRMA"}, {ui.Edit2, "ILGILI"}, {ui.Edit3, "UNVAN"},
                        {ui.Edit4, "ADRES"}, {ui.Edit5, "TELEFON"}, {ui.Edit6, "FAKS"},
                        {ui.Edit8, "TOLERANS"}, {ui.ComboBox1, "VADE"}, {ui.ComboBox2, "EVRAKNO"},
                        {ui.Edit9x, "TESLIM_YERI"}, {ui.Edit9, "KISMI_SEVKIYAT"},
                        {ui.Memo1, "ACIKLAMA"}});
    // About six average characters plus a 12-pixel margin.
    ui.edtSeri->setMaximumWidth(ui.edtSeri->fontMetrics().averageCharWidth() * 6 + 12);

    // The columns are integers: days and VAT percent whole, within their type.
    ui.CurrentEditx->setRule(AmountRule::wholeNumber(QStringLiteral("Opsiyon Gün"), 0,
                                                     std::numeric_limits<int>::max()));
    ui.CurrentEditx->setPattern(QStringLiteral(",0;-,0"));
    // VAT is a whole percent from 0 to 100.
    ui.Edit11->setRule(AmountRule::wholeNumber(QStringLiteral("KDV %"), 0, 100));
    ui.Edit11->setPattern(QStringLiteral(",0;-,0"));
    // The payment shows and is kept in cents.
    AmountRule payment = AmountRule::amount(QStringLiteral("Alınan Ödeme"));
    // The amount rule is given two decimals here, to match the ",0.00" pattern below.
    payment.decimals = 2;
    ui.CurrencyEdit3->setRule(payment);
    ui.CurrencyEdit3->setPattern(QStringLiteral(",0.00;-,0.00"));

    // Only these controls get the focus colour; edtSeri, ComboBox1, Edit10, Liste__ and
    // CurrentEditx keep their palette.
    const QList<QWidget *> coloured = {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit5, ui.Edit6, ui.Edit9x, ui.Edit8,
                  ui.Edit9, ui.ComboBox2, ui.Edit4, ui.Memo1, ui.DateTimePicker1,
                  ui.DateTimePicker2, ui.DateTimePicker3, ui.Edit11, ui.CurrencyEdit3};
    for (QWidget *widget : coloured)
        widget->installEventFilter(this);
    // Defaults are in place before any show().
    reset();
}

// Only focus events change the palette; every event is passed on to the base class, so none is
// swallowed.
bool EditorHeaderForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The cast holds because the constructor installs this filter only on widgets.
        auto *widget = static_cast<QWidget *>(watched);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, event->type() == QEvent::FocusIn
                                             ? kFocusColour
                                             : widget->style()->standardPalette().color(QPalette::Base));
        widget->setPalette(palette);
    }
    return QObject::eventFilter(watched, event);
}

void EditorHeaderForm::setPriceLists(const QStringList &numbers)
{
    // "0" always comes first and is chosen, then the numbers of table Liste in the given order.
    ui.Liste__->clear();
    ui.Liste__->addItem(QStringLiteral("0"));
    ui.Liste__->addItems(numbers);
    ui.Liste__->setCurrentIndex(0);
}

void EditorHeaderForm::putListFirst(const QString &number)
{
    // The number goes on top even when the list already holds it, and it becomes the current
    // choice.
    ui.Liste__->insertItem(0, number);
    ui.Liste__->setCurrentIndex(0);
}

void EditorHeaderForm::reset()
{
    // Like setDate() with an invalid date inverted: every picker shows today and is enabled, and
    // no box is ticked.
    const QDate today = QDate::currentDate();
    for (QDateEdit *edit : {ui.DateTimePicker1, ui.DateTimePicker2, ui.DateTimePicker3}) {
        edit->setDate(today);
        edit->setEnabled(true);
    }
    for (QCheckBox *box : {ui.chk1, ui.chk2, ui.chk3})
        box->setChecked(false);
    ui.Edit10->setCurrentIndex(0);
    for (ui::AmountEdit *edit : {ui.Edit11, ui.CurrencyEdit3, ui.CurrentEditx})
        edit->setAmount(Currency());
}

void EditorHeaderForm::setCompany(const CompanyTexts &c)
{
    ui.Edit1->setText(c.FIRMA);
    ui.Edit2->setText(c.ILGILI);
    ui.Edit3->setText(c.UNVAN);
    ui.Edit5->setText(c.TELEFON);
    ui.Edit6->setText(c.FAKS);
    ui.Edit4->setPlainText(c.ADRES);
}

CompanyTexts EditorHeaderForm::company() const
{
    // Brace order must follow CompanyTexts' fields: FIRMA, ILGILI, UNVAN, ADRES, TELEFON, FAKS,
    // the same order show() passes them.
    return {ui.Edit1->text(), ui.Edit2->text(), ui.Edit3->text(), ui.Edit4->toPlainText(),
            ui.Edit5->text(), ui.Edit6->text()};
}

// An invalid date ticks the box and disables the picker, which still holds today so it keeps a
// valid value; read() ignores that value while the box is ticked.
void EditorHeaderForm::setDate(QDateEdit *edit, QCheckBox *none, const QDate &date)
{
    none->setChecked(!date.isValid());
    edit->setDate(date.isValid() ? date : QDate::currentDate());
    edit->setEnabled(date.isValid());
}

void EditorHeaderForm::show(const DocumentHeader &h, DocumentKind kind)
{
    setCompany({h.FIRMA, h.ILGILI, h.UNVAN, h.ADRES, h.TELEFON, h.FAKS});
    // An unknown FDRUMU code gives an empty state text instead of a failure.
    const auto state = DocumentState::fromCode(h.FDRUMU);
    ui.Edit7->setText(state ? state->text(kind) : QString());
    setDate(ui.DateTimePicker1, ui.chk1, h.KAYIT_TARIHI);
    setDate(ui.DateTimePicker2, ui.chk2, h.BITIS_TARIHI);
    setDate(ui.DateTimePicker3, ui.chk3, h.TARMIN_TARIHI);
    ui.CurrentEditx->setAmount(Currency::fromInt(h.OPSIYON_GUN));
    ui.Memo1->setPlainText(h.ACIKLAMA);
    // Written with the current locale and up to 15 significant digits, so read() can parse it back
    // with the same QLocale(); a list of 3 shows as "3".
    putListFirst(QLocale().toString(h.LISTE.toDouble(), 'g', 15));
    ui.Edit8->setText(h.TOLERANS);
    ui.ComboBox1->setEditText(h.VADE);
    ui.ComboBox2->setText(h.EVRAKNO);
    // An unknown freight code falls back to the first choice; a known code is used as the combo
    // index directly.
    ui.Edit10->setCurrentIndex(Freight::fromCode(h.NAKLIYE_BEDELI) ? h.NAKLIYE_BEDELI : 0);
    ui.Edit9x->setText(h.TESLIM_YERI);
    ui.Edit9->setText(h.KISMI_SEVKIYAT);
    ui.Edit11->setAmount(Currency::fromInt(h.KDV_OR));
    ui.CurrencyEdit3->setAmount(h.ALINAN_ODEME);
    ui.edtSeri->setText(h.FSERI);
}

std::optional<DocumentHeader> EditorHeaderForm::read() const
{
    bool isNumber = false;
    // Parsed with the locale that show() formatted with; text such as "abc" returns nullopt, and
    // no other control is read.
    const double list = QLocale().toDouble(ui.Liste__->currentText().trimmed(), &isNumber);
    if (!isNumber)
        return std::nullopt;
    DocumentHeader h;
    const CompanyTexts c = company();
    h.FIRMA = c.FIRMA;
    h.ILGILI = c.ILGILI;
    h.UNVAN = c.UNVAN;
    h.ADRES = c.ADRES;
    h.TELEFON = c.TELEFON;
    h.FAKS = c.FAKS;
    // A ticked box gives a null QDate, whatever its picker holds.
    auto dateOf = [](const QDateEdit *edit, const QCheckBox *none) {
        return none->isChecked() ? QDate() : edit->date();
    };
    h.KAYIT_TARIHI = dateOf(ui.DateTimePicker1, ui.chk1);
    h.BITIS_TARIHI = dateOf(ui.DateTimePicker2, ui.chk2);
    h.TARMIN_TARIHI = dateOf(ui.DateTimePicker3, ui.chk3);
    h.OPSIYON_GUN = ui.CurrentEditx->wholeNumber();
    h.LISTE = Currency::fromDouble(list);
    h.TESLIM_YERI = ui.Edit9x->text();
    h.TOLERANS = ui.Edit8->text();
    h.KISMI_SEVKIYAT = ui.Edit9->text();
    // qMax turns the -1 of a combo with no current item into 0.
    h.NAKLIYE_BEDELI = qMax(0, ui.Edit10->currentIndex());
    h.VADE = ui.ComboBox1->currentText();
    h.EVRAKNO = ui.ComboBox2->text();
    h.ACIKLAMA = ui.Memo1->toPlainText();
    // The same accessors the totals block reads, so the saved and the shown values agree.
    h.KDV_OR = vatPercent();
    h.ALINAN_ODEME = payment();
    h.FSERI = ui.edtSeri->text();
    return h;
}

void EditorHeaderForm::normalise()
{
    // Only these edits and the address are trimmed and upper-cased; telephone, fax, tolerance,
    // document number and the note keep their text.
    for (QLineEdit *edit : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit9x, ui.Edit9, ui.edtSeri})
        edit->setText(TrUpperCase(edit->text().trimmed()));
    ui.Edit4->setPlainText(TrUpperCase(ui.Edit4->toPlainText().trimmed()));
}

bool EditorHeaderForm::commitNumbers()
{
    // Stops at the first refusal: a refused option-day value leaves VAT and payment uncommitted.
    for (ui::AmountEdit *edit : {ui.CurrentEditx, ui.Edit11, ui.CurrencyEdit3})
        if (!edit->commit())
            return false;
    return true;
}

int EditorHeaderForm::vatPercent() const
{
    return ui.Edit11->wholeNumber();
}

Currency EditorHeaderForm::payment() const
{
    return ui.CurrencyEdit3->amount();
}

// The order is fixed and must stay so, since two snapshots are compared entry by entry: ten line
// edits, three texts, three ISO dates, three 0/1 box values, days, VAT, payment, and the list and
// freight indexes.
QStringList EditorHeaderForm::snapshot() const
{
    QStringList values;
    for (const QLineEdit *edit : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit5, ui.Edit6, ui.edtSeri,
                                  ui.Edit8, ui.ComboBox2, ui.Edit9x, ui.Edit9})
        values << edit->text();
    values << ui.Edit4->toPlainText() << ui.Memo1->toPlainText() << ui.ComboBox1->currentText();
    for (const QDateEdit *edit : {ui.DateTimePicker1, ui.DateTimePicker2, ui.DateTimePicker3})
        values << edit->date().toString(Qt::ISODate);
    for (const QCheckBox *box : {ui.chk1, ui.chk2, ui.chk3})
        values << QString::number(box->isChecked());
    values << ui.CurrentEditx->amount().toDecimalText()
           << QString::number(vatPercent()) << payment().toDecimalText()
           << QString::number(ui.Liste__->currentIndex()) << QString::number(ui.Edit10->currentIndex());
    return values;
}

void EditorHeaderForm::setEditable(bool editable)
{
    // The two group boxes are disabled as a whole; series, VAT and payment are only made
    // read-only.
    ui.GroupBox1->setEnabled(editable);
    ui.GroupBox3->setEnabled(editable);
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{ui.edtSeri, ui.Edit11, ui.CurrencyEdit3})
        edit->setReadOnly(!editable);
}

} // namespace ostrivo
