/*
 * Supplies the line grid's in-place editors. Brand, colour and unit get editable combos, the item
 * name gets the default text editor, and the amount columns get the inherited amount box.
 * amountCell tells the base AmountDelegate which columns are amounts, with their rule and editor
 * object name. Every text editor is capped to its matching DTeklif column. setSuggestions fills
 * the brand and colour lists for editors made after it. Writing back compares with the stored text
 * first.
 */
#include "main/documents/LineGridDelegate.h"

#include "main/documents/WorkingSetModel.h"
#include "main/ui/ColumnLimits.h"

#include "shared/ui/AmountEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace ostrivo {

namespace {

// Editable, so any text is accepted. NoInsert keeps typed text out of the item list, so the list
// stays as given.
QComboBox *freeTextCombo(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

std::optional<ui::AmountDelegate::Cell> amountCell(const QModelIndex &index)
{
    using M = WorkingSetModel;
    const auto column = static_cast<M::Column>(index.column());
    // Out-of-range columns and columns without an amount rule get no amount cell.
    if (index.column() < 0 || index.column() >= M::ColumnCount || !M::amountRule(column))
        return std::nullopt;
    // Object names for the amount editors, indexed by column position.
    static const char *const names[M::ColumnCount] = {"", "", "", "", "xAmbalaj__", "xMiktar__",
                                                      "", "xBirimFiyat__", "xIskOrani__"};
    return ui::AmountDelegate::Cell{*M::amountRule(column), QLatin1String(names[column])};
}

} // namespace

LineGridDelegate::LineGridDelegate(QObject *parent) : ui::AmountDelegate(amountCell, parent) {}

void LineGridDelegate::setSuggestions(const QStringList &brands, const QStringList &colours)
{
    // Only editors created after this call see the new lists; an editor already open keeps its
    // items.
    m_brands = brands;
    m_colours = colours;
}

QWidget *LineGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    using M = WorkingSetModel;
    // The text cells hold what the line table's columns hold.
    const auto limited = [](QWidget *editor, const char *column) {
        ui::limitToColumn(editor, QStringLiteral("DTeklif"), QLatin1String(column));
        return editor;
    };
    switch (index.column()) {
    case M::Marka: return limited(freeTextCombo(parent, "Marka__", m_brands), "MARKA");
    case M::Renk: return limited(freeTextCombo(parent, "Renk__", m_colours), "RENK");
    case M::Birim:
        // The empty first entry lets the person pick no unit.
        return limited(freeTextCombo(parent, "Birim__", {QString(), "MT", "AD", "TK", "PK"}),
                       "BIRIM");
    case M::Cinsi:
        return limited(QStyledItemDelegate::createEditor(parent, option, index), "CINSI");
    default:
        // Every other column is left to the amount delegate.
        return ui::AmountDelegate::createEditor(parent, option, index);
    }
}

void LineGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Combos take the cell text as edit text, so a value missing from the list still shows.
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        box->setEditText(index.data(Qt::EditRole).toString());
        return;
    }
    ui::AmountDelegate::setEditorData(editor, index);
    // Selected after loading, so typing replaces the whole value.
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->selectAll();
}

void LineGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    QString text;
    // Amount boxes are checked first and written by the base class, as is any editor type not
    // handled here.
    if (qobject_cast<ui::AmountEdit *>(editor))
        return ui::AmountDelegate::setModelData(editor, model, index);
    if (auto *box = qobject_cast<QComboBox *>(editor))
        text = box->currentText();
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        text = edit->text();
    else
        return ui::AmountDelegate::setModelData(editor, model, index);
    // Leaving a cell unchanged is no edit: the row is not posted again.
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

} // namespace ostrivo
