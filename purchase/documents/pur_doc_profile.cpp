#include "purchase/documents/pur_doc_profile.h"

namespace purchase::documents {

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
        return p;
    }();
    return profile;
}

const PurDocProfile& ProfileOf(PurDocKind kind) {
    return kind == PurDocKind::Return ? ReturnProfile() : GrnProfile();
}

}  // namespace purchase::documents
