// The payment panel of the MRP billing screen: opening it with the amount
// payable, the cash part that the other payments leave, the tender with its
// change or balance, and the change handed back.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "masters/accounts/account_records.h"
#include "masters/accounts/frmActMst.h"
#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "sales/pay_split.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "sales/variants/mrp/mrp_payment.h"

namespace sales::mrp {

using core::ctx;

namespace {

// A text the reader refuses counts as 0 until the save refuses it.
double num(const QLineEdit* box) {
    return core::ReadTypedNumber(box->text()).value;
}

void messageBox(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Message"));
}

}  // namespace

void FrmSalMRPPay::connectPaymentPanel() {
    for (QLineEdit* box : {TxtCardPay, TxtChqPay, TxtPayGV, TxtPayCLP, TxtPayOth})
        connect(box, &QLineEdit::textEdited, this, &FrmSalMRPPay::NonCashPay_Change);
    connect(TxtTender, &QLineEdit::textEdited, this, [this] {
        if (!gridLocked()) CalcPayment();
    });
    connect(TxtTender, &QLineEdit::editingFinished, this, [this] {
        if (!leaving_ && !TxtTender_Validate()) TxtTender->setFocus();
    });
    connect(TxtAmtRet, &QLineEdit::editingFinished, this, [this] {
        if (!leaving_ && !TxtAmtRet_Validate()) TxtAmtRet->setFocus();
    });
    CboBank->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^']*")), CboBank->lineEdit()));
    CboBank->installEventFilter(this);
    QWidget* previous = nullptr;
    for (QWidget* w : panelOrder()) {
        if (previous) setTabOrder(previous, w);
        previous = w;
        if (auto* box = qobject_cast<QLineEdit*>(w)) box->installEventFilter(this);
    }
}

QList<QWidget*> FrmSalMRPPay::panelOrder() const {
    return {TxtCashPay, TxtCardPay, txtCardName, txtCardNo, TxtChqPay,
            txtChqNo,   CboBank,    TxtPayGV,    TxtPayCLP, TxtRCNNo,
            TxtPayOth,  TxtTender,  TxtAmtRet,   CmdSave,   CmdsavePrint};
}

// A Tab pressed on the control: the next control of the panel that takes
// the focus.
void FrmSalMRPPay::tabFrom(QWidget* from) {
    const QList<QWidget*> order = panelOrder();
    for (qsizetype i = order.indexOf(from) + 1; i > 0 && i < order.size(); ++i) {
        QWidget* next = order[i];
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The panel's arrow keys: Up to the control before, Down to the next one
// (the card boxes skip on as their Tab presses arrive after the focus moved).
bool FrmSalMRPPay::panelArrowKey(QObject* watched, int key) {
    struct Arrows {
        QWidget* box;
        QWidget* up;
        QWidget* downFrom;  // where the Tab of Down acts; none: the list's own
        bool tab = true;
    };
    const Arrows table[] = {
        {TxtCashPay, txtRmk, TxtCardPay, false},
        {TxtCardPay, TxtTender, txtCardName},
        {txtCardName, TxtCardPay, txtCardNo},
        {txtCardNo, txtCardName, txtCardNo},
        {TxtChqPay, txtCardNo, TxtChqPay},
        {txtChqNo, TxtChqPay, txtChqNo},
        {CboBank, txtChqNo, nullptr},
        {TxtPayGV, CboBank, TxtPayGV},
        {TxtPayCLP, TxtPayGV, TxtPayCLP},
        {TxtRCNNo, TxtPayCLP, TxtRCNNo},
        {TxtPayOth, TxtRCNNo, TxtPayOth},
        {TxtTender, TxtPayOth, TxtTender},
        {TxtAmtRet, TxtTender, TxtAmtRet},
    };
    for (const Arrows& a : table) {
        if (watched != a.box && !(a.box == CboBank && watched == CboBank->lineEdit())) continue;
        if (key == Qt::Key_Up) {
            a.up->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (key != Qt::Key_Down || !a.downFrom) return false;
        if (a.tab)
            tabFrom(a.downFrom);
        else
            a.downFrom->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

// Every text box of the panel comes with its whole text selected.
void FrmSalMRPPay::panelFocusIn(QObject* watched) {
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->parentWidget() == FrPay)
        box->selectAll();
}

MrpPayment FrmSalMRPPay::paymentOnPanel() const {
    MrpPayment p;
    p.cash = num(TxtCashPay);
    p.card = num(TxtCardPay);
    p.cheque = num(TxtChqPay);
    p.giftVoucher = num(TxtPayGV);
    p.clp = num(TxtPayCLP);
    p.other = num(TxtPayOth);
    p.tender = num(TxtTender);
    p.carried = core::NumVal(LblCarried->text());
    p.cardName = txtCardName->text();
    p.cardNo = txtCardNo->text();
    p.chequeNo = txtChqNo->text();
    p.rcnNo = TxtRCNNo->text();
    p.remark = txtRmk->text();
    return p;
}

// Before a save: each amount of the panel read whole, as the other bill
// screens read theirs; the first refused shows its box and takes the focus.
bool FrmSalMRPPay::paymentFiguresTaken() {
    for (QLineEdit* box : {TxtCashPay, TxtCardPay, TxtChqPay, TxtPayGV, TxtPayCLP, TxtPayOth,
                           TxtTender, TxtAmtRet}) {
        if (core::TakeTypedNumber(box->text(), nullptr, core::Sign::NotBelowZero)) continue;
        box->setFocus();
        return false;
    }
    return true;
}

void FrmSalMRPPay::putCashPart(bool tenderAsPlainNumber) {
    const double cash = MrpCashPart(paymentOnPanel(), core::NumVal(LblNetPayable->text()));
    TxtCashPay->setText(cash > 0 ? core::FmtAmt(cash, 2) : QStringLiteral("0"));
    TxtTender->setText(tenderAsPlainNumber ? QString::number(cash, 'g', 15)
                                           : core::FmtAmt(cash, 2));
}

// A new bill takes what the customer's last bill carried on (in the mode
// that carries) and the rounded net; a shown bill keeps what it showed.
void FrmSalMRPPay::CmdPay_Click() {
    if (blnNewBill) {
        const double carried =
            settings_.carryMode == 1
                ? ReadCarried(customerId(), DTPDate->date(), ctx().intNewId, ctx().intOldId)
                : 0;
        if (settings_.carryMode == 1) LblCarried->setText(core::FmtAmt(carried, 2));
        LblNetPay->setText(core::FmtAmt(core::NumVal(lblRoundNet->text()), 2));
        LblNetPayable->setText(
            core::FmtAmt(core::NumVal(LblNetPay->text()) + core::NumVal(LblCarried->text()), 2));
    }
    if (settings_.carryMode == 0) putCashPart(true);
    footer_.editBox = core::kLineChanged;
    CalcPayment();
    FrPay->show();
    if (TxtTender->isEnabled() && !TxtTender->isReadOnly())
        TxtTender->setFocus();
    else
        CmdCancelPay->setFocus();
}

void FrmSalMRPPay::CmdCancelPay_Click() {
    FrPay->hide();
    CmdPay->setFocus();
}

void FrmSalMRPPay::NonCashPay_Change() {
    if (gridLocked()) return;
    putCashPart(false);
    CalcPayment();
}

void FrmSalMRPPay::CalcPayment() {
    const MrpPayment p = paymentOnPanel();
    const MrpPayFigures f = sales::mrp::CalcPayment(p, core::NumVal(LblNetPayable->text()));
    LblTotPaid->setText(f.totPaid);
    lblBalance->setText(f.balance);
    lblAmtRet->setText(f.change);
    TxtAmtRet->setText(f.change);
    TxtAmtRet->setReadOnly(f.changeValue == 0);
    TxtTender->setReadOnly(!f.tenderOpen);
    if (!f.tenderOpen) TxtTender->setText(QStringLiteral("0"));
}

bool FrmSalMRPPay::TxtTender_Validate() {
    const MrpTenderLeave t = LeaveTender(paymentOnPanel(), settings_.carryMode);
    if (t.refused) messageBox(kTenderBelowCash);
    TxtTender->setText(t.tender);
    CalcPayment();
    return !t.refused;
}

bool FrmSalMRPPay::TxtAmtRet_Validate() {
    if (ReturnedFits(num(TxtAmtRet), core::NumVal(lblAmtRet->text()))) return true;
    messageBox(kReturnedTooMuch);
    return false;
}

bool FrmSalMRPPay::CboBank_Validate() {
    const QString name = CboBank->currentText().trimmed();
    if (name.isEmpty()) {
        platform::SetTag(CboBank, QString());
        blnAddingBank = false;
        return true;
    }
    const qint32 actId = BankAccountByName(name, ctx().intNewId);
    platform::SetTag(CboBank, actId > 0 ? QString::number(actId) : QString());
    if (actId > 0) {
        if (blnAddingBank) CboBank->addItem(name.toUpper(), actId);
        blnAddingBank = false;
        return true;
    }
    const int answer = platform::MsgBox(
        QStringLiteral("Bank name not found in the master.\nDo You want to add new one?"),
        platform::vbQuestion | platform::vbYesNo, QStringLiteral("Message"));
    blnAddingBank = answer == platform::vbYes;
    if (blnAddingBank) AddBankAccount(name);
    return false;
}

void FrmSalMRPPay::AddBankAccount(const QString& name) {
    auto* master = new account_masters::frmActMst();
    master->setAttribute(Qt::WA_DeleteOnClose);
    master->txtActName->setText(name.toUpper());
    // Group 3 holds the bank accounts.
    const QString group = account_masters::AccountGroupName(3);
    master->cmbGrp->setCurrentIndex(master->cmbGrp->findText(group));
    master->cmdNew_Click();
    master->show();
}

}  // namespace sales::mrp
