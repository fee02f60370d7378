#pragma once
// Date boxes as every window shows them.
class QDateEdit;

namespace ostrivo::ui {

// A date box that shows and takes "dd.mm.yyyy", with the calendar to pick from.
void setupDateEdit(QDateEdit *edit);

} // namespace ostrivo::ui
