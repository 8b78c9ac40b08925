/*
 * Prints a ledger page by page, as fixed-width text or drawn at positions on a window-mode
 * printer. Both page functions take the same path: they clear the page totals, write the heading
 * and column header, write the rows while adding them to the page totals, and end with a foot that
 * adds the page to the run totals. The caller keeps the totals and has to pass the same object for
 * page after page, because the closing totals hold just what earlier calls added. The text lines
 * must also match what LedgerPageCounter counts, since that count decides which rows share a page.
 */
#include "accounts/ledgers/ledger_print.h"

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "platform/ui/window_print.h"
#include "printing/text_layout.h"

namespace accounts::ledgers {

using core::FmtAmt;
using core::RepStr;
using core::SpcStr;
using platform::C14;
using platform::C15;
using platform::C18;
using printing::AlignCenter;
using printing::AlignLeft;
using printing::AlignRight;

namespace {

// Both prints and LedgerPageCounter get their pieces from NarrationPieces, so a new width also
// changes the line count behind the page numbers. Runs already stored keep the pages counted with
// the old width.
constexpr int kNarrationPiece = 42;

QString Pad(int width, const QString& text, int alignment) {
    return printing::PadText(width, text, alignment);
}

QString DrCrAmount(double value) {
    return DrCrText(value, [](double v) { return FmtAmt(v, 0); });
}

QString AddressLine() {
    const core::WorkingContext& c = core::ctx();
    return c.strCompCity + QLatin1Char('-') + c.strCompZip + QStringLiteral(", ") + c.strCompState +
           QStringLiteral(", ") + c.strCompBlank1 + QStringLiteral(". Phone: ") + c.strCompPhone +
           QStringLiteral(", ") + c.strCompBlank2;
}

QString StreetLine() {
    return core::ctx().strCompAdd1 + QLatin1Char(' ') + core::ctx().strCompAdd2;
}

QString PeriodText(const LedgerHeading& h, const QString& lead, const QString& beforePage, int page,
                   int pageCount) {
    const QString format = QStringLiteral("dd/MM/yyyy");
    return lead + QStringLiteral("From:") + h.fromDate.toString(format) + QStringLiteral("  To:") +
           h.toDate.toString(format) + beforePage + QStringLiteral("Page ") +
           QString::number(page) + QStringLiteral(" Of ") + QString::number(pageCount);
}

// ---- text ----

}  // namespace

// Writes 7 lines on page 1 and 5 on later pages. With the 3 lines of the column header these are
// the 10 and 8 lines the page counter sets aside, so a line added here needs the same change in
// its frame constants.
void WriteLedgerTextHeading(platform::TextPrintFile& f, const LedgerHeading& h, int page,
                            int pageCount) {
    const QString name = core::ctx().strCompName;
    f.writeLine();
    // A name of 16 characters gets 24 blanks: with letters of double width that is 24 + 32 + 24,
    // centred in 80 columns.
    f.writeLine(SpcStr(40 - name.size()) + C14 + name);
    if (page == 1) {
        f.writeLine(Pad(80, StreetLine(), AlignCenter));
        f.writeLine(Pad(80, AddressLine(), AlignCenter));
    }
    f.writeLine();
    f.writeLine(QStringLiteral("  ") + h.title + h.accountName);
    f.writeLine(PeriodText(h, QStringLiteral("  "), QStringLiteral("   "), page, pageCount));
}

QString ShortDate(const LedgerRow& row, const QString& format) {
    return row.docDate.isValid() ? row.docDate.toString(format) : QString();
}

// The first three headings are 8, 6 and 8 wide while TextRowLead uses 8, 9 and 5. Both come to 22
// after the leading blank, so the particulars start in the same column in header and rows.
void WriteTextColumnHeader(platform::TextPrintFile& f, const QString& amountColumns) {
    f.writeLine(RepStr(QStringLiteral("-"), 80));
    f.writeLine(C15 + QLatin1Char(' ') + Pad(8, QStringLiteral("Date"), AlignLeft) +
                Pad(6, QStringLiteral("DocNo "), AlignLeft) +
                Pad(8, QStringLiteral("DocType "), AlignLeft) + C18 +
                Pad(25, QStringLiteral("Particulars"), AlignLeft) + amountColumns);
    f.writeLine(RepStr(QStringLiteral("-"), 80));
}

QString TextRowLead(const LedgerRow& row, const QString& dateFormat) {
    return C15 + QLatin1Char(' ') + Pad(8, ShortDate(row, dateFormat), AlignLeft) +
           Pad(9, QLatin1Char(' ') + row.docNo, AlignLeft) + Pad(5, row.docType, AlignLeft) + C18 +
           Pad(25, row.particulars, AlignLeft);
}

// The 23 blanks are the leading blank plus the 8, 9 and 5 of TextRowLead, which puts the notes
// under the particulars. The cheque line depends on chNo alone, so a bank without a number is not
// printed. countRow goes by the same conditions; if the two differed, rows would no longer fit the
// page stored for them.
void WriteTextNotes(platform::TextPrintFile& f, const LedgerRow& row) {
    for (const QString& piece : NarrationPieces(row.narration))
        f.writeLine(C15 + SpcStr(23) + piece);
    if (!row.chNo.isEmpty())
        f.writeLine(C15 + SpcStr(23) + row.chBank + QStringLiteral("  Ch.No ") + row.chNo);
}

void WriteLedgerColumnHeader(platform::TextPrintFile& f) {
    WriteTextColumnHeader(f, Pad(7, QStringLiteral("InnerCol"), AlignRight) +
                                 Pad(13, QStringLiteral("Dr Amt "), AlignRight) +
                                 Pad(12, QStringLiteral("Cr Amt"), AlignRight) +
                                 Pad(8, QStringLiteral("Bal Amt"), AlignRight));
}

// innerCol and balAmt carry their side in the sign and print with Dr or Cr. drAmt and crAmt have a
// column each, so they go without a suffix and stay blank at zero.
void WriteLedgerTextRow(platform::TextPrintFile& f, const LedgerRow& row,
                        const QString& dateFormat) {
    f.writeLine(TextRowLead(row, dateFormat) + C15 +
                Pad(13, DrCrAmount(row.innerCol) + QLatin1Char(' '), AlignRight) + C18 +
                Pad(12, PrintAmount(row.drAmt), AlignRight) + QLatin1Char(' ') +
                Pad(12, PrintAmount(row.crAmt), AlignRight) + C15 +
                Pad(15, QLatin1Char(' ') + DrCrAmount(row.balAmt), AlignRight));
    WriteTextNotes(f, row);
}

namespace {

QString TextTotalLine(const QString& label, int labelWidth, double dr, double cr,
                      int debitWidth = 13) {
    return Pad(labelWidth, label, AlignRight) + Pad(debitWidth, FmtAmt(dr, 0), AlignRight) +
           QLatin1Char(' ') + Pad(13, FmtAmt(cr, 0), AlignRight);
}

}  // namespace

void WriteLedgerTextFoot(platform::TextPrintFile& f, LedgerPrintTotals& t, bool lastPage,
                         int pageLabelWidth, int runLabelWidth, int runDebitWidth) {
    f.writeLine(C18 + RepStr(QStringLiteral("-"), 80));
    f.writeLine(TextTotalLine(QStringLiteral("Page Total without opening balance :"),
                              pageLabelWidth, t.page.periodDr, t.page.periodCr));
    f.writeLine(TextTotalLine(QStringLiteral("Page Total with opening balance :"), pageLabelWidth,
                              t.page.grandDr, t.page.grandCr));
    // Added before the test for the last page, so that earlier pages count and the last one is in
    // its own closing totals. With debits of 1500 on page 1 and 700 on page 2, page 2 closes with
    // 2200. A second call for the same page would count it twice.
    t.run.add(t.page);
    f.writeLine(RepStr(QStringLiteral("-"), 80));
    if (!lastPage) return;
    f.writeLine(C15 + C14 +
                TextTotalLine(QStringLiteral("Period Total:"), runLabelWidth, t.run.periodDr,
                              t.run.periodCr, runDebitWidth));
    f.writeLine(C15 + C14 +
                TextTotalLine(QStringLiteral("Grand Total:"), runLabelWidth, t.run.grandDr,
                              t.run.grandCr, runDebitWidth));
}

// ---- window ----

void PrintAt(platform::WindowPrinter& p, double x, double y, const QString& text) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.print(text);
}

// Reaching the limit exactly counts as full: at 14280 with a text height of 240, three lines end
// at 15000, and a printable height of 15000 then starts a new sheet. That sheet gets the column
// header but no company heading, and the page totals carry on.
void KeepRoomForLines(platform::WindowPrinter& p, int lines,
                      const std::function<void(platform::WindowPrinter&)>& columnHeader) {
    if (p.currentY() + lines * p.textHeight() < p.printableHeight()) return;
    p.newPage();
    columnHeader(p);
}

void DrawWindowColumnHeader(platform::WindowPrinter& p, const QString& headings) {
    p.print(RepStr(QStringLiteral("-"), 150));
    p.setBold(true);
    p.print(headings);
    p.setBold(false);
    p.print(RepStr(QStringLiteral("-"), 150));
}

QString PrintAmount(double value) {
    return value == 0 ? QString() : FmtAmt(value, 0);
}

// The headings are one padded line, whereas DrawLedgerWindowRow places its columns by x, so moving
// a column means changing both.
void DrawLedgerColumnHeader(platform::WindowPrinter& p) {
    DrawWindowColumnHeader(p, SpcStr(4) + Pad(6, QStringLiteral("Date"), AlignLeft) +
                                  Pad(6, QStringLiteral("DocNo "), AlignLeft) +
                                  Pad(8, QStringLiteral("DocType "), AlignLeft) +
                                  Pad(35, QStringLiteral("Particulars"), AlignLeft) +
                                  Pad(18, QStringLiteral("InnerCol"), AlignRight) +
                                  Pad(18, QStringLiteral("Dr Amt"), AlignRight) +
                                  Pad(18, QStringLiteral("Cr Amt"), AlignRight) +
                                  Pad(18, QStringLiteral("Bal Amt"), AlignRight));
}

namespace {

// A new sheet, with the column header, when three more lines would not fit.
void CheckOverflow(platform::WindowPrinter& p) {
    KeepRoomForLines(p, 3, DrawLedgerColumnHeader);
}

}  // namespace

// Leaves size 10 and normal weight set for the column header that follows. The name is centred in
// 120 characters at size 12 and the address in 140 at size 10, which span about the same width
// (1440 against 1400), so their middles nearly agree.
void DrawLedgerWindowHeading(platform::WindowPrinter& p, const LedgerHeading& h, int page,
                             int pageCount) {
    p.print(QString());
    p.setBold(true);
    p.setFontSize(12);
    p.print(Pad(120, core::ctx().strCompName, AlignCenter));
    p.setFontSize(10);
    p.setBold(false);
    if (page == 1) {
        p.print(Pad(140, StreetLine(), AlignCenter));
        p.print(Pad(140, AddressLine(), AlignCenter));
    }
    p.print(QString());
    p.print(QStringLiteral("       ") + h.title + h.accountName);
    p.print(PeriodText(h, QStringLiteral("       "), SpcStr(80), page, pageCount));
}

void DrawLedgerWindowRow(platform::WindowPrinter& p, const LedgerRow& row,
                         const std::function<void()>& pageBreakTest) {
    // PrintAt leaves the current point on the next line, so the row's y is read once and given to
    // each column; reading it again would step the columns down the sheet.
    const double y = p.currentY();
    p.setFontSize(8);
    PrintAt(p, 100, y, Pad(8, ShortDate(row), AlignLeft));
    PrintAt(p, 800, y, Pad(10, QLatin1Char(' ') + row.docNo, AlignLeft));
    PrintAt(p, 1700, y, Pad(6, QLatin1Char(' ') + row.docType, AlignLeft));
    p.setFontSize(10);
    PrintAt(p, 2500, y, Pad(35, row.particulars, AlignLeft));
    PrintAt(p, 4500, y, Pad(20, DrCrAmount(row.innerCol), AlignRight));
    PrintAt(p, 6000, y, Pad(20, PrintAmount(row.drAmt), AlignRight));
    PrintAt(p, 7500, y, Pad(20, PrintAmount(row.crAmt), AlignRight));
    PrintAt(p, 9000, y, Pad(20, DrCrAmount(row.balAmt), AlignRight));
    p.setFontSize(8);
    // Here y is read anew for each piece, because the test after the previous piece may have
    // started a new sheet.
    for (const QString& piece : NarrationPieces(row.narration)) {
        PrintAt(p, 2800, p.currentY(), piece);
        pageBreakTest();
    }
    if (!row.chNo.isEmpty()) {
        PrintAt(p, 2800, p.currentY(), row.chBank + QStringLiteral("  Ch.No. ") + row.chNo);
        pageBreakTest();
    }
    p.setFontSize(10);
    pageBreakTest();
}

namespace {

void DrawTotalLine(platform::WindowPrinter& p, const QString& label, int labelWidth, double dr,
                   double cr) {
    const double y = p.currentY();
    PrintAt(p, 2800, y, Pad(labelWidth, label, AlignRight));
    PrintAt(p, 6000, y, Pad(15, FmtAmt(dr, 0), AlignRight));
    PrintAt(p, 7500, y, Pad(15, FmtAmt(cr, 0), AlignRight));
}

void DrawFooter(platform::WindowPrinter& p, LedgerPrintTotals& t, bool lastPage) {
    p.print(RepStr(QStringLiteral("-"), 150));
    DrawTotalLine(p, QStringLiteral("Page Total without opening balance :"), 30, t.page.periodDr,
                  t.page.periodCr);
    DrawTotalLine(p, QStringLiteral("Page total with opening balance :"), 30, t.page.grandDr,
                  t.page.grandCr);
    t.run.add(t.page);
    p.print(RepStr(QStringLiteral("-"), 150));
    p.setBold(true);
    if (lastPage) {
        DrawTotalLine(p, QStringLiteral("Periodic Total :"), 40, t.run.periodDr, t.run.periodCr);
        DrawTotalLine(p, QStringLiteral("Grand Total :"), 40, t.run.grandDr, t.run.grandCr);
    }
    p.setBold(false);
}

}  // namespace

// Breaks become blanks before the cut, so the number of pieces follows from the flattened length
// alone: 100 characters give 42, 42 and 16, 84 give two pieces, and an empty narration gives none.
// The cut pays no heed to word ends.
QStringList NarrationPieces(QString narration) {
    QStringList pieces;
    const QString flat = printing::CrLfToSpace(narration);
    for (int at = 0; at < flat.size(); at += kNarrationPiece)
        pieces.append(flat.mid(at, kNarrationPiece));
    return pieces;
}

void WriteLedgerTextPage(platform::TextPrintFile& file, const LedgerHeading& heading,
                         const QVector<LedgerRow>& rows, int page, int pageCount,
                         LedgerPrintTotals& totals) {
    // Cleared before the early return, so that a page without rows does not keep the totals of the
    // page before. The return also skips the foot, so such a page adds nothing to the run.
    totals.page = {};
    if (rows.isEmpty()) return;
    WriteLedgerTextHeading(file, heading, page, pageCount);
    WriteLedgerColumnHeader(file);
    for (const LedgerRow& row : rows) {
        WriteLedgerTextRow(file, row);
        totals.page.add(row);
    }
    WriteLedgerTextFoot(file, totals, page == pageCount, 45, 36);
}

// A page here is a page of the run, not a sheet: rows that overflow continue on a new sheet under
// the same page number, and the foot is drawn once, after the last row.
void DrawLedgerWindowPage(platform::WindowPrinter& printer, const LedgerHeading& heading,
                          const QVector<LedgerRow>& rows, int page, int pageCount,
                          LedgerPrintTotals& totals) {
    totals.page = {};
    if (rows.isEmpty()) return;
    DrawLedgerWindowHeading(printer, heading, page, pageCount);
    DrawLedgerColumnHeader(printer);
    for (const LedgerRow& row : rows) {
        DrawLedgerWindowRow(printer, row, [&printer] { CheckOverflow(printer); });
        totals.page.add(row);
    }
    DrawFooter(printer, totals, page == pageCount);
}

}  // namespace accounts::ledgers
