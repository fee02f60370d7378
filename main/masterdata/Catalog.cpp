/*
 * Defines the three catalog members as one table, indexed by the CatalogKind value, and the
 * service that saves a value into one of them. save normalises the typed text and rejects it when
 * empty. A price-list entry is then parsed with priceListRule and stored as a double. Last, a
 * uniqueness-checked insert (mode 0) or update of row rid is done.
 */
#include "main/masterdata/Catalog.h"

#include "shared/db/TableLayouts.h"
#include "shared/text/Currency.h"
#include "shared/text/TrText.h"

namespace ostrivo::masterdata {

namespace {

// Builds the delete confirmation for `what`, opening with a line break as CatalogMember's texts
// do.
QString question(const QString &what)
{
    return QStringLiteral("\r\nAktif ") + what
        + QStringLiteral(" kaydı silinecek.\r\n\r\nişleme devam edilsin mi?");
}

// Builds the message for a name already defined, naming `what` twice.
QString duplicate(const QString &what)
{
    return QStringLiteral("\r\n") + what + QStringLiteral(" adı tanımlı. Girdiğiniz ") + what
        + QStringLiteral(" Adını değiştiriniz.");
}

// A brand is copied onto document lines (DTeklif.MARKA), which hold fewer
// characters than Markalar.MARKA: the entry takes the smaller size, so every
// brand of the catalog can be chosen for a line whole.
int brandLength()
{
    return qMin(db::columnSize(QStringLiteral("Markalar"), QStringLiteral("MARKA")),
                db::columnSize(QStringLiteral("DTeklif"), QStringLiteral("MARKA")));
}

// The entries must stay in CatalogKind's order, because catalogMember indexes this array by the
// enum's value: Brands 0, Colours 1, PriceLists 2. Each entry's fields follow CatalogMember's
// order. The price lists alone are numeric, with a fixed length of 20 and an empty search field,
// so they have no search box.
const CatalogMember kMembers[] = {
    {CatalogKind::Brands, QStringLiteral("Markalar"), QStringLiteral("MARKA"), false, brandLength(),
     QStringLiteral("mark_list"), QStringLiteral("Tanımlı Markalar"), QStringLiteral("mark_x"),
     QStringLiteral("Marka"), QStringLiteral("Marka :"), QStringLiteral("Marka"), 77,
     QStringLiteral("Marka"), QStringLiteral("\r\nMarka adı boş geçilemez."), duplicate("Marka"),
     question("Marka"), QStringLiteral("NewMark"), QStringLiteral("EditMark"),
     QStringLiteral("markList"), QStringLiteral("markList_refresh")},
    {CatalogKind::Colours, QStringLiteral("Renkler"), QStringLiteral("RENK"), false,
     db::columnSize(QStringLiteral("Renkler"), QStringLiteral("RENK")),
     QStringLiteral("colors_"), QStringLiteral("Tanımlı Renkler"), QStringLiteral("color_x"),
     QStringLiteral("Renk"), QStringLiteral("Renk :"), QStringLiteral("Renk"), 77,
     QStringLiteral("Renk"), QStringLiteral("\r\nRenk adı boş geçilemez."), duplicate("Renk"),
     question("Renk"), QStringLiteral("NewColor"), QStringLiteral("EditColor"),
     QStringLiteral("colorList"), QStringLiteral("colorList_refresh")},
    {CatalogKind::PriceLists, QStringLiteral("Liste"), QStringLiteral("LST"), true, 20,
     QStringLiteral("list_"), QStringLiteral("Tanımlı Listeler"), QStringLiteral("list_x"),
     QStringLiteral("Liste"), QStringLiteral("Liste :"), QStringLiteral("Liste"), 77, QString(),
     QStringLiteral("\r\nListe numarası boş geçilemez."), duplicate("Liste"), question("Liste"),
     QStringLiteral("NewList"), QStringLiteral("EditList"), QStringLiteral("lList"),
     QStringLiteral("lList_refresh")},
};

} // namespace

const CatalogMember &catalogMember(CatalogKind kind)
{
    // For example, CatalogKind::Colours has the value 1, so it returns the Renkler entry.
    return kMembers[static_cast<int>(kind)];
}

AmountRule priceListRule()
{
    AmountRule rule = AmountRule::amount(QStringLiteral("Liste"));
    // A default-constructed Currency serves as the lower bound.
    rule.minimum = Currency();
    return rule;
}

QString priceListInvalidText()
{
    return QStringLiteral("\r\nListe geçerli bir değer içermiyor.");
}

CatalogService::CatalogService(db::Database &db, CatalogKind kind, QLocale locale)
    : m_db(db), m_member(catalogMember(kind)), m_locale(std::move(locale))
{
}

QString CatalogService::normalised(const QString &typed)
{
    return TrStoredText(typed);
}

QString CatalogService::valueText(const QVariant &value) const
{
    return m_member.numeric ? plainNumberText(value, m_locale) : value.toString();
}

SaveResult CatalogService::save(int mode, int rid, const QString &typed)
{
    const QString entry = normalised(typed);
    // An entry that is empty after normalising is rejected, with rid returned unchanged.
    if (entry.isEmpty())
        return {SaveOutcome::NameEmpty, rid, {}};

    QVariant stored = entry;
    UniqueValue unique{m_member.table, m_member.column, {entry}};
    // A price list is stored as a double, and uniqueness is checked against that number rather
    // than the typed text.
    if (m_member.numeric) {
        const std::optional<Currency> number = readAmount(entry, priceListRule()).value;
        if (!number)
            return {SaveOutcome::NotANumber, rid, {}};
        stored = number->toDouble();
        unique.sameValues = {stored};
    }
    // Any mode other than 0 updates the row rid.
    if (mode == 0)
        return insertUnique(m_db, unique, std::nullopt, {stored}, {m_member.column});
    return updateUnique(m_db, unique, rid, {{m_member.column, stored}});
}

} // namespace ostrivo::masterdata
