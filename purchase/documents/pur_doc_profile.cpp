/*
 * Builds the settings of the goods received note, the purchase return and the purchase order, each
 * once at its first use and shared read-only afterwards. Each grid starts as a copy of another and
 * overrides what differs: the note's comes from the challan's, the return's from the sales
 * return's and the order's from the note's. A change to one of those bases therefore reaches the
 * grids built on it. ProfileOf picks the profile for code that knows only the kind.
 */
#include "purchase/documents/pur_doc_profile.h"

namespace purchase::documents {

namespace {

using namespace sales::trade;

// The last entry of each column names the figure it holds, and FigureColumns works out the
// figures' places from it. The two columns without title or width keep the product and unit ids
// with the row.
constexpr TradeColumn kGrnCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},       {"Prod.Code", 9, false, ckText, fCode},
    {"Product Name", 63, false, ckList, fName}, {"Bal Stk", 9, true, ckClosed, fStock},
    {"Qty", 10, true, ckNumber, fQty},          {"Unit", 10, false, ckList, fUnit},
    {"Rate", 13, true, ckNumber, fRate},        {"Amount", 19, true, ckNumber, fAmount},
    {"", 0, false, ckClosed, fPrdId},           {"", 0, false, ckClosed, fUnitId},
};

TradeProfile grnGrid() {
    // The qualification is needed: the plain name finds this namespace's own ProfileOf first,
    // which takes a PurDocKind and hides the sales one.
    TradeProfile g = sales::trade::ProfileOf(TradeKind::Challan);
    g.docId = 9;
    g.screen = "frmGRN";
    g.caption = "GRN";
    g.twips = {6660, 11910, 0, 10};
    g.applyEntFrmDef = false;
    // The columns, their count and the figure places describe one table, so all three are replaced
    // together, here and in orderGrid.
    g.columns = kGrnCols;
    g.cols = ColumnCount(kGrnCols);
    g.col = FigureColumns(kGrnCols);
    g.rowCheckFig = fQty;
    g.rowCheckMessage = "Quantity should not be zero.";
    g.qtyGuardFrom = 5;
    g.qtyGuardExclaim = false;
    g.amountGuardFrom = 0;
    g.signedOpening = false;
    g.taxInTotal = false;
    g.codeQty = "1.00";
    g.footer = FooterKind::NetOnly;
    g.rounds = false;
    g.enterLeavesOnEmptyName = false;
    // Counted from 0, 7 is Amount, the last column with a title. Adding or removing a column
    // before it means changing this number too.
    g.enterWrapCol = 7;
    g.wrapToSameRow = true;
    return g;
}

TradeProfile returnGrid() {
    // Columns, row check and footer stay those of the sales return; only the values set below
    // differ.
    TradeProfile g = sales::trade::ProfileOf(TradeKind::Return);
    g.docId = 12;
    g.screen = "FrmPurRet";
    g.caption = "Purchase Return";
    g.twips = {6825, 11745, 0, 50};
    g.signedOpening = false;
    return g;
}

// The order's thirty columns; those without a trade figure are the
// order's own (po_lines.h names them all).
constexpr TradeColumn kOrderCols[] = {
    {"Sr.", 4, false, ckClosed, kSerial},
    {"Prod.Code", 9, false, ckText, fCode},
    {"Product Name", 58, false, ckList, fName},
    {" Bal. Stock", 11, true, ckClosed, fStock},
    {"Quantity", 9, true, ckNumber, fQty},
    {"Fr Qty", 6, true, ckNumber, kSerial},
    {"Unit", 9, false, ckList, fUnit},
    {"Rate", 9, true, ckNumber, fRate},
    {"Amount", 0, true, ckClosed, fAmount},
    {"MRP", 9, true, ckNumber, kSerial},
    {"Disc Rate", 13, true, ckNumber, fDiscRate},
    {"Disc Val", 12, true, ckNumber, fDiscVal},
    {"Cash Disc Rate", 14, true, ckNumber, kSerial},
    {"Cash Disc Val", 13, true, ckNumber, kSerial},
    {"Tax Type", 9, false, ckList, fTaxName},
    {"Tax Rate", 8, true, ckNumber, fTaxRate},
    {"Tax Val", 7, true, ckNumber, fTaxVal},
    {"Amount", 7, true, ckClosed, fTotal},
    {"Rate Type", 9, false, ckList, kSerial},
    {"Rate", 8, true, ckNumber, kSerial},
    {"Value", 8, true, ckNumber, kSerial},
    {"Sales Rate", 10, true, ckNumber, kSerial},
    {"Remark", 33, false, ckText, kSerial},
    {"", 0, false, ckClosed, fUnitId},
    {"", 0, false, ckClosed, fPrdId},
    {"", 0, false, ckClosed, fTaxTypeId},
    {"", 0, false, ckClosed, kSerial},
    {"", 0, false, ckClosed, kSerial},
    {"", 0, false, ckClosed, kSerial},
    {"", 0, false, ckClosed, kSerial},
};

TradeProfile orderGrid() {
    // Starting from the note's grid brings along its row check, its footer and its amount rules,
    // so a change made for the note must be checked against the order as well.
    TradeProfile g = grnGrid();
    g.docId = 143;
    g.screen = "frmPONew";
    g.caption = "Purchase Order";
    g.twips = {6870, 11910, 0, 10};
    g.columns = kOrderCols;
    g.cols = ColumnCount(kOrderCols);
    g.col = FigureColumns(kOrderCols);
    // Counted from 0, column 5 is the one right after the quantity in both tables: Unit in the
    // note, Fr Qty here.
    g.qtyGuardFrom = 5;
    // Column 22 is Remark, the last one with a title in the order's table.
    g.enterWrapCol = 22;
    g.codeQty = "1";
    return g;
}

}  // namespace

const PurDocProfile& GrnProfile() {
    // Built at the first call and kept until the program ends, so a caller may hold on to the
    // reference, as PurDocSaver does.
    static const PurDocProfile profile = [] {
        PurDocProfile p;
        p.kind = PurDocKind::Grn;
        // The grid carries this number too, set in grnGrid; the two must stay equal. The same
        // holds for the other two profiles.
        p.docId = 9;
        p.caption = QStringLiteral("GRN");
        p.screenName = QStringLiteral("frmGRN");
        p.lastOfSeries = QStringLiteral("Last GRN of the series");
        p.firstOfSeries = QStringLiteral("First GRN of the series");
        p.searchTitle = QStringLiteral("Search GRN");
        p.newQuestion = QStringLiteral("Do you want to add new GRN?");
        p.deleteQuestion = QStringLiteral("Are you sure to delete the GRN?");
        // GrnLinkRefusal gives the text of that refusal.
        p.guardsPurchaseLink = true;
        p.quitDefaultYes = true;
        p.newPartyGroup = 5;
        p.rowCheck = RowCheck::Quantity;
        p.docName = QStringLiteral("GRN");
        p.grid = grnGrid();
        return p;
    }();
    return profile;
}

const PurDocProfile& ReturnProfile() {
    static const PurDocProfile profile = [] {
        PurDocProfile p;
        p.kind = PurDocKind::Return;
        p.docId = 12;
        p.caption = QStringLiteral("Purchase Return");
        p.screenName = QStringLiteral("FrmPurRet");
        p.lastOfSeries = QStringLiteral("Last Bill of the series");
        p.firstOfSeries = QStringLiteral("First Bill of the series");
        p.searchTitle = QStringLiteral("Search Bill");
        p.newQuestion = QStringLiteral("Do you want to add new Purchase Return?");
        p.deleteQuestion = QStringLiteral("Are you sure to delete the bill?");
        p.passwordFirst = true;
        p.focusEditOnDrillDown = true;
        p.newPartyGroup = 4;
        p.addsProduct = false;
        p.rowCheck = RowCheck::Amount;
        // Besides the posting itself, this decides whether DeletePurDoc removes the File1 and
        // File2 rows with their link, and whether LoadPurDoc reads the net from File1.
        p.postsAccounts = true;
        p.docName = QStringLiteral("Purchase Return");
        p.grid = returnGrid();
        p.returnFields = true;
        p.chargeBoxes = true;
        return p;
    }();
    return profile;
}

const PurDocProfile& OrderProfile() {
    static const PurDocProfile profile = [] {
        PurDocProfile p;
        p.kind = PurDocKind::Order;
        p.docId = 143;
        p.caption = QStringLiteral("Purchase Order");
        p.screenName = QStringLiteral("frmPONew");
        p.lastOfSeries = QStringLiteral("Last PO of the series");
        p.firstOfSeries = QStringLiteral("First PO of the series");
        p.searchTitle = QStringLiteral("Search DC");
        p.newQuestion = QStringLiteral("Do you want to add new delivery challan?");
        p.deleteQuestion = QStringLiteral("Are you sure to delete this DC?");
        p.passwordFirst = true;
        // No party is added from this screen, so newPartyGroup keeps its 0.
        p.addsParty = false;
        p.rowCheck = RowCheck::None;
        p.docName = QStringLiteral("purchase order");
        p.grid = orderGrid();
        p.chargeBoxes = true;
        p.keepsDate = true;
        p.printScreen = QStringLiteral("RptGenPO");
        return p;
    }();
    return profile;
}

const PurDocProfile& ProfileOf(PurDocKind kind) {
    switch (kind) {
        case PurDocKind::Return:
            return ReturnProfile();
        case PurDocKind::Order:
            return OrderProfile();
        // Grn has no case of its own and lands here, as would a value outside the enum, so a valid
        // reference comes back for either.
        default:
            return GrnProfile();
    }
}

}  // namespace purchase::documents
