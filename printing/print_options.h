#pragma once
// What the printing-options dialog offers for a kind of document: the
// window and text formats of the format catalogue (FrmtList), the one the
// company chose for each mode (PrnFrmt), and the name an entry stands for
// (a report template's file or a text format number).

#include <QList>
#include <QString>

#include "platform/db.h"

namespace printing {

// An entry of the format catalogue.
struct FormatEntry {
    qint16 id = 0;     // FrmtListId
    QString userName;  // FrmtUsrName, as the boxes show it
    bool window = false;
};

// The window ("W") and text ("T") entries of a document kind, in the
// catalogue's order; entries of any other kind of printing are left out.
platform::db::Result ReadFormatEntries(qint16 docId, QList<FormatEntry>* entries);

// The catalogue entry the company chose for the kind in a mode (1 window,
// 2 text), when the catalogue still holds it; 0 when none.
platform::db::Result CompanyFormatEntry(qint16 docId, qint16 mode, qint16* frmtListId);

// The name of a catalogue entry (FrmtName); found is false when there is no
// such entry.
platform::db::Result FormatEntryName(qint16 frmtListId, QString* name, bool* found);

// The number of copies typed: the text read whole as a number, rounded to
// the nearest whole number, halves to the even neighbour (2.5 gives 2); 0
// for a text that is not a number or rounds past 32767, the most copies a
// print is given.
int CopiesTyped(const QString& text);

}  // namespace printing
