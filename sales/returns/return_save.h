#pragma once
// A return saved by the return window as a counter sales return of its own
// (DocId 142), on the counter's save: the check before it, then the document
// written whole in one transaction of the year connection with its accounts
// posting and bill-wise adjustment. The customer's account made for the part
// paid back by cheque or credit, and its link from the contact, are stored
// before the return uses them and taken back when it fails; the general rate
// rows and the removal of the bill's scratch return the window showed are
// recorded with the return and done once it stands (core/pending_writes),
// so that the goods are in one document only.

#include <QString>

#include "sales/bill_save.h"
#include "sales/returns/return_posting.h"
#include "sales/returns/return_scratch.h"

namespace sales::returns {

struct OwnReturn {
    BillToSave bill;  // as the window shows it; saved as DocId 142
    ReturnPayBy payBy = ReturnPayBy::Cash;
    ReturnParty party;  // the contact found by name (ChkReturnCust)
    bool creditChosen = false;
    qint32 partyTagId = 0;  // the contact chosen (TxtParty's tag)
    int updRates = 0;       // intUpdRates: 1 records general rates from the lines
    QString codeStyle;      // "2": batch rows are written
    qint32 rfsId = 0;       // the bill's scratch return shown, 0 for none
};

// The checks of the save in order, each refusal with its own box: the bill's
// rules (party of a credit return, receipt accounts, number, lines, gross,
// net), a return without lines, and a payment split that must add up to the
// rounded net. The date is expected already fitted into the financial year.
BillCheck ValidateReturn(const OwnReturn& own);

// Saves the return; nothing of it stays anywhere when a step fails.
SaveOutcome SaveReturnDoc(const OwnReturn& own, BillWiseStep& billWise);

}  // namespace sales::returns
