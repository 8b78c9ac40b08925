#pragma once
// The text print-format numbers: which layout each number selects, which
// printing screens accept it, and what a screen says to a number it does not
// take. Every screen that prints a saved document in text mode (the
// dispatchers, each known by its letter) goes through here with its letter
// and the number, so that the rules stand in one table.
//
// Letters: A the counter billing screen, B the return-from-sale window, C and
// D the single-mode point-of-sale screens, E the retail counter bill screen,
// F the sales document print dialog, G continuous document printing, H the
// purchase-type document print dialog, J the purchase order print dialog, L
// the MRP billing screen (which always prints the format of counter cash
// bills, kind 135).
//
// Layouts register themselves by name; a number whose layout is not
// registered says so and prints nothing.

#include <QChar>
#include <QList>
#include <QString>
#include <functional>

#include "platform/db.h"

namespace printing {

// What the calling screen knows beyond the document (print target in the
// working context): its "Tax Invoice" box, whether the Print button (rather
// than Save & Print) was pressed, the amounts some customer layouts print,
// and the screen's own 80-column bill for format "4".
struct PrintRequest {
    bool taxInvoice = false;
    bool printButton = true;
    double tendered = 0;
    double change = 0;
    double savings = 0;
    std::function<void()> ownBill;
};

// What a layout is called with: the number it was chosen by and the request.
struct LayoutCall {
    QString formatNumber;
    const PrintRequest* request = nullptr;
};

// A layout writes its file and hands it to the printer, reporting its own
// refusals in boxes. Failures it does not handle come back as the result;
// the catalogue reports them with the step tag "(Printing)".
using TextLayout = std::function<platform::db::Result(const LayoutCall&)>;

// Registers a layout under its routine name. kinds: the document kinds it
// prints; empty for any kind. Registering a name again replaces it.
void RegisterTextLayout(const QString& layoutName, TextLayout layout,
                        const QList<qint16>& kinds = {});
// Removes a registration (tests).
void UnregisterTextLayout(const QString& layoutName);

// Stands in for a layout while it lives, then puts back what was registered
// under that name before (tests).
class ScopedTextLayout {
  public:
    ScopedTextLayout(const QString& layoutName, TextLayout layout, const QList<qint16>& kinds = {});
    ~ScopedTextLayout();
    ScopedTextLayout(const ScopedTextLayout&) = delete;
    ScopedTextLayout& operator=(const ScopedTextLayout&) = delete;

  private:
    QString name_;
    bool hadOne_ = false;
    TextLayout previous_;
    QList<qint16> previousKinds_;
};

// How a request ended.
enum class PrintOutcome {
    Printed,         // the layout ran
    Refused,         // the screen does not take the number (its box shown)
    NotAvailable,    // the number's layout is not in this program (box shown)
    KindNotPrinted,  // the layout has no layout for the document kind (box shown)
    WindowTemplate,  // the number asks for a report template (windowTemplate)
    Failed,          // the layout met an error (box shown)
};

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Refused;
    QString layoutName;      // the layout chosen, when one was
    QString fileName;        // its file in the print folder
    QString windowTemplate;  // for PrintOutcome::WindowTemplate
};

// The layout routine a screen would call for a number, and its file; empty
// when the screen does not take the number. No box is shown.
struct LayoutChoice {
    QString layoutName;
    QString fileName;
    QString windowTemplate;
    bool ownBill = false;
};
LayoutChoice ChooseLayout(QChar dispatcher, const QString& formatNumber,
                          const PrintRequest& request = {});

// Whether the layout of a text format number prints documents of the kind.
// The format lists offer a number only for the kinds its layout prints, so
// that a shop cannot choose a format that refuses its bills.
bool LayoutPrintsKind(const QString& formatNumber, qint16 docId);

// Prints the document of the print target (intDocId, lngCurTrnId) in the
// given format number as the screen of the letter does: its refusals, then
// the layout of the number.
PrintResult PrintTextFormat(QChar dispatcher, const QString& formatNumber,
                            const PrintRequest& request = {});

// The same with the number the company chose for the kind in text mode
// (PrnFrmt); the MRP billing screen (L) reads the number of kind 135.
PrintResult PrintDocumentInTextMode(QChar dispatcher, const PrintRequest& request = {});

}  // namespace printing
