/*
 * Maps the stored integer codes of the four value types to rows of constant tables. Each fromCode
 * range-checks its code through byCode before turning it into a value. Each accessor indexes its
 * table by the code minus the first code, so a value always selects a row that exists. Kinds map
 * to report codes and table names. States map to a lock flag, allowed changes and per-kind texts.
 * Line flags map to their flag after a post, and freight codes map to drop-down texts.
 */
#include "shared/docs/DocumentCodes.h"

#include <array>

namespace ostrivo {

namespace {

// Looks a stored code up in a table whose rows are indexed by code - first.
template <typename Value, std::size_t N>
std::optional<Value> byCode(int code, int first)
{
    // The accepted range is first to first + N - 1. For DocumentState (first 1, N 3) that accepts
    // 1, 2 and 3 and rejects 0 and 4. The int is cast to the enum and becomes a Value through its
    // constexpr constructor.
    if (code < first || code >= first + static_cast<int>(N))
        return std::nullopt;
    return static_cast<typename Value::Code>(code);
}

struct KindRow {
    int reportCode;
    const char *headerTable;
    const char *lineTable;
};

// Rows sit at the kind's code (Quotation 0, Order 1); the report codes 1 and 2 live separately in
// the row.
constexpr std::array<KindRow, 2> kKinds = {{
    {1, "MTeklif", "DTeklif"},
    {2, "MSparis", "DSparis"},
}};

const KindRow &kindRow(DocumentKind kind)
{
    return kKinds[static_cast<std::size_t>(kind.code())];
}

// Texts per kind: [0] quotation, [1] order.
using KindTexts = std::array<const char *, 2>;

struct StateRow {
    bool locked;
    std::array<bool, 3> canChangeTo;  // to Waiting, Completed, Cancelled
    KindTexts text;
    KindTexts menuCaption;
    KindTexts listLabel;
};

// A locked document offers no change at all; the others may go to any state.
constexpr std::array<StateRow, 3> kStates = {{
    {false, {true, true, true},
     {"Beklemede", "Beklemede"},
     {"Beklemede", "Beklemede"},
     {"Beklemede - 1", "Beklemede - 1"}},
    {true, {false, false, false},
     {"Sipariş'e Dönüştürülmüş", "Bitti"},
     {"Sipariş'e Dönüştür", "Bitti"},
     {"Sparişe Dönüştürülmüş - 2", "Bitti - 2"}},
    {false, {true, true, true},
     {"İptal edilmiş", "İptal edilmiş"},
     {"İptal", "İptal"},
     {"İptal - 3", "İptal - 3"}},
}};

const StateRow &stateRow(DocumentState state)
{
    // Subtracting Waiting (1) turns codes 1 to 3 into rows 0 to 2; for example, Cancelled reads
    // kStates[2].
    return kStates[static_cast<std::size_t>(state.code() - DocumentState::Waiting)];
}

QString textFor(const KindTexts &texts, DocumentKind kind)
{
    // Index 0 holds the quotation text and 1 the order text; for example, Completed for an order
    // gives "Bitti".
    return QString::fromUtf8(texts[static_cast<std::size_t>(kind.code())]);
}

// The flag a posted row gets: [flag][inserting].
constexpr std::array<std::array<LineFlag::Code, 2>, 3> kAfterPost = {{
    {LineFlag::Changed, LineFlag::New},  // stored
    {LineFlag::New, LineFlag::New},      // new
    {LineFlag::Changed, LineFlag::New},  // changed
}};

// Index equals the freight code, and the empty entry at 0 keeps choices aligned with the drop-down
// items.
constexpr std::array<const char *, 3> kFreightTexts = {
    "", "Alıcı tarafından ödenecek", "Firma tarafından ödenecek"};

} // namespace

std::optional<DocumentKind> DocumentKind::fromCode(int code)
{
    return byCode<DocumentKind, kKinds.size()>(code, Quotation);
}

std::optional<DocumentKind> DocumentKind::fromReportCode(int ts)
{
    // Linear search by report code: ts 2 matches row 1 and gives Order, while any other unmatched
    // value gives nullopt.
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].reportCode == ts)
            return static_cast<Code>(i);
    }
    return std::nullopt;
}

int DocumentKind::reportCode() const
{
    return kindRow(*this).reportCode;
}

QString DocumentKind::headerTable() const
{
    return QString::fromLatin1(kindRow(*this).headerTable);
}

QString DocumentKind::lineTable() const
{
    return QString::fromLatin1(kindRow(*this).lineTable);
}

std::optional<DocumentState> DocumentState::fromCode(int fdrumu)
{
    return byCode<DocumentState, kStates.size()>(fdrumu, Waiting);
}

const QList<DocumentState> &DocumentState::all()
{
    static const QList<DocumentState> states = {Waiting, Completed, Cancelled};
    return states;
}

bool DocumentState::locked() const
{
    return stateRow(*this).locked;
}

bool DocumentState::canChangeTo(DocumentState to) const
{
    // The target is indexed like the rows. For example, Completed asked about Waiting reads
    // kStates[1].canChangeTo[0], which is false.
    return stateRow(*this).canChangeTo[static_cast<std::size_t>(to.code() - Waiting)];
}

QString DocumentState::text(DocumentKind kind) const
{
    return textFor(stateRow(*this).text, kind);
}

QString DocumentState::menuCaption(DocumentKind kind) const
{
    return textFor(stateRow(*this).menuCaption, kind);
}

QString DocumentState::listLabel(DocumentKind kind) const
{
    return textFor(stateRow(*this).listLabel, kind);
}

std::optional<LineFlag> LineFlag::fromCode(int rsts)
{
    return byCode<LineFlag, kAfterPost.size()>(rsts, Stored);
}

LineFlag LineFlag::afterPost(bool inserting) const
{
    // For example, a Stored row posted while not inserting becomes Changed, and a New row stays
    // New either way.
    return kAfterPost[static_cast<std::size_t>(m_code)][inserting ? 1 : 0];
}

QString LineFlag::legend()
{
    return QStringLiteral(" 0: Normal Kayıt | 1: Yeni Kayıt | 2: Güncellenecek(değiştirilmiş) Kayıt");
}

std::optional<Freight> Freight::fromCode(int code)
{
    return byCode<Freight, kFreightTexts.size()>(code, NotChosen);
}

QStringList Freight::choices()
{
    QStringList items;
    for (const char *text : kFreightTexts)
        items << QString::fromUtf8(text);
    return items;
}

QString Freight::text() const
{
    return QString::fromUtf8(kFreightTexts[static_cast<std::size_t>(m_code)]);
}

} // namespace ostrivo
