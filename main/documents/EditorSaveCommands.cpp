// The document editor's persistence commands: save new, save changes (with
// the refusal when another workstation saved first), revert, delete the
// document, delete a line.
#include "main/documents/Tyeni_teklif_2.h"

#include "main/documents/EditorTexts.h"
#include "main/data/TDATALAR.h"
#include "main/data/global_func.h"
#include "main/documents/EditorHeaderForm.h"
#include "main/documents/WorkingSetModel.h"
#include "main/ui/GridEditing.h"
#include "main/ui/Tarabirimdrm.h"
#include "main/ui/WindowRegistry.h"
#include "shared/ui/Msg.h"
#include "ui_Tyeni_teklif_2.h"

#include <QApplication>
#include <QDateTime>

namespace ostrivo {

// Returns null when the focus is outside the grid's viewport or nothing has the focus.
QWidget *Tyeni_teklif_2::cellEditor() const
{
    // A cell being edited has its editor inside the grid, with the focus.
    QWidget *focused = QApplication::focusWidget();
    return focused && ui->wwDBGrid1->viewport()->isAncestorOf(focused) ? focused : nullptr;
}

// Used before every save and revert so a half-typed cell is taken or refused first.
bool Tyeni_teklif_2::commitGrid()
{
    // A number that is refused keeps its cell open: nothing goes on.
    if (!ui::commitOpenEditor(ui->wwDBGrid1))
        return false;
    // A row started at the end but never typed into is not a line.
    m_model->discardPendingRow();
    return true;
}

// Steps run in order: grid, header numbers, a company name, normalising, the mode check, then
// read(). Texts are upper-cased even when the mode check then refuses. A nullopt `needed` skips
// the mode check.
std::optional<DocumentHeader> Tyeni_teklif_2::prepareSave(std::optional<EditorMode> needed)
{
    if (!commitGrid() || !m_header->commitNumbers())
        return std::nullopt;
    // A company name of spaces counts as empty.
    if (ui->Edit1->text().trimmed().isEmpty()) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Ticari Unvan boş geçilemez.")));
        ui->Edit1->setFocus();
        return std::nullopt;
    }
    m_header->normalise();
    if (needed && m_mode != *needed) {
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Kayıt modu bu bölüm için uygun değil !")));
        return std::nullopt;
    }
    auto header = m_header->read();
    // A list text that is no number warns here and returns nullopt to the caller.
    if (!header)
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Liste bölümü dünüştürülemedi !")));
    return header;
}

void Tyeni_teklif_2::saveNew()
{
    auto header = prepareSave(EditorMode::New);
    if (!header)
        return;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    banner.showMessage(QStringLiteral("Kayıt yapılıyor..."));
    // One time string goes both to the store and to the labels, so the window shows what was
    // written.
    const QString saveTime = saveTimeText(QDateTime::currentDateTime());
    const SignedInUser &user = m_data.session.user;
    const SaveResult saved = m_store.saveNew(kind(), *header, m_lines.lines(), user.rid, saveTime);
    banner.close();
    activateWindow();  // the banner may have taken the keys
    if (saved.outcome != SaveOutcome::Saved) {
        // Nothing was written: the window stays a new document as it was.
        ReportHelperFailure(QStringLiteral("YeniTeklif"), saved.error);
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Kayıt işlemi gerçekleştirilemedi.")),
                       QStringLiteral("Dikkat"));
        return;
    }
    // From here on the window edits the stored document; m_loaded gets the fields the store wrote,
    // so a later saveChanges compares against the row as it is stored.
    m_headerRid = saved.rid;
    m_mode = EditorMode::Edit;
    header->RID = saved.rid;
    header->INS_USER = user.rid;
    header->INS_DATE = saveTime;
    m_loaded = *header;
    ui->lbl1->setText(QString::number(saved.rid));
    ui->lbl2->setText(saveTime);
    ui->lbl3->setText(user.name);
    // A new document has no update stamp yet.
    ui->lbl4->setText(QStringLiteral("-"));
    ui->lbl5->setText(QStringLiteral("-"));
    // A newly saved document is shown in the Waiting state.
    ui->Edit7->setText(DocumentState(DocumentState::Waiting).text(kind()));
    showToolbar(EditorToolbarState::Saved);
    setWindowTitle(QStringLiteral("Teklif Formu [") + ui->Edit1->text() + QStringLiteral("]"));
    // Line events are held off while each line is marked stored. A line with no returned key is
    // marked with -1.
    m_lines.setEventsLive(false);
    for (int i = 0; i < m_lines.size(); ++i)
        m_lines.markStored(i, saved.lineKeys.value(i, -1));
    m_lines.setEventsLive(true);
    m_model->reload();
    // The snapshot taken after the save is the baseline against which later changes count.
    takeSnapshot();
    emit stored();
}

void Tyeni_teklif_2::saveChanges()
{
    auto header = prepareSave(EditorMode::Edit);
    if (!header)
        return;
    // The form reads no record key or state, so both come from the loaded header.
    header->RID = m_headerRid;
    header->FDRUMU = m_loaded.FDRUMU;
    Tarabirimdrm &banner = m_windows.single<Tarabirimdrm>();
    banner.showMessage(QStringLiteral("Kayıt güncelleniyor..."));
    const QString saveTime = saveTimeText(QDateTime::currentDateTime());
    const SignedInUser &user = m_data.session.user;
    // m_loaded is the version this window opened; the store uses it to tell whether another
    // workstation saved first.
    const SaveResult saved =
        m_store.saveChanges(kind(), *header, m_lines.lines(), m_loaded, user.rid, saveTime);
    banner.close();
    activateWindow();  // the banner may have taken the keys
    switch (saved.outcome) {
    case SaveOutcome::Saved:
        break;
    case SaveOutcome::Conflict:
    case SaveOutcome::Vanished:
    // showRefusal warns only for Vanished and treats Conflict and Refused as a change by another
    // user, offering a reload.
    case SaveOutcome::Refused:
        // The screen stays as the user left it; nothing of it was written.
        showRefusal(saved.outcome, saved.changedBy, saved.changedAt);
        return;
    case SaveOutcome::Failed:
        ReportHelperFailure(QStringLiteral("Update_SQL_"), saved.error);
        ui::Msg::error(ui::lineBreakFirst(QStringLiteral("Kayıt işlemi gerçekleştirilemedi.")),
                       QStringLiteral("Dikkat"));
        return;
    }
    // The form holds none of these, so they are carried over from the loaded header.
    header->R_ID = m_loaded.R_ID;
    header->INS_USER = m_loaded.INS_USER;
    header->INS_DATE = m_loaded.INS_DATE;
    m_loaded = *header;
    keepStamp(saved.savedAt);
    m_lines.setEventsLive(false);
    for (int i = 0; i < m_lines.size(); ++i)
        m_lines.markStored(i, saved.lineKeys.value(i, m_lines.at(i).MRID));
    m_lines.setEventsLive(true);
    m_model->reload();
    takeSnapshot();
}

// Used after a saved change and after a stored line's delete, both of which update the document's
// stamp.
void Tyeni_teklif_2::keepStamp(const QString &savedAt)
{
    m_loaded.UPDT_USER = m_data.session.user.rid;
    m_loaded.UPDT_DATE = savedAt;
    ui->lbl4->setText(savedAt);
    ui->lbl5->setText(m_data.session.user.name);
    showRevision();  // the write may have kept a revision
}

void Tyeni_teklif_2::showRefusal(SaveOutcome outcome, const QString &changedBy,
                                 const QString &changedAt)
{
    if (outcome == SaveOutcome::Vanished) {
        ui::Msg::warn(ui::lineBreakFirst(
            QStringLiteral("Bu kayıt başka bir kullanıcı tarafından silinmiş.\r\n"
                           "Değişiklikleriniz kaydedilmedi.")));
        return;
    }
    // The question defaults to No; only Yes reloads, dropping what is on the screen.
    if (ui::Msg::ask(ui::lineBreakFirst(
                         QStringLiteral("Bu kayıt siz açtıktan sonra başka bir kullanıcı "
                                        "tarafından değiştirilmiş.\r\nDeğiştiren: %1  "
                                        "Tarih: %2\r\n\r\nDeğişiklikleriniz kaydedilmedi. "
                                        "Kayıt yeniden yüklensin mi?")
                             .arg(orDash(changedBy), orDash(changedAt))),
                     QStringLiteral("Dikkat"), ui::MsgIcon::Warning, ui::MsgAnswer::No))
        reload();
}

// The snapshot comes last, so the reloaded document counts as unchanged.
void Tyeni_teklif_2::reload()
{
    loadDocument();  // holds the line events off while it loads
    if (m_locked)
        lock();
    updateTotals();
    takeSnapshot();
}

void Tyeni_teklif_2::revert()
{
    if (!ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Aktif ") + textsOf(kind()).word
                                         + QStringLiteral(" Kaydı Son kayıt işleminden önceki "
                                                          "haline getirilecek\r\n\r\nDevam edilsin mi?")),
                      QStringLiteral("Uyarı"), ui::MsgIcon::Warning, ui::MsgAnswer::No))
        return;
    // Whatever the cell held is dropped with the rest by the clear and load that follow.
    commitGrid();
    m_lines.setEventsLive(false);
    m_lines.clear();
    loadDocument();
    m_lines.setEventsLive(true);
    updateTotals();
    takeSnapshot();
}

void Tyeni_teklif_2::deleteDocument()
{
    db::DbError error;
    // Only Allowed goes on; CheckFailed reports the store's error and asks nothing.
    switch (m_store.checkDelete(kind(), m_loaded, &error)) {
    case DocumentDeleteCheck::ConvertedQuotation:
        ui::Msg::warn(ui::lineBreakFirst(
            QStringLiteral("Siparişe dönüştürülmüş teklif kayıtları SİLİNEMEZ !")));
        return;
    case DocumentDeleteCheck::LinkedToOrder:
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral(
                          "Silmeye çalıştığınız TEKLİF KAYDI Sipariş kaydına bağlı.\r\n\r\nSilinemez !")),
                      QStringLiteral("Başarısız"));
        return;
    case DocumentDeleteCheck::FinishedOrder:
        ui::Msg::warn(ui::lineBreakFirst(QStringLiteral("Sonuçlanmış Sipariş kayıtları SİLİNEMEZ !")));
        return;
    case DocumentDeleteCheck::CheckFailed:
        ReportHelperFailure(QStringLiteral("SQLFILTER"), error);
        return;
    case DocumentDeleteCheck::Allowed:
        break;
    }
    if (!ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Aktif ") + textsOf(kind()).word
                                         + QStringLiteral(" Kaydı geri gelmeyecek şekilde silinecek."
                                                          "\r\n\r\nişleme devam edilsin mi?")),
                      QStringLiteral("Uyarı"), ui::MsgIcon::Warning, ui::MsgAnswer::No))
        return;
    // The second question asks whether to cancel and defaults to Yes, so deleting takes Yes to the
    // first and No to this one.
    if (ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Silme işlemi iptal edilecek?")),
                     QStringLiteral("Dikkat"), ui::MsgIcon::Warning, ui::MsgAnswer::Yes))
        return;
    // m_loaded lets the store refuse a delete of a document another user changed or removed.
    const SaveResult deleted = m_store.deleteDocument(kind(), m_loaded, m_data.session.user.rid,
                                                      saveTimeText(QDateTime::currentDateTime()));
    switch (deleted.outcome) {
    case SaveOutcome::Saved:
        break;
    case SaveOutcome::Conflict:
    case SaveOutcome::Vanished:
        showRefusal(deleted.outcome, deleted.changedBy, deleted.changedAt);
        return;
    // Both go to the same failure report.
    case SaveOutcome::Refused:
    case SaveOutcome::Failed:
        ReportDeleteFailure(deleted.error);
        return;
    }
    m_mode = EditorMode::View;  // nothing left to ask about on the way out
    close();
}

void Tyeni_teklif_2::deleteLine()
{
    // View mode and locked documents cannot lose lines.
    if (m_mode == EditorMode::View || m_locked)
        return;
    const int row = ui->wwDBGrid1->currentIndex().row();
    // The pending row sits just past the last line; it is dropped without asking.
    if (m_model->hasPendingRow() && row == m_lines.size()) {
        m_model->discardPendingRow();
        return;
    }
    if (row < 0 || row >= m_lines.size())
        return;
    if (!ui::Msg::ask(ui::lineBreakFirst(QStringLiteral("Akif Ürün Listeden GERİ GELMEYECEK şekilde "
                                                        "silinecek!\r\n\r\nDevam Edilsin Mi?")),
                      QStringLiteral("Dikkat"), ui::MsgIcon::Warning, ui::MsgAnswer::No))
        return;
    const DocumentLine &line = m_lines.at(row);
    // Only in Edit mode, and only for a stored line not flagged New, is the line deleted in the
    // database at once; any other line leaves only the grid and goes with the next save.
    if (m_mode == EditorMode::Edit && line.RSTS.code() != LineFlag::New && line.stored()) {
        const SaveResult deleted =
            m_store.deleteLine(kind(), m_loaded, line.MRID, m_data.session.user.rid,
                               saveTimeText(QDateTime::currentDateTime()));
        switch (deleted.outcome) {
        // Refused here means a delivery was made from the line.
        case SaveOutcome::Refused:
            ui::Msg::warn(ui::lineBreakFirst(QStringLiteral(
                "Silmeye çalıştığınız üründen TESLİMAT yapılmış.\r\n\r\nÜrün silinemez !")));
            return;
        case SaveOutcome::Conflict:
        case SaveOutcome::Vanished:
            // The stored line is still there: so is the row.
            showRefusal(deleted.outcome, deleted.changedBy, deleted.changedAt);
            return;
        case SaveOutcome::Failed:
            ReportDeleteFailure(deleted.error);
            return;
        case SaveOutcome::Saved:
            keepStamp(deleted.savedAt);
            break;
        }
    }
    // Reached only after a database delete succeeded or when none was needed; `line` is not used
    // after this call.
    m_model->removeLine(row);
}

} // namespace ostrivo
