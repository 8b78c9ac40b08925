#pragma once
// What every fixed-width document print shares: the stationery margins of a
// document kind, the print file in the company's print folder, the 36-line
// page with its fixed and body lines, the page break with its carried- and
// brought-forward lines, and the hand-over of the finished file to the
// company's printer.
//
// A layout states only its own file, line counts, head, body and foot; the
// frame keeps the counting, so that every layout breaks its pages alike.

#include <QString>
#include <functional>
#include <optional>

#include "platform/text_print.h"

namespace printing {

// The lines of a page of continuous stationery.
inline constexpr int kPageLines = 36;

// A document kind's stationery margins (Frmt1 of the company's print-format
// database): blank lines at the top and bottom of each page, and blanks in
// front of each line for the layouts that use it.
struct PrintMargins {
    int top = 0;
    int bottom = 0;
    int left = 0;
};

// The margins of a document kind. A kind without a margin row shows
// "Printing format margin is not defined." (unless told not to) and gives
// nothing: the layout then stops before it writes anything, or prints
// without margins.
std::optional<PrintMargins> ReadPrintMargins(qint16 docId, bool sayMissing = true);

// Said when a layout is asked to print a kind of document it has no layout
// for; nothing is written and nothing reaches the printer.
void RefuseDocumentKind(const QString& formatNumber);

// One text print being written.
class TextPrintFrame {
  public:
    // The pieces of a page break, each written by the layout in its own
    // words; any of them may be left empty.
    struct PageBreak {
        std::function<void()> carriedForward;  // the C/F line with its rules
        std::function<void()> pageNumber;      // "Page No " and the number
        std::function<void()> toFoot;          // the layout's blank lines to the foot
        std::function<void()> head;            // head and column head of the next page
        std::function<void()> broughtForward;  // the B/F line
    };

    // Where a layout writes its file: the working company's print folder, or
    // the program folder for the layouts on a shop's own stationery that
    // always print from there.
    enum class Place { PrintFolder, ProgramFolder };

    // Sets the print folder of the working company and creates the file
    // there (or in the program folder) anew; a file of that name in any case
    // of letters is removed first. A file that cannot be created is reported
    // with the step tag "(Printing)"; false then.
    bool open(const QString& fileName, Place place = Place::PrintFolder);
    platform::TextPrintFile& file() { return file_; }
    void writeLine(const QString& text = QString()) { file_.writeLine(text); }

    // The line budget: fixed lines are the margins plus the layout's own
    // head and foot lines for the document kind.
    void setBudget(const PrintMargins& margins, int headAndFootLines, int pageLines = kPageLines);
    int bodyLinesPerPage() const { return pageLines_ - fixedLines_; }
    int fixedLines() const { return fixedLines_; }
    int page() const { return page_; }
    int bodyCount() const { return bodyCount_; }

    // A new page: the page number rises, the body counter starts at 0, the
    // top margin is written, then the layout's head.
    void beginPage(const std::function<void()>& head);
    // Counts written body lines.
    void countBodyLines(int lines = 1) { bodyCount_ += lines; }
    // Whether the body of the page is full, so that a further document line
    // needs a page break.
    bool bodyFull() const { return bodyCount_ >= bodyLinesPerPage(); }
    // The page break: C/F, page number, the layout's blank lines to the foot
    // and the bottom margin; then the next page with its head and the B/F
    // line, which is the first body line of that page.
    void breakPage(const PageBreak& pieces);
    // Blank lines until the body of the page is full (none when it is).
    void fillBody();

    // Hands the finished file to the company's printer ("LPT1" when none is
    // set) and closes it; the file stays in the print folder. An empty file
    // is never handed over: it is removed and said so. False when nothing
    // reached the printer.
    bool finish();
    QString path() const { return path_; }

  private:
    platform::TextPrintFile file_;
    QString path_;
    int pageLines_ = kPageLines;
    int topMargin_ = 0;
    int bottomMargin_ = 0;
    int fixedLines_ = 0;
    int page_ = 0;
    int bodyCount_ = 0;
};

}  // namespace printing
