/*
 * Reads a saved bill with its people, message and linked return into one CustomerBill, then writes
 * it page by page with the pieces a template supplies. ReadTemplateBill comes first,
 * OpenTemplateFile next and WriteTemplate last. The running figures in CustomerBill tie the steps
 * together: reading seeds net and discount, WriteRows moves them with each row, and the foot and
 * carry lines print what they have reached. A CustomerBill therefore serves one print, and lines
 * that show final totals must be built after WriteBillList.
 */
#include "printing/templates/customer_bill.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

constexpr int kBillWordsWidth = 80;

// The text is assigned before the status is returned, so a caller must test the result before it
// uses the text.
db::Result Scalar(const char* cn, const QString& sql, const QVariant& id, QString* text) {
    db::Result read;
    *text = core::TextVal(core::GetScalar(QLatin1String(cn), sql, {id}, &read));
    return read;
}

// Case and outer blanks do not count, so " cash " gives CASH MEMO. Whatever is neither CASH nor
// BANK, an empty type included, becomes CREDIT MEMO.
QString MemoTitle(const QString& groupType) {
    const QString type = groupType.trimmed().toUpper();
    if (type == QLatin1String("CASH")) return QStringLiteral("CASH MEMO");
    if (type == QLatin1String("BANK")) return QStringLiteral("CARD MEMO");
    return QStringLiteral("CREDIT MEMO");
}

// The reads run one after another and the first failure ends them, leaving the later fields unset.
// Contact data comes from the cnCnt connection, the group type from cnMst.
db::Result ReadPeople(CustomerBill* print) {
    const SavedBill& bill = print->bill;
    if (db::Result r = Scalar(db::cnCnt,
                              QStringLiteral("Select FName || ' ' || MName || ' ' || LName from "
                                             "CNTMst where CNTId = ?"),
                              bill.header.value(QStringLiteral("CNTId")), &print->customer);
        !r)
        return r;
    QString groupType;
    if (db::Result r =
            Scalar(db::cnMst, QStringLiteral("Select ActGrpType from ActGrpMst where ActGrpId = ?"),
                   bill.header.value(QStringLiteral("Grp1Id")), &groupType);
        !r)
        return r;
    print->memoTitle = MemoTitle(groupType);
    if (db::Result r =
            Scalar(db::cnCnt, QStringLiteral("Select CNTCode from CNTMst where CNTId = ?"),
                   bill.header.value(QStringLiteral("CNTId")), &print->customerCode);
        !r)
        return r;
    return AccountName(bill.header.value(QStringLiteral("SManId")), &print->salesman);
}

db::Result ReadMessage(CustomerBill* print) {
    const core::WorkingContext& c = core::ctx();
    QSqlQuery row;
    if (db::Result r = db::select(db::cnMst,
                                  QStringLiteral("Select Msg from MsgMst where DocId = ? And "
                                                 "NewId = ? Order By MsgMstId"),
                                  {c.intDocId, c.intNewId}, &row);
        !r)
        return r;
    // Only the first message by MsgMstId is used. The flag records that a row exists, apart from
    // whether its text is blank.
    print->hasMessage = row.next();
    if (print->hasMessage) print->message = core::TextVal(row.value(0));
    return {};
}

// The linked return; a link to a document that is gone prints no return.
db::Result ReadLinkedReturn(CustomerBill* print) {
    // A LinkId of 0 means no linked return, and hasReturn then keeps its initial false.
    const qint32 linkId = static_cast<qint32>(print->bill.amount("LinkId"));
    if (linkId == 0) return {};
    return ReadSavedBill(linkId, &print->returned, &print->hasReturn);
}

// Writes one document's rows; a page breaks before anything more is written
// on a full body.
void WriteRows(CustomerBill& print, const BillList& list, const QList<BillLine>& rows,
               bool returnRows) {
    TextPrintFrame& frame = print.frame;
    // Equality is enough because WriteRows counts one line at a time and checks before going on;
    // counting several at once here could step past the limit.
    const auto full = [&frame] { return frame.bodyCount() == frame.bodyLinesPerPage(); };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const BillLine& row = rows[i];
        const double value = returnRows ? ReturnLineValue(row) : list.saleValue(row);
        // Return rows lower the amounts but leave runQty and discount alone, so the printed
        // quantity and discount cover the sale rows only. Sale rows do not touch gross, which
        // WriteBillList sets once they are all written.
        if (returnRows) {
            print.net -= value;
            print.runAmount -= value;
            print.gross -= value;
        } else {
            print.net += value;
            print.runAmount += value;
            print.runQty += row.qty;
            print.discount += row.disc1Val;
        }
        frame.writeLine(
            list.itemLine(static_cast<int>(i + 1), row, row.name.left(list.nameWidth), value));
        frame.countBodyLines();
        // A pieceWidth of 0 must be replaced, or the loop below would never shorten the rest. With
        // both widths 43, a name of 100 characters takes three lines: 43, 43 and 14.
        const int pieceWidth = list.pieceWidth > 0 ? list.pieceWidth : list.nameWidth;
        for (QString rest = row.name.mid(list.nameWidth); !rest.isEmpty();
             rest = rest.mid(pieceWidth)) {
            if (full()) list.breakPage();
            frame.writeLine(list.nameLine(rest.left(pieceWidth)));
            frame.countBodyLines();
        }
        // No break follows the last row, so a list that just fills the body does not open an empty
        // page.
        if (full() && i + 1 < rows.size()) list.breakPage();
    }
}

}  // namespace

// Leaves out the line values, so net can start from this sum and have each row added without
// counting anything twice. Additions of 60.50 with a DiscVal of 20 and a LessOthVal of 10 give
// 30.50.
double FooterAdjustment(const SavedBill& bill) {
    return bill.amount("TOTVal") + bill.amount("STaxVal") + bill.amount("SurVal") +
           bill.amount("AddOthVal") + bill.amount("RoundUp") - bill.amount("DiscVal") -
           bill.amount("LessOthVal");
}

// Quantity 2 at 100 with a first discount of 20 and a second of 5 gives 200 - 20 + 5 = 185;
// ReturnLineValue gives 180 for the same row.
double SaleLineValue(const BillLine& line) {
    return line.qty * line.rate - line.disc1Val + line.disc2Val;
}

double ReturnLineValue(const BillLine& line) {
    return line.qty * line.rate - line.disc1Val;
}

bool ReadTemplateMargins(CustomerBill* print) {
    const std::optional<PrintMargins> margins = ReadPrintMargins(core::ctx().intDocId);
    if (!margins) return false;
    // Top and bottom are raised to 0 if negative; left is passed on as read.
    print->margins = {std::max(0, margins->top), std::max(0, margins->bottom), margins->left};
    return true;
}

db::Result ReadCustomerBill(CustomerBill* print, bool* found,
                            const std::function<void()>& sayMissing) {
    if (db::Result r = ReadSavedBill(core::ctx().lngCurTrnId, &print->bill, found); !r) return r;
    // A missing bill is not a failure: the result is good and only found tells the caller to stop.
    if (!*found) {
        sayMissing();
        return {};
    }
    if (db::Result r = ReadPeople(print); !r) return r;
    if (db::Result r = ReadMessage(print); !r) return r;
    if (db::Result r = ReadLinkedReturn(print); !r) return r;
    print->discRate = print->bill.amount("DiscRate");
    // Starts at the bill's own discount; WriteRows then adds the first discount of each sale row.
    print->discount = print->bill.amount("DiscVal");
    print->net = FooterAdjustment(print->bill);
    return {};
}

QString TextLeft(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}

QString TextRight(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}

db::Result ReadTemplateBill(CustomerBill* print, bool* ready,
                            const std::function<void()>& sayMissing) {
    *ready = false;
    // Without margins the bill is not read at all, and ready stays false with a good result.
    // Callers test the result before ready, because ready stands for the bill having been found,
    // and a later read can still fail.
    if (!ReadTemplateMargins(print)) return {};
    return ReadCustomerBill(print, ready, sayMissing);
}

QString Figure(double value, int width) {
    return NumberField(value, width, AlignRight);
}

// The fields add up to 83 condensed columns. The name starts after 2 + 3 + 1 = 6 columns, the
// indent StandardNamePiece uses, so both must change together.
QString StandardItemLine(int serial, const BillLine& line, const QString& piece, double value) {
    return C15 + SpcStr(2) + PadText(3, QLatin1Char(' ') + QString::number(serial), AlignRight) +
           QLatin1Char(' ') + PadText(kStandardNameWidth, piece, AlignLeft) + QLatin1Char(' ') +
           Figure(line.qty, 8) + QLatin1Char(' ') + Figure(line.rate, 11) + QLatin1Char(' ') +
           Figure(value, 12);
}

QString StandardNamePiece(const QString& piece) {
    return C15 + SpcStr(6) + PadText(kStandardNameWidth, piece, AlignLeft);
}

// Must write exactly two lines, because WriteBillList counts two for any returnTitle.
void WriteStandardReturnTitle(CustomerBill& print) {
    print.frame.writeLine(C18 + PadText(50, Rule(20), AlignCenter));
    print.frame.writeLine(PadText(50, QStringLiteral("    Sales Return    "), AlignCenter));
}

void WriteBillList(CustomerBill& print, const BillList& list) {
    TextPrintFrame& frame = print.frame;
    WriteRows(print, list, print.bill.lines, false);
    // Taken before the return lowers runAmount, so gross starts as the plain sum of the sale rows.
    print.gross = print.runAmount;
    // A template without a returnTitle leaves the return out of the figures as well as off the
    // paper.
    if (print.hasReturn && list.returnTitle) {
        const double returnAdjustment = FooterAdjustment(print.returned);
        print.net -= returnAdjustment;
        print.gross -= returnAdjustment;
        if (frame.bodyCount() >= frame.bodyLinesPerPage() - 2) {
            frame.fillBody();
            list.breakPage();
        }
        list.returnTitle();
        frame.countBodyLines(2);
        WriteRows(print, list, print.returned.lines, true);
    }
    while (frame.bodyCount() < frame.bodyLinesPerPage()) {
        frame.writeLine(list.fillLine ? list.fillLine(frame.bodyCount()) : QString());
        frame.countBodyLines();
    }
}

QString WordsLine(const CustomerBill& print, int line) {
    const QString words = BillWords(print.net);
    return SpcStr(2) + C15 +
           (line == 0 ? WordsPiece(words, 0, kBillWordsWidth, true)
                      : WordsPiece(words, kBillWordsWidth, kBillWordsWidth, false));
}

// The blank line when there is no message keeps the foot's line count the same.
QString MessageLine(const CustomerBill& print) {
    return print.hasMessage ? SpcStr(2) + C15 + print.message.left(kBillWordsWidth) : QString();
}

QString TotalGrossLine(const CustomerBill& print) {
    return C18 + SpcStr(12) + TextRight(QStringLiteral("Total Gross: "), 15) + SpcStr(9) +
           Figure(print.gross, 13);
}

// The rate's 7 columns and " %" fill the 9 blanks of TotalGrossLine, so both amounts end in column
// 49.
QString DiscountLine(const CustomerBill& print) {
    return C18 + SpcStr(12) + TextRight(QStringLiteral("Discount: "), 15) +
           TextRight(QString::number(print.discRate), 7) + QStringLiteral(" %") +
           Figure(print.discount, 13);
}

QString TotalLine(const CustomerBill& print) {
    return SpcStr(12) + TextRight(QStringLiteral("Total: "), 15) + Figure(print.runQty, 7) +
           platform::C14 + C15 + Figure(print.net, 13);
}

// The label's 27 columns equal the 12 + 15 in front of the quantity in TotalLine, which puts both
// quantities in the same place.
QString ForwardLine(const CustomerBill& print, const QString& label) {
    return TextRight(label, 27) + Figure(print.runQty, 7) + Figure(print.runAmount, 15);
}

bool OpenTemplateFile(CustomerBill& print, const QString& fileName, int headAndFootLines,
                      int pageLines) {
    if (!print.frame.open(fileName)) return false;
    print.frame.setBudget(print.margins, headAndFootLines, pageLines);
    return true;
}

void WriteTemplate(CustomerBill& print, const std::function<void()>& head, const BillList& list,
                   const std::function<void()>& foot) {
    print.frame.beginPage(head);
    WriteBillList(print, list);
    // The foot is a callback run after the list, since net, gross and discount are final only
    // then.
    foot();
    EndBill(print.frame, print.margins.bottom);
}

}  // namespace printing
