/*
 * Turns a retail bill into the text bill that PrintBill99 prints. A bill on screen arrives as a
 * ready view; a saved bill is loaded, shown into a temporary trade document and totalled, which
 * gives the same kind of view. Both then pass through RetailTextBill, so the differences between
 * the screens are applied in one place.
 */
#include "sales/variants/retail/retail_print.h"

#include <QVariant>

#include "core/footer_boxes.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "platform/vb_format.h"
#include "sales/variants/retail/retail_show.h"

namespace sales::retail {

using platform::vb::Val;

// view.doc is read without a test and must be set. The common fields are filled first, and the
// switch then overrides them for the credit invoice and the return.
TextBill RetailTextBill(const RetailProfile& profile, const RetailPrintView& view) {
    TextBill bill;
    bill.docId = profile.lines.docId;
    bill.prefix = view.prefix;
    bill.number = view.number;
    bill.date = view.date;
    bill.custCode = view.partyCode;
    bill.custName = view.partyName;
    bill.nameAsShown = true;
    const trade::TradeDocument& doc = *view.doc;
    double printed = 0;
    for (int row = 1; row < doc.rowCount(); ++row) {  // the entry row is not printed
        bill.lines.append({QString::number(row), doc.cell(row, trade::fName),
                           doc.cell(row, trade::fQty), doc.cell(row, trade::fUnit),
                           doc.num(row, trade::fRate), doc.num(row, trade::fAmount)});
        // Adds up the amounts as they are printed, without line tax; only the return uses the sum.
        printed += bill.lines.last().amount;
    }
    bill.discText = view.discText;
    bill.discVal = Val(view.discText);
    bill.addOthVal = view.addOthVal;
    bill.addOthRmk = view.addOthRmk;
    bill.roundNet = view.roundNet;
    bill.amountInWords = true;
    bill.words = view.words;
    switch (profile.kind) {
        case RetailKind::CashBill:
        case RetailKind::Counter:
            break;
        // With add-other 0 and less-other 25 the narration stands beside 25; with 10 and 25 it
        // stands beside 10; with neither above 0 the value is 0.
        case RetailKind::CreditInvoice:
            // The narration beside the add-other value, else the less-other one.
            bill.docWord.clear();
            bill.addOthRmk = view.narration;
            bill.addOthVal = view.addOthVal > 0    ? view.addOthVal
                             : view.lessOthVal > 0 ? view.lessOthVal
                                                   : 0;
            break;
        // The net is worked out again here: printed amounts of 500 with a discount of 20 give 480,
        // whatever tax the lines carry. Passing it through FmtAmt and Val makes it the value its
        // formatted text reads as.
        case RetailKind::Return:
            bill.fileName = QStringLiteral("SalesRet.txt");
            bill.docIndent = 49;
            bill.docWord.clear();
            bill.secondLine = platform::C18 + QStringLiteral("  Sales Return");
            bill.itemsPerPage = 17;
            bill.lineBeforeTotal = false;
            // The printed amounts less the discount: the line tax is not printed.
            bill.roundNet = Val(core::FmtAmt(bill.discVal > 0 ? printed - bill.discVal : printed));
            break;
    }
    return bill;
}

bool PrintRetailTextBill(const RetailProfile& profile, const RetailPrintView& view) {
    return PrintBill99(RetailTextBill(profile, view));
}

bool PrintSavedRetailBill(const RetailProfile& profile, qint32 spId) {
    const RetailSavedBill bill = LoadRetailBill(profile, spId);
    if (!bill.found) return false;
    trade::TradeDocument doc(profile.lines);
    // Lines and charges have to be in the document before the totals are worked out from it.
    ShowRetailLines(doc, bill);
    ShowRetailCharges(doc, bill.sp);
    const auto v = [&bill](const char* column) { return bill.sp.value(QLatin1String(column)); };
    // RoundUp holds the rounding the save wrote. It is handed on only where the profile uses the
    // stored rounding; a null pointer stands for the other screens.
    const double stored = v("RoundUp").toDouble();
    const RetailTotals totals = ShownRetailTotals(doc, profile, v("AmtRct").toDouble(),
                                                  UsesStoredRounding(profile) ? &stored : nullptr);
    RetailPrintView view;
    view.prefix = v("DocPref").toString();
    view.number = v("DocNo").toString();
    // The first ten characters are the ISO date; a time after them would make the parse fail.
    view.date = QDate::fromString(v("DocDate").toString().left(10), Qt::ISODate);
    view.partyCode = bill.partyCode;
    view.partyName = bill.partyName;
    view.doc = &doc;
    view.discText = doc.footer.text[core::fbDiscVal];
    view.addOthVal = doc.footer.num(core::fbAOVal);
    view.lessOthVal = doc.footer.num(core::fbLOVal);
    // The save puts the add-other remark of the cash and counter bills into TPTName, so it is read
    // back from there.
    view.addOthRmk = v("TPTName").toString();
    view.narration = v("DocRmk").toString();
    view.roundNet = totals.roundNetValue;
    view.words = totals.words;
    return PrintRetailTextBill(profile, view);
}

}  // namespace sales::retail
