/*
 * Turns the stored rows of one account's ledger into pages by two separate routes. The text route
 * follows the page numbers already on the rows: it gathers the rows of a page and writes heading,
 * rows, foot and empty lines to a file. The window route does not look at those numbers on the
 * rows and breaks sheets by measured height, through a callback handed to the row drawing. Both
 * keep two sets of totals, one cleared for each new page and one that runs on to the end.
 */
#include "accounts/ledgers/multi_ledger_print.h"

#include <cmath>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "platform/ui/window_print.h"
#include "printing/text_layout.h"

namespace accounts::ledgers {

using platform::C14;
using platform::C18;
using printing::AlignCenter;

namespace {

void WriteEmptyLines(platform::TextPrintFile& f, int count) {
    // A count of 0 or less writes nothing, so WritePage can pass a difference without testing it
    // first.
    for (int i = 0; i < count; ++i) f.writeLine();
}

// The first page: the company's name and full address, dates as
// "dd-MM-yyyy"; later pages take the ledger's short heading.
void WriteFirstHeading(platform::TextPrintFile& f, const LedgerHeading& h, int pageCount) {
    const core::WorkingContext& c = core::ctx();
    const QString format = QStringLiteral("dd-MM-yyyy");
    f.writeLine(C18);
    // The spaces shrink as the name grows: a name of 20 characters gets 35 spaces and so ends at
    // character 55, control codes not counted.
    f.writeLine(core::SpcStr(55 - c.strCompName.size()) + C14 + c.strCompName);
    f.writeLine(
        printing::PadText(80, c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2, AlignCenter));
    f.writeLine(printing::PadText(80,
                                  c.strCompCity + QLatin1Char('-') + c.strCompZip +
                                      QStringLiteral(", ") + c.strCompState + QStringLiteral(", ") +
                                      c.strCompBlank1 + QStringLiteral(". Phone: ") +
                                      c.strCompPhone + QStringLiteral(", ") + c.strCompBlank2,
                                  AlignCenter));
    f.writeLine();
    f.writeLine(QStringLiteral("  ") + h.title + h.accountName);
    f.writeLine(QStringLiteral("  From:") + h.fromDate.toString(format) + QStringLiteral("  To:") +
                h.toDate.toString(format) + QStringLiteral("   Page 1 Of ") +
                QString::number(pageCount));
}

// The totals are shared by the pages of one print: the caller clears the page part, the rows are
// added here, and the foot must come after the last of them.
void WritePage(platform::TextPrintFile& f, const MultiLedgerText& print,
               const QVector<LedgerRow>& rows, int page, int pageCount, LedgerPrintTotals& totals) {
    const PageLayout& layout = print.layout;
    WriteEmptyLines(f, layout.topLines());
    if (page == 1)
        WriteFirstHeading(f, print.heading, pageCount);
    else
        WriteLedgerTextHeading(f, print.heading, page, pageCount);
    WriteLedgerColumnHeader(f);
    for (const LedgerRow& row : rows) {
        WriteLedgerTextRow(f, row, QStringLiteral("dd-MM-yy"));
        totals.page.add(row);
    }
    const bool last = page == pageCount;
    WriteLedgerTextFoot(f, totals, last, 45, 36, 15);
    // Fills the rest of the last page. With a page length of 72, 6 bottom lines and 50 lines
    // counted by the build, 16 empty lines go out here and the 6 bottom lines follow. The count
    // must come from a build with the same layout, or the next account starts at the wrong height.
    if (last) WriteEmptyLines(f, layout.pageLength - layout.bottomLines() - print.endLines);
    WriteEmptyLines(f, layout.bottomLines());
}

}  // namespace

int HighestPage(const QVector<LedgerRow>& rows) {
    // Starting from 0 makes an empty run give no pages, so the loop in WriteMultiLedgerText does
    // not run.
    int highest = 0;
    for (const LedgerRow& row : rows) highest = qMax(highest, static_cast<int>(row.pageNo));
    return highest;
}

void WriteMultiLedgerText(platform::TextPrintFile& file, const MultiLedgerText& print,
                          const QVector<LedgerRow>& rows, int fromPage) {
    // Counted over all rows, not just those printed: from page 3 of 5 the last page is still 5 and
    // still gets the closing foot. A fromPage above the count writes nothing.
    const int pageCount = HighestPage(rows);
    LedgerPrintTotals totals;
    for (int page = qMax(fromPage, 1); page <= pageCount; ++page) {
        totals.page = {};
        QVector<LedgerRow> pageRows;
        for (const LedgerRow& row : rows)
            if (row.pageNo == page) pageRows.append(row);
        if (!pageRows.isEmpty()) WritePage(file, print, pageRows, page, pageCount, totals);
    }
}

namespace {

// Draws one account and is used for a single run: the sheet number and the totals start fresh with
// the object and are not reset afterwards.
class WindowPages {
  public:
    WindowPages(platform::WindowPrinter& printer, const MultiLedgerWindow& print)
        : p_(printer), print_(print) {}

    void run(const QVector<LedgerRow>& rows) {
        p_.setFontSize(10);
        heading();
        DrawLedgerColumnHeader(p_);
        for (const LedgerRow& row : rows) {
            DrawLedgerWindowRow(p_, row, [this] { pageBreakTest(); });
            // Added only after the row is drawn. If the drawing starts a new sheet, the old
            // sheet's foot has closed without this row and its amounts count on the new one.
            totals_.page.add(row);
        }
        foot(true);
    }

  private:
    // The first sheet names the company's address; later ones only its name.
    void heading() {
        const core::WorkingContext& c = core::ctx();
        const QString format = QStringLiteral("dd/MM/yyyy");
        p_.setCurrentY(print_.topMargin);
        p_.setBold(true);
        p_.setFontSize(12);
        p_.print(printing::PadText(page_ == 1 ? 80 : 120, c.strCompName, AlignCenter));
        p_.setFontSize(10);
        p_.setBold(false);
        if (page_ == 1) {
            p_.print(printing::PadText(140, c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2,
                                       AlignCenter));
            p_.print(printing::PadText(140,
                                       c.strCompCity + QLatin1Char('-') + c.strCompZip +
                                           QStringLiteral(", ") + c.strCompState +
                                           QStringLiteral(", ") + c.strCompBlank1 +
                                           QStringLiteral(". Phone: ") + c.strCompPhone +
                                           QStringLiteral(", ") + c.strCompBlank2,
                                       AlignCenter));
        }
        p_.print(QString());
        const LedgerHeading& h = print_.heading;
        p_.print(QStringLiteral("       ") + h.title + h.accountName);
        p_.print(QStringLiteral("       From:") + h.fromDate.toString(format) +
                 QStringLiteral("  To:") + h.toDate.toString(format) + core::SpcStr(80) +
                 QStringLiteral("Page ") + QString::number(page_));
    }

    void pageBreakTest() {
        // Room for the foot, in lines. With a printable height of 15840, a bottom margin of 360
        // and lines of 240, a sheet breaks once the position reaches 14280 with 5 lines kept, or
        // 13800 with 7. Reaching the limit exactly also breaks.
        const int keep = page_ == print_.highestPage ? 7 : 5;
        if (p_.currentY() + print_.bottomMargin + keep * p_.textHeight() < p_.printableHeight())
            return;
        // The order matters: the foot takes the page totals into the run before they are cleared,
        // and the sheet number rises before the heading prints it.
        foot(false);
        p_.newPage();
        totals_.page = {};
        ++page_;
        heading();
        DrawLedgerColumnHeader(p_);
    }

    void foot(bool end) {
        const QString rule = core::RepStr(QStringLiteral("-"), 150);
        p_.print(rule);
        for (int line = 0; line < 2; ++line) {
            // Read once per line, so that the columns printed next share the same height.
            const double y = p_.currentY();
            PrintAt(p_, 2800, y, QStringLiteral(" "));
            PrintAt(p_, 6000, y, QStringLiteral(" "));
            PrintAt(p_, 7500, y, QStringLiteral(" "));
            if (line == 1 && !end)
                PrintAt(p_, 9000, y,
                        printing::PadText(15, QStringLiteral("P.T.O."), printing::AlignRight));
        }
        // The one place where a sheet's totals enter the run, on the last sheet as on the others;
        // a second call for the same sheet would count it twice.
        totals_.run.add(totals_.page);
        p_.print(rule);
        if (!end) return;
        p_.setBold(true);
        const double y = p_.currentY();
        PrintAt(p_, 2800, y,
                printing::PadText(40, QStringLiteral("Total :"), printing::AlignRight));
        PrintAt(p_, 6000, y,
                printing::PadText(15, core::FmtAmt(totals_.run.periodDr, 0), printing::AlignRight));
        PrintAt(p_, 7500, y,
                printing::PadText(15, core::FmtAmt(totals_.run.periodCr, 0), printing::AlignRight));
        // Takes the position afresh, because y still holds the height of the total line above.
        PrintAt(p_, 2800, p_.currentY(),
                printing::PadText(40,
                                  QStringLiteral("Balance as on ") +
                                      print_.heading.toDate.toString(QStringLiteral("dd-MM-yyyy")) +
                                      QStringLiteral(" is ") + BalanceText(print_.closingBalance),
                                  printing::AlignRight));
        p_.setBold(false);
    }

    static QString BalanceText(double balance) {
        // The sign is shown only by the suffix: -1500 becomes the formatted 1500 with "Cr", and 0
        // counts as "Dr".
        return core::FmtAmt(std::fabs(balance), 0) +
               (balance < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
    }

    platform::WindowPrinter& p_;
    // Held by reference, so the settings must outlive the object; DrawMultiLedgerWindow keeps to
    // this by finishing the run within one statement.
    const MultiLedgerWindow& print_;
    LedgerPrintTotals totals_;
    int page_ = 1;
};

}  // namespace

void DrawMultiLedgerWindow(platform::WindowPrinter& printer, const MultiLedgerWindow& print,
                           const QVector<LedgerRow>& rows) {
    // Without this an account with no rows would still draw a heading and a foot.
    if (rows.isEmpty()) return;
    WindowPages(printer, print).run(rows);
}

}  // namespace accounts::ledgers
