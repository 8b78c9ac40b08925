// The payment dialog driven through a caller of its own: the opening split,
// the checks of each box, the rules of acceptance and what it writes back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include "bill_save_fixture.h"
#include "sales/counter/frmPayMode.h"
#include "support/box_recorder.h"
#include "support/grid_typing.h"
#include "support/key_walk.h"

namespace {

using namespace counter_testing;
using sales::counter::frmPayMode;
using sales::counter::PayModeControls;

// Any billing screen with these boxes can open the dialog.
struct TestCaller : sales::counter::PayModeCaller {
    TestCaller() {
        for (QLineEdit** box :
             {&txtCash, &txtCard, &txtCardNo, &txtCardName, &txtCheque, &txtChNo, &txtBankId,
              &txtGiftVoucher, &txtGiftRef, &txtBalance, &txtAmtRec, &txtTenderAmt, &txtChange})
            *box = new QLineEdit(&form);
        labDiff = new QLabel(&form);
        DTPDate = new QDateEdit(QDate(2024, 6, 15), &form);
    }
    PayModeControls payModeControls() override {
        return {&form,     labDiff,      txtCash,   txtCard,        txtCardNo,    txtCardName,
                txtCheque, txtChNo,      txtBankId, txtGiftVoucher, txtGiftRef,   txtBalance,
                txtAmtRec, txtTenderAmt, txtChange, DTPDate,        &lngActIdPub, &bPayOk};
    }
    QWidget form;
    QLabel* labDiff;
    QLineEdit *txtCash, *txtCard, *txtCardNo, *txtCardName, *txtCheque, *txtChNo, *txtBankId,
        *txtGiftVoucher, *txtGiftRef, *txtBalance, *txtAmtRec, *txtTenderAmt, *txtChange;
    QDateEdit* DTPDate;
    qint32 lngActIdPub = 0;
    bool bPayOk = false;
};

class PayMode : public BillSaveTest {
  protected:
    std::unique_ptr<frmPayMode> open(const QString& net) {
        caller.labDiff->setText(net);
        return std::make_unique<frmPayMode>(caller);
    }
    static void type(QLineEdit* box, const QString& text) { box->setText(text); }
    TestCaller caller;
    testing_support::BoxRecorder boxes;
};

TEST_F(PayMode, ReopenedWithItsSplitTheSplitStays) {
    caller.txtCash->setText("200.00");
    caller.txtCard->setText("150.00");
    caller.txtAmtRec->setText("200");
    auto d = open("350.00");
    EXPECT_EQ(d->txtCash->text(), "200.00");
    EXPECT_EQ(d->txtCard->text(), "150.00");
    EXPECT_EQ(d->txtTenderAmt->text(), "200.00");
}

// The Card option presets the card amount to the whole net: no cash beside it.
TEST_F(PayMode, TheCardPresetLeavesNoCash) {
    caller.txtCard->setText("101.00");
    auto d = open("101.00");
    d->txtCard->setText("101.00");
    EXPECT_EQ(d->txtCash->text(), "0.00");
    EXPECT_EQ(d->txtNetAmount->text(), "101.00");
}

TEST_F(PayMode, ANegativeNetIsReceivableByTheCustomer) {
    auto d = open("-40.00");
    EXPECT_EQ(d->labCash->text(), "Receivable by Customer");
    EXPECT_EQ(d->txtCash->text(), "-40.00");
    for (QWidget* w : std::initializer_list<QWidget*>{d->txtCard, d->txtCheque, d->txtGiftVoucher,
                                                      d->cmbBank, d->txtBalance, d->txtTenderAmt})
        EXPECT_FALSE(w->isEnabled());
}

TEST_F(PayMode, ACardAboveTheNetIsRefusedAndTheCashResplit) {
    auto d = open("100.00");
    type(d->txtCard, "150");
    boxes.answer(platform::vbOK);
    d->txtAmount_Validate(d->txtCard);
    EXPECT_EQ(boxes.last().prompt, "Amount entered is not correct, it is more than bill amount.");
    EXPECT_EQ(boxes.last().title, "Amount is not correct");
    EXPECT_TRUE(d->txtCard->text().isEmpty());
    EXPECT_EQ(d->txtCash->text(), "100.00");
}

TEST_F(PayMode, TheBalanceFitsOrNamesTheLargestAllowed) {
    auto d = open("100.00");
    type(d->txtCard, "20");
    type(d->txtBalance, "90");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(d->txtBalance_Validate());
    EXPECT_EQ(boxes.last().prompt, "Balance amount can be upto  80.00 only.");
    EXPECT_EQ(boxes.last().title, "Balance amount is not correct");
    type(d->txtBalance, "50");
    EXPECT_TRUE(d->txtBalance_Validate());
    EXPECT_EQ(d->txtCash->text(), "30.00");
    EXPECT_EQ(d->txtTenderAmt->text(), "30.00");
    EXPECT_FALSE(d->cmbAct->isHidden());
}

TEST_F(PayMode, TheTenderMayNotBeLessThanTheCash) {
    auto d = open("100.00");
    type(d->txtTenderAmt, "80");
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(d->txtTenderAmt_Validate());
    EXPECT_EQ(boxes.last().prompt, "Tender Amount should not be less than Cash!");
    EXPECT_EQ(d->txtChange->text(), "0.00");
    type(d->txtTenderAmt, "500");
    EXPECT_TRUE(d->txtTenderAmt_Validate());
    EXPECT_EQ(d->txtChange->text(), "400.00");
}

TEST_F(PayMode, TheSplitIsCheckedBeforeItIsAccepted) {
    auto d = open("100.00");
    type(d->txtCard, "60");
    boxes.answer(platform::vbOK);
    d->cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please, Enter card no!");
    type(d->txtCardNo, "4111");
    type(d->txtCardName, "R. Kumar");
    type(d->txtBalance, "50");
    boxes.answer(platform::vbOK);
    d->cmdSave->click();
    EXPECT_EQ(boxes.last().prompt,
              "Bill Amount and Paid Amount are not Matchimg, Please Check them!");
    EXPECT_FALSE(caller.bPayOk);
}

TEST_F(PayMode, SaveWritesTheSplitBackAndCancelWritesNothing) {
    auto d = open("100.00");
    type(d->txtCard, "60");
    d->txtAmount_Validate(d->txtCard);
    type(d->txtCardNo, "4111");
    type(d->txtCardName, "R. Kumar");
    type(d->txtTenderAmt, "50");
    d->txtTenderAmt_Validate();
    d->cmdSave->click();
    EXPECT_TRUE(caller.bPayOk);
    EXPECT_EQ(caller.txtCash->text(), "40.00");
    EXPECT_EQ(caller.txtCard->text(), "60.00");
    EXPECT_EQ(caller.txtCardName->text(), "R. Kumar");
    EXPECT_EQ(caller.txtAmtRec->text(), "50.00");
    EXPECT_EQ(caller.txtChange->text(), "10");
    EXPECT_EQ(caller.txtBalance->text(), "0");

    auto again = open("100.00");
    type(again->txtCard, "0");
    again->cmdCancel->click();
    EXPECT_FALSE(caller.bPayOk);
    EXPECT_EQ(caller.txtCard->text(), "60.00");
}

// A card or gift amount pasted as it is written here and taken by F11 with
// the focus still in its box opens again as the amount accepted, the cash
// beside it what it leaves of the net.
TEST_F(PayMode, AnAmountTakenByItsKeyOpensAgainAsAccepted) {
    const struct {
        QString text;
        double figure;
    } texts[] = {{"1,000", 1000}, {"1,00,000", 100000}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text.toStdString());
        for (const bool card : {true, false}) {
            caller.txtCard->clear();
            caller.txtGiftVoucher->clear();
            caller.txtAmtRec->clear();
            auto d = open("200000.00");
            d->show();
            QLineEdit* box = card ? d->txtCard : d->txtGiftVoucher;
            if (card) {
                d->txtCardNo->setText("4111");
                d->txtCardName->setText("R. Kumar");
            } else {
                d->txtGiftRef->setText("GV7");
            }
            box->setFocus();
            box->selectAll();
            testing_support::PasteInto(box, t.text);
            QTest::keyClick(box, Qt::Key_F11);
            EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
            ASSERT_TRUE(caller.bPayOk);
            auto again = open("200000.00");
            const QString amount = QString::number(t.figure, 'f', 2);
            EXPECT_EQ((card ? again->txtCard : again->txtGiftVoucher)->text(), amount);
            EXPECT_EQ(again->txtCash->text(), QString::number(200000 - t.figure, 'f', 2));
        }
    }
}

// A balance left on a party without a limit row raises the question.
TEST_F(PayMode, TheBalanceOnAnAccountAsksAboutTheCreditLimit) {
    caller.lngActIdPub = party;
    auto d = open("100.00");
    type(d->txtBalance, "100");
    ASSERT_TRUE(d->txtBalance_Validate());
    d->cmbAct->setCurrentIndex(d->cmbAct->findData(party));
    boxes.answer(platform::vbYes);
    d->cmdSave->click();
    EXPECT_EQ(boxes.last().prompt,
              "Credit limit of Party is 0 and this bill will exceed the limit\rDo you want to "
              "continue?");
    EXPECT_EQ(boxes.last().title, "Party Balance");
    EXPECT_TRUE(caller.bPayOk);
    EXPECT_EQ(caller.lngActIdPub, party);
}

TEST_F(PayMode, LettersInTheTenderMoveToTheirBox) {
    auto d = open("100.00");
    d->show();
    d->txtTenderAmt->setFocus();
    QTest::keyClick(d->txtTenderAmt, Qt::Key_G);
    EXPECT_EQ(d->focusWidget(), d->txtGiftVoucher);
    EXPECT_EQ(d->txtTenderAmt->text(), "100.00");
    QTest::keyClick(d->txtGiftVoucher, Qt::Key_X);
    EXPECT_TRUE(d->txtGiftVoucher->text().isEmpty() || d->txtGiftVoucher->text() == "0.00");
}

// The amount boxes take figures only, but Tab still moves on from each and
// Esc still presses Cancel, as from every other box of the dialog.
TEST_F(PayMode, TabLeavesTheAmountBoxesAndEscCancels) {
    auto d = open("100.00");
    d->show();
    d->activateWindow();
    const QList<QLineEdit*> amounts = {d->txtCard, d->txtCheque, d->txtGiftVoucher,
                                       d->txtTenderAmt};
    for (QLineEdit* box : amounts) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box);
    }
    d->txtTenderAmt->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->txtTenderAmt, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(caller.bPayOk);
}

// Enter walks on from the tender as the dialog's order goes: the change,
// then "S&ave && Print (F12)", passing the net amount and the cash, which
// only show figures, and never reaching "&New Account", which would open the
// account master over the bill.
TEST_F(PayMode, EnterFromTheTenderGoesToTheChangeThenSaveAndPrint) {
    auto d = open("350.00");
    d->show();
    QApplication::setActiveWindow(d.get());
    d->txtTenderAmt->setFocus(Qt::TabFocusReason);
    d->txtTenderAmt->selectAll();
    QTest::keyClicks(d->txtTenderAmt, "500");
    const testing_support::KeyWalk walk = testing_support::WalkByEnterToAButton(6);
    EXPECT_EQ(walk.names(), QStringList({"txtTenderAmt", "txtChange", "cmdOk"}));
    EXPECT_EQ(walk.windowsOpened, QStringList());
    EXPECT_EQ(d->txtChange->text(), "150.00");
    EXPECT_TRUE(d->isVisible());
}

// The captions with a letter to press name their box, so that the letter is
// underlined rather than shown with its ampersand.
TEST_F(PayMode, TheCaptionsLettersBelongToTheirBoxes) {
    auto d = open("100.00");
    QMap<QString, QWidget*> buddies;
    for (QLabel* label : d->findChildren<QLabel*>())
        if (label->text().contains('&')) buddies.insert(label->text(), label->buddy());
    EXPECT_EQ(buddies, (QMap<QString, QWidget*>{{"Car&d", d->txtCard},
                                                {"C&heque", d->txtCheque},
                                                {"&Gift Voucher", d->txtGiftVoucher},
                                                {"&Balance", d->txtBalance}}));
}

}  // namespace

namespace {

// The balance typed stays when the cashier leaves it by Enter, and the
// account already offered stays chosen.
TEST_F(PayMode, TheBalanceTypedStaysOnEnterWithTheAccountOffered) {
    caller.lngActIdPub = party;
    auto d = open("100.00");
    d->show();
    d->activateWindow();
    d->txtBalance->setFocus();
    d->txtBalance->selectAll();
    QTest::keyClicks(d->txtBalance, "100");
    QTest::keyClick(d->txtBalance, Qt::Key_Return);
    EXPECT_EQ(d->txtBalance->text().toDouble(), 100);
    EXPECT_EQ(d->txtCash->text().toDouble(), 0);
    EXPECT_EQ(d->cmbAct->currentData().toInt(), party);
}

}  // namespace

namespace {

// The change is what the cashier was handed in cash above the cash part; a
// balance left on an account is no part of it. Each case types the card
// (with its number and name), the balance and the tender, each left by
// Enter, then saves.
struct ChangeCase {
    const char* name;
    const char* net;
    bool credit;  // a credit bill opens with its net on the balance
    const char *card, *balance, *tender;
    double shown;           // the dialog's change
    const char* toTheBill;  // what the bill gets back
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangeOfTheTender : public PayMode, public ::testing::WithParamInterface<ChangeCase> {
  protected:
    static void typeAndEnter(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_P(ChangeOfTheTender, LeavesTheBalanceOut) {
    const ChangeCase& c = GetParam();
    if (c.credit) caller.txtBalance->setText(c.net);
    auto d = open(c.net);
    d->show();
    d->activateWindow();
    if (*c.card) {
        typeAndEnter(d->txtCard, c.card);
        typeAndEnter(d->txtCardNo, "4111");
        typeAndEnter(d->txtCardName, "R. Kumar");
    }
    if (*c.balance) typeAndEnter(d->txtBalance, c.balance);
    typeAndEnter(d->txtTenderAmt, c.tender);
    EXPECT_DOUBLE_EQ(d->txtChange->text().toDouble(), c.shown)
        << d->txtChange->text().toStdString();
    if (*c.balance) boxes.answer(platform::vbYes);  // the credit limit of the account
    d->cmdSave->click();
    EXPECT_TRUE(caller.bPayOk);
    EXPECT_EQ(caller.txtChange->text(), QString(c.toTheBill));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeOfTheTender,
    ::testing::Values(ChangeCase{"WhollyOnBalance", "25.00", true, "", "25", "", 0, "0"},
                      ChangeCase{"CashAboveItsPart", "25.00", false, "", "", "30", 5, "5"},
                      ChangeCase{"CardAndBalanceNoCash", "100.00", false, "40", "60", "", 0, "0"},
                      ChangeCase{"CashCardAndBalance", "100.00", false, "30", "50", "50", 30,
                                 "30"}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
