#pragma once
// Ending a grid's cell edit from outside the grid (a toolbar button, a save
// command): the value typed is written to the model, or dropped, and the
// editor closed, as the grid's own delegate would do it.
class QAbstractItemView;
class QWidget;

namespace ostrivo::ui {

enum class EditEnd { Keep, Drop };

// The editor open in one of the view's cells, or nullptr. Delegates put their
// editors straight on the viewport.
QWidget *openCellEditor(const QAbstractItemView *view);

// Ends the edit under way in `view`, if any, through the delegate's commitData
// and closeEditor signals. A number the amount box refuses keeps its cell open
// with the message shown, and the answer is false; otherwise true.
bool commitOpenEditor(QAbstractItemView *view, EditEnd end = EditEnd::Keep);

} // namespace ostrivo::ui
