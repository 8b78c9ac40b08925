#pragma once
// The company's customisation of an entry screen: which header fields and
// line-grid columns it shows, read as plain choices that the screen applies
// while it loads (core/ui/form_appliers.h).

#include <QList>
#include <QString>
#include <optional>

#include "platform/db.h"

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

// A control shown or hidden, by name (letter case aside).
struct ControlChoice {
    QString name;
    bool visible = true;
};

struct FormDefChoices {
    QList<ControlChoice> controls;
    // Of the line grid, numbered as the counter's grid for the counter's
    // document type (the screens that share its customisation translate).
    QList<int> hiddenGridColumns;
};

// The field customisation (FormDef1 joined with FormDef2 on cnSet) of the
// working company and the document type: a grid row ("FG") that is not
// required hides its grid column; any other row shows or hides the controls
// it names. A settings database without the tables shows the "Important
// message" box once; other failures show the "Informative message" box;
// either gives nothing. The counter's grid rows of older settings, which
// named the column left of their own, are read as the column they name.
std::optional<FormDefChoices> ReadFormDef(int docId);

// The header-field choices (EntFrmDef on cnSet) of a company and a document
// type: each of twenty groups of controls shown or hidden by its flag; without
// a row every group is shown. Nothing, silently, when the row cannot be read.
std::optional<QList<ControlChoice>> ReadEntFrmDef(int newId, int docId);

}  // namespace core
