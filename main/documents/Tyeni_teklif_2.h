#pragma once
// The document editor: one quotation or order, new, edited or viewed.
#include "main/documents/OpenTeklifForm.h"

#include <QWidget>

namespace ostrivo {

class TDATALAR;
class WindowRegistry;

class Tyeni_teklif_2 : public QWidget {
    Q_OBJECT
public:
    Tyeni_teklif_2(TDATALAR &data, WindowRegistry &windows, const EditorOpening &opening,
                   QWidget *parent = nullptr);
    ~Tyeni_teklif_2() override;

    const EditorOpening &opening() const { return m_opening; }

private:
    TDATALAR &m_data;
    WindowRegistry &m_windows;
    EditorOpening m_opening;
};

} // namespace ostrivo
