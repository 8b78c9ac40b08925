/*
 * Tries the replacing of one product or account by another and the setting of sale rates to the
 * MRP, first by calling the utilities functions, then through the frmDataMng screen. Rows are
 * written into the company's files, the replacement runs, and the ids are read back from the
 * tables concerned. On the screen, leaving a code or name field looks the entry up, and the
 * product's id is kept in the tag of its code field. Answers for message boxes are queued in boxes
 * before the key or click that raises them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/ui/tags.h"
#include "recalc_fixture.h"
#include "support/typing.h"
#include "utilities/data_management.h"
#include "utilities/ui/frmDataMng.h"

namespace {

namespace db = platform::db;
using recalc_test::Doc;
using recalc_test::Line;
using recalc_test::RecalcFixture;
using testing_support::CompanyFixture;

// The two accounts are in different groups, 4 and 19, so a replacement that moves the account but
// leaves its group behind is noticed.
class DataManagement : public RecalcFixture {
  protected:
    void SetUp() override {
        RecalcFixture::SetUp();
        linen = companies.addProduct(newId, "LINEN SHIRT", "LS1");
        ravi = companies.addAccount(newId, "RAVI TEXTILES", 4);
        raviLtd = companies.addAccount(newId, "RAVI TEXTILES PVT LTD", 19);
        // Gives the account the code RT, which the screen tests type into the account code fields.
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = 'RT' where ActId = ?", {ravi});
    }

    // A sales bill and a purchase of COTTON SHIRT, its opening stock and a
    // product entry line.
    void addProductRows() {
        // Kinds 7 and 8 differ so that a replacement limited to sales can be told from one of all
        // transactions; the two ids are kept for the checks.
        Doc sale;
        sale.docId = 7;
        sale.lines = {{100, 1}};
        saleId = addDoc(sale);
        Doc purchase;
        purchase.docId = 8;
        purchase.docPref = "PB";
        purchase.lines = {{80, 1}};
        purchaseId = addDoc(purchase);
        yearExec("Insert into OpStk (OpStkId, NewId, OldId, PrdId, Qty) values (1, ?, ?, ?, 5)",
                 {newId, oldId, prdId});
        yearExec("Insert into PrdEnt (PrdEntId, PrdId, NewId) values (1, ?, ?)", {prdId, newId});
    }

    qint32 linePrd(qint32 spId) {
        return year("Select PrdId from SPDet where SPId = ?", {spId}).toInt();
    }
    // SF2 rows hang on an SF1 row and not on the document itself, so the SF1 id is looked up
    // first. The query takes the first row, enough for documents of one line.
    qint32 stockPrd(qint32 spId) {
        return year("Select PrdId from SF2 where SF1Id = ?", {sf1Of(spId)}).toInt();
    }

    qint32 linen = 0, ravi = 0, raviLtd = 0, saleId = 0, purchaseId = 0;
};

TEST_F(DataManagement, ProductReplacedInAllTransactions) {
    addProductRows();
    ASSERT_TRUE(utilities::ReplaceProduct(prdId, linen, utilities::ProductScope::AllTransactions));
    for (qint32 sp : {saleId, purchaseId}) {
        EXPECT_EQ(linePrd(sp), linen);
        EXPECT_EQ(stockPrd(sp), linen);
    }
    EXPECT_EQ(year("Select PrdId from OpStk").toInt(), linen);
    EXPECT_EQ(year("Select PrdId from PrdEnt").toInt(), linen);
}

TEST_F(DataManagement, ProductReplacedInSalesInvoicesOnly) {
    addProductRows();
    ASSERT_TRUE(utilities::ReplaceProduct(prdId, linen, utilities::ProductScope::SalesInvoices));
    EXPECT_EQ(linePrd(saleId), linen);
    EXPECT_EQ(stockPrd(saleId), linen);
    EXPECT_EQ(linePrd(purchaseId), prdId);
    EXPECT_EQ(stockPrd(purchaseId), prdId);
    EXPECT_EQ(year("Select PrdId from OpStk").toInt(), prdId);
    EXPECT_EQ(year("Select PrdId from PrdEnt").toInt(), prdId);
}

// The trade bill names the account as its own and as CNTId, and both change. On the counter bill
// only CNTId is set to it, and there it stays. Wherever a group is stored beside the account, it
// must turn from 4 to 19 along with it.
TEST_F(DataManagement, AccountReplacedEverywhereButACounterCustomer) {
    Doc trade;
    trade.docId = 7;
    trade.actId = ravi;
    trade.lines = {{100, 1}};
    trade.header = {{"Grp1Id", 4}, {"CNTId", ravi}};
    trade.docAmt = 100;
    trade.postings = {{"", ravi, 4, "1", 100}};
    const qint32 tradeId = addDoc(trade);
    Doc counter;
    counter.lines = {{50, 1}};
    counter.header = {{"CNTId", ravi}};
    const qint32 counterId = addDoc(counter);
    // Without a where clause this reaches the stock rows of both bills, hence the count of 2
    // further down, the counter bill's included.
    yearExec("Update SF1 set PartyId = ?", {ravi});
    yearExec(
        "Insert into OpBal (OpBalId, NewId, OldId, ActId, ActGrpId, OpAmt) values (1, ?, ?, "
        "?, 4, 10)",
        {newId, oldId, ravi});
    yearExec(
        "Insert into AgA1 (AgA1Id, NewId, OldId, ActId, GrpId, DocAmt) values (1, ?, ?, ?, 4, "
        "100)",
        {newId, oldId, ravi});
    yearExec(
        "Insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, ActId, GrpId, AdjAmt) values (1, 1, "
        "?, ?, ?, 4, 40)",
        {newId, oldId, ravi});
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, ActId) values (1, ?, "
                         "?, ?)",
                         {newId, prdId, ravi}));

    ASSERT_TRUE(utilities::ReplaceAccount(ravi, raviLtd));
    // arg fills both places marked %1, so with an id of 40 the expected text would be 40/19/40.
    EXPECT_EQ(
        year("Select Act1Id || '/' || Grp1Id || '/' || CNTId from SP where SPId = ?", {tradeId})
            .toString(),
        QString("%1/19/%1").arg(raviLtd));
    EXPECT_EQ(year("Select CNTId from SP where SPId = ?", {counterId}).toInt(), ravi);
    EXPECT_EQ(year("Select count(*) from SF1 where PartyId = ?", {raviLtd}).toInt(), 2);
    EXPECT_EQ(year("Select ActId || '/' || ActGrpId from OpBal").toString(),
              QString("%1/19").arg(raviLtd));
    EXPECT_EQ(year("Select ActId || '/' || GrpId from File2").toString(),
              QString("%1/19").arg(raviLtd));
    EXPECT_EQ(year("Select ActId || '/' || GrpId from AgA1").toString(),
              QString("%1/19").arg(raviLtd));
    EXPECT_EQ(year("Select ActId || '/' || GrpId from AgA2").toString(),
              QString("%1/19").arg(raviLtd));
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select ActId from PrtyWRate").toInt(), raviLtd);
}

// Replacing an entry by itself would only rewrite its rows (an account's
// group in every document): refused, nothing written.
TEST_F(DataManagement, AnEntryIsNotReplacedByItself) {
    addProductRows();
    Doc trade;
    trade.docId = 7;
    trade.actId = ravi;
    trade.lines = {{100, 1}};
    // 99 is not the account's group: had the refused call still rewritten the document, the group
    // would read 4.
    trade.header = {{"Grp1Id", 99}};
    addDoc(trade);
    const db::Result account = utilities::ReplaceAccount(ravi, ravi);
    EXPECT_FALSE(account);
    EXPECT_EQ(account.error().description, "An account cannot be replaced by itself.");
    EXPECT_EQ(year("Select Grp1Id from SP where Act1Id = ?", {ravi}).toInt(), 99);
    const db::Result product =
        utilities::ReplaceProduct(prdId, prdId, utilities::ProductScope::AllTransactions);
    EXPECT_FALSE(product);
    EXPECT_EQ(product.error().description, "A product cannot be replaced by itself.");
}

// With PrdEnt gone, one statement of the pass must fail. The sales line and the opening stock
// still hold the old product afterwards, so nothing the pass wrote to them is kept.
TEST_F(DataManagement, AFailingReplacementLeavesTheFileAsItWas) {
    addProductRows();
    yearExec("Drop table PrdEnt");
    EXPECT_FALSE(utilities::ReplaceProduct(prdId, linen, utilities::ProductScope::AllTransactions));
    EXPECT_EQ(linePrd(saleId), prdId);
    EXPECT_EQ(year("Select PrdId from OpStk").toInt(), prdId);
}

// The two files get separate figures: the bill line goes from 100 to 110, the code row from 100 to
// its own MRPRate of 120.
TEST_F(DataManagement, SaleRatesSetToTheMRP) {
    Doc sale;
    sale.lines = {{100, 1}};
    addDoc(sale);
    ASSERT_TRUE(db::exec(db::cnCD,
                         "Insert into CDMst (CDId, NewId, PrdId, RetlCode, MRPRate, SalRate) "
                         "values (1, ?, ?, 'A1', 120, 100)",
                         {newId, prdId}));
    ASSERT_TRUE(utilities::SetSaleRateToMRP());
    EXPECT_DOUBLE_EQ(year("Select ExRate from SPDet").toDouble(), 110);
    EXPECT_DOUBLE_EQ(core::GetScalar(db::cnCD, "Select SalRate from CDMst").toDouble(), 120);
}

class DataManagementScreen : public DataManagement {
  protected:
    // A field is looked up when it loses the focus, so it must have the focus before Tab is sent.
    void leave(QWidget* control) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Tab);
    }
};

TEST_F(DataManagementScreen, ChecksAndLookUps) {
    auto screen = std::make_unique<utilities::ui::frmDataMng>();
    screen->show();
    screen->activateWindow();
    // The look-ups below depend on the focus moving from field to field, which needs an active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    EXPECT_EQ(screen->cmbTrn->currentText(), "All transacations");
    EXPECT_FALSE(screen->txtPrdCode1->isEnabled());

    screen->chPrd->click();
    ASSERT_TRUE(screen->txtPrdCode1->isEnabled());
    boxes.answer(platform::vbOK);
    screen->cmdReplace->click();
    EXPECT_EQ(boxes.last().prompt, "Enter Product 1.");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    // An apostrophe cannot be typed.
    screen->txtPrdCode1->setFocus();
    QTest::keyClicks(screen->txtPrdCode1, "CS'1");
    EXPECT_EQ(screen->txtPrdCode1->text(), "CS1");
    // The CS1 left in the field is the code of COTTON SHIRT, so Tab puts that product's id in the
    // tag and its name in the list box.
    QTest::keyClick(screen->txtPrdCode1, Qt::Key_Tab);
    EXPECT_EQ(platform::Tag(screen->txtPrdCode1).toInt(), prdId);
    EXPECT_EQ(screen->cmbPrd1->currentText(), "COTTON SHIRT");

    screen->txtPrdCode2->setFocus();
    QTest::keyClicks(screen->txtPrdCode2, "XX");
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->txtPrdCode2, Qt::Key_Tab);
    EXPECT_EQ(boxes.last().prompt, "There is no Product with this Code.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    screen->txtPrdCode2->clear();

    // Emptying only the code keeps the choice; emptying the name clears it.
    screen->txtPrdCode1->clear();
    leave(screen->txtPrdCode1);
    EXPECT_EQ(platform::Tag(screen->txtPrdCode1).toInt(), prdId);
    screen->cmbPrd1->setEditText(QString());
    leave(screen->cmbPrd1);
    EXPECT_TRUE(platform::Tag(screen->txtPrdCode1).isEmpty());

    screen->chPrd->click();
    screen->chAct->click();
    screen->txtActCode1->setFocus();
    QTest::keyClicks(screen->txtActCode1, "ZZ");
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->txtActCode1, Qt::Key_Tab);
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this code.");
    screen->txtActCode1->clear();
    screen->cmbAct1->setFocus();
    // The text is set without choosing from the list, so the name has to be searched for when the
    // box is left.
    screen->cmbAct1->setEditText("NOBODY");
    boxes.answer(platform::vbOK);
    QTest::keyClick(screen->cmbAct1, Qt::Key_Tab);
    EXPECT_EQ(boxes.last().prompt, "There is no Account with this name!");
    EXPECT_EQ(boxes.last().title, "Search message");
    // Style is a sum of flags, so it is masked first. Comparing with the whole of vbExclamation
    // matters if that has more than one bit: in Visual Basic it is 48, and the question icon's 32
    // alone would pass a test for non-zero.
    EXPECT_EQ(boxes.last().style & platform::vbExclamation, platform::vbExclamation);
}

TEST_F(DataManagementScreen, ReplacesAndTells) {
    addProductRows();
    auto screen = std::make_unique<utilities::ui::frmDataMng>();
    screen->show();
    screen->chPrd->click();
    // The ids are set in the tags directly, with no typing or look-up; Replace works from the
    // tags, and the texts of the lists go into its message.
    platform::SetTag(screen->txtPrdCode1, QString::number(prdId));
    screen->cmbPrd1->setEditText("COTTON SHIRT");
    platform::SetTag(screen->txtPrdCode2, QString::number(linen));
    screen->cmbPrd2->setEditText("LINEN SHIRT");
    screen->chkMRPUpdate->setChecked(true);
    boxes.answer(platform::vbOK);
    screen->cmdReplace->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Replaced 'COTTON SHIRT' by 'LINEN SHIRT'");
    EXPECT_EQ(boxes.last().title, "Product Replace Message");
    EXPECT_EQ(linePrd(saleId), linen);
    EXPECT_DOUBLE_EQ(year("Select ExRate from SPDet where SPId = ?", {saleId}).toDouble(), 110);
}

// Of two accounts whose names read alike (one saved before names were
// trimmed), the one chosen in the list is the one put in, whether Replace
// is clicked or pressed with Alt+R while the list holds the focus.
TEST_F(DataManagementScreen, TheAccountChosenOfTwoAlikeIsPutIn) {
    companies.addAccount(newId, "MEHTA AGENCIES", 4);
    // The second name differs from the first only by the blank at its end, so it is the id that
    // tells whether the right account was put in.
    const qint32 blank = companies.addAccount(newId, "MEHTA AGENCIES ", 4);
    Doc trade;
    trade.docId = 7;
    trade.actId = ravi;
    trade.lines = {{100, 1}};
    trade.docAmt = 100;
    trade.postings = {{"", ravi, 4, "1", 100}};
    addDoc(trade);
    for (const bool altR : {false, true}) {
        SCOPED_TRACE(altR ? "Alt+R" : "clicked");
        // The first round has already moved the posting to the other account, so it is set back
        // for the second.
        yearExec("Update File2 set ActId = ?", {ravi});
        auto screen = std::make_unique<utilities::ui::frmDataMng>();
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->chAct->click();
        screen->txtActCode1->setFocus();
        QTest::keyClicks(screen->txtActCode1, "RT");
        QTest::keyClick(screen->txtActCode1, Qt::Key_Tab);
        // Found by id, since a search by text could stop at the account of the like name.
        testing_support::ChooseInList(screen->cmbAct2, screen->cmbAct2->findData(blank),
                                      testing_support::ChooseBy::Mouse);
        boxes.answer(platform::vbOK);
        if (altR) {
            // Alt+R has to work while the focus is in the list, with no Tab having left it first.
            // The wait below ends as soon as a box has used the queued answer.
            screen->cmbAct2->setFocus();
            testing_support::PressKey(Qt::Key_R, Qt::AltModifier);
            (void)QTest::qWaitFor([&] { return boxes.remaining() == 0; }, 2000);
        } else {
            QTest::mouseClick(screen->cmdReplace, Qt::LeftButton);
        }
        ASSERT_EQ(boxes.remaining(), 0);
        EXPECT_EQ(boxes.last().prompt, "Replaced 'RAVI TEXTILES' by 'MEHTA AGENCIES '");
        EXPECT_EQ(year("Select ActId from File2").toInt(), blank);
    }
}

// The account of box 1 chosen again in box 2, by the list or by its code
// with Replace pressed by its key, is refused with a box, nothing written.
TEST_F(DataManagementScreen, AnAccountReplacedByItselfIsRefused) {
    Doc trade;
    trade.docId = 7;
    trade.actId = ravi;
    trade.lines = {{100, 1}};
    trade.docAmt = 100;
    trade.postings = {{"", ravi, 4, "1", 100}};
    addDoc(trade);
    // The account's own group is 4, so a 99 that survives shows that nothing was rewritten.
    yearExec("Update File2 set GrpId = 99");
    for (const bool byCode : {false, true}) {
        SCOPED_TRACE(byCode ? "code and Alt+R" : "list and click");
        auto screen = std::make_unique<utilities::ui::frmDataMng>();
        screen->show();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->chAct->click();
        screen->txtActCode1->setFocus();
        QTest::keyClicks(screen->txtActCode1, "RT");
        QTest::keyClick(screen->txtActCode1, Qt::Key_Tab);
        boxes.answer(platform::vbOK);
        if (byCode) {
            screen->txtActCode2->setFocus();
            QTest::keyClicks(screen->txtActCode2, "RT");
            // No Tab follows the code, so RT has to be looked up as part of the Alt+R press
            // itself.
            testing_support::PressKey(Qt::Key_R, Qt::AltModifier);
            (void)QTest::qWaitFor([&] { return boxes.remaining() == 0; }, 2000);
        } else {
            testing_support::ChooseInList(screen->cmbAct2, screen->cmbAct2->findData(ravi),
                                          testing_support::ChooseBy::Mouse);
            QTest::mouseClick(screen->cmdReplace, Qt::LeftButton);
        }
        ASSERT_EQ(boxes.remaining(), 0);
        EXPECT_EQ(boxes.last().prompt, "An account cannot be replaced by itself.");
        EXPECT_EQ(boxes.last().title, "Validation Message");
        EXPECT_EQ(year("Select GrpId from File2").toInt(), 99);
        // Emptied so that the second round cannot pass on the box of the first.
        boxes.clear();
    }
}

TEST_F(DataManagementScreen, RefusesWhileAnotherProgramHoldsTheFolder) {
    addProductRows();
    // This program holds its own lock, and the second lock file in the same folder stands for
    // another program at work. tryLock(0) takes it at once or fails, without waiting.
    ASSERT_TRUE(platform::files::HoldProgramLock());
    QLockFile other(folder.file("other.running.lock"));
    ASSERT_TRUE(other.tryLock(0));
    auto screen = std::make_unique<utilities::ui::frmDataMng>();
    screen->chkMRPUpdate->setChecked(true);
    boxes.answer(platform::vbOK);
    screen->cmdReplace->click();
    platform::files::ReleaseProgramLock();
    EXPECT_TRUE(boxes.last().prompt.startsWith("Someone else on network is working on same data."));
    EXPECT_DOUBLE_EQ(year("Select ExRate from SPDet where SPId = ?", {saleId}).toDouble(), 100);
}

}  // namespace
