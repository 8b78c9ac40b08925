/*
 * Prints one saved trade document as a sequence of text lines, with a TradeMember supplying the
 * parts that differ between layouts. PrintTradeDocument loads the document, works out how many
 * lines of a page lie outside the body, writes the first head, passes the item lines to
 * PrintBillLines and ends with the foot. One TradeBill carries the open file, the running sums and
 * the page's line count through all these steps. Pages keep their length by counting alone, so a
 * line added to a head, foot or page closing must be matched in the fixed line numbers.
 */
#include "printing/templates/trade_8x6.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/text_print.h"
#include "platform/vb_format.h"
#include "printing/templates/preprinted_bill.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;

namespace {

constexpr int kTradeWidth = 80;
// Characters of the amount in words on each of its two lines. Condensed pitch lets 100 fit where a
// rule takes 80.
constexpr int kWordsPiece = 100;

// The head and foot lines of the kinds the family lays out alike.
int DocumentFixedLines(qint16 kind) {
    // A quotation or note has 8 head lines and 7 foot lines, hence 15. A challan head has 6, and
    // with the destination line of kind 10 the foot has 8, hence 14.
    return kind == 10 || kind == 171 ? 14 : 15;
}

// These kinds take the member's fixed line count, page break and foot; the others use the shared
// ones here.
bool IsInvoiceKind(qint16 kind) {
    return kind == 7 || kind == 11;
}

bool IsChallan(qint16 kind) {
    return kind == 10 || kind == 171;
}

// Challans get an empty title because their heads take the wording from ChallanTitle, and kind 7
// because its head comes from the member.
QString KindTitle(qint16 kind) {
    switch (kind) {
        case 11:
            return QStringLiteral("SALES RETURN");
        case 77:
            return QStringLiteral("QUOTATION");
        case 9:
            return QStringLiteral("GRN");
        default:
            return {};
    }
}

// Fetches one text by id from the master database. The outcome is returned apart from the text, so
// a failed read can be told from an empty name.
db::Result MasterName(const QString& sql, const QVariant& id, QString* name) {
    db::Result read;
    *name = core::TextVal(core::GetScalar(QLatin1String(db::cnMst), sql, {id}, &read));
    return read;
}

// The running figures every head starts again.
void StartTotals(TradeBill& p) {
    p.runQty = 0;
    p.runAmount = 0;
    // Discount, tax and net start from the bill's own amounts, and PrintBillLines adds those of
    // each line on top. Calling this after lines are printed would lose their share.
    p.discount = p.bill.amount("DiscVal");
    p.taxTotal = p.bill.amount("STaxVal");
    p.net = p.bill.billLevelNet();
}

QString CompanyLine() {
    return CompanyNameLine(78);
}

QString CityLine() {
    const core::WorkingContext& c = core::ctx();
    return C18 + PadText(78,
                         c.strCompCity + QStringLiteral("  Ph : ") + c.strCompPhone +
                             QStringLiteral(", ") + c.strCompBlank2,
                         AlignCenter);
}

QString NumberLine(const TradeBill& p, const QString& label) {
    return label + PadText(20, p.number(), AlignLeft) + SpcStr(20) + QStringLiteral("Date: ") +
           p.date();
}

// The 16 letters print double width and take 32 columns, so 23 blanks centre them in 78.
QString ChallanTitle() {
    return SpcStr(23) + C14 + QStringLiteral("DELIVERY CHALLAN") + C18;
}

void WriteColumnTitles(TradeBill& p, const QString& unitTitle) {
    p.line(TradeRule());
    p.line(TradeColumnTitles(unitTitle));
    p.line(C18 + TradeRule());
}

// Writes the top margin and 8 lines and resets the sums, so it may only open a document. Later
// pages go through ContinueDocument, which keeps the sums.
db::Result PrintDocHead(TradeBill& p) {
    ++p.page;
    p.lineCount = 0;
    for (int i = 0; i < p.margins.top; ++i) p.line();
    // C14 doubles the width of the title, so half of 78 less its length centres it: "QUOTATION"
    // has 9 letters, giving 30 blanks, 18 columns of title and 30 columns left over.
    p.line(SpcStr(39 - static_cast<int>(p.title.size())) + C14 + p.title + C18);
    p.line(CompanyLine());
    p.line(CityLine());
    p.line(NumberLine(p, QStringLiteral("  No.            : ")));
    p.line(QStringLiteral("  Customer/Party : ") + p.party);
    WriteColumnTitles(p, QStringLiteral("Unit"));
    StartTotals(p);
    return {};
}

db::Result PrintChallanHead(TradeBill& p) {
    ++p.page;
    p.lineCount = 0;
    for (int i = 0; i < p.margins.top; ++i) p.line();
    p.line(C18 + NumberLine(p, QStringLiteral("  Bill No.       : ")));
    p.line(QStringLiteral("  Customer/Party : ") + p.party);
    p.line(ChallanTitle());
    WriteColumnTitles(p, QStringLiteral("UNIT"));
    StartTotals(p);
    return {};
}

// The page number is raised before the member's head runs, so the head can print it. The sums are
// set only afterwards, so a member's head must not use them.
db::Result PrintInvoiceHead(const TradeMember& member, TradeBill& p) {
    ++p.page;
    p.lineCount = 0;
    db::Result wrote = member.invoiceHead ? member.invoiceHead(p) : db::Result();
    StartTotals(p);
    return wrote;
}

// Writes two lines even when the words are short, because the foot's line count depends on it.
void WriteWords(TradeBill& p) {
    const QString words = BillWords(p.net);
    p.line(QStringLiteral("  ") + C15 + WordsPiece(words, 0, kWordsPiece, true));
    p.line(QStringLiteral("  ") + C15 + WordsPiece(words, kWordsPiece, kWordsPiece, false));
}

// Seven lines, or eight for kind 10, followed by the bottom margin. It prints the sums, so it must
// come after PrintBillLines.
db::Result PrintDocFoot(TradeBill& p) {
    p.line(C18 + TradeRule());
    // The discount shares the label field of the total line, so leaving it out at zero does not
    // change the number of lines.
    const QString discount =
        p.discount > 0 ? QStringLiteral("Discount: ") + PlainNumber(p.discount) + QLatin1Char(' ')
                       : QString();
    p.line(QuantityAndAmountLine(discount + QStringLiteral(" Total: "), p.runQty, p.net));
    p.line(TradeRule());
    WriteWords(p);
    if (p.kind == 10)
        p.line(
            QStringLiteral("  ") + C15 +
            PadText(48, QStringLiteral("Destination : ") + p.bill.text("Destination"), AlignLeft) +
            QStringLiteral("  ") +
            PadText(48, QStringLiteral("Dispatch Through : ") + p.bill.text("DispThrough"),
                    AlignLeft));
    p.line(C18 + TradeRule());
    // On page 1 the number is left out, but the line is still written and counted.
    p.line(PageNumberLine(p.page, true));
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
    return {};
}

// The closing block of a quotation's, note's or challan's page: as many lines
// as its foot.
void CloseDocumentPage(TradeBill& p) {
    // The C/F block is four lines plus the blanks: 7 for a quotation or note, 8 for a challan.
    WriteCarriedForward(p, IsChallan(p.kind) ? 4 : 3);
    for (int i = 0; i < p.margins.bottom; ++i) p.line();
    // Raised only now, since the C/F block above prints the number of the page being closed.
    ++p.page;
    for (int i = 0; i < p.margins.top; ++i) p.line();
}

// Repeats the head without its margin, which CloseDocumentPage has already written, and leaves the
// sums alone so that B/F shows what C/F showed.
void ContinueDocument(TradeBill& p) {
    if (IsChallan(p.kind)) {
        p.line(NumberLine(p, QStringLiteral("  Doc No.        : ")));
        p.line(QStringLiteral("  Customer/Party : ") + p.party);
        p.line(ChallanTitle());
    } else {
        p.line(C18 + PadText(78, p.title, AlignCenter));
        p.line(CompanyLine());
        p.line(CityLine());
        p.line(NumberLine(p, QStringLiteral("  Doc No.  : ")));
        p.line(QStringLiteral("  Customer : ") + p.party);
    }
    WriteColumnTitles(p, QStringLiteral("UNIT"));
    WriteBroughtForward(p);
}

// Closes the full page and opens the next. For invoice kinds the bottom margin is written here and
// the top margin by the member's head, so the member's page closing must leave the bottom margin
// out.
void BreakPage(const TradeMember& member, TradeBill& p) {
    if (IsInvoiceKind(p.kind)) {
        if (member.invoicePageClose) member.invoicePageClose(p);
        for (int i = 0; i < p.margins.bottom; ++i) p.line();
        ++p.page;
        // Calls the member's head directly, because PrintInvoiceHead would reset the running sums
        // in the middle of the document. A failed read is reported and the print goes on.
        if (member.invoiceHead) SayPrintFailure(member.invoiceHead(p));
        if (member.invoiceBroughtForward) member.invoiceBroughtForward(p);
    } else {
        CloseDocumentPage(p);
        ContinueDocument(p);
    }
    // The B/F line just written is the first body line of the new page.
    p.lineCount = 1;
}

// After every body line: a full body with more of the list to come breaks.
void CheckPageBreak(const TradeMember& member, TradeBill& p, bool moreToCome) {
    ++p.lineCount;
    // The test is for equality, so each body line has to be followed by its own call. Without more
    // to come a full page stays open for the foot.
    if (p.lineCount == p.bodyLimit() && moreToCome) BreakPage(member, p);
}

// Writes each row as a first line, further name pieces and an optional extra line, testing for a
// full page after each, and adds up the sums the foot prints.
void PrintBillLines(const TradeMember& member, TradeBill& p) {
    for (qsizetype i = 0; i < p.bill.lines.size(); ++i) {
        const BillLine& row = p.bill.lines[i];
        const double value = member.lineValue(row);
        // The sums are raised before the row is printed, so a page break between its name pieces
        // carries the whole row forward.
        p.net += value;
        p.runAmount += value;
        p.runQty += row.qty;
        p.discount += row.disc1Val;
        p.taxTotal += row.disc2Val;
        p.gross += row.qty * row.rate;
        p.litres += row.qty2;
        const QString after = member.afterLine ? member.afterLine(row) : QString();
        const bool rowFollows = i + 1 < p.bill.lines.size();
        // What is left of the name after the first piece. With a piece width of 55, a name of 120
        // characters prints as 55, 55 and 10.
        QString rest = row.name.mid(member.pieceWidth);
        p.line(member.firstLine(static_cast<int>(i + 1), row, row.name.left(member.pieceWidth),
                                value));
        CheckPageBreak(member, p, rowFollows || !rest.isEmpty() || !after.isEmpty());
        for (; !rest.isEmpty(); rest = rest.mid(member.pieceWidth)) {
            p.line(member.pieceLine(rest.left(member.pieceWidth)));
            // The loop has not yet cut off the piece just printed, so more of the name follows
            // only if the rest is longer than one piece.
            CheckPageBreak(member, p,
                           rowFollows || rest.size() > member.pieceWidth || !after.isEmpty());
        }
        if (after.isEmpty()) continue;
        p.line(after);
        CheckPageBreak(member, p, rowFollows);
    }
    // Fills the body with blank lines so that the foot starts at the same place on the last page,
    // however few rows it has.
    for (; p.lineCount < p.bodyLimit(); ++p.lineCount) p.line();
}

QString CompanyPlaceLine() {
    const core::WorkingContext& c = core::ctx();
    return PadText(kTradeWidth,
                   c.strCompCity + QLatin1Char('-') + c.strCompZip + QStringLiteral(", ") +
                       c.strCompState + QStringLiteral(", ") + c.strCompBlank1 +
                       QStringLiteral(". Phone: ") + c.strCompPhone + QStringLiteral(", ") +
                       c.strCompBlank2,
                   AlignCenter);
}

// A stored date some days on, as the twins print it; empty for none.
QString TwinDate(const TradeBill& p, const char* column, double daysOn = 0) {
    // The days are cut to a whole number, so 30.5 counts as 30. An unreadable or empty date gives
    // an empty text.
    const QDate date = platform::vb::ParseStoredDate(p.bill.text(column)).date();
    return date.isValid()
               ? date.addDays(static_cast<qint64>(daysOn)).toString(QStringLiteral("dd-MM-yyyy"))
               : QString();
}

// The three lines of the party's address beside the bill's dates, truck and
// destination; blanks and a shorter label without an address row.
db::Result WritePartyAddress(TradeBill& p, const QVariant& accountId) {
    QSqlQuery row;
    const db::Result read = db::select(
        db::cnMst, QStringLiteral("Select MAdd1, MCity, CSTNo, BSTNo from ActDet where ActId = ?"),
        {accountId}, &row);
    // A failed read is treated like a missing row, so the three lines are printed either way and
    // the failure is returned at the end.
    const bool found = read && row.next();
    const auto left = [&](int column) {
        return QStringLiteral("  ") + PadText(32, core::TextVal(row.value(column)), AlignLeft);
    };
    const QString dcNo = p.bill.text("DcNo");
    // The 34 blanks equal the two blanks and 32 characters of an address field, which keeps the
    // dates in their column. The challan date is printed only when there is a challan number.
    p.line((found ? left(0) : SpcStr(34)) + QStringLiteral(" Date    : ") + TwinDate(p, "DocDate") +
           SpcStr(3) + QStringLiteral(" D.C.Date: ") +
           (dcNo.isEmpty() ? QString() : TwinDate(p, "DcDate")));
    p.line((found ? left(1) : SpcStr(34)) + QStringLiteral(" Due Date: ") +
           TwinDate(p, "DocDate", core::NumVal(p.bill.text("DueDays"))) + SpcStr(3) +
           QStringLiteral(" Truck No: ") + PadText(10, p.bill.text("DispThrough"), AlignLeft));
    // The 21 blanks stand where the lines above have an 11-character label and a 10-character
    // date. The 55 blanks replace 2 + 32 + 21.
    const QString taxNumbers =
        found ? QStringLiteral("  ") +
                    PadText(32,
                            QStringLiteral("CST:") + core::TextVal(row.value(2)) +
                                QStringLiteral(" BST:") + core::TextVal(row.value(3)),
                            AlignLeft) +
                    SpcStr(21)
              : SpcStr(55);
    p.line(taxNumbers + SpcStr(3) +
           (found ? QStringLiteral(" Destination: ") : QStringLiteral(" Destinatn: ")) +
           PadText(10, p.bill.text("Destination"), AlignLeft));
    return read;
}

}  // namespace

// Does not raise the page number or touch the sums, so it can serve the first page as well as
// continued ones.
db::Result PrintTwinInvHead(TradeBill& p, const QString& columnTitles) {
    const core::WorkingContext& c = core::ctx();
    for (int i = 0; i < p.margins.top; ++i) p.line();
    // The blank count is held at zero for a company name longer than 40 characters.
    p.line(SpcStr(std::max(0, 40 - static_cast<int>(c.strCompName.size()))) + C14 + c.strCompName);
    p.line(C18 +
           PadText(kTradeWidth, c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2, AlignCenter));
    p.line(CompanyPlaceLine());
    p.line(TradeRule());
    // Centred in 40 because the doubled letters of 40 places fill the 80 columns.
    p.line(C14 + PadText(40, QStringLiteral("TAX INVOICE"), AlignCenter));
    // The party here is the account in CNTId, while p.party holds the name of the Act1Id account.
    const QVariant accountId = p.bill.header.value(QStringLiteral("CNTId"));
    QString party;
    db::Result read =
        MasterName(QStringLiteral("Select ActName from ActMst where ActId = ?"), accountId, &party);
    p.line(QStringLiteral("  ") + PadText(32, QStringLiteral("M/s. ") + party, AlignLeft) +
           QStringLiteral(" Bill No : ") + PadText(10, p.number(), AlignLeft) + SpcStr(3) +
           QStringLiteral(" D.C. No.: ") + p.bill.text("DcNo"));
    const db::Result address = WritePartyAddress(p, accountId);
    // Keeps the first failure; the second read's result counts only if the first succeeded.
    if (read) read = address;
    p.line(TradeRule());
    p.line(columnTitles);
    p.line(C18 + TradeRule());
    return read;
}

db::Result ReadTwinFootTexts(TwinFootTexts* texts) {
    const QVariantList company{core::ctx().intNewId};
    QSqlQuery caption;
    // Selects all columns because naming FldCap3 would make the query fail on a table without it;
    // the column is looked for in the record instead.
    db::Result read =
        db::select(db::cnSet, QStringLiteral("Select * from CapSet where NewId = ? And DocId = 7"),
                   company, &caption);
    texts->ownCaption =
        read && caption.next() && caption.record().contains(QStringLiteral("FldCap3"));
    texts->caption = texts->ownCaption
                         ? core::TextVal(caption.record().value(QStringLiteral("FldCap3")))
                         : QString();
    QSqlQuery lines;
    // Runs even if the caption could not be read, so one failure does not cost the other text.
    const db::Result signatures = db::select(
        db::cnSet, QStringLiteral("Select Line1, Line2 from RptHead where NewId = ? and DocId = 7"),
        company, &lines);
    const bool found = signatures && lines.next();
    texts->line1 = found ? core::TextVal(lines.value(0)) : QString();
    texts->line2 = found ? core::TextVal(lines.value(1)) : QString();
    return read ? signatures : read;
}

// Leaves the printer in condensed pitch, so the gap is condensed too and whatever follows must set
// its own pitch.
QString TwinDeclarationPiece(const QString& piece, int width, const QString& gap) {
    return C18 + QStringLiteral("  ") + C15 + PadText(width, piece, AlignLeft) + gap;
}

// Takes the blank lines as a number so that each caller can make the block as long as the foot it
// replaces.
void WriteCarriedForward(TradeBill& p, int blankLines) {
    p.line(C18 + TradeRule());
    p.line(QuantityAndAmountLine(QStringLiteral(" C/F "), p.runQty, p.runAmount));
    p.line(TradeRule());
    for (int i = 0; i < blankLines; ++i) p.line();
    p.line(C15 + SpcStr(45) + PadText(57, PageNo(p.page), AlignRight) + C18);
}

void WriteBroughtForward(TradeBill& p) {
    p.line(QuantityAndAmountLine(QStringLiteral(" B/F "), p.runQty, p.runAmount));
}

// Only VAT shows its rate: type "1" with rate "12.5" gives "VAT 12.5 %".
QString TwinTaxLabel(const QString& taxType, const QString& taxRate) {
    if (taxType == QLatin1String("1"))
        return QStringLiteral("VAT ") + taxRate + QStringLiteral(" %");
    if (taxType == QLatin1String("2")) return QStringLiteral("CST");
    if (taxType == QLatin1String("3")) return QStringLiteral("LST");
    if (taxType == QLatin1String("4")) return QStringLiteral("RST");
    return {};
}

// Quantity 10 at 25.50 with a discount of 5 gives 250. The line's disc2Val is not included.
double TwinLineValue(const BillLine& line) {
    return line.qty * line.rate - line.disc1Val;
}

// The caller still has to set firstLine, which PrintBillLines calls without testing, and its
// invoice head, foot and fixed line count. nameWidth must be above zero, or cutting a name into
// pieces would never end.
TradeMember TwinMember(const QString& routineName, int nameWidth, int closingBlankLines) {
    TradeMember m;
    m.routineName = routineName;
    m.fileName = QStringLiteral("Kelb8X6.txt");
    m.lineValue = TwinLineValue;
    m.pieceWidth = nameWidth;
    m.pieceLine = [nameWidth](const QString& piece) {
        return SpcStr(5) + PadText(nameWidth, piece, AlignLeft);
    };
    m.taxLabel = TwinTaxLabel;
    m.invoicePageClose = [closingBlankLines](TradeBill& p) {
        WriteCarriedForward(p, closingBlankLines);
    };
    m.invoiceBroughtForward = WriteBroughtForward;
    return m;
}

QList<qint16> TradeKinds() {
    return {7, 11, 77, 9, 10, 171};
}

QString TradeRule() {
    return QString(kTradeWidth, QLatin1Char('-'));
}

QString TradeFigure(double value, int width) {
    return PadText(width, core::FmtAmt(value), AlignRight);
}

// The widths follow TradeColumnTitles: the quantity ends in column 47 and the amount in column 77,
// under their titles.
QString QuantityAndAmountLine(const QString& label, double qty, double amount) {
    return PadText(40, label, AlignRight) + TradeFigure(qty, 7) + SpcStr(18) +
           TradeFigure(amount, 12);
}

QString PageNumberLine(int page, bool blankOnFirstPage) {
    return C15 +
           (blankOnFirstPage && page <= 1 ? QString() : PadText(57, PageNo(page), AlignRight)) +
           C18;
}

QString TradeColumnTitles(const QString& unitTitle) {
    return C18 + QStringLiteral("  Sr ") + PadText(35, QStringLiteral("PARTICULARS"), AlignLeft) +
           QLatin1Char(' ') + PadText(6, QStringLiteral("QTY"), AlignRight) + QLatin1Char(' ') +
           PadText(5, unitTitle, AlignLeft) + QLatin1Char(' ') +
           PadText(10, QStringLiteral("RATE"), AlignRight) + QLatin1Char(' ') +
           PadText(12, QStringLiteral("AMOUNT"), AlignRight);
}

db::Result PrintTradeDocument(const TradeMember& member) {
    TradeBill p;
    p.kind = core::ctx().intDocId;
    if (!TradeKinds().contains(p.kind)) {
        RefuseDocumentKind(member.routineName);
        return {};
    }
    const std::optional<PrintMargins> margins = ReadPrintMargins(p.kind);
    if (!margins) return {};
    // Negative margins count as zero; otherwise they would enlarge the body while no line is taken
    // back on paper.
    p.margins = {std::max(0, margins->top), std::max(0, margins->bottom), 0};
    bool found = false;
    // A missing document leaves here with a successful result, before the output file is opened.
    if (db::Result r = ReadBillToPrint(&p.bill, &found); !r || !found) return r;
    // Stable, so rows with the same serial number keep the order they were saved in.
    if (member.linesBySerial)
        std::stable_sort(p.bill.lines.begin(), p.bill.lines.end(),
                         [](const BillLine& a, const BillLine& b) { return a.srNo < b.srNo; });
    if (db::Result r = MasterName(QStringLiteral("Select ActName from ActMst where ActId = ?"),
                                  p.bill.header.value(QStringLiteral("Act1Id")), &p.party);
        !r)
        return r;
    p.title = KindTitle(p.kind);
    p.taxLabel =
        member.taxLabel(p.bill.text("STaxType").trimmed(), p.bill.text("STaxRate").trimmed());
    // Must be known before the first body line, since bodyLimit() and with it every page break
    // depends on it.
    p.reserved = p.margins.top + p.margins.bottom +
                 (IsInvoiceKind(p.kind) ? member.invoiceFixedLines : DocumentFixedLines(p.kind));
    if (!p.frame.open(member.fileName)) return {};
    db::Result head;
    if (p.kind == 7)
        head = PrintInvoiceHead(member, p);
    else if (IsChallan(p.kind))
        head = PrintChallanHead(p);
    else
        head = PrintDocHead(p);
    // From here on the file is open, so failures are reported instead of returned, and the rest of
    // the document is still written and finished.
    SayPrintFailure(head);
    PrintBillLines(member, p);
    if (IsInvoiceKind(p.kind))
        SayPrintFailure(member.invoiceFoot ? member.invoiceFoot(p) : db::Result());
    else
        SayPrintFailure(PrintDocFoot(p));
    p.frame.finish();
    return {};
}

}  // namespace printing
