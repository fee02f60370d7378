#pragma once
// In-place editors of the line grid: drop-down combos that accept free text
// for brand (`Marka__`), colour (`Renk__`) and unit (`Birim__`), and number
// boxes for quantity, unit price and discount (`xMiktar__`, `xBirimFiyat__`,
// `xIskOrani__`) that take the workstation's decimal separator.
#include <QStringList>
#include <QStyledItemDelegate>

namespace ostrivo {

class LineGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setSuggestions(const QStringList &brands, const QStringList &colours);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    QStringList m_brands;
    QStringList m_colours;
};

} // namespace ostrivo
