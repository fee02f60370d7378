/*
 * Gives a date box the shared display format and a calendar popup.
 */
#include "shared/ui/DateEdit.h"

#include "shared/text/Dates.h"

#include <QDateEdit>

namespace ostrivo::ui {

void setupDateEdit(QDateEdit *edit)
{
    edit->setDisplayFormat(kDisplayDateFormat);
    edit->setCalendarPopup(true);
}

} // namespace ostrivo::ui
