#pragma once
// Deliveries against the lines of an order (table DTeslim): what an order
// holds (its customer, its lines, the quantity still to deliver per line and
// the deliveries made so far), recording one delivery, delivering every line's
// remainder at once, and deleting a delivery. Quantities and amounts are
// Currency (four decimals). Failures come back as values. Each read is one
// statement whatever the number of lines.
#include "main/data/DocumentHeader.h"
#include "main/data/DocumentLine.h"
#include "shared/db/DbResult.h"
#include "shared/text/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace ostrivo {

namespace db {
class Database;
}

// One line of an order with what is left of it (the remaining-quantity query).
struct LineRemainder {
    int orderRid = 0;   // xMRID
    int lineRid = 0;    // xURID: DSparis.RID
    QString itemName;   // xCINSI
    Currency ordered;   // xMIKTAR
    Currency delivered; // xTESLIM_MIK
    Currency remaining; // xTEDMIK: ordered − delivered, negative when over-delivered
};

// One row of DTeslim with the texts of the line it delivers.
struct DeliveryRow {
    int rid = 0;        // DTeslim.RID
    int orderRid = 0;   // S_MRID
    int lineRid = 0;    // DS_MRID
    QString MARKA, CINSI, RENK, BIRIM;
    QDate date;         // TARIH
    Currency quantity;  // MIKTAR
    Currency netPrice;  // NET_FIYAT
    Currency amount;    // TUTAR
};

// A delivery to record.
struct DeliveryEntry {
    int orderRid = 0;
    int lineRid = 0;
    QDate date;
    Currency quantity;
    Currency netPrice;
    Currency amount;
};

enum class RecordOutcome {
    Recorded,
    LineGone,      // the line no longer belongs to the order; nothing written
    OverDelivery,  // the remainder changed meanwhile and the quantity now exceeds
                   // it; nothing written: ask again
};

struct RecordResult {
    RecordOutcome outcome = RecordOutcome::LineGone;
    Currency remaining;  // OverDelivery: the remainder as it is now
};

// The customer part of an order's header and the number shown for it.
struct OrderSummary {
    int rid = 0;
    int quotationRid = -1;  // R_ID, -1 when the order was not made from a quotation
    QString FIRMA, ILGILI, UNVAN, ADRES, TELEFON, FAKS, FSERI;

    // "quotation-order / series", or "… / --" without a series.
    QString numberText() const;
};

struct OrderDeliveries {
    bool found = false;  // false: the order no longer exists and the rest is empty
    OrderSummary order;
    QList<DocumentLine> lines;         // in stored order; MRID = DSparis.RID, flags 0
    QList<LineRemainder> remainders;   // per line, in stored order
    QList<DeliveryRow> deliveries;     // oldest first
};

class DeliveryStore {
public:
    explicit DeliveryStore(db::Database &database);

    // Everything the delivery window shows of one order.
    db::Result<OrderDeliveries> load(int orderRid);
    db::Result<QList<LineRemainder>> remainders(int orderRid);
    db::Result<QList<DeliveryRow>> deliveries(int orderRid);
    // The quantity of one line delivered so far (0 without deliveries).
    db::Result<Currency> delivered(int orderRid, int lineRid);
    // NET_FIY of an order line; 0 when the line is gone.
    db::Result<Currency> netPrice(int lineRid);

    // Writes one delivery, with the order held: the line and its remainder are
    // read again first, so neither a line deleted nor a delivery recorded
    // elsewhere since the window read them goes unnoticed. `remaining` is the
    // remainder the user weighed the quantity against (and was asked about
    // when the quantity exceeded it); none: not checked.
    db::Result<RecordResult> record(const DeliveryEntry &entry,
                                    std::optional<Currency> remaining = std::nullopt);
    // Delivers the remainder of every line of the order that has a positive
    // one, at `date`, each at the line's net price: all rows or none. The number
    // of deliveries written.
    db::Result<int> deliverAll(int orderRid, const QDate &date);
    // Deletes one delivery; the rows deleted (0 when it was already gone).
    db::Result<int> remove(int deliveryRid);

private:
    db::Database &m_db;
};

} // namespace ostrivo
