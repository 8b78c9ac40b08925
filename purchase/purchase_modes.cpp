/*
 * Maps a window mode to its document type, visible field groups and location caption, and a
 * document type to the rules its save follows. DocIdOfMode gives the key that SaveRulesOf takes.
 * Each rule set starts from the defaults of PurSaveRules or from another set and states only its
 * differences, so changing a default also changes the sets that do not name that field. The sets
 * are built on first use and shared by reference.
 */
#include "purchase/purchase_modes.h"

#include <QList>

namespace purchase {

qint16 DocIdOfMode(int intDecide) {
    switch (intDecide) {
        case 1:
            return 134;
        case 2:
            return 200;
        case 3:
            return 203;
        case 4:
            return 197;
        case 5:
            return 196;
        case 6:
            return 258;
        default:
            // SaveRulesOf has no case for 0 either and answers it with the transfer rules.
            return 0;
    }
}

const QList<FieldGroup>& FieldGroups() {
    constexpr bool S = true, H = false;
    // Purchase and job work show the trade fields; the transfers and
    // bar-code printing show only what moves the goods.
    constexpr std::array<bool, 6> trade{S, H, H, H, H, S};
    // Flags run from mode 1 to mode 6, so {H, S, H, H, H, H} shows the product group in mode 2
    // only. Its trailing false also hides it outside the modes, where the groups that leave this
    // value out are shown.
    static const QList<FieldGroup> groups{
        {{"lblDueDt", "txtDueDays", "lblDueDate", "DTPDueDate"}, trade},
        {{"lblGRNNo", "txtGRNNo", "lblGRNDt", "DTPGRNDate"}, trade},
        {{"lblParty", "TxtParty", "CmbParty"}, trade},
        {{"lblOrdNo", "TxtOrderNo", "CmdOrd", "lblOrdDt", "DTPOrderDate"}, trade},
        {{"lblPrtyBillNo", "TxtBillNo", "lblBillDt", "DTPBillDate"}, trade},
        {{"lblPrdName", "txtPrdCode", "cmbPrdIN", "lblQtyIn", "txtQtyIn", "lblUnit"},
         {H, S, H, H, H, H},
         false},
        {{"ChkUpStk"}, trade},
        {{"CmdUnDo"}, trade},
        {{"lblDisc", "TxtDiscRate", "TxtDiscVal"}, trade},
        {{"lblTax"}, trade},
        {{"Label12", "TxtAORate", "TxtAOVal"}, trade},
        {{"lblLessOth", "TxtLORate", "TxtLOVal"}, trade},
        {{"Label13", "LblNet"}, {S, H, H, S, S, S}},
        {{"lblGrCap", "LblGross"}, {S, S, H, S, S, S}},
        {{"lblRmk", "txtRmk"}, {S, S, H, S, S, S}},
        {{"lblTotQty", "lblQty", "lbltotfree", "lblFrQty", "lbltotwstqty", "lblWstQty"},
         {S, S, H, S, S, S}},
        {{"Frame1"}, {S, S, H, H, H, S}},
        {{"lblTfrto", "cmbToLoc", "lblMsg"}, {S, S, S, S, S, H}},
        {{"lblServiceType", "cmbServiceType", "lblEngineer", "txtEngineer", "lblDeliveryDt",
          "DTPDispDt"},
         {H, H, H, H, H, S}},
        {{"cmdExport"}, {S, S, S, H, S, S}},
        {{"cmdImport"}, {H, H, H, S, H, S}},
    };
    return groups;
}

bool GroupShown(const FieldGroup& group, int intDecide) {
    // The range test must come first, since the mode less one is the array index: mode 0 would
    // otherwise read before the array.
    if (intDecide < 1 || intDecide > 6) return group.shownOutsideModes;
    return group.shownInMode[intDecide - 1];
}

QString LocationCaption(int intDecide) {
    if (intDecide == 4) return QStringLiteral("Received from");
    if (intDecide == 5) return QStringLiteral("Transfer to");
    return {};
}

}  // namespace purchase

namespace purchase {

const PurSaveRules& SaveRulesOf(qint16 docId) {
    // Also the fallback of the switch below, so it serves 196, 197 and 258 as well as any type
    // without a case of its own.
    static const PurSaveRules transfer = [] {
        PurSaveRules r;
        r.purchaseRates = false;
        r.saleRateHistory = false;
        return r;
    }();
    static const PurSaveRules purchase = [] {
        PurSaveRules r;
        r.postsAccounts = true;
        r.copiesExtraFields = true;
        return r;
    }();
    // Codes and labels of goods already on the shelf: no stock, no
    // accounts, no extra fields; every code, typed or made, kept unique.
    static const PurSaveRules barCodePrinting = [] {
        PurSaveRules r;
        r.cashChoice = false;
        r.cntFromList = false;
        r.movesStock = false;
        r.clearsExtraFields = false;
        r.purchaseCode = false;
        r.typedCodeWhole = true;
        r.typedCodeUnique = true;
        r.codeRowByFormerCode = false;
        r.registerLocation = false;
        return r;
    }();
    // One product consumed, the lines produced: no checks, codes as made.
    static const PurSaveRules conversion = [] {
        // Fields not named keep their defaults: stock still moves, and the register location and
        // purchase rates are still written.
        PurSaveRules r;
        r.checks = false;
        r.cashChoice = false;
        r.cntFromList = false;
        r.wastageMoves = true;
        r.clearsExtraFields = false;
        r.purchaseCode = false;
        r.typedCodeWhole = true;
        r.generatedCodeUnique = false;
        r.yearSerial = true;
        r.codeRows = false;
        r.saleRateHistory = false;
        r.consumedInput = true;
        return r;
    }();
    switch (docId) {
        case 134:
            return purchase;
        case 200:
            return conversion;
        case 203:
            return barCodePrinting;
        default:
            return transfer;
    }
}

const PurSaveRules& ConvWindowSaveRules() {
    static const PurSaveRules rules = [] {
        // A copy, so the two changes below leave the shared conversion rules of type 200 as they
        // are. Later changes to those rules carry over to this window.
        PurSaveRules r = SaveRulesOf(200);
        r.wastageMoves = false;
        r.plainSerialCodes = true;
        return r;
    }();
    return rules;
}

const PurSaveRules& ConvWindowPurchaseRules() {
    static const PurSaveRules rules = [] {
        // Built on the conversion window's rules, not on those of type 134. The checks therefore
        // stay off, plain serial codes stay on and extra fields are not copied; only the consumed
        // input and the accounts posting differ.
        PurSaveRules r = ConvWindowSaveRules();
        r.consumedInput = false;
        r.postsAccounts = true;
        return r;
    }();
    return rules;
}

}  // namespace purchase
