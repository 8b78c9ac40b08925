#include "sales/trade/trade_kinds.h"

#include <QStringList>

namespace sales::trade {

namespace {

constexpr Fig kSerial = kFigCount;  // the fixed serial column holds no figure

constexpr TradeColumn kInvoiceCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},
    {"Prod.Code", 9, false, ckText, fCode},
    {"Product Name", 81, false, ckList, fName},
    {"Bal. Stk.", 9, false, ckClosed, fStock},
    {"Qty", 10, true, ckNumber, fQty},
    {"Unit", 11, false, ckList, fUnit},
    {"Rate", 13, true, ckNumber, fRate},
    {"Amount", 17, true, ckNumber, fAmount},
    {"Disc Rate", 9, true, ckNumber, fDiscRate},
    {"Disc value", 11, true, ckNumber, fDiscVal},
    {"Tot Amount", 17, true, ckClosed, fTotal},
    {"", 0, false, ckClosed, fPrdId},
    {"", 0, false, ckClosed, fUnitId},
};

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
    {"Sr.", 3, false, ckClosed, kSerial},
    {"Prod.Code", 10, false, ckText, fCode},
    {"Product Name", 78, false, ckList, fName},
    {"Bal. Stk.", 9, false, ckClosed, fStock},
    {"Qty", 12, true, ckNumber, fQty},
    {"Unit", 13, false, ckList, fUnit},
    {"Rate", 23, true, ckNumber, fRate},
    {"Amount", 10, true, ckNumber, fAmount},
    {"Disc %", 8, true, ckNumber, fDiscRate},
    {"Disc Val", 10, true, ckNumber, fDiscVal},
    {"Tax", 7, false, ckList, fTaxName},
    {"Tax %", 9, true, ckNumber, fTaxRate},
    {"Tax Val", 12, true, ckNumber, fTaxVal},
    {"Tot Amount", 27, true, ckClosed, fTotal},
    {"", 0, false, ckClosed, fPrdId},
    {"", 0, false, ckClosed, fUnitId},
    {"", 0, false, ckClosed, fTaxTypeId},
};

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

template <int N>
constexpr std::array<int, kFigCount> figureColumns(const TradeColumn (&cols)[N]) {
    std::array<int, kFigCount> at{};
    for (int& c : at) c = -1;
    for (int c = 0; c < N; ++c)
        if (cols[c].fig != kSerial) at[cols[c].fig] = c;
    return at;
}

constexpr int count(const auto& cols) {
    return static_cast<int>(std::size(cols));
}

const TradeProfile kInvoice{
    TradeKind::Invoice, 7, "FrmSalesBill", "Sales Bill\\Invoice", {6825, 11745, 0, 50},
    true, true, true, true, true, CloseAsk::NoDefault,
    "Do you want to add new Sales bill?", "Bill", "Search Bill",
    kInvoiceCols, count(kInvoiceCols), figureColumns(kInvoiceCols),
    fTotal, "Amount should not be less than or zero.", 5, true, 8, true, false, "1.00",
    FooterKind::Charges, true, true, 10, false};

const TradeProfile kReturn{
    TradeKind::Return, 11, "FrmSalesRet", "Sales Return", {6855, 11910, 0, 20},
    false, false, true, true, true, CloseAsk::NoDefault,
    "Do you want to add new sales return?", "Bill", "Search Bill",
    kReturnCols, count(kReturnCols), figureColumns(kReturnCols),
    fTotal, "Amount should not be less than or zero.", 5, true, 7, true, false, "1.00",
    FooterKind::Charges, false, false, 9, true};

const TradeProfile kChallan{
    TradeKind::Challan, 10, "frmDC", "DC", {6660, 11910, 0, 10},
    true, true, true, true, false, CloseAsk::YesDefault,
    "", "DC", "Search DC",
    kChallanCols, count(kChallanCols), figureColumns(kChallanCols),
    fQty, "Quantity should not be zero.", 5, false, 0, true, true, "1.00",
    FooterKind::DiscountOnly, true, true, 7, false};

const TradeProfile kQuotation{
    TradeKind::Quotation, 77, "frmQuatation", "Quotation", {7050, 11745, 50, 150},
    false, true, false, false, false, CloseAsk::None,
    "Do you want to add new Quotation?", "Bill", "Search Bill",
    kQuotationCols, count(kQuotationCols), figureColumns(kQuotationCols),
    fAmount, "Amount should not be zero.", 0, false, 0, false, true, "1",
    FooterKind::NetOnly, false, true, 12, false};

}  // namespace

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
        parts << (column.right ? QStringLiteral(">") : QString()) +
                     caption.leftJustified(column.width, u' ');
    }
    return parts.join(u'|');
}

}  // namespace sales::trade
