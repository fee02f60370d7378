#pragma once
// "Teslimat Takibi": the deliveries of one order. Shows the customer, the
// ordered lines (a copy held in memory while the window is open), the quantity
// still to deliver per line and the deliveries made so far; records a delivery
// of the current line, the remainder of every line at once, and deletes a
// delivery. One long-lived window: openers hand it an order with
// showDeliveryTracking, which reloads it when it is already on screen.
#include "main/deliveries/DeliveryStore.h"
#include "main/ui/Navigation.h"
#include "main/ui/WindowOpening.h"

#include <QWidget>
#include <memory>
#include <optional>

class QMenu;

namespace Ui {
class Tteslimatlar;
}

namespace ostrivo {

class TDATALAR;
class WindowRegistry;
struct DeliveryAmount;
namespace ui {
template <typename Row>
class RowTableModel;
}

class Tteslimatlar : public QWidget {
    Q_OBJECT
public:
    Tteslimatlar(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
    ~Tteslimatlar() override;

    int orderRid() const { return m_orderRid; }
    // The order shown by the next load.
    void setOrderRid(int orderRid) { m_orderRid = orderRid; }

    // Fills the window for the current order.
    void LoadOrderDeliveries();
    // "Aktif Ürün Teslimatı" (F1, a double-click on either page's grid).
    void deliverCurrent();
    // "Tüm Ürünleri Teslimet".
    void deliverAll();
    // "Teslim Edilmiş Ürünü Sil".
    void deleteDelivery();
    // "İrsaliye Yazdır": the delivery note of the current delivery's day, by Rapor.
    void printDeliveryNote();
    // "Spariş Formu" → "İncele" / "Düzenle".
    void openOrder(EditorMode mode);

    const QList<DocumentLine> &orderLines() const;
    const QList<LineRemainder> &remainders() const;
    const QList<DeliveryRow> &deliveries() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setUpCommands();
    void setUpGrids();
    void clearShown();
    // Reopens the deliveries and the remaining quantities.
    bool reloadDeliveries();
    // The line to deliver from the page in front; false when there is none
    // or its values could not be read.
    struct Target {
        int lineRid = 0;
        Currency remaining;
        QString itemName;
        Currency netPrice;
    };
    bool currentTarget(Target &target);
    // Records the delivery weighed against `remaining`. When the remainder
    // changed meanwhile and the quantity now exceeds it, nothing is written
    // and the remainder as it is now comes back, to ask again.
    std::optional<Currency> record(int lineRid, const Currency &remaining,
                                   const DeliveryAmount &entered);

    std::unique_ptr<Ui::Tteslimatlar> ui;
    TDATALAR &m_data;
    WindowRegistry &m_windows;
    DeliveryStore m_store;
    int m_orderRid = -1;
    ui::RowTableModel<DocumentLine> *m_lines;
    ui::RowTableModel<LineRemainder> *m_remainders;
    ui::RowTableModel<DeliveryRow> *m_deliveries;
    QMenu *m_deliverMenu;
    ui::WindowOpening m_opening;
};

// Shows the delivery window for `orderRid`, made on first use; reloads it
// when it is already visible.
Tteslimatlar &showDeliveryTracking(TDATALAR &data, WindowRegistry &windows, int orderRid);

} // namespace ostrivo
