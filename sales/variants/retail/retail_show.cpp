/*
 * Rebuilds a saved retail bill for display. LoadRetailBill reads the SP row and its lines from the
 * year connection, then adds the party, the salesman and the payment group from the contact and
 * master data. ShowRetailLines turns those lines into grid rows and ShowRetailCharges fills the
 * footer boxes. ShownRetailTotals calculates from the same document, so it has to run after both.
 * Loading is not purely a read: a credit invoice with no CNTId gets one written to its SP row.
 */
#include "sales/variants/retail/retail_show.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/bill_display.h"
#include "sales/variants/retail/retail_store.h"

namespace sales::retail {

namespace db = platform::db;
using trade::Fig;

namespace {

// When no row comes back the caller gets a null QVariant, which toString turns into empty text, so
// a missing master row leaves a blank on the screen and does not stop the load.
QVariant shownValue(const char* connection, const QString& sql, const QVariantList& values) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(connection), sql, values, &row);
    return row.isEmpty() ? QVariant() : row.first();
}

// Here partyId holds a CNTId, while showAccount puts an ActId in the same field; whoever reads it
// must know the bill's kind to tell which.
void showContact(qint32 cntId, RetailSavedBill* bill) {
    bill->partyId = cntId;
    bill->partyCode =
        shownValue(db::cnCnt, QStringLiteral("Select CNTCode from CNTMst where CNTId = ?"), {cntId})
            .toString();
    bill->partyName = CustomerFullName(cntId);
}

void showAccount(qint32 actId, RetailSavedBill* bill) {
    const trade::AccountText account = trade::AccountOf(actId);
    bill->partyId = actId;
    bill->partyCode = account.code;
    bill->partyName = account.name;
}

// The credit invoice keeps its party's account in CNTId; an old one
// without it shows Act1Id and keeps it there.
qint32 invoiceParty(const QSqlRecord& sp) {
    // A null CNTId converts to 0 and so takes the path to Act1Id.
    const qint32 cnt = sp.value(QStringLiteral("CNTId")).toInt();
    if (cnt > 0) return cnt;
    const qint32 act1 = sp.value(QStringLiteral("Act1Id")).toInt();
    // With CNTId 0 and Act1Id 57 the row gets CNTId 57, so the next load leaves at the check above
    // without writing.
    db::exec(db::cnYear, QStringLiteral("Update SP set CNTId = ? where SPId = ?"),
             {act1, sp.value(QStringLiteral("SPId"))});
    return act1;
}

// The kind decides both the column and the table its id points to: CNTId is a contact for the two
// cash kinds but an account for the credit invoice, and the return uses Act1Id.
void readParty(RetailKind kind, const QSqlRecord& sp, RetailSavedBill* bill) {
    switch (kind) {
        case RetailKind::CashBill:
        case RetailKind::Counter:
            showContact(sp.value(QStringLiteral("CNTId")).toInt(), bill);
            break;
        case RetailKind::CreditInvoice:
            showAccount(invoiceParty(sp), bill);
            break;
        case RetailKind::Return:
            showAccount(sp.value(QStringLiteral("Act1Id")).toInt(), bill);
            break;
    }
}

}  // namespace

// Each early return leaves found false, so a caller tests found before using the rest. A missing
// bill differs from a failed read only through result. DocId is part of the condition, so an SPId
// belonging to another kind of bill is not loaded.
RetailSavedBill LoadRetailBill(const RetailProfile& profile, qint32 spId, db::Result* result) {
    RetailSavedBill bill;
    QSqlQuery q;
    db::Result run =
        db::select(db::cnYear, QStringLiteral("Select * from SP where SPId = ? and DocId = ?"),
                   {spId, profile.lines.docId}, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return bill;
    bill.sp = q.record();
    run = trade::ReadSavedLines(bill.sp, ColOf(profile, trade::fStock) >= 0, &bill.lines);
    db::passOn(result, run);
    // A header row without lines counts as not found, even though sp is already filled by then.
    bill.found = run && !bill.lines.isEmpty();
    if (!bill.found) return bill;
    // The M1 link belongs to the accounts posting and the M2 link to the stock movement; swapping
    // them would make an edit work on the wrong link row.
    const PostingIds ids = ReadPostingIds(spId);
    bill.links.actLinkId = ids.mdlDefM1Id;
    bill.links.file1Id = ids.file1Id;
    bill.links.stkLinkId = ids.mdlDefM2Id;
    bill.links.sf1Id = ids.sf1Id;
    readParty(profile.kind, bill.sp, &bill);
    if (profile.salesman) {
        bill.salesmanId = bill.sp.value(QStringLiteral("SManId")).toInt();  // Null gives 0
        const trade::AccountText salesman = trade::AccountOf(bill.salesmanId);
        bill.salesmanCode = salesman.code;
        bill.salesmanName = salesman.name;
    }
    // Trimmed and put in upper case so that it can be compared with "CASH" and "BANK" however the
    // group master spells them.
    if (profile.pay == PayChoice::CashCardCredit)
        bill.payGroupType = shownValue(db::cnMst,
                                       QStringLiteral("Select ActGrpType from ActGrpMst where "
                                                      "ActGrpId = ?"),
                                       {bill.sp.value(QStringLiteral("Grp1Id"))})
                                .toString()
                                .trimmed()
                                .toUpper();
    return bill;
}

// Replaces whatever lines the document held. Each saved line gets an appended row, whose number is
// the row count straight after appending.
void ShowRetailLines(trade::TradeDocument& doc, const RetailSavedBill& bill) {
    const auto amt = [](double v) { return core::FmtAmt(v); };
    doc.lines.clear();
    for (const trade::SavedLine& saved : bill.lines) {
        doc.appendRow();
        const int row = doc.rowCount();
        const QSqlRecord& d = saved.det;
        const auto num = [&d](const char* column) {
            return d.value(QLatin1String(column)).toDouble();
        };
        // The serial number goes to grid position 0 directly; the other cells are addressed by
        // field and placed through the profile's columns.
        doc.setCellAt(row, 0, d.value(QStringLiteral("SrNo")).toString());
        doc.setCell(row, trade::fCode, d.value(QStringLiteral("RetlCode")).toString());
        doc.setCell(row, trade::fName, saved.prdName);
        doc.setCell(row, trade::fStock, amt(saved.stock));
        doc.setCell(row, trade::fQty, amt(num("Qty")));
        doc.setCell(row, trade::fUnit, saved.unitName);
        doc.setCell(row, trade::fRate, amt(num("Rate")));
        // The amount is worked out again from the saved rate and quantity: 3 at 12.50 shows 37.50.
        doc.setCell(row, trade::fAmount, amt(num("Rate") * num("Qty")));
        doc.setCell(row, trade::fMrp, amt(num("MRPRate")));
        doc.setCell(row, trade::fUnitId, d.value(QStringLiteral("UnitId")).toString());
        doc.setCell(row, trade::fPrdId, d.value(QStringLiteral("PrdId")).toString());
        // A negative column means this screen has no line tax, so the row is complete here and the
        // tax cells below are left out.
        if (doc.profile().col[trade::fTaxName] < 0) continue;
        // The return's line tax: its type is the number PrdExt5 begins with
        // (read whole, so that the types 10 and 11 are not taken for 1).
        const qint32 taxType =
            static_cast<qint32>(platform::vb::Val(d.value(QStringLiteral("PrdExt5")).toString()));
        // A line saved without a type shows none, as it was typed.
        if (taxType > 0) {
            doc.setCell(row, trade::fTaxTypeId, QString::number(taxType));
            doc.setCell(row, trade::fTaxName,
                        trade::LineTaxName(taxType, trade::LineTaxTypes().first().text));
        }
        // The line tax is kept in the Disc2 columns of the saved line, so these two cells are tax
        // figures, not a second discount.
        doc.setCell(row, trade::fTaxRate, amt(num("Disc2Rate")));
        doc.setCell(row, trade::fTaxVal, amt(num("Disc2Val")));
        // Added from the stored numbers, not from the formatted cells: rate 100, quantity 2 and
        // tax 18 give 218.
        doc.setCell(row, trade::fTotal, amt(num("Rate") * num("Qty") + num("Disc2Val")));
    }
    // Stands outside the loop so that the continue above cannot skip it; a bill without lines
    // still ends up with one row.
    doc.appendRow();
}

// The column names stand in the order of the footer boxes, a rate followed by its value, because
// the loop pairs them by index. A reordered box needs the same change here.
void ShowRetailCharges(trade::TradeDocument& doc, const QSqlRecord& sp) {
    const char* const columns[core::kFooterBoxes] = {"DiscRate",    "DiscVal",    "STaxRate",
                                                     "STaxVal",     "AddOthRate", "AddOthVal",
                                                     "LessOthRate", "LessOthVal"};
    core::FooterBoxes& boxes = doc.footer;
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        boxes.text[b] = core::FmtAmt(sp.value(QLatin1String(columns[b])).toDouble());
        // Taken from the box after its text is set, so last holds the figure as formatted and not
        // the raw database value.
        boxes.last[b] = boxes.num(b);
    }
    boxes.editBox = core::kDocumentShown;
}

RetailTotals ShownRetailTotals(trade::TradeDocument& doc, const RetailProfile& profile,
                               double amtRec, const double* storedRounding) {
    RetailTotals t = CalcRetailTotals(doc, profile, amtRec, core::ctx().intNewId);
    if (storedRounding)
        SetRoundedNet(t, profile, platform::vb::Val(t.net) + *storedRounding, amtRec);
    return t;
}

}  // namespace sales::retail
