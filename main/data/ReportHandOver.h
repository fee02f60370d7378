#pragma once
// Hands a report request to the report program: the request goes into
// [mrvk] of ayarlar.ini and Rapor is started from the program folder.
namespace ostrivo {

class TDATALAR;
struct ReportRequest;

// When the settings file cannot be written the user is told and nothing is
// started.
void handToRapor(TDATALAR &data, const ReportRequest &request);

// The same with `Rapor --mail`: the document goes to the mail program as a
// PDF without a preview. When Rapor cannot do it, its message (the reason and
// the PDF's path) is shown once it has ended; this call does not wait.
void mailThroughRapor(TDATALAR &data, const ReportRequest &request);

} // namespace ostrivo
