#pragma once
// What each purchase document screen does differently, as data: its kind,
// the texts of its boxes, the order of its Edit and Delete steps, the party
// and product it may add, its row check and its print. The frame reads these
// values instead of branching on the screen it is.

#include <QString>
#include <QtGlobal>

#include "sales/trade/trade_kinds.h"

namespace purchase::documents {

enum class PurDocKind { Grn, Return, Order };

// The check run when a grid row is left.
enum class RowCheck { None, Quantity, Amount };

struct PurDocProfile {
    PurDocKind kind = PurDocKind::Grn;
    qint16 docId = 0;
    QString caption;                  // the window's caption
    QString screenName;               // the name it is registered and remembered under
    QString lastOfSeries;             // Up past the end
    QString firstOfSeries;            // Down before the start
    QString searchTitle;              // title of "No records"
    QString newQuestion;              // a free number typed
    QString deleteQuestion;           // Delete's confirmation
    bool guardsPurchaseLink = false;  // Edit and Delete refused when a purchase used it
    bool passwordFirst = false;       // Delete asks the password before refilling the number
    bool quitDefaultYes = false;      // default button of "Are you sure to Quit?"
    bool focusEditOnDrillDown = false;
    bool addsParty = true;     // a party name not in the masters may be added
    qint32 newPartyGroup = 0;  // the account group proposed for it
    bool addsProduct = true;   // a product name not in the masters may be added
    RowCheck rowCheck = RowCheck::Quantity;
    bool postsAccounts = false;  // the return's File1/File2
    QString docName;             // in the failure boxes ("GRN", "Purchase Return")
    // The grid: its columns, guards, row check and line rules. The note's
    // lines follow the challan's rules (any rate or amount is taken), the
    // return's the sales return's.
    sales::trade::TradeProfile grid;
    bool returnFields = false;  // the return's header boxes and footer figures
    bool chargeBoxes = false;   // the "Add Other" and "Less Other" boxes with the gross
    bool keepsDate = false;     // a new document keeps the date last used
    QString printScreen = QStringLiteral("RptsalesBill");  // the print dialog it opens
};

const PurDocProfile& GrnProfile();
const PurDocProfile& ReturnProfile();
const PurDocProfile& OrderProfile();
const PurDocProfile& ProfileOf(PurDocKind kind);

}  // namespace purchase::documents
