// The point-of-sale screens' printing and export. Print and the print after
// Save, Print, Next go through the company's report template or its text
// format (format "4" being the screen's own 80-column bill); Export writes
// the lines on the screen into a fresh stock-transfer file. The work is the
// counter window's (sales/bill_print, sales/text_bill, the catalogue of
// text formats, core/transfer_export); what differs between the two windows
// is in PosPrintRulesOf.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/company_options.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/transfer_export.h"
#include "core/ui/transfer_file_export.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/report_output.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "printing/format_catalogue.h"
#include "printing/ui/frmPrntNewSet.h"
#include "sales/bill_print.h"
#include "sales/party_lookup.h"
#include "sales/text_bill.h"
#include "sales/transfer_lines.h"
#include "sales/variants/frame/PosScreen.h"

namespace sales::variants {

namespace db = platform::db;
using core::ctx;

namespace {

constexpr qint16 kTextMode = 1;
constexpr qint16 kWindowMode = 2;
constexpr int kAskOptions = 3;

}  // namespace

// The options are asked only where the company's option says so at the
// moment of printing; closed without printing, nothing prints.
bool PosScreen::askPrintOptions() {
    intPubPrnMod = 0;
    strPubFrmtId = QStringLiteral("0");
    intPubNoCopies = 0;
    if (!PosPrintRulesOf(window_).asksOptions ||
        core::OptionNumberAt(core::CompanyNewRes1(), 35) != kAskOptions)
        return true;
    const printing::ui::PrintOptionsCaller answer = printing::ui::AskPrintOptions(
        this, intCurDocId(), static_cast<qint16>(settings_.intPrnMode),
        static_cast<qint16>(settings_.intNoCopies));
    intPubPrnMod = answer.intPubPrnMod;
    strPubFrmtId = answer.strPubFrmtId;
    intPubNoCopies = answer.intPubNoCopies;
    return intPubPrnMod != 0;
}

void PosScreen::CmdPrint_Click() {
    if (!CmdPrint->isEnabled() || !askPrintOptions()) return;
    ctx().lngCurTrnId = lngTrnId;
    ctx().intDocId = intCurDocId();
    if (intPubPrnMod == kWindowMode)
        printTemplate(strPubFrmtId);
    else if (intPubPrnMod == kTextMode)
        printText(strPubFrmtId, true);
    else
        printByCompanyChoice(true);
}

void PosScreen::printByCompanyChoice(bool printButton) {
    if (settings_.intPrnMode != 0)
        printTemplate(PrnFrmtName(intCurDocId(), 1));
    else
        printText(PrnFrmtName(intCurDocId(), 2), printButton);
}

void PosScreen::CmdsavePrint_Click() {
    if (!(blnNew || blnEdit) || !CmdsavePrint->isEnabled()) {
        platform::MsgBox(QStringLiteral("Presently this bill is in display mode. To 'Save and "
                                        "print' you have to first press button 'Edit'."),
                         platform::vbInformation, QStringLiteral("Help message"));
        return;
    }
    if (!saveBill(true)) return;
    // Printed as saved: the returned goods are part of it now.
    clearReturnLabels();
    intPubPrnMod = intPubNoCopies = 0;
    ctx().intDocId = intCurDocId();
    printByCompanyChoice(false);
    CmdCancel_Click();
    blnNew = true;
}

// The layout of the number as the window's letter takes it; after Print
// the copies beyond the first of the file it wrote.
void PosScreen::printText(const QString& format, bool printButton) {
    const PosPrintRules rules = PosPrintRulesOf(window_);
    bool ownPrinted = true;
    const auto ownBill = [this, &rules, &ownPrinted] {
        TextBill bill =
            textBillOnScreen(intCurDocId(), PosPartyName(window_, CmbParty->currentText()));
        bill.nameAsShown = rules.partyAsShown;
        ownPrinted = PrintBill99(bill);
    };
    const printing::PrintRequest request{chkTaxInvoice->isChecked(), printButton,
                                         NumberIn(txtTenderAmt),     NumberIn(txtChange),
                                         NumberIn(lblCustSave),      ownBill};
    const printing::PrintResult printed =
        printing::PrintTextFormat(rules.dispatcher, format, request);
    if (!printButton || !rules.extraCopies || !ownPrinted ||
        printed.outcome != printing::PrintOutcome::Printed)
        return;
    if (const QString file = ExtraCopiesFile(format, false); !file.isEmpty())
        PrintCopies(file, CopiesInAll(intPubNoCopies, settings_.intNoCopies));
}

void PosScreen::printTemplate(const QString& name) {
    const PosPrintRules rules = PosPrintRulesOf(window_);
    BillPrintScreen screen;
    screen.docId = intCurDocId();
    screen.trnId = lngTrnId;
    screen.intPrnMode = settings_.intPrnMode;
    // The template named is printed, never the counter's default one; the
    // POS screen turns to the credit template for a bill paid on credit.
    screen.intSepFrmt = 1;
    screen.templateByCredit = rules.creditTemplate;
    screen.intNoCopies = rules.templateCopies ? settings_.intNoCopies : 0;
    screen.intPubPrnMod = intPubPrnMod;
    screen.intPubNoCopies = intPubNoCopies;
    for (int row = 1; row <= Fg->Rows() - 2; ++row)
        if (const BillLine line = gridLine(row); line.filled())
            screen.products.append(static_cast<qint32>(line.number(colPrdId)));
    screen.billDate = DTPDate->date();
    screen.cntId = static_cast<qint32>(core::NumVal(platform::Tag(TxtParty)));
    screen.returnCaption = returnCaption();
    PrintBillRpt(name, screen, platform::ui::RunReport);
}

void PosScreen::cmdExport_Click() {
    core::ExportToTransferFile(this, [this](const QString& path) { return ExpTfrRows(path); });
}

// The party of the code typed, then one row a grid line; a failure is told
// in the library's box and leaves no rows.
bool PosScreen::ExpTfrRows(const QString& path) {
    db::Result result;
    const CustomerRow party = FindCustomerByCode(TxtParty->text(), &result);
    lngCustId_ = party.cntId;
    lngActId_ = party.actId;
    QList<BillLine> lines;
    for (int row = 1; row <= Fg->Rows() - 2; ++row) lines << gridLine(row);
    const core::TransferDocument document{platform::vb::Val(TxtDocNo->text()),
                                          TxtParty->text(),
                                          PosPartyName(window_, CmbParty->currentText()),
                                          txtRmk->text(),
                                          TransferLinesOf(lines),
                                          PosPrintRulesOf(window_).partyAsShown};
    if (result) result = core::ExportTfr(path, document, party.actId);
    if (!result)
        core::ShowLibError(QStringLiteral("Vornix internal error(Expot To File)"), result.error());
    return result.ok();
}

}  // namespace sales::variants
