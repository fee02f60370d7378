#pragma once
// In-place editors of the line grid: drop-down combos that accept free text
// for brand (`Marka__`), colour (`Renk__`) and unit (`Birim__`), and the
// amount box for packing length, quantity, unit price and discount
// (`xAmbalaj__`, `xMiktar__`, `xBirimFiyat__`, `xIskOrani__`) under the rules
// of WorkingSetModel::amountRule.
#include "main/ui/AmountDelegate.h"

#include <QStringList>

namespace ostrivo {

class LineGridDelegate : public ui::AmountDelegate {
    Q_OBJECT
public:
    explicit LineGridDelegate(QObject *parent = nullptr);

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
