#pragma once
// What every screen does alike: Enter as Tab for screens that handle keys
// themselves, the whole text selected on entering a text box, an entry screen
// cleared, locked (view mode) and unlocked (edit mode) in one call, and combo
// boxes set to an item by its id or text, or filled from a list.
//
// Controls are found through the screen's widgets, looking into plain
// containers (group boxes, tab pages, frames, scroll areas) but not into a
// control's own parts. Containers themselves are never disabled, so that the
// labels in them stay readable; their controls are locked one by one.

#include <QString>

#include "platform/recordset.h"

class QAbstractButton;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace core {

// Key code of Enter, as the key handlers pass it.
inline constexpr int vbKeyReturn = 13;

// Enter on a control whose tag is not exactly "NOENTER" moves the focus to the
// next control in tab order. The key itself is left to the caller.
void EnterToTab(QWidget* active, int keyAscii);
// The same, acting only when the active control is a date picker.
void EnterToTabDTP(QWidget* active, int keyCode);

// Selects the box's whole text, so that typing replaces it.
void SelAllText(QLineEdit* box);
void SelAllText(QPlainTextEdit* box);
void SelAllText(QTextEdit* box);

// Empties text boxes, unselects combo and list boxes, unticks check boxes and
// option buttons, cuts every grid except "fgExt" to its heading row and one
// empty line, and blanks labels tagged "VAL" (any case, blanks around).
// Date pickers and all other controls keep their values.
void ClearForm(QWidget* screen);
// Closes the screen's child window of the main window, or the screen itself
// when it stands alone.
void CloseScreen(QWidget* screen);

// Pulls the box's date into the selected year (the box that FitFinDate shows
// tells so); a date pulled back gets its day part selected, so that digits
// typed next replace the day instead of being lost. True when it changed.
bool FitDateBox(QDateTimeEdit* box);

// Disables every control except lines, shapes and labels.
void LockForm(QWidget* screen);
// Enables every control except lines and shapes.
void UnlockForm(QWidget* screen);

// With a text: selects the first item whose text equals it (blanks around and
// case aside), visiting the items in order, each a real selection change; when
// none does, an editable combo box shows the text with no item selected, and
// a drop-down list, which cannot show it, reports it and selects nothing.
// Without a text: an id below 0 unselects; otherwise the first item carrying
// the id is selected, or the selection stays when none carries it.
void SelCboItem(QComboBox* combo, qint64 id, const QString& text);
// Adds an item; an id above 0 becomes its data.
void AddCboItem(QComboBox* combo, const QString& text, qint64 id);

// A find button beside a list of names acts only on a name in the list's
// box: it is enabled exactly while the box holds text, from the start, so
// that it is never a stop of Tab that leaving the empty box takes away.
void EnableWhileFilled(QComboBox* combo, QAbstractButton* button);

// Add at most 10 names from the list's current row onward, leaving the list
// after the last row used.
void FillCboPrd(QComboBox* combo, platform::db::Recordset& rs);
void FillCboAct(QComboBox* combo, platform::db::Recordset& rs);
void FillCboUnit(QComboBox* combo, platform::db::Recordset& rs);

// Prepares the report window before a report is shown in it. The report
// window sets itself up; nothing is left to do here.
void SetRptWin(QWidget* reportWindow);

// Gives every date picker (QDateEdit, QDateTimeEdit) of the screen the date
// of GetDefDate(); other controls are not touched. A picker whose range
// refuses that date keeps its value, after the library's information box.
void SetDefDates(QWidget* screen);

}  // namespace core
