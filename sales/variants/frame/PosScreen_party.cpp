#include "sales/variants/frame/PosScreen.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter_lists.h"
#include "sales/party_lookup.h"

namespace sales::variants {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

// An emptied name empties the code box and its tag; accepted.
bool clearCode(QLineEdit* box) {
    box->clear();
    platform::SetTag(box, QString());
    return true;
}

// A refusal told in a box; the focus stays.
bool refused(const QString& prompt, int style = platform::vbOKOnly, const QString& title = {}) {
    MsgBox(prompt, style, title);
    return false;
}

// The chosen item of a list whose text the box still shows; -1 for a typed
// text.
int chosenItem(const QComboBox* combo) {
    const int index = combo->currentIndex();
    return index >= 0 && combo->itemText(index) == combo->currentText() ? index : -1;
}

}  // namespace

// ---- Party and salesman -------------------------------------------------------------

bool PosScreen::CmbParty_Validate() {
    const QString text = CmbParty->currentText();
    if (text.isEmpty()) return clearCode(TxtParty);
    const int item = chosenItem(CmbParty);
    if (item < 0 && showsHeldCustomer(text)) return true;
    db::Result result;
    lngCustId_ = item >= 0 ? CmbParty->itemData(item).toInt() : typedPartyId(text, &result);
    if (!result) StepFailed(QStringLiteral("(Party validate) "), result.error());
    if (lngCustId_ > 0) {
        CustomerRow customer = ReadCustomer(lngCustId_);
        customer.cntId = lngCustId_;
        TxtParty->setText(customer.code);
        takeCustomer(customer);
        setWindowTitle(CmbParty->currentText());
        return true;
    }
    if (MsgBox(QStringLiteral("Name not found!\nDo you want to add this entry?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return false;
    AddCustomer(nameForMaster(text));
    if (intNewCust == 1) {
        setWindowTitle(CmbParty->currentText());
        return true;
    }
    return customerKeptWithoutMaster();
}

// The list left showing the customer the bill holds, as his list entry or
// as his code put him there, is his: nothing is looked up again or asked.
bool PosScreen::showsHeldCustomer(const QString& text) const {
    const qint32 held = static_cast<qint32>(core::NumVal(platform::Tag(TxtParty)));
    if (held <= 0) return false;
    const int item = CmbParty->findData(held);
    if (item >= 0 && CmbParty->itemText(item) == text) return true;
    return text == NameShownForCode(ReadCustomer(held));
}

// The POS screen goes back to the walk-in customer and keeps the focus.
bool PosScreen::customerKeptWithoutMaster() {
    selectWalkIn();
    return false;
}

void PosScreen::AddCustomer(const QString& name) {
    intNewCust = 0;
    counter::FrmCNTMst master(this);
    master.frmParent = this;
    master.PresetName(name.trimmed());
    master.ShowModal();
    if (intNewCust != 1) return;
    CmbParty->addItem(customerItemText(name.trimmed()), ctx().lngNewCntId);
    CmbParty->setCurrentIndex(CmbParty->count() - 1);
    platform::SetTag(TxtParty, QString::number(ctx().lngNewCntId));
}

void PosScreen::customerSaved(qint32 cntId, const QString& name) {
    lngCNTId = cntId;
    intNewCust = 1;
    strNewCust = name;
}

bool PosScreen::TxtParty_Validate() {
    blnByCode_ = false;
    CustomerRow customer;
    QString name;
    bool accepted = true;
    const auto failed = [](const db::DbError& e) {
        StepFailed(QStringLiteral("(Party validate) "), e);
    };
    if (!lookUpPartyCode(&customer, &name, &accepted, failed)) return accepted;
    takeCustomer(customer);
    // The account of the customer's name is looked for by the name with
    // single blanks, as accounts are named.
    LinkCustAccount(customer.cntId, ContactName(customer.fName, customer.mName, customer.lName));
    blnByCode_ = true;
    return true;
}

// The customer becomes the bill's, as his code, his list entry or a shown
// bill names him: the code box's tag, and his account, by which the lines
// take his rates.
void PosScreen::takeCustomer(const CustomerRow& customer) {
    platform::SetTag(TxtParty, QString::number(customer.cntId));
    lngCustId_ = customer.cntId;
    lngActId_ = customer.actId;
}

// The account the bill posts to: the customer's own, else one of its name,
// else a new one.
void PosScreen::LinkCustAccount(qint32 cntId, const QString& name) {
    db::Result result;
    const qint32 actId = SrchAddAct(cntId, name.trimmed(), ctx().intNewId, ctx().intOldId, &result);
    if (!result) {
        StepFailed(QStringLiteral("(Party validate) "), result.error());
        return;
    }
    lngActId_ = actId;
    lngCustId_ = actId;
}

bool PosScreen::cmbSalMan_Validate() {
    const QString text = cmbSalMan->currentText();
    if (text.isEmpty()) {
        lngSManId_ = 0;
        return clearCode(txtSalCode);
    }
    // The salesman is the one the list shows now, never one it held before.
    const int item = chosenItem(cmbSalMan);
    lngSManId_ = item >= 0 ? cmbSalMan->itemData(item).toInt() : 0;
    if (lngSManId_ <= 0) lngSManId_ = FindSalesmanByName(text, ctx().intNewId);
    if (lngSManId_ <= 0)
        return refused(QStringLiteral("There is no SalesMan with this name!"),
                       platform::vbExclamation, QStringLiteral("Search message"));
    txtSalCode->setText(SalesmanCode(lngSManId_));
    platform::SetTag(txtSalCode, QString::number(lngSManId_));
    return true;
}

bool PosScreen::txtSalCode_Validate() {
    blnByCode_ = false;
    if (txtSalCode->text().isEmpty()) return true;
    const qint32 sman = FindSalesmanByCode(txtSalCode->text(), ctx().intNewId);
    platform::SetTag(txtSalCode, sman > 0 ? QString::number(sman) : QString());
    if (sman <= 0) return refused(QStringLiteral("There is no SalesMan with this code."));
    core::SelectComboId(cmbSalMan, sman);
    lngSManId_ = sman;
    blnByCode_ = true;
    return true;
}

}  // namespace sales::variants
