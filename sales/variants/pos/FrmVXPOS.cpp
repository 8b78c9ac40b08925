/*
 * Fills in the hooks PosScreen leaves open, for a bill that can take goods back. The return window
 * answers through the ReturnOpener overrides: setReturnedGoods stores the scratch id, marks the
 * return as visited and writes the amount into labReturn, and the difference to the rounded net is
 * worked out again. At the save ownBillToSave hands over the id and the mark, and dropScratchRows
 * deletes the scratch rows and resets both. The returned amount is kept only as the text of
 * labReturn, so whatever is written there enters the next difference.
 */
#include "sales/variants/pos/FrmVXPOS.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/form_appliers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
#include "sales/bill_totals.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter_lists.h"
#include "sales/counter_scratch.h"
#include "sales/party_lookup.h"
#include "sales/return_opener.h"

namespace sales::variants {

namespace db = platform::db;
using core::ctx;

namespace {

// Every customer item of the party list ends in this marker.
const QString kCustMarker = QStringLiteral("(CUST)");

// The name of a list text: without the customer marker, trimmed.
QString withoutMarker(const QString& text) {
    // "City Store(cust) " gives "City Store"; a text without the marker is only trimmed.
    const QString trimmed = text.trimmed();
    return trimmed.endsWith(kCustMarker, Qt::CaseInsensitive)
               ? trimmed.left(trimmed.size() - kCustMarker.size()).trimmed()
               : trimmed;
}

}  // namespace

FrmVXPOS::FrmVXPOS(int decide, QWidget* parent) : PosScreen(PosWindow::Pos, decide, parent) {
    setObjectName(QStringLiteral("FrmVXPOS"));
    // Virtual calls made inside the PosScreen constructor would not reach this class's overrides,
    // so loading starts here. It has to come before the lines below, because the labels are null
    // until buildOwnControls has made them.
    load();
    labDiffName->setText(QStringLiteral("Difference"));
    labDiff->setText(QStringLiteral("0.0"));
    labReturn->setText(QStringLiteral("0.0"));
}

void FrmVXPOS::buildOwnControls() {
    // The buttons come first: the connects below need both to exist.
    buildButtons(this, {"cmdNewCust", "cmdSReturn"});
    lblCustSav0 = makeLabel(this, "lblCustSav0", QStringLiteral("Customer's Return"));
    labReturn = makeLabel(this, "labReturn", QString(), 900);
    labDiffName = makeLabel(this, "labDiffName", QStringLiteral("Customer"));
    labDiff = makeLabel(this, "labDiff", QString(), 900);
    connect(cmdNewCust, &QPushButton::clicked, this, &FrmVXPOS::cmdNewCust_Click);
    connect(cmdSReturn, &QPushButton::clicked, this, &FrmVXPOS::cmdSReturn_Click);
}

void FrmVXPOS::layOutOwnControls() {
    addControlRow({txtAmtRec, lblAmtRet, lblBalance, lblCustSav0, labReturn, labDiffName, labDiff});
}

ItemList FrmVXPOS::partyItems(db::Result* result) {
    return ReadReturnParties(result);
}

qint32 FrmVXPOS::typedPartyId(const QString& text, db::Result* result) {
    return FindCustomerByName(withoutMarker(text), result);
}

QString FrmVXPOS::nameForMaster(const QString& text) const {
    return withoutMarker(text).toUpper();
}

QString FrmVXPOS::customerItemText(const QString& name) const {
    return name + kCustMarker;
}

// The company's customisation of the cash bill, in every mode; its rows name
// the counter's columns.
void FrmVXPOS::ownLoadSteps() {
    // A counter column this grid does not show is translated to -1.
    core::ApplyFormDef(this, kCashBillDocId,
                       [](int counterCol) { return PosGridColumn(PosWindow::Pos, counterCol); });
}

// No return and no print answers yet.
void FrmVXPOS::ownNewBill() {
    lngRFSId = 0;
    curMdlDefM1IdT = curMdlDefM2IdT = 0;
    lngFile1IdT = lngSF1IdT = 0;
    // "0.00" reads back as zero in returnedGoods, so a new bill starts with nothing deducted.
    for (QLabel* figure : {labReturn, labDiff}) figure->setText(QStringLiteral("0.00"));
    labDiffName->clear();
    intPubPrnMod = intPubNoCopies = 0;
    strPubFrmtId = QStringLiteral("0");
}

double FrmVXPOS::returnedGoods() const {
    return core::NumVal(labReturn->text());
}

void FrmVXPOS::showOwnTotals(const BillTotalsText& t) {
    labDiff->setText(t.diff);
    labDiffName->setText(t.diffName);
}

void FrmVXPOS::showReturnDiff(double roundNet) {
    // The difference is rounded through its text before the caption is chosen, so a remainder such
    // as 0.001 counts as zero and the caption agrees with the figure. A net of 500 with 120
    // returned gives 380; goods worth more than the net give a negative difference.
    const double diff = core::NumVal(core::FmtAmt(roundNet - returnedGoods(), 2));
    labDiff->setText(core::FmtAmt(diff, 2));
    labDiffName->setText(DiffCaption(diff));
}

void FrmVXPOS::ownActivateSteps() {
    // isHidden asks whether the box itself was hidden; isVisible would also be false while the
    // window is not yet on the screen.
    cmbDiscAct->setVisible(!TxtDiscRate->isHidden());
    cmbAddOthAct->setVisible(!TxtAOVal->isHidden());
    if (TxtAOVal->isHidden()) {
        lblAORmk->hide();
        TxtAORmk->hide();
    }
    showReturnDiff(core::NumVal(lblRoundNet->text()));
}

// The linked return's amount and ids; a bill without one shows "0.00".
void FrmVXPOS::showOwnReturn(const SavedBillHead& head) {
    // Only the amount depends on the link; the four ids below are copied in either case.
    labReturn->setText(core::FmtAmt(head.linkId > 0 ? head.returnAmt : 0.0));
    lngFile1IdT = head.linked.file1Id;
    lngSF1IdT = head.linked.sf1Id;
    curMdlDefM1IdT = head.linked.mdlDefM1Id;
    curMdlDefM2IdT = head.linked.mdlDefM2Id;
}

// Goods recorded by the return window are posted with the bill; a window
// opened and left without saving posts nothing.
void FrmVXPOS::ownBillToSave(BillToSave& bill) const {
    bill.rfsId = lngRFSId;
    // setReturnedGoods sets this mark, not cmdSReturn_Click, so opening the window alone leaves it
    // unset.
    bill.returnVisited = IsVisitedChild;
}

void FrmVXPOS::clearReturnLabels() {
    // Overwriting labReturn also drops the amount that returnedGoods reads, while lngRFSId stays
    // as it is.
    labDiffName->setText(QStringLiteral("--"));
    labDiff->setText(QStringLiteral("0.0"));
    labReturn->setText(QStringLiteral("0.0"));
}

QString FrmVXPOS::returnCaption() const {
    return labReturn->text();
}

void FrmVXPOS::cmdSReturn_Click() {
    ReturnOpening opening = returnOpeningOfBill();
    opening.lngRFSId = lngRFSId;
    // A saved bill's return is found by its link id. For a new bill lngTrnId keeps what
    // returnOpeningOfBill gave it, and the scratch id leads to the goods.
    if (!blnNew) opening.lngTrnId = intLinkId;
    opening.blnNew = blnNew;
    opening.blnEdit = blnEdit;
    opening.blnDisplayed = blnDisplayed;
    opening.blnNoActivate = blnNoActivate_;
    opening.frmParant = this;
    ShowReturnWindow(opening);
}

void FrmVXPOS::DispDocRFs() {
    db::Result read;
    const returns::LoadedReturn loaded =
        blnNew ? returns::LoadScratchReturn(lngRFSId, settings_.intTaxSys, &read)
               : returns::LoadSavedReturn(intLinkId, settings_.intTaxSys, &read);
    // A failed read is reported but does not end the method: the found flag decides, and without a
    // return the screen is set up as a new bill.
    if (!read) StepFailed(QStringLiteral("(Displaying ) "), read.error());
    if (!loaded.found) {
        SetNewBill();
        if (!txtSalCode->isHidden()) txtSalCode->setFocus();
        return;
    }
    DispRetHead(loaded.header);
    showGridLines(loaded.lines, false);
    TxtDocNo->setEnabled(true);
}

void FrmVXPOS::DispRetHead(const returns::ReturnHeader& r) {
    TxtDocPrefix->setText(r.docPref);
    TxtDocNo->setText(QString::number(r.docNo));
    DTPDate->setDate(r.docDate);
    txtRmk->setText(r.docRmk);
    // The return is shown through a bill head so that showHeadBoxes serves both; fields not filled
    // here keep their defaults.
    SavedBillHead head;
    head.cntId = r.cntId;
    head.sManId = r.sManId;
    // The pointers stand in the order of r.footer, rate before value for each charge. Swapping two
    // would compile and put an amount into the wrong box.
    double* boxes[] = {&head.discRate,   &head.discVal,   &head.sTaxRate,    &head.sTaxVal,
                       &head.addOthRate, &head.addOthVal, &head.lessOthRate, &head.lessOthVal};
    for (int box = 0; box < 8; ++box) *boxes[box] = r.footer[box];
    head.amtRct = r.amtRct;
    head.tptName = r.tptName;
    head.payCash = r.payCash;
    head.payCard = r.payCard;
    head.payCheque = r.payCheque;
    head.payGV = r.payGV;
    head.payCredit = r.payCredit;
    head.cardName = r.cardName;
    head.cardNo = r.cardNo;
    head.termsDelevary = r.termsDelevary;
    showHeadBoxes(head);
}

QString FrmVXPOS::returnPrefix() const {
    return TxtDocPrefix->text();
}

// The difference follows the goods at once.
void FrmVXPOS::setReturnedGoods(qint32 rfsId, const QString& amount) {
    lngRFSId = rfsId;
    IsVisitedChild = true;
    blnRetVisited_ = true;
    // The label is written before the difference is shown, since showReturnDiff reads the amount
    // back from it.
    labReturn->setText(amount);
    showReturnDiff(core::NumVal(lblRoundNet->text()));
}

void FrmVXPOS::clearReturnedGoods() {
    lngRFSId = 0;
    IsVisitedChild = false;
    labReturn->setText(QStringLiteral("0.0"));
    showReturnDiff(core::NumVal(lblRoundNet->text()));
}

// Only this bill's returned goods: another open bill's stay.
void FrmVXPOS::dropScratchRows(const QString& tag) {
    // The rows are deleted while the id is still known. A failure is reported, and the id and
    // marks are reset all the same, so the next bill does not carry these goods.
    const db::Result removed = DeleteScratchReturn(lngRFSId);
    if (!removed) StepFailed(tag, removed.error());
    lngRFSId = 0;
    IsVisitedChild = false;
    blnRetVisited_ = false;
}

void FrmVXPOS::cmdNewCust_Click() {
    // Cleared before the window opens, so that a 1 left by an earlier visit cannot be taken for a
    // customer saved in this one.
    intNewCust = 0;
    counter::FrmCNTMst master(this);
    master.frmParent = this;
    master.ShowModal();
    if (intNewCust != 1) return;
    // The new id goes to the list item, the tag of the party box and lngCNTId, which must all name
    // the same customer.
    CmbParty->addItem(customerItemText(strNewCust), ctx().lngNewCntId);
    platform::SetTag(TxtParty, QString::number(ctx().lngNewCntId));
    lngCNTId = ctx().lngNewCntId;
}

bool FrmVXPOS::FindGridSalesman(const QString& code) {
    db::Result result;
    const qint32 sman = FindSalesmanByCode(code, ctx().intNewId, &result);
    if (sman > 0) {
        // The column is looked up by its meaning, not by a fixed number, so a change of the grid
        // layout needs no change here.
        Fg->setTextMatrix(Fg->Row(), PosGridColumn(PosWindow::Pos, colSManId),
                          QString::number(sman));
        return true;
    }
    if (!code.isEmpty())
        platform::MsgBox(QStringLiteral("There is no Salse man with this code."),
                         platform::vbInformation, QStringLiteral("Information message"));
    return false;
}

}  // namespace sales::variants
