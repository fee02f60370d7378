#pragma once
// "Tanımlı Stoklar": the stock items, searched by name, colour or
// cross-section (contains), with new, change, delete, refresh and export.
// Read with one statement however many items there are. Long-lived: only
// hidden when closed; the search in force survives closing it.
#include "main/masterdata/MasterList.h"

namespace ostrivo {

class TDATALAR;
class WindowRegistry;

class Tstoklar_ : public masterdata::MasterList {
    Q_OBJECT
public:
    Tstoklar_(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
};

} // namespace ostrivo
