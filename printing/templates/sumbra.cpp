/*
 * Prints a counter bill as a roll-width cash bill, with the return taken back on it when one is
 * linked. PrintBillSumbra reads the bill, writes the head, runs the detail body and the foot body,
 * and hands the file over. The detail adds the bill's lines to the running figures in the
 * SumbraBill; the foot completes the net, prints the totals, sets the return against them and ends
 * with the payments. Item, total and return lines go through BodyLine, which counts them and lets
 * a page check step in; the payment lines do not.
 */
#include "printing/templates/sumbra.h"

#include <QString>
#include <cmath>
#include <utility>

#include "core/formatting.h"
#include "platform/environment.h"
#include "platform/text_print.h"
#include "printing/templates/bill_closing.h"
#include "printing/templates/customer_bill.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

QString RetailItemLine(const SumbraBill& print, int serial, const BillLine& line) {
    const QString name = print.coded() ? PadText(13, line.retlCode, AlignLeft) + QLatin1Char(' ') +
                                             PadText(30, line.name, AlignLeft)
                                       : PadText(40, line.name, AlignLeft);
    // The line takes 78 condensed columns, or 82 with codes; TotalLineText and the Net line add up
    // to the same widths, so the quantity, MRP and amount totals stand under their columns.
    return C15 + QLatin1Char(' ') + PadText(3, QString::number(serial), AlignRight) +
           QLatin1Char(' ') + name + QLatin1Char(' ') + Figure(line.qty, 5) + QLatin1Char(' ') +
           Figure(line.mrpRate, 8) + QLatin1Char(' ') + Figure(line.rate, 8) + QLatin1Char(' ') +
           Figure(line.amount(), 8);
}

int NameWidth(const SumbraBill& print) {
    return print.coded() ? 30 : 40;
}

// The settlement of a bill and its return in whole rupees, halves to the
// even neighbour.
double Settlement(double billNet, double returnNet) {
    // nearbyint follows the rounding mode in force, by default to nearest even: 250.50 less 100
    // gives 150, 251.50 less 100 gives 152.
    return std::nearbyint(billNet - returnNet);
}

}  // namespace

void BodyLine(SumbraBill& print, const QString& text) {
    print.line(text);
    // The check runs before the increment, so it sees rows.current still at the line just written.
    if (print.afterBodyLine) print.afterBodyLine(print);
    ++print.rows.current;
}

void WriteRetailLines(SumbraBill& print, const QList<BillLine>& lines, bool billLines) {
    int serial = 1;
    for (const BillLine& line : lines) {
        // A return's lines stay out of the running figures, or they would raise the bill's own
        // totals; their serial starts again at 1.
        if (billLines) AddToTotals(print, line);
        BodyLine(print, RetailItemLine(print, serial++, line));
        for (const QString& piece : NameRest(line.name, NameWidth(print), 40))
            BodyLine(print, C15 + SpcStr(5) + piece);
    }
}

int RetailBodyLines(const SumbraBill& print, const QList<BillLine>& lines) {
    int count = 0;
    // Counts with the same NameWidth and 40 that WriteRetailLines writes with, and the two must
    // change together: three items, one with two further pieces of name, take 5 lines.
    for (const BillLine& line : lines)
        count += 1 + static_cast<int>(NameRest(line.name, NameWidth(print), 40).size());
    return count;
}

db::Result PrintSumbraDetail(SumbraBill& print) {
    print.mrpAmt = 0;
    WriteRetailLines(print, print.bill.lines, true);
    return {};
}

QString TotalLineText(const SumbraBill& print) {
    const bool coded = print.coded();
    return C15 + PadText(coded ? 50 : 39, QStringLiteral("Total : "), AlignRight) +
           Figure(print.totQty, coded ? 5 : 12) + SpcStr(9) + Figure(print.totAmt, 18);
}

void WriteRetailTotals(SumbraBill& print) {
    BodyLine(print, C18 + Rule(48));
    BodyLine(print, TotalLineText(print));
    BodyLine(print, C15 + PadText(print.coded() ? 50 : 46, QStringLiteral("Net   : "), AlignRight) +
                        Figure(print.mrpAmt, 14) + Figure(print.netAmt, 18));
}

db::Result ReadLinkedReturn(const SumbraBill& print, SavedBill* returned, bool* linked) {
    // A LinkId of 0 or less means no return, and returned is then left as it was.
    const auto linkId = static_cast<qint32>(print.bill.amount("LinkId"));
    *linked = linkId > 0;
    if (!*linked) return {};
    bool found = false;
    return ReadSavedBill(linkId, returned, &found);
}

void WriteReturnSection(SumbraBill& print, const SavedBill& returned) {
    BodyLine(print, C18 + Rule(21) + QStringLiteral("Return") + Rule(21));
    // Summed in locals, so print.netAmt remains the bill's own net for the settlement below; it
    // must already hold the bill-level part, which PrintSumbraFoot adds first.
    double returnNet = returned.billLevelNet();
    double returnMrp = 0;
    for (const BillLine& line : returned.lines) {
        returnNet += line.amount();
        returnMrp += line.mrpRate * line.qty;
    }
    WriteRetailLines(print, returned.lines, false);
    BodyLine(print, C18 + Rule(48));
    BodyLine(print,
             C15 + PadText(print.coded() ? 50 : 46, QStringLiteral("Return Amt   : "), AlignRight) +
                 Figure(returnMrp, 14) + Figure(returnNet, 18));
    const double settlement = Settlement(print.netAmt, returnNet);
    // Zero counts as returned: a net of 300 against a return of 450 gives -150 and "To be Returned
    // Rs.", 450 against 300 gives 150 and "To be Taken Rs.".
    const QString label =
        settlement < 1 ? QStringLiteral("To be Returned Rs.") : QStringLiteral("To be Taken Rs.");
    BodyLine(print,
             C18 + SpcStr(6) + PadText(18, label, AlignLeft) + SpcStr(4) + Figure(settlement, 18));
}

db::Result WriteRetailPayments(SumbraBill& print, bool pitchLineWithoutSavings) {
    print.line(C18 + Rule(48));
    if (print.args.savings <= 0 && pitchLineWithoutSavings) print.line(C18);
    WriteSavingsLine(print, 6, QStringLiteral("  "));
    PaymentStyle retail;
    retail.labelWidth = 18;
    retail.amountWidth = 18;
    if (db::Result r = WritePaymentBlock(print, retail); !r) return r;
    if (print.args.format != QLatin1String("44")) WriteRegistrationLines(print);
    return {};
}

db::Result WriteReturnMessages(SumbraBill& print) {
    if (print.bill.amount("LinkId") <= 0) return {};
    print.line(C18);
    return WriteMessageLines(print, 75);
}

db::Result PrintSumbraFoot(SumbraBill& print) {
    print.netAmt += print.bill.billLevelNet();
    WriteRetailTotals(print);
    SavedBill returned;
    bool linked = false;
    if (db::Result r = ReadLinkedReturn(print, &returned, &linked); !r) return r;
    if (linked) WriteReturnSection(print, returned);
    if (db::Result r = WriteRetailPayments(print, false); !r) return r;
    if (db::Result r = WriteReturnMessages(print); !r) return r;
    print.line(C18);
    return {};
}

SumbraBodies CashBillBodies() {
    return {PrintSumbraDetail, PrintSumbraFoot};
}

db::Result PrintSumbraHead(SumbraBill& print) {
    // The read's result is kept until the end, so a failed read still gets a full head and is said
    // afterwards.
    const db::Result read = ReadTitleAndCustomer(&print, SumbraHead::CashBill);
    print.line(C18);
    WriteCashBillTop(print);
    print.line(
        C15 +
        PadText(20, QStringLiteral("Computer - ") + platform::ComputerName().toUpper(), AlignLeft) +
        QLatin1Char(' ') +
        PadText(20, QStringLiteral("User - ") + platform::SystemUserName().toUpper(), AlignLeft));
    print.line(C18);
    WriteCustomerAndColumns(print, SumbraHead::CashBill);
    return read;
}

db::Result PrintBillSumbra(const SumbraArgs& args, const SumbraBodies& bodies) {
    if (!PrintsKind(SumbraKinds(), args.format)) return {};
    SumbraBill print;
    print.args = args;
    print.bodies = bodies;
    bool found = false;
    // Failures are said here and every path returns success, so the caller has nothing left to
    // report.
    if (db::Result r = ReadSumbraBill(&print, &found); !r || !found) {
        SayPrintFailure(r);
        return {};
    }
    ReadMarginsIfAny(&print);
    if (!print.frame.open(QStringLiteral("SumbSal.txt"))) return {};
    WriteTopMargin(print);
    SayPrintFailure(PrintSumbraHead(print));
    SayPrintFailure(RunBody(print.bodies.detail, print));
    SayPrintFailure(RunBody(print.bodies.foot, print));
    WriteBottomMargin(print);
    HandSumbraFile(print, true);
    return {};
}

TextLayout SumbraLayout(SumbraBodies bodies) {
    return [bodies = std::move(bodies)](const LayoutCall& call) {
        return PrintBillSumbra(SumbraArgsOf(call), bodies);
    };
}

}  // namespace printing
