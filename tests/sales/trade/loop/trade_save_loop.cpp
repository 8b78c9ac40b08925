// Saves trade documents in a loop through the save function, as the trade
// screens would: a credit invoice with the four components and rounding
// (kept on account bill-wise), a cash invoice, a sales return with its four
// journal vouchers, a delivery challan and a quotation with two terms, and
// round again. Each document saved is printed as "saved <SPId> <DocId>
// <DocNo>" once it is committed. The tests kill it at random points.
//
// trade_save_loop <program folder> <company> <year> <documents> <prefix>
//                 <party> <product> <product>

#include <QPushButton>
#include <QStringList>

#include "core/clock.h"
#include "core/context.h"
#include "core/footer_boxes.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "sales/trade/trade_save.h"
#include "support/save_loop.h"

namespace {

using namespace sales::trade;

struct Masters {
    qint32 party = 0, first = 0, second = 0;
};

QString amt(double value) {
    return QString::number(value, 'f', 2);
}

void addLine(TradeDocument& doc, qint32 prdId, double qty, double rate) {
    const int row = doc.rowCount();
    doc.setCell(row, fQty, amt(qty));
    doc.setCell(row, fUnitId, QStringLiteral("1"));
    doc.setCell(row, fRate, amt(rate));
    doc.setCell(row, fAmount, amt(qty * rate));
    doc.setCell(row, fTotal, amt(qty * rate));
    doc.setCell(row, fPrdId, QString::number(prdId));
    doc.appendRow();
}

// Two lines of 300.30 in all; the invoice and the return carry the four
// components (the invoice rounded from 308.50 to 309).
TradeDocument documentOf(TradeKind kind, const Masters& m) {
    TradeDocument doc(kind);
    addLine(doc, m.first, 1, 100.30);
    addLine(doc, m.second, 4, 50);
    doc.totals.gross = amt(300.30);
    doc.totals.net = amt(300.30);
    if (kind == TradeKind::Invoice || kind == TradeKind::Return) {
        doc.footer.text[core::fbDiscVal] = amt(10.30);
        doc.footer.text[core::fbSTaxVal] = amt(14.50);
        doc.footer.text[core::fbAOVal] = amt(6);
        doc.footer.text[core::fbLOVal] = amt(2);
        const bool rounds = kind == TradeKind::Invoice;
        doc.totals.net = amt(rounds ? 309 : 308.50);
        doc.totals.round = amt(rounds ? 0.50 : 0);
    }
    return doc;
}

TradeKind kindOf(int i) {
    switch (i % 5) {
        case 0:
        case 1:
            return TradeKind::Invoice;
        case 2:
            return TradeKind::Return;
        case 3:
            return TradeKind::Challan;
        default:
            return TradeKind::Quotation;
    }
}

void answerBillWise() {
    // Each credit invoice stays on account.
    account_masters::FrmBilAdjDoc::setResponder(
        [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose->click(); });
}

int saveInALoop(const testing_support::SaveLoop& loop) {
    testing_support::SetTestYearDates();
    core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
    answerBillWise();
    const Masters masters{loop.id(6), loop.id(7), loop.id(8)};
    for (int i = 0; i < loop.count; ++i) {
        const TradeDocument doc = documentOf(kindOf(i), masters);
        TradeSaveRequest request;
        request.doc = &doc;
        request.header.docPrefix = loop.prefix;
        request.header.docNo = 1;  // taken: the next free number
        request.header.docDate = QDate(2024, 6, 15);
        request.header.dueDate = QDate(2024, 6, 15);
        request.header.partyId = masters.party;
        request.header.cash = i % 5 == 1;
        request.header.narration = QStringLiteral("Mr. D'Souza's document %1").arg(i);
        if (doc.kind() == TradeKind::Quotation)
            request.terms = {{1, QStringLiteral("30 days")}, {2, QStringLiteral("Ex godown")}};
        const TradeSaveOutcome out = SaveTradeDoc(request);
        if (out.result)
            testing_support::ReportSaved({out.spId, doc.profile().docId, out.docNo});
        else
            testing_support::ReportFailed(out.result.error().description);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return testing_support::RunSaveLoop(
        argc, argv, 9, "trade_save_loop folder company year documents prefix party product product",
        saveInALoop);
}
