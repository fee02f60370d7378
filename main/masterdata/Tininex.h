#pragma once
// "Stok Akarımı ve Fiyat Güncelleme": loads stock items from the first
// worksheet of a workbook (.xls or .xlsx) into scratch rows held in memory,
// shows for each row whether the item is new or known and its stored prices,
// lets the user correct or remove rows, and transfers them into Stoklar in one
// transaction (the service StockImport). Long-lived: only hidden when closed;
// the scratch rows start empty at every showing, the chosen file stays.
#include "main/masterdata/StockImport.h"
#include "main/masterdata/StockImportModel.h"
#include "shared/sheet/Workbook.h"

#include <QDialog>
#include <memory>

namespace Ui {
class Tininex;
}

namespace ostrivo {

class TDATALAR;

class Tininex : public QDialog {
    Q_OBJECT
public:
    explicit Tininex(TDATALAR &data, QWidget *parent = nullptr);
    ~Tininex() override;

    // The name of the sample workbook beside the program.
    static QString sampleFileName();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

public slots:
    // Closing asks first while rows wait for their transfer.
    void reject() override;

private:
    void chooseFile();      // Button2
    void openSample();      // Button6
    void load();            // Button1
    void deleteRow();       // Button3
    void storeRowEdits();   // Button4
    void transfer();        // Button5

    // The cell editor open in the grid, if any.
    QWidget *openEditor() const;
    void closeEditor(bool keepEdits);
    // Hides the grid and locks the buttons while a long step runs; the
    // progress bar counts `total`.
    void beginLongStep(int total);
    void setButtonsEnabled(bool enabled);
    void endLongStep();
    void showProgress(int done, int total);
    // Reads the workbook in a thread of its own while the window stays live:
    // the progress bar moves and "İptal" stops the reading.
    sheet::SheetData readWorkbook(const QString &path);
    void refreshStored();
    void showCounts();

    TDATALAR &m_data;
    std::atomic<bool> *m_cancelReading = nullptr;  // while a workbook is read
    masterdata::StockImport m_import;
    masterdata::StockImportModel *m_model;
    std::unique_ptr<Ui::Tininex> m_ui;
};

} // namespace ostrivo
