#pragma once
// The checks a trade document passes before it is saved, in their fixed
// order; the first that fails names its message, its title, the control to
// correct and, for a line, its row. The date is brought into the year by
// the screen before (it may show its own box and the checks go on).

#include <QDate>
#include <QString>

#include "sales/trade/trade_document.h"

namespace sales::trade {

// What the checks read of the screen.
struct TradeCheckInput {
    const TradeDocument* doc = nullptr;  // the lines and the kind
    QString partyTag;                    // TxtParty's tag
    QString docNo;                       // TxtDocNo
    QString salesActTag;                 // txtActCode's tag (invoice, return)
    bool salesActVisible = true;         // txtActCode shown
    bool cash = false;                   // optCash (invoice)
    QString dcTag;                       // TxtDcNo's tag (invoice)
    double gross = 0;                    // LblGross
    double net = 0;                      // LblNet
    QDate docDate;
    QDate dueDate;
    bool dueDateVisible = true;  // DTPDueDate shown
    bool partyIsAccount = true;  // TxtParty's tag names an account (IsAccount)
};

// The control a failed check puts the focus on.
enum class CheckFocus { None, Party, DocNo, SalesAccount, PartyList, Grid, DueDate };

struct TradeCheckResult {
    bool ok = true;
    QString message;
    QString title;
    CheckFocus focus = CheckFocus::None;
    int row = 0;  // the failing line, when a line failed
    // A hidden empty sales account takes account 2; the screen keeps it
    // whatever the outcome.
    bool salesActDefaulted = false;
};

TradeCheckResult CheckTradeDoc(const TradeCheckInput& input);

// Whether the account exists in the masters; 0 is none.
bool IsAccount(qint32 actId);

// The party of the challan an invoice is made from (its Act1Id); 0 when
// none.
qint32 ChallanPartyOf(qint32 challanId);

}  // namespace sales::trade
