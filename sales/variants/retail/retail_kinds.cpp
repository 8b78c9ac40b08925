/*
 * Builds the constant profiles that steer the four retail screens and hands them out by kind. The
 * cash bill is written out in full; the counter bill and the credit invoice start as copies of it,
 * and the return starts as a copy of the credit invoice. A value changed in a base therefore
 * reaches the profiles copied from it unless they set it themselves. The column tables give each
 * figure its grid position, which the shared line rules use for their guards and wrap points.
 */
#include "sales/variants/retail/retail_kinds.h"

namespace sales::retail {

namespace {

using namespace sales::trade;

// The position in the table is the grid column: quantity is 3, price 5 and amount 6. FigureColumns
// derives the lookup from this order, but commitWrapCol in the profile is a plain number and has
// to be changed by hand when a column moves.
constexpr TradeColumn kCashBillCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},
    {"Prod. Retail Code", 17, false, ckText, fCode},
    {"Item Description", 82, false, ckList, fName},
    {"Qty", 13, true, ckNumber, fQty},
    {"Unit", 10, false, ckClosed, fUnit},
    {"Price", 19, true, ckNumber, fRate},
    {"Amount", 19, true, ckNumber, fAmount},
    {"", 0, false, ckClosed, fUnitId},
    {"", 0, false, ckClosed, fPrdId},
    {"", 0, false, ckClosed, fMrp},
};

// The stock column before the quantity and the MRP column before the rate shift the figures
// against the cash bill: quantity is 4, rate 7 and amount 8. Having fStock here is also what makes
// the line fill read the stock.
constexpr TradeColumn kCounterCols[] = {
    {"Sr.", 5, false, ckClosed, kSerial},
    {"Prod. Retail Code", 25, false, ckText, fCode},
    {"Item Description", 74, false, ckList, fName},
    {"Bal.Stk.", 8, false, ckClosed, fStock},
    {"Qty", 13, true, ckNumber, fQty},
    {"Unit", 10, false, ckClosed, fUnit},
    {"MRP", 12, false, ckClosed, fMrp},
    {"Rate", 18, true, ckNumber, fRate},
    {"Amount", 19, true, ckNumber, fAmount},
    {"", 0, false, ckClosed, fUnitId},
    {"", 0, false, ckClosed, fPrdId},
};

// Quantity, rate and amount stand at 3, 5 and 6 as on the cash bill, so the commitWrapCol of 6
// copied from it still means the amount.
constexpr TradeColumn kInvoiceCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},       {"Prod.Code", 19, false, ckText, fCode},
    {"Product Name", 70, false, ckList, fName}, {"Qty", 10, true, ckNumber, fQty},
    {"Unit", 9, false, ckClosed, fUnit},        {"Rate", 15, true, ckNumber, fRate},
    {"Amount", 20, true, ckNumber, fAmount},    {"", 0, false, ckClosed, fUnitId},
    {"", 0, false, ckClosed, fPrdId},           {"", 0, false, ckClosed, fMrp},
};

// The two id columns stand before the MRP, which puts it at 13. Both wrap points of the return go
// there: enterWrapCol follows the table, while commitWrapCol is the number 13 in salesReturn.
constexpr TradeColumn kReturnCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},
    {"Prod. Retail Code", 17, false, ckText, fCode},
    {"Item Description", 72, false, ckList, fName},
    {"Qty", 10, true, ckNumber, fQty},
    {"Unit", 10, false, ckClosed, fUnit},
    {"Price", 19, true, ckNumber, fRate},
    {"Amount", 19, true, ckNumber, fAmount},
    {"Tax", 11, false, ckList, fTaxName},
    {"Tax Rate", 11, true, ckNumber, fTaxRate},
    {"Tax Val", 12, true, ckNumber, fTaxVal},
    {"Tot Amount", 13, true, ckClosed, fTotal},
    {"", 0, false, ckClosed, fUnitId},
    {"", 0, false, ckClosed, fPrdId},
    {"MRP", 20, true, ckClosed, fMrp},
    {"", 0, false, ckClosed, fTaxTypeId},
};

// The line rules every retail bill shares: a line is left only with an
// amount above 0; a key right of the quantity (or amount) needs it above 0.
constexpr TradeProfile lineRules(TradeKind kind, qint16 docId, const char* screen,
                                 const char* caption, std::array<int, 4> twips,
                                 const TradeColumn* columns, int cols,
                                 std::array<int, kFigCount> col) {
    // The guards start one column right of their figure: on the cash bill quantity 3 and amount 6
    // give 4 and 7, on the counter bill 4 and 8 give 5 and 9. What depends on kind splits only the
    // return from the three invoices; finer differences are set by the profile functions
    // afterwards.
    return TradeProfile{
        .kind = kind,
        .docId = docId,
        .screen = screen,
        .caption = caption,
        .twips = twips,
        .applyEntFrmDef = kind == TradeKind::Return,
        .datesOnNew = true,
        .prefixDropsQuote = true,
        .readsDrillDown = false,
        .focusEditAfterDrill = false,
        .closeAsk = CloseAsk::NoDefault,
        .newQuestion = "Do you want to add new purchase voucher?",
        .seriesWord = "Bill",
        .searchTitle = "Search Bill",
        .columns = columns,
        .cols = cols,
        .col = col,
        .rowCheckFig = fAmount,
        .rowCheckMessage = "Amount should not be less than or zero.",
        .qtyGuardFrom = col[fQty] + 1,
        .qtyGuardExclaim = true,
        .amountGuardFrom = col[fAmount] + 1,
        .signedOpening = true,
        .taxInTotal = kind == TradeKind::Return,
        .codeQty = "1.00",
        .footer = FooterKind::Charges,
        .rounds = false,
        .enterLeavesOnEmptyName = kind == TradeKind::Return,
        .enterWrapCol = kind == TradeKind::Return ? col[fMrp] : col[fAmount],
        .wrapToSameRow = true,
    };
}

// This is the base of the other three profiles and has to stay constexpr, because the constexpr
// functions below read it. A field added here takes this value on every screen until one of them
// sets it.
constexpr RetailProfile kCashBill{
    .kind = RetailKind::CashBill,
    .lines = lineRules(TradeKind::Invoice, 135, "FrmSalRetl", "vc", {7110, 11910, 0, 20},
                       kCashBillCols, ColumnCount(kCashBillCols), FigureColumns(kCashBillCols)),
    .asksNewBill = true,
    .alwaysNewBill = false,
    .newPrefix = "",
    .latestPrefixOnReady = false,
    .party = PartyKind::Contact,
    .partyCaption = "Vusk_Id",
    .numberCaption = "No",
    .salesman = true,
    .salesmanAnyCompany = false,
    .pay = PayChoice::None,
    .tradeFields = false,
    .oldBill = false,
    .unitList = true,
    .verdana = false,
    .quantityTotal = true,
    .amountReceived = true,
    .wordsEndOnly = true,
    .companyRounding = false,
    .valueBoxesNeedGross = true,
    .addOtherRemark = true,
    .saveNext = false,
    .savePrintCaption = "S&ave&&Print",
    .codes = CodeSource::Bought,
    .rateFromParty = false,
    .mrpFromRateMaster = false,
    .codeRateFromSaleRate = false,
    .listEnterGoesOn = false,
    .qtyCommitStays = false,
    .codeCommitGoesDown = true,
    .rateCommitGoesDown = false,
    .commitWrapCol = 6,
};

// The counter bill: always on a new bill, with the payment options, the
// stock and MRP columns, the company's rounding and "Save, &Next".
constexpr RetailProfile counterBill() {
    RetailProfile p = kCashBill;
    p.kind = RetailKind::Counter;
    // Replaces the whole line profile, so a single field of p.lines, such as
    // enterLeavesOnEmptyName below, has to be set after this.
    p.lines =
        lineRules(TradeKind::Invoice, 135, "FrmSalCounter", "Counter Billing", {7110, 11910, 0, 20},
                  kCounterCols, ColumnCount(kCounterCols), FigureColumns(kCounterCols));
    p.alwaysNewBill = true;
    p.partyCaption = "Customer";
    p.numberCaption = "Doc No";
    p.pay = PayChoice::CashCardCredit;
    p.companyRounding = true;
    p.saveNext = true;
    p.savePrintCaption = "S&ave, Print, Next";
    p.mrpFromRateMaster = true;
    p.codeRateFromSaleRate = true;
    p.lines.enterLeavesOnEmptyName = true;  // to the discount rate
    p.listEnterGoesOn = true;
    p.qtyCommitStays = true;
    p.rateCommitGoesDown = true;
    // The amount column of kCounterCols; the 6 copied from the cash bill would be the MRP here.
    p.commitWrapCol = 8;
    return p;
}

// The credit invoice: an account as the party, cash or credit, the trade
// fields; no unit list, quantity total or amount received.
constexpr RetailProfile creditInvoice() {
    // The number caption, the missing ready-state exception and the quarter rupee rounding stay as
    // the cash bill has them.
    RetailProfile p = kCashBill;
    p.kind = RetailKind::CreditInvoice;
    p.lines = lineRules(TradeKind::Invoice, 141, "FrmSales141", "Sales Bill\\Invoice",
                        {6825, 11745, 0, 50}, kInvoiceCols, ColumnCount(kInvoiceCols),
                        FigureColumns(kInvoiceCols));
    p.asksNewBill = false;
    p.newPrefix = "CR";
    p.latestPrefixOnReady = true;
    p.party = PartyKind::Account;
    p.partyCaption = "Customer";
    p.salesmanAnyCompany = true;
    p.pay = PayChoice::CashCredit;
    p.tradeFields = true;
    p.unitList = false;
    p.verdana = true;
    p.quantityTotal = false;
    p.amountReceived = false;
    p.wordsEndOnly = false;
    p.valueBoxesNeedGross = false;
    p.addOtherRemark = false;
    p.codeCommitGoesDown = false;
    return p;
}

// The sales return: an account as the party, the returned bill and the tax
// types, lines priced at the returned bill's date, codes of the bills sold.
constexpr RetailProfile salesReturn() {
    // Starting from the credit invoice keeps its account party, the latest prefix on the ready
    // screen and the absence of the new bill question, the amount received and the add-other
    // remark. What the invoice switched off and the return needs, such as the unit list and the
    // quantity total, is switched on again below.
    RetailProfile p = creditInvoice();
    p.kind = RetailKind::Return;
    p.lines = lineRules(TradeKind::Return, 142, "FrmSalRetTP", "Sales Return", {7110, 11910, 0, 20},
                        kReturnCols, ColumnCount(kReturnCols), FigureColumns(kReturnCols));
    p.newPrefix = "";
    p.partyCaption = "Party";
    p.salesman = false;
    p.salesmanAnyCompany = false;
    p.pay = PayChoice::None;
    p.tradeFields = false;
    p.oldBill = true;
    p.unitList = true;
    p.verdana = false;
    p.quantityTotal = true;
    p.codes = CodeSource::Sold;
    p.rateFromParty = true;
    p.codeCommitGoesDown = true;
    p.commitWrapCol = 13;
    return p;
}

const RetailProfile kCounter = counterBill();
const RetailProfile kCreditInvoice = creditInvoice();
const RetailProfile kReturn = salesReturn();

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it. The
// return is handled after the switch, which gives every path a value.
const RetailProfile& RetailProfileOf(RetailKind kind) {
    switch (kind) {
        case RetailKind::CashBill:
            return kCashBill;
        case RetailKind::Counter:
            return kCounter;
        case RetailKind::CreditInvoice:
            return kCreditInvoice;
        case RetailKind::Return:
            break;
    }
    return kReturn;
}

// A line with amount 100 and line tax 5 counts as 105 on the return, whose gross takes the line
// total, and as 100 on the other three, which take the amount.
trade::Fig GrossFigure(const RetailProfile& p) {
    return p.lines.taxInTotal ? trade::fTotal : trade::fAmount;
}

}  // namespace sales::retail
