#include "main/masterdata/Letterheads.h"

#include "main/data/Queries.h"
#include "shared/text/TrText.h"

namespace ostrivo::masterdata {

ListSource Letterheads::listSource()
{
    return {QStringLiteral("Titles"),
            {QStringLiteral("COMPANY"), QStringLiteral("ADRS_TEFX1"), QStringLiteral("ADRS_TEFX2"),
             QStringLiteral("EMAIL")}};
}

QString Letterheads::columnOf(LetterheadText text)
{
    switch (text) {
    case LetterheadText::Address1: return QStringLiteral("ADRS_TEFX1");
    case LetterheadText::Address2: return QStringLiteral("ADRS_TEFX2");
    case LetterheadText::Email: return QStringLiteral("EMAIL");
    }
    return QString();
}

db::Result<QList<ListRow>> Letterheads::list()
{
    return loadRows(m_db, listSource());
}

db::Status Letterheads::change(int rid, LetterheadText which, const QString &text)
{
    return queries::updateRow(m_db, {{columnOf(which), text}},
                              QStringLiteral("Titles"), rid, QStringLiteral("RID"))
        .status();
}

} // namespace ostrivo::masterdata
