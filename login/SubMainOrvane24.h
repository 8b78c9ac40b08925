#pragma once
// Start-up: the paths, constants and connections the program starts with, and
// the small routines that read the company record, the second-language font
// and the negative-stock option into the working context.

#include <QString>

class QWidget;

namespace login {

class MDIOrvane24;

// Ties the main window to the login, company creation and rights routines.
void ConnectMainWindow(MDIOrvane24* window);

// Sets the working context, makes missing databases, shows the main window.
// False when the program cannot start (the reason has been shown).
bool Main();

// The program-wide paths, constants, password and remote-server settings,
// and strIdCond for the ids of the moment.
void InitGlobals();

// Reads a company's NewMst row into the company record of the working
// context; without a row shows its message and changes nothing. The option
// string of the row is handed back through newRes1 when asked for.
bool ReadCompRec(qint16 newId, const QString& connection, QString* newRes1 = nullptr);

// The second-language font of the first FontSet row of cnSet; no row keeps
// the font of the moment.
void LoadFontSet();

// blnNegStkVal from character 50 of the company's NewRes1. (A location not
// yet registered is told once, by the year's selection.)
void GetNegStkVal();

// Points the server columns of every year at this installation's folder and
// blanks the password columns, when VXCompSettings has a row.
void UpOldMstSrv(const QString& connection);

// Creates the table StkSet1 and its indexes on cnSet (errors ignored: they
// may exist already).
void CrtStkSet1();

// Alternates the status label lblStts of a screen between green and red,
// one state per document kind (1, 2, 5, 6, 26, 27).
void ToggleSttsColor(QWidget* screen, int kind);

}  // namespace login
