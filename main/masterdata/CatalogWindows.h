#pragma once
// The catalog windows: one list window and one modal one-field edit window,
// made once and configured per member (brands, colours, price lists; see
// Catalog.h). The classes named below only pick their member, so that each
// window is its own long-lived window in the registry.
#include "main/masterdata/Catalog.h"
#include "main/masterdata/MasterList.h"

#include <QDialog>
#include <functional>

class QLineEdit;

namespace ostrivo {

namespace ui {
class AmountEdit;
}

class TDATALAR;
class WindowRegistry;

namespace masterdata {

// "Marka" / "Renk" / "Liste": Edit1, "Kaydet [F2]", "Vazgeç [F12]".
class CatalogEdit : public QDialog {
    Q_OBJECT
public:
    CatalogEdit(TDATALAR &data, CatalogKind kind, QWidget *parent = nullptr);

    // Set by the list before each showing: 0 new, 1 change of the row `rid`.
    void setMode(int mode) { m_mode = mode; }
    void setRid(int rid) { m_rid = rid; }
    void setValue(const QString &text);
    int mode() const { return m_mode; }
    int rid() const { return m_rid; }
    // Key of the row the last showing wrote; 0 when it wrote none.
    int savedRid() const { return m_savedRid; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void save();

    CatalogService m_service;
    QLineEdit *m_edit;
    ui::AmountEdit *m_amount = nullptr;  // m_edit of a numeric member
    int m_mode = 0;
    int m_rid = 0;
    int m_savedRid = 0;
};

} // namespace masterdata

class Tmark_x : public masterdata::CatalogEdit {
    Q_OBJECT
public:
    explicit Tmark_x(TDATALAR &data, QWidget *parent = nullptr);
};

class Tcolor_x : public masterdata::CatalogEdit {
    Q_OBJECT
public:
    explicit Tcolor_x(TDATALAR &data, QWidget *parent = nullptr);
};

class Tlist_x : public masterdata::CatalogEdit {
    Q_OBJECT
public:
    explicit Tlist_x(TDATALAR &data, QWidget *parent = nullptr);
};

// "Tanımlı Markalar"
class Tmark_list : public masterdata::MasterList {
    Q_OBJECT
public:
    Tmark_list(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
};

// "Tanımlı Renkler"
class Tcolors_ : public masterdata::MasterList {
    Q_OBJECT
public:
    Tcolors_(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
};

// "Tanımlı Listeler": no search box.
class Tlist_ : public masterdata::MasterList {
    Q_OBJECT
public:
    Tlist_(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
};

} // namespace ostrivo
