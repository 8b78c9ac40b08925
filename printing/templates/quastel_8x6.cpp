#include "printing/templates/quastel_8x6.h"

#include <QString>
#include <utility>

#include "core/formatting.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;

namespace {

// The head's 6 lines and the foot's 2.
constexpr int kQuastelHeadAndFootLines = 8;
constexpr int kQuastelWordsWidth = 35;

QString KindText(qint16 kind) {
    return kind == 135 ? QStringLiteral("CASH") : QStringLiteral("CREDIT");
}

}  // namespace

db::Result PrintQuastelHead(QuastelBill& p) {
    p.lineCount = 0;
    p.lineNo = 0;
    for (int i = 0; i < p.margins.top; ++i) p.line();
    db::Result read = ContactNames(p.bill.header.value(QStringLiteral("CNTId")), &p.customer);
    if (read) read = AccountName(p.bill.header.value(QStringLiteral("SManId")), &p.salesman);
    const QString indent = p.margin() + SpcStr(27);
    p.line(indent + PadText(15, p.customer, AlignLeft));
    p.line(indent + PadText(15, p.bill.number(), AlignLeft) +
           PadText(10, KindText(static_cast<qint16>(p.bill.amount("DocId"))), AlignLeft));
    p.line();
    p.line(indent + PadText(20, p.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")), AlignLeft));
    p.line(indent + PadText(15, p.salesman.left(15), AlignLeft));
    p.line();
    return read;
}

void PrintQuastelFoot(QuastelBill& p) {
    if (p.bodyDone) {
        const QString words = AmountInWords(p.billAmt, 0);
        const QString amount = core::FmtAmt(p.billAmt);
        p.line(p.margin() + SpcStr(29) +
               PadText(kQuastelWordsWidth, words.left(kQuastelWordsWidth), AlignRight) +
               QLatin1Char(' ') + SpcStr(6) + PadText(10, amount, AlignRight));
        p.line(p.margin() + SpcStr(7) + PadText(14, amount, AlignLeft) +
               (words.size() > kQuastelWordsWidth
                    ? QLatin1Char(' ') + SpcStr(7) +
                          PadText(50, words.mid(kQuastelWordsWidth, 50), AlignLeft)
                    : QString()));
    } else {
        p.line(p.margin() + SpcStr(54) + PadText(10, QStringLiteral("P.T.O."), AlignRight));
        p.line();
    }
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
}

void PrintQuastelPageBreak(QuastelBill& p, bool moreToCome) {
    ++p.lineCount;
    if (p.lineCount != p.bodyLines() || !moreToCome) return;
    PrintQuastelFoot(p);
    SayPageBreakFailure(PrintQuastelHead(p));
}

db::Result PrintBillQuastel8X6(const QuastelBody& body) {
    QuastelBill p;
    bool ready = false;
    if (db::Result r = ReadLeftMarginBill(&p, kQuastelHeadAndFootLines, &ready); !r || !ready)
        return r;
    if (!OpenPreprintedFile(p.frame, QStringLiteral("Quastel.txt"))) return {};
    SayPrintFailure(PrintQuastelHead(p));
    if (body) SayPrintFailure(body(p));
    PrintQuastelFoot(p);
    p.frame.finish();
    return {};
}

TextLayout Quastel8X6Layout(QuastelBody body) {
    return [body = std::move(body)](const LayoutCall&) { return PrintBillQuastel8X6(body); };
}

}  // namespace printing
