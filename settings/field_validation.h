#pragma once
// Checks a value typed into an entry screen against the company's definition
// of that field (FormDef1 joined with FormDef2 on cnSet): whether a value is
// compulsory (CtrlCompulsory "1") and what kind of value it takes
// (CtrlValidation "1" text, "2" a number above zero, "3" a number not below
// zero, "4" a number; "0", "-1", anything else or nothing: any value; both
// columns "-1": no check at all). The value is taken as typed, not trimmed.

#include <QString>

namespace settings {

// True when the value passes or the working company has no definition of the
// control with this caption for the document type. A failing value shows its
// message (title "Information Message") and gives false; so does a definition
// that cannot be read (after the error box), so that no unchecked value gets
// through.
bool VXGetValid(const QString& ctrlName, qint16 docId, const QString& value,
                const QString& caption);

}  // namespace settings
