/*
 * Maps case-blind table names to two kinds of fixed data: the physical column order of the header,
 * line, company and stock tables, and the size and label of every text column. Each list is a
 * function-local static, built on first use and handed out by reference, so the statics' lifetime
 * covers every pointer and copy taken from them. The size and label lookups go through one table
 * of entries, each a table name with its text columns. Lookups scan it in order and the first
 * match wins.
 */
#include "shared/db/TableLayouts.h"

namespace ostrivo::db {

namespace {

// MTeklif and MSparis share one layout, as do DTeklif and DSparis.
const QStringList &headerColumns()
{
    // Built once on the first call; tableColumns hands this same list to MTeklif and MSparis
    // alike.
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

// The layout shared by DTeklif and DSparis.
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

// Case-blind match against an ASCII name, so "mteklif" and "MTEKLIF" both equal "MTeklif".
bool is(const QString &table, const char *name)
{
    return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The text columns' sizes, table by table, as sql/sqlite/cdb.sql and
// sql/postgresql/cdb.sql create them.
struct TextTable {
    // Spelled as the creation scripts spell it; textTables returns this spelling, not the
    // caller's.
    const char *table;
    QList<TextColumn> columns;
};

// Each header entry below holds its own copy of this list, so the two header tables always report
// the same sizes and labels.
const QList<TextColumn> &headerTexts()
{
    static const QList<TextColumn> columns = {
        {QStringLiteral("FIRMA"), 70, QStringLiteral("Firma")},
        {QStringLiteral("ILGILI"), 50, QStringLiteral("İlgili Adı Soyadı")},
        {QStringLiteral("UNVAN"), 50, QStringLiteral("Unvanı")},
        {QStringLiteral("ADRES"), 100, QStringLiteral("Adres")},
        {QStringLiteral("TELEFON"), 20, QStringLiteral("Telefon")},
        {QStringLiteral("FAKS"), 20, QStringLiteral("Faks")},
        {QStringLiteral("TESLIM_YERI"), 75, QStringLiteral("Teslim Yeri")},
        {QStringLiteral("TOLERANS"), 15, QStringLiteral("Tolerans")},
        {QStringLiteral("KISMI_SEVKIYAT"), 30, QStringLiteral("Kısmi Sevkiyat")},
        {QStringLiteral("VADE"), 30, QStringLiteral("Vade")},
        {QStringLiteral("EVRAKNO"), 50, QStringLiteral("Evrak No")},
        {QStringLiteral("ACIKLAMA"), 200, QStringLiteral("Açıklama")},
        {QStringLiteral("INS_DATE"), 25, QStringLiteral("Kayıt Tarihi")},
        {QStringLiteral("UPDT_DATE"), 25, QStringLiteral("Değiştirme Tarihi")},
        {QStringLiteral("FSERI"), 5, QStringLiteral("Seri")}};
    return columns;
}

// Only these four line columns are text; the rest, such as MIKTAR, have no entry, so
// columnSize("DTeklif", "MIKTAR") is 0.
const QList<TextColumn> &lineTexts()
{
    static const QList<TextColumn> columns = {
        {QStringLiteral("MARKA"), 30, QStringLiteral("Marka")},
        {QStringLiteral("CINSI"), 70, QStringLiteral("Cinsi")},
        {QStringLiteral("RENK"), 20, QStringLiteral("Renk")},
        {QStringLiteral("BIRIM"), 10, QStringLiteral("Birim")}};
    return columns;
}

const QList<TextTable> &textTableList()
{
    // Entry order is the order textTables returns. Some tables here, such as Users or Titles, have
    // no fixed layout, so tableColumns returns nothing for them.
    static const QList<TextTable> tables = {
        {"MTeklif", headerTexts()},
        {"DTeklif", lineTexts()},
        {"MSparis", headerTexts()},
        {"DSparis", lineTexts()},
        {"Firmalar",
         {{QStringLiteral("FIRMA"), 70, QStringLiteral("Ticari Unvanı")},
          {QStringLiteral("ILGILI"), 50, QStringLiteral("İlgili Adı Soyadı")},
          {QStringLiteral("UNVAN"), 50, QStringLiteral("Unvanı")},
          {QStringLiteral("ADRES"), 100, QStringLiteral("Adres")},
          {QStringLiteral("TELEFON"), 20, QStringLiteral("Telefon")},
          {QStringLiteral("FAKS"), 20, QStringLiteral("Faks")},
          {QStringLiteral("EPOSTA"), 100, QStringLiteral("E-Posta")},
          {QStringLiteral("WEB"), 100, QStringLiteral("Web Adresi")}}},
        {"Stoklar",
         {{QStringLiteral("CINSI"), 70, QStringLiteral("Cinsi")},
          {QStringLiteral("RENK"), 20, QStringLiteral("Renk")},
          {QStringLiteral("KESIT"), 30, QStringLiteral("Kesit/Ayrıntı")}}},
        {"Markalar", {{QStringLiteral("MARKA"), 50, QStringLiteral("Marka")}}},
        {"Renkler", {{QStringLiteral("RENK"), 20, QStringLiteral("Renk")}}},
        {"Users",
         {{QStringLiteral("USERNAME"), 20, QStringLiteral("Kullanıcı Adı")},
          {QStringLiteral("USERPASS"), 40, QStringLiteral("Şifre")}}},
        {"Titles",
         {{QStringLiteral("COMPANY"), 150, QStringLiteral("Firma Adı")},
          {QStringLiteral("COMPL"), 20, QStringLiteral("Logo")},
          {QStringLiteral("ADRS_TEFX1"), 200, QStringLiteral("Adres 1")},
          {QStringLiteral("ADRS_TEFX2"), 200, QStringLiteral("Adres 2")},
          {QStringLiteral("WEBADR"), 200, QStringLiteral("Web Adresi")},
          {QStringLiteral("EMAIL"), 150, QStringLiteral("E-Posta")}}},
        {"RefCounters", {{QStringLiteral("NAME"), 30, QStringLiteral("Sayaç")}}},
        {"AcikBelgeler",
         {{QStringLiteral("KULLANICI"), 20, QStringLiteral("Kullanıcı")},
          {QStringLiteral("MASA"), 255, QStringLiteral("Masa")}}},
    };
    return tables;
}

// Points into the static table, so the result stays valid for the whole run. Both the table and
// the column are compared case-blind.
const TextColumn *findText(const QString &table, const QString &column)
{
    for (const TextTable &entry : textTableList()) {
        if (!is(table, entry.table))
            continue;
        for (const TextColumn &text : entry.columns)
            if (text.column.compare(column, Qt::CaseInsensitive) == 0)
                return &text;
    }
    // Either the table is not listed or it has no such text column.
    return nullptr;
}

} // namespace

// Returns a copy of the shared list. A name matching none of the checks, such as "Users", yields
// an empty list.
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

// Names come out as the creation scripts spell them, whatever case callers use.
QStringList textTables()
{
    QStringList names;
    for (const TextTable &entry : textTableList())
        names << QLatin1String(entry.table);
    return names;
}

// Only the first entry with that name is consulted.
QList<TextColumn> textColumns(const QString &table)
{
    for (const TextTable &entry : textTableList())
        if (is(table, entry.table))
            return entry.columns;
    return {};
}

// For example, columnSize("firmalar", "eposta") finds the Firmalar entry and returns 100. An
// unknown table or column returns 0.
int columnSize(const QString &table, const QString &column)
{
    const TextColumn *text = findText(table, column);
    return text ? text->size : 0;
}

// For example, ("Stoklar", "KESIT") gives "Kesit/Ayrıntı", while ("DTeklif", "MIKTAR") has no
// entry and gives back "MIKTAR" exactly as it was passed.
QString columnLabel(const QString &table, const QString &column)
{
    const TextColumn *text = findText(table, column);
    return text ? text->label : column;
}

} // namespace ostrivo::db
