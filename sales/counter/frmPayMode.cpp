/*
 * Runs the payment split between a billing screen and its cashier. The constructor builds the
 * boxes, connects them and loads the caller's figures; from then on each edit passes through
 * amounts() to the split rules in sales, whose answers go back into the cash, tender and change
 * boxes. Accepting checks everything once more and then writes the split to the caller, while
 * Cancel just clears the caller's bPayOk. The boxes themselves are the working state, together
 * with lnBankId, which holds the account behind the bank's name.
 */
#include "sales/counter/frmPayMode.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/context.h"
#include "core/footer_boxes.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/screen_registry.h"
#include "core/ui/typed_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "sales/counter/combo_lists.h"

namespace sales::counter {

using platform::MsgBox;

namespace {

// One responder serves every instance of the dialog, and it stays installed until it is replaced
// or set empty.
frmPayMode::Responder g_responder;

QLineEdit* makeBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

void readOnlyGreen(QLineEdit* box) {
    box->setReadOnly(true);
    box->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128);"));
}

QString amountText(double value) {
    return core::FmtAmt(value);
}

}  // namespace

// The controls are copied once, so the caller's widgets and variables must outlive the dialog.
// Only form and lngActIdPub are tested for null before use; the caller has to supply the boxes,
// labDiff, DTPDate and bPayOk. The order below matters: connecting needs the boxes to exist, and
// loading needs both.
frmPayMode::frmPayMode(PayModeCaller& frm, QWidget* parent)
    : QDialog(parent), frm_(frm.payModeControls()) {
    setObjectName(QStringLiteral("frmPayMode"));
    setWindowTitle(QStringLiteral("Mode Of Payment"));
    buildControls();
    connectHandlers();
    Form_Load();
}

void frmPayMode::setResponder(Responder responder) {
    g_responder = std::move(responder);
}

int frmPayMode::ShowModal() {
    // With a responder the result is whatever its button handlers passed to done(); if it presses
    // none, a new dialog still answers Rejected.
    if (g_responder) {
        g_responder(*this);
        return result();
    }
    return exec();
}

// ---- Building -------------------------------------------------------------------

void frmPayMode::buildControls() {
    auto* grid = new QGridLayout(this);
    auto label = [this](const QString& caption) { return new QLabel(caption, this); };
    labCash = label(QStringLiteral("Payble by Customer"));
    labCash->setObjectName(QStringLiteral("labCash"));
    txtNetAmount = makeBox(this, "txtNetAmount");
    txtCash = makeBox(this, "txtCash");
    readOnlyGreen(txtNetAmount);
    readOnlyGreen(txtCash);
    txtCard = makeBox(this, "txtCard");
    txtCardNo = makeBox(this, "txtCardNo");
    txtCardName = makeBox(this, "txtCardName");
    txtCheque = makeBox(this, "txtCheque");
    txtChNo = makeBox(this, "txtChNo");
    cmbBank = new QComboBox(this);
    cmbBank->setObjectName(QStringLiteral("cmbBank"));
    // This has to come before connectHandlers, since a combo box has a line edit to connect to
    // only when it is editable.
    cmbBank->setEditable(true);
    txtGiftVoucher = makeBox(this, "txtGiftVoucher");
    txtGiftRef = makeBox(this, "txtGiftRef");
    txtBalance = makeBox(this, "txtBalance");
    lblAct = label(QStringLiteral("Account"));
    lblAct->setObjectName(QStringLiteral("lblAct"));
    cmbAct = new QComboBox(this);
    cmbAct->setObjectName(QStringLiteral("cmbAct"));
    txtTenderAmt = makeBox(this, "txtTenderAmt");
    txtChange = makeBox(this, "txtChange");
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // A push button in a dialog is an auto-default button unless told otherwise, and Enter
        // would then press it. Here Enter is meant to move on like Tab.
        b->setAutoDefault(false);
        return b;
    };
    cmdOk = button("cmdOk", QStringLiteral("S&ave && Print (F12)"));
    cmdSave = button("cmdSave", QStringLiteral("&Save (F11)"));
    cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));
    cmdNew = button("cmdNew", QStringLiteral("&New Account"));

    // A caption's letter underlines and takes the focus to its box.
    auto buddied = [&label](const QString& caption, QWidget* box) {
        QLabel* captioned = label(caption);
        captioned->setBuddy(box);
        return captioned;
    };
    grid->addWidget(labCash, 0, 0);
    grid->addWidget(txtNetAmount, 0, 1);
    grid->addWidget(label(QStringLiteral("Cash")), 0, 2);
    grid->addWidget(txtCash, 0, 3);
    grid->addWidget(buddied(QStringLiteral("Car&d"), txtCard), 1, 0);
    grid->addWidget(txtCard, 1, 1);
    grid->addWidget(label(QStringLiteral("No")), 1, 2);
    grid->addWidget(txtCardNo, 1, 3);
    grid->addWidget(label(QStringLiteral("Name")), 1, 4);
    grid->addWidget(txtCardName, 1, 5);
    grid->addWidget(buddied(QStringLiteral("C&heque"), txtCheque), 2, 0);
    grid->addWidget(txtCheque, 2, 1);
    grid->addWidget(label(QStringLiteral("Ch. No")), 2, 2);
    grid->addWidget(txtChNo, 2, 3);
    grid->addWidget(label(QStringLiteral("Bank")), 2, 4);
    grid->addWidget(cmbBank, 2, 5);
    grid->addWidget(buddied(QStringLiteral("&Gift Voucher"), txtGiftVoucher), 3, 0);
    grid->addWidget(txtGiftVoucher, 3, 1);
    grid->addWidget(label(QStringLiteral("Ref No")), 3, 2);
    grid->addWidget(txtGiftRef, 3, 3);
    grid->addWidget(buddied(QStringLiteral("&Balance"), txtBalance), 4, 0);
    grid->addWidget(txtBalance, 4, 1);
    grid->addWidget(lblAct, 4, 2);
    grid->addWidget(cmbAct, 4, 3, 1, 3);
    grid->addWidget(label(QStringLiteral("Tender Amount")), 5, 0);
    grid->addWidget(txtTenderAmt, 5, 1);
    grid->addWidget(label(QStringLiteral("Change")), 5, 2);
    grid->addWidget(txtChange, 5, 3);
    grid->addWidget(cmdOk, 6, 0);
    grid->addWidget(cmdSave, 6, 1);
    grid->addWidget(cmdCancel, 6, 2);
    grid->addWidget(cmdNew, 6, 3);
    // The order follows the cashier's path through the split and on to the buttons; the two
    // read-only boxes come after Cancel so that tabbing does not stop at them on the way. The loop
    // links neighbours, so a new box is added by placing it in this list.
    QWidget* order[] = {txtCard,      txtCardNo,      txtCardName, txtCheque,  txtChNo,
                        cmbBank,      txtGiftVoucher, txtGiftRef,  txtBalance, cmbAct,
                        txtTenderAmt, txtChange,      cmdOk,       cmdSave,    cmdCancel,
                        txtNetAmount, txtCash,        cmdNew};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    // Sizes are given in twips, 1440 to the inch, so the width of 8340 is about 5.8 inches.
    resize(platform::TwipsToPixels(8340), platform::TwipsToPixels(3495));
}

void frmPayMode::connectHandlers() {
    // These three parts reduce the cash while they are being typed, so each change recomputes the
    // split. Formatting and the check against the bill wait until the box is left, as rewriting
    // the text under the cursor would disturb the typing.
    for (QLineEdit* box : {txtCard, txtCheque, txtGiftVoucher}) {
        connect(box, &QLineEdit::textChanged, this, &frmPayMode::CalcCash);
        connect(box, &QLineEdit::editingFinished, this, [this, box] { txtAmount_Validate(box); });
    }
    // The tender joins the filtered boxes but not the recomputing ones above: CalcCash writes the
    // tender itself.
    for (QLineEdit* box : {txtCard, txtCheque, txtGiftVoucher, txtTenderAmt})
        box->installEventFilter(this);
    cmbBank->installEventFilter(this);
    connect(txtBalance, &QLineEdit::editingFinished, this, [this] { txtBalance_Validate(); });
    connect(txtTenderAmt, &QLineEdit::editingFinished, this, [this] { txtTenderAmt_Validate(); });
    connect(cmbBank->lineEdit(), &QLineEdit::editingFinished, this, [this] { cmbBank_Validate(); });
    connect(cmdOk, &QPushButton::clicked, this, &frmPayMode::cmdOk_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmPayMode::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPayMode::cmdCancel_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmPayMode::cmdNew_Click);
    platform::DropDownOnFocus(cmbBank);
    platform::DropDownOnFocus(cmbAct);
    platform::InstallEnterAsTab(this);
}

// ---- Load -------------------------------------------------------------------------

double frmPayMode::num(const QLineEdit* box) const {
    // The value is returned even when the reader refused the text. Code that must not accept such
    // a text asks taken() or typedAmountsTaken() first.
    return core::ReadTypedNumber(box->text()).value;
}

bool frmPayMode::typedAmountsTaken() {
    // The test stops at the first refused box, so the cashier is sent to one box at a time, in
    // this order.
    for (QLineEdit* box : {txtCard, txtCheque, txtGiftVoucher, txtBalance, txtTenderAmt}) {
        if (core::TakeTypedNumber(box->text(), nullptr, core::Sign::NotBelowZero)) continue;
        box->setFocus();
        return false;
    }
    return true;
}

// A snapshot of the boxes as they read now, the cash included. Whoever changes a box and needs the
// new figure must call this again.
PayAmounts frmPayMode::amounts() const {
    PayAmounts a;
    a.net = num(txtNetAmount);
    a.card = num(txtCard);
    a.cheque = num(txtCheque);
    a.gift = num(txtGiftVoucher);
    a.balance = num(txtBalance);
    a.tender = num(txtTenderAmt);
    a.change = num(txtChange);
    a.cash = num(txtCash);
    return a;
}

// The dialog starts from the caller's boxes, their amounts read whole as
// the dialog wrote them back ("1,000" taken by its key is 1000). The cash
// opens as what the other parts leave of the net, so a card preset to the
// whole net opens with no cash beside it.
void frmPayMode::Form_Load() {
    if (frm_.form) {
        const QPoint centre = frm_.form->geometry().center();
        move(centre - rect().center());
    }
    const double net = core::NumVal(frm_.labDiff->text());
    // The net goes into its box first because amounts() reads it from there, not from the caller's
    // label.
    txtNetAmount->setText(amountText(net));
    txtTenderAmt->setText(amountText(core::ReadTypedNumber(frm_.txtAmtRec->text()).value));
    const double change = num(txtTenderAmt) - net;
    // A tender below the net gives no change: with a net of 450, a tender of 500 leaves 50, while
    // a tender of 0 gives -450 and shows "0".
    txtChange->setText(change < 0 ? QStringLiteral("0") : amountText(change));
    lnBankId = 0;
    // Without the blockers each setText below would run CalcCash on a half-loaded split, for
    // example with the card in place but the cheque still empty. They hold until the end of this
    // method, and CalcCash is called by hand once the amounts are in.
    const QSignalBlocker card(txtCard), cheque(txtCheque), gift(txtGiftVoucher);
    txtCard->setText(amountText(num(frm_.txtCard)));
    txtCheque->setText(amountText(num(frm_.txtCheque)));
    txtCardName->setText(frm_.txtCardName->text());
    txtCardNo->setText(frm_.txtCardNo->text());
    txtChNo->setText(frm_.txtChNo->text());
    lnBankId = static_cast<qint32>(core::NumVal(frm_.txtBankId->text()));
    txtGiftVoucher->setText(amountText(num(frm_.txtGiftVoucher)));
    txtGiftRef->setText(frm_.txtGiftRef->text());
    txtBalance->setText(frm_.txtBalance->text());
    txtCash->setText(amountText(CashPart(amounts())));
    // A negative net means the shop pays the customer, so there is nothing to split: the entry
    // boxes are locked while the buttons stay usable.
    if (net < 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 txtCard, txtCardName, txtCardNo, txtCheque, txtChNo, cmbBank, txtGiftVoucher,
                 txtGiftRef, txtBalance, txtTenderAmt, txtCash})
            w->setEnabled(false);
        labCash->setText(QStringLiteral("Receivable by Customer"));
    }
    CalcCash();
    PopBank();
    cmbAct->hide();
    lblAct->hide();
    // The account matters only for a balance left open, so its box stays hidden until there is
    // one. The list must be filled before the caller's account can be selected in it.
    if (num(txtBalance) > 0) {
        PopAct();
        cmbAct->show();
        lblAct->show();
        core::SelCboItem(cmbAct, frm_.lngActIdPub ? *frm_.lngActIdPub : 0, QString());
    }
    // The name is written after PopBank, because filling the list leaves the box without a
    // selection.
    if (lnBankId >= 1) cmbBank->setEditText(AccountName(lnBankId));
}

void frmPayMode::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // With something to pay, the cashier starts at the tender, from where the letters d, h and g
    // jump to the other parts. At zero or below, the focus stays where Qt puts it.
    if (num(txtNetAmount) > 0) txtTenderAmt->setFocus();
}

void frmPayMode::PopBank() {
    platform::db::Result result;
    FillCombo(cmbBank, ReadBankAccounts(&result));
    cmbBank->setCurrentIndex(-1);
}

// Refilling drops the current choice. A caller that wants to keep it must read it beforehand and
// select it again.
void frmPayMode::PopAct() {
    platform::db::Result result;
    FillCombo(cmbAct, ReadPartyAccounts(&result));
    cmbAct->setCurrentIndex(-1);
}

// ---- The split --------------------------------------------------------------------

void frmPayMode::CalcCash() {
    // The qualified name is needed: inside the class, plain CalcCash would mean this method. An
    // unchanged split returns early, which keeps a tender and change already entered; a changed
    // one makes them out of date, so the tender is replaced and the change goes back to zero.
    const CashSplit split = sales::CalcCash(amounts());
    if (!split.changed) return;
    txtCash->setText(split.cash);
    txtTenderAmt->setText(split.tender);
    txtChange->setText(QStringLiteral("0.00"));
}

// A text the reader refuses stays as typed, for the acceptance to refuse.
void frmPayMode::txtAmount_Validate(QLineEdit* box) {
    // Rewriting a refused text with its number would hide the mistake from the cashier.
    if (!core::ReadTypedNumber(box->text()).taken()) return;
    if (!box->text().isEmpty()) box->setText(amountText(num(box)));
    // An amount of zero means this way of paying is not used, so the details that belong to it are
    // cleared as well.
    if (num(box) != 0) {
        CalcCash();
    } else if (box == txtCard) {
        txtCardName->clear();
        txtCardNo->clear();
    } else if (box == txtCheque) {
        txtChNo->clear();
        cmbBank->setCurrentIndex(-1);
        cmbBank->setEditText(QString());
        // The id must go with the name, since acceptSplit writes lnBankId to the caller whatever
        // the cheque amount is.
        lnBankId = 0;
    } else {
        txtGiftRef->clear();
    }
    // Cash below zero means the other parts exceed the bill: a net of 500 with 600 on the card
    // would leave -100. The box just left is emptied and the split worked out again.
    if (num(txtCash) < 0) {
        MsgBox(QStringLiteral("Amount entered is not correct, it is more than bill amount."),
               platform::vbExclamation, QStringLiteral("Amount is not correct"));
        box->clear();
        CalcCash();
    }
}

bool frmPayMode::txtBalance_Validate() {
    // A balance that does not fit returns before anything is written, so the cash and tender keep
    // their figures while it is corrected.
    const BalanceCheck check = CheckBalance(amounts());
    if (!check.fits) {
        MsgBox(check.message, platform::vbInformation,
               QStringLiteral("Balance amount is not correct"));
        txtBalance->setFocus();
        return false;
    }
    txtCash->setText(check.cash);
    txtTenderAmt->setText(check.tender);
    // The list is filled anew; the account already offered stays chosen.
    const qint32 offered = cmbAct->currentIndex() >= 0
                               ? static_cast<qint32>(cmbAct->currentData().toLongLong())
                           : frm_.lngActIdPub ? *frm_.lngActIdPub
                                              : 0;
    // This must follow the reading of the offered account, as PopAct leaves nothing chosen.
    PopAct();
    if (offered > 0) core::SelCboItem(cmbAct, offered, QString());
    lblAct->show();
    cmbAct->show();
    cmbAct->setFocus();
    return true;
}

bool frmPayMode::txtTenderAmt_Validate() {
    // An unreadable tender does not hold the cashier here; typedAmountsTaken refuses it when the
    // split is accepted.
    if (!core::ReadTypedNumber(txtTenderAmt->text()).taken()) return true;
    const TenderCheck check = CheckTender(amounts());
    txtTenderAmt->setText(check.tender);
    // An empty change from the check means there is no new figure, and the box keeps its own.
    if (!check.change.isEmpty()) txtChange->setText(check.change);
    if (check.tooLow)
        MsgBox(QStringLiteral("Tender Amount should not be less than Cash!"),
               platform::vbExclamation, QStringLiteral("Validation Message"));
    // The warning and the hold are separate answers of the check. False tells acceptSplit to stop.
    if (check.keepFocus) {
        txtTenderAmt->setFocus();
        txtTenderAmt->selectAll();
        return false;
    }
    return true;
}

bool frmPayMode::cmbBank_Validate() {
    if (cmbBank->currentText().isEmpty()) return true;
    // The typed name is looked up again on leaving, whether it was picked or typed, so lnBankId
    // follows the text in the box.
    lnBankId = BankAccountByName(cmbBank->currentText(), core::ctx().intNewId);
    if (lnBankId > 0) return true;
    MsgBox(QStringLiteral("There is no Bank with this name!"), platform::vbExclamation,
           QStringLiteral("Search message"));
    cmbBank->setFocus();
    return false;
}

bool frmPayMode::ChkPayMode() {
    // This comes first because amounts() would otherwise take a number from a text the reader
    // refused.
    if (!typedAmountsTaken()) return false;
    const PayAmounts a = amounts();
    const PayRefusal refusal =
        CheckPayMode(a, {txtCardNo->text(), txtCardName->text(), txtChNo->text(),
                         cmbBank->currentText(), txtGiftRef->text()});
    if (refusal.refused()) {
        const bool matching = refusal.box == PayBox::Balance;
        MsgBox(refusal.message, matching ? platform::vbInformation : platform::vbOKOnly,
               QStringLiteral("Validation Message"));
        // Indexed by the value of PayBox, so the order here must match that enumeration. The null
        // entry stands for a refusal that belongs to no box.
        QWidget* boxes[] = {nullptr, txtCardNo,  txtCardName, txtChNo,
                            cmbBank, txtGiftRef, txtBalance};
        if (QWidget* focus = boxes[static_cast<int>(refusal.box)]) focus->setFocus();
        return false;
    }
    // The limit is the account's the balance goes on: the one chosen here,
    // else the caller's offered, else the bill's own.
    const qint32 chosen =
        cmbAct->currentIndex() >= 0 ? static_cast<qint32>(cmbAct->currentData().toLongLong()) : 0;
    const qint32 offered = frm_.lngActIdPub ? *frm_.lngActIdPub : 0;
    // The first id above zero wins: with nothing chosen, 42 offered and 7 as the bill's own, the
    // limit of 42 is asked about.
    const qint32 party = chosen > 0 ? chosen : offered > 0 ? offered : frm_.ownActId;
    if (party <= 0 && frm_.noAccountRefused) return true;
    // An empty question means there is nothing to confirm. Otherwise only a Yes lets the split
    // through.
    const QString question = CreditLimitQuestion(party, frm_.DTPDate->date(), a.balance);
    if (question.isEmpty()) return true;
    return MsgBox(question, platform::vbYesNo, QStringLiteral("Party Balance")) == platform::vbYes;
}

// ---- Outcomes -----------------------------------------------------------------------

// Both buttons write the split back; they differ only in how the balance
// is written (as typed, or as its number).
void frmPayMode::acceptSplit(bool printToo) {
    // This check and the tender's come before the first write, so a refused split leaves the
    // caller's boxes and bPayOk untouched.
    if (!ChkPayMode()) return;
    // A tender typed and not yet left (the split accepted by its key) is
    // taken as leaving its box takes it: the box and the change then show
    // the figure the bill stores and prints.
    if (core::ChangedByUser(txtTenderAmt) && !txtTenderAmt_Validate()) return;
    *frm_.bPayOk = true;
    // Written as a plain number, not as formatted: "50.00" becomes "50".
    const QString change = QString::number(num(txtChange));
    frm_.txtCash->setText(txtCash->text());
    frm_.txtCard->setText(txtCard->text());
    frm_.txtCheque->setText(txtCheque->text());
    frm_.txtCardName->setText(txtCardName->text());
    frm_.txtCardNo->setText(txtCardNo->text());
    frm_.txtChNo->setText(txtChNo->text());
    if (printToo) frm_.txtBalance->setText(txtBalance->text());
    frm_.txtBankId->setText(QString::number(lnBankId));
    frm_.txtGiftVoucher->setText(txtGiftVoucher->text());
    frm_.txtGiftRef->setText(txtGiftRef->text());
    frm_.txtChange->setText(change);
    frm_.txtTenderAmt->setText(txtTenderAmt->text());
    if (!printToo) frm_.txtBalance->setText(QString::number(num(txtBalance)));
    // Form_Load takes its tender from this box, so opening the dialog again starts with the
    // accepted figure.
    frm_.txtAmtRec->setText(txtTenderAmt->text());
    if (cmbAct->currentIndex() > 0 && frm_.lngActIdPub)
        *frm_.lngActIdPub = static_cast<qint32>(cmbAct->currentData().toLongLong());
    done(QDialog::Accepted);
}

void frmPayMode::cmdOk_Click() {
    acceptSplit(true);
}

void frmPayMode::cmdSave_Click() {
    acceptSplit(false);
}

// The caller's boxes need no restoring, because acceptSplit is the one place that writes them.
void frmPayMode::cmdCancel_Click() {
    *frm_.bPayOk = false;
    done(QDialog::Rejected);
}

void frmPayMode::cmdNew_Click() {
    const core::ScreenEntry* entry = core::FindScreen(QStringLiteral("frmActMstNM"));
    hide();
    if (entry) {
        // The master is owned here and destroyed at the end of this block, before the accounts are
        // read again. A screen that is not a dialog is not run.
        std::unique_ptr<QWidget> master(entry->factory({}));
        if (auto* dialog = qobject_cast<QDialog*>(master.get())) dialog->exec();
    }
    // Read again so that an account just added can be chosen.
    PopAct();
    if (!g_responder) exec();
}

// ---- Keys ---------------------------------------------------------------------------

bool frmPayMode::amountKey(QObject* watched, QKeyEvent* key) {
    // No amount contains a letter, so in the tender d, h and g serve as shortcuts to the card,
    // cheque and gift voucher. Returning true swallows the key, and the letter is not typed.
    if (watched == txtTenderAmt) {
        const QString letter = key->text().toLower();
        QLineEdit* jump = letter == QLatin1String("d")   ? txtCard
                          : letter == QLatin1String("h") ? txtCheque
                          : letter == QLatin1String("g") ? txtGiftVoucher
                                                         : nullptr;
        if (jump) {
            jump->setFocus();
            return true;
        }
    }
    // Tab moves on and Esc presses Cancel from these boxes as from any other:
    // neither types anything.
    if (key->key() == Qt::Key_Escape) return false;
    return core::FigureKeyDropped(key->key(), key->text());
}

bool frmPayMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // An apostrophe key is swallowed; other keys go on to the bank box.
    if (watched == cmbBank) return key->text() == QLatin1String("'");
    return amountKey(watched, key);
}

void frmPayMode::keyPressEvent(QKeyEvent* event) {
    // Escape is handled here because QDialog's own handling would close the window without
    // clearing the caller's bPayOk.
    switch (event->key()) {
        case Qt::Key_F12:
            cmdOk_Click();
            return;
        case Qt::Key_F11:
            cmdSave_Click();
            return;
        case Qt::Key_Escape:
            cmdCancel_Click();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace sales::counter
