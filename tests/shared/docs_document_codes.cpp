// Document kind, document state, line change flag and freight code: the codes
// the three programs share.
#include "shared/docs/DocumentCodes.h"
#include "shared/db/DocumentSeries.h"

#include <gtest/gtest.h>

using namespace ostrivo;
using db::KeySeries;

namespace {

// Each kind must agree across four lookups: its code, its report code, its two table names and its
// two numbering series. In both rows the report code is one above the code (0 gives 1, 1 gives 2),
// so fromReportCode must return exactly the kind whose reportCode produced the number.
TEST(DocumentKind, CodesTablesAndNumberingSeries)
{
    // One row per document kind, holding the expected table names and the series expected to
    // number them.
    struct Case {
        int code;
        int reportCode;
        const char *header;
        const char *line;
        KeySeries headerSeries;
        KeySeries lineSeries;
    };
    const Case cases[] = {
        {0, 1, "MTeklif", "DTeklif", KeySeries::MTeklif, KeySeries::DTeklif},
        {1, 2, "MSparis", "DSparis", KeySeries::MSparis, KeySeries::DSparis},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const auto kind = DocumentKind::fromCode(c.code);
        ASSERT_TRUE(kind.has_value());
        EXPECT_EQ(kind->reportCode(), c.reportCode);
        EXPECT_EQ(DocumentKind::fromReportCode(c.reportCode), kind);
        EXPECT_EQ(kind->headerTable(), QLatin1String(c.header));
        EXPECT_EQ(kind->lineTable(), QLatin1String(c.line));
        EXPECT_EQ(db::headerSeries(*kind), c.headerSeries);
        EXPECT_EQ(db::lineSeries(*kind), c.lineSeries);
        // The series number the kind's own tables.
        EXPECT_EQ(db::tableOf(db::headerSeries(*kind)), kind->headerTable());
        EXPECT_EQ(db::tableOf(db::lineSeries(*kind)), kind->lineTable());
    }
    // -1 and 2 sit just outside the two known kind codes 0 and 1.
    for (int code : {-1, 2})
        EXPECT_FALSE(DocumentKind::fromCode(code).has_value()) << code;
    // 0 and 3 fall just outside the report codes 1 and 2, and -1 checks a negative number.
    for (int ts : {-1, 0, 3})
        EXPECT_FALSE(DocumentKind::fromReportCode(ts).has_value()) << ts;
}

// State codes run from 1 to 3 and only 2 is locked. The texts depend on the kind only for code 2,
// where a quotation reads as converted to an order and an order as finished. Every list label ends
// in " - " and the state's code, as in "Bitti - 2".
TEST(DocumentState, TextsPerKindAndLock)
{
    struct Case {
        int code;
        bool locked;
        const char *quotationText, *orderText;
        const char *quotationMenu, *orderMenu;
        const char *quotationList, *orderList;
    };
    const Case cases[] = {
        {1, false, "Beklemede", "Beklemede", "Beklemede", "Beklemede", "Beklemede - 1",
         "Beklemede - 1"},
        {2, true, "Sipariş'e Dönüştürülmüş", "Bitti", "Sipariş'e Dönüştür", "Bitti",
         "Sparişe Dönüştürülmüş - 2", "Bitti - 2"},
        {3, false, "İptal edilmiş", "İptal edilmiş", "İptal", "İptal", "İptal - 3", "İptal - 3"},
    };
    const DocumentKind quotation = DocumentKind::quotation(), order = DocumentKind::order();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const auto state = DocumentState::fromCode(c.code);
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(state->code(), c.code);
        EXPECT_EQ(state->locked(), c.locked);
        EXPECT_EQ(state->text(quotation), QString::fromUtf8(c.quotationText));
        EXPECT_EQ(state->text(order), QString::fromUtf8(c.orderText));
        EXPECT_EQ(state->menuCaption(quotation), QString::fromUtf8(c.quotationMenu));
        EXPECT_EQ(state->menuCaption(order), QString::fromUtf8(c.orderMenu));
        EXPECT_EQ(state->listLabel(quotation), QString::fromUtf8(c.quotationList));
        EXPECT_EQ(state->listLabel(order), QString::fromUtf8(c.orderList));
    }
    // 0 and 4 lie just outside the range 1 to 3.
    for (int code : {0, 4})
        EXPECT_FALSE(DocumentState::fromCode(code).has_value()) << code;
}

TEST(DocumentState, OnlyALockedDocumentKeepsItsState)
{
    // Waiting and cancelled documents may take any state, a cancelled one back
    // to waiting too; a converted quotation or finished order takes none.
    const bool allowed[3][3] = {
        {true, true, true},
        {false, false, false},
        {true, true, true},
    };
    // all() must yield each of the three states, since the loops cover the 3×3 table only through
    // it.
    for (const DocumentState from : DocumentState::all()) {
        for (const DocumentState to : DocumentState::all()) {
            // The table is indexed from zero, so each code is shifted down by one. The move from
            // state 2 to 3 is allowed[1][2], which is false like the rest of that row, while a
            // waiting document may also stay waiting.
            EXPECT_EQ(from.canChangeTo(to), allowed[from.code() - 1][to.code() - 1])
                << from.code() << " -> " << to.code();
        }
    }
}

// Inserting always yields New, whatever the flag was before. Editing yields Changed unless the row
// is already New, in which case it stays New.
TEST(LineFlag, PostingMarksNewOrChangedButNeverANewRowChanged)
{
    struct Case {
        LineFlag before;
        bool inserting;
        LineFlag after;
    };
    const Case cases[] = {
        {LineFlag::Stored, true, LineFlag::New},
        {LineFlag::Stored, false, LineFlag::Changed},
        {LineFlag::New, true, LineFlag::New},
        {LineFlag::New, false, LineFlag::New},
        {LineFlag::Changed, true, LineFlag::New},
        {LineFlag::Changed, false, LineFlag::Changed},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.before.afterPost(c.inserting).code(), c.after.code())
            << c.before.code() << (c.inserting ? " inserted" : " edited");
    }
    // fromCode is dereferenced without a check, so each of 0, 1 and 2 must map to a flag carrying
    // the same number.
    for (int rsts : {0, 1, 2})
        EXPECT_EQ(LineFlag::fromCode(rsts)->code(), rsts);
    for (int rsts : {-1, 3})
        EXPECT_FALSE(LineFlag::fromCode(rsts).has_value()) << rsts;
}

// Freight codes are positions in choices(). Code 0 maps to an empty text and 1 and 2 to the two
// payer texts; the list holds nothing more, so 3 is rejected just like -1.
TEST(Freight, CodeIsTheIndexOfItsText)
{
    const QStringList expected = {QString(), QStringLiteral("Alıcı tarafından ödenecek"),
                                  QStringLiteral("Firma tarafından ödenecek")};
    EXPECT_EQ(Freight::choices(), expected);
    for (int code = 0; code < expected.size(); ++code)
        EXPECT_EQ(Freight::fromCode(code)->text(), expected.at(code)) << code;
    for (int code : {-1, 3})
        EXPECT_FALSE(Freight::fromCode(code).has_value()) << code;
}

} // namespace
