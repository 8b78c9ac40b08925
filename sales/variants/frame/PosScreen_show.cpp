// The point-of-sale screens' saved bills: a bill shown by its number, by the
// document search or by the arrows, with its header, payments, lines and
// the ids of its postings and link rows; and its deletion behind the
// edit/delete password with everything its save wrote.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
#include "sales/bill_delete.h"
#include "sales/bill_display.h"
#include "sales/bill_store.h"
#include "sales/party_lookup.h"
#include "sales/variants/frame/PosScreen.h"

namespace sales::variants {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

QString amt(double value) {
    return core::FmtAmt(value);
}

}  // namespace

core::DocSeries PosScreen::shownSeries() const {
    return {ctx().intNewId, ctx().intOldId, intCurDocId(), TxtDocPrefix->text().trimmed()};
}

// ---- Showing ------------------------------------------------------------------

void PosScreen::ShowBill(qint32 id) {
    if (blnDisplayed) return;
    db::Result read;
    BillDocument loaded;
    if (!LoadBill(id, &loaded, &read)) {
        if (!read) StepFailed(QStringLiteral("(Displaying) "), read.error());
        SetNewBill();
        if (!txtSalCode->isHidden()) txtSalCode->setFocus();
        return;
    }
    core::LockForm(this);
    shown_ = loaded;
    DispBillHead();
    // The arrows and the prefix box go on paging from the bill shown.
    EnableEach({TxtDocNo, TxtDocPrefix, cmdUp, cmdDown, CmdEdit, CmdSearch, CmdDelete, CmdPrint,
                CmdClose, CmdCancel, cmdNewBill, Fg},
               true);
    EnableEach({CmdSaveNext, CmdSave, CmdsavePrint, cmdSReturn, chkTaxInvoice}, false);
}

// The header, payments and link ids of the loaded bill, then its lines.
void PosScreen::DispBillHead() {
    const BillHeader& h = shown_.header;
    lngTrnId = lngTemp = shown_.spId;
    SavedBillHead head;
    db::Result read;
    if (!ReadSavedBillHead(lngTrnId, &head, &read) && !read)
        StepFailed(QStringLiteral("(Displaying) "), read.error());
    intLinkId = head.linkId;
    lngFile1Id = head.own.file1Id;
    lngSF1Id = head.own.sf1Id;
    curMdlDefM1Id = head.own.mdlDefM1Id;
    curMdlDefM2Id = head.own.mdlDefM2Id;
    lngPartyActId_ = head.act1Id;
    showOwnReturn(head);
    TxtDocPrefix->setText(h.docPref);
    TxtDocNo->setText(QString::number(h.docNo));
    DTPDate->setDate(h.docDate);
    txtRmk->setText(h.docRmk);
    showHeadBoxes(head);
    DispBillLines();
}

// Party, salesman, charges, amount received and payments of a saved
// document.
void PosScreen::showHeadBoxes(const SavedBillHead& head) {
    showShownParty(head.cntId);
    showShownSalesman(head.sManId);
    const double boxes[] = {head.discRate,   head.discVal,   head.sTaxRate,    head.sTaxVal,
                            head.addOthRate, head.addOthVal, head.lessOthRate, head.lessOthVal};
    showSavedFooter(boxes);
    txtAmtRec->setText(amt(head.amtRct));
    TxtAORmk->setText(head.tptName);
    showShownPayments(head);
}

// The customer shown is the bill's as his code would make him: his account
// gives the lines typed under Edit his party rates.
void PosScreen::showShownParty(qint32 cntId) {
    lngCNTId = cntId;
    lngCustId_ = lngActId_ = 0;
    if (cntId <= 0) {
        selectWalkIn();
    } else {
        const CustomerRow customer = ReadCustomer(cntId);
        core::SelCboItem(CmbParty, cntId, QString());
        TxtParty->setText(customer.code);
        CustomerRow shown = customer;
        shown.cntId = cntId;
        takeCustomer(shown);
    }
    setWindowTitle(CmbParty->currentText());
}

void PosScreen::showShownSalesman(qint32 sManId) {
    txtSalCode->setText(SalesmanCode(sManId));
    platform::SetTag(txtSalCode, QString::number(sManId));
    core::SelCboItem(cmbSalMan, sManId > 0 ? sManId : -1, QString());
    lngSManId_ = sManId;
}

void PosScreen::showShownPayments(const SavedBillHead& head) {
    txtCash->setText(QString::number(head.payCash));
    txtCard->setText(QString::number(head.payCard));
    txtCheque->setText(QString::number(head.payCheque));
    txtGiftVoucher->setText(QString::number(head.payGV));
    txtCardName->setText(head.cardName);
    txtCardNo->setText(head.cardNo);
    const PackedTerms terms = UnpackTerms(head.termsDelevary);
    txtChNo->setText(terms.chequeNo);
    txtBankId->setText(terms.bankId);
    txtGiftRef->setText(terms.giftRef);
    txtBalance->setText(QString::number(head.payCredit));
    if (head.tptName.size() >= 10) {
        core::SelCboItem(cmbDiscAct, qint64(core::NumVal(head.tptName.left(5))), QString());
        core::SelCboItem(cmbAddOthAct, qint64(core::NumVal(head.tptName.mid(5, 5))), QString());
    }
    chkTaxInvoice->setChecked(terms.taxInvoice);
}

// The saved lines with their tax value and amount by the window's tax
// picking, an entry row after them, and the figures of the bill as saved
// (the charge boxes are not figured again).
void PosScreen::DispBillLines() {
    QList<BillLine> lines;
    for (const BillLine& line : shown_.lines)
        if (line.filled()) lines << line;
    CompleteSavedLines(lines, shown_.header.docDate, lineSettings().taxSys);
    showGridLines(lines, true);
}

void PosScreen::showGridLines(const QList<BillLine>& lines, bool saved) {
    const int rows = static_cast<int>(lines.size()) + 1;
    Fg->setRows(rows + 1);
    writeGridRows(
        rows,
        [this, &lines](int row) {
            Fg->setTextMatrix(row, 0, QString::number(row));
            putLine(row, row <= lines.size() ? lines[row - 1] : BillLine{});
        },
        saved);
    footer_.editBox = core::kDocumentShown;
    CalcTotals();
    CmdPrint->setEnabled(true);
    Fg->setEnabled(true);
}

// ---- Number, search, arrows --------------------------------------------------------

void PosScreen::TxtDocNo_Validate() {
    if (TxtDocNo->text().trimmed().isEmpty()) {
        core::ClearForm(this);
        SetNewBill();
        return;
    }
    if (mode_.forcesR) TxtDocPrefix->setText(QStringLiteral("R"));
    db::Result read;
    const std::optional<BillRef> found =
        FindBillByNumber(shownSeries(), TxtDocNo->text().trimmed().toLongLong(), &read);
    if (!read) {
        StepFailed(QStringLiteral("(Validating) "), read.error());
        return;
    }
    if (found) {
        walk_.Close();
        showFound(found->spId);
        return;
    }
    offerNewDocument();
}

void PosScreen::showFound(qint32 spId) {
    blnNew = false;
    blnDisplayed = false;
    ShowBill(spId);
    blnDisplayed = lngTrnId > 0;
}

// A free number: Yes starts a new bill under it, No brings back the number of
// the bill on the screen (empty for a new one) and keeps the focus there.
void PosScreen::offerNewDocument() {
    const QString question = window_ == PosWindow::CommonWindow
                                 ? QStringLiteral("Do you want to add new purchase voucher?")
                                 : QStringLiteral("Do you want to add new document?");
    if (MsgBox(question, platform::vbQuestion + platform::vbYesNo, QStringLiteral("Question")) !=
        platform::vbYes) {
        rereadDocNumber();
        blnNew = lngTrnId <= 0;
        QMetaObject::invokeMethod(
            TxtDocNo, [box = TxtDocNo] { box->setFocus(); }, Qt::QueuedConnection);
        return;
    }
    walk_.Close();
    const QString prefix = TxtDocPrefix->text();
    const QString typed = TxtDocNo->text().trimmed();
    core::ClearForm(this);
    SetNewBill();
    TxtDocPrefix->setText(prefix);
    TxtDocNo->setText(typed);
    DTPDate->setFocus();
    EnableEach(
        {cmdUp, cmdDown, TxtDocPrefix, TxtDocNo, CmdNew, CmdEdit, CmdDelete, CmdSearch, CmdPrint},
        false);
    chkTaxInvoice->setEnabled(true);
}

void PosScreen::rereadDocNumber() {
    showStoredNumber(lngTrnId);
}

// A search closed without a choice shows the saved bill again, or leaves the
// new bill as it was.
void PosScreen::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    const qint32 chosen = SearchSavedDocument(this, intCurDocId(), settings_.intTaxSys);
    const qint32 target = chosen > 0 ? chosen : lngTrnId;
    if (target <= 0) return;
    rereadDocNumber();
    walk_.Close();
    showFound(target);
}

void PosScreen::cmdUp_Click() {
    walkSeries(true);
}

void PosScreen::cmdDown_Click() {
    walkSeries(false);
}

// Each press shows the bill the walk moved to, whatever was shown before.
void PosScreen::walkSeries(bool up) {
    if (!cmdUp->isEnabled()) return;
    db::Result read;
    const SeriesWalk::Step step = walk_.Next(shownSeries(), TxtDocNo->text(), up, &read);
    if (!read) {
        StepFailed(QStringLiteral("(Displaying) "), read.error());
        return;
    }
    if (step.spId <= 0) {
        MsgBox(QStringLiteral("No records"), platform::vbOKOnly, QStringLiteral("Search Bill"));
        core::ClearForm(this);
        if (!up) SetNewBill();
        return;
    }
    if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
    showFound(step.spId);
    EnableEach({TxtDocPrefix, cmdUp, cmdDown}, true);
}

// ---- Delete ------------------------------------------------------------------------

void PosScreen::CmdDelete_Click() {
    if (!CmdDelete->isEnabled() || lngTrnId <= 0) return;
    if (!DeleteAgreed(
            lngTrnId, [this] { rereadDocNumber(); },
            [](const db::DbError& e) { StepFailed(QStringLiteral("(Validating) "), e); }))
        return;
    if (const db::Result deleted = DelDoc(billToDelete()); !deleted) {
        StepFailed(QStringLiteral("(Deleting) "), deleted.error());
        return;
    }
    core::ClearForm(this);
    SetNewBill();
    if (!txtSalCode->isHidden() || window_ == PosWindow::CommonWindow) txtSalCode->setFocus();
    walk_.Reread(shownSeries());
}

// The POS bills write no incentive rows; only the POS screen posts a return
// with a bill.
BillToDelete PosScreen::billToDelete() const {
    BillToDelete bill;
    bill.spId = lngTrnId;
    bill.docId = intCurDocId();
    bill.docPref = TxtDocPrefix->text();
    bill.docNo = TxtDocNo->text().toLongLong();
    bill.docDate = DTPDate->date();
    bill.dueDate = DTPDate->date();
    bill.partyActId = lngPartyActId_;
    bill.net = core::NumVal(lblRoundNet->text());
    bill.own = {curMdlDefM1Id, lngFile1Id, curMdlDefM2Id, lngSF1Id};
    bill.incentives = false;
    bill.linkedReturn = window_ == PosWindow::Pos;
    return bill;
}

}  // namespace sales::variants
