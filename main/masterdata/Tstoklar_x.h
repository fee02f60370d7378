#pragma once
// "Stok": creates a stock item or changes one. A colour the colour catalog
// lacks is offered for adding on the way. The stock list sets the mode and key
// and shows it modally. Long-lived: only hidden when closed.
#include "main/masterdata/RecordEdit.h"
#include "main/masterdata/StockItems.h"

#include <memory>

namespace Ui {
class Tstoklar_x;
}

namespace ostrivo {

class TDATALAR;

class Tstoklar_x : public masterdata::RecordEdit {
    Q_OBJECT
public:
    explicit Tstoklar_x(TDATALAR &data, QWidget *parent = nullptr);
    ~Tstoklar_x() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    masterdata::StockInput typed() const;
    void fill(const masterdata::StockInput &item);
    void emptyEntries();
    // The colour test before saving; false when the save must stop.
    bool checkColour(const QString &colour);
    void save() override;

    TDATALAR &m_data;
    masterdata::StockItems m_items;
    std::unique_ptr<Ui::Tstoklar_x> m_ui;
};

} // namespace ostrivo
