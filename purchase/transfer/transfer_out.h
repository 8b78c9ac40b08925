#pragma once
// The exchange file of a purchase-window document: its lines as the grid
// holds them, with every column the purchase screen writes, for the
// receiving location to read into its own transfer-in.

#include <QString>

#include "core/transfer_export.h"
#include "platform/db.h"
#include "purchase/purchase_document.h"

namespace purchase {

// The header texts the exchange file carries besides the lines.
struct TransferHeader {
    QString docNo;      // the number box as typed
    QString partyCode;  // the party code box
    QString partyName;  // the party list's text
    QString remarks;    // the narration
};

// The document as the exchange file takes it: every filled line, numbers
// read from their cells, the pack and expiry months as "MMM-yyyy".
core::TransferDocument TransferOfPurDoc(const PurDocument& doc, const TransferHeader& header);

// Writes the document into the copy at the path. On failure nothing is
// written.
platform::db::Result FillTransfer(const QString& path, const PurDocument& doc,
                                  const TransferHeader& header);

}  // namespace purchase
