#pragma once
// Resetting the entry-screen customisation of the working company (cnSet) to
// the defaults of the settings template VXDATS.MDB in the program folder: the
// two customisable screens of FormDef1 and the fields and grid columns of
// FormDef2. Failures are shown in an information box, tagged by the step, and
// reported as false; nothing escapes.

#include <QtGlobal>

namespace settings {

// The two definitions the customisation window offers and resets.
inline constexpr qint16 kPurchaseDef = 1;  // "frmPurRetl", purchase with bar codes (134)
inline constexpr qint16 kCounterDef = 2;   // "frmSalCounterTP", counter cash bill (135)
inline constexpr qint16 kPurchaseDocId = 134;
inline constexpr qint16 kCounterDocId = 135;

// Writes FormDef1 rows 2 and 1 (added when missing) with the working company,
// their screen name and document type, in one transaction. A failing
// statement shows "(Updating) ..." and the rest still runs.
bool ResetFormDef1Rows();

// Replaces the FormDef2 rows of one definition with the template's, keys
// taken as the maximum plus one, one after another. The template rows are
// read first; the delete and the inserts are one transaction, so a failure
// leaves the old rows as they were ("(Updating customisation) ..."). A
// template that cannot be opened or read changes nothing ("(Updating
// customisation-1) ...").
bool ResetFormDef2(qint16 formDef1Id);

}  // namespace settings
