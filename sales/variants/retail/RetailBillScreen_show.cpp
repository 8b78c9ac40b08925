// Saved bills on the retail bill screens: a bill shown by its number, by
// the document search or by stepping through its series, with its header,
// charges, lines and totals, and the ids its change or deletion rewrites.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/frmSearchDoc.h"
#include "core/ui/item_combos.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "sales/variants/retail/retail_show.h"

namespace sales::retail {

namespace db = platform::db;
using platform::MsgBox;

namespace {

// Only the first ten characters are read, so a stored "2024-03-31T00:00:00" gives 31 March 2024. A
// null, empty or otherwise unreadable value gives an invalid date, which callers must test before
// using it.
QDate savedDate(const QVariant& stored) {
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

// A bill with no valid stored date leaves the picker as it stood, since a date picker cannot show
// an empty value. A null picker is allowed because some screens lack the box.
void showDate(QDateEdit* picker, const QVariant& stored) {
    const QDate date = savedDate(stored);
    if (picker && date.isValid()) picker->setDate(date);
}

// Unlike showDate, a null stored value clears the box, so no text from the bill shown before stays
// behind.
void showText(QLineEdit* box, const QVariant& stored) {
    if (box) box->setText(stored.toString());
}

}  // namespace

void RetailBillScreen::connectShow() {
    showBill = [](RetailBillScreen& screen, qint32 spId) { return screen.ShowBill(spId); };
    connect(cmdUp, &QPushButton::clicked, this, &RetailBillScreen::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &RetailBillScreen::cmdDown_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &RetailBillScreen::CmdSearch_Click);
}

// Returns false before any screen state changes when the bill is not found, so the bill already
// shown stays whole. A read error is told first, and does not by itself stop the showing.
bool RetailBillScreen::ShowBill(qint32 spId) {
    db::Result read;
    const RetailSavedBill bill = LoadRetailBill(*profile_, spId, &read);
    if (!read) core::ShowInfoError(QStringLiteral("(Display) "), read.error());
    if (!bill.found) return false;
    totals_.grossValue = 0;
    lngTrnId = spId;
    savedLinks = bill.links;
    // Setting the boxes fires their change signals; the flag marks that stretch as a restore
    // rather than typing, and must come down again before the lines are shown.
    restoring_ = true;
    ShowBillHeader(bill);
    restoring_ = false;
    // Runs after the header because the totals read the amount received from the box the header
    // has just filled.
    ShowBillLines(bill);
    lngTemp = lngTrnId;
    if (profile_->tradeFields) core::ctx().lngCurTrnId = spId;  // what its templates print
    setEnabled({CmdPrint, Fg}, true);
    blnNewBill = false;
    return true;
}

void RetailBillScreen::ShowBillHeader(const RetailSavedBill& bill) {
    const QSqlRecord& sp = bill.sp;
    const auto v = [&sp](const char* column) { return sp.value(QLatin1String(column)); };
    TxtDocPrefix->setText(v("DocPref").toString());
    TxtDocNo->setText(v("DocNo").toString());
    showDate(DTPDate, v("DocDate"));
    // The three-way choice goes by the party's group type, and whatever is neither CASH nor BANK
    // shows as credit. The two-way choice goes by Grp1Id, where 2 is cash and any other value
    // credit.
    if (profile_->pay == PayChoice::CashCardCredit) {
        const QString type = bill.payGroupType;
        (type == QLatin1String("CASH")   ? optCash
         : type == QLatin1String("BANK") ? optCard
                                         : optCredit)
            ->setChecked(true);
    } else if (profile_->pay == PayChoice::CashCredit) {
        (v("Grp1Id").toInt() == 2 ? optCash : optCredit)->setChecked(true);
    }
    // The tag carries the party id that BillOnScreen reads back on saving, so it must change
    // together with the code and name; a stale tag would save the bill under another party. The
    // salesman's tag works the same way.
    TxtParty->setText(bill.partyCode);
    core::ShowComboId(CmbParty, bill.partyId, bill.partyName);
    platform::SetTag(TxtParty, QString::number(bill.partyId));
    if (txtSalCode) {
        txtSalCode->setText(bill.salesmanCode);
        platform::SetTag(txtSalCode, QString::number(bill.salesmanId));
        cmbSalMan->setEditText(bill.salesmanName);
    }
    if (profile_->tradeFields) {
        showText(TxtDueDays, v("DueDays"));
        // The due date is worked out, not read: a bill of 25 March 2024 with 10 due days shows 4
        // April 2024. Null due days count as 0, giving the bill date itself.
        if (savedDate(v("DocDate")).isValid())
            DTPDueDate->setDate(savedDate(v("DocDate")).addDays(v("DueDays").toInt()));
        showText(TxtDcNo, v("DcNo"));
        showDate(DTPDCDate, v("DcDate"));
        showText(TxtOrderNo, v("PONo"));
        showDate(DTPOrderDate, v("PODate"));
        showText(TxtDispDocNo, v("DispDocNo"));
        showDate(DTPDispDocDate, v("DispDocDate"));
        showText(TxtDispTrue, v("DispThrough"));
        showText(TxtDestination, v("Destination"));
        showText(TxtTermDelevary, v("TermsDelevary"));
        // Stored codes 1 and 2 are turned into their wording; anything else is passed on as it was
        // stored.
        const QString freight = v("FreightType").toString();
        CmbFrieghtType->setCurrentText(freight == QLatin1String("1")   ? QStringLiteral("To Pay")
                                       : freight == QLatin1String("2") ? QStringLiteral("Paid")
                                                                       : freight);
        TxtFrieghtValue->setText(core::FmtAmt(v("FreightVal").toDouble()));
        // A stored 2 ticks the box, which BillOnScreen reads back as noStockUpdate.
        ChkUpStk->setChecked(v("UpStk").toString() == QLatin1String("2"));
    }
    if (profile_->oldBill) {
        showText(TxtBillNo, v("BillNo"));
        showDate(DTPBillDate, v("BillDate"));
        // findData gives -1 for a tax type not in the list, and the list then keeps its present
        // choice.
        const int item = CboTax->findData(v("STaxType").toInt());
        if (item >= 0) CboTax->setCurrentIndex(item);
    }
    if (txtAmtRec) txtAmtRec->setText(core::FmtAmt(v("AmtRct").toDouble()));
    if (TxtAORmk) TxtAORmk->setText(v("TPTName").toString());
    txtRmk->setText(v("DocRmk").toString());
}

// The grid from the bill's lines, the footer from its charges, and the
// totals; the counter bill's rounded net is its net with the rounding it
// stored.
void RetailBillScreen::ShowBillLines(const RetailSavedBill& bill) {
    // Lines and charges must both be in doc_ before the totals are worked out from it, and the
    // totals before ShowTotals displays them.
    ShowRetailLines(doc_, bill);
    ShowRetailCharges(doc_, bill.sp);
    // A null RoundUp reads as 0. The figure is handed on only where the profile uses stored
    // rounding; otherwise the null pointer leaves it out of the totals.
    const double stored = bill.sp.value(QStringLiteral("RoundUp")).toDouble();
    const double received = txtAmtRec ? platform::vb::Val(txtAmtRec->text()) : 0;
    totals_ = ShownRetailTotals(doc_, *profile_, received,
                                UsesStoredRounding(*profile_) ? &stored : nullptr);
    ShowLines();
    ShowTotals();
}

// ---- The series -------------------------------------------------------------------

void RetailBillScreen::cmdUp_Click() {
    walkSeries(true);
}

void RetailBillScreen::cmdDown_Click() {
    walkSeries(false);
}

// The first step reads the series of the typed prefix (every prefix when
// the box is empty) in save order and starts at the typed number; later
// steps move on and say so at either end.
void RetailBillScreen::walkSeries(bool up) {
    if (!cmdUp->isEnabled()) return;
    // Taken before Next, which opens the series on the first step; afterwards a first step could
    // no longer be told from a later one.
    const bool wasOpen = rsSeries.isOpen();
    const core::WorkingContext& c = core::ctx();
    const core::DocSeries series{c.intNewId, c.intOldId, profile_->lines.docId,
                                 TxtDocPrefix->text().trimmed().toUpper()};
    const SeriesWalk::Step step = rsSeries.Next(series, TxtDocNo->text().trimmed(), up);
    // Kept from the opening step only, because showing a bill rewrites the prefix box. The delete
    // rereads the walk with this series, not with what the box reads by then.
    if (!wasOpen) seriesWalked_ = series;
    if (!wasOpen && step.spId <= 0) {
        MsgBox(QStringLiteral("No records"), platform::vbInformation,
               QStringLiteral("Search Bill"));
        clearLinesAndTotals();
        if (!up) SetButtons();
        return;
    }
    // The message does not end the step: the bill Next returned is still shown after it.
    if (!step.message.isEmpty()) MsgBox(step.message, platform::vbInformation);
    ShowSaved(step.spId);
}

// ---- Search -----------------------------------------------------------------------

void RetailBillScreen::CmdSearch_Click() {
    if (!CmdSearch->isEnabled()) return;
    const bool tradeHeader = profile_->tradeFields || profile_->oldBill;
    // Skipped only on a trade or old-bill screen with no saved bill shown, where the number box
    // may hold something just typed.
    if (!tradeHeader || lngTrnId > 0) putBackShownNumber();
    blnNewBill = false;
    const qint32 chosen = core::SearchDocOfKind(this, profile_->lines.docId, lngTrnId);
    // Closing the walk makes the next up or down start afresh from the bill found. A cancelled
    // search, or a bill that fails to show, leaves the walk open and goes on to the focus steps
    // below.
    if (chosen > 0 && ShowSaved(chosen)) {
        rsSeries.Close();
        return;
    }
    if (profile_->alwaysNewBill) {
        SetButtons();
        txtSalCode->setFocus();
    } else if (tradeHeader) {
        TxtDocNo->clear();
        TxtDocPrefix->setFocus();
    }
}

}  // namespace sales::retail
