#include "main/ui/export/XlsxWriterLibrary.h"

#include "shared/sys/LoadedLibrary.h"

namespace ostrivo::listexport::detail {

const XlsxWriterApi *xlsxWriter(QString *error)
{
    static const LoadedApi<XlsxWriterApi> loaded = loadApi<XlsxWriterApi>(
        QStringLiteral(OSTRIVO_XLSXWRITER_SONAME), [](LoadedLibrary &library, XlsxWriterApi &a) {
            library.resolve("workbook_new_opt", a.workbookNew)
                .resolve("workbook_close", a.workbookClose)
                .resolve("workbook_add_worksheet", a.addWorksheet)
                .resolve("workbook_add_format", a.addFormat)
                .resolve("format_set_bold", a.setBold)
                .resolve("format_set_num_format", a.setNumFormat)
                .resolve("worksheet_set_footer", a.setFooter)
                .resolve("worksheet_freeze_panes", a.freezePanes)
                .resolve("worksheet_set_column", a.setColumn)
                .resolve("worksheet_write_string", a.writeString)
                .resolve("worksheet_write_number", a.writeNumber)
                .resolve("worksheet_write_datetime", a.writeDatetime)
                .resolve("lxw_strerror", a.errorText);
        });
    return loaded.get(error);
}

} // namespace ostrivo::listexport::detail
