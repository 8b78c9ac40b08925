#pragma once
// A saved purchase-window document as the year database holds it: the rows
// its accounts posting and stock movement hang on, the guards that keep a
// purchase whose goods were sold from being changed, and the removal of its
// rows. Every value is bound; the window's messages are in purchase/entry/.

#include <QString>
#include <QStringList>

#include "platform/db.h"

namespace purchase {

// The ids a shown document keeps for a later edit or delete; 0 where the
// document has no such row.
struct DocLinks {
    qint32 trnId = 0;        // SPId of the document
    qint32 linkAccId = 0;    // MdlsDefM row of its accounts posting
    qint32 file1Id = 0;      // its accounts posting
    qint32 linkStkId = 0;    // MdlsDefM row of its stock movement
    qint32 sf1Id = 0;        // its stock movement
    qint32 inSpId = 0;       // a conversion's consumed-input document
    qint32 inLinkStkId = 0;  // and its stock link row
    qint32 inSF1Id = 0;      // and its stock movement
};

// The document kind of a conversion's output and of its consumed input.
inline constexpr int kConversionOutDocId = 200;
inline constexpr int kConversionInDocId = 201;

// The prefix of the latest-dated document of the kind; "" when none.
QString LatestPrefix(qint16 newId, qint16 oldId, qint16 docId);

// The links of a document; for a conversion (docId 200) also those of its
// consumed-input document of the same prefix and number.
DocLinks ReadDocLinks(qint32 spId, platform::db::Result* result = nullptr);

// True when no batch this document entered has been used by a counter cash
// bill, counter credit invoice or counter sales return.
bool BatchesUnused(qint32 spId, platform::db::Result* result = nullptr);

// True when a bar code of one of the document's lines stands on a counter
// bill, credit invoice or return.
bool BarCodeSold(qint32 spId, platform::db::Result* result = nullptr);

// The distinct retail codes of the document's saved lines.
QStringList DocRetailCodes(qint32 spId, platform::db::Result* result = nullptr);

// Deletes the document's rows on the year connection, by the window's mode
// (1 purchase, 2 conversion, 3 bar-code printing, 4 to 6 transfers and job
// work). Runs inside the caller's transaction and stops at the first failure.
platform::db::Result DeleteDocRows(int mode, const DocLinks& links);

}  // namespace purchase
