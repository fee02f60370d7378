#pragma once
// How one feature opens another's window without including it: the editor
// opens the delivery tracking, the lists and the delivery window open editors.
// The top of the program (main/shell/Wiring) supplies the openers; the features
// reach them through the window registry they are given.
#include "main/data/DocumentLine.h"
#include "shared/docs/DocumentCodes.h"

#include <functional>

class QWidget;

namespace ostrivo {

enum class EditorMode { New = 0, Edit = 1, View = 2 };

struct EditorOpening {
    EditorMode mode = EditorMode::New;
    DocumentKind kind = DocumentKind::Quotation;
    int headerRid = -1;     // -1 for a document not yet saved
    bool copy = false;      // a stored quotation opened as the template of a new one
    CompanyTexts company;   // the company of a new quotation
    int revision = 0;       // view mode: a kept revision of the quotation (0: the quotation)
};

class Navigation {
public:
    using EditorOpener = std::function<QWidget *(const EditorOpening &)>;
    using DeliveryOpener = std::function<QWidget *(int orderRid)>;

    void supply(EditorOpener editor, DeliveryOpener deliveries);

    // A new document editor with these values, shown without being modal.
    QWidget *openEditor(const EditorOpening &opening) const;
    // The delivery tracking window on this order, reloaded when already shown.
    QWidget *trackDeliveries(int orderRid) const;

private:
    EditorOpener m_editor;
    DeliveryOpener m_deliveries;
};

} // namespace ostrivo
