#pragma once
// "Revizyonlar": the kept revisions of one quotation (number, date, user,
// grand total), oldest first. "Aç" or a double click opens the chosen one in a
// view-mode editor, from which it prints as "Rev. N". Shown modally and
// thrown away.
#include "main/data/QuotationRevisions.h"

#include <QDialog>

class QTableWidget;

namespace ostrivo {

class TDATALAR;
class WindowRegistry;

class Trevizyonlar : public QDialog {
    Q_OBJECT
public:
    Trevizyonlar(TDATALAR &data, WindowRegistry &windows, int quotationRid,
                 QWidget *parent = nullptr);

    // False when the revisions could not be read (the failure was shown).
    bool loaded() const { return m_loaded; }
    int rowCount() const;
    // Opens the revision of the current row in view mode and closes the list.
    void openCurrent();

private:
    TDATALAR &m_data;
    WindowRegistry &m_windows;
    int m_rid;
    QTableWidget *m_grid;
    QList<RevisionEntry> m_entries;
    bool m_loaded = false;
};

} // namespace ostrivo
