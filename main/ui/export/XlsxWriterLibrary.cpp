#include "main/ui/export/XlsxWriterLibrary.h"

#include <QLibrary>

namespace ostrivo::listexport::detail {

namespace {

struct Loaded {
    XlsxWriterApi api;
    QString error;  // empty when every function was found
};

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &into)
{
    into = reinterpret_cast<Function>(library.resolve(name));
    return into != nullptr;
}

Loaded load()
{
    Loaded loaded;
    // Never unloaded: the functions stay valid for the program's life.
    QLibrary library(QStringLiteral(OSTRIVO_XLSXWRITER_SONAME));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        loaded.error = library.errorString();
        return loaded;
    }
    XlsxWriterApi &a = loaded.api;
    const bool all = resolve(library, "workbook_new_opt", a.workbookNew)
                     && resolve(library, "workbook_close", a.workbookClose)
                     && resolve(library, "workbook_add_worksheet", a.addWorksheet)
                     && resolve(library, "workbook_add_format", a.addFormat)
                     && resolve(library, "format_set_bold", a.setBold)
                     && resolve(library, "format_set_num_format", a.setNumFormat)
                     && resolve(library, "worksheet_set_footer", a.setFooter)
                     && resolve(library, "worksheet_freeze_panes", a.freezePanes)
                     && resolve(library, "worksheet_set_column", a.setColumn)
                     && resolve(library, "worksheet_write_string", a.writeString)
                     && resolve(library, "worksheet_write_number", a.writeNumber)
                     && resolve(library, "worksheet_write_datetime", a.writeDatetime)
                     && resolve(library, "lxw_strerror", a.errorText);
    if (!all)
        loaded.error = library.errorString();
    return loaded;
}

} // namespace

const XlsxWriterApi *xlsxWriter(QString *error)
{
    static const Loaded loaded = load();
    if (!loaded.error.isEmpty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

} // namespace ostrivo::listexport::detail
