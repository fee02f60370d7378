#pragma once
// The report request: section [mrvk] of ayarlar.ini, through which the main
// program hands one document (or the delivery note of one order's deliveries
// of one day) to Rapor. The editor writes the document and its
// totals texts, the title window keeps the letterhead choice and the approver
// there, and Rapor reads the request once and clears it, so that a second start
// without a new request finds no document.
#include "shared/docs/DocumentCodes.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace ostrivo {

class IniFile;

// The totals texts v1 … v8, in key order.
enum class ReportTotal {
    Total,           // v1 "Toplam"
    Discount,        // v2 "İskonto"
    VatPercent,      // v3 "KDV %"
    VatAmount,       // v4
    NetTotal,        // v5 "Net Toplam"
    GrandTotal,      // v6 "Genel Toplam"
    PaymentReceived, // v7 "Alınan Ödeme"
    Balance,         // v8 "Bakiye"
};

struct ReportRequest {
    // ts of a delivery note: mrid names the order, tdt the day of its deliveries.
    static constexpr int kDeliveryNote = 3;

    int ts = -1;    // document kind, DocumentKind::reportCode(): 1 quotation, 2 order; or kDeliveryNote
    int mrid = -1;  // RID of the document header
    int tid = -1;   // Titles.RID of the letterhead
    int v0 = 1;     // 1 prints one letterhead, any other value two
    std::array<QString, 8> totals;  // v1 … v8: the totals exactly as the editor shows them
    QString v9;     // approver's name
    QString tdt;    // delivery note: the day of the deliveries, yyyy-MM-dd
    int rev = 0;    // a quotation's kept revision to print (MTeklifRev); 0: the quotation itself

    static ReportRequest forDocument(DocumentKind kind, int headerRid, int titleRid);
    static ReportRequest forDeliveryNote(int orderRid, int titleRid, const QDate &day);

    QString &total(ReportTotal which) { return totals[static_cast<std::size_t>(which)]; }
    const QString &total(ReportTotal which) const { return totals[static_cast<std::size_t>(which)]; }

    std::optional<DocumentKind> kind() const { return DocumentKind::fromReportCode(ts); }
    bool isDeliveryNote() const { return ts == kDeliveryNote; }
    QDate deliveryDay() const;
    // The letterhead choice is held as a 16-bit value: only 1 there means one.
    bool twoLetterheads() const { return static_cast<qint16>(v0) != 1; }
    // Rapor refuses a request whose ts, mrid or tid is below 0.
    bool acceptable() const { return ts >= 0 && mrid >= 0 && tid >= 0; }

    friend bool operator==(const ReportRequest &, const ReportRequest &) = default;
};

// The main program's print command: writes ts, mrid, tid and v1 … v8, in that
// order, tdt after them for a delivery note and rev for a revision; v0 and v9 are the title
// window's. False when a write failed (the writes after it are not attempted).
bool writeReportRequest(IniFile &ini, const ReportRequest &request);

// The title window's two keys: the check box is on exactly when v0 is not 1.
struct TitleChoice {
    bool twoLetterheads = false;  // v0: 2 when on, 1 when off
    QString approver;             // v9
};
TitleChoice readTitleChoice(const IniFile &ini);
// Writes v9, then v0.
bool writeTitleChoice(IniFile &ini, const TitleChoice &choice);

// Every key of the request with Rapor's defaults (-1, -1, -1, 1, empty texts).
ReportRequest readReportRequest(const IniFile &ini);

// Rapor's side: reads the request and, when it is acceptable, clears it by
// writing ts, mrid and tid as -1 and then v1 … v8 (and a tdt that is there) as
// empty texts (rev as 0); v0 and v9
// stay for the title window. A refused request is left as it is and nothing
// is returned. A request that could not be cleared is still returned: the
// document can be printed even from a settings file that cannot be written.
std::optional<ReportRequest> takeReportRequest(IniFile &ini);

} // namespace ostrivo
