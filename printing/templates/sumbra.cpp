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

// A body line: written, then counted by the paged layout's check.
void BodyLine(SumbraBill& print, const QString& text) {
    print.line(text);
    if (print.afterBodyLine) print.afterBodyLine(print);
}

QString RetailItemLine(const SumbraBill& print, int serial, const BillLine& line) {
    const QString name = print.coded() ? PadText(13, line.retlCode, AlignLeft) + QLatin1Char(' ') +
                                             PadText(30, line.name, AlignLeft)
                                       : PadText(40, line.name, AlignLeft);
    return C15 + QLatin1Char(' ') + PadText(3, QString::number(serial), AlignRight) +
           QLatin1Char(' ') + name + QLatin1Char(' ') + Figure(line.qty, 5) + QLatin1Char(' ') +
           Figure(line.mrpRate, 8) + QLatin1Char(' ') + Figure(line.rate, 8) + QLatin1Char(' ') +
           Figure(line.amount(), 8);
}

// The settlement of a bill and its return in whole rupees, halves to the
// even neighbour.
double Settlement(double billNet, double returnNet) {
    return std::nearbyint(billNet - returnNet);
}

}  // namespace

void WriteRetailLines(SumbraBill& print, const QList<BillLine>& lines, bool billLines) {
    print.rows = {0, static_cast<int>(lines.size())};
    for (const BillLine& line : lines) {
        if (billLines) AddToTotals(print, line);
        BodyLine(print, RetailItemLine(print, print.rows.current + 1, line));
        for (const QString& piece : NameRest(line.name, print.coded() ? 30 : 40, 40))
            BodyLine(print, C15 + SpcStr(5) + piece);
        ++print.rows.current;
    }
}

db::Result PrintSumbraDetail(SumbraBill& print) {
    print.mrpAmt = 0;
    WriteRetailLines(print, print.bill.lines, true);
    return {};
}

void WriteRetailTotals(SumbraBill& print) {
    const bool coded = print.coded();
    print.line(C18 + Rule(48));
    print.line(C15 + PadText(coded ? 50 : 39, QStringLiteral("Total : "), AlignRight) +
               Figure(print.totQty, coded ? 5 : 12) + SpcStr(9) + Figure(print.totAmt, 18));
    print.line(C15 + PadText(coded ? 50 : 46, QStringLiteral("Net   : "), AlignRight) +
               Figure(print.mrpAmt, 14) + Figure(print.netAmt, 18));
}

db::Result WriteLinkedReturn(SumbraBill& print, bool* linked) {
    const auto linkId = static_cast<qint32>(print.bill.amount("LinkId"));
    *linked = linkId > 0;
    if (!*linked) return {};
    print.line(C18 + Rule(21) + QStringLiteral("Return") + Rule(21));
    SavedBill returned;
    bool found = false;
    if (db::Result r = ReadSavedBill(linkId, &returned, &found); !r) return r;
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
    const QString label =
        settlement < 1 ? QStringLiteral("To be Returned Rs.") : QStringLiteral("To be Taken Rs.");
    BodyLine(print,
             C18 + SpcStr(6) + PadText(18, label, AlignLeft) + SpcStr(4) + Figure(settlement, 18));
    return {};
}

db::Result WriteRetailPayments(SumbraBill& print) {
    print.line(C18 + Rule(48));
    WriteSavingsLine(print, 6, QStringLiteral("  "));
    PaymentStyle retail;
    retail.labelWidth = 18;
    retail.amountWidth = 18;
    if (db::Result r = WritePaymentBlock(print, retail); !r) return r;
    if (print.args.format != QLatin1String("44")) WriteRegistrationLines(print);
    return {};
}

db::Result PrintSumbraFoot(SumbraBill& print) {
    print.netAmt += print.bill.billLevelNet();
    WriteRetailTotals(print);
    bool linked = false;
    if (db::Result r = WriteLinkedReturn(print, &linked); !r) return r;
    if (db::Result r = WriteRetailPayments(print); !r) return r;
    if (linked) {
        print.line(C18);
        if (db::Result r = WriteMessageLines(print, 75); !r) return r;
    }
    print.line(C18);
    return {};
}

SumbraBodies CashBillBodies() {
    return {PrintSumbraDetail, PrintSumbraFoot};
}

db::Result PrintSumbraHead(SumbraBill& print) {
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
