/*
 * Turns a saved bill into the head lines, running totals and printed file that several roll-width
 * layouts share. The caller fills a SumbraBill with format and bodies and reads the bill into it;
 * ReadTitleAndCustomer then derives title and customer, so it has to run before the Write routines
 * that print them. The text functions only build strings, while the Write routines send them
 * through print.line. AddToTotals gathers the figures for the closing routines, and HandSumbraFile
 * comes last because it closes the file.
 */
#include "printing/templates/sumbra_family.h"

#include <QVariant>
#include <algorithm>
#include <optional>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "printing/print_lookups.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C15;
using platform::C18;

namespace {

// Shown by HandSumbraFile for error 53 when its caller asks for advice. The adjoining literals
// form one text, in which only \r starts a new line.
const QString kPrinterHelp = QStringLiteral(
    "Printing of bill failed. Please check following.\r\r"
    "1. Your printer is connected on LPT: and paper is loaded, and it is 'On line'."
    "If your dot matrix printer is connected through USB port then this mode of printing will "
    "not support. For this you have to go throug graphics mode of printing and design your bill "
    "either in text mode or in graphics mode\r"
    "2. Go to printers in control panel and check whether printer can print the test page. If "
    "test print is not prninting then contact your computer hardware engineer.\r"
    "3. If you are using Windows XP or Windows 2000 then please check 'Printer spooling "
    "services' is turned on. This is available in 'Services' in Administrtive tools of control "
    "panel.");

// Centred texts and rules of the cash-bill head share this width so that they line up. The column
// header between the rules follows C15 and is wider, 78 characters in its plain form.
constexpr int kCashBillWidth = 48;

// The error a file the printer cannot find is reported with.
constexpr int kFileNotFound = 53;

// The contact's names, without blanks around them.
db::Result ContactName(const QVariant& cntId, QString* name) {
    // The name is trimmed even after a failed read, and the read's result is handed back unchanged
    // for the caller to deal with.
    const db::Result read = ContactNames(cntId, name);
    *name = name->trimmed();
    return read;
}

QString KindTitle(qint16 kind, SumbraHead head, const QString& format) {
    // Kind 141 is settled before the head is looked at, so no layout or format changes its title.
    if (kind == 141) return QStringLiteral("SALES INVOICE");
    const bool taxInvoice = head == SumbraHead::TaxInvoice || head == SumbraHead::TaxInvoiceNarrow;
    // A return is named as such in the two tax-invoice heads; with another head, kind 142 falls
    // through to the switch and takes that head's title.
    if (kind == 142 && taxInvoice) return QStringLiteral("SALES RETURN");
    switch (head) {
        case SumbraHead::TaxInvoice:
            // Here the format decides for the kinds still left: kind 135 gives TAX INVOICE in
            // format 50 but SALES INVOICE in format 30.
            return format == QLatin1String("50") || format == QLatin1String("53")
                       ? QStringLiteral("TAX INVOICE")
                       : QStringLiteral("SALES INVOICE");
        case SumbraHead::TaxInvoiceNarrow:
            return format == QLatin1String("51") ? QStringLiteral("SLES INVOICE")
                                                 : QStringLiteral("SALES INVOICE");
        case SumbraHead::CashBill:
            return QStringLiteral("CASH BILL");
        case SumbraHead::Paged:
            break;
    }
    return QStringLiteral("SALES INVOICE");
}

// A header field and the blank that parts it from the next.
struct HeaderField {
    const char* text;
    int width;
    int alignment;
};

// Each field costs its width plus one blank. The lead "  Sr" with widths 40, 5, 8, 8 and 8 takes 4
// + 41 + 6 + 9 + 9 + 9 = 78 columns after C15, so a changed width shifts every column to its
// right.
QString HeaderOf(const QString& lead, std::initializer_list<HeaderField> fields) {
    QString header = C15 + lead;
    for (const HeaderField& field : fields)
        header +=
            QLatin1Char(' ') + PadText(field.width, QLatin1String(field.text), field.alignment);
    return header;
}

// The wide header with the bar code before the name.
QString BarCodeLead(int nameWidth) {
    // No blank is added between the two columns; the bar code's 15 columns hold its own gap. With
    // a name width of 28 the lead takes 4 + 15 + 28 = 47 columns.
    return QStringLiteral(" Sr ") + PadText(15, QStringLiteral("Bar code "), AlignLeft) +
           PadText(nameWidth, QStringLiteral("Product Name"), AlignLeft);
}

}  // namespace

SumbraArgs SumbraArgsOf(const LayoutCall& call) {
    // A call without a request takes the figures of a default PrintRequest. The named object keeps
    // the reference valid until the values are copied into the result.
    const PrintRequest none;
    const PrintRequest& request = call.request ? *call.request : none;
    return {call.formatNumber, request.tendered, request.change, request.savings};
}

qint16 SumbraBill::kind() const {
    // Comes from the bill's own DocId, so it means something only once the bill has been read;
    // PrintsKind, which runs earlier, goes by the context instead.
    return static_cast<qint16>(bill.amount("DocId"));
}

QList<qint16> SumbTaxInvKinds() {
    return {135, 141, 142};
}

QList<qint16> SumbraKinds() {
    return {135, 141};
}

bool PrintsKind(const QList<qint16>& kinds, const QString& format) {
    // The test needs no bill, so an entry can refuse a kind before it reads the database or opens
    // a file.
    if (kinds.contains(core::ctx().intDocId)) return true;
    RefuseDocumentKind(format);
    return false;
}

db::Result ReadSumbraBill(SumbraBill* print, bool* found) {
    // A bill that is gone is not a failed result: the caller has to test both the result and found
    // before using the bill.
    if (db::Result r = ReadSavedBill(core::ctx().lngCurTrnId, &print->bill, found); !r) return r;
    if (!*found)
        platform::MsgBox(QStringLiteral("Record is deleted by somebody."), platform::vbCritical,
                         QStringLiteral("Message"));
    return {};
}

void ReadMarginsIfAny(SumbraBill* print) {
    const std::optional<PrintMargins> margins = ReadPrintMargins(core::ctx().intDocId, false);
    // Negative margins count as 0. Without a row the margins already in print stay as they are.
    if (margins) print->margins = {std::max(0, margins->top), std::max(0, margins->bottom), 0};
}

void WriteTopMargin(SumbraBill& print) {
    for (int i = 0; i < print.margins.top; ++i) print.line();
}

void WriteBottomMargin(SumbraBill& print) {
    for (int i = 0; i < print.margins.bottom; ++i) print.line();
}

db::Result ReadTitleAndCustomer(SumbraBill* print, SumbraHead head) {
    // Both the kind and the format steer the choice below, so the bill and the arguments have to
    // be in print by now.
    const qint16 kind = print->kind();
    const bool estimate = (head == SumbraHead::CashBill || head == SumbraHead::Paged) &&
                          print->args.format == QLatin1String("44");
    // The title is set before the name is read, so a failed read still leaves a title to print.
    print->title =
        estimate ? QStringLiteral("ESTIMATE") : KindTitle(kind, head, print->args.format);
    // An estimate of kind 141 skips this branch: format 44 in a cash-bill head takes the contact,
    // while format 68 takes the account.
    if (kind == 141 && !estimate)
        return AccountName(print->bill.header.value(QStringLiteral("Act1Id")), &print->customer);
    return ContactName(print->bill.header.value(QStringLiteral("CNTId")), &print->customer);
}

QString AddressText(int width) {
    const core::WorkingContext& c = core::ctx();
    // The joined text is cut before it is centred and loses its end: parts of 30 and 25 characters
    // make 57 with the comma and blank, so a width of 48 drops the last 9.
    return PadText(width, (c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2).left(width),
                   AlignCenter);
}

QString CityText(bool trimmed) {
    const core::WorkingContext& c = core::ctx();
    const auto part = [trimmed](const QString& text) { return trimmed ? text.trimmed() : text; };
    // The separators are written even around empty parts, and nothing is cut here; fitting the
    // text to a width is left to the caller.
    return part(c.strCompCity) + QStringLiteral(". Ph. ") + part(c.strCompPhone) +
           QStringLiteral(", ") + part(c.strCompBlank2);
}

QString NumberAndDateLine(const SumbraBill& print) {
    // "No.:" counts towards the 20 columns, which leaves 16 characters for the number; a longer
    // one loses its end. The line takes 8 + 20 + 7 + 11 = 46 columns, within the 48 of the cash
    // bills.
    return QStringLiteral("  Cust, ") +
           PadText(20, (QStringLiteral("No.:") + print.bill.number()).left(20), AlignRight) +
           QStringLiteral(" Date: ") + print.bill.date("DocDate", QStringLiteral("dd-MMM-yyyy"));
}

QString CustomerLine(const SumbraBill& print, int width) {
    return SpcStr(5) + PadText(width, print.customer.left(width), AlignLeft);
}

QString ColumnHeader(SumbraHead head, const QString& format) {
    // Formats are compared as exact text, so a new format has to be listed under its head or it
    // gets no column header.
    const auto is = [&format](std::initializer_list<const char*> numbers) {
        for (const char* number : numbers)
            if (format == QLatin1String(number)) return true;
        return false;
    };
    switch (head) {
        case SumbraHead::TaxInvoice:
            if (is({"30", "44", "45", "46", "50", "53"}))
                return HeaderOf(QStringLiteral("  Sr"), {{"Product Name", 32, AlignLeft},
                                                         {"Qty", 5, AlignRight},
                                                         {"MRP ", 8, AlignRight},
                                                         {"Tax ", 8, AlignRight},
                                                         {"Rate  ", 8, AlignRight},
                                                         {"Amount", 8, AlignRight}});
            // The bar code makes this header wider than the plain one: 89 columns after C15
            // against 79.
            if (is({"32"}))
                return HeaderOf(BarCodeLead(28), {{"Qty", 5, AlignRight},
                                                  {"MRP ", 9, AlignRight},
                                                  {"Tax ", 8, AlignRight},
                                                  {"Rate  ", 8, AlignRight},
                                                  {"Amount", 7, AlignRight}});
            return {};
        case SumbraHead::TaxInvoiceNarrow:
            if (is({"51", "54"}))
                return HeaderOf(QStringLiteral(" Sr"), {{"Product Name", 33, AlignLeft},
                                                        {"Qty", 5, AlignRight},
                                                        {"Rate  ", 8, AlignRight},
                                                        {"Amount", 8, AlignRight}});
            return {};
        case SumbraHead::CashBill:
        case SumbraHead::Paged:
            // The two cash-bill heads share their columns and differ in one number: 30 belongs to
            // CashBill, 68 to Paged, and 44, the estimate, to both.
            if (is({head == SumbraHead::CashBill ? "30" : "68", "44"}))
                return HeaderOf(QStringLiteral("  Sr"), {{"Product Name", 40, AlignLeft},
                                                         {"Qty", 5, AlignRight},
                                                         {"MRP ", 8, AlignRight},
                                                         {"Rate  ", 8, AlignRight},
                                                         {"Amount", 8, AlignRight}});
            if (is({"32"}))
                return HeaderOf(BarCodeLead(30), {{"Qty", 5, AlignRight},
                                                  {"MRP ", 9, AlignRight},
                                                  {"Rate  ", 8, AlignRight},
                                                  {"Amount", 7, AlignRight}});
            return {};
    }
    return {};
}

void WriteCashBillTop(SumbraBill& print) {
    print.line(CompanyNameLine(kCashBillWidth));
    print.line(C18 + AddressText(kCashBillWidth));
    // The title two lines below carries no pitch code of its own and relies on the C18 sent here.
    print.line(C18 + PadText(kCashBillWidth, CityText(false), AlignCenter));
    print.line(Rule(kCashBillWidth));
    print.line(PadText(kCashBillWidth, print.title, AlignCenter));
}

void WriteCustomerAndColumns(SumbraBill& print, SumbraHead head) {
    print.line(NumberAndDateLine(print));
    print.line(CustomerLine(print, 45));
    WriteColumnHead(print, head, kCashBillWidth);
}

void WriteColumnHead(SumbraBill& print, SumbraHead head, int rule) {
    print.line(PitchRule(rule));
    const QString header = ColumnHeader(head, print.args.format);
    if (!header.isEmpty()) print.line(header);
    // The C18 at the start of this rule also ends the C15 set by the column header; without it the
    // item lines would begin in the header's pitch.
    print.line(PitchRule(rule));
}

QString PitchRule(int width) {
    return C18 + Rule(width);
}

void AddToTotals(SumbraBill& print, const BillLine& line) {
    // Net and total grow alike here and part later, when the closing adds the bill-level amounts
    // to the net alone. A line of 3 pieces with amount 120 and MRP 50 adds 120 to both, 3 to the
    // quantity and 150 to the MRP value.
    print.netAmt += line.amount();
    print.totAmt += line.amount();
    print.totQty += line.qty;
    print.mrpAmt += line.mrpRate * line.qty;
}

db::Result RunBody(const SumbraBody& body, SumbraBill& print) {
    // Calling an empty std::function would throw, so a body that is not set counts as a success.
    return body ? body(print) : db::Result();
}

bool HandSumbraFile(SumbraBill& print, bool adviseOnMissingPrinter) {
    TextPrintFrame& frame = print.frame;
    // The printer is given the path and not the open file, so buffered text has to be on disk
    // first or the end of the bill would not be printed.
    frame.file().flush();
    const QString printer = GetPrinterName(core::ctx().intNewId);
    const platform::HandOverResult handed =
        platform::HandToPrinter(frame.path(), printer.isEmpty() ? QStringLiteral("LPT1") : printer);
    // Closed on success and failure alike, before any message; nothing can be written to the bill
    // after this call.
    frame.file().close();
    if (handed.ok()) return true;
    const QString message = QStringLiteral("Message");
    // Without a printer the bill stays written: the cashier is told where.
    if (handed.number == platform::kPrinterUnreachable || handed.number == 13)
        platform::ErrorBox(
            QStringLiteral("Network Error.\nNo printer took the bill; it is kept in ") +
                frame.path(),
            platform::vbCritical, message);
    else if (handed.number == platform::kPrinterUnknown)
        platform::ErrorBox(
            QStringLiteral("Invalid Printer Name.\n") + frame.path() + QLatin1Char(' ') + printer,
            platform::vbCritical, message);
    else if (handed.number == kFileNotFound && adviseOnMissingPrinter)
        platform::ErrorBox(kPrinterHelp, platform::vbInformation,
                           QStringLiteral("Please check your printer"));
    else
        SayPrintFailure(db::DbError{handed.number, handed.description});
    return false;
}

}  // namespace printing
