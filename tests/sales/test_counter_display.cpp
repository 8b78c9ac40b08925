// A saved bill shown in the counter window: its lines by the tax-picking
// option, its linked return, its header boxes, and the ways to it (search,
// drill-down) and from it (edit behind the password).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "core/drill_down.h"
#include "core/ui/frmSearchDoc.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "print_fixture.h"
#include "sales/bill_display.h"
#include "sales/counter_modes.h"
#include "support/bar_steps.h"

namespace {

namespace db = platform::db;
using counter_testing::CounterPrintTest;
using sales::counter::FrmSalCounterTP;

// Bills are written straight to the database by billOf or by addBill and addLine, then brought
// into the window by DispDoc, by the search dialog or by an id waiting in core::ctx(). The tests
// then read the window's boxes, grid and flags. The search and password dialogs are answered by
// responders, so no test waits for a user. Those responders and the context are shared beyond a
// single window, which is why SetUp installs and TearDown clears them.
class CounterDisplay : public CounterPrintTest {
  protected:
    void SetUp() override {
        CounterPrintTest::SetUp();
        addProduct(501, "Soap");
        // The responder reads the password member each time the prompt appears, so a test can
        // change it between two attempts.
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            ++passwordAsked;
            prompt.txtPassword->setText(password);
            prompt.cmdOK->click();
        });
    }
    // The password responder holds a pointer to this fixture and must not outlive it. A bill id
    // left in lngShowTrnId would make the next window open on that bill.
    void TearDown() override {
        core::frmSearchDoc::setResponder({});
        login::frmEdtDelPass::setResponder({});
        core::ctx().lngShowTrnId = 0;
        CounterPrintTest::TearDown();
    }
    // The bill's amount is quantity times rate, without tax; taxRate goes only to the line.
    // Numbers start at 1 in each test, because gtest builds a new fixture for each.
    qint32 billOf(double qty, double rate, double taxRate = 0) {
        const qint32 spId = addBill(135, "A", ++lastNo, QDate(2024, 6, 15), qty * rate);
        addLine(spId, 1, 501, qty, rate, taxRate);
        return spId;
    }
    // Stands in for the user's choice in the dialog: an id is accepted, 0 cancels. The id is
    // captured by value because the dialog opens after this call has returned.
    void searchAnswers(qint32 chosen) {
        core::frmSearchDoc::setResponder([chosen](core::frmSearchDoc& dialog) {
            core::ctx().lngSrchDocId = chosen;
            chosen ? dialog.accept() : dialog.reject();
        });
    }
    // Counts the prompts, which shows whether an edit asked again or let an earlier answer stand.
    int passwordAsked = 0;
    QString password;
    qint64 lastNo = 0;
};

TEST_F(CounterDisplay, ALinkedReturnShowsWhatTheCustomerPaysOrGetsBack) {
    const struct {
        double rate;
        const char* diff;
        const char* caption;
    } cases[] = {{100, "60.00", "Payble by Customer"}, {30, "-10.00", "Receivable to Customer"}};
    // The difference is the net less the return: 100 - 40 = 60 is still to pay, 30 - 40 = -10 goes
    // back to the customer. The rounded net itself stays free of the return.
    for (const auto& c : cases) {
        const qint32 bill = billOf(1, c.rate);
        const qint32 ret = addBill(142, "A", lastNo, QDate(2024, 6, 15));
        // The bill carries both the link to the return and its amount; the return bill has no
        // lines here, so the 40.00 shown comes from ReturnAmt.
        db::exec(db::cnYear, "UPDATE SP SET LinkId = ?, ReturnAmt = 40 WHERE SPId = ?",
                 {ret, bill});
        FrmSalCounterTP& w = open(1);
        w.DispDoc(bill);
        EXPECT_EQ(w.lblRoundNet->text(), QString::number(c.rate, 'f', 2));
        EXPECT_EQ(w.labReturn->text(), "40.00");
        EXPECT_EQ(w.labDiff->text(), c.diff);
        EXPECT_EQ(w.labDiffName->text(), c.caption);
        EXPECT_EQ(w.intLinkId, ret);
    }
}

// Goods returned that met a credit invoice's net left its posting no line
// on the party: the shown invoice still names its party to the payment.
TEST_F(CounterDisplay, ACreditInvoiceWithoutAPartyLineShowsItsParty) {
    const qint32 party = companies.addAccount(newId, "Ramesh Traders", 4);
    const qint32 bill = addBill(141, "A", ++lastNo, QDate(2024, 6, 15));
    addLine(bill, 1, 501, 1, 100);
    // The return of 100 equals the single line of 1 x 100, so nothing is left to collect, and the
    // party is stored on the bill itself as Act1Id.
    db::exec(db::cnYear, "UPDATE SP SET Act1Id = ?, ReturnAmt = 100 WHERE SPId = ?", {party, bill});
    FrmSalCounterTP& w = open(sales::DecideOfDocId(141));
    w.DispDoc(bill);
    EXPECT_EQ(w.lngActIdPub, party);
}

TEST_F(CounterDisplay, LineTaxAndAmountFollowTheTaxPickingOption) {
    // The same line of 112 at 12% gives three results. With '3' the tax is inside the price: 112 x
    // 12 / 112 = 12, amount 112. With '1' it comes on top: 13.44, amount 125.44. With '0' the tax
    // cell is blank, not 0.00.
    const struct {
        char taxSys;
        const char* taxVal;
        const char* amount;
    } cases[] = {{'3', "12.00", "112.00"}, {'1', "13.44", "125.44"}, {'0', "", "112.00"}};
    for (const auto& c : cases) {
        // The option belongs to the company, so each case opens it anew before the window is
        // opened.
        openCompany(options({{25, c.taxSys}}), QString());
        addProduct(501, "Soap");
        const qint32 bill = billOf(1, 112, 12);
        FrmSalCounterTP& w = open(1);
        w.DispDoc(bill);
        EXPECT_EQ(w.Fg->TextMatrix(1, sales::colTaxVal), c.taxVal) << c.taxSys;
        EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), c.amount) << c.taxSys;
        // The grid ends with one empty row carrying the next number.
        ASSERT_EQ(w.Fg->Rows(), 3);
        EXPECT_EQ(w.Fg->TextMatrix(2, sales::colSrNo), "2");
        EXPECT_TRUE(w.Fg->TextMatrix(2, sales::colPrdId).isEmpty());
    }
}

TEST_F(CounterDisplay, HeaderPaymentAndPackedTextsComeBack) {
    const qint32 bill = billOf(2, 50);
    // TermsDelevary packs four values by position: 12 characters of cheque number, 5 of bank id,
    // 10 of gift reference and 1 flag. The padding matters, since a shorter piece would shift all
    // that follow; the boxes show the texts without it.
    db::exec(
        db::cnYear,
        "UPDATE SP SET PayCard = 30, CardName = 'Visa', TermsDelevary = ?, AmtRct = 150 "
        "WHERE SPId = ?",
        {QString("CHQ123").leftJustified(12) + "00042" + QString("GV9").leftJustified(10) + "1",
         bill});
    FrmSalCounterTP& w = open(1);
    w.DispDoc(bill);
    EXPECT_EQ(w.txtCard->text(), "30.00");
    EXPECT_EQ(w.txtCardName->text(), "Visa");
    EXPECT_EQ(w.txtChNo->text(), "CHQ123");
    EXPECT_EQ(w.txtBankId->text(), "00042");
    EXPECT_EQ(w.txtGiftRef->text(), "GV9");
    EXPECT_TRUE(w.chkTaxInvoice->isChecked());
    // 150 received against a bill of 2 x 50 leaves 50; the 30 on the card doesn't enter into it.
    EXPECT_EQ(w.lblAmtRet->text(), "50.00");
    // A shown bill is locked: it can be printed or opened for editing, but not saved.
    EXPECT_FALSE(w.CmdsavePrint->isEnabled());
    EXPECT_TRUE(w.CmdEdit->isEnabled());
    EXPECT_TRUE(w.CmdPrint->isEnabled());
}

// A shown bill takes no goods back; once it is being changed it does.
TEST_F(CounterDisplay, EditOffersTheSalesReturnAgain) {
    const qint32 bill = billOf(1, 100);
    FrmSalCounterTP& w = open(1);
    w.DispDoc(bill);
    EXPECT_FALSE(w.cmdSReturn->isEnabled());
    w.CmdEdit->click();
    ASSERT_TRUE(w.blnEdit);
    EXPECT_TRUE(w.cmdSReturn->isEnabled());
}

TEST_F(CounterDisplay, SearchCancelledShowsTheSameBillOrStartsANewOne) {
    const qint32 bill = billOf(1, 100);
    FrmSalCounterTP& w = open(1);
    searchAnswers(bill);
    w.CmdSearch->click();
    EXPECT_EQ(w.lngTrnId, bill);
    EXPECT_TRUE(w.blnDisplayed);
    // Cancelling must neither clear the bill on show nor unlock it.
    searchAnswers(0);
    w.CmdSearch->click();
    EXPECT_EQ(w.lngTrnId, bill);
    EXPECT_EQ(w.TxtDocNo->text(), "1");
    EXPECT_FALSE(w.CmdsavePrint->isEnabled());  // still locked

    FrmSalCounterTP& fresh = open(1);
    // The responder still cancels, but this window has no bill to return to, so it starts a new
    // one, with nothing to edit, delete or print.
    fresh.CmdSearch->click();
    EXPECT_EQ(fresh.lngTrnId, 0);
    EXPECT_TRUE(fresh.blnNew);
    for (QPushButton* button : {fresh.CmdEdit, fresh.CmdDelete, fresh.CmdPrint})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

// The bar over the grid follows a saved bill's lines as they come in.
TEST_F(CounterDisplay, TheBarFollowsTheLinesOfTheBillShown) {
    const qint32 bill = addBill(135, "A", ++lastNo, QDate(2024, 6, 15), 1200);
    // Twelve lines let the bar take at least twelve different positions, with its maximum equal to
    // the line count.
    for (int srNo = 1; srNo <= 12; ++srNo) addLine(bill, srNo, 501, 1, 100);
    FrmSalCounterTP& w = open(1);
    // The recorder has to be attached before the search, because the bar is hidden again once the
    // bill is loaded.
    testing_support::BarSteps steps(w.pg);
    searchAnswers(bill);
    w.CmdSearch->click();
    ASSERT_EQ(w.lngTrnId, bill);
    EXPECT_EQ(w.Fg->TextMatrix(12, sales::colPrdName), "Soap");
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(w.pg->maximum(), 12);
    EXPECT_TRUE(w.pg->isHidden());
    // It lay over the name of the first line.
    const QRect name = w.Fg->visualRect(w.Fg->model()->index(0, sales::colPrdName));
    // The two positions belong to different parents, so both are mapped to the window before they
    // are compared. The model counts lines from 0, while TextMatrix has the first line at row 1.
    EXPECT_EQ(w.pg->mapTo(&w, QPoint(0, 0)), w.Fg->viewport()->mapTo(&w, name.topLeft()));
}

TEST_F(CounterDisplay, EditAsksThePasswordEveryTimeEvenWithTheButtonHidden) {
    // This option hides the edit button; F2 must still lead to the same password prompt.
    openCompany(QString(), options({{27, '1'}}));
    bool passwordSet = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &passwordSet));
    addProduct(501, "Soap");
    const qint32 bill = billOf(1, 100);
    FrmSalCounterTP& w = open(1);
    w.DispDoc(bill);
    EXPECT_TRUE(w.CmdEdit->isHidden());
    password = "wrong";
    // The wrong password raises a message, so its answer is queued before the key is pressed.
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.TxtParty, Qt::Key_F2);
    EXPECT_EQ(boxes.last().prompt, "Sorry your passward for Edit / Delete is not correct!");
    EXPECT_FALSE(w.blnEdit);
    password = "right";
    QTest::keyClick(w.TxtParty, Qt::Key_F2);
    // One prompt for each attempt.
    EXPECT_EQ(passwordAsked, 2);
    EXPECT_TRUE(w.blnEdit);
    // An edited bill is not a new one: saving is open again, while searching is blocked until the
    // edit ends.
    EXPECT_FALSE(w.blnNew);
    EXPECT_TRUE(w.CmdsavePrint->isEnabled());
    EXPECT_FALSE(w.CmdSearch->isEnabled());
    EXPECT_TRUE(w.txtAmtRec->isEnabled());
}

TEST_F(CounterDisplay, ADrillDownOpensTheCounterKindShowingItsBill) {
    for (int docId : {141, 142, 82, 196}) {
        // Follows the kind there and back: the drill-down gives the window's opening mode, and
        // ModeOfDecide must turn that into the same kind. The account and stock drill-downs have
        // to agree on the mode.
        const core::DrillTarget target = core::AccountDocTargetOf(docId);
        EXPECT_EQ(target.kind, core::DrillTarget::NewScreen) << docId;
        EXPECT_EQ(target.name, "FrmSalCounterTP");
        EXPECT_EQ(sales::ModeOfDecide(target.intDecide).docId, docId);
        EXPECT_EQ(core::StockDocTargetOf(docId).intDecide, target.intDecide);
    }
    const qint32 bill = billOf(1, 100);
    // The id must be in the context before the window opens. The window shows that bill and sets
    // the id back to 0, so the next one opened doesn't show it again.
    core::ctx().lngShowTrnId = bill;
    FrmSalCounterTP& w = open(1);
    EXPECT_EQ(w.lngTrnId, bill);
    EXPECT_TRUE(w.blnDisplayed);
    EXPECT_EQ(core::ctx().lngShowTrnId, 0);
    EXPECT_EQ(w.lblRoundNet->text(), "100.00");
}

}  // namespace
