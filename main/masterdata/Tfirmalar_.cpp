/*
 * A list window for companies, made only of a MasterList setup. companyListSetup gives it the
 * columns from Companies::listSource, the titles and widths in characters, a Filter search over
 * FIRMA and ILGILI, export, the delete question and the two error types. Through editWith, new and
 * change open Tfirma_x.
 */
#include "main/masterdata/Tfirmalar_.h"

#include "main/data/TDATALAR.h"
#include "main/masterdata/Companies.h"
#include "main/masterdata/Tfirma_x.h"

namespace ostrivo {

namespace {

masterdata::MasterListSetup companyListSetup(TDATALAR &data, WindowRegistry &windows)
{
    masterdata::MasterListSetup setup;
    setup.objectName = QStringLiteral("firmalar_");
    setup.caption = QStringLiteral("Tanımlı Firmalar");
    setup.source = masterdata::Companies::listSource();
    setup.columns = {{QStringLiteral("Ticari Unvan"), 35},
                     {QStringLiteral("İlgili Adı Soyadı"), 25},
                     {QStringLiteral("Telefon"), 20},
                     {QStringLiteral("Faks"), 20}};
    // Filter is the search kind; the header describes it as a "contains" search.
    setup.search = masterdata::SearchKind::Filter;
    setup.searchFields = {{QStringLiteral("Firma Adı"), QStringLiteral("FIRMA")},
                          {QStringLiteral("Yetkili"), QStringLiteral("ILGILI")}};
    setup.exportButton = true;
    setup.deleteQuestion =
        QStringLiteral("\r\nAktif Firma kaydı silinecek.\r\n\r\nişleme devam edilsin mi?");
    // Separate error types keep a failure of the first listing apart from a failure of a refresh.
    setup.listErrorType = QStringLiteral("companyList");
    setup.refreshErrorType = QStringLiteral("companyList_refresh");
    // Both creating and changing a company go through the Tfirma_x window built for this data and
    // window registry.
    setup.edit = masterdata::editWith<Tfirma_x>(data, windows);
    return setup;
}

} // namespace

Tfirmalar_::Tfirmalar_(TDATALAR &data, WindowRegistry &windows, QWidget *parent)
    : MasterList(data.database(), companyListSetup(data, windows), parent)
{
}

} // namespace ostrivo
