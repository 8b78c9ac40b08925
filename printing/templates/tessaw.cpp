#include "printing/templates/tessaw.h"

#include <QString>
#include <utility>

#include "core/formatting.h"
#include "platform/text_print.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C18;

namespace {

// The head's 8 lines and the foot's 6.
constexpr int kTessawHeadAndFootLines = 14;

}  // namespace

db::Result PrintTessawHead(TessawBill& p) {
    p.lineCount = 0;
    p.lineNo = 0;
    for (int i = 0; i < p.margins.top; ++i) p.line();
    const db::Result read = ContactNames(p.bill.header.value(QStringLiteral("CNTId")), &p.customer);
    const QString indent = p.margin() + SpcStr(7);
    p.line(indent + PadText(15, p.customer, AlignLeft));
    p.line();
    p.line(indent + PadText(20, p.bill.date("DocDate", QStringLiteral("dd-MM-yyyy")), AlignLeft));
    p.line(indent + PadText(15, p.bill.text("DocPref"), AlignLeft));
    p.line(indent + PadText(15, p.bill.text("DocNo"), AlignLeft));
    for (int i = 0; i < 3; ++i) p.line();
    return read;
}

void PrintTessawPageBreak(TessawBill& p) {
    for (int i = 0; i < 4; ++i) p.line(C18);
    p.line(C18 + p.margin() + SpcStr(54) + PadText(10, QStringLiteral("P.T.O."), AlignRight));
    for (int i = 0; i < p.margins.bottom; ++i) p.line(C18);
    SayPageBreakFailure(PrintTessawHead(p));
}

db::Result PrintBillTessaw(const TessawBody& body) {
    TessawBill p;
    bool ready = false;
    if (db::Result r = ReadLeftMarginBill(&p, kTessawHeadAndFootLines, &ready); !r || !ready)
        return r;
    if (!OpenPreprintedFile(p.frame, QStringLiteral("Tessaw.txt"))) return {};
    SayPrintFailure(PrintTessawHead(p));
    if (body) SayPrintFailure(body(p));
    p.frame.finish();
    return {};
}

TextLayout TessawLayout(TessawBody body) {
    return [body = std::move(body)](const LayoutCall&) { return PrintBillTessaw(body); };
}

}  // namespace printing
