#include "accounts/CashVoucherScreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "accounts/cash_voucher.h"
#include "core/clock.h"
#include "core/formatting.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/named.h"

namespace accounts {

CashVoucherScreen::CashVoucherScreen(const VoucherProfile& profile, QWidget* parent)
    : VoucherScreen(profile, parent) {
    hideFrameLines();
    buildAmount();
}

// The frame's drawn-on bank and line grid are not used; their names go to
// the boxes that take their place.
void CashVoucherScreen::hideFrameLines() {
    VoucherScreen::txtBnkCode->setObjectName(QStringLiteral("txtDrawnBnkCode"));
    VoucherScreen::cmbBnkName->setObjectName(QStringLiteral("cmbDrawnBnkName"));
    txtBnkCode = platform::Named(txtActCode, "txtBnkCode");
    cmbBnkName = platform::Named(cmbActName, "cmbBnkName");
    VoucherScreen::Fg->setObjectName(QStringLiteral("FgLines"));
    VoucherScreen::txtGrid->setObjectName(QStringLiteral("txtLineGrid"));
    VoucherScreen::Fg->hide();
}

void CashVoucherScreen::buildAmount() {
    txtAmt = buildAmountBox();
    addRowBelowHeader(2, QStringLiteral("Amount :"), txtAmt);
}

QLabel* CashVoucherScreen::captionLabel(const QString& caption) const {
    for (QLabel* label : findChildren<QLabel*>())
        if (label->text() == caption) return label;
    return nullptr;
}

void CashVoucherScreen::addRowBelowHeader(int index, const QString& caption, QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption));
    row->addWidget(widget, 1);
    static_cast<QVBoxLayout*>(layout())->insertLayout(index, row, widget == txtAmt ? 0 : 1);
    // The header ends with the cheque's boxes (hidden where a kind has none).
    setTabOrder(rowsEnd_ ? rowsEnd_ : dtpCheque, widget);
    rowsEnd_ = widget;
}

void CashVoucherScreen::showAgainWhenOpenedOnVoucher() {
    if (LngFile1Id > 0) ShowVoucher();
}

// The amount goes to the cash account; the cheque date is the day of the save.
VoucherDocument CashVoucherScreen::completeDocument(VoucherDocument doc) const {
    doc.chqDate = core::Today();
    return CashVoucher(doc, typedAmount());
}

VoucherRefusal CashVoucherScreen::refusalOf(const VoucherDocument& doc, bool) const {
    return CheckCashVoucher(doc, profile(), countedTotal());
}

bool CashVoucherScreen::focusRefused(const VoucherRefusal& refusal) {
    if (refusal.field != VoucherRefusal::Field::Grid) return false;
    txtAmt->setFocus();
    return true;
}

void CashVoucherScreen::voucherShown(const VoucherDocument& doc) {
    txtAmt->setText(core::FmtAmt(doc.Total()));
}

}  // namespace accounts
