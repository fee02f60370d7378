/*
 * Builds the "Tanımlı Stoklar" list from a setup record and hands it to MasterList. The setup
 * names the list source and seven columns, with the three prices and the discount shown as
 * amounts. It also sets a filter search on name, colour and cross-section, turns on export, and
 * gives the delete question and the error types. Editing goes through Tstoklar_x.
 */
#include "main/masterdata/Tstoklar_.h"

#include "main/data/TDATALAR.h"
#include "main/masterdata/StockItems.h"
#include "main/masterdata/Tstoklar_x.h"

namespace ostrivo {

namespace {

masterdata::MasterListSetup stockListSetup(TDATALAR &data, WindowRegistry &windows)
{
    using masterdata::ValueShow;
    masterdata::MasterListSetup setup;
    setup.objectName = QStringLiteral("stoklar_");
    setup.caption = QStringLiteral("Tanımlı Stoklar");
    setup.source = masterdata::StockItems::listSource();
    // Each column is a caption and a width. The widths here add up to 105 (40 + 10 + 15 + four
    // times 10).
    setup.columns = {{QStringLiteral("Cinsi"), 40},
                     {QStringLiteral("Renk"), 10},
                     {QStringLiteral("Kesit/Ayrıntı"), 15},
                     {QStringLiteral("Fiyat 1"), 10, ValueShow::Amount},
                     {QStringLiteral("Fiyat 2"), 10, ValueShow::Amount},
                     {QStringLiteral("Fiyat 3"), 10, ValueShow::Amount},
                     {QStringLiteral("İskonto %"), 10, ValueShow::Amount}};
    setup.search = masterdata::SearchKind::Filter;
    // Each search field pairs the caption the user picks with the Stoklar column it filters.
    setup.searchFields = {{QStringLiteral("Cinsi"), QStringLiteral("CINSI")},
                          {QStringLiteral("Renk"), QStringLiteral("RENK")},
                          {QStringLiteral("Kesit/Ayrıntı"), QStringLiteral("KESIT")}};
    setup.exportButton = true;
    setup.deleteQuestion =
        QStringLiteral("\r\nAktif Stok kaydı silinecek.\r\n\r\nişleme devam edilsin mi?");
    setup.listErrorType = QStringLiteral("stockList");
    setup.refreshErrorType = QStringLiteral("stockList_refresh");
    setup.centred = false;
    // The edit action comes from editWith for Tstoklar_x, built from the same data module and
    // window registry as this list.
    setup.edit = masterdata::editWith<Tstoklar_x>(data, windows);
    return setup;
}

} // namespace

Tstoklar_::Tstoklar_(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : MasterList(data.database(), stockListSetup(data, windows), parent)
{
}

} // namespace ostrivo
