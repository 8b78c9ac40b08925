#pragma once
// The retail bill checked and saved whole: the header row (SP), the stock
// movement (SF1) with the lines (SPDet), their batch entries (PrdEntDet, code
// style "2") and stock lines (SF2), the accounts posting (File1 with its one
// File2 line) and the two link rows (MdlsDefM), in one transaction of the
// year connection; an edited bill keeps its rows and has its lines replaced.
// What each of the four screens writes differently stands in one table in
// retail_save.cpp. The bill stores the rounding it shows and posts the
// rounded net, so the books, the saved bill and the printed bill agree.

#include <QDate>
#include <QString>

#include "platform/db.h"
#include "sales/trade/trade_save.h"
#include "sales/variants/retail/retail_kinds.h"

namespace sales::retail {

enum class Payment { Cash, Card, Credit };

// The bill as the screen holds it, named after its controls.
struct RetailBill {
    RetailKind kind = RetailKind::CashBill;
    const trade::TradeDocument* doc = nullptr;  // lines and footer boxes
    trade::TradeHeader header;                  // partyId: TxtParty.Tag
    bool docNoTyped = true;                     // TxtDocNo holds a text
    qint32 salesmanId = 0;                      // txtSalCode.Tag
    Payment pay = Payment::Cash;
    qint32 cardActId = 0;  // the card settlement bank of "Card"
    double gross = 0;      // LblGross
    double net = 0;        // LblNet
    double roundNet = 0;   // lblRoundNet
    double amountReceived = 0;
    QString addOtherRemark;  // TxtAORmk
    QString codeStyle;       // "2": lines with a lot's code get a batch entry
    bool newBill = true;
    qint32 spId = 0;          // the edited bill
    trade::TradeLinks links;  // its stock, posting and link ids
};

// Where a refused bill puts the focus.
enum class CheckFocus { None, Party, DocNo, Grid, DueDate };

struct RetailCheck {
    bool passed = true;
    QString message, title;
    int style = 0;  // the box's icon
    CheckFocus focus = CheckFocus::None;
    int row = 0;  // the line refused, for the grid
};

// The first check the bill fails (in the screen's order), or passed.
RetailCheck CheckRetailBill(const RetailBill& bill);

struct RetailSaveOutcome {
    platform::db::Result result;    // failure: nothing written
    bool deletedElsewhere = false;  // the edited bill is gone
    int stage = 0;                  // the step reached (the counter's stages)
    qint32 spId = 0;
    qint64 docNo = 0;  // the number saved under (the next free one when taken)
    trade::TradeLinks links;
};

// Writes the checked bill whole or not at all.
RetailSaveOutcome SaveRetailBill(const RetailBill& bill);

}  // namespace sales::retail
