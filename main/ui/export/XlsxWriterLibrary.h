#pragma once
// libxlsxwriter, loaded when the first list is exported to .xlsx rather than
// when the program starts: the library and the OpenSSL libcrypto it brings
// were 1.6 MB of the main program's memory and part of its wait for the
// sign-in window, for a command most sessions never use.
#include <QString>
#include <xlsxwriter.h>

namespace ostrivo::listexport::detail {

struct XlsxWriterApi {
    decltype(&::workbook_new_opt) workbookNew = nullptr;
    decltype(&::workbook_close) workbookClose = nullptr;
    decltype(&::workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&::workbook_add_format) addFormat = nullptr;
    decltype(&::format_set_bold) setBold = nullptr;
    decltype(&::format_set_num_format) setNumFormat = nullptr;
    decltype(&::worksheet_set_footer) setFooter = nullptr;
    decltype(&::worksheet_freeze_panes) freezePanes = nullptr;
    decltype(&::worksheet_set_column) setColumn = nullptr;
    decltype(&::worksheet_write_string) writeString = nullptr;
    decltype(&::worksheet_write_number) writeNumber = nullptr;
    decltype(&::worksheet_write_datetime) writeDatetime = nullptr;
    decltype(&::lxw_strerror) errorText = nullptr;
};

// The library's functions, loaded once; null, with the reason in `error`,
// when the library or one of its functions cannot be found.
const XlsxWriterApi *xlsxWriter(QString *error);

} // namespace ostrivo::listexport::detail
