#pragma once
// The six documents of the counter billing window: the mode (intDecide) an
// opener sets, the document kind (DocId) it makes, its new-bill caption, and
// the switches of the layout that depend on the kind.

#include <QString>
#include <QtGlobal>

namespace sales {

struct CounterMode {
    int intDecide = 0;
    qint16 docId = 0;
    const char* newBillCaption = "";
};

// The mode of an intDecide; an unknown one is the cash bill (mode 1).
const CounterMode& ModeOfDecide(int intDecide);
// The mode that makes a DocId (the New Bill button); 1 for an unknown one.
int DecideOfDocId(int docId);

// Credit invoice, sales return and delivery challan name a ledger account
// (cmbAct); the other kinds name a customer (CmbParty).
bool ShowsAccount(int docId);
// Edit Previous Bill and Print Previous Bill: cash bill, credit invoice,
// delivery challan.
bool HasPreviousBill(int docId);
// Challan, order and dispatch fields: the credit invoice only.
bool ShowsTradeFields(int docId);
// The sales return: goods taken back, its balance a refund to the party.
bool IsSalesReturn(int docId);

}  // namespace sales
