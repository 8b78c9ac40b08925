#pragma once
// What one shop's three roll-width counter bill layouts share ("SumbSal.txt":
// the tax invoice in its wide and narrow forms, the cash bill or estimate, and
// the cash bill in pages of 48 lines): one print's state, the pieces of their
// heads (company, address, title, number, customer, column header), the
// stationery margins, and the hand-over of the file with the shop's own
// advice when the printer cannot be reached.
//
// The item lines and closing blocks of these layouts are handed in by whoever
// registers the layouts (SumbraBodies), so that a layout prints only with its
// whole bill: a format whose bodies are not there stays unregistered and the
// catalogue says it is not available.

#include <QList>
#include <QString>
#include <functional>

#include "platform/db.h"
#include "printing/format_catalogue.h"
#include "printing/print_frame.h"
#include "printing/standard_bill.h"
#include "printing/templates/bill_closing.h"

namespace printing {

// What the calling screen hands the layout: the format number as chosen, and
// the tender, change and customer savings of the bill.
struct SumbraArgs {
    QString format;
    double tender = 0;
    double change = 0;
    double savings = 0;
};

// The arguments from the catalogue's call.
SumbraArgs SumbraArgsOf(const LayoutCall& call);

// The rows an item-line routine walks, as the page check of the 48-line
// layout sees them: the row being written and how many there are.
struct DetailRows {
    int current = 0;
    int count = 0;
    bool atEnd() const { return current >= count; }
    bool followed() const { return current + 1 < count; }
};

struct SumbraBill;
// An item-line or closing routine of a layout; a failure comes back.
using SumbraBody = std::function<platform::db::Result(SumbraBill&)>;
struct SumbraBodies {
    SumbraBody detail;
    SumbraBody foot;
    // What closes a page that is not the last, when it differs from foot.
    SumbraBody pageFoot;
};

// One print of one bill; made by the entry, handed to every routine.
struct SumbraBill {
    SumbraArgs args;
    SumbraBodies bodies;
    TextPrintFrame frame;
    PrintMargins margins;
    SavedBill bill;
    QString title;
    QString customer;
    // Running figures of the item lines, turned into the net by the foot.
    double netAmt = 0;
    double totQty = 0;
    double totAmt = 0;
    double mrpAmt = 0;
    // The tax contained in the lines by type and rate.
    TaxSummary taxSum;
    // Pages of the 48-line layout: lines kept for the head, foot and margins,
    // and the body lines written on the page.
    int reservedLines = 0;
    int lineCount = 0;
    int detailMode = 1;  // 1 the bill's lines, 2 its linked return's
    DetailRows rows;
    // Run after every counted body line (the page check of the paged layout).
    std::function<void(SumbraBill&)> afterBodyLine;

    void line(const QString& text = QString()) { frame.writeLine(text); }
    // Format "32" puts the retail code before the name.
    bool coded() const { return args.format == QLatin1String("32"); }
    qint16 kind() const;
};

// The kinds each entry prints.
QList<qint16> SumbTaxInvKinds();
QList<qint16> SumbraKinds();

// Whether the entry prints the kind of the print target; a kind it does not
// print is said and nothing is written.
bool PrintsKind(const QList<qint16>& kinds, const QString& format);

// Reads the bill of the print target; a bill that is gone says "Record is
// deleted by somebody." and found is false.
platform::db::Result ReadSumbraBill(SumbraBill* print, bool* found);

// The kind's stationery margins when it has a row; none (0) otherwise,
// without a word.
void ReadMarginsIfAny(SumbraBill* print);
// The margins' empty lines.
void WriteTopMargin(SumbraBill& print);
void WriteBottomMargin(SumbraBill& print);

// The title and customer of a head. The credit invoice (141) names its
// party's account, other kinds the contact; an estimate (format 44 in the
// cash-bill heads) always the contact.
enum class SumbraHead { TaxInvoice, TaxInvoiceNarrow, CashBill, Paged };
platform::db::Result ReadTitleAndCustomer(SumbraBill* print, SumbraHead head);

// The head lines of the 48-column cash bills from the company's name to the
// title.
void WriteCashBillTop(SumbraBill& print);
// The number and date, the customer, and the column header between rules.
void WriteCustomerAndColumns(SumbraBill& print, SumbraHead head);
// The column header between rules of the width.
void WriteColumnHead(SumbraBill& print, SumbraHead head, int rule);

// Head pieces. The company's address centred in the width, cut to it.
QString AddressText(int width);
// The city, phone and second blank text, each part trimmed when asked.
QString CityText(bool trimmed);
// "  Cust, ", the number right in 20 and the date ("dd-MMM-yyyy").
QString NumberAndDateLine(const SumbraBill& print);
// Five blanks and the customer left in the width.
QString CustomerLine(const SumbraBill& print, int width);
// The column header of the head for the format; empty when the format has
// none (the rules around it are still written).
QString ColumnHeader(SumbraHead head, const QString& format);
// Normal pitch and a rule of the width.
QString PitchRule(int width);

// A bill line added to the running figures.
void AddToTotals(SumbraBill& print, const BillLine& line);

// Runs a body; a missing one writes nothing.
platform::db::Result RunBody(const SumbraBody& body, SumbraBill& print);

// Hands the finished file to the company's printer ("LPT1" when none is set)
// and closes it; failures are said in the shop's words (with the advice on
// a file the printer cannot take when adviseOnMissingPrinter). False when
// nothing reached the printer.
bool HandSumbraFile(SumbraBill& print, bool adviseOnMissingPrinter);

}  // namespace printing
