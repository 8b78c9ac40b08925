/*
 * Prints the pages of the cash book, as text or in a window, and of the bank book in a window.
 * Each page starts with cleared page totals, then gets its heading, column header, lines and foot.
 * Rows add their amounts to the page totals as they are printed, while the balance lines that
 * CashBookLines sets among the cash rows add nothing. The window foot then adds the page to the
 * run totals, so the same LedgerPrintTotals must go through the pages in order, each page once.
 * The run totals are not cleared here, so the caller must start a run with empty ones.
 */
#include "accounts/ledgers/book_print.h"

#include <cmath>

#include "core/formatting.h"
#include "platform/text_print.h"
#include "platform/ui/window_print.h"
#include "printing/text_layout.h"

namespace accounts::ledgers {

using core::FmtAmt;
using core::RepStr;
using core::SpcStr;
using platform::C15;
using platform::C18;
using platform::WindowPrinter;
using printing::AlignLeft;
using printing::AlignRight;
using printing::PadText;

namespace {

const QString kClosing = QStringLiteral("Closing Balance C/F");
const QString kOpening = QStringLiteral("Opening Balance B/F");

// Gives FmtAmt the one-argument form that CarriedText and DrCrText take as their format.
QString TwoDecimals(double value) {
    return FmtAmt(value, 0);
}

// The absolute value followed by mark (" Dr"/"Dr" when positive, " Cr"/"Cr"
// when negative); nothing for 0.
QString SignedText(double value, const QString& drMark, const QString& crMark,
                   const std::function<QString(double)>& format) {
    // The sign becomes the mark before the value is formatted: -250 gives the text of 250 followed
    // by crMark.
    if (value == 0) return {};
    return format(std::fabs(value)) + (value < 0 ? crMark : drMark);
}

// Leaves the column blank for a row without an amount, where PlainAmt alone would be given the
// zero.
QString PlainOrEmpty(double value) {
    return value == 0 ? QString() : PlainAmt(value);
}

// A label right in 15 that is never cut.
QString WholeLabel(const QString& label) {
    // "Grand Total :" has 13 characters and is padded to 15; "Periodic Total :" has 16 and stays
    // as it is.
    return label.size() >= 15 ? label : PadText(15, label, AlignRight);
}

// ---- cash book, text ----

void WriteCashColumnHeader(platform::TextPrintFile& f) {
    // The widths 15 + 13 + 12 make 40, the same as the 15 + 12 + 1 + 12 of WriteCashRow. The
    // trailing spaces in the titles stand for the gaps between its amounts, so change both
    // together.
    WriteTextColumnHeader(f, PadText(15, QStringLiteral("InnerCol "), AlignRight) +
                                 PadText(13, QStringLiteral("Dr Amt "), AlignRight) +
                                 PadText(12, QStringLiteral("Cr Amt"), AlignRight));
}

void WriteCashRow(platform::TextPrintFile& f, const LedgerRow& row) {
    f.writeLine(TextRowLead(row) +
                PadText(15, DrCrText(row.innerCol, TwoDecimals) + QLatin1Char(' '), AlignRight) +
                PadText(12, PrintAmount(row.drAmt), AlignRight) + QLatin1Char(' ') +
                PadText(12, PrintAmount(row.crAmt), AlignRight));
    WriteTextNotes(f, row);
}

// After C18 the line takes 25 + 11 + 14 + 1 + 14 = 65 places. An empty text still fills its 14
// places, so the credit amount keeps its column when there is no debit amount.
void WriteCarriedLine(platform::TextPrintFile& f, const QString& label, const QString& drText,
                      const QString& crText) {
    f.writeLine(C15 + SpcStr(23) + C18 + PadText(25, label, AlignLeft) + SpcStr(11) +
                PadText(14, drText, AlignRight) + QLatin1Char(' ') +
                PadText(14, crText, AlignRight));
}

// The row pointer is followed for the Row kind alone. Balance lines print without touching the
// totals, otherwise the carried amounts would be counted as entries of the page.
void WriteCashLine(platform::TextPrintFile& f, const CashBookLine& line, LedgerTotals& totals) {
    const CarriedBalance& b = line.balance;
    switch (line.kind) {
        case CashBookLine::Row:
            WriteCashRow(f, *line.row);
            totals.add(*line.row);
            break;
        case CashBookLine::Closing:
        case CashBookLine::FinalClosing:
            // A closing balance is written on the opposite side, an opening balance on its own.
            // With a drPart of 500 and a crPart of 0, the closing line shows 500 Cr in the credit
            // column, and an opening line with the same parts shows 500 in the debit column.
            WriteCarriedLine(f, kClosing, CarriedText(b.crPart, QStringLiteral(" Dr"), TwoDecimals),
                             CarriedText(b.drPart, QStringLiteral(" Cr"), TwoDecimals));
            break;
        case CashBookLine::Blank:
            f.writeLine();
            break;
        case CashBookLine::Opening:
            WriteCarriedLine(f, kOpening, CarriedText(b.drPart, QStringLiteral("Dr"), TwoDecimals),
                             CarriedText(b.crPart, QStringLiteral("Cr"), TwoDecimals));
            break;
    }
}

// ---- cash book, window ----

void DrawCashColumnHeader(WindowPrinter& p) {
    // The header is one string spaced by character widths, while the rows are placed at fixed x
    // positions. Moving a column means changing both.
    DrawWindowColumnHeader(p, SpcStr(7) + PadText(10, QStringLiteral("Date"), AlignLeft) +
                                  PadText(12, QStringLiteral(" DocNo "), AlignLeft) +
                                  PadText(11, QStringLiteral("DocType "), AlignRight) +
                                  PadText(50, QStringLiteral("Particulars"), AlignLeft) +
                                  PadText(15, QStringLiteral("InnerCol"), AlignRight) +
                                  PadText(15, QStringLiteral("Dr Amt"), AlignRight) +
                                  PadText(15, QStringLiteral("Cr Amt"), AlignRight));
}

// The narration whole and the cheque, in small print at x.
void DrawNotes(WindowPrinter& p, const LedgerRow& row, double x,
               const std::function<void(WindowPrinter&)>& columnHeader) {
    p.setFontSize(8);
    if (!row.narration.isEmpty()) {
        // Room is asked for before the height is read, because a new sheet changes the current
        // height. The header passed in must belong to the book being printed, since it is drawn
        // again on that sheet.
        KeepRoomForLines(p, 1, columnHeader);
        PrintAt(p, x, p.currentY(), row.narration);
    }
    // The bank prints only along with a cheque number; a row with chBank alone gets no cheque
    // line.
    if (!row.chNo.isEmpty()) {
        KeepRoomForLines(p, 1, columnHeader);
        PrintAt(p, x, p.currentY(), row.chBank + QStringLiteral("  Ch.No. ") + row.chNo);
    }
    // The row functions set no font size themselves, so the next row relies on this one being
    // restored.
    p.setFontSize(10);
}

void DrawCashRow(WindowPrinter& p, const LedgerRow& row) {
    // Read once, so that all columns of the row share one height even as printing moves the
    // current position. DrawCashLine has already kept room for the line.
    const double y = p.currentY();
    PrintAt(p, 400, y, PadText(10, ShortDate(row), AlignLeft));
    PrintAt(p, 1300, y, PadText(9, QLatin1Char(' ') + row.docNo, AlignLeft));
    PrintAt(p, 2700, y, PadText(6, QLatin1Char(' ') + row.docType, AlignLeft));
    PrintAt(p, 3500, y, PadText(40, row.particulars, AlignLeft));
    PrintAt(
        p, 6600, y,
        PadText(15,
                SignedText(row.innerCol, QStringLiteral(" Dr"), QStringLiteral(" Cr"), PlainAmt),
                AlignRight));
    PrintAt(p, 8000, y, PadText(15, PlainOrEmpty(row.drAmt), AlignRight));
    PrintAt(p, 9400, y, PadText(15, PlainOrEmpty(row.crAmt), AlignRight));
    DrawNotes(p, row, 3500, DrawCashColumnHeader);
}

void DrawCarriedLine(WindowPrinter& p, const QString& label, double drX, const QString& drText,
                     const QString& crText) {
    const double y = p.currentY();
    PrintAt(p, 3500, y, PadText(40, label, AlignLeft));
    PrintAt(p, drX, y, PadText(15, drText, AlignRight));
    PrintAt(p, 9400, y, PadText(15, crText, AlignRight));
}

// Swaps the sides as the text print does: crPart goes to the debit column and drPart to the credit
// column.
void DrawClosingLine(WindowPrinter& p, const CarriedBalance& b, double drX) {
    DrawCarriedLine(p, kClosing, drX, CarriedText(b.crPart, QStringLiteral(" Dr"), PlainAmt),
                    CarriedText(b.drPart, QStringLiteral(" Cr"), PlainAmt));
}

void DrawCashLine(WindowPrinter& p, const CashBookLine& line, LedgerTotals& totals) {
    // Checked before every kind of line, so a line starts on a sheet that has room for it, under a
    // repeated column header if the sheet is new.
    KeepRoomForLines(p, 1, DrawCashColumnHeader);
    const CarriedBalance& b = line.balance;
    switch (line.kind) {
        case CashBookLine::Row:
            DrawCashRow(p, *line.row);
            totals.add(*line.row);
            break;
        case CashBookLine::Closing:
            DrawClosingLine(p, b, 8000);
            break;
        case CashBookLine::Blank:
            p.print(QString());
            break;
        case CashBookLine::Opening:
            DrawCarriedLine(p, kOpening, 8000,
                            CarriedText(b.drPart, QStringLiteral(" Dr"), PlainAmt),
                            CarriedText(b.crPart, QStringLiteral(" Cr"), PlainAmt));
            break;
        case CashBookLine::FinalClosing:
            DrawClosingLine(p, b, 8100);
            break;
    }
}

// ---- bank book, window ----

void DrawBankColumnHeader(WindowPrinter& p) {
    DrawWindowColumnHeader(p, SpcStr(7) + PadText(10, QStringLiteral("Date"), AlignLeft) +
                                  PadText(6, QStringLiteral("DocNo "), AlignLeft) +
                                  PadText(9, QStringLiteral("DocType "), AlignLeft) +
                                  PadText(40, QStringLiteral("Particulars"), AlignLeft) +
                                  PadText(15, QStringLiteral("InnerCol"), AlignRight) +
                                  PadText(15, QStringLiteral("Dr Amt"), AlignRight) +
                                  PadText(15, QStringLiteral("Cr Amt"), AlignRight) +
                                  PadText(15, QStringLiteral("Bal Amt"), AlignRight));
}

void DrawBankRow(WindowPrinter& p, const LedgerRow& row) {
    // Must come before the height is read, or the row would be placed at the height of the sheet
    // just left.
    KeepRoomForLines(p, 1, DrawBankColumnHeader);
    const double y = p.currentY();
    PrintAt(p, 400, y, PadText(10, ShortDate(row), AlignLeft));
    PrintAt(p, 1300, y, PadText(6, QLatin1Char(' ') + row.docNo, AlignLeft));
    PrintAt(p, 1800, y, PadText(6, QLatin1Char(' ') + row.docType, AlignLeft));
    PrintAt(p, 2800, y, PadText(40, row.particulars, AlignLeft));
    PrintAt(p, 5500, y, PadText(15, PlainOrEmpty(row.innerCol), AlignRight));
    PrintAt(p, 6800, y, PadText(15, PlainOrEmpty(row.drAmt), AlignRight));
    PrintAt(p, 8100, y, PadText(15, PlainOrEmpty(row.crAmt), AlignRight));
    // The running balance is printed as the row carries it and is not worked out here, so the rows
    // must arrive with balAmt already filled.
    PrintAt(
        p, 9400, y,
        PadText(15, SignedText(row.balAmt, QStringLiteral(" Dr"), QStringLiteral(" Cr"), PlainAmt),
                AlignRight));
    DrawNotes(p, row, 2800, DrawBankColumnHeader);
}

// The amounts stand at 6800 and 8100, the debit and credit positions of DrawBankRow. They go
// through PlainAmt directly, so a zero total is not left blank as it is in a row.
void DrawBookTotalLine(WindowPrinter& p, const QString& label, double dr, double cr) {
    const double y = p.currentY();
    PrintAt(p, 2800, y, WholeLabel(label));
    PrintAt(p, 6800, y, PadText(15, PlainAmt(dr), AlignRight));
    PrintAt(p, 8100, y, PadText(15, PlainAmt(cr), AlignRight));
}

// The foot kept whole on its sheet: a new sheet, with the column header,
// when it would not fit.
void DrawBookFoot(WindowPrinter& p, LedgerPrintTotals& t, bool lastPage,
                  const std::function<void(WindowPrinter&)>& columnHeader) {
    // The foot prints two rules and two totals, 4 lines, and on the last page two more totals, 6
    // lines. The room asked for is one line more in each case.
    KeepRoomForLines(p, lastPage ? 7 : 5, columnHeader);
    p.print(RepStr(QStringLiteral("-"), 150));
    DrawBookTotalLine(p, QStringLiteral("Page Total without opening balance :"), t.page.periodDr,
                      t.page.periodCr);
    DrawBookTotalLine(p, QStringLiteral("PAge total with opening balance :"), t.page.grandDr,
                      t.page.grandCr);
    // Must come before the run totals are printed, so that they include this page, and must happen
    // once for each page. With a periodDr of 300 on page 1 and 200 on page 2, the last foot shows
    // 500.
    t.run.add(t.page);
    p.print(RepStr(QStringLiteral("-"), 150));
    p.setBold(true);
    if (lastPage) {
        DrawBookTotalLine(p, QStringLiteral("Periodic Total :"), t.run.periodDr, t.run.periodCr);
        DrawBookTotalLine(p, QStringLiteral("Grand Total :"), t.run.grandDr, t.run.grandCr);
    }
    p.setBold(false);
}

}  // namespace

// A zero part gives an empty text without a mark. Unlike SignedText, it formats the part as given,
// with its sign, and the caller chooses the mark.
QString CarriedText(double part, const QString& mark,
                    const std::function<QString(double)>& format) {
    return part == 0 ? QString() : format(part) + mark;
}

void PrintCashText(platform::TextPrintFile& file, const BookPage& page, CashPeriod period,
                   LedgerPrintTotals& totals) {
    // Cleared before the check for rows, so an empty page leaves no totals of the page before.
    // Such a page prints nothing at all, not even the foot with the run totals if it is the last
    // one.
    totals.page = {};
    if (page.rows.isEmpty()) return;
    WriteLedgerTextHeading(file, page.heading, page.page, page.pageCount);
    WriteCashColumnHeader(file);
    // The final closing line opens the foot.
    for (const CashBookLine& line : CashBookLines(page.rows, period))
        WriteCashLine(file, line, totals.page);
    WriteLedgerTextFoot(file, totals, page.page == page.pageCount, 55, 40);
}

void PrintCashWin(WindowPrinter& printer, const BookPage& page, CashPeriod period,
                  LedgerPrintTotals& totals) {
    totals.page = {};
    if (page.rows.isEmpty()) return;
    DrawLedgerWindowHeading(printer, page.heading, page.page, page.pageCount);
    DrawCashColumnHeader(printer);
    for (const CashBookLine& line : CashBookLines(page.rows, period))
        DrawCashLine(printer, line, totals.page);
    // The foot comes after all lines because it reads the page totals they have built up. The run
    // totals appear only when the page number equals the page count.
    DrawBookFoot(printer, totals, page.page == page.pageCount, DrawCashColumnHeader);
}

void PrintBankWin(WindowPrinter& printer, const BookPage& page, LedgerPrintTotals& totals) {
    totals.page = {};
    if (page.rows.isEmpty()) return;
    DrawLedgerWindowHeading(printer, page.heading, page.page, page.pageCount);
    PrintBankWinRows(printer, page.rows, totals.page);
    PrintBankWinFoot(printer, totals, page.page == page.pageCount);
}

// Adds to pageTotals without clearing it and draws no heading, so a caller using it apart from
// PrintBankWin must do both first.
void PrintBankWinRows(WindowPrinter& printer, const QVector<LedgerRow>& rows,
                      LedgerTotals& pageTotals) {
    DrawBankColumnHeader(printer);
    for (const LedgerRow& row : rows) {
        DrawBankRow(printer, row);
        pageTotals.add(row);
    }
}

// Adds the page totals to the run totals through DrawBookFoot, so it must be called once for each
// page, after its rows.
void PrintBankWinFoot(WindowPrinter& p, LedgerPrintTotals& t, bool lastPage) {
    DrawBookFoot(p, t, lastPage, DrawBankColumnHeader);
}

}  // namespace accounts::ledgers
