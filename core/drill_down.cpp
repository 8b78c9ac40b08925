/*
 * Finds which document stands behind a ledger or stock line and which screen shows it. The lookups
 * turn an engine's row id into a source document id or a kind number; the switches turn a kind
 * number into a DrillTarget. Nothing is opened and no state is kept here. A kind without a case
 * ends as an empty target, whose kind is Nothing, and so does the 0 of a lookup that found no row.
 */
#include "core/drill_down.h"

#include "core/query_helpers.h"

namespace core {

namespace {

DrillTarget screen(const char* name) {
    return {DrillTarget::Screen, QLatin1String(name), 0, {}};
}

// The name holds a menu key here, not a screen, so whoever opens the target must look at its kind
// before using the name.
DrillTarget menuForm(const char* menuKey) {
    return {DrillTarget::MenuForm, QLatin1String(menuKey), 0, {}};
}

DrillTarget newPurchase() {
    return {DrillTarget::NewScreen, QStringLiteral("FrmPurRetl"), 1, QStringLiteral("Purchase")};
}

// The counter billing window in the mode that makes the kind, as its menu
// item opens it; its load shows the document.
DrillTarget counterWindow(int intDecide, const char* caption) {
    return {DrillTarget::NewScreen, QStringLiteral("FrmSalCounterTP"), intDecide,
            QLatin1String(caption)};
}

// The counter kinds that open no other screen.
DrillTarget counterKind(int docId) {
    // The first argument is the window's own mode and not the document kind: kind 141 opens mode
    // 10, kind 142 mode 2.
    switch (docId) {
        case 141:
            return counterWindow(10, "Sales Invoice (POS) - Credit");
        case 142:
            return counterWindow(2, "Sales Retrun (POS)");
        case 82:
            return counterWindow(9, "Shortage of stock (POS)");
        case 196:
            return counterWindow(3, "Stock Transfer - Out");
        default:
            return {};
    }
}

// The statement must have exactly one "?", which takes the id.
int docIdOf(const QString& sql, qint32 id, const QString& cn) {
    return static_cast<int>(NumVal(GetScalar(cn, sql, {id})));
}

}  // namespace

// True does not promise a screen: 15, 16, 64 to 66, 154, 160 and 175 pass here but get Nothing
// from VoucherScreenOf. Every kind that VoucherScreenOf does open passes this test.
bool IsVoucherKind(int docId) {
    return docId == 15 || docId == 16 || (docId >= 62 && docId <= 71) ||
           (docId >= 136 && docId <= 139) || docId == 154 || docId == 160 || docId == 175;
}

// The engine id belongs in the condition because postings and stock movements are rows of
// different tables, so the same number can occur in both.
qint32 SourceDocumentOf(qint32 engineTrnId, int engineId, const QString& cn) {
    return static_cast<qint32>(NumVal(GetScalar(
        cn, QStringLiteral("Select MdlFrTrnId from MdlsDefM where EngnFrTrnId = ? and EngnId = ?"),
        {engineTrnId, engineId})));
}

int DocIdOfPosting(qint32 postingId, const QString& cn) {
    return docIdOf(QStringLiteral("Select DocId from File1 where File1Id = ?"), postingId, cn);
}

int DocIdOfMovement(qint32 movementId, const QString& cn) {
    return docIdOf(QStringLiteral("Select DocId from SF1 where SF1Id = ?"), movementId, cn);
}

DrillTarget VoucherScreenOf(int docId) {
    switch (docId) {
        case 62:
            return screen("frmCashDep");
        case 63:
            return screen("frmCashWi");
        case 67:
        case 136:
            return screen("frmRecVchrWP");
        case 68:
            return screen("frmPayVchrWP");
        case 69:
        case 138:
        case 139:
            return screen("frmJVWP");
        case 70:
        case 137:
            return screen("frmJVDbtWP");
        case 71:
            return screen("frmJVCdtWP");
        default:
            return {};
    }
}

// Ledger and stock lines differ for kinds 10, 11 and 12: here they open fixed screens, in
// StockDocTargetOf the form set for a menu key.
DrillTarget AccountDocTargetOf(int docId) {
    switch (docId) {
        case 7:
            return menuForm("mnuSales1");
        case 8:
            return menuForm("mnuPurch1");
        case 9:
            return screen("frmGRN");
        case 10:
            return screen("frmDC");
        case 11:
            return screen("FrmSalesRet");
        case 12:
            return screen("FrmPurRet");
        case 134:
            return newPurchase();
        case 135:
            return menuForm("mnuSalCntrBill2");
        // The counter kinds are listed because the default leads to the vouchers. A kind added to
        // counterKind needs a case here too, or a ledger line would not open it.
        case 141:
        case 142:
        case 82:
        case 196:
            return counterKind(docId);
        default:
            return VoucherScreenOf(docId);
    }
}

DrillTarget StockDocTargetOf(int docId) {
    switch (docId) {
        case 7:
            return menuForm("mnuSales1");
        case 8:
            return menuForm("mnuPurch1");
        case 9:
            return screen("frmGRN");
        case 10:
            return menuForm("mnuDC1");
        case 11:
            return menuForm("mnuSalRet1");
        case 12:
            return menuForm("mnuPurRet1");
        case 134:
            return newPurchase();
        case 135:
            return menuForm("mnuSalCntrBill2");
        default:
            // Counter kinds need no cases of their own here, and a voucher kind such as 62 ends as
            // Nothing.
            return counterKind(docId);
    }
}

}  // namespace core
