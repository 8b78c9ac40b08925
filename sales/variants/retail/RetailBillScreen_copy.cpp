// The sales return's old bill: leaving the bill's number finds the counter
// cash bill it names and, when the user wants it, copies the bill's party,
// charges, remark and lines into the return.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/variants/retail/RetailBillScreen.h"
#include "sales/variants/retail/retail_copy.h"

namespace sales::retail {

using platform::MsgBox;

// Only a screen with the bill number box has anything to connect. A disabled box, or a leave for
// which validationSkipped() holds, starts no lookup.
void RetailBillScreen::connectCopy() {
    if (!TxtBillNo) return;
    connect(TxtBillNo, &QLineEdit::editingFinished, this, [this] {
        if (TxtBillNo->isEnabled() && !validationSkipped()) TxtBillNo_Validate();
    });
}

// Never keeps the focus, and says nothing when no bill matches.
void RetailBillScreen::TxtBillNo_Validate() {
    const QString typed = TxtBillNo->text().trimmed();
    const core::WorkingContext& c = core::ctx();
    const qint32 spId = typed.isEmpty() ? 0 : FindBillToCopy(c.intNewId, c.intOldId, typed);
    // An empty box clears the tag without a search. Otherwise the id goes in first, and a refused
    // copy takes it out again below.
    platform::SetTag(TxtBillNo, typed.isEmpty() ? QString() : QString::number(spId));
    if (spId <= 0) return;
    if (!copyBill(spId)) platform::SetTag(TxtBillNo, QString());
}

// Both questions and the load come before the first write to the screen, so a false return leaves
// the header, lines and totals as they were.
bool RetailBillScreen::copyBill(qint32 spId) {
    if (MsgBox(QStringLiteral("Do you want to copy the contents of the bill?"),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return false;
    const RetailSavedBill bill = LoadRetailBill(RetailProfileOf(RetailKind::CashBill), spId);
    if (!bill.found) return false;
    const QSqlRecord& sp = bill.sp;
    const qint32 party = sp.value(QStringLiteral("Act1Id")).toInt();
    // The party is compared by the id in the tag, not by code or name; an empty tag reads as 0 and
    // skips the second question.
    const qint32 current = static_cast<qint32>(platform::vb::Val(platform::Tag(TxtParty)));
    if (current > 0 && current != party &&
        MsgBox(QStringLiteral("This Bill no. is not of selected party. Do you want to copy and "
                              "change the party name."),
               platform::vbQuestion + platform::vbYesNo) != platform::vbYes)
        return false;
    // The first ten characters are read as an ISO date, so "2024-03-05T10:30:00" gives 5 March
    // 2024. Lines filled later take this date as their rate date through lineContext().
    DTPBillDate->setDate(
        QDate::fromString(sp.value(QStringLiteral("DocDate")).toString().left(10), Qt::ISODate));
    const trade::AccountText account = trade::AccountOf(party);
    TxtParty->setText(account.code);
    CmbParty->setEditText(account.name);
    platform::SetTag(TxtParty, QString::number(party));
    txtRmk->setText(sp.value(QStringLiteral("DocRmk")).toString());
    // The lines and charges must be in doc_ before the totals are made from it.
    CopyBillLines(doc_, bill);
    ShowRetailCharges(doc_, sp);
    const double stored = sp.value(QStringLiteral("RoundUp")).toDouble();
    totals_ = ShownRetailTotals(doc_, *profile_, 0, &stored);
    if (!totals_.words.endsWith(QStringLiteral(" Only"))) totals_.words += QStringLiteral(" Only");
    // ShowTotals() only displays totals_. A call to CalcTotals() here would replace the totals
    // just made with the bill's stored round-up.
    ShowLines();
    ShowTotals();
    return true;
}

}  // namespace sales::retail
