/*
 * Fits the cash voucher screen to withdrawals by hiding the controls not needed, renaming the
 * cheque box and its caption, and catching the paging keys before the base class receives them.
 */
#include "accounts/frmCashWi.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace accounts {

frmCashWi::frmCashWi(QWidget* parent) : CashVoucherScreen(CashWithdrawalProfile(), parent) {
    setObjectName(QStringLiteral("frmCashWi"));
    // Both pointers lead to the same box, so a change made through one shows in the other.
    txtChq = platform::Named(txtChqNo, "txtChq");
    if (QLabel* caption = captionLabel(QStringLiteral("Cheque No. :")))
        caption->setText(QStringLiteral("Check No. :"));
    // The list may hold a null caption, hence the test before hiding.
    for (QWidget* unused : std::initializer_list<QWidget*>{dtpCheque, cmdUp, cmdDown, lblTotal,
                                                           captionLabel(QStringLiteral("Total :"))})
        if (unused) unused->hide();
    resize(platform::TwipsToPixels(10920), platform::TwipsToPixels(4740));
    showAgainWhenOpenedOnVoucher();
}

// Without stepping, Page Up and Page Down in the prefix box do nothing.
bool frmCashWi::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtDocNo[0] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes the key, so the base class filter is not reached.
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) return true;
    }
    return CashVoucherScreen::eventFilter(watched, event);
}

}  // namespace accounts
