#pragma once
// The company's customisation of an entry screen, applied while the screen
// loads: which header fields and line-grid columns it shows. Controls are
// found among the screen's children by objectName, letter case aside, so a
// screen only has to name its controls; a control the screen lacks is
// skipped. The line grid is the platform::FlexGrid named "Fg".

#include <QString>

#include "platform/db.h"

class QWidget;

namespace core {

// The lines that tell a user whom to ask for help, shown under messages that
// need the supplier's assistance (lines separated by carriage returns).
extern const QString kSupplierContactLines;

// True when a failed statement named a table the database lacks (a settings
// database older than the customisation).
bool IsMissingTable(const platform::db::DbError& error);

// The warning of a customisation that cannot be read or written: the
// "Important message" box for a missing table (then true: the caller stops),
// else the "Informative message" box with the error (false: it goes on).
bool ShowCustomisationError(const platform::db::DbError& error);

// Applies the field customisation (FormDef1 joined with FormDef2 on cnSet) of
// the working company and the document type: a grid row ("FG") that is not
// required hides its grid column; any other row shows or hides the controls
// it names. A settings database without the tables shows the "Important
// message" box once and leaves the screen as designed; other failures show
// the "Informative message" box.
void ApplyFormDef(QWidget* screen, int docId);

// Applies the header-field choices (EntFrmDef on cnSet) of a company and a
// document type: each of twenty groups of controls is shown or hidden by its
// flag; without a row every group is shown. Failures are silent and leave the
// screen as designed.
void ApplyEntFrmDef(QWidget* screen, int newId, int docId);

}  // namespace core
