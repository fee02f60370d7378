/*
 * Builds the catalog windows: a modal one-field edit dialog, and the setup of a MasterList for the
 * same catalog member. The list's edit callback fetches the edit window on each call. It sets the
 * mode, and for a change also the value and row key, runs the window modally and returns savedRid.
 * The list uses that key to reselect or reread rows. The edit dialog checks and stores through its
 * CatalogService and stays open on every outcome except a successful write. Each named subclass
 * only fixes its CatalogKind.
 */
#include "main/masterdata/CatalogWindows.h"

#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/WindowRegistry.h"
#include "main/ui/Controls.h"
#include "shared/ui/AmountEdit.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"
#include "shared/ui/Placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ostrivo {

namespace masterdata {

namespace {

// The list of a member; `editor` gives its edit window.
MasterListSetup listSetup(TDATALAR &data, CatalogKind kind,
                          std::function<CatalogEdit &()> editor)
{
    // Every list setting comes from the member's static description. The single listed column is
    // the member's column, shown as a plain number for a numeric member and as text otherwise.
    const CatalogMember &member = catalogMember(kind);
    MasterListSetup setup;
    setup.objectName = member.listObjectName;
    setup.caption = member.listCaption;
    setup.source = {member.table, {member.column}};
    setup.columns = {{member.columnTitle, member.columnWidth,
                      member.numeric ? ValueShow::Number : ValueShow::Text}};
    // An empty search field leaves setup.search at its default, so the list gets no jump-to-row
    // box. Otherwise, typing selects the row whose whole value matches.
    if (!member.searchField.isEmpty()) {
        setup.search = SearchKind::JumpToRow;
        setup.searchFields = {{member.searchField, member.column}};
        setup.searchMaxLength = member.maxLength;
    }
    setup.deleteQuestion = member.deleteQuestion;
    setup.listErrorType = member.listErrorType;
    setup.refreshErrorType = member.refreshErrorType;
    // After a new entry the list reloads and selects the written row by the key the callback
    // returns.
    setup.selectNewRow = true;
    // The callback holds its own CatalogService, used only to turn the listed value back into edit
    // text. `editor` is called on every edit, so the window is fetched when needed, not when the
    // list is built. Mode 0 sets no value or rid because showEvent clears the box for a new entry.
    setup.edit = [service = CatalogService(data.database(), kind),
                  editor = std::move(editor)](int mode, const ListRow &row) {
        CatalogEdit &window = editor();
        window.setMode(mode);
        if (mode != 0) {
            window.setValue(service.valueText(row.values.value(0)));
            window.setRid(row.rid);
        }
        // exec blocks until the dialog closes. savedRid stays 0 unless save reached Done, so a
        // cancelled edit tells the list nothing was written.
        window.exec();
        return window.savedRid();
    };
    return setup;
}

// The list of a member whose edit window is the long-lived `Editor`.
template <typename Editor>
MasterListSetup listSetup(TDATALAR &data, WindowRegistry &windows, CatalogKind kind)
{
    // data and windows are captured by reference, so both must outlive the list window holding
    // this callback.
    return listSetup(data, kind, [&data, &windows]() -> CatalogEdit & {
        return windows.single<Editor>(data);
    });
}

} // namespace

CatalogEdit::CatalogEdit(TDATALAR &data, CatalogKind kind, QWidget *parent)
    : QDialog(parent), m_service(data.database(), kind)
{
    const CatalogMember &member = m_service.member();
    setObjectName(member.editObjectName);
    setWindowTitle(member.editCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // A numeric member gets an AmountEdit bound to the price list rule. m_amount then points at
    // the same widget as m_edit, so save can commit it first. A text member gets a plain box 34
    // characters wide, limited to the member's maxLength.
    if (member.numeric) {
        m_amount = new ui::AmountEdit(priceListRule(), QString(), this);
        m_amount->setObjectName(QStringLiteral("Edit1"));
        m_amount->setMinimumWidth(m_amount->fontMetrics().averageCharWidth() * 34);
        m_amount->setMaxLength(member.maxLength);
        m_edit = m_amount;
    } else {
        m_edit = ui::textBox(this, "Edit1", 34, member.maxLength);
    }
    auto *label = new QLabel(member.label, this);
    label->setBuddy(m_edit);
    QPushButton *saveButton =
        ui::keyButton(this, "Button1", QStringLiteral("Kaydet [F2]"), Qt::Key_F2);
    QPushButton *cancel =
        ui::keyButton(this, "Button2", QStringLiteral("Vazgeç [F12]"), Qt::Key_F12);
    connect(saveButton, &QPushButton::clicked, this, &CatalogEdit::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *entry = new QHBoxLayout;
    entry->addWidget(label);
    entry->addWidget(m_edit, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog take exactly its layout's size, in line with the fixed-size
    // window hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_edit, saveButton);
    setTabOrder(saveButton, cancel);
    ui::EnterAsTab::install(this);
}

void CatalogEdit::setValue(const QString &text)
{
    m_edit->setText(text);
}

void CatalogEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising. Only a
    // show the program asks for, through exec, resets the dialog, so a restore keeps what was
    // typed.
    if (event->spontaneous())
        return;
    // Reset for each showing so that savedRid reports only this showing's write.
    m_savedRid = 0;
    // A change keeps the text that setValue put in before exec; a new entry starts empty.
    if (m_mode == 0)
        m_edit->clear();
    ui::centreOnScreen(this);
    m_edit->setFocus();
}

void CatalogEdit::save()
{
    const CatalogMember &member = m_service.member();
    // When the amount box refuses its text, nothing is sent to the service.
    if (m_amount && !m_amount->commit())
        return;
    const SaveResult result = m_service.save(m_mode, m_rid, m_edit->text());
    // Except for an empty name, the box is given the normalised form of its text, the form the
    // service tested and stored.
    if (result.outcome != SaveOutcome::NameEmpty)
        m_edit->setText(CatalogService::normalised(m_edit->text()));
    switch (result.outcome) {
    case SaveOutcome::Done:
        // accept ends exec; the list's callback reads m_savedRid right after.
        m_savedRid = result.rid;
        accept();
        return;
    case SaveOutcome::NameEmpty:
        ui::Msg::warn(member.emptyText);
        break;
    case SaveOutcome::NotANumber:
        ui::Msg::warn(priceListInvalidText());
        break;
    case SaveOutcome::NameTaken:
        ui::Msg::warn(member.duplicateText);
        break;
    case SaveOutcome::CheckFailed:
        // Nothing was written: the value could not be tested.
        ReportHelperFailure(m_mode == 0 ? QStringLiteral("SQLFILTER") : QStringLiteral("SQLFILTER3"),
                            result.error);
        break;
    case SaveOutcome::RowGone:
        ui::ReportError(member.editErrorType,
                        QStringLiteral("Kayıt bulunamadı; başka bir kullanıcı silmiş olabilir."));
        break;
    // The three write failures share one report, typed by whether a new row or a change failed.
    case SaveOutcome::KeyFailed:
    case SaveOutcome::WriteFailed:
    case SaveOutcome::StepFailed:
        ReportHelperFailure(m_mode == 0 ? member.newErrorType : member.editErrorType,
                            result.error);
        break;
    }
    // Every outcome but Done leaves the dialog open, with the box focused for another try.
    m_edit->setFocus();
}

} // namespace masterdata

using masterdata::CatalogKind;
using masterdata::listSetup;

// Tmark_x, Tcolor_x and Tlist_x differ only in the kind they pass to CatalogEdit.
Tmark_x::Tmark_x(TDATALAR &data, QWidget *parent)
    : CatalogEdit(data, CatalogKind::Brands, parent)
{
}

Tcolor_x::Tcolor_x(TDATALAR &data, QWidget *parent)
    : CatalogEdit(data, CatalogKind::Colours, parent)
{
}

Tlist_x::Tlist_x(TDATALAR &data, QWidget *parent)
    : CatalogEdit(data, CatalogKind::PriceLists, parent)
{
}

// Each list builds its setup with its own edit window type, so new and change open that member's
// window.
Tmark_list::Tmark_list(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : MasterList(data.database(),
                 listSetup<Tmark_x>(data, windows, CatalogKind::Brands), parent)
{
}

Tcolors_::Tcolors_(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : MasterList(data.database(),
                 listSetup<Tcolor_x>(data, windows, CatalogKind::Colours), parent)
{
}

Tlist_::Tlist_(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : MasterList(data.database(),
                 listSetup<Tlist_x>(data, windows, CatalogKind::PriceLists), parent)
{
}

} // namespace ostrivo
