// The return window's document steps: a new return and its number, a number
// typed, Edit, and the display of a saved return or of the bill's scratch
// return with its header, footer and lines.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/clock.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/ui/form_helpers.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/bill_store.h"
#include "sales/party_lookup.h"
#include "sales/return_boxes.h"
#include "sales/return_lines.h"
#include "sales/returns/FrmRFS.h"

namespace sales::returns {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

// Each pointer is used unchecked, so the controls named in a call must already be built.
void enableAll(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* w : controls) w->setEnabled(enabled);
}

// The text of the walk-in customer's entry in CmbParty, which SetDefault and showParty both select
// by text; the ending is the one AddCNT gives a new customer.
QString walkInParty() {
    return QStringLiteral("Walk In(CUST)");
}

}  // namespace

// ---- New return and its number ---------------------------------------------------

void FrmRFS::SetDefault() {
    core::UnlockForm(this);
    DTPDate->setDate(core::Today());
    // The grid is filled from doc_, so the fresh document has to be in place before showLines
    // runs.
    doc_ = NewBillDocument(kReturnDocId);
    showLines();
    // Without a document id there is no series to number from, and the number box is left alone.
    if (intRFSDocId_ > 0) showNextNumber(TxtDocPrefix->text());
    enableAll({cmdUp, cmdDown, CmdClose, CmdSearch, CmdCancel, chkTaxInvoice}, true);
    enableAll({CmdNew, CmdEdit, CmdPrint}, false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbUnit, pg}) w->hide();

    platform::SetTag(TxtParty, QString());
    core::SelectComboText(CmbParty, walkInParty());
    core::SelectComboId(cmbRateType, 1);
    TxtParty->setText(QStringLiteral("WI"));
    // The tag of the code box carries the customer's contact id as text beside the visible code,
    // so code and tag have to change together.
    platform::SetTag(TxtParty, QString::number(kWalkInContact));
    platform::SetTag(txtSalCode, QString());
    cmbSalMan->setEditText(QString());
    for (QLabel* label : {lblCustSave, lblPrdName, lblPrdQty, lblMRP, lblRate}) label->clear();
    txtBarCode->clear();

    dblTotal_ = 0;
    lngLastRow_ = lngEnterRow_ = 0;
    lngActId_ = lngSManId_ = lngPartyId_ = 0;
    links_ = ReturnLinks{};
    footer_ = core::FooterBoxes{};
    dblRoundUp_ = 0;
    blnNew = true;
    optCash->setChecked(true);
    setWindowTitle(QStringLiteral("New bill"));
    intNewCust = 0;
}

// The next number of the prefix's series, blanks around and letter case
// aside, so that "a" and " A" number one series.
void FrmRFS::showNextNumber(const QString& prefix) {
    db::Result result;
    const qint64 next = NextReturnNo(prefix, &result);
    // After a failed read the number box keeps what it held; no number is made up.
    if (!result) {
        WarnBox(QStringLiteral("(Setting default) "), result.error());
        return;
    }
    TxtDocNo->setText(QString::number(next));
}

// Gives the number box the next number of the typed prefix. Only the copy passed on is trimmed and
// put in capitals; the prefix box keeps its text as typed.
void FrmRFS::TxtDocPrefix_Validate() {
    closeNav();
    showNextNumber(TxtDocPrefix->text().trimmed().toUpper());
}

// A blank number starts a fresh return, a number on file is displayed, and any other goes to
// numberNotOnFile. Prefix " a" with number " 15 " looks for number 15 in series "A"; text that is
// not a whole number converts to 0 and is looked up as 0.
void FrmRFS::TxtDocNo_Validate() {
    if (TxtDocNo->text().trimmed().isEmpty()) {
        core::ClearForm(this);
        SetDefault();
        return;
    }
    const core::DocSeries series{ctx().intNewId, ctx().intOldId, intRFSDocId_,
                                 TxtDocPrefix->text().trimmed().toUpper()};
    const qint64 number = TxtDocNo->text().trimmed().toLongLong();
    db::Result result;
    const std::optional<BillRef> found = FindBillByNumber(series, number, &result);
    // Checked before found, so that a failed query is not taken for a free number and answered
    // with the offer of a new return.
    if (!result) {
        InfoBox(QStringLiteral("Validating "), result.error());
        return;
    }
    if (!found) {
        numberNotOnFile(number);
        return;
    }
    blnDisplayed = false;
    // Set ahead of DispDoc because the CalcTotalRFs near its end works from the box typed in last,
    // and here a document was shown instead of a box typed in.
    footer_.editBox = core::kDocumentShown;
    DispDoc(found->spId);
    blnDisplayed = true;
}

// A number not on file may start a new return under it; refused, the
// number of the return on hand comes back.
void FrmRFS::numberNotOnFile(qint64 number) {
    if (MsgBox(QStringLiteral("Do you want to add new document?"),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Question")) != platform::vbYes) {
        // lngTrnId still names the return on hand, so its stored number and prefix can be read
        // back over the typed ones.
        const DocNumber shown = ReadDocNumber(lngTrnId);
        TxtDocNo->setText(shown.docNo);
        TxtDocPrefix->setText(shown.docPref);
        TxtDocNo->setFocus();
        blnNew = false;
        return;
    }
    closeNav();
    // Kept aside before ClearForm and SetDefault, which work on the same boxes; SetDefault would
    // otherwise leave the series's next number in place of the one the user chose.
    strDocPrefix_ = TxtDocPrefix->text();
    lngDocNo_ = number;
    core::ClearForm(this);
    SetDefault();
    // SetDefault does not touch these ids; zeroed, they no longer point to the return shown
    // before.
    lngTrnId = lngTemp = 0;
    Fg->setTextMatrix(1, rcSrNo, QStringLiteral("1"));
    TxtDocPrefix->setText(strDocPrefix_);
    TxtDocNo->setText(QString::number(lngDocNo_));
    DTPDate->setFocus();
    // Has to follow SetDefault, which enables the arrows and the search. With the prefix and
    // number boxes off as well, the accepted number stays fixed while the return is entered.
    enableAll({cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdSearch, CmdPrint},
              false);
    chkTaxInvoice->setEnabled(true);
    blnNew = true;
}

void FrmRFS::CmdNew_Click() {
    // A disabled button sends no click of its own, so this guards direct calls of the handler.
    if (!CmdNew->isEnabled()) return;
    // The first step puts the series's next number in the box and the second looks it up; when it
    // is not on file, the user is asked whether to add the document.
    TxtDocPrefix_Validate();
    TxtDocNo_Validate();
    blnNew = true;
    blnEdit = false;
}

// A saved return shown becomes open for changes; no password is asked.
void FrmRFS::CmdEdit_Click() {
    if (!CmdEdit->isEnabled()) return;
    closeNav();
    blnEdit = true;
    blnNew = false;
    core::UnlockForm(this);
    // Done after the unlock, so that unlocking the form cannot leave these buttons enabled during
    // the edit.
    enableAll({cmdUp, cmdDown, CmdNew, CmdEdit, CmdSearch, CmdPrint}, false);
    enableAll({cmdExport, chkTaxInvoice}, true);
    txtGrid->hide();
    cmbPrd->hide();
    if (txtSalCode->isVisible()) txtSalCode->setFocus();
    // The number is read from the stored return again, so digits typed over it but not confirmed
    // do not stay on the screen.
    const DocNumber shown = ReadDocNumber(lngTrnId);
    TxtDocNo->setText(shown.docNo);
    TxtDocPrefix->setText(shown.docPref);
}

void FrmRFS::closeNav() {
    blnNavOpen_ = false;
}

// ---- Display ---------------------------------------------------------------------

void FrmRFS::DispDoc(qint32 spId) {
    db::Result result;
    const LoadedReturn loaded = LoadSavedReturn(spId, settings_.intTaxSys, &result);
    if (!result) InfoBox(QStringLiteral("Key Press"), result.error());
    // An error is told above but does not end the display by itself; found decides. When nothing
    // was found the window falls back to a new return, and lngTrnId keeps its earlier value.
    if (!loaded.found) {
        SetDefault();
        // A widget counts as visible only once its window is shown, so no focus is set while the
        // window is still loading.
        if (txtSalCode->isVisible()) txtSalCode->setFocus();
        return;
    }
    // The lock comes first and the controls usable on a displayed return are enabled after it; in
    // the other order the lock could close them again.
    core::LockForm(this);
    lngTrnId = loaded.header.spId;
    links_ = ReadReturnLinks(lngTrnId);
    showHeader(loaded.header);
    showLoadedLines(loaded.lines, true);
    lngTemp = lngTrnId;
    enableAll({CmdPrint, Fg}, true);
    CalcTotalRFs();
    closeNav();
    enableAll({CmdEdit, CmdSearch, CmdPrint, CmdClose, CmdCancel, cmdNewBill}, true);
    enableAll({CmdSaveNext, CmdSave, CmdsavePrint, chkTaxInvoice}, false);
}

void FrmRFS::DispDocRFs() {
    db::Result result;
    // Unlike DispDoc, this neither locks the form nor sets lngTrnId, lngTemp or links_: the
    // scratch return stays open for changes and is known by lngRFSId.
    const LoadedReturn loaded = LoadScratchReturn(lngRFSId, settings_.intTaxSys, &result);
    if (!result) InfoBox(QStringLiteral("Displaying "), result.error());
    if (!loaded.found) {
        SetDefault();
        if (txtSalCode->isVisible()) txtSalCode->setFocus();
        return;
    }
    showHeader(loaded.header);
    // Needs showHeader first, which selects the party whose name goes into the title.
    setWindowTitle(QStringLiteral("Return: ") + CmbParty->currentText());
    showLoadedLines(loaded.lines, false);
    enableAll({CmdPrint, Fg}, true);
    CalcTotalRFs();
}

void FrmRFS::showHeader(const ReturnHeader& head) {
    dblTotal_ = 0;
    for (QLabel* label : {LblGross, LblNet, lblQty}) label->clear();
    TxtDocPrefix->setText(head.docPref);
    TxtDocNo->setText(QString::number(head.docNo));
    // A return without a valid date leaves the date box as it is.
    if (head.docDate.isValid()) DTPDate->setDate(head.docDate);
    showParty(head.cntId);
    showSalesman(head.sManId);
    showFooterBoxes(head);
    showPayment(head);
    showChargeAccounts(head.tptName);
    const QString terms = head.termsDelevary;
    // The flag is the 28th character, right after the payment texts read in showPayment. A shorter
    // text yields an empty string here and leaves the box unchecked.
    chkTaxInvoice->setChecked(terms.mid(27, 1) == QLatin1String("1"));
}

// A return without a contact is the walk-in customer's. The customer shown
// is the return's as his code would make him: his account gives the lines
// typed under Edit his party rates.
void FrmRFS::showParty(qint32 cntId) {
    // Cleared first, so that the walk-in branch, which returns early, does not keep the previous
    // customer's account.
    lngPartyId_ = lngActId_ = 0;
    if (cntId <= 0) {
        core::SelectComboText(CmbParty, walkInParty());
        // When the list has no walk-in entry selected, the contact id falls to 0.
        const qint32 walkIn = CmbParty->currentIndex() >= 0 ? CmbParty->currentData().toInt() : 0;
        TxtParty->setText(ContactCode(walkIn));
        platform::SetTag(TxtParty, QString::number(walkIn));
        return;
    }
    TxtParty->setText(ContactCode(cntId));
    core::SelectComboText(CmbParty, ContactPartyText(cntId));
    platform::SetTag(TxtParty, QString::number(cntId));
    lngActId_ = lngPartyId_ = ReadCustomer(cntId).actId;
}

void FrmRFS::showSalesman(qint32 sManId) {
    txtSalCode->setText(SalesmanCode(sManId));
    platform::SetTag(txtSalCode, QString::number(sManId));
    core::SelectComboId(cmbSalMan, sManId);
    lngSManId_ = sManId;
}

void FrmRFS::showFooterBoxes(const ReturnHeader& head) {
    showSavedFooter(head.footer);
    txtAmtRec->setText(core::FmtAmt(head.amtRct, 2));
    txtRmk->setText(head.docRmk);
    TxtAORmk->setText(head.tptName);
}

void FrmRFS::showPayment(const ReturnHeader& head) {
    txtCash->setText(QString::number(head.payCash));
    txtCard->setText(QString::number(head.payCard));
    txtCheque->setText(QString::number(head.payCheque));
    txtGiftVoucher->setText(QString::number(head.payGV));
    txtCardName->setText(head.cardName);
    txtCardNo->setText(head.cardNo);
    // One text packs three fields by position: characters 0 to 11 the cheque number, 12 to 16 the
    // bank id, 17 to 26 the gift reference. Blanks that fill up a field are trimmed off, and a
    // field beyond the end of a short text comes out empty.
    txtChNo->setText(head.termsDelevary.mid(0, 12).trimmed());
    txtBankId->setText(head.termsDelevary.mid(12, 5).trimmed());
    txtGiftRef->setText(head.termsDelevary.mid(17, 10).trimmed());
    txtBalance->setText(QString::number(head.payCredit));
}

// The discount and add-other accounts packed in ten digits, five each; a
// part that is not a number is told and leaves its list as it was.
void FrmRFS::showChargeAccounts(const QString& tptName) {
    // "0001200345" selects account 12 in the discount list and 345 in the add-other list. A text
    // under ten characters leaves both lists alone without a message, while a blank part of a
    // longer one counts as not a number.
    if (tptName.size() < 10) return;
    const std::pair<QComboBox*, QString> parts[] = {{cmbDiscAct, tptName.mid(0, 5)},
                                                    {cmbAddOthAct, tptName.mid(5, 5)}};
    for (const auto& [combo, digits] : parts) {
        bool number = false;
        const qint64 id = digits.trimmed().toLongLong(&number);
        if (number)
            core::SelectComboId(combo, id);
        else
            WarnBox(QStringLiteral("(Displaying ) "),
                    {13, QStringLiteral("The saved charge account is not a number."),
                     QStringLiteral("FrmRFS")});
    }
}

void FrmRFS::showLoadedLines(const QList<BillLine>& lines, bool saved) {
    doc_.lines = lines;
    BillLine entry;
    // The entry row carries the next serial number: after three lines it is 4.
    entry.set(colSrNo, QString::number(lines.size() + 1));
    doc_.lines.append(entry);
    showLines(saved);
}

// The document's lines into the grid, the entry row last.
void FrmRFS::showLines(bool saved) {
    const int rows = static_cast<int>(doc_.lines.size());
    // Row 0 is the heading, so grid row r shows doc_.lines[r - 1]. Three goods lines and the entry
    // row make four document lines and five grid rows, which is why ExportRFsToFile takes Rows() -
    // 2 lines. Changing the count here would shift what is exported.
    Fg->setRows(rows + 1);
    writeGridRows(
        rows,
        [this](int row) {
            for (int col = 0; col < kRfsCols; ++col)
                Fg->setTextMatrix(row, col, doc_.lines[row - 1].text(LineColumnOf(col)));
        },
        saved);
}

}  // namespace sales::returns
