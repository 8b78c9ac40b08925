// The counter window's printing: Print, Print Previous Bill and the print
// after Save, Print, Next. Each asks the printing options when the company
// says so, then prints through a report template or the text format chosen
// for the kind (the window's own text bill for format "4"), sends the extra
// copies and logs the print. The work itself is in sales/bill_print and
// sales/text_bill.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/company_options.h"
#include "core/context.h"
#include "core/doc_types.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/shown_document.h"
#include "login/activity_log.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/report_output.h"
#include "printing/format_catalogue.h"
#include "printing/ui/frmPrntNewSet.h"
#include "sales/bill_print.h"
#include "sales/bill_store.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/text_bill.h"

namespace sales::counter {

using core::ctx;

namespace {

constexpr qint16 kCashBill = 135;
constexpr qint16 kCreditInvoice = 141;
constexpr qint16 kSalesReturn = 142;
constexpr qint16 kChallan = 10;
constexpr int kWindowMode = 2;
constexpr int kTextMode = 1;
constexpr int kAskOptions = 3;

// The kinds whose print looks its format up in the company's choice.
bool looksFormatUp(qint16 docId) {
    return docId == kCashBill || docId == kSalesReturn || docId == kChallan ||
           docId == kCreditInvoice;
}

}  // namespace

void FrmSalCounterTP::connectPrintEdit() {
    connect(CmdPrint, &QPushButton::clicked, this, &FrmSalCounterTP::CmdPrint_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmSalCounterTP::CmdDelete_Click);
    connect(CmdsavePrint, &QPushButton::clicked, this, &FrmSalCounterTP::CmdsavePrint_Click);
}

// The printing options, when the company asks for them; false when the
// dialog was closed without printing.
bool FrmSalCounterTP::AskPrnOpt(bool printButton) {
    const bool credit = intCurDocId_ == kCreditInvoice;
    const int mode = credit ? core::OptionNumberAt(core::CompanyNewRes2(), 26)
                            : core::OptionNumberAt(core::CompanyNewRes1(), 35);
    intPubPrnMod = 0;
    strPubFrmtId = QStringLiteral("0");
    intPubNoCopies = 0;
    if (printButton && credit) intPubCopyType = 0;
    if (mode != kAskOptions) return true;
    blnPrnDlgUsed = true;
    const printing::ui::PrintOptionsCaller answer =
        printing::ui::AskPrintOptions(this, intCurDocId_, static_cast<qint16>(settings_.intPrnMode),
                                      static_cast<qint16>(settings_.intNoCopies),
                                      {intPubPrnMod, strPubFrmtId, intPubNoCopies, intPubCopyType});
    intPubPrnMod = answer.intPubPrnMod;
    strPubFrmtId = answer.strPubFrmtId;
    intPubNoCopies = answer.intPubNoCopies;
    intPubCopyType = answer.intPubCopyType;
    return intPubPrnMod != 0;
}

void FrmSalCounterTP::CmdPrint_Click() {
    if (!CmdPrint->isEnabled() && !blnPrnPrev_) return;
    if (!AskPrnOpt(true)) return;
    ctx().lngCurTrnId = blnPrnPrev_ ? lngLastSPId_ : lngTrnId;
    ctx().intDocId = intCurDocId_;
    if (intPubPrnMod == kWindowMode) {
        strPrnFrmtId = strPubFrmtId;
        printTemplate(strPrnFrmtId);
        return;
    }
    if (intPubPrnMod == kTextMode) {
        strPrnFrmtId = strPubFrmtId;
    } else if (looksFormatUp(intCurDocId_)) {
        const int mode =
            intCurDocId_ == kCreditInvoice ? settings_.intPrnModeCr : settings_.intPrnMode;
        if (mode != 0) {
            strPrnFrmtId = PrnFrmtName(intCurDocId_, 1);
            printTemplate(strPrnFrmtId);
            return;
        }
        strPrnFrmtId = PrnFrmtName(intCurDocId_, 2);
    }
    printByFormat(false);
    logPrinted();
}

// Nothing to print when the kind had no bill at load.
void FrmSalCounterTP::cmdPrintPreBill_Click() {
    if (lngLastSPId_ <= 0) return;
    blnPrnPrev_ = true;
    CmdPrint_Click();
    blnPrnPrev_ = false;
}

bool FrmSalCounterTP::refuseSaveAndPrint() {
    if ((blnNew || blnEdit) && CmdsavePrint->isEnabled()) return false;
    platform::MsgBox(QStringLiteral("Presently this bill is in display mode. To 'Save and print' "
                                    "you have to first press button 'Edit'."),
                     platform::vbInformation, QStringLiteral("Help message"));
    return true;
}

// F12 on a saved bill shown and not under Edit prints it as it stands.
void FrmSalCounterTP::CmdsavePrint_Key() {
    if (shownNotEdited()) {
        CmdPrint_Click();
        return;
    }
    if (!refuseSaveAndPrint()) CmdsavePrint->click();
}

// Save, Print, Next. A failed save leaves the bill on the screen as it was;
// once saved, the posted return's id must not lead the clearing of the
// screen to delete another scratch return of that number.
void FrmSalCounterTP::CmdsavePrint_Click() {
    if (core::RefuseSaveOfShownDocument(shownNotEdited())) return;
    if (refuseSaveAndPrint()) return;
    if (!saveBill()) return;
    lngRFSId = 0;
    printSavedBill(lngTrnId);
}

void FrmSalCounterTP::printSavedBill(qint32 spId) {
    blnPrnDlgUsed = false;
    lngTrnId = spId;
    if (!AskPrnOpt(false)) return;
    ctx().lngCurTrnId = spId;
    ctx().intDocId = intCurDocId_;
    if (intPubPrnMod == kTextMode || intPubPrnMod == kWindowMode) {
        strPrnFrmtId = strPubFrmtId;
        if (intPubPrnMod == kWindowMode) {
            printTemplate(strPrnFrmtId);
            return;
        }
    } else if (looksFormatUp(intCurDocId_)) {
        const int mode =
            intCurDocId_ == kCreditInvoice ? settings_.intPrnModeCr : settings_.intPrnMode;
        if (mode != 0) {
            strPrnFrmtId = PrnFrmtName(intCurDocId_, 1);
            printTemplate(strPrnFrmtId);
            CmdCancel_Click();
            blnNew = true;
            return;
        }
        strPrnFrmtId = PrnFrmtName(intCurDocId_, 2);
    }
    printByFormat(true);
    logPrinted();
    CmdCancel_Click();
    ClearReturnLabels();
    blnNew = true;
}

// The text dispatch of the counter window, then the extra copies of the
// layout that printed.
void FrmSalCounterTP::printByFormat(bool saveNext) {
    printing::PrintRequest request;
    request.taxInvoice = chkTaxInvoice->isChecked();
    request.printButton = !saveNext;
    request.tendered = NumberIn(txtTenderAmt);
    request.change = NumberIn(txtChange);
    request.savings = NumberIn(lblCustSave);
    bool ownPrinted = true;
    request.ownBill = [this, &ownPrinted] { ownPrinted = PrintBill99(); };
    const printing::PrintResult printed =
        printing::PrintTextFormat(QLatin1Char('A'), strPrnFrmtId, request);
    if (printed.outcome == printing::PrintOutcome::WindowTemplate) {
        printTemplate(printed.windowTemplate);
        return;
    }
    if (printed.outcome != printing::PrintOutcome::Printed || !ownPrinted) return;
    const QString extra = ExtraCopiesFile(strPrnFrmtId, saveNext);
    if (!extra.isEmpty()) PrintCopies(extra, CopiesInAll(intPubNoCopies, settings_.intNoCopies));
}

// Format "4": the bill as the window shows it.
bool FrmSalCounterTP::PrintBill99() {
    return sales::PrintBill99(textBillOnScreen(intCurDocId_, CmbParty->currentText()));
}

void FrmSalCounterTP::printTemplate(const QString& name) {
    BillPrintScreen screen;
    screen.docId = intCurDocId_;
    screen.trnId = lngTrnId;
    screen.intPrnMode = settings_.intPrnMode;
    screen.intPrnModeCr = settings_.intPrnModeCr;
    screen.intSepFrmt = settings_.intSepFrmt;
    screen.intNoCopies = settings_.intNoCopies;
    screen.blnPrnDlgUsed = blnPrnDlgUsed;
    screen.intPubPrnMod = intPubPrnMod;
    screen.intPubNoCopies = intPubNoCopies;
    screen.intPubCopyType = intPubCopyType;
    for (int row = 1; row <= Fg->Rows() - 2; ++row)
        if (const qint32 prdId = Fg->TextMatrix(row, colPrdId).toInt(); prdId > 0)
            screen.products.append(prdId);
    screen.billDate = DTPDate->date();
    screen.cntId = lngCNTId;
    screen.amtRec = txtAmtRec->text();
    screen.change = txtChange->text();
    screen.returnCaption = labReturn->text();
    PrintBillRpt(name, screen, platform::ui::RunReport);
}

// The log row of a print. Print Previous Bill logs the bill it printed.
void FrmSalCounterTP::logPrinted() {
    const double net = core::NumVal(lblRoundNet->text());
    if (blnPrnPrev_) {
        const PrintedBill last = ReadPrintedBill(lngLastSPId_);
        login::SaveActivityLog(core::GetDocType(intCurDocId_), QStringLiteral("Printed"),
                               last.docPref, static_cast<qint32>(last.docNo), last.party,
                               last.docDate, 0, last.net);
        return;
    }
    login::SaveActivityLog(core::GetDocType(intCurDocId_), QStringLiteral("Printed"),
                           TxtDocPrefix->text(), TxtDocNo->text().toInt(), CmbParty->currentText(),
                           DTPDate->date(), dblOldNet_, net);
}

}  // namespace sales::counter
