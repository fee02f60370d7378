// The report request reader on any settings file: reading and taking the
// request, which clears exactly the document's keys, and only when the
// request is acceptable.
#include "fuzz/FuzzTarget.h"

#include "shared/ini/IniFile.h"
#include "shared/ini/ReportRequest.h"

using namespace ostrivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = fuzz::scratchFile(QStringLiteral("ayarlar.ini"));
    const QByteArray input = fuzz::bytesOf(data, size);
    fuzz::putFile(path, input);
    IniFile ini(path);

    const ReportRequest read = readReportRequest(ini);
    const TitleChoice title = readTitleChoice(ini);
    FUZZ_CHECK(title.approver == read.v9);
    (void)read.kind();
    (void)read.twoLetterheads();

    const std::optional<ReportRequest> taken = takeReportRequest(ini);
    FUZZ_CHECK(taken.has_value() == read.acceptable());
    if (!taken) {
        FUZZ_CHECK(fuzz::fileContent(path) == input);
        return 0;
    }
    FUZZ_CHECK(*taken == read);

    // A second start finds no document; the title window's keys stay.
    const ReportRequest after = readReportRequest(ini);
    FUZZ_CHECK(!after.acceptable());
    FUZZ_CHECK(after.ts == -1 && after.mrid == -1 && after.tid == -1);
    for (const QString &total : after.totals)
        FUZZ_CHECK(total.isEmpty());
    FUZZ_CHECK(after.v0 == read.v0);
    FUZZ_CHECK(after.v9 == read.v9);
    FUZZ_CHECK(!takeReportRequest(ini).has_value());
    return 0;
}
