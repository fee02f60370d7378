/*
 * Orders draw header and line keys from the SParis series; every other kind from Teklif.
 */
#include "shared/db/DocumentSeries.h"

namespace ostrivo::db {

KeySeries headerSeries(DocumentKind kind)
{
    return kind.isOrder() ? KeySeries::MSparis : KeySeries::MTeklif;
}

KeySeries lineSeries(DocumentKind kind)
{
    return kind.isOrder() ? KeySeries::DSparis : KeySeries::DTeklif;
}

} // namespace ostrivo::db
