#pragma once
// The save of a purchase-window document that moves stock with its own
// lines: purchase (134), stock transfer in (197) and out (196), material
// received for job work (258). The document is written whole or not at
// all: its header, stock movement, lines with codes and serials, code
// register, extra fields, accounts posting, bill-wise record and link rows
// in one IMMEDIATE transaction of the year database, which also records
// what the lines owe other files (core/pending_writes). After that commit the
// lines' rate history and product sources are written in one transaction of
// the masters database, then their retail codes in one transaction of the
// code database; a failure there is shown and kept, and the document's next
// save or the next open of the year writes them again.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "masters/accounts/bill_wise_step.h"
#include "platform/db.h"
#include "purchase/doc_store.h"
#include "purchase/purchase_document.h"
#include "purchase/purchase_modes.h"

namespace purchase {

// The header fields of the window beyond PurHeader, as the save reads them.
struct PurSaveHeader {
    QString docNoText;  // the number box as typed; the number is its value
    QString dueDays;
    QDate dueDate;
    enum Payment { NoChoice, Cash, Credit };
    Payment payment = Credit;
    qint32 partyId = 0;  // the party's account (tag of the party code)
    qint32 cntId = 9;    // the party chosen in the list; 9 when none
    QString partyName;   // as the list shows it (the purchase code's letters)
    QString grnNo;
    QDate grnDate;
    QString orderNo;
    QDate orderDate;
    qint32 orderSpId = 0;  // the purchase order the document was made from
    QString billNo;
    QDate billDate;
    QString engineer;
    QDate deliveryDate;
    qint16 serviceType = 0;
    QString narration;
    bool noStock = false;  // "Don't Update Stock"
    qint16 toLocId = 0;    // the other location of a transfer; 0 none
    qint32 addOthActId = 0;
    qint32 lessOthActId = 0;
    // ---- a conversion's consumed input ----
    qint32 inPrdId = 0;  // the input product (tag of its code box)
    double inQty = 0;    // the quantity consumed
    qint16 inUnitId = 0;
    double inWasteQty = 0;  // the wastage, kept on the input line
    qint16 inWasteUnitId = 0;
    double inWasteValue = 0;
};

// Where the save starts from.
struct PurSaveState {
    bool newDoc = true;
    bool transit = false;     // taking over a document in transit (rewritten as 197)
    qint32 trnId = 0;         // the document edited or taken over
    qint32 spIdOL = 0;        // its SPId at the sending location
    DocLinks links;           // sf1Id, file1Id, linkAccId, linkStkId as shown
    QList<qint32> delDetIds;  // saved lines removed from the grid
    qint16 tempLanId = 0;     // the window's scratch rows (line extra fields)
};

// The stages of the year transaction, told in a failure.
enum class PurSaveStage : int {
    None = 0,
    Header = 1,
    StockHeader = 2,
    Line = 3,
    CodeRegister = 4,
    StockLine = 5,
    Posting = 6,
    AccountsLink = 7,
    BillWise = 8,
    StockLink = 9,
    Commit = 10,
    ConsumedInput = 11,  // a conversion's input document
};

struct PurSaveResult {
    bool saved = false;
    bool deletedElsewhere = false;  // the edited document is gone
    PurSaveStage stage = PurSaveStage::None;
    platform::db::Result failure;  // of the year transaction
    qint32 spId = 0;
    QString docPref;
    qint32 docNo = 0;                   // the number saved under (the next free one when taken)
    DocLinks links;                     // the rows the document now hangs on
    platform::db::Result laterFailure;  // of the rate history or the codes
};

// The bill-wise step the save calls inside its transaction (purchase only).
using BillWiseHook = std::function<platform::db::Result(const account_masters::BillWiseStep&)>;

// Saves the document. The checks (ValidatePurDoc) are the caller's.
PurSaveResult SavePurDoc(const PurDocument& doc, const PurSaveHeader& head,
                         const PurSaveState& state, const BillWiseHook& billWise);
// The same save under another screen's rules, without a bill-wise step.
PurSaveResult SavePurDocWithRules(const PurDocument& doc, const PurSaveHeader& head,
                                  const PurSaveState& state, const PurSaveRules& rules);

// The save of a bar-code printing document (203): its header, lines, codes,
// code register and, after the commit, rate history and code rows; no
// stock, posting, bill-wise record, links or extra fields. The checks are
// the caller's.
PurSaveResult SaveBarPrnDoc(const PurDocument& doc, const PurSaveHeader& head,
                            const PurSaveState& state);

// The save of a conversion (200): the lines produced with their codes (as
// made or typed, never made unique), stock movement and stock link, and in
// the same transaction the consumed-input document (201) of the header's
// input product under the output's prefix and number. No checks run; after
// the commit only the purchase rates and sources are written.
PurSaveResult SaveConvDoc(const PurDocument& doc, const PurSaveHeader& head,
                          const PurSaveState& state);
// The same save under other rules of a conversion (the conversion window's).
PurSaveResult SaveConvDoc(const PurDocument& doc, const PurSaveHeader& head,
                          const PurSaveState& state, const PurSaveRules& rules);

// The boxes of a failed save: the edited document deleted elsewhere, the
// database held by another station, or any other failure. No box for a
// save that ended on its bill-wise step with nothing to report.
void ReportSaveFailure(const PurSaveResult& result);
// The boxes of a save's failed write: the network box when the data was
// locked or did not fit, else "(Saving) " and "Please save this bill once
// again".
void ReportSaveError(const platform::db::DbError& error);

}  // namespace purchase
