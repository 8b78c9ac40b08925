#include "purchase/documents/pur_doc_profile.h"

namespace purchase::documents {

namespace {

using namespace sales::trade;

constexpr TradeColumn kGrnCols[] = {
    {"Sr.", 3, false, ckClosed, kSerial},       {"Prod.Code", 9, false, ckText, fCode},
    {"Product Name", 63, false, ckList, fName}, {"Bal Stk", 9, true, ckClosed, fStock},
    {"Qty", 10, true, ckNumber, fQty},          {"Unit", 10, false, ckList, fUnit},
    {"Rate", 13, true, ckNumber, fRate},        {"Amount", 19, true, ckNumber, fAmount},
    {"", 0, false, ckClosed, fPrdId},           {"", 0, false, ckClosed, fUnitId},
};

TradeProfile grnGrid() {
    TradeProfile g = sales::trade::ProfileOf(TradeKind::Challan);
    g.docId = 9;
    g.screen = "frmGRN";
    g.caption = "GRN";
    g.twips = {6660, 11910, 0, 10};
    g.applyEntFrmDef = false;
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
    g.enterWrapCol = 7;
    g.wrapToSameRow = true;
    return g;
}

TradeProfile returnGrid() {
    TradeProfile g = sales::trade::ProfileOf(TradeKind::Return);
    g.docId = 12;
    g.screen = "FrmPurRet";
    g.caption = "Purchase Return";
    g.twips = {6825, 11745, 0, 50};
    g.signedOpening = false;
    return g;
}

}  // namespace

const PurDocProfile& GrnProfile() {
    static const PurDocProfile profile = [] {
        PurDocProfile p;
        p.kind = PurDocKind::Grn;
        p.docId = 9;
        p.caption = QStringLiteral("GRN");
        p.screenName = QStringLiteral("frmGRN");
        p.lastOfSeries = QStringLiteral("Last GRN of the series");
        p.firstOfSeries = QStringLiteral("First GRN of the series");
        p.searchTitle = QStringLiteral("Search GRN");
        p.newQuestion = QStringLiteral("Do you want to add new GRN?");
        p.deleteQuestion = QStringLiteral("Are you sure to delete the GRN?");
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
        p.postsAccounts = true;
        p.docName = QStringLiteral("Purchase Return");
        p.grid = returnGrid();
        p.returnFields = true;
        return p;
    }();
    return profile;
}

const PurDocProfile& ProfileOf(PurDocKind kind) {
    return kind == PurDocKind::Return ? ReturnProfile() : GrnProfile();
}

}  // namespace purchase::documents
