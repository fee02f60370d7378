// The document editor's print and e-mail commands: the letterhead title, the
// report request in the settings file, and the report program started beside
// us, for the preview or for `Rapor --mail`.
#include "main/documents/Tyeni_teklif_2.h"

#include "main/data/ReportHandOver.h"
#include "main/ui/Tslc_title.h"
#include "shared/ini/ReportRequest.h"
#include "shared/ui/Msg.h"
#include "ui_Tyeni_teklif_2.h"

namespace ostrivo {

void Tyeni_teklif_2::print()
{
    if (const std::optional<ReportRequest> request = reportRequest(HandOut::Print))
        handToRapor(m_data, *request);
}

void Tyeni_teklif_2::mail()
{
    if (const std::optional<ReportRequest> request = reportRequest(HandOut::Mail))
        mailThroughRapor(m_data, *request);
}

std::optional<ReportRequest> Tyeni_teklif_2::reportRequest(HandOut handOut)
{
    if (m_mode == EditorMode::New) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Kayıt yapılmış formlar yazıcıya gönderilebilir !")));
        return std::nullopt;
    }
    if (isChanged()) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Aktif Formda değişiklikler yapılmış. \r\n\r\n"
                                                        "Lütfen Değişiklikleri kayıt ediniz!")),
                      QStringLiteral("Uyarı"));
        return std::nullopt;
    }
    Tslc_title titles(m_data, this);
    titles.exec();
    if (!titles.confirmed())
        return std::nullopt;
    // The totals go over exactly as this window shows them.
    ReportRequest request = ReportRequest::forDocument(kind(), m_headerRid, titles.chosenTitle());
    request.rev = m_opening.revision;
    if (!markHandedOut(handOut))
        return std::nullopt;
    const std::pair<ReportTotal, QLineEdit *> shown[] = {
        {ReportTotal::Total, ui->CurrencyEdit4},      {ReportTotal::Discount, ui->CurrencyEdit5},
        {ReportTotal::VatPercent, ui->Edit11},        {ReportTotal::VatAmount, ui->CurrencyEdit6},
        {ReportTotal::NetTotal, ui->CurrencyEdit7},   {ReportTotal::GrandTotal, ui->CurrencyEdit8},
        {ReportTotal::PaymentReceived, ui->CurrencyEdit3}, {ReportTotal::Balance, ui->CurrencyEdit9}};
    for (const auto &[which, edit] : shown)
        request.total(which) = edit->text();
    return request;
}

} // namespace ostrivo
