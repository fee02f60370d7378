#pragma once
// The dialog behind every file and folder chooser of the programs.
//
// SQLite keeps its locks as POSIX record locks, and on POSIX closing any
// descriptor of a file drops every lock the process holds on it. A chooser
// that opened the database (or its -wal/-shm) to find its type would leave
// the program connected without locks: another program could then checkpoint
// and delete the write-ahead log under it, and later saves would be lost.
// So a chooser types files by their names only, never offers the database's
// files, and does not start in a folder that holds a database.
#include "shared/ui/Desktop.h"

#include <memory>

class QFileDialog;

namespace ostrivo::ui {

// The chooser's dialog, set up for `request` but not yet shown.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget *parent, const FileRequest &request);

// A database file or one of its side files, by name: "Teklif.sqlite",
// "Teklif.sqlite-wal", "-shm", "-journal".
bool isDatabaseFileName(const QString &name);

// Where a chooser asked to start at `start` (a folder, or a file name in a
// folder) starts: the same, or the parent folder (with the same file name)
// when the folder holds a database file.
QString chooserStart(const QString &start);

} // namespace ostrivo::ui
