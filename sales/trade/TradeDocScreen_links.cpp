// The links of the trade document screens: an invoice made from a delivery
// challan through its "DC No", a sales return made from a bill through its
// "Old Bill No". The document found is copied in: its party, header entries
// and lines.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/context.h"
#include "core/formatting.h"
#include "core/ui/item_combos.h"
#include "core/ui/typed_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"
#include "sales/trade/TradeDocScreen.h"
#include "sales/trade/trade_copy.h"
#include "sales/trade/trade_totals.h"

namespace sales::trade {

using platform::MsgBox;
using platform::vb::Val;

namespace {

constexpr int kCashGroup = 2;

// The first ten characters are read as an ISO date, so a stored "2024-03-05T10:20:00" gives 5
// March 2024; a null or unreadable value gives an invalid date.
QDate dateOf(const QVariant& stored) {
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

// A stored date that cannot be read leaves the picker on the date it already shows, as a picker
// cannot be blank.
void setDate(QDateEdit* picker, const QVariant& stored) {
    const QDate date = dateOf(stored);
    if (picker && date.isValid()) picker->setDate(date);
}

// The codes "1" and "2" become the words of the freight list; other text, such as a word saved as
// it stood, passes through unchanged.
QString freightText(const QString& stored) {
    if (stored == QLatin1String("1")) return QStringLiteral("To Pay");
    if (stored == QLatin1String("2")) return QStringLiteral("Paid");
    return stored;
}

bool copyAgreed(const QString& question) {
    return MsgBox(question, platform::vbYesNo + platform::vbQuestion) == platform::vbYes;
}

// The account id kept in the box's tag; the checks below take 0 or less as no party held.
qint32 partyTag(const QWidget* box) {
    return static_cast<qint32>(Val(platform::Tag(box)));
}

}  // namespace

// The id goes into the tag of TxtParty, where the link checks and collectHeader read it. Both
// boxes are settled last, after they are written, so that passing them without typing does not
// look the party up again.
void TradeDocScreen::showParty(qint32 actId) {
    const AccountText party = AccountOf(actId);
    TxtParty->setText(party.code);
    core::ShowComboId(CmbParty, actId, party.name);
    platform::SetTag(TxtParty, QString::number(actId));
    core::SettleBoxes({TxtParty, CmbParty});
}

// ---- The challan link --------------------------------------------------------------------

bool TradeDocScreen::TxtDcNo_Validate() {
    // The result and the tag together tell lookupLeft what happened. False refuses the box and
    // keeps the focus there. True with an empty tag and a number still typed counts as a copy
    // declined, so the same number asks again. True with a tag, even "0", settles the box.
    const QString text = TxtDcNo->text().trimmed();
    if (text.isEmpty()) {
        platform::SetTag(TxtDcNo, QString());
        ChkUpStk->setEnabled(true);
        return true;
    }
    const core::WorkingContext& c = core::ctx();
    const FoundDocument found = FindChallan(c.intNewId, c.intOldId, text);
    if (found.ambiguous) {
        MsgBox(QStringLiteral("More than one DC has this number. Type it as prefix/number."),
               platform::vbInformation, QStringLiteral("Validation Message"));
        return false;
    }
    const qint32 challan = found.spId;
    // An unknown number is tagged "0", not left empty: it is accepted as plain text, and
    // collectHeader then takes 0 as the linked challan.
    platform::SetTag(TxtDcNo, QString::number(challan));
    if (challan == 0) {
        ChkUpStk->setEnabled(true);
        return true;
    }
    if (InvoiceOfChallan(challan, lngTrnId) > 0) {
        MsgBox(QStringLiteral("Invoice is already prepared from this DC."), platform::vbInformation,
               QStringLiteral("Validation Message"));
        return false;
    }
    const SourceDoc source = ReadSourceDoc(challan);
    if (!source.found) {
        platform::SetTag(TxtDcNo, QString());
        return true;
    }
    // The question comes up when a party is held and differs: with 12 held, a challan of 12, or
    // any challan while none is held, is copied at once, while one of 15 asks first. A "No"
    // empties the tag and copies nothing.
    const qint32 party = partyTag(TxtParty);
    const qint32 challanParty = source.sp.value(QStringLiteral("Act1Id")).toInt();
    if (party > 0 && party != challanParty &&
        !copyAgreed(QStringLiteral("This DC no. is not of selected party. Do you want to copy "
                                   "and change the party name."))) {
        platform::SetTag(TxtDcNo, QString());
        return true;
    }
    // Every refusal and question is behind this point, so a challan turned down has changed
    // neither the header boxes nor the lines.
    copyChallanHeader(source.sp);
    CopyLines(doc_, source, {c.intNewId, c.intOldId, DTPDate->date(), challanParty});
    // Tells the runCheck around this method that lines were copied in; a save that set off the
    // check stops there so that the user sees them first.
    copiesMade_.made();
    // Set before CalcTotals, so that the totals are worked out for changed lines and not for a
    // footer shown as saved.
    doc_.footer.editBox = core::kLineChanged;
    CalcTotals();
    ShowLines();
    // collectHeader reads the tick as noStockUpdate. The box is locked while the challan is
    // linked, and freed again above when the number is emptied or matches no challan.
    ChkUpStk->setChecked(true);
    ChkUpStk->setEnabled(false);
    return true;
}

// setChecked does not emit clicked, so optCash_Click, which would empty the party and refill its
// list, does not run here. The party is shown after the option is set.
void TradeDocScreen::copyChallanHeader(const QSqlRecord& challan) {
    const auto v = [&challan](const char* column) { return challan.value(QLatin1String(column)); };
    if (v("Grp1Id").toInt() == kCashGroup) optCash->setChecked(true);
    showParty(v("Act1Id").toInt());
    TxtDestination->setText(v("Destination").toString());
    setDate(DTPDCDate, v("DocDate"));
    TxtDispDocNo->setText(v("DispDocNo").toString());
    TxtDispTrue->setText(v("DispThrough").toString());
    setDate(DTPDispDocDate, v("DispDocDate"));
    TxtFrieghtValue->setText(core::FmtAmt(v("FreightVal"), 0));
    TxtOrderNo->setText(v("PONo").toString());
    setDate(DTPOrderDate, v("PODate"));
    TxtTermDelevary->setText(v("TermsDelevary").toString());
    CmbFrieghtType->setCurrentText(freightText(v("FreightType").toString()));
}

// ---- The bill link -----------------------------------------------------------------------

// A number that matches no bill stays as the return's bill number; one
// that two bills fit is refused.
bool TradeDocScreen::TxtBillNo_Validate() {
    // Other kinds of document keep the bill number as plain text, with no look-up and no tag.
    if (profile().kind != TradeKind::Return) return true;
    const QString text = TxtBillNo->text().trimmed();
    if (text.isEmpty()) {
        platform::SetTag(TxtBillNo, QString());
        return true;
    }
    const core::WorkingContext& c = core::ctx();
    const FoundDocument found = FindBill(c.intNewId, c.intOldId, text);
    if (found.ambiguous) {
        MsgBox(QStringLiteral("More than one bill has this number. Type it as prefix/number."),
               platform::vbInformation, QStringLiteral("Validation Message"));
        return false;
    }
    const qint32 bill = found.spId;
    // As with the challan, "0" marks a number looked up and not found, while an empty tag marks a
    // copy that was not made.
    platform::SetTag(TxtBillNo, QString::number(bill));
    if (bill == 0) return true;
    // Up to two questions can follow a bill found: this one whenever it is found, and the one on
    // the party when another party is held. A "No" to either leaves the lines and header as they
    // were.
    if (!copyAgreed(QStringLiteral("Do you want to copy the contents of the bill?"))) {
        platform::SetTag(TxtBillNo, QString());
        return true;
    }
    const SourceDoc source = ReadSourceDoc(bill);
    if (!source.found) {
        platform::SetTag(TxtBillNo, QString());
        return true;
    }
    const qint32 party = partyTag(TxtParty);
    const qint32 billParty = source.sp.value(QStringLiteral("CNTId")).toInt();
    if (party > 0 && party != billParty &&
        !copyAgreed(QStringLiteral("This Bill no. is not of selected party. Do you want to copy "
                                   "and change the party name."))) {
        platform::SetTag(TxtBillNo, QString());
        return true;
    }
    copyBillHeader(source.sp);
    CopyLines(doc_, source, {c.intNewId, c.intOldId, DTPDate->date(), billParty});
    copiesMade_.made();
    // The bill's footer stays as it was until a line or a box changes.
    ShownTotals(doc_);
    // Set after ShownTotals, the other way round from the challan copy: the bill's own figures are
    // shown first, and the mark then stands for later changes.
    doc_.footer.editBox = core::kLineChanged;
    ShowLines();
    ShowTotals();
    return true;
}

void TradeDocScreen::copyBillHeader(const QSqlRecord& bill) {
    const auto v = [&bill](const char* column) { return bill.value(QLatin1String(column)); };
    showParty(v("CNTId").toInt());
    setDate(DTPBillDate, v("DocDate"));
    // The order must follow the box numbers of FooterBoxes, as the loop pairs them by position:
    // box 0 takes DiscRate, box 1 DiscVal. A column moved here would put its figure in another
    // box.
    const char* const columns[core::kFooterBoxes] = {"DiscRate",    "DiscVal",    "STaxRate",
                                                     "STaxVal",     "AddOthRate", "AddOthVal",
                                                     "LessOthRate", "LessOthVal"};
    core::FooterBoxes& boxes = doc_.footer;
    for (int b = 0; b < core::kFooterBoxes; ++b) {
        boxes.text[b] = core::FmtAmt(v(columns[b]).toDouble(), 0);
        // The number is read back from the text just written, so that the text and the last value
        // agree when the copy is done.
        boxes.last[b] = boxes.num(b);
    }
}

}  // namespace sales::trade
