#pragma once
// The save and the deletion of a purchase document (goods received note,
// purchase return): every row of it (SP, SPDet, SF1, SF2, the link rows and,
// for the return, its posting File1/File2) written or removed in one
// IMMEDIATE transaction of the year connection, or nothing at all. A failure
// says which step it was at, so the screen can tell the user.

#include <QString>

#include "platform/db.h"
#include "purchase/documents/pur_document.h"

namespace purchase::documents {

struct PurDocSaveRequest {
    PurDocument doc;
    bool newDoc = true;  // the new-document flag
    qint32 spId = 0;     // lngTrnId of an edited document
    PurDocLinks links;   // its ids as shown
};

struct PurDocSaveOutcome {
    platform::db::Result result;    // failure: nothing was written
    QString failedStep;             // where it failed ("the lines", ...)
    bool deletedElsewhere = false;  // "Can't save. Somebody else has deleted this record."
    qint32 spId = 0;
    qint64 docNo = 0;  // the number saved under (the next free one when taken)
    PurDocLinks links;
};

PurDocSaveOutcome SavePurDoc(const PurDocSaveRequest& request);

struct PurDocDeleteOutcome {
    platform::db::Result result;
    QString failedStep;
};

// Removes the document with its lines, stock movement, posting and link
// rows; nothing when any statement fails.
PurDocDeleteOutcome DeletePurDoc(PurDocKind kind, qint32 spId, const PurDocLinks& links);

// The box a failed save or deletion shows.
QString SaveFailureText(PurDocKind kind, const QString& step, const platform::db::Result& result);
QString DeleteFailureText(PurDocKind kind, const QString& step, const platform::db::Result& result);

}  // namespace purchase::documents
