#pragma once
// The codes that quotations and orders carry, defined once for all three
// programs: the document kind, the document state FDRUMU, the line change flag
// RSTS of the editor's working set, and the freight code NAKLIYE_BEDELI. Each is
// a small value type over one table of its codes and texts.
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrivo {

// Quotation or order: which tables a document uses (its numbering series:
// shared/db/DocumentSeries.h).
class DocumentKind {
public:
    enum Code { Quotation = 0, Order = 1 };

    constexpr DocumentKind(Code code) : m_code(code) {}
    static DocumentKind quotation() { return Quotation; }
    static DocumentKind order() { return Order; }
    // The kind as the windows pass it: 0 quotation, 1 order.
    static std::optional<DocumentKind> fromCode(int code);
    // The kind as a report request carries it (ts): 1 quotation, 2 order.
    static std::optional<DocumentKind> fromReportCode(int ts);

    Code code() const { return m_code; }
    int reportCode() const;
    bool isQuotation() const { return m_code == Quotation; }
    bool isOrder() const { return m_code == Order; }

    QString headerTable() const;         // "MTeklif" / "MSparis"
    QString lineTable() const;           // "DTeklif" / "DSparis"

    friend bool operator==(DocumentKind, DocumentKind) = default;

private:
    Code m_code;
};

// FDRUMU of MTeklif and MSparis. State 2 means converted into an order for a
// quotation and finished for an order; either way the document is locked.
class DocumentState {
public:
    enum Code { Waiting = 1, Completed = 2, Cancelled = 3 };

    constexpr DocumentState(Code code) : m_code(code) {}
    static std::optional<DocumentState> fromCode(int fdrumu);
    // Every state in code order, for menus and list filters.
    static const QList<DocumentState> &all();

    Code code() const { return m_code; }
    // A locked document is not saved, deleted or given another state.
    bool locked() const;
    // Whether the editor's state menu may move a document from this state to `to`.
    bool canChangeTo(DocumentState to) const;

    // The state as the editor shows it ("Beklemede", "Sipariş'e Dönüştürülmüş" …).
    QString text(DocumentKind kind) const;
    // The caption of the state's item in the editor's state menu.
    QString menuCaption(DocumentKind kind) const;
    // The state's entry in the document lists' filter ("Beklemede - 1" …).
    QString listLabel(DocumentKind kind) const;

    friend bool operator==(DocumentState, DocumentState) = default;

private:
    Code m_code;
};

// RSTS of a working-set line: what the next save has to do with it.
class LineFlag {
public:
    enum Code { Stored = 0, New = 1, Changed = 2 };

    constexpr LineFlag(Code code = Stored) : m_code(code) {}
    static std::optional<LineFlag> fromCode(int rsts);

    Code code() const { return m_code; }
    // The flag after the user posts the row: a row that is not new becomes new
    // when it is being inserted and changed otherwise; a new row stays new, so
    // a line never stored is never marked changed.
    LineFlag afterPost(bool inserting) const;

    // The editor's status-bar legend of the three flags.
    static QString legend();

    friend bool operator==(LineFlag, LineFlag) = default;

private:
    Code m_code;
};

// NAKLIYE_BEDELI: who pays the freight. The code is the index of the editor's
// drop-down, whose first item is empty.
class Freight {
public:
    enum Code { NotChosen = 0, Buyer = 1, Company = 2 };

    constexpr Freight(Code code = NotChosen) : m_code(code) {}
    static std::optional<Freight> fromCode(int code);
    // The drop-down items in code order: "", "Alıcı tarafından ödenecek", "Firma …".
    static QStringList choices();

    Code code() const { return m_code; }
    QString text() const;

    friend bool operator==(Freight, Freight) = default;

private:
    Code m_code;
};

} // namespace ostrivo
