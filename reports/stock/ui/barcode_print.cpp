/*
 * Prints one stored bar code movement run, as a text file copied to a printer or drawn straight on
 * one. print() first reads the switches and rows into memory, then opens the output and writes the
 * head, the rows and the last foot. Both modes work from the same columns, lines and totals and
 * differ only in how a line is put out. Separators and group lines check the page, and a full one
 * gets a foot, a new number and a new head. The grand total grows as main group totals are
 * printed, so a foot in mid-run shows the sum so far.
 */
#include "reports/stock/ui/barcode_print.h"

#include <QStringList>
#include <cmath>
#include <vector>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/files.h"
#include "platform/text_print.h"
#include "platform/ui/window_print.h"
#include "printing/print_lookups.h"
#include "printing/text_layout.h"
#include "reports/stock/barcode_columns.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

namespace {

using printing::AlignCenter;
using printing::AlignLeft;
using printing::AlignRight;

// Window mode, in twips: the left margin, the band the heading is centred
// in (its rules end at its width), where a page's foot ends, where the
// figures and the sub group names start.
constexpr int kLeft = 360, kBand = 11520, kFootRuleEnd = 10520, kPtoX = 10550;
// A total's label starts at 360 and is at most 3500 wide, so it ends by 3860, short of the figures
// at 4000.
constexpr int kPageNoX = 9000, kFiguresX = 4000, kLabelWidth = 3500, kSubGroupX = 500;
// Text mode: the head's lines and the lines of a page.
constexpr int kHeadLines = 12, kPageLines = 70;

const QString kTitle = QStringLiteral("Bar Code Wise Stock Movement / Stock Valuation Report.");

QString Dashes(int count) {
    return core::RepStr(QStringLiteral("-"), count);
}

// "PUNE-411001, MAHARASHTRA, . Phone: 2612345, ": the company's two blank
// texts stand where they always stood.
QString CompanyCityLine() {
    const core::WorkingContext& c = core::ctx();
    return QStringList{c.strCompCity + QLatin1Char('-') + c.strCompZip, c.strCompState,
                       c.strCompBlank1 + QStringLiteral(". Phone: ") + c.strCompPhone,
                       c.strCompBlank2}
        .join(QStringLiteral(", "));
}

// Holds the state of a single printout: the page number, the line count and the grand total run on
// from page to page and are not set back for another run.
class BarCodePrint {
  public:
    explicit BarCodePrint(const BarCodePrintRun& run) : run_(run) {}
    void print();

  private:
    bool text() const { return run_.mode == BarCodePrintMode::Text; }
    bool read();
    void PrintBarCodeHead();
    void PrintBarCodeRows();
    void PrintBarCodeFoot(int kind);
    void CheckBarCodePage();
    void textHead();
    void windowHead();
    void separator();
    void groupLine(const QString& name, bool main);
    void productLine(const ListLine& line);
    void totalLine(const QString& textLabel, const QString& windowLabel,
                   const std::vector<double>& sums, bool ruleAbove);
    // Prints what fits of the text in a column.
    void cellAt(int x, int width, const QString& cell, int alignment, double y);

    platform::TextPrintFile file_;     // text mode
    platform::WindowPrinter printer_;  // window mode
    BarCodePrintRun run_;
    // False leaves lines_ empty and takes the column headings out of the text head.
    bool switchRow_ = false;
    std::vector<BarCodeColumn> columns_;
    std::vector<ListLine> lines_;
    std::vector<double> grand_;  // of the main groups completed
    int page_ = 1;
    int lineCounter_ = kHeadLines;
};

// Shows its own error box and returns false, so print() can stop before a file or printer has been
// opened.
bool BarCodePrint::read() {
    StkColSwitches switches;
    if (platform::db::Result r = ReadStkColSwitches(&switches); !r) {
        ShowStepError(QStringLiteral("Printing "), r.error().number, r.error().description);
        return false;
    }
    switchRow_ = switches.exists;
    columns_ = BarCodeColumns(switches);
    // Sized after columns_ is known, so that grand_[c] belongs to columns_[c]; the zeros are what
    // the foot prints when no main group was completed.
    grand_.assign(columns_.size(), 0.0);
    std::vector<BarCodeMovRow> rows;
    if (platform::db::Result r = ReadBarCodeMovRun(run_.runId, &rows); !r) {
        ShowStepError(QStringLiteral("Printing "), r.error().number, r.error().description);
        return false;
    }
    if (switchRow_) lines_ = BarCodeLines(rows, columns_, {QString(), QString()});
    return true;
}

void BarCodePrint::print() {
    if (!read()) return;
    const QString path = platform::files::inProgramFolder(QLatin1String(kBarCodePrintFile));
    // Only the output of the chosen mode is opened; the other object stays unused for the whole
    // run.
    if (text() ? !file_.open(path) : !printer_.begin()) {
        ShowStepError(QStringLiteral("Printing "), text() ? 75 : 482,
                      text() ? file_.error() : printer_.error());
        return;
    }
    page_ = 1;
    PrintBarCodeHead();
    PrintBarCodeRows();
    // Kind 2 closes the last page; kind 1, used by CheckBarCodePage, marks a page that goes on
    // overleaf.
    PrintBarCodeFoot(2);
    if (!text()) {
        printer_.endDoc();
        return;
    }
    // The copy below reads the file by its path, so lines still held in the buffer have to be
    // written out first.
    file_.flush();
    const QString printer = printing::GetPrinterName(core::ctx().intNewId);
    // A failed copy is told in the copy's own box; the file stays.
    platform::CopyToPrinter(path, printer.isEmpty() ? QStringLiteral("LPT1") : printer);
    file_.close();
}

void BarCodePrint::PrintBarCodeHead() {
    text() ? textHead() : windowHead();
}

void BarCodePrint::textHead() {
    const core::WorkingContext& c = core::ctx();
    const QString dates = QStringLiteral("dd-MM-yyyy");
    // Each character of the name counts double here. 25 characters give (110 - 50) / 4 = 15
    // blanks; halves go to the even number, so 20 characters (17.5) give 18 and 22 (16.5) give 16.
    const int lead = int(std::nearbyint((110.0 - 2.0 * c.strCompName.size()) / 4.0));
    const QStringList head{
        QString(),
        QString(),
        core::SpcStr(lead) + platform::C14 + c.strCompName,
        printing::PadText(80, c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2, AlignCenter),
        printing::PadText(80, CompanyCityLine(), AlignCenter),
        QString(),
        platform::C18 + kTitle,
        QStringLiteral("From: %1  To: %2")
                .arg(run_.startDate.toString(dates), run_.endDate.toString(dates)) +
            core::SpcStr(30) + QStringLiteral(" Page No:- ") + QString::number(page_),
        platform::C18 + Dashes(80)};
    for (const QString& line : head) file_.writeLine(line);
    // The name's 20 and the code's 12 characters must match productLine, or the headings no longer
    // stand over their cells.
    if (switchRow_) {
        QString headings = printing::PadText(20, QStringLiteral("Particulars "), AlignLeft) +
                           printing::PadText(12, QStringLiteral("Code "), AlignLeft);
        for (const BarCodeColumn& column : columns_)
            headings +=
                printing::PadText(column.textWidth, QLatin1String(column.textHeading), AlignRight);
        file_.writeLine(platform::C15 + headings);
    }
    file_.writeLine(platform::C18 + Dashes(80));
    // Each new head starts the count again, which is what lets CheckBarCodePage find the next
    // page's end.
    lineCounter_ = kHeadLines;
}

// The text is measured by the printer as it is set at that moment, so bold and font size have to
// be chosen before the call. The part that fits is printed at the point worked out for it, which
// moves the printer's position.
void BarCodePrint::cellAt(int x, int width, const QString& cell, int alignment, double y) {
    // FitPrinterText places the printer's point for the part that fits.
    printing::PrinterPoint at{[this](const QString& t) { return printer_.textWidth(t); }, 0, 0};
    const QString fits = printing::FitPrinterText(at, x, width, cell, alignment, std::lround(y));
    printer_.setCurrentX(at.currentX);
    printer_.setCurrentY(at.currentY);
    printer_.print(fits);
}

void BarCodePrint::windowHead() {
    const core::WorkingContext& c = core::ctx();
    const QString dates = QStringLiteral("dd-MM-yyyy");
    platform::WindowPrinter& p = printer_;
    p.setCurrentX(kLeft);
    p.setBold(true);
    p.setFontSize(12);
    // The left margin also serves as the top margin: the name starts 360 twips, a quarter of an
    // inch, down the page.
    cellAt(kLeft, kBand, c.strCompName, AlignCenter, kLeft);
    p.setFontSize(10);
    p.setBold(false);
    cellAt(kLeft, kBand, c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2, AlignCenter,
           p.currentY());
    cellAt(kLeft, kBand, CompanyCityLine(), AlignCenter, p.currentY());
    p.setCurrentX(kLeft);
    p.setBold(true);
    p.print(kTitle);
    p.setCurrentX(kLeft);
    p.setBold(false);
    // The period and the page number share one line, hence printOnLine here and print only for the
    // number.
    p.printOnLine(QStringLiteral("From:") + run_.startDate.toString(dates) +
                  QStringLiteral("  To:") + run_.endDate.toString(dates));
    p.setCurrentX(kPageNoX);
    p.print(QStringLiteral(" Page No:-") + QString::number(page_));
    p.line(kLeft, p.currentY(), kBand, p.currentY());
    p.setBold(true);
    // Kept because each cell printed moves the current position; all headings must start from the
    // same height.
    const double top = p.currentY();
    cellAt(kLeft, 2300, QStringLiteral("Particulars "), AlignLeft, top);
    cellAt(kLeft + 2370, 1200, QStringLiteral("Code "), AlignLeft, top);
    int x = kFiguresX;
    for (const BarCodeColumn& column : columns_) {
        cellAt(x, column.windowWidth, QLatin1String(column.textHeading), AlignRight, top);
        x += column.windowStep;
    }
    // With no figure columns the height is set by hand, one text line below the headings, so that
    // the rule falls beneath them.
    if (columns_.empty()) p.setCurrentY(top + p.textHeight());
    p.setBold(false);
    p.line(kLeft, p.currentY(), kBand, p.currentY());
}

// Text mode rules the page off with dashes, window mode leaves an empty line; either way the page
// is checked afterwards.
void BarCodePrint::separator() {
    if (text())
        file_.writeLine(platform::C18 + Dashes(80));
    else
        printer_.print(QString());
    CheckBarCodePage();
}

// In text mode a sub group's 20 blanks and 60 characters fill the same 80 columns as a main
// group's name. The page is checked after the name is out, so a break here puts the group's first
// row under a new head.
void BarCodePrint::groupLine(const QString& name, bool main) {
    if (text()) {
        file_.writeLine(main ? printing::PadText(80, name, AlignLeft)
                             : core::SpcStr(20) + printing::PadText(60, name, AlignLeft));
    } else {
        printer_.setBold(true);
        printer_.setCurrentX(main ? kLeft : kSubGroupX);
        printer_.print(name);
        printer_.setBold(false);
    }
    CheckBarCodePage();
}

// Cells 0 and 1 are the name and the code, and the figures follow, so column c is found in cell c
// + 2. BarCodeLines has to be given the same columns_ for this to hold.
void BarCodePrint::productLine(const ListLine& line) {
    if (text()) {
        QString cells = printing::PadText(20, line.cells[0], AlignLeft) +
                        printing::PadText(12, line.cells[1] + QLatin1Char(' '), AlignLeft);
        for (std::size_t c = 0; c < columns_.size(); ++c)
            cells += printing::PadText(columns_[c].textWidth, line.cells[int(c) + 2], AlignRight);
        file_.writeLine(platform::C15 + cells);
        return;
    }
    // Taken once for the whole row, since printing a cell moves the printer's position.
    const double y = printer_.currentY();
    if (!line.cells[0].isEmpty()) cellAt(kLeft, 2300, line.cells[0], AlignLeft, y);
    cellAt(kLeft + 2370, 1200, line.cells[1], AlignLeft, y);
    int x = kFiguresX;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        // windowWidth bounds the text while windowStep moves to the next column; the head uses the
        // same pair, which keeps figures and headings in line.
        cellAt(x, columns_[c].windowWidth, line.cells[int(c) + 2], AlignRight, y);
        x += columns_[c].windowStep;
    }
}

// Each mode has its own wording, hence two labels. ruleAbove matters in window mode only, where it
// draws the rule and also makes the row bold.
void BarCodePrint::totalLine(const QString& textLabel, const QString& windowLabel,
                             const std::vector<double>& sums, bool ruleAbove) {
    // A sums list shorter than the columns prints zeros for the rest instead of being read past
    // its end.
    auto figure = [&sums](std::size_t c) { return core::FmtAmt(c < sums.size() ? sums[c] : 0.0); };
    if (text()) {
        // 32 is the 20 of the name plus the 12 of the code, which puts the totals under their
        // columns.
        QString cells = printing::PadText(32, textLabel, AlignLeft);
        for (std::size_t c = 0; c < columns_.size(); ++c)
            cells += printing::PadText(columns_[c].textWidth, figure(c), AlignRight);
        file_.writeLine(platform::C15 + cells);
        return;
    }
    // Rounded once, so that the rule and the cells of the row use the same height.
    const double y = std::nearbyint(printer_.currentY());
    if (ruleAbove) printer_.line(kLeft, y, kBand, y);
    printer_.setBold(ruleAbove);
    cellAt(kLeft, kLabelWidth, windowLabel, AlignLeft, y);
    int x = kFiguresX;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        cellAt(x, columns_[c].windowWidth, figure(c), AlignRight, y);
        x += columns_[c].windowStep;
    }
    printer_.setBold(false);
}

void BarCodePrint::PrintBarCodeRows() {
    bool printed = false;
    for (const ListLine& line : lines_) {
        switch (line.kind) {
            case LineKind::Blank:
                // Blank lines ahead of the first product are dropped, so no separator stands
                // directly under the head. The flag is not cleared again, so later ones are kept,
                // also after a page break.
                if (printed) separator();
                break;
            case LineKind::MainHeader:
                groupLine(line.cells[0], true);
                break;
            case LineKind::SubHeader:
                // The indent comes from groupLine, so blanks around the name itself are taken off.
                groupLine(line.cells[0].trimmed(), false);
                break;
            case LineKind::Product:
                productLine(line);
                printed = true;
                break;
            case LineKind::SubTotal:
                totalLine(QStringLiteral("Sub Group Total"), QStringLiteral("Sub Group Total."),
                          line.sums, true);
                break;
            case LineKind::MainTotal:
                totalLine(QStringLiteral("Main group Total"), QStringLiteral("Main Group Total."),
                          line.sums, false);
                // Added only once the group's total is printed. After main groups of 100 and 250,
                // a page that ends within the third shows 350 in its foot.
                for (std::size_t c = 0; c < grand_.size() && c < line.sums.size(); ++c)
                    grand_[c] += line.sums[c];
                break;
            // Left out here because PrintBarCodeFoot prints the grand total from grand_; printing
            // this line too would show it twice.
            case LineKind::GrandTotal:
                break;
        }
    }
}

void BarCodePrint::PrintBarCodeFoot(int kind) {
    if (text()) {
        file_.writeLine(platform::C18 + Dashes(80));
        totalLine(QStringLiteral("Grand Total"), QString(), grand_, false);
        // 60 dashes, the 8 characters of the mark and 12 dashes make 80, the same width as the
        // plain rule of the last page.
        file_.writeLine(platform::C18 + (kind == 1
                                             ? Dashes(60) + QStringLiteral(" P.T.O. ") + Dashes(12)
                                             : Dashes(80)));
        return;
    }
    totalLine(QString(), QStringLiteral("Grand Total."), grand_, false);
    const double y = printer_.currentY();
    if (kind == 1) {
        // The rule stops at 10520, just before the mark at 10550, so it does not run through the
        // text.
        printer_.line(kLeft, y, kFootRuleEnd, y);
        printer_.setCurrentX(kPtoX);
        printer_.setCurrentY(y);
        printer_.print(QStringLiteral(" P.T.O. "));
        return;
    }
    printer_.setBold(true);
    printer_.line(kLeft, y, kBand, y);
    printer_.setBold(false);
}

void BarCodePrint::CheckBarCodePage() {
    if (text()) {
        // The count starts at 12 after a head and each call adds one, so the 58th call reaches 70
        // and ends the page.
        if (++lineCounter_ < kPageLines) return;
        PrintBarCodeFoot(1);
        // Raised between foot and head, because the head prints page_.
        ++page_;
        PrintBarCodeHead();
        return;
    }
    // Breaks as soon as one more line would touch the printable height: at 14760 with lines of 240
    // and a height of 15000, the sum is no longer below it and the page ends.
    if (std::nearbyint(printer_.currentY() + printer_.textHeight()) < printer_.printableHeight())
        return;
    PrintBarCodeFoot(1);
    // The foot has to be drawn before this and the head after it, or they land on the wrong
    // sheets.
    printer_.newPage();
    ++page_;
    PrintBarCodeHead();
}

}  // namespace

void PrintBarCodeMov(const BarCodePrintRun& run) {
    // A new object for each call starts again at page 1 with empty totals.
    BarCodePrint(run).print();
}

}  // namespace reports::stock
