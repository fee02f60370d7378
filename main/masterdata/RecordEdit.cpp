/*
 * Gives the company and stock edit windows their frame, keys and save flow. setupButtons runs once
 * and ties F2 to the subclass's save and F12 to closing. startShowing runs at each showing and
 * clears the saved key. finishSave turns a SaveResult into either a closed window that holds the
 * written key, or a message with the window left open.
 */
#include "main/masterdata/RecordEdit.h"

#include "main/data/global_func.h"
#include "main/ui/Controls.h"
#include "shared/ui/EnterAsTab.h"
#include "shared/ui/Msg.h"

#include <QPushButton>

namespace ostrivo::masterdata {

void RecordEdit::setupButtons(QPushButton *saveButton, QPushButton *cancelButton)
{
    // A fixed-size dialog frame with a title, a system menu and a close button, and no minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Kept so that startShowing and disableSave can switch it; both check it for null, so calling
    // them before setupButtons does nothing.
    m_saveButton = saveButton;
    ui::pressWithKey(this, saveButton, Qt::Key_F2);
    ui::pressWithKey(this, cancelButton, Qt::Key_F12);
    connect(saveButton, &QPushButton::clicked, this, &RecordEdit::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ui::EnterAsTab::install(this);
}

void RecordEdit::startShowing()
{
    // Set back to 0 so that a showing closed without saving gives editWith 0, not the key written
    // by an earlier showing.
    m_savedRid = 0;
    if (m_saveButton)
        m_saveButton->setEnabled(true);
}

void RecordEdit::disableSave()
{
    if (m_saveButton)
        m_saveButton->setEnabled(false);
}

bool RecordEdit::finishSave(const SaveResult &result, const SaveTexts &texts)
{
    // Mode 0 is a new row; any other mode is treated as a change.
    const bool isNew = m_mode == 0;
    const QString notSaved = isNew
        ? QStringLiteral("\r\nKayıt işlemi gerçekleştirilemedi.")
        : QStringLiteral("\r\nKayıt Güncelleme işlemi gerçekleştirilemedi.");
    switch (result.outcome) {
    case SaveOutcome::Done:
        // After a new row, rid() becomes the key just written; accept() ends the modal exec() in
        // editWith, which then reads savedRid().
        m_rid = result.rid;
        m_savedRid = result.rid;
        accept();
        return true;
    case SaveOutcome::NameEmpty:
        ui::Msg::warn(texts.empty);
        break;
    case SaveOutcome::NameTaken:
        ui::Msg::warn(isNew ? texts.takenNew : texts.takenChange);
        break;
    case SaveOutcome::CheckFailed:
        // The name could not be tested: nothing was written.
        ReportHelperFailure(isNew ? QStringLiteral("SQLFILTER") : QStringLiteral("SQLFILTER3"),
                            result.error);
        break;
    case SaveOutcome::KeyFailed:
        ReportHelperFailure(QStringLiteral("GetRecID"), result.error);
        ui::Msg::error(QStringLiteral("\r\nReferans Numarası Alınamadı !"), QStringLiteral("Hata"));
        break;
    case SaveOutcome::WriteFailed:
        ReportHelperFailure(isNew ? QStringLiteral("InsertSQL") : QStringLiteral("Update_SQL_"),
                            result.error);
        ui::Msg::error(notSaved, QStringLiteral("Dikkat"));
        break;
    case SaveOutcome::RowGone:
        // Deleted meanwhile at another workstation: there is nothing left to change.
        ui::Msg::error(notSaved, QStringLiteral("Dikkat"));
        // Stays disabled until the next startShowing.
        disableSave();
        break;
    case SaveOutcome::StepFailed:
        ReportHelperFailure(isNew ? texts.newErrorType : texts.editErrorType, result.error);
        break;
    case SaveOutcome::NotANumber:
        // No message is shown from here.
        break;
    }
    // Every outcome except Done leaves the window open so the user can correct and save again.
    return false;
}

} // namespace ostrivo::masterdata
