/*
 * Prints one saved retail bill as a text file laid out for pre-printed stationery. print() reads
 * the margins, the bill and the contact first, so that a failed read or an absent bill ends before
 * the print file is opened; then it writes the heading, the items and the closing block. read()
 * sets the totals of the whole bill, which the side column and the foot of a broken page need
 * early, while items() grows the running figures for the carried-forward lines. Heading, foot and
 * margins must together write as many lines as the budget given to the frame.
 */
#include "printing/retail_bill_22.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <algorithm>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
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
using platform::C18;

namespace {

constexpr int kHeadAndFoot = 18;  // 9 heading lines and 9 closing or page-break lines
// The first piece shares its line with the figures, further pieces have a line of their own: a
// name of 120 characters takes three body lines, 45 + 50 + 25.
constexpr int kFirstNamePiece = 45;
constexpr int kNamePiece = 50;

struct RetailLine {
    QString name;
    double qty = 0;
    double rate = 0;
    double amount = 0;  // Qty x Rate - Disc1Val + Disc2Val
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

// The rows come over cnYear and the product names over cnMst, so each row makes a lookup of its
// own. After a failure the lines read so far stay in the list, so check the result before using
// it.
db::Result ReadLines(qint32 spId, QList<RetailLine>* lines) {
    QSqlQuery rows;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select PrdId, Qty, Rate, Disc1Val, Disc2Val from "
                                                 "SPDet where SPId = ? Order By SPDetId"),
                                  {spId}, &rows);
        !r)
        return r;
    while (rows.next()) {
        RetailLine line;
        db::Result read;
        line.name = TextVal(
            core::GetScalar(db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"),
                            {rows.value(0)}, &read));
        if (!read) return read;
        line.qty = NumVal(rows.value(1));
        line.rate = NumVal(rows.value(2));
        // With Qty 2, Rate 50, Disc1Val 10 and Disc2Val 5 the amount is 100 - 10 + 5 = 95.
        line.amount = line.qty * line.rate - NumVal(rows.value(3)) + NumVal(rows.value(4));
        lines->append(line);
    }
    // next() returns false at the end of the rows but also when a fetch fails, so the end is
    // checked before the list counts as complete.
    if (const db::Result ended = db::readEnd(rows); !ended) return ended;
    return {};
}

// The text is assigned even when the lookup fails; callers look at the result first.
db::Result ContactText(const QString& sql, const QVariant& cntId, QString* text) {
    db::Result read;
    *text = TextVal(core::GetScalar(db::cnCnt, sql, {cntId}, &read));
    return read;
}

class RetailBill22 {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { frame_.writeLine(text); }
    void marginLines(int count) {
        for (int i = 0; i < count; ++i) line(C18);
    }
    db::Result read(bool* found);
    int bodyLines() const { return frame_.bodyLinesPerPage(); }
    QString sideNote() const;
    void heading();
    QString forwardLine(const QString& label) const;
    void breakPage();
    // Whether the page is full; breaks it unless the item block ends here.
    bool pageCheck(bool rowFollows, bool nameGoesOn);
    void items();
    void closing();

    TextPrintFrame frame_;
    SavedBill bill_;
    // Kept apart from bill_.lines, whose amount() leaves out Disc2Val.
    QList<RetailLine> lines_;
    PrintMargins margins_;
    QString customer_;
    QString customerCode_;
    QString date_;
    // Totals of the whole bill, complete once read() returns and unchanged while printing.
    double billQty_ = 0;
    double net_ = 0;
    // Sums up to and including the item being printed; at closing() they cover all lines.
    double runQty_ = 0;
    double runAmount_ = 0;
};

// Adds to billQty_ and net_ without resetting them, so it must run once per object.
db::Result RetailBill22::read(bool* found) {
    if (db::Result r = ReadSavedBill(core::ctx().lngCurTrnId, &bill_, found); !r || !*found)
        return r;
    if (db::Result r = ReadLines(core::ctx().lngCurTrnId, &lines_); !r) return r;
    const QVariant cntId = bill_.header.value(QStringLiteral("CNTId"));
    // The name's parts are joined as they are, blanks and all; a part never
    // written counts as empty.
    if (db::Result r = ContactText(QStringLiteral("Select Coalesce(FName, '') || ' ' || "
                                                  "Coalesce(MName, '') || ' ' || Coalesce(LName, "
                                                  "'') from CNTMst where CNTId = ?"),
                                   cntId, &customer_);
        !r)
        return r;
    if (db::Result r = ContactText(QStringLiteral("Select CNTCode from CNTMst where CNTId = ?"),
                                   cntId, &customerCode_);
        !r)
        return r;
    for (const RetailLine& each : lines_) {
        billQty_ += each.qty;
        net_ += each.amount;
    }
    // Lines worth 500 with DiscVal 20, STaxVal 10 and the other bill-level amounts 0 give a net of
    // 490.
    net_ += bill_.billLevelNet();
    date_ = bill_.date("DocDate", QStringLiteral("dd-MM-yyyy"));
    return {};
}

// The side column of the second and the ninth body line of a page.
QString RetailBill22::sideNote() const {
    // bodyCount() is the number of body lines already counted, so 1 means the second line is being
    // built. Fetch the note before countBodyLines() for that line.
    const QString lead = C14 + C15 + SpcStr(15);
    if (frame_.bodyCount() == 1) return lead + bill_.number();
    if (frame_.bodyCount() == 8) return lead + core::FmtAmt(billQty_, 0);
    return {};
}

// Writes nine lines whatever the data, since pieces past the end of the name still take their
// line. A name of 40 characters splits into 17, 17 and 6; what lies beyond 51 is not printed.
void RetailBill22::heading() {
    const QString indent = SpcStr(10);
    line(indent + Left(customer_.mid(0, 17), 17));
    line(indent + Left(customer_.mid(17, 17), 17));
    line(indent + Left(customer_.mid(34, 17), 17));
    line(indent + date_);
    line(indent + customerCode_);
    line(indent + Left(bill_.number(), 17));
    line(SpcStr(67) + C14 + C15 + date_);
    line(frame_.page() == 1 ? C18 : QString());
    line();
}

// C/F and B/F of one break show the same figures, because nothing is added to the running sums
// between them.
QString RetailBill22::forwardLine(const QString& label) const {
    return C15 + SpcStr(5) + Right(label + core::FmtAmt(runQty_, 0), 10) + SpcStr(2) + SpcStr(50) +
           QLatin1Char(' ') + Right(label, 13) + QLatin1Char(' ') + Figure(runAmount_, 18);
}

// Hands the frame the parts of a page change as callbacks. The carried-forward part writes 1 + 1 +
// 6 lines and the page number one more: nine, the same as closing() before its margin.
void RetailBill22::breakPage() {
    TextPrintFrame::PageBreak pieces;
    pieces.carriedForward = [this] {
        line(forwardLine(QStringLiteral("C/F ")));
        line(C15 + SpcStr(100) + C14 + C15 + SpcStr(8) + core::FmtAmt(net_, 0));
        for (int i = 0; i < 6; ++i) line();
    };
    pieces.pageNumber = [this] { line(C15 + Right(PageNo(frame_.page()), 98)); };
    pieces.toFoot = [this] { marginLines(margins_.bottom); };
    pieces.head = [this] {
        marginLines(margins_.top);
        heading();
    };
    pieces.broughtForward = [this] { line(forwardLine(QStringLiteral("B/F "))); };
    frame_.breakPage(pieces);
}

// True tells items() to stop: the body is full and nothing is left to print. The test is for
// equality, so it has to follow each counted line, or a full page could be passed unnoticed.
bool RetailBill22::pageCheck(bool rowFollows, bool nameGoesOn) {
    if (frame_.bodyCount() != bodyLines()) return false;
    if (!rowFollows && !nameGoesOn) return true;
    breakPage();
    return false;
}

void RetailBill22::items() {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const RetailLine& item = lines_[i];
        const bool rowFollows = i + 1 < lines_.size();
        // Added before the line is written, so a break inside a long name already carries this
        // item forward.
        runAmount_ += item.amount;
        runQty_ += item.qty;
        line(C15 + SpcStr(3) + Figure(item.qty, 7) + SpcStr(2) +
             Left(item.name.left(kFirstNamePiece), kFirstNamePiece) + QLatin1Char(' ') +
             Figure(item.rate, 13) + QLatin1Char(' ') + Figure(item.amount, 18) + sideNote());
        frame_.countBodyLines();
        QString rest = item.name.mid(kFirstNamePiece);
        if (pageCheck(rowFollows, !rest.isEmpty())) return;
        while (!rest.isEmpty()) {
            line(C15 + SpcStr(17) + Left(rest.left(kNamePiece), kNamePiece));
            rest = rest.mid(kNamePiece);
            frame_.countBodyLines();
            if (pageCheck(rowFollows, !rest.isEmpty())) return;
        }
    }
    // Pads a short body so the closing block lands at its fixed place; a bill without lines gets a
    // blank body. The 90 blanks equal an item line (3+7+2+45+1+13+1+18), which keeps the side
    // column aligned.
    while (frame_.bodyCount() < bodyLines()) {
        line(C15 + SpcStr(90) + sideNote());
        frame_.countBodyLines();
    }
}

void RetailBill22::closing() {
    const QString words = BillWords(net_);
    // A value of 0 or less gives an empty text, yet the caller still writes the line, so the block
    // keeps its height.
    const auto optional = [](const QString& label, double value) {
        return value > 0 ? Right(label, 15) + Figure(value, 18) : QString();
    };
    line(C15 + SpcStr(6) + Left(words.mid(0, 60), 60) +
         (words.size() > 60 ? QStringLiteral("_") : QStringLiteral(" ")) + SpcStr(5) +
         Figure(runAmount_, 18) + C14 + C15 + SpcStr(12) + core::FmtAmt(net_, 0));
    const double discount = bill_.amount("DiscVal");
    // With a discount the words give up 15 places, so that 5 + 57 + 10 + 18 again ends at column
    // 90.
    if (discount > 0)
        line(C15 + SpcStr(5) + Left(words.mid(60, 57), 57) + Right(QStringLiteral("Disc : "), 10) +
             Figure(discount, 18));
    else
        line(C15 + SpcStr(5) + Left(words.mid(60, 72), 72));
    line(C15 + SpcStr(57) + optional(QStringLiteral("STax : "), bill_.amount("STaxVal")));
    line(SpcStr(57) + optional(QStringLiteral("Add Other : "), bill_.amount("AddOthVal")));
    line(SpcStr(57) + optional(QStringLiteral("Less Other : "), bill_.amount("LessOthVal")));
    line();
    line();
    line(SpcStr(72) + Figure(net_, 18));
    line(C15 + Right(frame_.page() > 1 ? PageNo(frame_.page()) : QString(), 98));
    marginLines(margins_.bottom);
}

db::Result RetailBill22::print() {
    std::optional<PrintMargins> margins = ReadPrintMargins(core::ctx().intDocId);
    if (!margins) return {};
    // Margins count only when above 0.
    margins_.top = std::max(0, margins->top);
    margins_.bottom = std::max(0, margins->bottom);
    bool found = false;
    if (db::Result r = read(&found); !r) return r;
    if (!found) {
        SayBillNotFound();
        return {};
    }
    if (!frame_.open(QStringLiteral("RetlWulo.txt"))) return {};
    // The margins are written by the layout itself (C18 lines), so the frame
    // counts them among the fixed lines only.
    frame_.setBudget(PrintMargins{}, margins_.top + margins_.bottom + kHeadAndFoot);
    frame_.beginPage([this] {
        marginLines(margins_.top);
        heading();
    });
    items();
    closing();
    frame_.finish();
    return {};
}

}  // namespace

db::Result PrintBillRetlJXV() {
    // A new object for each print starts the sums at zero.
    RetailBill22 bill;
    return bill.print();
}

}  // namespace printing
