/*
 * Prints the VAT computation page by page, to a text file or to a window printer. print opens the
 * output and calls run, which prints the first head, lets ComputeStandard hand each bill to
 * PrintValues and ends with the totals foot. After each bill CheckNewPage decides whether to close
 * the page and start another. The text and window branches are chosen by mode_. columns_ is filled
 * by the page head, so a head must come before any bill or foot; totals_ is filled only when
 * ComputeStandard returns.
 */
#include "reports/vat/tax_a4_print.h"

#include <QProgressBar>
#include <array>
#include <cmath>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/text_print.h"
#include "platform/ui/window_print.h"
#include "printing/print_lookups.h"
#include "printing/text_layout.h"
#include "reports/vat/report_kinds.h"
#include "reports/vat/selection_progress.h"
#include "reports/vat/step_failure.h"
#include "reports/vat/tax_computation.h"
#include "reports/vat/tax_switches.h"

namespace db = platform::db;

namespace reports::vat {
namespace {

using printing::AlignCenter;
using printing::AlignLeft;
using printing::AlignRight;

constexpr int kLeft = 360;         // twips
constexpr int kBandRight = 11520;  // twips
constexpr int kBandWidth = 11520;
// The page-foot rule stops 30 twips before kPtoX, where the P.T.O. mark begins.
constexpr int kFootRuleEnd = 10520;
constexpr int kPtoX = 10550;
// The number of lines textHead writes, from the first blank line to the rule under the captions;
// change both together.
constexpr int kHeaderLines = 12;
// Lines per text page. With 12 header lines and 3 held back, 55 bills fit: the 55th brings the
// counter to 67, and 67 + 3 reaches 70.
constexpr int kPageLength = 70;
// Width of a total in text mode; it must equal the textWidth of the amount columns, 15 in the
// table, or the totals drift away from their columns.
constexpr int kAmountWidth = 15;

// A column in both layouts: the text one (characters) and the window one
// (twips). A caption 2 of nullptr is blanks in text mode, none in window mode.
struct A4Column {
    const char* field;
    const char* caption1;
    const char* caption2;
    int textWidth;
    // Aligns the captions only; text-mode values go right for amounts and left for the rest.
    int textCaptionAlign;
    const char* windowCaption1;
    const char* windowCaption2;
    int windowWidth;
    // Distance to the next column's left edge: the width plus a gap of 70 twips, so 1200 gives
    // 1270.
    int windowStep;  // 0 after the last column
    int windowAlign;
    bool amount;
};

// The row order is the print order in both modes. A new text column also needs a branch in
// valueText, which otherwise prints the party name.
const std::array<A4Column, 25>& A4Columns() {
    static const std::array<A4Column, 25> columns{{
        {"DocDate", "Date", nullptr, 12, AlignLeft, "DocDate", nullptr, 1200, 1270, AlignLeft,
         false},
        {"BillNo", "Doc No", nullptr, 8, AlignLeft, "Doc No", nullptr, 600, 670, AlignLeft, false},
        {"BillNoNew", "Bill No", nullptr, 8, AlignLeft, "Bill No", nullptr, 600, 670, AlignLeft,
         false},
        {"party", "Party ", nullptr, 30, AlignCenter, "Party", nullptr, 2300, 2370, AlignCenter,
         false},
        {"ExciseDBas", "Excise Duty", "Basic", 15, AlignRight, "Excise Duty", "Basic", 1200, 1270,
         AlignRight, true},
        {"ExciseDPer", "Excise Duty", "Percentage", 15, AlignRight, "Excise Duty", "Percentage",
         1200, 1270, AlignRight, true},
        {"ExciseDVal", "Excise Duty", "Value", 15, AlignRight, "Excise Duty", "Value", 1200, 1270,
         AlignRight, true},
        {"ServiceBas", "Service Tax", "Basic", 15, AlignRight, "Service Tax", "Basic", 1200, 1270,
         AlignRight, true},
        {"ServicePer", "Service Tax", "Percentage", 15, AlignRight, "Service Tax", "Percentage",
         1200, 1270, AlignRight, true},
        {"ServiceVal", "Service Tax", "Value", 15, AlignRight, "Service Tax", "Value", 1200, 1270,
         AlignRight, true},
        {"EcessVal", "ECess", "Value", 15, AlignRight, "ECess", "Value", 1000, 1070, AlignRight,
         true},
        {"HseVal", "HSE Cess", "Value", 15, AlignRight, "HSE Cess", "Value", 1000, 1070, AlignRight,
         true},
        {"Vat0Bas", "VAT 0%", "Basic", 15, AlignRight, "VAT 0%", "Basic", 1000, 1070, AlignRight,
         true},
        {"Vat4Bas", "VAT 4%", "Basic", 15, AlignRight, "VAT 4%", "Basic", 1000, 1070, AlignRight,
         true},
        {"Vat4Val", "VAT 4%", "Value", 15, AlignRight, "VAT 4%", "Value", 1000, 1070, AlignRight,
         true},
        {"Vat12Bas", "VAT 12.5%", "Basic", 15, AlignRight, "VAT 12.5%", "Basic", 1000, 1070,
         AlignRight, true},
        {"Vat12Val", "VAT 12.5%", "Value", 15, AlignRight, "VAT 12.5%", "Value", 1000, 1070,
         AlignRight, true},
        {"VatOthBas", "VAT Other", "Basic", 15, AlignRight, "VAT Other", "Basic", 1000, 1070,
         AlignRight, true},
        {"VatOthVal", "VAT Other", "Value", 15, AlignRight, "VAT Other", "Value", 1000, 1070,
         AlignRight, true},
        {"CSTBas", "CST", "Basic", 15, AlignRight, "CST", "Basic", 1000, 1070, AlignRight, true},
        {"CSTVal", "CST", "Value", 15, AlignRight, "CST", "Value", 1000, 1070, AlignRight, true},
        {"AddAmt", "Add Other", "Value", 15, AlignRight, "Add Other", nullptr, 1000, 1070,
         AlignRight, true},
        {"LessAmt", "Less Other", "Value", 15, AlignRight, "Less Other", nullptr, 1000, 1070,
         AlignRight, true},
        {"RoundAmt", "Round Amt", "Value", 15, AlignRight, "Round", nullptr, 1000, 1070, AlignRight,
         true},
        {"NetAmt", "Net Amt", "Value", 15, AlignRight, "Net Amt", nullptr, 1000, 0, AlignRight,
         true},
    }};
    return columns;
}

// An amount as the paper shows it. The paper has no VAT 5% columns, so its
// "VAT Other" holds the 5% lines beside those of the other rates.
double A4Amount(const TaxAmounts& amounts, const QString& field) {
    // The 5% amounts therefore depend on the VatOth switches: VatOthBas 100 and Vat5Bas 200 print
    // as 300. The totals pass through the same sum, so they agree with the lines above them.
    if (field == QLatin1String("VatOthBas")) return amounts.VatOthBas + amounts.Vat5Bas;
    if (field == QLatin1String("VatOthVal")) return amounts.VatOthVal + amounts.Vat5Val;
    return AmountByName(amounts, field);
}

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double value) {
    return int(std::nearbyint(value));
}

QString Dashes(int count) {
    return core::RepStr(QStringLiteral("-"), count);
}

QString AddressLine() {
    return core::ctx().strCompAdd1 + QLatin1Char(' ') + core::ctx().strCompAdd2;
}

QString CityLine() {
    const core::WorkingContext& c = core::ctx();
    return c.strCompCity + QLatin1Char('-') + c.strCompZip + QStringLiteral(", ") + c.strCompState +
           QStringLiteral(", ") + c.strCompBlank1 + QStringLiteral(". Phone: ") + c.strCompPhone +
           QStringLiteral(", ") + c.strCompBlank2;
}

// One print of one run: the switched-on columns, the page state and the
// output, text or window.
class TaxA4Print {
  public:
    TaxA4Print(const BillSelection& selection, A4Mode mode) : selection_(selection), mode_(mode) {}

    // Opens the output, prints, and hands the pages to the printer.
    void print(QProgressBar* progress);

  private:
    void run(QProgressBar* progress);
    void PrintValues(const BillTaxValues& bill);
    void CheckNewPage();
    void PrintPageHead();
    void PrintPageFoot(int flag);

    void textHead();
    void windowHead();
    void textFoot(int flag);
    void windowFoot(int flag);
    QString valueText(const BillTaxValues& bill, const A4Column& column, bool window) const;
    QString fit(int x, int width, const QString& text, int alignment, double y);
    void chooseColumns();
    bool printsText() const { return mode_ == A4Mode::Text; }

    BillSelection selection_;
    A4Mode mode_;
    // Chosen anew at each page head; the lines and the foot of that page use the same set.
    QVector<A4Column> columns_;
    RunTaxTotals totals_;
    qint64 page_ = 1;
    // Used in text mode only: the lines taken on the current page, set by textHead and raised once
    // per bill.
    int lineCounter_ = 0;
    int pageLength_ = kPageLength;
    platform::TextPrintFile file_;
    platform::WindowPrinter printer_;
};

// Clears the list before filling it, because it runs again for every page. A failed read shows its
// box, and the choice goes on with whatever the switches then hold.
void TaxA4Print::chooseColumns() {
    TaxSwitches switches;
    if (const db::Result read = ReadTaxSwitches(&switches); !read)
        StepFailureBox(QStringLiteral("(Displaying) "), read.error());
    columns_.clear();
    for (const A4Column& column : A4Columns()) {
        const QString field = QString::fromLatin1(column.field);
        if (!switches.on(field)) continue;
        // Needs the kind PurchaseAll besides its switch; other kinds print without this column.
        if (field == QLatin1String("BillNoNew") && selection_.optType != PurchaseAll) continue;
        columns_.push_back(column);
    }
}

// Nothing is printed unless the output opens. A failed computation shows its box inside run, and
// the pages made are still handed on.
void TaxA4Print::print(QProgressBar* progress) {
    if (printsText()) {
        printing::SetPrintFolder(core::ctx().intNewId);
        const QString path = printing::PrintFilePath(QStringLiteral("TaxA4.txt"));
        if (!file_.open(path)) {
            StepFailureBox(QStringLiteral("(Displaying) "), {75, file_.error()});
            return;
        }
        run(progress);
        // The copy takes the file by its path while it is still open here, so buffered lines must
        // be written out first.
        file_.flush();
        // A failed copy is reported in the copy's own box; the file stays.
        printing::CopyToCompanyPrinter(path);
        file_.close();
        return;
    }
    if (!printer_.begin()) {
        StepFailureBox(QStringLiteral("(Displaying) "), {482, printer_.error()});
        return;
    }
    run(progress);
    if (!printer_.endDoc())
        StepFailureBox(QStringLiteral("(Displaying) "),
                       {482, QStringLiteral("The printer did not take the pages.")});
}

// The head is printed before the bills are walked, so a selection without bills still gives a page
// with captions and a totals row.
void TaxA4Print::run(QProgressBar* progress) {
    const std::function<void()> step = SelectionLineSteps(selection_, progress);
    page_ = 1;
    PrintPageHead();
    // The bills as the computation window lists them, so that the paper
    // shows the window's figures.
    const db::Result walked = ComputeStandard(
        selection_, [this](const BillTaxValues& bill) { PrintValues(bill); }, &totals_, step);
    // A failure does not end the print: totals_ then holds the bills closed before it, and the
    // foot prints those sums.
    if (!walked) StepFailureBox(QStringLiteral("(Displaying) "), walked.error());
    PrintPageFoot(2);
}

// Text dates use a month name and window dates a month number, which suits the narrower window
// column. A column that is neither an amount nor one of the three fields tested here falls through
// to the party name.
QString TaxA4Print::valueText(const BillTaxValues& bill, const A4Column& column,
                              bool window) const {
    const QString field = QString::fromLatin1(column.field);
    if (column.amount) return core::FmtAmt(A4Amount(bill, field), 0);
    if (field == QLatin1String("DocDate"))
        return bill.DocDate.toString(window ? QStringLiteral("dd-MM-yyyy")
                                            : QStringLiteral("dd-MMM-yyyy"));
    if (field == QLatin1String("BillNo")) return bill.BillNo;
    if (field == QLatin1String("BillNoNew")) return bill.BillNoNew;
    return bill.party;
}

void TaxA4Print::PrintValues(const BillTaxValues& bill) {
    if (printsText()) {
        QString line;
        for (const A4Column& column : columns_)
            line += printing::PadText(column.textWidth, valueText(bill, column, false),
                                      column.amount ? AlignRight : AlignLeft);
        file_.writeLine(platform::C15 + line);
    } else {
        // Taken once before the loop, so that every cell of the bill lands on the same line
        // although printing moves the position.
        const int y = RoundEven(printer_.currentY());
        int x = kLeft;
        for (const A4Column& column : columns_) {
            printer_.print(
                fit(x, column.windowWidth, valueText(bill, column, true), column.windowAlign, y));
            x += column.windowStep;
        }
    }
    // Checked after the line is out, so when the last bill fills its page the totals stand alone
    // under a new head.
    CheckNewPage();
}

void TaxA4Print::CheckNewPage() {
    if (printsText()) {
        ++lineCounter_;
        // The 3 lines held back are what the totals foot writes: a rule, the sums and a rule.
        if (lineCounter_ + 3 < pageLength_) return;
        PrintPageFoot(1);
        ++page_;
        PrintPageHead();
        return;
    }
    // The same reserve of three lines, measured by the height of an "A" in the current font,
    // because window mode counts no lines.
    if (RoundEven(printer_.currentY() + 3 * printer_.textHeight(QStringLiteral("A"))) <
        printer_.printableHeight())
        return;
    // The foot belongs to the old page, so it is drawn before newPage; page_ rises before the head
    // that prints it.
    PrintPageFoot(1);
    printer_.newPage();
    ++page_;
    PrintPageHead();
}

void TaxA4Print::PrintPageHead() {
    chooseColumns();
    if (printsText())
        textHead();
    else
        windowHead();
}

void TaxA4Print::textHead() {
    const core::WorkingContext& c = core::ctx();
    const QString dates = QStringLiteral("dd-MM-yyyy");
    file_.writeLine();
    file_.writeLine();
    // Centres the name, counting each character as two: 21 characters give (110 - 42) / 4 = 17
    // blanks. For a very long name the result is negative, and qMax makes it 0.
    const int lead = RoundEven((110.0 - 2.0 * c.strCompName.size()) / 4.0);
    file_.writeLine(core::SpcStr(qMax(lead, 0)) + platform::C14 + c.strCompName);
    file_.writeLine(printing::PadText(80, AddressLine(), AlignCenter));
    file_.writeLine(printing::PadText(80, CityLine(), AlignCenter));
    file_.writeLine();
    file_.writeLine(platform::C18 + QStringLiteral("Tax Summery Report."));
    file_.writeLine(QStringLiteral("From:") + selection_.from.toString(dates) +
                    QStringLiteral("  To:") + selection_.to.toString(dates) + core::SpcStr(30) +
                    QStringLiteral(" Page No:- ") + QString::number(page_));
    file_.writeLine(platform::C18 + Dashes(80));
    QString caption1, caption2;
    for (const A4Column& column : columns_) {
        caption1 += printing::PadText(column.textWidth, QString::fromLatin1(column.caption1),
                                      column.textCaptionAlign);
        // A missing second caption is filled with blanks of the column's width, so that later
        // captions stay under their first lines.
        caption2 += column.caption2
                        ? printing::PadText(column.textWidth, QString::fromLatin1(column.caption2),
                                            column.textCaptionAlign)
                        : core::SpcStr(column.textWidth);
    }
    file_.writeLine(platform::C15 + caption1);
    file_.writeLine(platform::C15 + caption2);
    file_.writeLine(platform::C18 + Dashes(80));
    // Starts the page's count at the head's own lines; without this reset every bill after the
    // first full page would start another page.
    lineCounter_ = kHeaderLines;
    pageLength_ = kPageLength;
}

// Works out where a text goes in the box that starts at x, moves the printer there and returns the
// text to print. Callers pass the result straight to print: the argument is evaluated first, so
// the position is set before anything is drawn.
QString TaxA4Print::fit(int x, int width, const QString& text, int alignment, double y) {
    // FitPrinterText works on this copy of the position and measures through the callback; the new
    // position is then copied back to the printer.
    printing::PrinterPoint point{[this](const QString& t) { return printer_.textWidth(t); },
                                 printer_.currentX(), printer_.currentY()};
    const QString fitted = printing::FitPrinterText(point, x, width, text, alignment, RoundEven(y));
    printer_.setCurrentX(point.currentX);
    printer_.setCurrentY(point.currentY);
    return fitted;
}

void TaxA4Print::windowHead() {
    const QString dates = QStringLiteral("dd-MM-yyyy");
    platform::WindowPrinter& p = printer_;
    p.setCurrentX(kLeft);
    p.setBold(true);
    p.setFontSize(12);
    // kLeft also serves as the vertical position here, so the name starts at 360 twips.
    p.print(fit(kLeft, kBandWidth, core::ctx().strCompName, AlignCenter, kLeft));
    p.setFontSize(10);
    p.setBold(false);
    p.print(fit(kLeft, kBandWidth, AddressLine(), AlignCenter, p.currentY()));
    p.print(fit(kLeft, kBandWidth, CityLine(), AlignCenter, p.currentY()));
    p.setCurrentX(kLeft);
    p.setBold(true);
    p.print(QStringLiteral("Tax Summery Report."));
    // Kept for the page number, since printing the period moves currentY on.
    double y = p.currentY();
    p.setCurrentX(kLeft);
    p.setBold(false);
    const QString period = QStringLiteral("From:") + selection_.from.toString(dates) +
                           QStringLiteral("  To:") + selection_.to.toString(dates);
    p.print(period);
    // The page number follows the period on its line.
    p.setCurrentY(y);
    // The period is measured in the same non-bold font it was printed in, so the page number
    // starts exactly where the period ends.
    p.setCurrentX(kLeft + p.textWidth(period));
    p.print(QStringLiteral(" Page No:-") + QString::number(page_));
    y = p.currentY();
    p.line(kLeft, y, kBandRight, y);
    y = p.currentY();
    int x = kLeft;
    const double next = y + p.textHeight(QStringLiteral("A"));
    for (const A4Column& column : columns_) {
        p.print(fit(x, column.windowWidth, QString::fromLatin1(column.windowCaption1),
                    column.windowAlign, y));
        if (column.windowCaption2)
            p.print(fit(x, column.windowWidth, QString::fromLatin1(column.windowCaption2),
                        column.windowAlign, next));
        x += column.windowStep;
    }
    // The empty print steps down one more line. Net Amt, the last column, has no second caption
    // here, so without this step the rule could run through the second caption row.
    p.print(QString());
    y = p.currentY();
    p.line(kLeft, y, kBandRight, y);
}

// Flag 1 closes a full page with the P.T.O. mark, flag 2 prints the totals after the last bill,
// and any other value prints nothing.
void TaxA4Print::PrintPageFoot(int flag) {
    if (printsText())
        textFoot(flag);
    else
        windowFoot(flag);
}

void TaxA4Print::textFoot(int flag) {
    if (flag == 1) {
        file_.writeLine(platform::C18 + Dashes(60) + QStringLiteral(" P.T.O. ") + Dashes(12));
        return;
    }
    if (flag != 2) return;
    QString line;
    // Text columns become blanks of their own width, which keeps each sum under its column.
    for (const A4Column& column : columns_)
        line += column.amount
                    ? printing::PadText(
                          kAmountWidth,
                          core::FmtAmt(A4Amount(totals_, QString::fromLatin1(column.field)), 0),
                          AlignRight)
                    : core::SpcStr(column.textWidth);
    file_.writeLine(platform::C18 + Dashes(80));
    file_.writeLine(platform::C15 + line);
    file_.writeLine(platform::C18 + Dashes(80));
}

void TaxA4Print::windowFoot(int flag) {
    platform::WindowPrinter& p = printer_;
    if (flag == 1) {
        const int y = RoundEven(p.currentY());
        p.line(kLeft, y, kFootRuleEnd, y);
        p.setCurrentY(y);
        p.setCurrentX(kPtoX);
        p.print(QStringLiteral(" P.T.O. "));
        return;
    }
    if (flag != 2) return;
    // Set before the sums are fitted, because fit measures with the printer's current font.
    p.setBold(true);
    double y = p.currentY();
    p.line(kLeft, y, kBandRight, y);
    int x = kLeft;
    for (const A4Column& column : columns_) {
        if (column.amount) {
            const QString total =
                core::FmtAmt(A4Amount(totals_, QString::fromLatin1(column.field)), 0);
            p.print(fit(x, column.windowWidth, total, AlignRight, y));
        }
        // Moves on past text columns too, although they print nothing, so that the sums keep their
        // places.
        x += column.windowStep;
    }
    p.setBold(false);
    y = p.currentY();
    p.line(kLeft, y, kBandRight, y);
}

}  // namespace

void PrintTaxA4(const BillSelection& selection, A4Mode mode, QProgressBar* progress) {
    TaxA4Print print(selection, mode);
    print.print(progress);
}

}  // namespace reports::vat
