// The document editor's state menu: waiting, cancelled and finished, the
// conversion of a quotation into an order, and opening the linked document.
#include "main/documents/Tyeni_teklif_2.h"

#include "main/documents/EditorTexts.h"
#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/ui/Tarabirimdrm.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ui/Msg.h"
#include "ui_Tyeni_teklif_2.h"

#include <QAction>
#include <QDateTime>

namespace ostrivo {

// Checks the state menu item for a stored state code.
void Tyeni_teklif_2::showState(int fdrumu)
{
    const auto state = DocumentState::fromCode(fdrumu);
    // The items are in code order starting from 1, so code 2 checks item 1. A code that
    // DocumentState::fromCode does not accept checks item 0.
    m_stateItems.at(state ? int(state->code()) - 1 : 0)->setChecked(true);
}

// Asks first with a warning whose default answer is No. Completing a quotation goes to
// convertToOrder. Every other change is stored through m_store.setState with the loaded record,
// the session user's rid and the current save time. Only a Saved outcome updates the loaded
// record, the stamp, the menu and the state text on screen.
void Tyeni_teklif_2::changeState(DocumentState state)
{
    const bool order = kind().isOrder();
    const QString word = textsOf(kind()).word;
    QString question;
    switch (state.code()) {
    case DocumentState::Waiting:
        question = QStringLiteral("Aktif %1 Durumu BEKLEME moduna getirilecek.").arg(word);
        break;
    case DocumentState::Cancelled:
        question = QStringLiteral("Aktif %1 Durumu İPTAL moduna getirilecek.").arg(word);
        break;
    // For an order, Completed means finished. For a quotation it means becoming an order, so the
    // wording depends on the kind.
    case DocumentState::Completed:
        question = order ? QStringLiteral("Aktif Sipariş Durumu BİTTİ moduna getirilecek.\r\n"
                                          "BİTTİ moduna geçirilen Sipariş kaydı değişikliklere "
                                          "karşı kilitlenmektedir.")
                         : QStringLiteral("Aktif Teklif Durumu SPARİŞ moduna getirilecek.\r\n"
                                          "Sipariş moduna geçirilen teklif kaydı değişikliklere "
                                          "karşı kilitlenmektedir.");
        break;
    }
    if (!ui::Msg::ask(ui::lineBreakFirst(question + QStringLiteral("\r\n\r\nİşleme devam edilsin mi?")),
                      QStringLiteral("Uyarı"), ui::MsgIcon::Warning, ui::MsgAnswer::No))
        return;
    // Completing a quotation is not stored as a plain state: convertToOrder creates the order and
    // shows its own outcome messages.
    if (state.code() == DocumentState::Completed && !order) {
        convertToOrder();
        return;
    }
    const SaveResult done = m_store.setState(kind(), m_loaded, state, m_data.session.user.rid,
                                             saveTimeText(QDateTime::currentDateTime()));
    // Conflict and Vanished carry who changed the record and when, for showRefusal. Refused and
    // Failed get a plain error. On every outcome except Saved, the editor keeps what it shows.
    switch (done.outcome) {
    case SaveOutcome::Saved:
        break;
    case SaveOutcome::Conflict:
    case SaveOutcome::Vanished:
        showRefusal(done.outcome, done.changedBy, done.changedAt);
        return;
    case SaveOutcome::Refused:
    case SaveOutcome::Failed:
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("İşlem gerçekleştirilemedi !")),
                       QStringLiteral("Hata"));
        return;
    }
    // The local copy follows the store only after a save. keepStamp takes the save time the store
    // returned, so later saves are compared against this save and not the one loaded.
    m_loaded.FDRUMU = state.code();
    keepStamp(done.savedAt);
    showState(state.code());
    ui->Edit7->setText(state.text(kind()));
    // A completed order is locked, as the question warned, and gets no closing notice.
    if (state.code() == DocumentState::Completed) {
        lock();
        return;
    }
    ui::Msg::warn(ui::lineBreakFirst(word + QStringLiteral(" durumu değiştirildi.")),
                  QStringLiteral("Teklif"));
}

// Prepares the header as for a save, then has m_store.convertToOrder write an order from the
// loaded quotation, that header and the current lines while a banner is shown. Each outcome except
// Converted leaves the editor's record as it was. Converted marks the quotation Completed and
// links it to the new order.
void Tyeni_teklif_2::convertToOrder()
{
    // When prepareSave gives no header, nothing is converted and no banner appears.
    auto header = prepareSave(std::nullopt);
    if (!header)
        return;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    banner.showMessage(QStringLiteral("Sipariş Kaydı Oluşturuluyor..."));
    const ConvertResult result =
        m_store.convertToOrder(m_loaded, *header, m_lines.lines(), m_data.session.user.rid,
                               saveTimeText(QDateTime::currentDateTime()));
    // The banner closes before any outcome message, whichever outcome it is.
    banner.close();
    activateWindow();  // the banner may have taken the keys
    switch (result.outcome) {
    case ConvertOutcome::Failed:
        // Nothing of the order remains and the quotation is as it was.
        ReportHelperFailure(QStringLiteral("Teklif2Sparis"), result.error);
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Kayıt işlemi gerçekleştirilemedi.")),
                       QStringLiteral("Dikkat"));
        return;
    // Another user converted first, so no second order is made. reload shows the quotation as it
    // is stored now.
    case ConvertOutcome::AlreadyConverted:
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral(
            "Bu teklif başka bir kullanıcı tarafından siparişe dönüştürülmüş.\r\n"
            "Yeni sipariş oluşturulmadı.")));
        reload();
        return;
    case ConvertOutcome::Changed:
        // The order would not say what the stored quotation says.
        showRefusal(SaveOutcome::Conflict, result.changedBy, result.changedAt);
        return;
    // The quotation is gone. Nothing is reloaded, and the editor keeps what it shows.
    case ConvertOutcome::Vanished:
        ui::Msg::warn(ui::lineBreakFirst(
            QStringLiteral("Bu kayıt başka bir kullanıcı tarafından silinmiş.\r\n"
                           "Yeni sipariş oluşturulmadı.")));
        return;
    case ConvertOutcome::Converted:
        break;
    }
    // From here R_ID holds the new order's rid, which openLinked follows to reach the order.
    m_loaded.FDRUMU = DocumentState::Completed;
    m_loaded.R_ID = result.orderRid;
    keepStamp(result.savedAt);
    showState(DocumentState::Completed);
    ui->Edit7->setText(DocumentState(DocumentState::Completed).text(kind()));
    lock();
    // The snapshot is taken after the record and screen changes above, so it holds the converted
    // quotation.
    takeSnapshot();
    // The default answer is No. Yes opens the new order for editing in its own editor through
    // OpenTeklifForm.
    if (ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Teklif durumu değiştirildi. Sipariş Numarası : ")
                                        + QString::number(result.orderRid)
                                        + QStringLiteral("\r\n\r\nOluşturulan Sipariş formuna "
                                                         "geçiş yapmak ister misiniz?")),
                     QStringLiteral("Teklif > Sipariş"), ui::MsgIcon::Question, ui::MsgAnswer::No))
        OpenTeklifForm(m_data, m_windows,
                       {EditorMode::Edit, DocumentKind::Order, result.orderRid, false, {}});
}

// Opens the document of the other kind that R_ID names, in the given mode, after checking in the
// store that it still exists.
void Tyeni_teklif_2::openLinked(EditorMode mode)
{
    const int linked = m_loaded.R_ID;
    const DocumentKind other = kind().isOrder() ? DocumentKind::Quotation : DocumentKind::Order;
    // A quotation is linked only once converted, meaning R_ID is 0 or more and the state is
    // Completed. An order's R_ID is not checked here.
    if (kind().isQuotation() && (linked < 0 || m_loaded.FDRUMU != DocumentState::Completed)) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Aktif Teklif Sipariş'e dönüştürülmemiş !")));
        return;
    }
    // A failed query is reported and nothing opens. A false value means the linked record is gone.
    const auto found = m_store.exists(other, linked);
    if (!found) {
        ReportHelperFailure(QStringLiteral("SQLFILTER"), found.error());
        return;
    }
    if (!found.value()) {
        ui::Msg::warn(ui::lineBreakFirst(other.isOrder() ? QStringLiteral("Sipariş kaydı bulunmadı !")
                                                         : QStringLiteral("Teklif kaydı bulunmadı !")),
                      QStringLiteral("Başarısız"));
        return;
    }
    OpenTeklifForm(m_data, m_windows, {mode, other, linked, false, {}});
}

} // namespace ostrivo
