#pragma once
// A saved retail bill as its screen shows it: the bill row, its lines with
// the masters' texts, the ids of its posting and stock rows, who it is for
// and who sold it, and the lines and totals the grid and footer show. Every
// value is bound.

#include <QList>
#include <QSqlRecord>
#include <QString>

#include "platform/db.h"
#include "sales/trade/trade_document.h"
#include "sales/trade/trade_store.h"
#include "sales/variants/retail/retail_kinds.h"
#include "sales/variants/retail/retail_totals.h"

namespace sales::retail {

struct RetailSavedBill {
    bool found = false;  // a bill of the screen's kind with at least one line
    QSqlRecord sp;
    QList<trade::SavedLine> lines;
    trade::TradeLinks links;  // its stock, posting and link rows, which an edit keeps
    // The customer (a contact) or the party (an account) shown, and its tag.
    qint32 partyId = 0;
    QString partyCode, partyName;
    // The salesman: 0 with empty texts when the bill has none.
    qint32 salesmanId = 0;
    QString salesmanCode, salesmanName;
    // The counter bill's payment: "CASH", "BANK" or another group type.
    QString payGroupType;
};

// Reads the bill of the screen's kind. An old credit invoice without its
// account in CNTId shows its Act1Id and keeps it there from now on.
RetailSavedBill LoadRetailBill(const RetailProfile& profile, qint32 spId,
                               platform::db::Result* result = nullptr);

// The bill's lines in the document's columns, the entry row last.
void ShowRetailLines(trade::TradeDocument& doc, const RetailSavedBill& bill);

// The footer's boxes from the bill's charges, as saved.
void ShowRetailCharges(trade::TradeDocument& doc, const QSqlRecord& sp);

// Whether the screen shows a saved bill's rounded net as its net with the
// rounding it stored (the counter bill), rather than rounding it again.
inline bool UsesStoredRounding(const RetailProfile& profile) {
    return profile.kind == RetailKind::Counter;
}

// The totals of a shown or copied bill: those of the lines and the saved
// charges; where the bill's stored rounding is taken (the counter bill and
// a copied bill), the rounded net is the net plus that rounding.
RetailTotals ShownRetailTotals(trade::TradeDocument& doc, const RetailProfile& profile,
                               double amtRec, const double* storedRounding);

}  // namespace sales::retail
