#pragma once
// The numbering series of a document kind's headers and lines: the keys of a
// quotation's rows are drawn from MTeklif and DTeklif, an order's from MSparis
// and DSparis.
#include "shared/db/Numbering.h"
#include "shared/docs/DocumentCodes.h"

namespace ostrivo::db {

KeySeries headerSeries(DocumentKind kind);
KeySeries lineSeries(DocumentKind kind);

} // namespace ostrivo::db
