#pragma once
// Document-type codes: the short code that reports and logs show beside a
// document instead of its DocId, and the look-ups of document kinds in the
// definitions catalogue (DocIdDef) and in the company's form settings
// (FormSet).

#include <QString>

#include "platform/db.h"

namespace core {

// The type code of a document kind ("SALE", "PURC", "OPBL" for the opening
// balance line -1, ...); the empty text for kinds without a code. Fixed
// table, no database access.
QString GetDocType(int docId);

// The DocIds of the catalogue rows (DocIdDef on cnDef) whose type code,
// trimmed and upper-cased, is one of the quoted codes ("'PURC','SALE'"),
// joined by "," in the catalogue's order; the empty text when none match.
// The codes are compared without regard to case and bound as values. A
// failed read gives the empty text, sets *ok to false when ok is given and
// leaves the error in platform::db::lastError().
QString GetDocIdList(const QString& typeCodes, platform::db::Result* ok = nullptr);

// A value of the company's form settings row (FormSet on cnSet) of an ERP
// document type (compared trimmed, without regard to case) and DocId: what "1" gives AutoDocNo, "2"
// or "3" DiscType; any other what, no row or a Null value the empty text.
// Failures as GetDocIdList.
QString GetFormSetVal(qint16 newId, const QString& erpDocType, int docId, const QString& what,
                      platform::db::Result* ok = nullptr);

}  // namespace core
