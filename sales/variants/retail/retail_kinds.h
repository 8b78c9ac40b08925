#pragma once
// The four retail bill screens share one design: the counter cash bill, the
// counter bill with a choice of cash, card or credit, the counter credit
// invoice with its trade fields, and the counter sales return. What differs
// between them stands here, once, as the trade documents keep theirs in
// sales/trade/trade_kinds.h: the document type, the window, the grid's
// columns (a trade profile, so the bill is a trade document), the header
// fields, the footer, the rounding, the buttons and the states.

#include <array>

#include "sales/trade/trade_kinds.h"

namespace sales::retail {

enum class RetailKind { CashBill, Counter, CreditInvoice, Return };

// Who the bill is for: a customer contact with its account, or an account.
enum class PartyKind { Contact, Account };

// The payment options of the header.
enum class PayChoice { None, CashCardCredit, CashCredit };

// Where a typed retail code is looked for: the lines that bring goods in
// (purchases with codes, counter returns, stock carried from last year) or
// the lines sold (counter bills and credit invoices).
enum class CodeSource { Bought, Sold };

struct RetailProfile {
    RetailKind kind;
    trade::TradeProfile lines;  // DocId, window, caption, size and the grid's columns

    bool asksNewBill;          // a free number asks before a new bill starts
    bool alwaysNewBill;        // no ready state: the screen is always on a new bill
    const char* newPrefix;     // the prefix New puts in first; empty: the typed one
    bool latestPrefixOnReady;  // the ready screen proposes the latest bill's prefix
    PartyKind party;
    const char* partyCaption;
    const char* numberCaption;
    bool salesman;            // the salesman code and list
    bool salesmanAnyCompany;  // salesmen of every company are found
    PayChoice pay;
    bool tradeFields;  // DC, order, dispatch, freight, due days, stock
    bool oldBill;      // the returned bill's number and date, the tax list
    bool unitList;
    bool verdana;  // the grid and its editor in Verdana

    bool quantityTotal;        // lblQty
    bool amountReceived;       // txtAmtRec with the returned amount and balance
    bool wordsEndOnly;         // " Only" after the amount in words
    bool companyRounding;      // the company's rounding rule, not the quarter rupee
    bool valueBoxesNeedGross;  // the charge values take no key while the gross is 0
    bool addOtherRemark;       // TxtAORmk
    bool saveNext;             // "Save, &Next"
    const char* savePrintCaption;

    CodeSource codes;
    bool rateFromParty;         // new lines priced by the party's rate at the returned bill's date
    bool mrpFromRateMaster;     // new lines by name show the MRP of the rate master
    bool codeRateFromSaleRate;  // a coded line takes the line's sale rate when above 0
    bool listEnterGoesOn;       // Enter in the product list moves to the next line's code
    bool qtyCommitStays;        // a committed quantity keeps the cursor
    bool codeCommitGoesDown;    // a committed code moves to the next line's code
    bool rateCommitGoesDown;    // a committed rate moves to the next line's code
    int commitWrapCol;          // a commit here goes back to the code of the same line
};

const RetailProfile& RetailProfileOf(RetailKind kind);

// The grid column of a figure, -1 when the screen has none.
inline int ColOf(const RetailProfile& p, trade::Fig fig) {
    return p.lines.col[fig];
}

// The figure the gross sums: the line total where the line carries its tax,
// else the amount.
trade::Fig GrossFigure(const RetailProfile& p);

}  // namespace sales::retail
