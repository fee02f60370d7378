#pragma once
// Loads the document of a report request: its letterhead (or the first two
// letterheads for layout 2), its header and its lines, and turns them into the
// values the page shows. A delivery note request gives the order's header, the
// quantities delivered on its day, line by line, and the note's own number (the
// order's RID and which of its delivery days this is). A request for a
// quotation's kept revision gives that revision, its number followed by
// "Rev. 2". Reads only; failures come back as values, with the text that goes
// into the report log.
#include "report/model/ReportDocument.h"
#include "shared/db/Database.h"
#include "shared/ini/ReportRequest.h"

namespace ostrivo::report {

// The log text when Titles has no row for the request.
QString noTitleMessage();  // "Başlık bulunmadı"

// `database` is open on the application database. Logo files are found in the
// program folder. A header that no longer exists gives a document with empty
// customer fields, "--" dates and the number 0, as the request's totals still
// print.
db::Result<ReportDocument> loadReport(db::Database &database, const ReportRequest &request);

} // namespace ostrivo::report
