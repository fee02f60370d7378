#pragma once
// "Tanımlı Firmalar": the companies, searched by trade name or contact
// (contains), with new, change, delete, refresh and export. Long-lived: only
// hidden when closed; the search in force survives closing it.
#include "main/masterdata/MasterList.h"

namespace ostrivo {

class TDATALAR;
class WindowRegistry;

class Tfirmalar_ : public masterdata::MasterList {
    Q_OBJECT
public:
    Tfirmalar_(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
};

} // namespace ostrivo
