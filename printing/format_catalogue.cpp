/*
 * Turns a screen letter and a text format number into a printed document by two lookups: a fixed
 * table gives the layout name and file for the number, and a registry that can change at run time
 * gives the routine behind that name. PrintDocumentInTextMode fetches the company's number and
 * passes it to PrintTextFormat, which asks ChooseLayout for the row, checks the document kind and
 * runs the routine. The kind comes from the working context, so that must be set before printing.
 * The two tables meet only in the name string: a name without a registration is noticed when
 * printing, not when compiling.
 */
#include "printing/format_catalogue.h"

#include <QHash>
#include <QLatin1String>
#include <QStringList>
#include <utility>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "printing/bill_5x6.h"
#include "printing/bill_6x6.h"
#include "printing/bill_8x6.h"
#include "printing/bill_8x6_disc.h"
#include "printing/cash_memo.h"
#include "printing/document_text.h"
#include "printing/order_6x6.h"
#include "printing/print_frame.h"
#include "printing/print_lookups.h"
#include "printing/purchase_6x6.h"
#include "printing/retail_bill_22.h"
#include "printing/templates/fenu_5x6.h"
#include "printing/templates/holtu_snr.h"
#include "printing/templates/kelvo.h"
#include "printing/templates/parnet_5x6.h"
#include "printing/templates/print_holtu.h"
#include "printing/templates/print_marlo99.h"
#include "printing/templates/ql_print.h"
#include "printing/templates/quastel_8x6.h"
#include "printing/templates/retl_dwr_5x6.h"
#include "printing/templates/retl_zp.h"
#include "printing/templates/sumb_tax_inv.h"
#include "printing/templates/sumbra.h"
#include "printing/templates/sumbra_new.h"
#include "printing/templates/tessaw.h"
#include "printing/templates/trade_8x6.h"
#include "printing/templates/wexbury.h"

namespace printing {

namespace {

// One line of the catalogue: the numbers it covers (compared as texts), the
// letters of the screens that take them, the layout, and the file it writes.
// The counter-type screens (A to D) print a tax invoice instead when their
// "Tax Invoice" box is ticked, with another layout or a report template.
struct CatalogueRow {
    // Matched as whole texts, so "7" finds its row but "07" does not.
    QStringList numbers;
    QLatin1String acceptedBy;
    QLatin1String layout;  // empty: the screen's own 80-column bill
    QLatin1String fileName;
    // When empty, the ordinary layout is used even with the box ticked. A tax invoice layout
    // writes to the same fileName as the ordinary one.
    QLatin1String taxInvoiceLayout = QLatin1String();
    QLatin1String taxInvoiceTemplate = QLatin1String();
    // When set, a request without printButton is answered as if the screen did not take the
    // number.
    bool printButtonOnly = false;
};

using L = QLatin1String;

// Built at the first call and read-only from then on. Both searches stop at the first row that
// holds the number, so a number belongs in one row only. The QLatin1String fields merely point at
// their characters, so rows have to be made from string literals.
const QList<CatalogueRow>& Catalogue() {
    static const QList<CatalogueRow> rows = {
        {{"1"}, L("ABCDEFG"), L("PrintDocumentText"), L("Pur.txt")},
        {{"2"}, L("HJL"), L("PrintBillMarlo86"), L("Marlo86.txt")},
        {{"3"}, L("HJL"), L("PrintBillMarlo84"), L("Marlo84.txt")},
        // F and G have no 80-column bill of their own, so they do not take "4".
        {{"4"}, L("ABCDE"), L(""), L("SalesBill99.txt")},
        {{"5"}, L("ABCDEFG"), L("PrintBill6X6"), L("Bill6X6.txt")},
        {{"6"}, L("ABCDEFG"), L("PrintBillQL"), L("QLBill6X6.txt")},
        {{"7"}, L("ABCDEFG"), L("PrintBill5X6"), L("BillQYT.txt")},
        {{"10"}, L("ABCDEFG"), L("PrintBillRetlDWR5X6"), L("Retl5X6.txt")},
        {{"14"}, L("ABCDEFG"), L("PrintBill8X6"), L("Bill8X6.txt")},
        {{"16"}, L("ABCDEFG"), L("PrintBill8X6Disc"), L("BillDisc8X6.txt")},
        {{"17"}, L("ABCDEFG"), L("PrintBillRetlZP"), L("RetlZP8X6.txt")},
        {{"22"}, L("F"), L("PrintBillRetlJXV"), L("RetlWulo.txt")},
        {{"23"}, L("HJ"), L("PrintPO6X6"), L("PO6X6.txt")},
        {{"24"}, L("HJ"), L("PrintPur6X6"), L("Pur6X6.txt")},
        {{"28"}, L("L"), L("PrintBillCnts"), L("CntsPrint.txt")},
        {{"29"}, L("ABCDFGH"), L("PrintBillFenu5X6"), L("Fenu5X6.txt")},
        {{"30"}, L("ABCDGHL"), L("PrintBillSumbra"), L("SumbSal.txt"), L("PrintBillSumbTaxInv")},
        {{"32", "44"},
         L("ABCDG"),
         L("PrintBillSumbra"),
         L("SumbSal.txt"),
         L("PrintBillSumbTaxInv")},
        {{"45", "46", "50", "51"}, L("ABCDG"), L("PrintBillSumbTaxInv"), L("SumbSal.txt")},
        {{"53", "54"}, L("ABCG"), L("PrintBillSumbTaxInv"), L("SumbSal.txt")},
        {{"59"}, L("AG"), L("PrintBillParnet5X6"), L("Parnet5X6.txt")},
        {{"63"}, L("A"), L("PrintBillKelvo"), L("Kelvo.txt")},
        {{"65"}, L("A"), L("PrintBillTessaw"), L("Tessaw.txt"), L(), L("RptSalRetlWTax.rpt")},
        {{"68"}, L("AG"), L("PrintBillSumbraNew"), L("SumbSal.txt")},
        {{"69"}, L("A"), L("PrintBillQuastel8X6"), L("Quastel.txt"), L(), L(), true},
    };
    return rows;
}

// The screens whose taxInvoice flag counts. G takes "30" too, but with the flag set it still gets
// PrintBillSumbra.
const QLatin1String kCounterScreens("ABCD");
// These screens answer "2" and "3" with a box of their own.
const QLatin1String kDocumentScreens("ABCDEFG");
// These screens are asked to select a format when the number is empty; the others get the general
// box.
const QLatin1String kPurchaseScreens("HJL");

// A routine with the kinds it prints. The empty list means no restriction, so it cannot be used to
// switch a layout off.
struct Registered {
    TextLayout layout;
    QList<qint16> kinds;
};

// Being a static inside the function, the table exists as soon as anyone registers or looks up a
// name, even during start-up. The lambdas fit routines without parameters to the TextLayout
// signature and drop the call details. Entries such as SumbraLayout(...) are made once, when the
// table is built, and receive the LayoutCall at each print.
QHash<QString, Registered>& Registry() {
    static QHash<QString, Registered> registry = {
        {QStringLiteral("PrintDocumentText"),
         {[](const LayoutCall&) { return PrintDocumentText(); }, {}}},
        {QStringLiteral("PrintBill8X6"),
         {[](const LayoutCall&) { return PrintBill8X6(); }, Bill8X6Kinds()}},
        {QStringLiteral("PrintBill8X6Disc"),
         {[](const LayoutCall&) { return PrintBill8X6Disc(); }, Bill8X6DiscKinds()}},
        {QStringLiteral("PrintBill5X6"), {[](const LayoutCall&) { return PrintBill5X6(); }, {}}},
        {QStringLiteral("PrintBill6X6"),
         {[](const LayoutCall&) { return PrintBill6X6(); }, Bill6X6Kinds()}},
        {QStringLiteral("PrintPur6X6"), {[](const LayoutCall&) { return PrintPur6X6(); }, {134}}},
        {QStringLiteral("PrintPO6X6"), {[](const LayoutCall&) { return PrintPO6X6(); }, {143}}},
        {QStringLiteral("PrintBillRetlJXV"),
         {[](const LayoutCall&) { return PrintBillRetlJXV(); }, {}}},
        {QStringLiteral("PrintBillRetlDWR5X6"),
         {[](const LayoutCall&) { return PrintBillRetlDWR5X6(); }, {}}},
        {QStringLiteral("PrintBillFenu5X6"),
         {[](const LayoutCall&) { return PrintBillFenu5X6(); }, {}}},
        {QStringLiteral("PrintBillRetlZP"),
         {[](const LayoutCall&) { return PrintBillRetlZP(); }, {}}},
        {QStringLiteral("PrintBillQL"), {[](const LayoutCall&) { return PrintBillQL(); }, {}}},
        {QStringLiteral("PrintBillMarlo86"),
         {[](const LayoutCall&) { return PrintBillMarlo86(); }, MarloKinds()}},
        {QStringLiteral("PrintBillMarlo84"),
         {[](const LayoutCall&) { return PrintBillMarlo84(); }, MarloKinds()}},
        {QStringLiteral("PrintBillKelvo"),
         {[](const LayoutCall&) { return PrintBillKelvo(); }, {}}},
        {QStringLiteral("PrintBillWexbury"),
         {[](const LayoutCall&) { return PrintBillWexbury(); }, TradeKinds()}},
        {QStringLiteral("PrintBillHoltu"),
         {[](const LayoutCall&) { return PrintBillHoltu(); }, {}}},
        {QStringLiteral("PrintBillHoltuSNR"),
         {[](const LayoutCall&) { return PrintBillHoltuSNR(); }, {}}},
        {QStringLiteral("PrintBillSumbTaxInv"),
         {SumbTaxInvLayout(TaxInvBodies()), SumbTaxInvKinds()}},
        {QStringLiteral("PrintBillSumbra"), {SumbraLayout(CashBillBodies()), SumbraKinds()}},
        {QStringLiteral("PrintBillParnet5X6"), {Parnet5X6Layout(InitParnetBill), {}}},
        {QStringLiteral("PrintBillSumbraNew"),
         {SumbraNewLayout(PagedCashBillBodies()), SumbraKinds()}},
        {QStringLiteral("PrintBillQuastel8X6"), {Quastel8X6Layout(PrintQuastelDetail), {}}},
        {QStringLiteral("PrintBillTessaw"), {TessawLayout(PrintTessawBody), {}}},
        {QStringLiteral("PrintBillCnts"),
         {[](const LayoutCall&) { return PrintBillCnts(); }, CashMemoKinds()}},
    };
    return registry;
}

// With kinds {134}, kind 134 passes and 143 does not; with an empty list both pass.
bool PrintsKind(const Registered& layout, qint16 docId) {
    return layout.kinds.isEmpty() || layout.kinds.contains(docId);
}

// The comparison is case-sensitive: 'H' is found in "HJ", 'h' is not. A null letter stands for no
// screen and is turned away first.
bool Takes(QLatin1String letters, QChar dispatcher) {
    return !dispatcher.isNull() && QString(letters).contains(dispatcher);
}

// The counter's cashier is told where the format of a bill is chosen.
void SayNotValid(QChar dispatcher) {
    QString text =
        QStringLiteral("Either selected printing format is not valid OR format not selected.");
    if (dispatcher == QLatin1Char('A'))
        text += QStringLiteral(
            "\nThe format of each bill is chosen in Utilities > Document Print "
            "Format Setting - Windows.");
    platform::MsgBox(text, platform::vbInformation);
}

// Serves two cases: a layout name that is not registered, and a number that wants the screen's own
// bill when the request brings none.
void SayNotAvailable(const QString& number) {
    platform::MsgBox(QStringLiteral("The layout of printing format ") + number +
                         QStringLiteral(" is not available in this version of the program. "
                                        "Nothing was printed."),
                     platform::vbInformation, QStringLiteral("Validation message"));
}

}  // namespace

// The kinds are replaced along with the routine, so registering a name again without kinds lifts
// its former restriction.
void RegisterTextLayout(const QString& layoutName, TextLayout layout, const QList<qint16>& kinds) {
    Registry().insert(layoutName, {std::move(layout), kinds});
}

void UnregisterTextLayout(const QString& layoutName) {
    Registry().remove(layoutName);
}

ScopedTextLayout::ScopedTextLayout(const QString& layoutName, TextLayout layout,
                                   const QList<qint16>& kinds)
    : name_(layoutName) {
    // The old entry has to be saved before the new one is registered, because the insert
    // overwrites it.
    const auto found = Registry().constFind(layoutName);
    if (found != Registry().constEnd()) {
        hadOne_ = true;
        previous_ = found->layout;
        previousKinds_ = found->kinds;
    }
    RegisterTextLayout(layoutName, std::move(layout), kinds);
}

ScopedTextLayout::~ScopedTextLayout() {
    if (hadOne_)
        RegisterTextLayout(name_, previous_, previousKinds_);
    else
        UnregisterTextLayout(name_);
}

// Answers from the table alone, without asking whether the layout is registered. For screen A,
// "30" gives PrintBillSumbra and SumbSal.txt; with taxInvoice set it gives PrintBillSumbTaxInv and
// the same file. An empty choice means refused.
LayoutChoice ChooseLayout(QChar dispatcher, const QString& formatNumber,
                          const PrintRequest& request) {
    for (const CatalogueRow& row : Catalogue()) {
        if (!row.numbers.contains(formatNumber)) continue;
        if (!Takes(row.acceptedBy, dispatcher)) return {};
        if (row.printButtonOnly && !request.printButton) return {};
        // An empty layout name marks the screen's own bill, so "4" yields no layoutName but the
        // file SalesBill99.txt and ownBill true. Callers therefore recognise a refusal by the
        // empty fileName, not by the empty layoutName.
        LayoutChoice choice{row.layout, row.fileName, {}, row.layout.isEmpty()};
        if (request.taxInvoice && Takes(kCounterScreens, dispatcher)) {
            // The template goes first and leaves layout and file empty, because nothing is written
            // in text mode then. Screen A with "65" and the box ticked gets only
            // RptSalRetlWTax.rpt.
            if (!row.taxInvoiceTemplate.isEmpty()) return {{}, {}, row.taxInvoiceTemplate, false};
            if (!row.taxInvoiceLayout.isEmpty()) choice.layoutName = row.taxInvoiceLayout;
        }
        return choice;
    }
    return {};
}

// False only for a registered layout that lists its kinds without this one: "23" is false for 134
// and true for 143. Unknown numbers and unregistered layouts count as true, which leaves the
// refusal to the print itself. The row's ordinary layout is judged, not its tax invoice layout.
bool LayoutPrintsKind(const QString& formatNumber, qint16 docId) {
    for (const CatalogueRow& row : Catalogue()) {
        if (!row.numbers.contains(formatNumber)) continue;
        const auto found = Registry().constFind(row.layout);
        return found == Registry().constEnd() || PrintsKind(*found, docId);
    }
    return true;
}

PrintResult PrintTextFormat(QChar dispatcher, const QString& formatNumber,
                            const PrintRequest& request) {
    // Starts out as Refused, so the early returns below need to set no outcome.
    PrintResult result;
    const bool documentScreen = Takes(kDocumentScreens, dispatcher);
    if (formatNumber.isEmpty()) {
        if (Takes(kPurchaseScreens, dispatcher))
            platform::MsgBox(QStringLiteral("Select printing format of Bill"),
                             platform::vbInformation);
        else
            SayNotValid(dispatcher);
        return result;
    }
    // The table already keeps these numbers from the document screens; this test comes before
    // ChooseLayout so that the user reads this message instead of the general one.
    if (documentScreen &&
        (formatNumber == QLatin1String("2") || formatNumber == QLatin1String("3"))) {
        platform::MsgBox(QStringLiteral("Printing format is not allowd here."),
                         platform::vbInformation, QStringLiteral("Validation message"));
        return result;
    }
    const LayoutChoice choice = ChooseLayout(dispatcher, formatNumber, request);
    // Must precede the fileName test, since a template choice has an empty fileName too and would
    // be taken for a refusal. The caller prints the template; no layout runs here.
    if (!choice.windowTemplate.isEmpty()) {
        result.outcome = PrintOutcome::WindowTemplate;
        result.windowTemplate = choice.windowTemplate;
        return result;
    }
    if (choice.fileName.isEmpty()) {
        SayNotValid(dispatcher);
        return result;
    }
    result.layoutName = choice.layoutName;
    result.fileName = choice.fileName;
    // Handled before the registry lookup because this choice has no layout name to look up. The
    // callback returns nothing, so Printed says only that it was run.
    if (choice.ownBill) {
        if (!request.ownBill) {
            SayNotAvailable(formatNumber);
            result.outcome = PrintOutcome::NotAvailable;
            return result;
        }
        request.ownBill();
        result.outcome = PrintOutcome::Printed;
        return result;
    }
    const auto found = Registry().constFind(choice.layoutName);
    if (found == Registry().constEnd()) {
        SayNotAvailable(formatNumber);
        result.outcome = PrintOutcome::NotAvailable;
        return result;
    }
    // Checked before the routine is called, so a refused kind writes no file through the layout.
    if (!PrintsKind(*found, core::ctx().intDocId)) {
        RefuseDocumentKind(formatNumber);
        result.outcome = PrintOutcome::KindNotPrinted;
        return result;
    }
    // Copied, so that a layout that registers another cannot pull the
    // routine from under its own call.
    const TextLayout layout = found->layout;
    // The call holds a pointer to the caller's request, valid only while the layout runs; a layout
    // must not keep it for later.
    const platform::db::Result ran = layout(LayoutCall{formatNumber, &request});
    if (!ran) {
        core::ShowInfoError(QStringLiteral("(Printing) "), ran.error());
        result.outcome = PrintOutcome::Failed;
        return result;
    }
    result.outcome = PrintOutcome::Printed;
    return result;
}

PrintResult PrintDocumentInTextMode(QChar dispatcher, const PrintRequest& request) {
    // The 135 only selects which stored number is read. The kind check in PrintTextFormat still
    // uses intDocId of the context.
    const qint16 docId = dispatcher == QLatin1Char('L') ? 135 : core::ctx().intDocId;
    // The 2 is the text mode of PrnFrmt. An empty number needs no test here, as PrintTextFormat
    // answers it with a box.
    return PrintTextFormat(dispatcher, GetPrnFrmt(docId, 2)[0], request);
}

}  // namespace printing
