#pragma once
// The list export as the list windows use it: the grid's visible columns, in
// the order the grid shows them, with their titles, the values behind the
// shown texts (the model's edit role: numbers stay numbers, dates dates) and
// the shown texts themselves for the printed formats.
#include "main/ui/export/ListExport.h"

class QTableView;

namespace ostrivo::listexport {

// The grid's rows (all of them: a model that fetches in blocks is read to its
// end first) as a plain table.
ExportTable tableOfView(const QTableView &view, const QString &title);

// Asks for the file (its ending chooses the format), writes the grid's rows
// with a progress window that can cancel, and tells the user the result.
// True when a file was written.
bool exportGrid(QTableView *view, const QString &title);

} // namespace ostrivo::listexport
