#pragma once
// The document editor: one quotation or order, new, edited or viewed. A thin
// window over the working set (its lines), the header form (its header
// controls) and the document store (loading, saving, deleting). Each opening
// is its own window and deletes itself when closed.
#include "main/data/DocumentHeader.h"
#include "main/data/DocumentStore.h"
#include "main/documents/EditorCommands.h"
#include "main/documents/OpenTeklifForm.h"
#include "main/documents/WorkingSet.h"

#include <QStringList>
#include <optional>
#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QToolButton;
#include <memory>

namespace Ui {
class Tyeni_teklif_2;
}

namespace ostrivo {

class EditorHeaderForm;
class LineGridDelegate;
struct ReportRequest;
class StockPicker;
class TDATALAR;
class WindowRegistry;
class WorkingSetModel;

class Tyeni_teklif_2 : public QWidget {
    Q_OBJECT
public:
    Tyeni_teklif_2(TDATALAR &data, WindowRegistry &windows, const EditorOpening &opening,
                   QWidget *parent = nullptr);
    ~Tyeni_teklif_2() override;

    EditorMode mode() const { return m_mode; }
    DocumentKind kind() const { return m_opening.kind; }
    int headerRid() const { return m_headerRid; }
    bool isLocked() const { return m_locked; }
    const WorkingSet &lines() const { return m_lines; }
    // The change check: a header control differs from the snapshot, a line is
    // flagged, or a grid cell is being edited.
    bool isChanged() const;

    // The commands of the toolbar and keys.
    void saveNew();
    void saveChanges();
    void revert();
    void deleteDocument();
    void deleteLine();
    // The state menu: waiting or cancelled (both kinds), finished (orders) and
    // the conversion into an order (quotations).
    void changeState(DocumentState state);
    // "İncele" (view) and "Düzenle" (edit) of the linked document.
    void openLinked(EditorMode mode);
    // "Form Yazdır": the report request for the saved document, and Rapor.
    void print();
    // "E-posta" (E-posta ile Gönder): the same request, and `Rapor --mail`.
    void mail();
    // "Teslimat Takibi": the delivery window for this order.
    void trackDeliveries();
    // "Revizyonlar": the kept revisions of this quotation (EditorRevisions.cpp).
    void showRevisions();
    // The revision shown: the one opened, or the last one kept; 0 for none.
    int revisionShown() const { return m_revisionShown; }
    // Opens the stock picker over the header.
    void openPicker();

signals:
    // The window is closing (its close was accepted).
    void closed();
    // A new document was saved and is edited from now on.
    void stored();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The print request of the saved document under the chosen letterhead;
    // nothing when the document is not saved or the choice was cancelled.
    enum class HandOut { Print, Mail };
    std::optional<ReportRequest> reportRequest(HandOut handOut);
    void setUp();
    // Revisions (EditorRevisions.cpp): the "Rev. N" label and the
    // "Revizyonlar" command, the document or revision to load, and the mark
    // a print leaves.
    void setUpRevisions();
    void showRevision();
    db::Result<LoadedDocument> loadShown();
    bool markHandedOut(HandOut handOut);
    void fitColumns();
    void setUpGeometry();
    void placePicker();
    void setKindTexts();
    void setUpMode();
    void showToolbar(EditorToolbarState state);
    bool loadDocument();
    void showRecordLabels(const LoadedDocument &document);
    void lock();
    void takeSnapshot();
    void updateTotals();
    QWidget *cellEditor() const;
    bool commitGrid();
    // Checks and normalisation shared by both saves; the header to write.
    std::optional<DocumentHeader> prepareSave(std::optional<EditorMode> needed);
    void convertToOrder();
    void showState(int fdrumu);
    // After a write to the stored document: its new change stamp, ours.
    void keepStamp(const QString &savedAt);
    // A write refused because the document changed elsewhere (Conflict) or is
    // gone (Vanished): says so and, for a change, offers to reload it.
    void showRefusal(SaveOutcome outcome, const QString &changedBy, const QString &changedAt);
    // The stored document again, locked when it is.
    void reload();
    void setPickerShown(bool shown);
    void chooseCompany();
    bool editable() const { return m_mode != EditorMode::View && !m_locked; }
    void handleKey(int key);
    // A new row to type into, its number; -1 when the lines cannot change.
    int appendRowFromGrid();

    TDATALAR &m_data;
    WindowRegistry &m_windows;
    EditorOpening m_opening;
    std::unique_ptr<Ui::Tyeni_teklif_2> ui;
    EditorHeaderForm *m_header;
    WorkingSet m_lines;
    WorkingSetModel *m_model;
    LineGridDelegate *m_delegate;
    StockPicker *m_picker;
    DocumentStore m_store;
    EditorMode m_mode;
    int m_headerRid;
    bool m_locked = false;
    DocumentHeader m_loaded;  // as loaded or last saved: its change stamp guards the next save
    QStringList m_snapshot;
    QList<QAction *> m_stateItems;  // tdrm1 … tdrm3
    QLabel *m_revisionLabel = nullptr;
    QToolButton *m_revisionsButton = nullptr;
    int m_revisionShown = 0;
};

} // namespace ostrivo
