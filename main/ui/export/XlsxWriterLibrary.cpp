/*
 * Binds libxlsxwriter's functions at run time. resolveAll looks each one up by its exported name
 * and stores it in the matching pointer of XlsxWriterApi. xlsxWriter hands that step to lateApi
 * together with the library's so-name, and gets back the filled table or null with the reason in
 * error.
 */
#include "main/ui/export/XlsxWriterLibrary.h"

#include "shared/sys/LateLibrary.h"

namespace ostrivo::listexport::detail {

namespace {

void resolveAll(LateLibrary &library, XlsxWriterApi &a)
{
    // The options form of workbook_new is resolved, matching the zeroed options that Workbook
    // passes.
    library.resolve("workbook_new_opt", a.workbookNew);
    library.resolve("workbook_close", a.workbookClose);
    library.resolve("workbook_add_worksheet", a.addWorksheet);
    library.resolve("workbook_add_format", a.addFormat);
    library.resolve("format_set_bold", a.setBold);
    library.resolve("format_set_num_format", a.setNumFormat);
    library.resolve("worksheet_set_footer", a.setFooter);
    library.resolve("worksheet_freeze_panes", a.freezePanes);
    library.resolve("worksheet_set_column", a.setColumn);
    library.resolve("worksheet_write_string", a.writeString);
    library.resolve("worksheet_write_number", a.writeNumber);
    library.resolve("worksheet_write_datetime", a.writeDatetime);
    library.resolve("lxw_strerror", a.errorText);
}

} // namespace

const XlsxWriterApi *xlsxWriter(QString *error)
{
    return lateApi<XlsxWriterApi, resolveAll>(OSTRIVO_XLSXWRITER_SONAME, error);
}

} // namespace ostrivo::listexport::detail
