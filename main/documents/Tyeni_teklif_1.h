#pragma once
// "Yeni Teklif [ Firma Seçimi ]": the company a new quotation is written for,
// picked from the company list or typed (and stored on request). Long-lived
// (windows.show<Tyeni_teklif_1>(data, windows)) with two roles:
// - new-quotation step, shown without being modal: "Teklif Oluştur [F3]" opens
//   a new editor for the company and the window stays open for the next one;
// - company picker of an editor: pickCompany() shows it modally and hands the
//   chosen company's six texts back.
// The six edits keep their texts from one use to the next.
#include "main/documents/CompanySelection.h"
#include "main/ui/RowTableModel.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class Tyeni_teklif_1;
}

namespace ostrivo {

class TDATALAR;
class WindowRegistry;

class Tyeni_teklif_1 : public QDialog {
    Q_OBJECT
public:
    enum Column { FirmaColumn, IlgiliColumn };

    Tyeni_teklif_1(TDATALAR &data, WindowRegistry &windows, QWidget *parent = nullptr);
    ~Tyeni_teklif_1() override;

    // The company picker of an editor: closes the window if it is showing,
    // shows it modally in the picker role and returns the company continued
    // with ("Teklif Oluştur [F3]"), or nothing when it was closed otherwise.
    std::optional<CompanyTexts> pickCompany(QWidget *editor = nullptr);
    bool isPicker() const { return m_picker; }

    // The six edits as typed.
    CompanyTexts typedCompany() const;
    void setTypedCompany(const CompanyTexts &company);

    // Button1 / F3: checks the trade name, offers to store a company not yet
    // stored, then opens the editor (new-quotation step) or closes with the
    // company chosen (picker).
    void continueWithCompany();
    // F2 / double-click: the list's current company into the six edits.
    void takeCurrentCompany();
    // "Yenile": reads the list again.
    void reloadList();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFilter();

    TDATALAR &m_data;
    WindowRegistry &m_windows;
    CompanySelection m_selection;
    std::unique_ptr<Ui::Tyeni_teklif_1> m_ui;
    ui::RowTableModel<CompanyRow> *m_model;
    QList<CompanyRow> m_companies;  // the rows read; the list shows those that match
    bool m_picker = false;
    std::optional<CompanyTexts> m_chosen;
};

} // namespace ostrivo
