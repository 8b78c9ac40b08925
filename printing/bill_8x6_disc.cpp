/*
 * Prints an invoice with a discount column, or a delivery challan, by running the whole job itself
 * instead of deriving from TextBill. print() checks the kind, reads margins, bill and names, and
 * only then opens the output, so a failed read leaves no text begun. WriteItemBlock then writes
 * the items and calls back into this class for headings and page closings when a page fills. The
 * running figures live in totals_, which the page breaks and the final closing both read. Invoice
 * and challan differ in layout throughout, and invoice() makes that choice from docId_.
 */
#include "printing/bill_8x6_disc.h"

#include <QString>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "printing/bill_8x6_lines.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using namespace bill8x6;  // NOLINT: the shared lines of the 8X6 bills
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

class Bill8X6Disc {
  public:
    db::Result print();

  private:
    // Depends on docId_, which print() sets first; before that it is 0 and the answer is false.
    // Whatever is not kind 7 is laid out as a challan, so a new kind in Bill8X6DiscKinds would be
    // too.
    bool invoice() const { return docId_ == 7; }
    void line(const QString& text = QString()) { frame_.writeLine(text); }
    db::Result readParty();

    QString discColumnHead(const QString& unitCaption, int amountWidth) const;
    QString discAmountLine(const QString& label, double qty, double amount) const;
    QString lastLine() const;
    void invoiceHead(const QString& unitCaption, int amountWidth);
    void challanHead();
    void closePage();
    void itemBlock();
    void invoiceClosing();
    void challanClosing();

    TextPrintFrame frame_;
    SavedBill bill_;
    BillTotals totals_;
    qint16 docId_ = 0;
    QString title_;
    QString party_;
    QString taxCaption_;
};

db::Result Bill8X6Disc::readParty() {
    // A challan takes its party from Act1Id and needs no more, since its title is fixed text and
    // it has no tax line. On an invoice Act1Id gives the title instead, and the party comes from
    // CNTId.
    if (!invoice()) return AccountName(bill_.header.value(QStringLiteral("Act1Id")), &party_);
    if (db::Result r = SalesTitle(bill_.header.value(QStringLiteral("Act1Id")), &title_); !r)
        return r;
    if (db::Result r = AccountName(bill_.header.value(QStringLiteral("CNTId")), &party_); !r)
        return r;
    // GetScalar returns the value itself and reports failure through this result, so it has to be
    // returned for a failed caption read to stop the print.
    db::Result read;
    taxCaption_ = core::TextVal(core::GetScalar(
        db::cnSet, QStringLiteral("Select FldCap2 from CapSet where NewId = ? And DocId = 7"),
        {core::ctx().intNewId}, &read));
    return read;
}

// The columns before the amount take 66, so an amount width of 12 gives a line of 78 and 11 gives
// 77, the width of an invoice item line.
QString Bill8X6Disc::discColumnHead(const QString& unitCaption, int amountWidth) const {
    return C18 + QStringLiteral("  Sr ") + Left(QStringLiteral("PARTICULARS"), 30) +
           QLatin1Char(' ') + Right(QStringLiteral("QTY"), 6) + QLatin1Char(' ') +
           Left(unitCaption, 5) + QLatin1Char(' ') + Right(QStringLiteral("RATE"), 10) +
           QLatin1Char(' ') + Right(QStringLiteral("Disc%"), 5) + QLatin1Char(' ') +
           Right(QStringLiteral("AMOUNT"), amountWidth);
}

// The quantity ends at column 42 (35 + 7), under the item quantities (5 + 30 + 1 + 6). The gap of
// 24 then spans unit, rate and discount, and the amount ends at 78.
QString Bill8X6Disc::discAmountLine(const QString& label, double qty, double amount) const {
    return Right(label, 35) + NumberField(qty, 7, AlignRight) + SpcStr(24) +
           NumberField(amount, 12, AlignRight);
}

// The last line of a closing: the fixed note and, on a bill of more than one
// page, the page number.
QString Bill8X6Disc::lastLine() const {
    // The note is 45 columns wide, like the blanks before the number in closePage, so page numbers
    // stand in one place on all pages of a bill.
    return C15 + ClosingNote() +
           (frame_.page() > 1 ? Right(PageNo(frame_.page()), 57) : QString()) + C18;
}

// The heading of a sales invoice; the first page's column heading says
// "UNIT" over an amount of 12, a further page's "Unit" over one of 11.
void Bill8X6Disc::invoiceHead(const QString& unitCaption, int amountWidth) {
    line((frame_.page() > 1 ? C18 : QString()) + Centred(title_, kWidth));
    line(CompanyNameLine(kWidth));
    line(AddressLine());
    line(BillNumberLine(bill_, QStringLiteral(" Bill No.: ")));
    line(CustomerOrderLine(bill_, party_));
    line(Rule(kRuleWidth));
    line(discColumnHead(unitCaption, amountWidth));
    line(C18 + Rule(kRuleWidth));
}

void Bill8X6Disc::challanHead() {
    line(Centred(QStringLiteral("DELIVERY CHALLAN"), kWidth));
    line(CompanyNameLine(kWidth));
    line(AddressLine());
    line(QStringLiteral(" DC No.: ") + Left(bill_.number(), 15) + QStringLiteral(" Date: ") +
         bill_.date("DocDate", QStringLiteral("dd/MM/yyyy")));
    // BillNumberLine is not used on a challan, as the document is itself the one whose number that
    // line would quote as a reference.
    line(CustomerOrderLine(bill_, party_));
    line(Rule(kRuleWidth));
    line(ColumnHead(QStringLiteral("UNIT")));
    line(C18 + Rule(kRuleWidth));
}

// The lines that close a full page in place of the closing block.
void Bill8X6Disc::closePage() {
    line(C18 + Rule(kRuleWidth));
    // The carried amount is the sum of the line amounts, whereas the closing prints totals_.net;
    // the two need not agree when the bill has charges or discounts of its own.
    if (invoice())
        line(discAmountLine(QStringLiteral(" C/F "), totals_.qty, totals_.lineAmount));
    else
        line(AmountLine(QStringLiteral(" C/F "), totals_.qty, totals_.lineAmount));
    line(Rule(kRuleWidth));
    // With the three lines above and the page number below, this makes 13 lines for an invoice and
    // 10 for a challan, exactly the length of invoiceClosing and challanClosing. The page budget
    // in print() relies on these figures.
    for (int i = 0; i < (invoice() ? 9 : 6); ++i) line();
    line(C15 + SpcStr(45) + Right(PageNo(frame_.page()), 57) + C18);
}

// Gathers the layout that WriteItemBlock works from. nameWidth must agree with the width in the
// item and name lines: 30 on an invoice, which gives up 5 columns for the discount, and 35 in the
// shared challan lines. The callbacks hold this and read totals_ when they are called, so they
// print the figures as they stand at that page break.
void Bill8X6Disc::itemBlock() {
    ItemBlock block;
    block.rule = BreakRule::UnlessNothingRemains;
    if (invoice()) {
        block.nameWidth = 30;
        block.itemLine = [](int serial, const BillLine& item, const QString& name) {
            return QLatin1Char(' ') + Right(QString::number(serial), 3) + QLatin1Char(' ') +
                   Left(name, 30) + QLatin1Char(' ') + NumberField(item.qty, 6, AlignRight) +
                   QLatin1Char(' ') + Left(item.unit, 5) + QLatin1Char(' ') +
                   NumberField(item.rate, 10, AlignRight) + QLatin1Char(' ') +
                   NumberField(item.disc1Rate, 5, AlignRight) + QLatin1Char(' ') +
                   NumberField(item.amount(), 11, AlignRight);
        };
        // Five blanks match the space, serial and space ahead of the name in the item line (1 + 3
        // + 1).
        block.nameLine = [](const QString& piece) { return SpcStr(5) + Left(piece, 30); };
        block.pageBreak.head = [this] { invoiceHead(QStringLiteral("Unit"), 11); };
        block.pageBreak.broughtForward = [this] {
            line(discAmountLine(QStringLiteral(" B/F "), totals_.qty, totals_.lineAmount));
        };
    } else {
        block.nameWidth = 35;
        block.itemLine = ItemLine;
        block.nameLine = NameLine;
        block.pageBreak.head = [this] { challanHead(); };
        block.pageBreak.broughtForward = [this] {
            line(AmountLine(QStringLiteral(" B/F "), totals_.qty, totals_.lineAmount));
        };
    }
    block.pageBreak.carriedForward = [this] { closePage(); };
    WriteItemBlock(frame_, bill_.lines, totals_, block);
}

void Bill8X6Disc::invoiceClosing() {
    const core::WorkingContext& c = core::ctx();
    line(C18 + Rule(kRuleWidth));
    // At this point net is still without tax and rounding, which print() took off. The three
    // amounts that follow use a label width of 66 to end at column 78 like this one.
    line(discAmountLine(QStringLiteral(" Total: "), totals_.qty, totals_.net));
    const double tax = bill_.amount("STaxVal");
    const double roundOff = bill_.amount("RoundUp");
    line(Right(taxCaption_ + QStringLiteral(" : "), 66) + NumberField(tax, 12, AlignRight));
    line(Right(QStringLiteral("Round Off : "), 66) + NumberField(roundOff, 12, AlignRight));
    // Puts back what print() subtracted, so the net amount and the words agree with the bill. With
    // a net of 1060.00, tax of 59.60 and rounding of 0.40, the total prints as 1000.00 and the net
    // amount as 1060.00. It changes totals_, so the closing can run only once for a bill.
    totals_.net += tax + roundOff;
    line(Right(QStringLiteral("Net Amount : "), 66) + NumberField(totals_.net, 12, AlignRight));
    line(Rule(kRuleWidth));
    const QString words = BillWords(totals_.net);
    line(QStringLiteral("  ") + C15 + WordsPiece(words, 0, 100, true));
    // The words are split at 100 characters, and this second line is written even for a short
    // amount, which keeps the closing at its 13 lines.
    line(QStringLiteral("  ") + C15 + WordsPiece(words, 100, 100, false));
    line(QStringLiteral("  ") + C15 +
         Left(QStringLiteral("Destination : ") + bill_.text("Destination"), 40) +
         QStringLiteral("  ") +
         Left(QStringLiteral("Dispatch Through : ") + bill_.text("DispThrough"), 40) +
         QStringLiteral("  Payment Terms: ") + bill_.text("DueDays") + QStringLiteral(" Days"));
    line(C15 + QStringLiteral("  ") + Left(c.strSSTNo, 40));
    line(C15 + QStringLiteral("  ") + Left(c.strCSTNo, 40) + C18 + QLatin1Char(' ') +
         Right(QStringLiteral("For ") + c.strCompName, 50));
    line(C18 + Rule(kRuleWidth));
    line(lastLine());
}

// The net needs no adjustment here: print() left it at the full bill figure for a challan, so the
// total and the words use it directly.
void Bill8X6Disc::challanClosing() {
    const core::WorkingContext& c = core::ctx();
    const QString words = BillWords(totals_.net);
    line(C18 + Rule(kRuleWidth));
    line(AmountLine(TotalLabel(totals_.discount), totals_.qty, totals_.net));
    line(Rule(kRuleWidth));
    line(QStringLiteral("  ") + C15 + WordsPiece(words, 0, 100, true));
    line(QStringLiteral("  ") + C15 + WordsPiece(words, 100, 100, false));
    line(QStringLiteral("  ") + C15 +
         Left(QStringLiteral("Destination : ") + bill_.text("Destination"), 40) +
         QStringLiteral("  ") +
         Left(QStringLiteral("Dispatch Through : ") + bill_.text("DispThrough"), 40) + C18 +
         QStringLiteral("  Receivers Signature"));
    line(C15 + QStringLiteral("  ") + Left(c.strSSTNo, 40));
    line(C15 + QStringLiteral("  ") + Left(c.strCSTNo, 40) + C18 + QLatin1Char(' ') +
         Right(QStringLiteral("For ") + c.strCompName, 50));
    line(C18 + Rule(kRuleWidth));
    line(lastLine());
}

db::Result Bill8X6Disc::print() {
    docId_ = core::ctx().intDocId;
    // A refused kind, missing margins, a missing document and an output that does not open all end
    // with a successful result. Only failed reads reach the caller as errors.
    if (!Bill8X6DiscKinds().contains(docId_)) {
        RefuseDocumentKind(QStringLiteral("16"));
        return {};
    }
    const std::optional<PrintMargins> margins = ReadPrintMargins(docId_);
    if (!margins) return {};
    bool found = false;
    if (db::Result r = ReadBillToPrint(&bill_, &found); !r || !found) return r;
    if (db::Result r = readParty(); !r) return r;
    if (!frame_.open(QStringLiteral("BillDisc8X6.txt"))) return {};
    // The budget is the heading plus the page closing: 8 + 13 lines for an invoice and 8 + 10 for
    // a challan. It has to follow any line added to or taken from either.
    frame_.setBudget(*margins, invoice() ? 21 : 18);
    // This callback serves the first page only. Further pages take their heading from the item
    // block, which does not touch net or discount.
    frame_.beginPage([this] {
        if (invoice())
            invoiceHead(QStringLiteral("UNIT"), 12);
        else
            challanHead();
        // The invoice adds its tax and rounding under the total, after the
        // amount before them is printed.
        totals_.net = bill_.billLevelNet() -
                      (invoice() ? bill_.amount("STaxVal") + bill_.amount("RoundUp") : 0.0);
        totals_.discount = bill_.amount("DiscVal");
    });
    itemBlock();
    if (invoice())
        invoiceClosing();
    else
        challanClosing();
    // Comes after the closing, since the bottom margin belongs below the last line of text.
    EndBill(frame_, margins->bottom);
    return {};
}

}  // namespace

// The list is built on the first call and lasts for the rest of the run, so the returned reference
// stays valid.
const QList<qint16>& Bill8X6DiscKinds() {
    static const QList<qint16> kinds{7, 10, 171};
    return kinds;
}

db::Result PrintBill8X6Disc() {
    Bill8X6Disc bill;
    return bill.print();
}

}  // namespace printing
