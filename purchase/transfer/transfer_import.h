#pragma once
// An exchange file read into a stock transfer-in: the lines of the file as
// purchase lines (figures recomputed from the file's rates, percentages and
// methods), the party named, and the masters this location lacked, created
// by name in one step (transfer_masters.h).

#include <QList>
#include <QString>

#include "platform/db.h"
#include "purchase/purchase_document.h"
#include "purchase/transfer/transfer_file.h"
#include "purchase/transfer/transfer_masters.h"

namespace purchase {

struct TransferImport {
    bool ok = false;
    QString failedTag;  // the creating routine that failed
    platform::db::Result failure;
    QString narration;      // the file's remarks
    QString partyName;      // as the file names the party
    qint32 partyActId = 0;  // its account here; 0 when none
    QString partyCode;      // the code of its contact here
    QList<TransferMasters::Created> partiesAdded;
    QList<TransferMasters::Created> productsAdded;
    QList<PurLine> lines;  // serials 1, 2, 3 …
};

// One line of the file with this location's unit and product.
PurLine LineOfTransferRow(const TransferRow& row, int serial, qint32 unitId, qint32 prdId);

// Matches or creates the masters of the rows and gives their lines.
TransferImport ImportTransferRows(const QList<TransferRow>& rows, qint16 newId, qint16 oldId);

}  // namespace purchase
