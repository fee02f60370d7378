#pragma once
// The header controls of the document editor and the values they stand for:
// filling them from a stored header, reading them back into one, the
// normalisation before a save, the no-date boxes, the series menu, the focus
// colour, and the snapshot that tells whether the header was changed.
#include "main/data/DocumentHeader.h"
#include "main/data/DocumentLine.h"
#include "shared/docs/DocumentCodes.h"

#include <QObject>
#include <QStringList>
#include <optional>

class QCheckBox;
class QDateEdit;

namespace Ui {
class Tyeni_teklif_2;
}

namespace ostrivo {

class EditorHeaderForm : public QObject {
    Q_OBJECT
public:
    explicit EditorHeaderForm(Ui::Tyeni_teklif_2 &ui, QObject *parent = nullptr);

    // The price-list choices: "0" and the numbers of table Liste.
    void setPriceLists(const QStringList &numbers);
    // Today in every date box, no boxes checked, first freight item, VAT 0.
    void reset();

    void setCompany(const CompanyTexts &company);
    CompanyTexts company() const;

    // Every header control from a stored header; the state text by kind.
    void show(const DocumentHeader &header, DocumentKind kind);
    // The header as the controls hold it; nullopt when the price list is no number.
    std::optional<DocumentHeader> read() const;
    // Trims and upper-cases the texts that are stored that way, in the controls.
    void normalise();
    // Takes the numbers still being typed in "Opsiyon Gün", "KDV %" and
    // "Alınan Ödeme"; false after one was refused (its box keeps the focus).
    bool commitNumbers();

    // Read back as the totals block shows them.
    int vatPercent() const;
    Currency payment() const;

    QStringList snapshot() const;

    // View mode and locked documents: the header cannot be changed.
    void setEditable(bool editable);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setDate(QDateEdit *edit, QCheckBox *none, const QDate &date);
    void putListFirst(const QString &number);

    Ui::Tyeni_teklif_2 &ui;
};

} // namespace ostrivo
