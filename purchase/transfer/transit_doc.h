#pragma once
// Documents in transit: stock transfers of other locations (DocId 230) that
// wait in this year's database to be received. Their list, and one of them
// read for taking over, its lines mapped onto this location's products and
// units.

#include <QList>
#include <QString>

#include "platform/db.h"
#include "purchase/doc_load.h"

namespace purchase {

inline constexpr qint16 kTransitDocId = 230;

// One document of the list, as its columns show it.
struct TransitEntry {
    QString locationName;  // the sending location
    QString dateTime;      // its date as dd-MMM-yyyy
    QString docName;       // the name of its document type
    qint32 spId = 0;
};

// The company's documents in transit of the working year.
QList<TransitEntry> TransitDocuments(platform::db::Result* result);

// The document type of a document; 0 when it is gone.
qint16 TransitDocId(qint32 spId, platform::db::Result* result);

// Reads a document for taking over. A document in transit gets its lines'
// products and units from this location's masters (copied from the other
// location's where missing); any other document is read as saved. found
// false when it has no row.
SavedDoc LoadTransitDoc(qint32 spId, int codeStyle, platform::db::Result* result);

}  // namespace purchase
