#pragma once
// "Firma": creates a company or changes one. The company list sets the mode
// and key and shows it modally. When the company to change no longer exists
// the window opens with its save button disabled. Long-lived: only hidden
// when closed.
#include "main/masterdata/Companies.h"
#include "main/masterdata/RecordEdit.h"

#include <memory>

namespace Ui {
class Tfirma_x;
}

namespace ostrivo {

class TDATALAR;

class Tfirma_x : public masterdata::RecordEdit {
    Q_OBJECT
public:
    explicit Tfirma_x(TDATALAR &data, QWidget *parent = nullptr);
    ~Tfirma_x() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    masterdata::CompanyInput typed() const;
    void fill(const masterdata::CompanyInput &company);
    void save() override;

    TDATALAR &m_data;
    masterdata::Companies m_companies;
    std::unique_ptr<Ui::Tfirma_x> m_ui;
};

} // namespace ostrivo
