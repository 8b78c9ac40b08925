/*
 * Prints one saved bill as a text page 50 columns wide. print() reads the margins, the bill, its
 * party and its message, then opens the text frame and writes heading, item lines and closing
 * block. WriteItemBlock drives the middle part and gets the page-break steps as callbacks into
 * this class. totals_ links the parts: the first heading sets its net and discount, and the carry
 * lines and the closing block read it.
 */
#include "printing/bill_5x6.h"

#include <QSqlQuery>
#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

constexpr int kWidth = 48;      // the columns of the heading
constexpr int kRuleWidth = 50;  // a rule runs the whole paper
// Must equal the number of lines that firstHead() and nextPageHead() write: three company lines
// and six more in each. setBudget() takes this count, so a line added to a heading has to be added
// here.
constexpr int kHeadLines = 9;
// The lines of closing() and likewise of closePage(): six in each, so that either one fits the
// room kept at the foot.
constexpr int kClosingLines = 6;

QString Left(const QString& text, int width) {
    return PadText(width, text, AlignLeft);
}
QString Right(const QString& text, int width) {
    return PadText(width, text, AlignRight);
}
QString Centred(const QString& text, int width) {
    return PadText(width, text, AlignCenter);
}

class Bill5X6 {
  public:
    db::Result print();

  private:
    void line(const QString& text = QString()) { frame_.writeLine(text); }
    db::Result readParty();
    db::Result readMessage();

    QString numberLine() const;
    QString partyLine() const;
    QString columnHead() const;
    QString forwardLine(const QString& label) const;
    void companyLines();
    void firstHead();
    void nextPageHead();
    void closePage();
    void itemBlock();
    void closing();

    TextPrintFrame frame_;
    SavedBill bill_;
    BillTotals totals_;
    QString party_;
    bool hasMessage_ = false;
    QString message_;
};

// A cash or card sale names the way it was paid; other documents their party.
db::Result Bill5X6::readParty() {
    const int group = static_cast<int>(bill_.amount("Grp1Id"));
    // Groups 2 and 3 need no account, so Act1Id is not looked up for them.
    if (group == 2) {
        party_ = QStringLiteral("CASH");
    } else if (group == 3) {
        party_ = QStringLiteral("CARD");
    } else if (db::Result r = AccountName(bill_.header.value(QStringLiteral("Act1Id")), &party_);
               !r) {
        return r;
    }
    // The width of the name column in partyLine().
    party_ = party_.left(23);
    return {};
}

db::Result Bill5X6::readMessage() {
    const core::WorkingContext& c = core::ctx();
    QSqlQuery row;
    if (db::Result r = db::select(db::cnMst,
                                  QStringLiteral("Select Msg from MsgMst where DocId = ? And "
                                                 "NewId = ? Order By MsgMstId"),
                                  {c.intDocId, c.intNewId}, &row);
        !r)
        return r;
    // The first message by MsgMstId is the one printed; further rows are not read.
    hasMessage_ = row.next();
    if (hasMessage_) message_ = core::TextVal(row.value(0));
    return {};
}

QString Bill5X6::numberLine() const {
    // The 24 blanks match the blank and the 23 columns of the party name in partyLine(), so that
    // number and date stand under each other.
    return SpcStr(24) + Left(QStringLiteral("Bill No.: "), 10) + Left(bill_.number(), 15);
}

QString Bill5X6::partyLine() const {
    return QLatin1Char(' ') + Left(party_, 23) + Left(QStringLiteral("Date:"), 10) +
           Left(bill_.date("DocDate", QStringLiteral("dd-MM-yyyy")), 15);
}

QString Bill5X6::columnHead() const {
    // These widths (3, 35, then four of 10 with a blank between) are repeated in the itemLine of
    // itemBlock(); change both together or the heads leave their columns.
    return C18 + QLatin1Char(' ') + C15 + Left(QStringLiteral("Sr "), 3) +
           Left(QStringLiteral("Item Name"), 35) + QLatin1Char(' ') +
           Right(QStringLiteral("Qty"), 10) + QLatin1Char(' ') +
           Right(QStringLiteral("Actual Rt"), 10) + QLatin1Char(' ') +
           Right(QStringLiteral("Rate"), 10) + QLatin1Char(' ') +
           Right(QStringLiteral("Amount"), 10);
}

// Serves both the C/F line that closes a page and the B/F line that opens the next, so the two
// show the same sums as long as totals_ does not change between them.
QString Bill5X6::forwardLine(const QString& label) const {
    return C18 + Right(label, 20) + NumberField(totals_.qty, 7, AlignRight) +
           NumberField(totals_.lineAmount, 21, AlignRight);
}

// Lines 1 to 3 of the heading: the name, the address and the telephone.
void Bill5X6::companyLines() {
    const core::WorkingContext& c = core::ctx();
    line(CompanyNameLine(kWidth));
    line(Centred(c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2 + QStringLiteral(" , ") +
                     c.strCompCity + QStringLiteral(" - ") + c.strCompZip,
                 kWidth));
    line(
        Centred(QStringLiteral("Ph.No.:") + c.strCompPhone + QStringLiteral(", ") + c.strCompBlank2,
                kWidth));
}

void Bill5X6::firstHead() {
    companyLines();
    line();
    line(numberLine());
    line(partyLine());
    line(C18 + Rule(kRuleWidth));
    line(columnHead());
    line(C18 + Rule(kRuleWidth));
    // closing() prints net and discount, so this heading must come before it. nextPageHead()
    // leaves them alone.
    totals_.net = bill_.billLevelNet();
    totals_.discount = bill_.amount("DiscVal");
}

void Bill5X6::nextPageHead() {
    companyLines();
    line(numberLine());
    line(partyLine());
    // The blank line stands below the party here and above the bill number in firstHead(); the
    // count stays at nine.
    line();
    line(Rule(kRuleWidth));
    line(columnHead());
    line(Rule(kRuleWidth));
}

// The lines that close a full page in place of the closing block.
void Bill5X6::closePage() {
    line(forwardLine(QStringLiteral(" C/F ")));
    line();
    line(C18 + Right(PageNo(frame_.page()), 47));
    for (int i = 0; i < 3; ++i) line();
}

void Bill5X6::itemBlock() {
    ItemBlock block;
    // The same 35 as the name column in itemLine, nameLine and columnHead().
    block.nameWidth = 35;
    block.rule = BreakRule::UnlessNothingRemains;
    block.itemLine = [](int serial, const BillLine& item, const QString& name) {
        return C18 + QLatin1Char(' ') + C15 + Left(QString::number(serial), 3) + Left(name, 35) +
               QLatin1Char(' ') +
               NumberField(item.qty, QLatin1Char(' ') + item.unit, 10, AlignRight) +
               QLatin1Char(' ') + NumberField(item.mrpRate, 10, AlignRight) + QLatin1Char(' ') +
               NumberField(item.rate, 10, AlignRight) + QLatin1Char(' ') +
               NumberField(item.amount(), 10, AlignRight);
    };
    block.nameLine = [](const QString& piece) {
        // Three blanks in place of the serial number put the rest of a long name under its
        // beginning.
        return C18 + QLatin1Char(' ') + C15 + SpcStr(3) + Left(piece, 35);
    };
    // The callbacks hold this and write through frame_, the same frame that WriteItemBlock is
    // given, so their lines land between the item lines in order.
    block.pageBreak.carriedForward = [this] { closePage(); };
    block.pageBreak.head = [this] { nextPageHead(); };
    block.pageBreak.broughtForward = [this] { line(forwardLine(QStringLiteral(" B/F "))); };
    WriteItemBlock(frame_, bill_.lines, totals_, block);
}

void Bill5X6::closing() {
    line(C18 + Rule(kRuleWidth));
    // Quantity and discount take 25 columns each, together the 50 of the rule. Without a discount
    // the line is still written, with the quantity alone.
    line(NumberField(totals_.qty, 25, AlignRight) +
         (totals_.discount > 0
              ? Right(QStringLiteral("Discount: ") + core::FmtAmt(totals_.discount, 0), 25)
              : QString()));
    line(QStringLiteral("  ") + Left(QStringLiteral("Amount In Words"), 15) +
         Right(QStringLiteral("Net Amount: ") + core::FmtAmt(totals_.net, 0), 33));
    line(QLatin1Char(' ') + C15 + WordsPiece(BillWords(totals_.net), 0, 80, true));
    // Without a message an empty line goes out, which keeps the block at the six lines of
    // kClosingLines.
    line(hasMessage_ ? QStringLiteral("  ") + C15 + message_.left(80) : QString());
    line(C18 + SpcStr(30) + QStringLiteral("Thanks! Visit Again"));
}

db::Result Bill5X6::print() {
    const std::optional<PrintMargins> margins = ReadPrintMargins(core::ctx().intDocId);
    // Without margins the print ends here with the result of a success, and nothing is written.
    if (!margins) return {};
    bool found = false;
    // Returns the error when the reading failed, and a success when there is simply no bill to
    // print.
    if (db::Result r = ReadBillToPrint(&bill_, &found); !r || !found) return r;
    if (db::Result r = readParty(); !r) return r;
    if (db::Result r = readMessage(); !r) return r;
    // The queries above come before the file is opened, so a failed one returns with no
    // half-written bill behind it.
    if (!frame_.open(QStringLiteral("BillQYT.txt"))) return {};
    // The budget is set before the first page begins and covers heading and closing block
    // together, 9 + 6 = 15 lines.
    frame_.setBudget(*margins, kHeadLines + kClosingLines);
    frame_.beginPage([this] { firstHead(); });
    itemBlock();
    closing();
    EndBill(frame_, margins->bottom);
    return {};
}

}  // namespace

db::Result PrintBill5X6() {
    // A new object for each print: totals, message and frame start fresh and nothing carries over
    // from the bill before.
    Bill5X6 bill;
    return bill.print();
}

}  // namespace printing
