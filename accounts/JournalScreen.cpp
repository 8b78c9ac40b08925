/*
 * Turns the under-account voucher frame into a journal: the cheque boxes are hidden and an amount
 * row is placed under the header. side_ starts from the profile and follows cmbCrDr where the
 * profile asks for that box; clearing or showing a voucher sets both. linkKind_ is taken from the
 * shown voucher, consulted by mayEdit, and written back with the side and the amount by
 * completeDocument.
 */
#include "accounts/JournalScreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "accounts/journal_steps.h"
#include "core/clock.h"
#include "core/formatting.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/named.h"

namespace accounts {

namespace {

// Both values are compared with and written to the document's headerSide.
const QString kDebit = QStringLiteral("1");
const QString kCredit = QStringLiteral("2");

}  // namespace

JournalScreen::JournalScreen(const VoucherProfile& profile, QWidget* parent)
    : UnderAccountScreen(profile, parent), side_(profile.headerSide) {
    hideCheque();
    buildAmountRow();
    // The base constructor has already cleared the form, but a virtual call made there cannot
    // reach this class, so its own part of the reset runs here.
    voucherCleared();
    if (LngFile1Id > 0) ShowVoucher();  // opened on a voucher before its boxes were there
}

void JournalScreen::hideCheque() {
    for (QWidget* w : std::initializer_list<QWidget*>{txtChqNo, dtpCheque}) w->hide();
    // The label has no member of its own and is found by its caption, which must stay equal to the
    // one the frame gives it.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text() == QLatin1String("Cheque No. :")) label->hide();
}

void JournalScreen::buildAmountRow() {
    txtAmt = buildAmountBox();
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Amount :")));
    row->addWidget(txtAmt);
    if (profile().sideBox) {
        cmbCrDr = platform::Named(new QComboBox, "cmbCrDr");
        // The order is relied on elsewhere: index 0 is credit, index 1 debit.
        cmbCrDr->addItems({QStringLiteral("Credit"), QStringLiteral("Debit")});
        row->addWidget(cmbCrDr);
        connect(cmbCrDr, &QComboBox::currentIndexChanged, this, &JournalScreen::sideChosen);
    }
    row->addStretch(1);
    // Position 2 follows the identity row (0) and the header (1), just above the grid.
    static_cast<QVBoxLayout*>(layout())->insertLayout(2, row);
    // The amount and its side end the header, before the lines, for Tab and
    // Enter alike (made after the rest, they would otherwise come last).
    setTabOrder(dtpCheque, txtAmt);
    if (cmbCrDr) setTabOrder(txtAmt, cmbCrDr);
}

// The side follows the box; the lines' column says the other side.
void JournalScreen::sideChosen(int index) {
    // Index 1 gives side "1" and the heading "Credit Amount"; other indexes count as credit.
    side_ = index == 1 ? kDebit : kCredit;
    Fg->setTextMatrix(
        0, vcAmount,
        side_ == kCredit ? QStringLiteral("Debit Amount") : QStringLiteral("Credit Amount"));
}

void JournalScreen::voucherCleared() {
    UnderAccountScreen::voucherCleared();
    linkKind_ = 0;
    if (cmbCrDr) {
        cmbCrDr->setCurrentIndex(0);
        // The combo sends no signal when its index does not change, so the side and heading are
        // set directly.
        sideChosen(0);
    }
    if (profile().dateToday) DTPDate->setDate(core::Today());
}

void JournalScreen::voucherShown(const VoucherDocument& doc) {
    txtAmt->setText(core::FmtAmt(doc.enteredAmt));
    linkKind_ = doc.linkId;
    if (cmbCrDr) {
        const int index = doc.headerSide == kDebit ? 1 : 0;
        cmbCrDr->setCurrentIndex(index);
        sideChosen(index);
    }
}

bool JournalScreen::mayEdit() {
    if (!profile().surchargeLinked || !link().tied() || linkKind_ != kBillLink) return true;
    platform::MsgBox(QStringLiteral("Can't Edit. This voucher is entered from Sales Bill '") +
                         link().billText + QLatin1Char('\''),
                     platform::vbCritical, QStringLiteral("Edit Message"));
    return false;
}

// A voucher tied to a bill changes its amounts only.
void JournalScreen::editStarted() {
    if (cmbCrDr && link().tied()) cmbCrDr->setEnabled(false);
}

VoucherDocument JournalScreen::completeDocument(VoucherDocument doc) const {
    doc.headerSide = side_;
    doc.enteredAmt = typedAmount();
    doc.linkId = linkKind_;
    doc.chqNo.clear();
    // The cheque boxes are hidden, so their contents are replaced: no number, and today's date.
    doc.chqDate = core::Today();
    return doc;
}

bool JournalScreen::focusRefused(const VoucherRefusal& refusal) {
    if (refusal.field != VoucherRefusal::Field::Amount) return false;
    txtAmt->setFocus();
    return true;
}

QString JournalScreen::zeroLineMessage() const {
    return SidedProfile(profile(), side_).zeroLineMessage;
}

}  // namespace accounts
