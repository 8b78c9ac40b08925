/*
 * Holds, for each kind of trade document, the grid's columns and the settings by which the shared
 * screen code behaves differently. ProfileOf hands out the constant profile of a kind, and
 * GridFormat turns its columns into the grid's heading text. A column's place in its list is its
 * number in the grid, and the profiles' guard and wrap columns are such numbers written by hand.
 * Adding or moving a column therefore means checking these numbers too, while the column count and
 * the figure's columns are worked out from the list.
 */
#include "sales/trade/trade_kinds.h"

#include <QStringList>

namespace sales::trade {

namespace {

// Each entry gives the caption, the width in characters, whether it is right-aligned, how the cell
// is edited and the figure it holds. Counting from 0, quantity is column 4, Unit 5, Disc Rate 8
// and Tot Amount 10; kInvoice relies on these places. The last two are hidden and keep the ids
// behind the product and unit names.
constexpr TradeColumn kInvoiceCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},        {"Prod.Code", 9, false, ckText, fCode},
    {"Product Name", 81, false, ckList, fName},  {"Bal. Stk.", 9, false, ckClosed, fStock},
    {"Qty", 10, true, ckNumber, fQty},           {"Unit", 11, false, ckList, fUnit},
    {"Rate", 13, true, ckNumber, fRate},         {"Amount", 17, true, ckNumber, fAmount},
    {"Disc Rate", 9, true, ckNumber, fDiscRate}, {"Disc value", 11, true, ckNumber, fDiscVal},
    {"Tot Amount", 17, true, ckClosed, fTotal},  {"", 0, false, ckClosed, fPrdId},
    {"", 0, false, ckClosed, fUnitId},
};

// There is no unit column, so from Rate on everything stands one place further left than on the
// invoice: Rate is 5, Disc Rate 7 and Tot Amount 9.
constexpr TradeColumn kReturnCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},
    {"Prod.Code", 9, false, ckText, fCode},
    {"Product Name", 63, false, ckList, fName},
    {"Bal Stk", 9, true, ckClosed, fStock},
    {"Qty", 10, true, ckNumber, fQty},
    {"Rate", 13, true, ckNumber, fRate},
    {"Amount", 19, true, ckNumber, fAmount},
    {"Disc Rate", 9, true, ckNumber, fDiscRate},
    {"Disc value", 11, true, ckNumber, fDiscVal},
    {"Tot Amount", 17, true, ckClosed, fTotal},
    {"", 0, false, ckClosed, fPrdId},
};

// The challan's line total is closed like the other screens': a typed total
// would stand against its own line's figures.
constexpr TradeColumn kChallanCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},       {"Prod.Code", 10, false, ckText, fCode},
    {"Product Name", 78, false, ckList, fName}, {"Bal. Stk.", 9, false, ckClosed, fStock},
    {"Qty", 12, true, ckNumber, fQty},          {"Unit", 13, false, ckList, fUnit},
    {"Rate", 23, true, ckNumber, fRate},        {"Amount", 10, true, ckNumber, fAmount},
    {"Disc %", 8, true, ckNumber, fDiscRate},   {"Disc Val", 10, true, ckNumber, fDiscVal},
    {"Tax", 7, false, ckList, fTaxName},        {"Tax %", 9, true, ckNumber, fTaxRate},
    {"Tax Val", 12, true, ckNumber, fTaxVal},   {"Tot Amount", 27, true, ckClosed, fTotal},
    {"", 0, false, ckClosed, fPrdId},           {"", 0, false, ckClosed, fUnitId},
    {"", 0, false, ckClosed, fTaxTypeId},
};

// Without a stock column the quantity is column 3, not 4 as on the other three, and Tot Amount is
// 12.
constexpr TradeColumn kQuotationCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},
    {"Prod.Code", 9, false, ckText, fCode},
    {"Product Name", 64, false, ckList, fName},
    {"Qty", 9, true, ckNumber, fQty},
    {"Unit", 10, false, ckList, fUnit},
    {"Rate", 22, true, ckNumber, fRate},
    {"Amount", 23, true, ckNumber, fAmount},
    {"Disc. %", 14, true, ckNumber, fDiscRate},
    {"Disc Val", 14, true, ckNumber, fDiscVal},
    {"Tax Type", 11, true, ckList, fTaxName},
    {"Tax %", 8, true, ckNumber, fTaxRate},
    {"Tax Val", 10, true, ckNumber, fTaxVal},
    {"Total Amount", 23, true, ckClosed, fTotal},
    {"", 0, false, ckClosed, fPrdId},
    {"", 0, false, ckClosed, fUnitId},
    {"", 0, false, ckClosed, fTaxTypeId},
};

// The quantity guard starts at Unit (5) and the amount guard at Disc Rate (8), each just after the
// column it checks or later, so the cell that has to be corrected can still be reached. A row is
// left only when its line total is above 0.
const TradeProfile kInvoice{
    .kind = TradeKind::Invoice,
    .docId = 7,
    .screen = "FrmSalesBill",
    .caption = "Sales Bill\\Invoice",
    .twips = {6825, 11745, 0, 50},
    .applyEntFrmDef = true,
    .datesOnNew = true,
    .prefixDropsQuote = true,
    .readsDrillDown = true,
    .focusEditAfterDrill = true,
    .closeAsk = CloseAsk::NoDefault,
    .newQuestion = "Do you want to add new Sales bill?",
    .seriesWord = "Bill",
    .searchTitle = "Search Bill",
    .columns = kInvoiceCols,
    .cols = ColumnCount(kInvoiceCols),
    .col = FigureColumns(kInvoiceCols),
    .rowCheckFig = fTotal,
    .rowCheckMessage = "Amount should not be less than or zero.",
    .qtyGuardFrom = 5,
    .qtyGuardExclaim = true,
    .amountGuardFrom = 8,
    .signedOpening = true,
    .taxInTotal = false,
    .codeQty = "1.00",
    .footer = FooterKind::Charges,
    .rounds = true,
    .enterLeavesOnEmptyName = true,
    .enterWrapCol = 10,
    .wrapToSameRow = false,
};

// The same rules as on the invoice, with the numbers moved for the missing unit column: the amount
// guard starts at 7, again Disc Rate, and the wrap column is 9, again Tot Amount. The quantity
// guard stays at 5, which is Rate here.
const TradeProfile kReturn{
    .kind = TradeKind::Return,
    .docId = 11,
    .screen = "FrmSalesRet",
    .caption = "Sales Return",
    .twips = {6855, 11910, 0, 20},
    .applyEntFrmDef = false,
    .datesOnNew = false,
    .prefixDropsQuote = true,
    .readsDrillDown = true,
    .focusEditAfterDrill = true,
    .closeAsk = CloseAsk::NoDefault,
    .newQuestion = "Do you want to add new sales return?",
    .seriesWord = "Bill",
    .searchTitle = "Search Bill",
    .columns = kReturnCols,
    .cols = ColumnCount(kReturnCols),
    .col = FigureColumns(kReturnCols),
    .rowCheckFig = fTotal,
    .rowCheckMessage = "Amount should not be less than or zero.",
    .qtyGuardFrom = 5,
    .qtyGuardExclaim = true,
    .amountGuardFrom = 7,
    .signedOpening = true,
    .taxInTotal = false,
    .codeQty = "1.00",
    .footer = FooterKind::Charges,
    .rounds = false,
    .enterLeavesOnEmptyName = false,
    .enterWrapCol = 9,
    .wrapToSameRow = true,
};

// The row check looks at the quantity and the amount guard is off, so a line may be left without a
// rate or an amount. With qtyGuardExclaim false, a negative quantity is refused from Unit on, as 0
// is. The wrap column 7 is Amount, before the discount and tax columns.
const TradeProfile kChallan{
    .kind = TradeKind::Challan,
    .docId = 10,
    .screen = "frmDC",
    .caption = "DC",
    .twips = {6660, 11910, 0, 10},
    .applyEntFrmDef = true,
    .datesOnNew = true,
    .prefixDropsQuote = true,
    .readsDrillDown = true,
    .focusEditAfterDrill = false,
    .closeAsk = CloseAsk::YesDefault,
    .newQuestion = "",
    .seriesWord = "DC",
    .searchTitle = "Search DC",
    .columns = kChallanCols,
    .cols = ColumnCount(kChallanCols),
    .col = FigureColumns(kChallanCols),
    .rowCheckFig = fQty,
    .rowCheckMessage = "Quantity should not be zero.",
    .qtyGuardFrom = 5,
    .qtyGuardExclaim = false,
    .amountGuardFrom = 0,
    .signedOpening = true,
    .taxInTotal = true,
    .codeQty = "1.00",
    .footer = FooterKind::DiscountOnly,
    .rounds = true,
    .enterLeavesOnEmptyName = true,
    .enterWrapCol = 7,
    .wrapToSameRow = false,
};

// Both key guards are off, so a line is only checked when its row is left, and then by its amount.
const TradeProfile kQuotation{
    .kind = TradeKind::Quotation,
    .docId = 77,
    .screen = "frmQuatation",
    .caption = "Quotation",
    .twips = {7050, 11745, 50, 150},
    .applyEntFrmDef = false,
    .datesOnNew = true,
    .prefixDropsQuote = false,
    .readsDrillDown = false,
    .focusEditAfterDrill = false,
    .closeAsk = CloseAsk::None,
    .newQuestion = "Do you want to add new Quotation?",
    .seriesWord = "Bill",
    .searchTitle = "Search Bill",
    .columns = kQuotationCols,
    .cols = ColumnCount(kQuotationCols),
    .col = FigureColumns(kQuotationCols),
    .rowCheckFig = fAmount,
    .rowCheckMessage = "Amount should not be zero.",
    .qtyGuardFrom = 0,
    .qtyGuardExclaim = false,
    .amountGuardFrom = 0,
    .signedOpening = false,
    .taxInTotal = true,
    .codeQty = "1",
    .footer = FooterKind::NetOnly,
    .rounds = false,
    .enterLeavesOnEmptyName = true,
    .enterWrapCol = 12,
    .wrapToSameRow = false,
};

}  // namespace

// The reference is to a constant of this file that lives as long as the program, so a
// TradeDocument can keep a pointer to it. The quotation leaves the switch and is returned at the
// end, which also gives any value outside the four a profile.
const TradeProfile& ProfileOf(TradeKind kind) {
    switch (kind) {
        case TradeKind::Invoice:
            return kInvoice;
        case TradeKind::Return:
            return kReturn;
        case TradeKind::Challan:
            return kChallan;
        case TradeKind::Quotation:
            break;
    }
    return kQuotation;
}

QString GridFormat(const TradeProfile& p) {
    QStringList parts;
    for (int c = 0; c < p.cols; ++c) {
        const TradeColumn& column = p.columns[c];
        const QString caption = QString::fromLatin1(column.caption);
        // A right-aligned "Qty" of width 10 becomes ">Qty" and seven spaces. Padding never cuts a
        // caption longer than its width. A hidden column gives an empty part, so its separator
        // remains and the columns after it keep their numbers.
        parts << (column.right ? QStringLiteral(">") : QString()) +
                     caption.leftJustified(column.width, u' ');
    }
    return parts.join(u'|');
}

}  // namespace sales::trade
