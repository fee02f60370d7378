#include "shared/ini/ReportRequest.h"

#include "shared/ini/IniFile.h"

namespace ostrivo {

namespace {

const QString kSection = QStringLiteral("mrvk");
const QString kTs = QStringLiteral("ts");
const QString kMrid = QStringLiteral("mrid");
const QString kTid = QStringLiteral("tid");
const QString kLetterheads = QStringLiteral("v0");
const QString kApprover = QStringLiteral("v9");
const QString kDeliveryDay = QStringLiteral("tdt");
const QString kRevision = QStringLiteral("rev");
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

// v1 … v8
QString totalKey(std::size_t index)
{
    return QStringLiteral("v%1").arg(index + 1);
}

// The editor's keys and the values it writes, in the order it writes them.
// Rapor clears the same keys in the same order.
IniBatch documentKeys(int ts, int mrid, int tid, const std::array<QString, 8> &totals)
{
    IniBatch batch;
    batch.setInteger(kSection, kTs, ts).setInteger(kSection, kMrid, mrid).setInteger(kSection, kTid, tid);
    for (std::size_t i = 0; i < totals.size(); ++i)
        batch.setString(kSection, totalKey(i), totals[i]);
    return batch;
}

} // namespace

ReportRequest ReportRequest::forDocument(DocumentKind kind, int headerRid, int titleRid)
{
    ReportRequest request;
    request.ts = kind.reportCode();
    request.mrid = headerRid;
    request.tid = titleRid;
    return request;
}

ReportRequest ReportRequest::forDeliveryNote(int orderRid, int titleRid, const QDate &day)
{
    ReportRequest request;
    request.ts = kDeliveryNote;
    request.mrid = orderRid;
    request.tid = titleRid;
    request.tdt = day.toString(kDayFormat);
    return request;
}

QDate ReportRequest::deliveryDay() const
{
    return QDate::fromString(tdt, kDayFormat);
}

bool writeReportRequest(IniFile &ini, const ReportRequest &request)
{
    // One change: Rapor never finds half a request.
    return ini.change([&request](const IniValues &now) {
        IniBatch batch = documentKeys(request.ts, request.mrid, request.tid, request.totals);
        if (request.isDeliveryNote())
            batch.setString(kSection, kDeliveryDay, request.tdt);
        // A revision left by a request that was never taken must not print in
        // place of the quotation itself.
        if (request.rev > 0 || now.readInteger(kSection, kRevision, 0) != 0)
            batch.setInteger(kSection, kRevision, request.rev);
        return batch;
    });
}

TitleChoice readTitleChoice(const IniFile &ini)
{
    return {ini.readInteger(kSection, kLetterheads, 1) != 1, ini.readString(kSection, kApprover)};
}

bool writeTitleChoice(IniFile &ini, const TitleChoice &choice)
{
    return ini.write(IniBatch()
                         .setString(kSection, kApprover, choice.approver)
                         .setInteger(kSection, kLetterheads, choice.twoLetterheads ? 2 : 1));
}

namespace {

ReportRequest requestOf(const IniValues &ini)
{
    ReportRequest request;
    request.ts = ini.readInteger(kSection, kTs, -1);
    request.mrid = ini.readInteger(kSection, kMrid, -1);
    request.tid = ini.readInteger(kSection, kTid, -1);
    request.v0 = ini.readInteger(kSection, kLetterheads, 1);
    for (std::size_t i = 0; i < request.totals.size(); ++i)
        request.totals[i] = ini.readString(kSection, totalKey(i));
    request.v9 = ini.readString(kSection, kApprover);
    request.tdt = ini.readString(kSection, kDeliveryDay);
    request.rev = ini.readInteger(kSection, kRevision, 0);
    return request;
}

// The keys that clear `request`, in one write: no other program finds half a request.
IniBatch clearing(const ReportRequest &request)
{
    IniBatch cleared = documentKeys(-1, -1, -1, {});
    if (!request.tdt.isEmpty())
        cleared.setString(kSection, kDeliveryDay, QString());
    if (request.rev != 0)
        cleared.setInteger(kSection, kRevision, 0);
    return cleared;
}

} // namespace

ReportRequest readReportRequest(const IniFile &ini)
{
    // One reading: never the keys of two requests mixed.
    return requestOf(ini.snapshot());
}

std::optional<ReportRequest> takeReportRequest(IniFile &ini)
{
    // Read and cleared under one hold of the lock, so that a request the
    // editor writes meanwhile is neither mixed in nor cleared unread.
    std::optional<ReportRequest> taken;
    bool decided = false;
    (void)ini.change([&](const IniValues &values) {
        decided = true;
        const ReportRequest request = requestOf(values);
        if (!request.acceptable())
            return IniBatch();
        taken = request;
        return clearing(request);
    });
    if (decided)
        return taken;
    // The lock was not had: the request is printed all the same and stays.
    const ReportRequest request = readReportRequest(ini);
    return request.acceptable() ? std::optional<ReportRequest>(request) : std::nullopt;
}

} // namespace ostrivo
