/*
 * Holds the main menu and the toolbar as tables of rows and builds the Qt menus and actions from
 * them. Small helpers make the rows, and the two tables are built once and kept for the life of
 * the program. BuildMainMenu walks its table a single time, so the row of a menu must stand before
 * the rows that name it as parent. An action hands its row to the caller's onItem when triggered
 * and carries its screen name as a property, by which MarkUnbuiltItems greys the actions whose
 * screen is not registered.
 */
#include "login/main_menu.h"

#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "core/ui/screen_registry.h"

namespace login {

namespace {

using K = MenuKind;

// The counter billing screen that the ShowForm items open.
constexpr const char* kCounterScreen = "FrmSalCounterTP";

// The empty parent puts the menu on the bar itself: BuildMainMenu finds no menu under "" and falls
// back to the bar. It is also where topMenuOf ends its climb.
MenuItem top(const char* name, const char* caption) {
    return {.parent = "", .name = name, .caption = caption, .kind = K::Menu};
}
// Later rows find this menu by its name, so the name must differ from that of every other menu in
// the table.
MenuItem sub(const char* parent, const char* name, const char* caption) {
    return {.parent = parent, .name = name, .caption = caption, .kind = K::Menu};
}
// The caption is never shown: BuildMainMenu asks Qt for a separator and gives it just the name.
MenuItem sep(const char* parent, const char* name) {
    return {.parent = parent, .name = name, .caption = "-", .kind = K::Separator};
}
// Leaves intDocId and intDecide at their defaults, so a screen that reads either of them needs
// report, fresh or withDecide instead.
MenuItem show(const char* parent, const char* name, const char* caption, const char* screen,
              const char* shortcut = "") {
    return {.parent = parent,
            .name = name,
            .caption = caption,
            .shortcut = shortcut,
            .kind = K::Show,
            .screen = screen};
}
// A report of the shared instance with the document type and caption it reads.
MenuItem report(const char* parent, const char* name, const char* caption, qint16 docId,
                const char* screen, const char* screenCaption = "") {
    return {.parent = parent,
            .name = name,
            .caption = caption,
            .kind = K::Show,
            .screen = screen,
            .intDocId = docId,
            .screenCaption = screenCaption};
}
// One screen can serve several items, told apart by decide. FrmPurRetl is opened with 1 for
// purchase, 3 for barcode printing, 4 and 5 for stock transfer in and out, and 6 for job work, so
// a wrong number opens the right screen in the wrong role.
MenuItem fresh(const char* parent, const char* name, const char* caption, const char* screen,
               int decide, const char* screenCaption, qint16 docId = 0) {
    return {.parent = parent,
            .name = name,
            .caption = caption,
            .kind = K::New,
            .screen = screen,
            .intDocId = docId,
            .intDecide = decide,
            .screenCaption = screenCaption};
}
// menuKey falls back to the item's own name. The toolbar's "Buttons(3)" passes "mnuSalCntrBill2"
// instead, so that it carries the same key as the menu item for the sales invoice.
MenuItem form(const char* parent, const char* name, const char* caption,
              const char* menuKey = nullptr) {
    return {.parent = parent,
            .name = name,
            .caption = caption,
            .kind = K::Form,
            .screen = kCounterScreen,
            .menuKey = menuKey ? menuKey : name};
}
// The screen is optional. "mnuStkTransit2" names one and is greyed while that screen is not
// registered; "mnuLogIn" names none and always counts as built.
MenuItem command(const char* parent, const char* name, const char* caption,
                 const char* shortcut = "", const char* screen = "") {
    return {.parent = parent,
            .name = name,
            .caption = caption,
            .shortcut = shortcut,
            .kind = K::Command,
            .screen = screen};
}
// The three schedule items share RptSchedule and differ in the group: 4 for sundry debtors, 5 for
// sundry creditors and 0 for the item "&Schedules". Both extra fields are set on a row made by
// show, which has no parameters for them.
MenuItem schedule(const char* parent, const char* name, const char* caption, int group,
                  const char* screenCaption) {
    MenuItem item = show(parent, name, caption, "RptSchedule");
    item.screenCaption = screenCaption;
    item.lngActGrpId = group;
    return item;
}
// Takes the row by value and returns the changed copy, so it can wrap another helper inside a
// list. It serves a row of the Show kind that needs a decide number as well.
MenuItem withDecide(MenuItem item, int decide) {
    item.intDecide = decide;
    return item;
}

// The order of the rows is the order on screen, and it also has to keep each menu ahead of its
// items. The names become object names and lookup keys, so renaming one means changing the rows
// that use it as parent and any code that finds the item by name.
std::vector<MenuItem> mainMenu() {
    std::vector<MenuItem> m;
    // Adds a batch at the end of the table, so the place of a row in this function is its place in
    // the menu.
    auto add = [&m](std::initializer_list<MenuItem> items) { m.insert(m.end(), items); };

    // p names the current top menu: it is the name in that menu's own row and the parent in the
    // rows below it. It must be set anew before the batch of the next top menu.
    const char* p = "mnuMain0";
    add({
        top(p, "&Main  "),
        command(p, "mnuLogIn", "Log &In", "Ctrl+I"),
        command(p, "mnuLogOut", "Log &Out", "Ctrl+O"),
        show(p, "mnuChPW1", "&Change Passward", "frmChangePwd"),
        show(p, "mnuUsrMst1", "&User Master", "frmUserMaster"),
        show(p, "mnuUsrRights1", "User Rig&hts", "UserMngRetl"),
        sep(p, "l35l"),
        command(p, "mnuSelComp", "&Select Company"),
        show(p, "mnuEditComp1", "Edit Company In&fo", "frmCompEditRtl"),
        show(p, "mnuAddComp1", "Add Compan&y", "frmCompInfo"),
        show(p, "mnuGenYr1", "&Generate Year", "frmGenYear"),
        show(p, "mnuUpNxtBal1", "Update Next &Year Balances (Codes)", "frmStkNxtYr"),
        show(p, "mnuUpStk1", "&Update Next Balances (Normal)", "frmUpBalStk"),
        show(p, "mnuRemComp1", "Remove &Fin Year / Company", "frmDelCmpYr"),
        show(p, "mnuLocmst1", "&Location Information", "frmLocAdd"),
        sep(p, "l1l(1)"),
        show(p, "mnuPrdMstFull1", "Product &Master", "frmFullPrdMst"),
        show(p, "mnuPrdMst1", "&Product Explorer", "FrmProductMaster"),
        show(p, "mnuPrdExtFld1", "Pro&duct Extra Field Master", "frmPrdExtFldMst"),
        show(p, "mnuPrdPrtMst1", "Product Parts &Master", "frmPrdMst"),
        show(p, "mnuPrdPrtNames1", "Product Par&ts Names", "frmPrdCap"),
        sep(p, "l20ll"),
        show(p, "mnuActMst1", "&Account Master", "frmActMst"),
        show(p, "mnuActGrpMst1", "Account G&roup Master", "frmActGrpMst"),
        show(p, "mnuTrmMst1", "&Terms Master", "frmTermMaster"),
        show(p, "mnuUnitMst1", "U&nit Master", "frmUnitMaster"),
        show(p, "mnuMsgMst1", "M&essage Master", "frmMsgMaster"),
        show(p, "mnuIncenMst1", "Incentive Master", "FrmIncenMst"),
        show(p, "mnuDocPrdExt1", "Document Wise Prod Wise Extra Fields", "frmDcoWsPrdWsExtFld"),
        sep(p, "l16l"),
        command(p, "mnuExit", "E&xit", "Ctrl+Q"),
    });

    // Submenus of this menu are named by a literal in each of their rows, while p keeps standing
    // for the top menu. A separator given p therefore falls between the submenus, and one given
    // "mnuSalesMod1" falls inside that submenu.
    p = "OthEnt0";
    add({
        top(p, "&Entries"),
        sub(p, "mnuSalesMod1", "&Sales"),
        form("mnuSalesMod1", "mnuSalCntrBill2", "Sales Invoice (POS)"),
        form("mnuSalesMod1", "mnuSalRetMRP2", "S&ales Return (POS)"),
        form("mnuSalesMod1", "mnuDCPOs2", "Delivery Challan (POS)"),
        sep("mnuSalesMod1", "l6l"),
        show("mnuSalesMod1", "mnuSalComEnt2", "Sales &Commision Entry", "frmCommEntry"),
        sep("mnuSalesMod1", "l7l"),
        fresh("mnuSalesMod1", "mnuSal2Inv2", "Sales Invoice (POS) - Credit", kCounterScreen, 10,
              "Sales Invoice (POS) - Credit"),
        sep(p, "l12l"),
        sub(p, "mnuPur1", "&Purchase"),
        fresh("mnuPur1", "mnuPurch2", "&Purchase", "FrmPurRetl", 1, "Purchase"),
        show("mnuPur1", "mnuMRN2", "&Material Received Note", "frmGRN"),
        fresh("mnuPur1", "mnuPurJob2", "Material Received For Job Work", "FrmPurRetl", 6,
              "Material Received Job Work"),
        show("mnuPur1", "mnuPurRet2", "P&urchase Return", "FrmPurRet"),
        withDecide(show("mnuPur1", "mnuMatConv2", "&Material Conversion / Repacking", "FrmMatConv"),
                   2),
        fresh("mnuPur1", "mnuBCPrn2", "&Barcode Printing", "FrmPurRetl", 3, ""),
        sep("mnuPur1", "l32l(1)"),
        show("mnuPur1", "mnuPurOrd2", "Pu&rchase Order", "frmPONew"),
        sep(p, "l31l"),
        show(p, "mnuPOExp1", "P&O Explorer", "frmPOExp"),
        sep(p, "l34l"),
        show(p, "mnuQtn1", "&Quotation Entry", "frmQuatation"),
        sep(p, "l5l"),
        sub(p, "mnuAccounts1", "&Accounts"),
        show("mnuAccounts1", "mnuRctVoc2", "R&eceipt Voucher", "frmRecVchrWP"),
        show("mnuAccounts1", "mnuPayVoc2", "P&ayment Voucher", "frmPayVchrWP"),
        show("mnuAccounts1", "mnuCashDep2", "&Cash Deposit in Bank", "frmCashDep"),
        show("mnuAccounts1", "mnuCashWith2", "Cas&h Withdrawal From Bank", "frmCashWi"),
        sep("mnuAccounts1", "l15l(1)"),
        show("mnuAccounts1", "mnuJV2", "&Journal Voucher Entry", "frmJVWP"),
        show("mnuAccounts1", "mnuDbNt2", "De&bit Note Entry", "frmJVDbtWP"),
        show("mnuAccounts1", "mnuCrNt2", "Cred&it Note Entry", "frmJVCdtWP"),
        show("mnuAccounts1", "mnuActStk2", "Accounts' &Opening Balance", "FrmOpenBal"),
        sep(p, "l14l"),
        sub(p, "mnuStock1", "S&tock"),
        fresh("mnuStock1", "mnuStkTrO2", "Stock Transfer - &Out", "FrmPurRetl", 5,
              "Stock Transfer - Out"),
        fresh("mnuStock1", "mnuStkTrI2", "Stock Transfer - &In", "FrmPurRetl", 4,
              "Stock Transfer - In"),
        command("mnuStock1", "mnuStkTransit2", "Stock Transfer - In &Transition", "",
                "frmDocTransit"),
        sep("mnuStock1", "l17l"),
        show("mnuStock1", "mnuOpStk2", "Ope&ning Stock", "FrmOpStkTP"),
        show("mnuStock1", "mnuIncStk2", "Excess of Stoc&k", "FrmExcsStk"),
        form("mnuStock1", "mnuDecStk2", "Shortage of S&tock"),
        show("mnuStock1", "mnuPhyStk2", "&Physical Stock", "FrmPhysStk"),
    });

    p = "mnuReports0";
    // s names the current submenu as p names the top menu. Both are needed in one batch, since a
    // row with p, such as the separator "l23l" further down, goes back to the Reports menu itself.
    const char* s = "mnuSalRpts1";
    // The same report screens serve several document types. RptSummary with 135 is the sales
    // summary and with 141 the credit sales summary, so the number and the caption have to be
    // changed together.
    add({
        top(p, "&Reports  "),
        sub(p, s, "&Sales Reports"),
        show(s, "mnuSalRpts2", "Sales Reports - Cash/Credit", "RptSalesNReturn"),
        show(s, "mnuSalRptSum2", "Sales Report - &User Wise", "RptSalesSum"),
        report(s, "mnuSalRegDat2", "Sales Register - &Summary", 135, "RptSummary",
               "Sales Report - Summary"),
        report(s, "mnuSalRegG2", "Sales Register - &Detail", 135, "RptDatewiseAdv", "Sales Report"),
        report(s, "mnuSalRegP2", "Sales Register - &Party Wise", 135, "RptPrtyWseAdv",
               "Party Wise Sales Report"),
        report(s, "mnuSalRegParty2", "Sales Register - P&roduct Wise", 135, "RptPrdWseAdv",
               "Product Wise Sales Report"),
        show(s, "mnuSalManRpt2", "Sales Report - Sales&man Wise", "RptSalMan"),
        sep(s, "l30l"),
        report(s, "mnuSalCrSum2", "Sales Credit - Summary", 141, "RptSummary",
               "Sales Report Credit- Summary"),
        report(s, "mnuSalCrDet2", "Sales Credit - Detail", 141, "RptDatewiseAdv",
               "Sales Report Credit Detail"),
        report(s, "mnuSalCrPrty2", "Sales Credit - Party Wise", 141, "RptPrtyWseAdv",
               "Sales Report Credit Party Wise"),
        report(s, "mnuSalCrPrd2", "Sales Credit - Product", 141, "RptPrdWseAdv",
               "Sales Report Credit Product Wise"),
    });
    // A new batch starts here because a row copies the pointer held in s at the moment it is made;
    // s can change only between batches.
    s = "mnuSalRetLRpt1";
    add({
        sub(p, s, "Sales &Return Report (Cash Counter)"),
        report(s, "mnuSalRetLG2", "Sales Return - &General", 142, "RptSalesReport",
               "Sales return report - General"),
        report(s, "mnuSalRetLPrty2", "Sales Return - &Party Wise", 142, "RptPartyWise",
               "Sales return report - Party wise"),
        report(s, "mnuSalRetLPrd2", "Sales Return - P&roduct Wise", 142, "RptPrdWseAdv",
               "Sales return report - Product wise"),
        report(s, "mnuSalRetLDt2", "Sales Return - &Date Wise", 142, "RptSummary",
               "Sales return wise summary"),
        sep(p, "l23l"),
    });
    s = "mnuGRNRpts1";
    add({
        sub(p, s, "GRN - Reports"),
        report(s, "mnuGRNReg2", "&GRN Register", 9, "RptSalesReport", "GRN Report"),
        report(s, "mnuGRNPrty2", "GRN Register - &Party Wise", 9, "RptPartyWise",
               "Party Wise GRN Report"),
        report(s, "mnuGRNPrd2", "GRN Register - P&roduct Wise", 9, "RptProductWise",
               "Product Wise GRN Report"),
        report(s, "mnuGRNDt2", "GRN Register - &Date Wise", 9, "RptSalesDatewise",
               "Date Wise GRN Report"),
    });
    s = "mnuPurRpts1";
    add({
        sub(p, s, "&Purchase Reports"),
        report(s, "mnuPurRegG2", "&Purchase Register", 134, "RptSalesReport", "Purchase Report"),
        report(s, "mnuPurRegP2", "Purchase Register - P&arty Wise", 134, "RptPartyWise",
               "Party Wise Purchase Report"),
        report(s, "mnuPurRegParty2", "Purchase Register - P&roduct Wise", 134, "RptPrdWseAdv",
               "Purchase Report Product Wise"),
        report(s, "mnuPurRegDt2", "Purchase Register - &Summary", 134, "RptSummary",
               "Purchase Report - Summary"),
    });
    s = "mnuPurRetRpt1";
    add({
        sub(p, s, "Purchase Return &Reports"),
        report(s, "mnuPurRetGen2", "Purchase Return - &General", 12, "RptSalesReport",
               "Purchase return report - General"),
        report(s, "mnuPurRetPrty2", "Purchase Return - &Party Wise", 12, "RptPartyWise",
               "Purchase return report - Party wise"),
        report(s, "mnuPurRetPrd2", "Purchase Return - P&roduct Wise", 12, "RptPrdWseAdv",
               "Purchase return report - Product wise"),
        report(s, "mnuPurRetDt2", "Purchase Return - &Summary", 12, "RptSummary",
               "Purchase return - Summary"),
        sep(p, "l9l"),
        command(p, "mnuActInfo1", "Accounts &Info", "", "frmActTally"),
        command(p, "mnuStkInfo1", "St&ock Info", "", "frmPrdInfo"),
    });
    // The two tax items look alike but differ in kind: the sales register is a Show row, while the
    // purchase register is a command that names its screen just for the test of whether it is
    // built.
    s = "mnuTaxRpts1";
    add({
        sub(p, s, "&Tax Reports"),
        show(s, "mnuTaxRptSalPrd2", "Tax Register Sales", "rptTaxReportNew"),
        command(s, "mnuTaxRptPurPrd2", "Tax Register Purchase", "", "RptTaxRegNew"),
    });
    s = "mnuBWR1";
    add({
        sub(p, s, "Bill Wise Adjustment Reports"),
        show(s, "mnuBWOST2", "Bil Wise Unadjusted Reports", "rptBWOST"),
        show(s, "mnuBWRGrp2", "Bill Wise Report - Group", "rptBWOSTGrp"),
        show(s, "mnuBWAG2", "Bill Wise Aging Report", "rptBWAgin"),
        sep(p, "l3l"),
    });
    s = "mnuActRpts1";
    // A doubled "&" in a caption is one printed character, and a single one marks the access key:
    // "&Profit && Loss Account" reads "Profit & Loss Account" with P as the key.
    add({
        sub(p, s, "&Accounts Reports"),
        show(s, "mnuLedg2", "&Ledger", "rptLedger"),
        show(s, "mnuCashBk2", "&Cash Book", "rptLedgerCash"),
        show(s, "mnuBankBk2", "&Bank Book", "rptLedgerBank"),
        show(s, "mnuDayBkInd2", "Day Book - Indian Traditional", "rptDayBook"),
        show(s, "mnuDayBk2", "&Day Book - Standard", "frmDayBookRpt"),
        sep(s, "l19l"),
        show(s, "mnuRmdLtr2", "&Reminder Letter For Payment", "RptRmndLtr"),
        show(s, "mnuRctReg2", "&Receipt Register", "frmRcptRegRpt"),
        show(s, "mnuPmtReg2", "P&ayment Register", "frmPayRegRpt"),
        show(s, "mnuCashDepRpt2", "Cash &Deposit Register", "frmCshDepRegRpt"),
        show(s, "mnuCashWithReg2", "Cash &Withdrawal Register", "frmCshWthRegRpt"),
        show(s, "mnuJVReg2", "&JV Register", "frmJVRegRpt"),
        show(s, "mnuDbNtReg2", "&Debit Note Register", "frmDebitNoteRegRpt"),
        show(s, "mnuCrNtRpt2", "&Credit Note Entry", "frmCreditNoteRegRpt"),
        show(s, "mnuOpBalReg2", "&Opening Balance Register", "RptOpBal"),
        sep(s, "l18l"),
        show(s, "mnuTL2", "&Trial Balance", "rptTotBal", "Ctrl+T"),
        show(s, "mnuPL2", "&Profit && Loss Account", "RptPNL", "Ctrl+P"),
        schedule(s, "mnuOUTDr2", "Outstanding List - Sundry Debitors", 4,
                 "Outstanding List - Sundry Debitors"),
        schedule(s, "mnuOUTCr2", "Outstanding List - Sundry Creditors", 5,
                 "Outstanding List - Sundry Creditors"),
        show(s, "mnuBalSht2", "&Balance Sheet", "RptBS", "Ctrl+B"),
        schedule(s, "mnuSch2", "&Schedules", 0, "Schedule"),
        sep(p, "l11l"),
    });
    s = "mnuStkRpts1";
    // "mnuStkLeg2" gives no screen caption, so its row carries an empty one; the toolbar's
    // "Buttons(8)" repeats that row with the same number 3.
    add({
        sub(p, s, "S&tock Reports"),
        show(s, "mnuStkMntRpt2", "Stock Movement Report", "rptStkMntTree"),
        show(s, "mnuStkMntDtWise2", "Stock &Movement - Date Wise", "rptStkMntDtPrd"),
        show(s, "mnuBnkStk2", "&Bank Stock Statement", "rptBnkStkSt"),
        report(s, "mnuStkLeg2", "&Stock Ledger", 3, "RptStkLdgTreeSel"),
        show(s, "mnuPrtStkLdg2", "&Party Stock Ledger", "RptStkLdgParty"),
        show(s, "mnuStkLdgFIFO2", "Stock Ledger - &FIFO", "RptStkLdgRate"),
        show(s, "mnuStkPos2", "Stock &Position Report", "RptStkPosTree"),
        show(s, "mnuStkCdRt2", "Stock Report Code/Rate Wise", "RptCodeStk"),
        show(s, "mnuNoPur2", "&Products not purchased", "frmNoPur"),
        show(s, "mnuQStk2", "&Quick Stock", "FrmPrdStk", "Ctrl+S"),
        sep(p, "l8l"),
    });
    s = "mnuQtnRtps1";
    add({
        sub(p, s, "&Quotation Reports"),
        report(s, "mnuQtnRptGen2", "Quotation &Report", 77, "RptSalesReport", "Quotation Report"),
        report(s, "mnuQtnRptPrty2", "Quotation Report - &Party Wise", 77, "RptPartyWise",
               "Party Wise Quotation Report"),
        report(s, "mnuQtnRptPrd2", "Quotation Report - P&roduct Wise", 77, "RptProductWise",
               "Product Wise Quotation Report"),
        report(s, "mnuQtnRptDt2", "Quotation Report - &Date Wise", 77, "RptSalesDatewise",
               "Date Wise Quotation Report"),
        sep(p, "l24l"),
    });
    s = "mnuMstRpts1";
    // RptPrdMst appears twice and is told apart by the document type alone: 1 for the account
    // master and 2 for the product master.
    add({
        sub(p, s, "&Master Reports"),
        report(s, "mnuActMstRpt2", "&Account Master Report", 1, "RptPrdMst"),
        report(s, "mnuPrdMstRpt2", "&Product Master Report", 2, "RptPrdMst"),
        show(s, "mnuPriceList2", "Product Price &List", "RptPrdPrice"),
        show(s, "mnuUnitRpt2", "&Unit Master Report", "RptUnitMst"),
        show(s, "mnuTrmRpt2", "&Terms Master Report", "RptTermMst"),
    });

    p = "mnuCustRpts0";
    // The items share RptRetlCust, with decide running from 3 for the first to 9 for the seventh.
    // The credit item at the end uses 9 again and differs from the seventh by its document type,
    // 141 instead of 135, and its caption.
    add({
        top(p, "&Customer Reports"),
        fresh(p, "mnu1Cust1", "&1. Customer Wise Product Wise Summary", "RptRetlCust", 3,
              "Customer wise product wise summary", 135),
        fresh(p, "mnu2Cust1", "&2. Group Wise Total Summary ", "RptRetlCust", 4,
              "Group wise total summary", 135),
        fresh(p, "mnu3Cust1", "&3. Customer Wise Total Summary ", "RptRetlCust", 5,
              "Custome wise total summary", 135),
        fresh(p, "mnu4Cust1", "&4. Product Wise Customer Wise Summary ", "RptRetlCust", 6,
              "Product wise customer wise summary", 135),
        fresh(p, "mnu5Cust1", "&5. Product Wise Group Wise Summary ", "RptRetlCust", 7,
              "Product wise group wise summary", 135),
        fresh(p, "mnu6Cust1", "&6. Customer Detail Report", "RptRetlCust", 8,
              "Customer Detail report", 135),
        fresh(p, "mnuCustSalRpt1", "&7. Customer Sales Report", "RptRetlCust", 9,
              "Customer Sales Report", 135),
        sep(p, "l33l"),
        fresh(p, "mnuCustRptCr1", "Customer Reports Credit", "RptRetlCust", 9,
              "Customer Reports Credit", 141),
    });

    // Both names are set before the batch, because it opens the top menu and its first submenu
    // together.
    p = "mnuMIS0";
    s = "mnuSal1";
    add({
        top(p, "M.&I.S."),
        sub(p, s, "&Sales"),
        show(s, "mnuGrpSal2", "&Group Wise Sales", "RptGrpSal"),
        show(s, "mnuSalNRetRpt2", "Sales && &Return Reports", "RptSalesNReturn"),
        report(s, "mnuMIS3", "Product Group Wise Custermer Wise Product Wise Sales", 141,
               "RptPrdGrpCustPrd", "Product Group Wise Customer Wise Product Sales"),
        show(s, "mnuSlPrdSrc2", "&Sales With Product Source", "RptSalPrdSource"),
        show(s, "mnuSlPrdSrcGrp2", "Sales With Product Source - &Group", "RptSalPrdSourceGrp"),
        show(s, "mnuSManIncen2", "Salesman &Incentive", "RptSManRpt"),
        show(s, "mnuShVist2", "&Shops Visited Report", "rptShopsVisited"),
        sep(p, "l29l"),
    });
    s = "mnuMIS1";
    add({
        sub(p, s, "&Accounts MIS"),
        show(s, "mnuActLedgGrp2", "Account Ledger &Group Wise", "rptLedgGrp"),
        show(s, "mnuPrnMultiLedg", "&Print Multiple Ledger", "rptLedgMulti"),
        show(s, "mnuBillPrft2", "&Bill Wise Profit", "RptBillWseProfit"),
        show(s, "mnuPrdFrft2", "&Product Wise Profit", "RptPrdWsePrft"),
        show(s, "mnuExpReg2", "Expences Register", "frmExpeRpt"),
        show(s, "mnuExpRegSum2", "Expences Register - Summary", "frmExpeSummRpt"),
        sep(s, "l26l"),
        show(s, "mnuInReg2", "Income Register", "frmIncoRpt"),
        show(s, "mnuInRegSum2", "Income Register - Summary", "frmIncoSummRpt"),
        sep(p, "l13l"),
    });
    s = "mnuStkMIS1";
    add({
        sub(p, s, "&Stock MIS"),
        show(s, "mnuStkVal2", "Stock &Valuation Report", "RptStkVal"),
        sep(s, "l2l"),
        show(s, "mnuNonMov2", "&Non Moving Items Report", "RptNonMovItm"),
        show(s, "mnuSlwMov2", "&Slow Moving Items Report", "RptSlwMovItm"),
        show(s, "mnuFstMov2", "&Fast Moving Items Report", "RptFstMovItm"),
        sep(s, "l4l"),
        show(s, "mnuPrdRate2", "&Product Rates", "rptPrdPurRate"),
    });

    p = "mnuSchm0";
    add({
        top(p, "&Schemes"),
        show(p, "mnuSchmExp1", "&Scheme Explorer", "FrmSchExplNew"),
    });

    // A top menu that is a command itself: it starts the separate program.
    add({command("", "mnuVXZELT0", "V&X-ZELT")});

    // The list of open child windows is filled each time the menu opens.
    add({top("mnuWind", "&Window")});

    p = "mnuUtil0";
    add({
        top(p, "&Utilities"),
        show(p, "mnuBack1", "&Back Up Data", "frmBackUp"),
        show(p, "mnuRestore1", "&Restore Data", "frmRestore"),
        show(p, "mnuMerge1", "&Merge Data From Other Ompany", "frmMerge"),
        show(p, "mnuImpDat1", "&Import Data", "FrmImpPrd"),
        sep(p, "l28l"),
        show(p, "mnuConDocPrn1", "&Contneous Document Printing", "RptConBillPrn"),
        show(p, "mnuDocPrnSet1", "Document &Print Format Setting - Windows", "frmPrntFrmt"),
        show(p, "mnuPrnBillSet1", "Pr&int Bill Setting", "frmPrnFrmt"),
        show(p, "mnuEntFormSet1", "&Entry Form Setting", "frmFormSetting"),
        show(p, "mnuEntFrmCust1", "Entry Form &Customisation", "frmFormDef"),
        show(p, "mnuPref1", "&General Settings", "frmPrdSet"),
        show(p, "mnuCrdBnkSet1", "&Credit Card Bank Setting", "frmActDef2"),
        show(p, "mnuGftVchSet1", "&Gift VoucherAccount Setting", "frmActDef3"),
        show(p, "mnuPrdCdSysSet1", "Product &Code System Setting", "FrmPrdCdStyle"),
        show(p, "mnuPrdCdLnSet1", "&Product Code Length Setting", "FrmCodeLenSet"),
        show(p, "mnuOLFont1", "Second Language &Font Setup", "FrmFontSetOL"),
        show(p, "mnuChPwdEdtDel1", "&Change Edit/Del Passward", "frmChnPwdEdt"),
        show(p, "mnuDocSec1", "&Document Security", "frmDocSec"),
        sep(p, "l27l"),
        show(p, "mnuRenumVchr1", "&Renumber Vouchers", "FrmReNumVchr"),
        show(p, "mnuUpOpStkRate1", "Update &Opening Stock Rates", "frmUpOpStkRate"),
        show(p, "mnuUpRtSrc1", "&Update Product Rates & Sources", "frmUDRateSource"),
        show(p, "mnuRecal1", "&Recalculate", "FrmRecalcRetl"),
        command(p, "mnuDatMng1", "D&ata Management", "", "frmDataMng"),
        show(p, "mnuDatMngERP1", "Data Manage &ERP", "frmDatERP"),
        show(p, "mnuUpDat1", "&Update Database", "frmUpDatRetl"),
        show(p, "mnuDelDat1", "&Delete Data", "frmDelDat"),
        show(p, "mnuActivity1", "&Activity Log", "RptActivityLog"),
    });

    p = "mnuAbout";
    // The menu and its one item have the same caption but must have different names, since
    // FindMenuItem returns the first match and would never reach the second.
    add({
        top(p, "&About"),
        command(p, "mnuAbt", "&About"),
    });
    return m;
}

// The buttons repeat items of the main menu under names of their own. "Buttons(4)" has the same
// screen, decide number and caption as "mnuPurch2", so a change to one of the two usually belongs
// in the other as well. The parent "Toolbar1" is no row of the menu table, and BuildToolbarActions
// does not look at it.
std::vector<MenuItem> toolbar() {
    const char* p = "Toolbar1";
    return {
        show(p, "Buttons(1)", "Payment Voucher", "frmPayVchrWP"),
        show(p, "Buttons(2)", "Receipt Voucher", "frmRecVchrWP"),
        form(p, "Buttons(3)", "Sales Counter", "mnuSalCntrBill2"),
        fresh(p, "Buttons(4)", "Purchase", "FrmPurRetl", 1, "Purchase"),
        report(p, "Buttons(5)", "Sales Summary", 135, "RptSummary", "Sales Report - Summary"),
        show(p, "Buttons(6)", "User Wise Report", "RptSalesSum"),
        show(p, "Buttons(7)", "Stock Movement", "rptStkMntTree"),
        report(p, "Buttons(8)", "Stock Ledger", 3, "RptStkLdgTreeSel"),
        show(p, "Buttons(9)", "Account Ledger", "rptLedger"),
        show(p, "Buttons(10)", "Trial Balance", "rptTotBal"),
        show(p, "Buttons(11)", "Account Master", "frmActMst"),
        show(p, "Buttons(12)", "Product Explorer", "FrmProductMaster"),
    };
}

}  // namespace

const std::vector<MenuItem>& MainMenuItems() {
    // Built at the first call and constant from then on. The vector never grows again, so pointers
    // to its rows, as handed out by FindMenuItem and held by the actions, stay valid.
    static const std::vector<MenuItem> items = mainMenu();
    return items;
}

const std::vector<MenuItem>& ToolbarButtons() {
    static const std::vector<MenuItem> buttons = toolbar();
    return buttons;
}

// Compares the whole name with regard to case and searches the menu before the toolbar. The result
// is null for an unknown name, so callers must test it; otherwise it points into one of the tables
// and must not be deleted.
const MenuItem* FindMenuItem(const QString& name) {
    for (const auto* list : {&MainMenuItems(), &ToolbarButtons()})
        for (const MenuItem& item : *list)
            if (name == QLatin1String(item.name)) return &item;
    return nullptr;
}

bool IsItemBuilt(const MenuItem& item) {
    // An empty screen name counts as built, which covers menus, separators and commands that open
    // no screen. Reading the first character requires that screen is never null.
    return *item.screen == '\0' || core::IsScreenRegistered(QLatin1String(item.screen));
}

// Turns a menu caption into plain text: "&Profit && Loss Account" becomes "Profit & Loss Account",
// and "&Main  " becomes "Main".
QString PlainCaption(const QString& caption) {
    QString plain;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // The length is tested first, so that an "&" at the very end does not read past the
            // text; such a single mark is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                plain += QLatin1Char('&');
                // Steps over the second "&" of a pair, which would otherwise be taken as the start
                // of another mark.
                ++i;
            }
            continue;
        }
        plain += caption[i];
    }
    // Some captions end in spaces, which would show up in the lists made from them.
    return plain.trimmed();
}

namespace {

// owner is the parent of the action and also the context of its connection, so both end with it.
// onItem is copied into the connection and may be empty, in which case a click does nothing. The
// item must be a row of one of the tables and not a temporary, because its address is kept.
QAction* makeAction(const MenuItem& item, QObject* owner,
                    const std::function<void(const MenuItem&)>& onItem) {
    auto* action = new QAction(QLatin1String(item.caption), owner);
    action->setObjectName(QLatin1String(item.name));
    if (*item.shortcut) action->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
    // The property is set just for items that name a screen; its absence is how MarkUnbuiltItems
    // knows to leave an action alone.
    if (*item.screen) action->setProperty("screen", QLatin1String(item.screen));
    const MenuItem* row = &item;  // the tables live as long as the program
    QObject::connect(action, &QAction::triggered, owner, [onItem, row] {
        if (onItem) onItem(*row);
    });
    return action;
}

// The "&Window" menu: one checkable entry per open child window, the active
// one checked.
void fillWindowList(QMenu* menu, QMainWindow* window) {
    // Deletes the entries of the last opening, which belong to this menu, so they do not pile up.
    menu->clear();
    auto* area = qobject_cast<QMdiArea*>(window->centralWidget());
    if (!area) return;
    // Creation order keeps the entries in place when another window becomes active; stacking order
    // would shuffle them with each switch.
    const QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::CreationOrder);
    int number = 0;
    for (QMdiSubWindow* sub : subs) {
        // Hidden windows are passed over before the count goes up, so the numbers have no gaps:
        // with the second of three windows hidden, the third is shown as 2.
        if (sub->isHidden()) continue;
        ++number;
        // A title's "&" is a character of the title, not an access key.
        const QString title = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
        // The first window, titled "Sales & Return", gives "&1 Sales && Return", with 1 as its
        // access key. The title is put in last, so a "%1" inside it is not mistaken for a place to
        // fill.
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(
            QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        entry->setCheckable(true);
        entry->setChecked(sub == area->activeSubWindow());
        QObject::connect(entry, &QAction::triggered, area,
                         [area, sub] { area->setActiveSubWindow(sub); });
    }
}

// Climbs from parent to parent until a row has none: "mnuSalRegDat2" leads to "mnuSalRpts1" and
// then to "mnuReports0", which gives "&Reports  ". An item that stands on the bar itself, such as
// "mnuVXZELT0", gives its own caption.
QString topMenuOf(const MenuItem& item) {
    const MenuItem* row = &item;
    while (*row->parent) {
        const MenuItem* parent = FindMenuItem(QLatin1String(row->parent));
        // A parent without a row ends the climb, and the last row reached supplies the caption.
        if (!parent) break;
        row = parent;
    }
    return QLatin1String(row->caption);
}

}  // namespace

// Makes the whole menu in one pass over the table and adds it to the window's menu bar, which Qt
// creates if there is none yet. onItem is called with the row of the item that was triggered.
void BuildMainMenu(QMainWindow* window, const std::function<void(const MenuItem&)>& onItem) {
    QMenuBar* bar = window->menuBar();
    QHash<QString, QMenu*> menus;
    for (const MenuItem& item : MainMenuItems()) {
        const QString name = QLatin1String(item.name);
        // Null when the parent is empty or not yet in the hash. In both cases a menu or an action
        // goes on the bar, so a misspelt parent shows up there, while a separator is left out.
        QMenu* parent = menus.value(QLatin1String(item.parent));
        switch (item.kind) {
            case MenuKind::Menu: {
                // The parent is given here because addMenu does not take ownership of a menu
                // passed to it.
                QMenu* menu = parent ? new QMenu(QLatin1String(item.caption), parent)
                                     : new QMenu(QLatin1String(item.caption), bar);
                menu->setObjectName(name);
                // The menu's entry is an action of its own, so it gets the name too; a search for
                // actions by name then finds submenus as well as items.
                menu->menuAction()->setObjectName(name);
                if (parent)
                    parent->addMenu(menu);
                else
                    bar->addMenu(menu);
                menus.insert(name, menu);
                break;
            }
            case MenuKind::Separator:
                if (parent) parent->addSeparator()->setObjectName(name);
                break;
            // The remaining kinds are built alike. What sets them apart is the kind in the row,
            // which is left to onItem to act on.
            default:
                if (parent)
                    parent->addAction(makeAction(item, parent, onItem));
                else
                    bar->addAction(makeAction(item, bar, onItem));
                break;
        }
    }
    // Filled when the menu is about to open, so the list needs no upkeep as child windows come and
    // go.
    if (QMenu* windows = menus.value(QStringLiteral("mnuWind")))
        QObject::connect(windows, &QMenu::aboutToShow, windows,
                         [windows, window] { fillWindowList(windows, window); });
    // Has to come last, since it looks through the actions that exist under the window at this
    // moment.
    MarkUnbuiltItems(window);
}

// Makes the actions in table order but places them nowhere; putting them on a toolbar is left to
// the caller. They are not marked here, so those made after BuildMainMenu need a call of
// MarkUnbuiltItems of their own.
QList<QAction*> BuildToolbarActions(QWidget* owner,
                                    const std::function<void(const MenuItem&)>& onItem) {
    QList<QAction*> actions;
    for (const MenuItem& button : ToolbarButtons())
        actions.append(makeAction(button, owner, onItem));
    return actions;
}

// Looks at actions at any depth below the window, whether they came from the menu or the toolbar
// table. It can be run again, and the "unbuilt" property then follows the present state of the
// registry.
void MarkUnbuiltItems(QWidget* window) {
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (QAction* action : actions) {
        const QString screen = action->property("screen").toString();
        // Passes over actions without a screen name, among them menus, separators and plain
        // commands.
        if (screen.isEmpty()) continue;
        const bool unbuilt = !core::IsScreenRegistered(screen);
        // Records why the action is grey, which the enabled state alone cannot tell, because user
        // rights grey items too.
        action->setProperty("unbuilt", unbuilt);
        // Works in one direction only: an action whose screen is registered is not enabled here,
        // so one that was disabled for another reason stays so.
        if (unbuilt) action->setEnabled(false);
    }
}

// Gives one line for each top menu that has items whose screen is not registered, with the
// captions after a colon, such as "Schemes: Scheme Explorer". The list is empty when every screen
// is registered.
QStringList UnbuiltMenuAreas() {
    // QHash keeps no order, so the areas are noted here as they first turn up, and the lines
    // follow the menu.
    QStringList order;
    QHash<QString, QStringList> areas;
    auto collect = [&](const MenuItem& item, const QString& area) {
        // Menus and separators open nothing, so they are not counted as items.
        if (item.kind == MenuKind::Menu || item.kind == MenuKind::Separator) return;
        if (IsItemBuilt(item)) return;
        // Must come before the next line, where areas[area] creates the entry; after that the area
        // would always be found and never be added to the order.
        if (!areas.contains(area)) order.append(area);
        areas[area].append(PlainCaption(QLatin1String(item.caption)));
    };
    // The main menu goes first, so the toolbar's line comes last. Its rows have no top menu in the
    // table, which is why their area is given as a fixed word.
    for (const MenuItem& item : MainMenuItems()) collect(item, PlainCaption(topMenuOf(item)));
    for (const MenuItem& button : ToolbarButtons()) collect(button, QStringLiteral("Toolbar"));
    QStringList lines;
    for (const QString& area : order)
        lines.append(area + QStringLiteral(": ") + areas.value(area).join(QStringLiteral(", ")));
    return lines;
}

}  // namespace login
