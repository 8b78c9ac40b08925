/*
 * Prints a counter bill as one run of 40-column lines. CashMemo::print() takes the kind and the
 * bill from the working context, and read() loads the header, items, party, points and messages
 * and adds up the totals. Only then is the output opened, and head(), items() and foot() write
 * from those members without touching the database again. The totals are added to and not reset,
 * so one CashMemo object serves one print.
 */
#include "printing/cash_memo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTime>
#include <algorithm>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::NumVal;
using core::SpcStr;
using core::TextVal;
using platform::C14;
using platform::C15;

namespace {

constexpr int kWidth = 40;
constexpr qint16 kCashBill = 135;
constexpr qint16 kCreditInvoice = 141;
constexpr qint16 kSalesReturn = 142;

struct MemoLine {
    QString code;  // the retail code
    QString name;
    QString unit;
    double qty = 0;
    double rate = 0;
    double disc1Rate = 0;
    double discount = 0;  // Disc1Val + Disc2Val
    double tax = 0;       // STVal
    // The line after both of its discounts, with the tax left out: 3 at 100 with a discount of 30
    // gives 270.
    double amount() const { return qty * rate - discount; }
};

QString Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}
QString Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}
QString Figure(double value, int width) {
    return NumberField(value, width, AlignRight);
}
// A number in its shortest decimal form (3, 12.5).
QString Plain(double value) {
    // Fifteen significant digits hide the rounding noise of binary sums: 0.1 + 0.2 prints as 0.3.
    return QString::number(value, 'g', 15);
}
// The quantity and the unit in the quantity column; a quantity wider than
// the column shows stars rather than a cut figure.
QString QuantityField(const MemoLine& item) {
    // Only the number decides on the stars, not the unit: "12" with "PCS" makes the six characters
    // "12 PCS" and is padded to 7, while the eight digits of 12345678 give seven stars.
    const QString number = Plain(item.qty);
    if (number.size() > 7) return core::RepStr(QStringLiteral("*"), 7);
    return Right(number + QLatin1Char(' ') + item.unit, 7);
}

// Fetches one text by id from the given database. The text is assigned before the caller sees the
// result, so it counts only when the returned result is good.
db::Result MasterText(const QString& cn, const QString& sql, const QVariant& id, QString* text) {
    db::Result read;
    *text = TextVal(core::GetScalar(cn, sql, {id}, &read));
    return read;
}

// Appends the bill's items in the order of SPDetId, each with its unit and product name looked up
// in the master database. The first failed lookup ends the read and is returned, with the earlier
// items left in the list.
db::Result ReadLines(qint32 spId, QList<MemoLine>* lines) {
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select PrdId, Qty, UnitId, Rate, Disc1Rate, "
                                                 "Disc1Val, Disc2Val, STVal, RetlCode from SPDet "
                                                 "where SPId = ? Order By SPDetId"),
                                  {spId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        MemoLine line;
        if (db::Result r = MasterText(
                db::cnMst, QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"),
                rows.value(2), &line.unit);
            !r)
            return r;
        if (db::Result r =
                MasterText(db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"),
                           rows.value(0), &line.name);
            !r)
            return r;
        line.qty = NumVal(rows.value(1));
        line.rate = NumVal(rows.value(3));
        line.disc1Rate = NumVal(rows.value(4));
        line.discount = NumVal(rows.value(5)) + NumVal(rows.value(6));
        line.tax = NumVal(rows.value(7));
        line.code = TextVal(rows.value(8));
        lines->append(line);
    }
    // The loop above ends in the same way after the last row and after a failed fetch; this check
    // keeps a broken read from passing as a shorter bill.
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

class CashMemo {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { frame_.writeLine(text); }
    void blankLines(int count) {
        for (int i = 0; i < count; ++i) line();
    }
    db::Result read(bool* found);
    db::Result readParty();
    db::Result readMessages();
    void head();
    void items();
    void foot();
    void payments();
    void inPieces(QString text);

    TextPrintFrame frame_;
    SavedBill bill_;
    QList<MemoLine> lines_;
    QStringList messages_;
    PrintMargins margins_;
    // Set first in print(); readParty(), head() and foot() choose their source and labels by it.
    qint16 docId_ = 0;
    QString partyCode_;
    QString partyName_;
    double points_ = 0;
    // Sum of the item amounts, already less the items' own discounts; printed as SUBTOTAL.
    double lineTotal_ = 0;
    // The item amounts together with the bill-level net; printed as TOTAL.
    double net_ = 0;
    double qtyTotal_ = 0;
    double discountTotal_ = 0;
    double taxTotal_ = 0;
};

// Needs docId_ and the loaded header. A cash bill names its customer by CNTId in the contact
// database, the other kinds by the account in Act1Id.
db::Result CashMemo::readParty() {
    if (docId_ == kCashBill) {
        const QVariant cntId = bill_.header.value(QStringLiteral("CNTId"));
        if (db::Result r =
                MasterText(db::cnCnt, QStringLiteral("Select CNTCode from CNTMst where CNTId = ?"),
                           cntId, &partyCode_);
            !r)
            return r;
        // Coalesce is needed because a single null part would make the whole joined name null.
        // Trim takes only the outer blanks, so an empty middle name leaves two blanks between
        // first and last name.
        return MasterText(db::cnCnt,
                          QStringLiteral("Select Trim(Coalesce(FName, '') || ' ' || "
                                         "Coalesce(MName, '') || ' ' || Coalesce(LName, '')) from "
                                         "CNTMst where CNTId = ?"),
                          cntId, &partyName_);
    }
    const QVariant actId = bill_.header.value(QStringLiteral("Act1Id"));
    if (db::Result r =
            MasterText(db::cnMst, QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"),
                       actId, &partyCode_);
        !r)
        return r;
    return AccountName(actId, &partyName_);
}

// The company's messages 1 to 5, whatever kind of document they were
// written for.
db::Result CashMemo::readMessages() {
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnMst,
                                  QStringLiteral("Select Msg from MsgMst where MsgMstId < 6 And "
                                                 "NewId = ? Order By MsgMstId"),
                                  {core::ctx().intNewId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        const QString message = TextVal(rows.value(0));
        // An empty message is dropped here, since foot() puts a blank line before each one it
        // prints.
        if (!message.isEmpty()) messages_ << message;
    }
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

// Loads everything the print needs. The header comes first because readParty() and the totals use
// it; for a bill that is gone the result is good and *found is false, so the caller must test
// both.
db::Result CashMemo::read(bool* found) {
    const core::WorkingContext& c = core::ctx();
    if (db::Result r = ReadSavedBill(c.lngCurTrnId, &bill_, found); !r || !*found) return r;
    if (db::Result r = ReadLines(c.lngCurTrnId, &lines_); !r) return r;
    if (db::Result r = readParty(); !r) return r;
    db::Result read;
    // Looked up for every kind of bill, though foot() prints points on a cash bill only.
    points_ = NumVal(core::GetScalar(db::cnCnt,
                                     QStringLiteral("Select PntsEarned from SchmPnt where NewId = "
                                                    "? And OldId = ? And SPId = ?"),
                                     {c.intNewId, c.intOldId, c.lngCurTrnId}, &read));
    if (!read) return read;
    if (db::Result r = readMessages(); !r) return r;
    // The net starts from the bill-level part and the loop adds the items: amounts of 270 and 130
    // with a bill-level net of -20 give a net of 380 beside a line total of 400.
    net_ = bill_.billLevelNet();
    // Gathers the bill's discount and the items' discounts for display only. With 20 on the bill
    // and 30 on the items the foot shows 50, but the 30 has already been taken from SUBTOTAL, so
    // the printed figures are not meant to be subtracted from one another.
    discountTotal_ = bill_.amount("DiscVal");
    for (const MemoLine& item : lines_) {
        lineTotal_ += item.amount();
        net_ += item.amount();
        qtyTotal_ += item.qty;
        discountTotal_ += item.discount;
        taxTotal_ += item.tax;
    }
    return {};
}

// Writes the top margin, the company's lines, the bill's number and date, the party and the column
// heading. C14 and C15 stay outside the padded text, so that padding counts only the characters of
// the 40 columns.
void CashMemo::head() {
    const core::WorkingContext& c = core::ctx();
    const auto centred = [](const QString& text) { return PadText(kWidth, text, AlignCenter); };
    blankLines(margins_.top);
    line(C15 + SpcStr(10) + C14 + c.strCompName);
    line();
    // The joined address is cut to the width before it is centred, so a long one loses its end.
    line(C15 + centred((c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2).left(kWidth)));
    line(C15 + centred(c.strCompCity + QStringLiteral(", ") + c.strCompZip +
                       QStringLiteral(". Ph: ") + c.strCompPhone));
    line(C15 + centred(docId_ == kSalesReturn ? QStringLiteral("SALES RETURN")
                                              : QStringLiteral("RETAIL INVOICE")));
    line(C15 + QStringLiteral("C.S.T No: ") + c.strCSTNo);
    line(C15 + QStringLiteral("B.S.T No: ") + c.strSSTNo);
    line();
    // The last case stands for the sales return, as print() refuses kinds outside CashMemoKinds()
    // before it gets here.
    const QString label = docId_ == kCashBill        ? QStringLiteral("Cash Memo  ")
                          : docId_ == kCreditInvoice ? QStringLiteral("Invoice No. ")
                                                     : QStringLiteral("No. ");
    line(C15 + Right(label + bill_.number(), kWidth));
    line(C15 + Right(bill_.date("DocDate", QStringLiteral("dd/MMM/yyyy")), kWidth));
    // This is the time of printing, not of the sale, so a reprint shows a different one.
    line(C15 + Right(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), kWidth));
    line(C15 + partyCode_);
    line(C15 + partyName_);
    line();
    line(C15 + Rule(kWidth));
    // The columns with their gaps fill the paper exactly: 14 + 1 + 7 + 1 + 8 + 1 + 8 = 40. items()
    // uses the same widths, so change both together.
    line(C15 + Left(QStringLiteral("ITEM"), 14) + QLatin1Char(' ') +
         Right(QStringLiteral("QTY"), 7) + QLatin1Char(' ') + Right(QStringLiteral("RATE"), 8) +
         QLatin1Char(' ') + Right(QStringLiteral("AMOUNT"), 8));
    line(C15 + Rule(kWidth));
}

void CashMemo::items() {
    for (const MemoLine& item : lines_) {
        const QString code = C15 + Left(item.code, 14) + QLatin1Char(' ');
        // The percentage alone picks the layout. An item with a discount value but no Disc1Rate
        // prints in the plain form, its amount still reduced.
        const bool discounted = item.disc1Rate > 0;
        // A discounted item shows its full rate first and the figures after discount below the
        // name. For 3 at 100 with 10 percent and a Disc1Val of 30, the first line has 100 and the
        // last one 10, the quantity 3, the rate 90 and the amount 270. A Disc2Val of 5 would lower
        // the amount to 265 but leave the rate at 90.
        if (discounted)
            line(code + SpcStr(8) + Figure(item.rate, 8));
        else
            line(code + QuantityField(item) + QLatin1Char(' ') + Figure(item.rate, 8) +
                 QLatin1Char(' ') + Figure(item.amount(), 8));
        if (!item.name.isEmpty()) line(Left(item.name.left(25), 25));
        if (discounted)
            line(C15 + Left(core::FmtAmt(item.disc1Rate, 0), 14) + QLatin1Char(' ') +
                 QuantityField(item) + QLatin1Char(' ') +
                 Figure(item.rate - item.rate * item.disc1Rate / 100, 8) + QLatin1Char(' ') +
                 Figure(item.amount(), 8));
    }
}

// Remarks and messages: pieces of 40 characters as long as the rest holds
// more than blanks.
void CashMemo::inPieces(QString text) {
    // Line breaks become blanks before the cutting, as a break inside a piece would split the
    // printed line.
    QString rest = CrLfToSpace(text);
    // A text of 85 characters prints as 40, 40 and 5. Each round removes 40 characters, so the
    // loop ends, and trailing blanks add no empty line.
    while (!rest.trimmed().isEmpty()) {
        line(Left(rest.left(kWidth), kWidth));
        rest = rest.mid(kWidth);
    }
}

void CashMemo::payments() {
    // Prints a mode only when its amount is above zero and reports whether it did, so that a card,
    // cheque or points reference never stands without its payment.
    const auto mode = [this](const QString& label, const char* column) {
        const double paid = bill_.amount(column);
        if (paid > 0) line(C15 + label + Plain(paid));
        return paid > 0;
    };
    // One field carries two references by position: the first 12 characters go under the cheque,
    // and 10 characters from offset 17 go under CLP.
    const QString terms = bill_.text("TermsDelevary");
    line(C15 + QStringLiteral("Mode of payment"));
    mode(QStringLiteral("Cash          : "), "PayCash");
    if (mode(QStringLiteral("Card          : "), "PayCard"))
        line(C15 + QStringLiteral("  ") + bill_.text("CardNo") + QLatin1Char(' ') +
             bill_.text("CardName"));
    if (mode(QStringLiteral("Cheque        : "), "PayCheque"))
        line(C15 + QStringLiteral("  ") + terms.left(12));
    mode(QStringLiteral("Gift Voucher  : "), "PayGV");
    if (mode(QStringLiteral("CLP           : "), "SPPntsVal"))
        line(C15 + QStringLiteral("  ") + terms.mid(17, 10));
    mode(QStringLiteral("Other         : "), "PayOther");
}

// Writes the totals, payments, remarks, messages and bottom margin from the members that read()
// filled. A sales return differs only in the labels of its other deductions and additions.
void CashMemo::foot() {
    const bool isReturn = docId_ == kSalesReturn;
    const double lessOther = bill_.amount("LessOthVal");
    const double addOther = bill_.amount("AddOthVal");
    // Nine for the label, the colon and nine for the figure make a block of 19 columns.
    const auto amount = [](const QString& label, double value) {
        return Left(label, 9) + QLatin1Char(':') + Figure(value, 9);
    };
    line(C15 + Rule(kWidth));
    // 10 and 11 columns before the 19 of the amount block bring the line to 40, with the figure at
    // the right edge.
    line(C15 + Left(Plain(qtyTotal_) + QStringLiteral(" Unit(s)"), 10) + SpcStr(11) +
         amount(QStringLiteral("SUBTOTAL"), lineTotal_));
    if (discountTotal_ > 0 || lessOther > 0) {
        QString discounts = C15;
        if (discountTotal_ > 0)
            discounts += amount(QStringLiteral("Discount"), discountTotal_) + QStringLiteral("  ");
        if (lessOther > 0)
            discounts += amount(
                isReturn ? QStringLiteral("Less Othr") : QStringLiteral("Schm Disc"), lessOther);
        line(discounts);
    }
    // The charge takes 19 columns and two blanks; with no charge 21 blanks stand in for it, which
    // keeps TOTAL in the right half.
    const QString added = addOther > 0 ? amount(isReturn ? QStringLiteral("Add Other")
                                                         : bill_.text("TPTName").left(9),
                                                addOther) +
                                             QStringLiteral("  ")
                                       : SpcStr(21);
    line(C15 + added + Right(QStringLiteral("TOTAL"), 9) + QLatin1Char(':') + Figure(net_, 9));
    if (bill_.amount("STaxVal") > 0)
        line(C15 + QStringLiteral("Sales Tax:") + Right(Plain(bill_.amount("STaxVal")), 9));
    if (docId_ == kCashBill && points_ > 0)
        line(C15 + Left(QStringLiteral("Points"), 9) + QLatin1Char(':') + Right(Plain(points_), 9));
    line();
    // This figure is the sum of the items' STVal, whereas the Sales Tax line above shows the
    // bill's own STaxVal.
    if (taxTotal_ > 0) line(C15 + QStringLiteral("Tax           : ") + Plain(taxTotal_));
    line();
    payments();
    const QString remarks = bill_.text("DocRmk");
    if (!remarks.trimmed().isEmpty()) {
        line();
        line(C15 + QStringLiteral("Remarks: "));
        inPieces(remarks);
    }
    for (const QString& message : messages_) {
        line();
        inPieces(message);
    }
    blankLines(margins_.bottom);
}

// Runs the checks in a fixed order: margins, the bill, then its kind. All of them and all reads
// come before the file is opened, so a refusal or a failed read writes nothing. A refusal returns
// a good result; only database errors go back to the caller.
db::Result CashMemo::print() {
    docId_ = core::ctx().intDocId;
    std::optional<PrintMargins> margins = ReadPrintMargins(docId_);
    if (!margins) return {};
    // Negative margins count as zero. Only the top and bottom ones are taken over.
    margins_.top = std::max(0, margins->top);
    margins_.bottom = std::max(0, margins->bottom);
    bool found = false;
    if (db::Result r = read(&found); !r) return r;
    if (!found) {
        platform::MsgBox(QStringLiteral("Record not found for printing."), platform::vbInformation,
                         QStringLiteral("Message"));
        return {};
    }
    if (!CashMemoKinds().contains(docId_)) {
        RefuseDocumentKind(QStringLiteral("28"));
        return {};
    }
    if (!frame_.open(QStringLiteral("CntsPrint.txt"))) return {};
    head();
    items();
    foot();
    frame_.finish();
    return {};
}

}  // namespace

// The list is built on the first call and lives as long as the program, so the reference can be
// kept. The general document print also uses it to recognise counter bills: a kind added here
// loses its terms of delivery there.
const QList<qint16>& CashMemoKinds() {
    static const QList<qint16> kinds{kCashBill, kCreditInvoice, kSalesReturn};
    return kinds;
}

db::Result PrintBillCnts() {
    CashMemo memo;
    return memo.print();
}

}  // namespace printing
