#include "shared/db/TableLayouts.h"

namespace ostrivo::db {

namespace {

// MTeklif and MSparis share one layout, as do DTeklif and DSparis.
const QStringList &headerColumns()
{
    static const QStringList columns = {
        QStringLiteral("RID"), QStringLiteral("FIRMA"), QStringLiteral("ILGILI"),
        QStringLiteral("UNVAN"), QStringLiteral("ADRES"), QStringLiteral("TELEFON"),
        QStringLiteral("FAKS"), QStringLiteral("FDRUMU"), QStringLiteral("KAYIT_TARIHI"),
        QStringLiteral("BITIS_TARIHI"), QStringLiteral("OPSIYON_GUN"), QStringLiteral("LISTE"),
        QStringLiteral("TESLIM_YERI"), QStringLiteral("TARMIN_TARIHI"), QStringLiteral("TOLERANS"),
        QStringLiteral("KISMI_SEVKIYAT"), QStringLiteral("NAKLIYE_BEDELI"), QStringLiteral("VADE"),
        QStringLiteral("EVRAKNO"), QStringLiteral("ACIKLAMA"), QStringLiteral("KDV_OR"),
        QStringLiteral("ALINAN_ODEME"), QStringLiteral("R_ID"), QStringLiteral("INS_USER"),
        QStringLiteral("INS_DATE"), QStringLiteral("UPDT_USER"), QStringLiteral("UPDT_DATE"),
        QStringLiteral("FSERI")};
    return columns;
}

const QStringList &lineColumns()
{
    static const QStringList columns = {
        QStringLiteral("RID"), QStringLiteral("MID"), QStringLiteral("MARKA"),
        QStringLiteral("CINSI"), QStringLiteral("RENK"), QStringLiteral("AMB_UZUNLUGU"),
        QStringLiteral("MIKTAR"), QStringLiteral("BIRIM"), QStringLiteral("BIRIM_FIY"),
        QStringLiteral("ISK_OR"), QStringLiteral("ISK_TUT"), QStringLiteral("NET_FIY"),
        QStringLiteral("TUTAR")};
    return columns;
}

const QStringList &companyColumns()
{
    static const QStringList columns = {
        QStringLiteral("RID"), QStringLiteral("FIRMA"), QStringLiteral("ILGILI"),
        QStringLiteral("UNVAN"), QStringLiteral("ADRES"), QStringLiteral("TELEFON"),
        QStringLiteral("FAKS"), QStringLiteral("EPOSTA"), QStringLiteral("WEB")};
    return columns;
}

const QStringList &stockColumns()
{
    static const QStringList columns = {
        QStringLiteral("RID"), QStringLiteral("CINSI"), QStringLiteral("RENK"),
        QStringLiteral("KESIT"), QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2"),
        QStringLiteral("FIYAT3"), QStringLiteral("ISKONTO")};
    return columns;
}

bool is(const QString &table, const char *name)
{
    return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList tableColumns(const QString &table)
{
    if (is(table, "MTeklif") || is(table, "MSparis"))
        return headerColumns();
    if (is(table, "DTeklif") || is(table, "DSparis"))
        return lineColumns();
    if (is(table, "Firmalar"))
        return companyColumns();
    if (is(table, "Stoklar"))
        return stockColumns();
    return {};
}

} // namespace ostrivo::db
