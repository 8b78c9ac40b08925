/*
 * Turns a screen bill into the counter's BillToSave and saves it. SaveMrpBill first runs the
 * checks, then settles the customer's account if the posting needs one, and then calls SaveBill
 * with the rules from MrpSaveRules. The callback in those rules does the MRP bill's own writes
 * inside the save's transaction, ending with the points row as pending work. Each stage leaves its
 * result in MrpSaveOutcome, which TellMrpSave reads in the same order to choose the box.
 */
#include "sales/variants/mrp/mrp_save.h"

#include "core/clock.h"
#include "core/context.h"
#include "core/posting_balance.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"
#include "sales/bill_posting.h"
#include "sales/line_amount.h"
#include "sales/pad_fill.h"
#include "sales/variants/mrp/mrp_after_save.h"
#include "sales/variants/mrp/mrp_payment.h"
#include "sales/variants/pos_save.h"

namespace sales::mrp {

namespace db = platform::db;

namespace {

// LoadMrpBill cuts the packed text at the fixed offsets 12, 17 and 27, which are the running sums
// of these widths, so a change here must be made there too.
constexpr int kChequeWidth = 12, kBankWidth = 5, kRcnWidth = 10;

QString blanksAfter(const QString& text, int width) {
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

// The MRP bill keeps no bill-wise record of its customer.
class NoBillWise : public BillWiseStep {
  public:
    // An empty Result counts as success, so the save goes on with nothing written by this step.
    db::Result adjustNew(const BillWiseDoc&) override { return {}; }
    db::Result adjustChanged(const BillWiseDoc&) override { return {}; }
    db::Result remove(const BillWiseDoc&) override { return {}; }
};

BillLine billLineOf(const MrpLine& l, int srNo) {
    BillLine b;
    // Fifteen significant digits keep binary residue out of the text: 0.1 + 0.2 is written as 0.3.
    const auto number = [&b](int col, double value) {
        b.set(col, QString::number(value, 'g', 15));
    };
    b.set(colSrNo, QString::number(srNo));
    b.set(colRetlCode, l.code);
    b.set(colPrdName, l.name);
    b.set(colPrdId, QString::number(l.prdId));
    b.set(colUnitId, QString::number(l.unitId));
    b.set(colTaxType, QString::number(l.taxTypeId));
    number(colQty, l.qty);
    number(colRate, l.price);
    number(colMRP, l.mrp);
    number(colDiscRate, l.discRate);
    number(colDiscVal, l.discVal);
    number(colTaxRate, l.taxRate);
    number(colTaxVal, l.taxVal);
    number(colAmount, l.total);
    // The line's points travel in the commission column of the counter's line.
    number(colCommAmt, l.points);
    return b;
}

void fillPayment(BillPayment& pay, const MrpPayment& p, const MrpSaveFigures& f) {
    pay.cash = p.cash;
    pay.card = p.card;
    pay.cheque = p.cheque;
    pay.giftVoucher = p.giftVoucher;
    pay.clp = p.clp;
    pay.other = p.other;
    // The balance carried in counts only in mode 1, the same test CarriedOn makes for the balance
    // carried out. In another mode both are 0 and the customer's line rests on the cheque alone.
    pay.carried = f.carryMode == 1 ? p.carried : 0;
    pay.carry = CarriedOn(f);
    pay.tender = p.tender;
    pay.returned = f.returned;
    // The card texts get a blank at the end, so they are not empty in the row; the reading back
    // trims it off.
    pay.cardName = p.cardName + QLatin1Char(' ');
    pay.cardNo = p.cardNo + QLatin1Char(' ');
    pay.chequeNo = p.chequeNo;
    pay.bankId = p.bankActId;
}

// The customer's line of the posting stands (the cheque and the balances
// carried) and needs the customer's own account.
bool customerLineStands(const BillToSave& b) {
    // A cheque of 100 and a carry of 50 against 150 carried in come to 0, so no account is needed.
    // Rounding first keeps a tiny residue of the sum from counting as an amount.
    return Round2(b.pay.cheque + b.pay.carry - b.pay.carried) != 0;
}

QString errorText(const db::DbError& e) {
    return e.description + QLatin1Char(' ') + QString::number(e.number) + QLatin1Char(' ') +
           e.source;
}

// The line columns the MRP bill writes as 0 (the expiry date as today) and
// the counter's save leaves unwritten.
db::Result writeLineDefaults(qint32 spId) {
    // One statement covers all lines of the bill. Disc2Rate must stay out of this list, because
    // the reading of a saved bill takes each line's points from it.
    return db::exec(db::cnYear,
                    QStringLiteral("Update SPDet set Pnts = 0, PrdExt6 = 0, ExpDate = ?, WSRate = "
                                   "0, SalesRate = 0, LessRate1 = 0, LessVal1 = 0, AddRate1 = 0, "
                                   "AddVal1 = 0, DRemark = '0', Disc3Rate = 0, Disc3Val = 0, "
                                   "EduRate = 0, EduVal = 0 where SPId = ?"),
                    {platform::vb::StoredDate(core::Today()), spId});
}

void informative(const QString& text) {
    platform::ErrorBox(text, platform::vbInformation, QStringLiteral("Informative message"));
}

void tellFailure(const SaveFailure& failure) {
    const db::DbError& e = failure.error;
    // A refused posting has its own message whatever branch the failure carries, so it is tested
    // before the switch.
    if (core::IsPostingRefused(e)) {
        core::TellPostingRefused(e);
        return;
    }
    const QString title = QStringLiteral("Help message - Save bill after some time");
    switch (failure.branch) {
        case SaveFailure::Conflict:
            platform::ErrorBox(QStringLiteral("Waiing for database. \r") + e.description +
                                   QStringLiteral("\r\rPlease save this bill after some time"),
                               platform::vbInformation, title);
            return;
        case SaveFailure::NoTransaction:
            platform::ErrorBox(QStringLiteral("Data not saved, try saving later on\r\n"),
                               platform::vbInformation, title);
            return;
        case SaveFailure::Other:
            platform::ErrorBox(QStringLiteral("(Saving): ") + errorText(e) +
                                   QStringLiteral("\r\rPlease save this bill after some time."),
                               platform::vbExclamation, QStringLiteral("Informative message"));
            return;
    }
}

}  // namespace

// Sets the switches SaveBill works by and prepares the points row with what is known before the
// save: customer, date, rounded amount, points earned and points paid with.
SaveRules MrpSaveRules(const MrpBill& bill, const MrpSaveFigures& figures) {
    SaveRules rules;
    rules.pointOfSale = true;
    rules.panelPayment = true;
    rules.countsKeys = true;
    rules.stockLinkFirst = true;
    const qint16 newId = core::ctx().intNewId, oldId = core::ctx().intOldId;
    MrpPointsRow points;
    points.cntId = bill.header.cntId;
    points.date = bill.header.date;
    points.billAmt = figures.roundNet;
    points.earned = bill.points.earned;
    points.clp = bill.payment.clp;
    // The points row and the company ids are captured by value, so the callback does not depend on
    // the bill or the context when it runs. It is mutable because it completes its own copy of the
    // row.
    rules.inTransaction = [points, newId, oldId](const SavedKeys& keys,
                                                 core::pending::Pending& pending) mutable {
        // Each step returns its failure at once and the later ones are skipped. The error goes
        // back to SaveBill, which holds the transaction.
        if (const db::Result zero = variants::ZeroUnwrittenColumns(keys.spId); !zero) return zero;
        if (const db::Result lines = writeLineDefaults(keys.spId); !lines) return lines;
        if (const db::Result category = SaveCustCategory(points.cntId, newId, oldId); !category)
            return category;
        // The bill's id, prefix and number are taken from the save's keys, not from the screen, so
        // that the points row names the bill as it was written.
        points.spId = keys.spId;
        points.docPref = keys.docPref;
        points.docNo = keys.docNo;
        return RecordPoints(pending, points, newId, oldId);
    };
    return rules;
}

// Cheque "123456", bank 42 and reference "R7" give "123456" with six blanks, "00042", then "R7"
// with eight blanks: 27 characters before the tail.
QString PackMrpTerms(const QString& chequeNo, qint32 bankActId, const QString& rcnNo,
                     const QString& tail) {
    return blanksAfter(chequeNo, kChequeWidth) +
           PadFill(kBankWidth, QString::number(bankActId), QStringLiteral("0")) +
           blanksAfter(rcnNo, kRcnWidth) + tail;
}

double CarriedOn(const MrpSaveFigures& f) {
    return f.carryMode == 1 ? CarryOn(f.balance, f.change, f.returned) : 0;
}

BillToSave MrpBillToSave(const MrpBill& bill, const MrpSaveFigures& f, qint32 actId) {
    BillToSave b;
    b.docId = kMrpDocId;
    // An spId of 0 marks a bill not saved before; any other value makes this a change of that row.
    // The two flags are always opposites.
    b.newBill = bill.spId == 0;
    b.edited = !b.newBill;
    b.spId = bill.spId;
    b.docPref = bill.header.prefix;
    b.docNo = bill.header.docNo;
    b.docDate = bill.header.date;
    b.actId = actId;
    b.customerId = bill.header.cntId;
    const QDate today = core::Today();
    // These four dates take the day of the save, not the bill's own date.
    b.dcDate = b.poDate = b.dispDocDate = b.delivaryDate = today;
    b.rateTypeText = QStringLiteral("00:00");
    b.docRmk = bill.payment.remark;
    b.aoRmk = bill.footer.aoRemark;
    const MrpFooter& ft = bill.footer;
    b.discRate = ft.discRate;
    b.discVal = ft.discVal;
    b.sTaxRate = ft.sTaxRate;
    b.sTaxVal = ft.sTaxVal;
    b.addOthRate = ft.aoRate;
    b.addOthVal = ft.aoVal;
    b.lessOthRate = ft.loRate;
    b.lessOthVal = ft.loVal;
    b.gross = f.gross;
    b.net = f.net;
    b.roundNet = f.roundNet;
    // Needs the figures as well as the payment, since the carry and the returned amount are held
    // there.
    fillPayment(b.pay, bill.payment, f);
    // The tail is what LoadMrpBill kept from the saved row, so saving a bill again does not lose
    // it.
    b.terms = PackMrpTerms(bill.payment.chequeNo, bill.payment.bankActId, bill.payment.rcnNo,
                           bill.termsTail);
    int srNo = 0;
    // Serials are counted afresh from 1 over the product lines. The reading back orders the lines
    // by this number to match their points.
    for (const MrpLine& line : ProductLines(bill)) b.lines << billLineOf(line, ++srNo);
    return b;
}

// Nothing is written before the checks pass. The account step comes before SaveBill because the
// posting needs the account id in b.actId; its failure ends the save with saved still false.
MrpSaveOutcome SaveMrpBill(const MrpBill& bill, const MrpSaveFigures& figures) {
    MrpSaveOutcome out;
    const core::WorkingContext& c = core::ctx();
    out.refusal = CheckMrpBill(bill, figures, c.intNewId);
    if (out.refusal.refused()) return out;
    BillToSave b = MrpBillToSave(bill, figures, bill.header.partyActId);
    if (customerLineStands(b)) {
        // Replaces the account id taken from the header, and only when the customer's line will be
        // posted.
        b.actId = variants::SetCustAct(
            {bill.header.cntId, bill.header.partyName, bill.header.partyCode, true},
            &out.accountStep);
        if (!out.accountStep) return out;
    }
    NoBillWise billWise;
    const SaveOutcome saved = SaveBill(b, MrpSaveRules(bill, figures), billWise);
    out.saved = saved.saved;
    out.keys = saved.keys;
    out.failure = saved.failure;
    out.pointsStep = saved.afterCommit;
    return out;
}

void TellMrpSave(const MrpSaveOutcome& out) {
    if (out.refusal.refused()) {
        platform::MsgBox(out.refusal.text, platform::vbInformation, out.refusal.title);
        return;
    }
    // Tested before saved, which is false in this case too; the other order would show the save's
    // failure box with an empty failure.
    if (!out.accountStep) {
        informative(QStringLiteral("(Saving) ") + errorText(out.accountStep.error()));
        return;
    }
    if (!out.saved) {
        tellFailure(out.failure);
        return;
    }
    // Reached only for a saved bill, so the text says so. A save that went through whole shows no
    // box.
    if (!out.pointsStep)
        informative(QStringLiteral("(Saving points) ") + errorText(out.pointsStep.error()) +
                    QStringLiteral("\r\rThe bill is saved."));
}

}  // namespace sales::mrp
