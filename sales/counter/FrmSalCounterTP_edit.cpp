// The counter window's saved bills: the display of a bill by its id (by
// search, number, the arrows or a drill-down) with its header, payments,
// linked return and posting ids; Search, Edit, Edit Previous Bill and
// Delete behind the company's edit/delete password.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/doc_types.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "login/activity_log.h"
#include "login/rights.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/tags.h"
#include "sales/bill_delete.h"
#include "sales/bill_display.h"
#include "sales/bill_store.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter_modes.h"
#include "sales/party_lookup.h"

namespace sales::counter {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

// A bill saved without a customer (an id of 0 or below) is shown through this customer entry.
constexpr qint32 kWalkInId = 9;

// The tag runs straight into the error number, so it has to bring its own trailing blank:
// "Deleting " with error 13 reads "Deleting 13 " and then the description.
void infoBox(const QString& tag, const db::DbError& error) {
    platform::ErrorBox(tag + QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

void enableAll(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* w : controls) w->setEnabled(enabled);
}

QString amt(double value) {
    return core::FmtAmt(value);
}

// A date the bill does not carry arrives as an invalid QDate; the box then gets the fallback
// instead.
QDate orDate(const QDate& date, const QDate& otherwise) {
    return date.isValid() ? date : otherwise;
}

}  // namespace

// ---- Display ----------------------------------------------------------------

void FrmSalCounterTP::DispDoc(qint32 spId) {
    // Callers clear blnDisplayed before asking for a bill and set it again afterwards; with the
    // flag still set the request is dropped and the screen stays as it is.
    if (blnDisplayed) return;
    if (ReadBillRef(spId).spId <= 0) {
        SetDefault();
        if (!txtSalCode->isHidden()) txtSalCode->setFocus();
        return;
    }
    // The whole form is locked first and enableShownBill comes after it, because the controls it
    // reopens would otherwise be locked again.
    core::LockForm(this);
    showSavedBill(spId);
    closeBrowse();
    enableShownBill();
    // Change is worked out once the bill's boxes are filled, from labDiff and not from the net, so
    // goods handed back count. With a net of 450, a return of 130 and 500 received, labDiff is 320
    // and the change 180.
    txtChange->setText(
        QString::number(core::NumVal(txtAmtRec->text()) - core::NumVal(labDiff->text())));
}

// The controls a locked bill still offers. Enabling CmdEdit does more than offer the button:
// gridLocked reads that state, together with blnNew, to refuse keys on the lines of a shown bill.
// Fg itself stays enabled so that the cursor can still move through them.
void FrmSalCounterTP::enableShownBill() {
    enableAll(
        {TxtDocNo, CmdEdit, CmdSearch, CmdDelete, CmdPrint, CmdClose, CmdCancel, cmdNewBill, Fg},
        true);
    enableAll({CmdSaveNext, CmdSave, CmdsavePrint, cmdSReturn, chkTaxInvoice, DTPDate}, false);
}

void FrmSalCounterTP::DispShowTrn() {
    if (ctx().lngShowTrnId <= 0) return;
    lngTrnId = ctx().lngShowTrnId;
    blnNew = false;
    blnDisplayed = false;
    // Set before the bill is loaded, so that calculations started by the load see a shown bill and
    // not a box being typed in.
    footer_.editBox = core::kDocumentShown;
    DispDoc(lngTrnId);
    blnDisplayed = lngTrnId > 0;
    // The request is used up here; left standing, it would be taken again at the next call.
    ctx().lngShowTrnId = 0;
}

// The header, payment and link values of the bill lngTrnId, and the cells of
// its lines that its load leaves empty; the totals follow from them.
void FrmSalCounterTP::DispBillHead() {
    SavedBillHead head;
    db::Result read;
    // The read can fail in two ways: with a database error, which is reported, or without one,
    // which ends quietly. Both leave the boxes below, and the completion of the lines at the end,
    // untouched.
    if (!ReadSavedBillHead(lngTrnId, &head, &read)) {
        if (!read)
            platform::ErrorBox(QStringLiteral("(Displaying) ") + read.error().description +
                                   QLatin1Char(' ') + QString::number(read.error().number) +
                                   QLatin1Char(' ') + read.error().source,
                               platform::vbInformation, QStringLiteral("Informative message"));
        return;
    }
    lngCNTId = head.cntId;
    intLinkId = head.linkId;
    // The bill's own posting ids go into the plain members, which CmdDelete_Click hands to DelDoc;
    // those of the linked document go into the members ending in T. Mixing the two would make a
    // delete name the wrong postings.
    lngFile1Id = head.own.file1Id;
    lngSF1Id = head.own.sf1Id;
    curMdlDefM1Id = head.own.mdlDefM1Id;
    curMdlDefM2Id = head.own.mdlDefM2Id;
    lngFile1IdT = head.linked.file1Id;
    lngSF1IdT = head.linked.sf1Id;
    curMdlDefM1IdT = head.linked.mdlDefM1Id;
    curMdlDefM2IdT = head.linked.mdlDefM2Id;
    lngPartyActId = head.act1Id;

    // The due date after the whole days the box shows (the saved days held).
    DTPDueDate->setDate(doc_.header.docDate.addDays(txtDueDays->text().toLongLong()));
    const qint32 cntId = head.cntId > 0 ? head.cntId : kWalkInId;
    core::SelCboItem(CmbParty, cntId, QString());
    if (head.cntId <= 0) CmbParty->setEditText(QStringLiteral("Walk In"));
    TxtParty->setText(ReadCustomer(cntId).code);
    platform::SetTag(TxtParty, QString::number(cntId));
    showSavedParty(head);
    lblAct->setText(ShowsAccount(intCurDocId_)
                        ? AccountBalanceText(head.act1Id, doc_.header.docDate)
                        : QStringLiteral("A/c:") + AccountNameOf(lngActIdPub));
    txtSalCode->setText(SalesmanCode(head.sManId));
    // The tag holds the salesman's id behind the code that the box shows.
    platform::SetTag(txtSalCode, QString::number(head.sManId));
    // A bill without a salesman shows none, not the last bill's.
    core::SelCboItem(cmbSalMan, head.sManId > 0 ? head.sManId : -1, QString());
    doc_.header.sManId = head.sManId;
    setWindowTitle(CmbParty->currentText());
    DTPDelivary->setDate(orDate(head.remvDate, ctx().dtLastEnt));
    txtDocName->setText(head.destination);

    // Rate and value alternate, for discount, sales tax, other additions and other deductions. The
    // array carries no names, so its order must stay in step with showSavedFooter.
    const double boxes[] = {head.discRate,   head.discVal,   head.sTaxRate,    head.sTaxVal,
                            head.addOthRate, head.addOthVal, head.lessOthRate, head.lessOthVal};
    showSavedFooter(boxes);
    txtAmtRec->setText(amt(head.amtRct));
    txtRmk->setText(doc_.header.docRmk);
    TxtAORmk->setText(head.tptName);

    txtCash->setText(amt(head.payCash));
    txtCard->setText(amt(head.payCard));
    txtCheque->setText(amt(head.payCheque));
    txtGiftVoucher->setText(amt(head.payGV));
    txtCardName->setText(head.cardName);
    txtCardNo->setText(head.cardNo);
    // One saved text holds the cheque number, bank id, gift reference and tax-invoice mark; it is
    // unpacked once and the mark is used further down.
    const PackedTerms terms = UnpackTerms(head.termsDelevary);
    txtChNo->setText(terms.chequeNo);
    txtBankId->setText(terms.bankId);
    txtGiftRef->setText(terms.giftRef);
    txtBalance->setText(amt(head.payCredit));
    // The text shown in TxtAORmk can also carry two account ids of five characters each:
    // "0001200034" selects 12 for the discount and 34 for the other additions. A text shorter than
    // ten characters leaves both combos as they were.
    if (head.tptName.size() >= 10) {
        core::SelCboItem(cmbDiscAct, qint64(core::NumVal(head.tptName.left(5))), QString());
        core::SelCboItem(cmbAddOthAct, qint64(core::NumVal(head.tptName.mid(5, 5))), QString());
    }
    chkTaxInvoice->setChecked(terms.taxInvoice);

    txtNewDocNo->setText(head.dcNo);
    DTPDocDate->setDate(orDate(head.dcDate, DTPDocDate->date()));
    txtPONo->setText(head.poNo);
    DTPPODate->setDate(orDate(head.poDate, DTPPODate->date()));
    txtDisThrgh->setText(head.dispThrough);
    txtDisDocNo->setText(head.dispDocNo);
    DTPDisDocDate->setDate(orDate(head.dispDocDate, DTPDisDocDate->date()));
    txtActname->setText(head.spExt1);
    // Works on the document's lines and not on the grid, with the bill's own date and the
    // company's tax system.
    CompleteSavedLines(doc_.lines, doc_.header.docDate, settings_.intTaxSys);
}

// ---- Search -----------------------------------------------------------------

void FrmSalCounterTP::rereadDocNumber() {
    showStoredNumber(lngTrnId);
}

void FrmSalCounterTP::CmdSearch_Click() {
    // A disabled button sends no click, so this check matters when the handler is called directly.
    if (!CmdSearch->isEnabled()) return;
    rereadDocNumber();
    blnNew = false;
    // Without a choice lngTrnId keeps its value, and the bill that was on the screen is loaded
    // again.
    if (const qint32 chosen = SearchSavedDocument(this, intCurDocId_, settings_.intTaxSys))
        lngTrnId = chosen;
    blnDisplayed = false;
    DispDoc(lngTrnId);
    if (lngTrnId > 0) blnDisplayed = true;
}

// ---- Edit -------------------------------------------------------------------

// A hidden Edit button still answers F2 on a shown bill.
void FrmSalCounterTP::CmdEdit_Click() {
    if (!CmdEdit->isEnabled()) return;
    // Asked before anything changes, so a refusal leaves the bill shown and locked.
    if (!login::ChkEdtDelPass(ctx().intUserId)) return;
    closeBrowse();
    blnEdit = true;
    blnNew = false;
    // Taken while the label still shows the saved net; changes to the lines will overwrite it.
    dblOldNet_ = core::NumVal(lblRoundNet->text());
    core::UnlockForm(this);
    // Has to follow UnlockForm, which would otherwise open these again. Disabling CmdEdit is also
    // what makes gridLocked let keys through to the lines, and the disabled number boxes keep the
    // bill under its own number.
    enableAll(
        {cmdUp, cmdDown, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint, TxtDocPrefix, TxtDocNo},
        false);
    enableAll({cmdExport, chkTaxInvoice}, true);
    for (QWidget* editor : std::initializer_list<QWidget*>{txtGrid, cmbPrd, cmbComm})
        editor->hide();
    if (!txtSalCode->isHidden()) txtSalCode->setFocus();
    rereadDocNumber();
    SetReturnButton();
}

// Nothing to edit when the kind had no bill at load.
void FrmSalCounterTP::cmdEditPreBill_Click() {
    if (lngLastSPId_ <= 0) return;
    // The window is reset before the number is filled in, since DispDocByNo finds the bill by
    // these two boxes. CmdEdit_Click comes last and still asks for the password.
    CmdCancel_Click();
    TxtDocPrefix->setText(strLastPref_);
    TxtDocNo->setText(QString::number(lngLastNo_));
    DispDocByNo();
    CmdEdit_Click();
}

// ---- Delete -----------------------------------------------------------------

void FrmSalCounterTP::CmdDelete_Click() {
    if (!CmdDelete->isEnabled()) return;
    if (!DeleteAgreed(
            lngTrnId, [this] { rereadDocNumber(); },
            [](const db::DbError& e) { infoBox(QStringLiteral("Validating "), e); }))
        return;
    // The bill is gathered from the screen and the loaded ids before ClearForm empties the boxes.
    BillToDelete bill;
    bill.spId = lngTrnId;
    bill.docId = intCurDocId_;
    bill.docPref = TxtDocPrefix->text();
    bill.docNo = TxtDocNo->text().toLongLong();
    bill.docDate = DTPDate->date();
    bill.dueDate = DTPDueDate->date();
    bill.partyActId = lngPartyActId;
    bill.net = core::NumVal(lblRoundNet->text());
    // Filled by position, with the two kinds of id interleaved: M1, File1, M2, SF1.
    bill.own = {curMdlDefM1Id, lngFile1Id, curMdlDefM2Id, lngSF1Id};
    const QString party = CmbParty->currentText();
    // The activity log gets an entry just when the deletion succeeded; after an error the message
    // is shown instead. The window then goes on to a new bill in both cases.
    if (const db::Result deleted = DelDoc(bill); !deleted)
        infoBox(QStringLiteral("Deleting "), deleted.error());
    else
        login::SaveActivityLog(core::GetDocType(intCurDocId_), QStringLiteral("Deleted"),
                               bill.docPref, static_cast<qint32>(bill.docNo), party, bill.docDate,
                               dblOldNet_, bill.net);
    // Remembered before the reset, so that the answer does not depend on what the reset does to
    // the walk.
    const bool browsing = blnBrowseOpen_;
    core::ClearForm(this);
    SetDefault();
    if (!txtSalCode->isHidden()) txtSalCode->setFocus();
    if (browsing) {
        // The list in memory still holds the deleted bill, so the series is read again under the
        // prefix that SetDefault left in the box. An empty series closes the walk; otherwise it
        // restarts at index 0.
        rsBrowse_ = ReadSeriesBills(
            {ctx().intNewId, ctx().intOldId, intCurDocId_, TxtDocPrefix->text().trimmed()});
        blnBrowseOpen_ = !rsBrowse_.isEmpty();
        browseIndex_ = 0;
    }
}

}  // namespace sales::counter
