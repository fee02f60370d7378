#pragma once
// Texts of the document editor that differ between a quotation and an order.
#include "shared/docs/DocumentCodes.h"

#include <QString>

namespace ostrivo {

// Captions that differ between a quotation and an order.
struct KindTexts {
    QString word, company, record, other, lines, state, number, linked, linkedHint, view, edit;
};

inline KindTexts textsOf(DocumentKind kind)
{
    if (kind.isOrder())
        return {"Sipariş", " Sipariş Oluşturulan &Firma Bilgileri ", " Sipariş Kayıt Bilgileri ",
                " Sipariş &Diğer Bilgileri ", " Sipariş Edilen Ürünler &Listesi ", "Sipariş Durumu",
                "Sipariş No / Seri", "Teklif Formu", "Teklif Formunu Göster",
                "Sipariş Formu İzle [", "Sipariş Formu Düzenle ["};
    return {"Teklif", " Teklif Oluşturulacak &Firma Bilgileri ", " Teklif Kayıt Bilgileri ",
            " Teklif &Diğer Bilgileri ", " Teklif Edilen Ürünler &Listesi ", "Teklif Durumu",
            "Teklif No / Seri", "Sipariş Formu", "Sipariş Formunu Göster",
            "Teklif Formu İzle [", "Teklif Formu Düzenle ["};
}

inline QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace ostrivo
