// The counter window's save buttons: the payment dialog of a cash bill, the
// bill saved from the screen and the screen cleared, and a failed save that
// leaves the bill as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include "core/balance_engine.h"
#include "core/connections.h"
#include "core/posting_balance.h"
#include "counter_fixture.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/account_records.h"
#include "platform/ui/flexgrid.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmPayMode.h"
#include "support/box_recorder.h"
#include "support/file_modes.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace {

using namespace counter_testing;
using sales::counter::frmPayMode;
using sales::counter::FrmSalCounterTP;

class CounterSave : public OneCounterWindow {
  protected:
    void SetUp() override {
        OneCounterWindow::SetUp();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        soap = companies.addProduct(newId, "Soap", "S1");
    }
    void TearDown() override {
        frmPayMode::setResponder({});
        account_masters::FrmBilAdjDoc::setResponder({});
        OneCounterWindow::TearDown();
    }
    // One line of soap worth the amount, and the totals after it.
    void putLine(FrmSalCounterTP& w, const QString& amount) { putProductLine(w, soap, amount); }
    // The bill-wise dialog of a party's new bill leaves it on account.
    static void leaveBillsOnAccount() {
        account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
            dialog.ChZero->setChecked(true);
            dialog.CmdSaveClose->click();
        });
    }
    // A credit invoice on a party's account chosen in its Account list.
    FrmSalCounterTP& openCreditInvoice() {
        const qint32 party = companies.addAccount(newId, "Credit Party", 4);
        leaveBillsOnAccount();
        FrmSalCounterTP& w = open(10);
        testing_support::ChooseInList(w.cmbAct, w.cmbAct->findData(party),
                                      testing_support::ChooseBy::Keys);
        EXPECT_EQ(w.document().header.actId, party);
        return w;
    }
    qint64 bills() { return scalar(db::cnYear, "SELECT count(*) FROM SP").toLongLong(); }
    // The connection's file opened again read-only, as a shop's user may
    // meet it; its path, which setWritable gives its mode back.
    static QString reopenReadOnly(const char* cn) {
        const QString path = db::filePath(cn);
        db::close(cn);
        EXPECT_TRUE(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        EXPECT_TRUE(db::open(cn, path));
        return path;
    }
    static bool setWritable(const QString& path) {
        return QFile::setPermissions(
            path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    qint32 soap = 0;
    testing_support::BoxRecorder boxes;
};

TEST_F(CounterSave, ACashBillWithoutItsPaymentIsNotSaved) {
    FrmSalCounterTP& w = open(1);
    putLine(w, "120.00");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdCancel->click(); });
    boxes.answer(platform::vbOK);
    w.CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "You have not entered Mode of Payment!");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(bills(), 0);
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), "120.00");
}

TEST_F(CounterSave, SaveNextSavesTheSplitAndStartsTheNextBill) {
    FrmSalCounterTP& w = open(1);
    putLine(w, "120.00");
    frmPayMode::setResponder([](frmPayMode& d) {
        d.txtCard->setText("20.00");
        d.txtCardNo->setText("4111");
        d.txtCardName->setText("R. Kumar");
        d.cmdSave->click();
    });
    w.CmdSaveNext->click();
    ASSERT_EQ(bills(), 1);
    EXPECT_EQ(
        scalar(db::cnYear, "SELECT PayCash || '/' || PayCard || '/' || CardNo FROM SP").toString(),
        "100.0/20.0/4111");
    EXPECT_EQ(w.lblLstBillNo->text(), "No. 1");
    EXPECT_EQ(w.lblLstBillAmt->text(), "Rs. 120.00");
    EXPECT_EQ(w.TxtDocNo->text(), "2");
    EXPECT_TRUE(w.blnNew);
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), "");
}

// A credit invoice has no payment step.
TEST_F(CounterSave, ACreditInvoiceIsSavedWithoutThePaymentDialog) {
    FrmSalCounterTP& w = openCreditInvoice();
    putLine(w, "300.00");
    frmPayMode::setResponder([](frmPayMode&) { ADD_FAILURE() << "payment dialog opened"; });
    w.CmdSave->click();
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocId || '/' || PayCredit FROM SP").toString(),
              "141/300.0");
}

// The return window hands goods back and the bill window is not activated
// again: F11 asks the net after them, the bill and its return each balance,
// and the return's labels then read as after every save.
TEST_F(CounterSave, GoodsHandedBackWithoutActivationAreTakenOffTheNetAtF11) {
    FrmSalCounterTP& w = open(1);
    putLine(w, "120.00");
    ASSERT_TRUE(db::exec(db::cnWork,
                         "INSERT INTO SPT (SPId, DocPref, DocNo, DocDate, Grp1Id, Act1Id, "
                         "ReturnAmt, TPTName) VALUES (7, 'R', 1, '2024-06-15', 2, 1, 15, '')"));
    ASSERT_TRUE(db::exec(db::cnWork,
                         "INSERT INTO SPDetT (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, "
                         "RetlCode) VALUES (1, 7, 1, ?, 1, 1, 15, '')",
                         {soap}));
    w.setReturnedGoods(7, "15.00");
    EXPECT_EQ(w.labDiff->text(), "105.00");
    w.labDiff->setText("120.00");  // as an earlier activation left it
    QString asked;
    frmPayMode::setResponder([&](frmPayMode& d) {
        asked = d.txtNetAmount->text();
        d.cmdSave->click();
    });
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(asked, "105.00");
    ASSERT_EQ(bills(), 2);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM File1").toInt(), 2);
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT count(*) FROM File1 f WHERE (SELECT sum(CASE l.ActEffect WHEN '1' "
                     "THEN l.Amt ELSE -l.Amt END) FROM File2 l WHERE l.File1Id = f.File1Id) <> "
                     "CASE f.ActEffect WHEN '2' THEN f.DocAmt ELSE -f.DocAmt END")
                  .toInt(),
              0);
    EXPECT_EQ(w.labReturn->text(), "0.0");
    EXPECT_EQ(w.labDiff->text(), "0.0");
    EXPECT_EQ(w.labDiffName->text(), "--");
}

// A posting out of balance (put so on purpose) is refused: one box with the
// two sums, nothing written, the bill still on the screen.
TEST_F(CounterSave, ABillOutOfBalanceStaysOnTheScreen) {
    FrmSalCounterTP& w = open(1);
    putLine(w, "120.00");
    core::SetBeforePostingCheck([](qint32 file1Id) {
        db::exec(db::cnYear, "UPDATE File2 SET Amt = Amt + 15 WHERE File1Id = ?", {file1Id});
    });
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    boxes.answer(platform::vbOK);
    w.CmdSaveNext->click();
    core::SetBeforePostingCheck({});
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "The bill's accounts do not balance; it is not saved.\r\rDebit: 135.00\rCredit: "
              "120.00");
    EXPECT_EQ(bills(), 0);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM File1").toInt(), 0);
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), "120.00");
    EXPECT_TRUE(w.blnNew);
}

// Another counter holds the year file: the bill stays, still being changed.
TEST_F(CounterSave, SaveNextAfterAFailedSaveLeavesTheBillAlone) {
    FrmSalCounterTP& w = openCreditInvoice();
    putLine(w, "300.00");
    w.CmdSave->click();
    ASSERT_EQ(bills(), 1);
    putLine(w, "250.00");
    w.blnNew = false;
    w.blnEdit = true;
    w.lngTrnId = 1;
    QSqlQuery(db::database(db::cnYear)).exec("PRAGMA busy_timeout = 100");
    db::PrivateConnection other(db::filePath(db::cnYear));
    ASSERT_TRUE(db::exec(other.name(), "BEGIN IMMEDIATE"));
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    w.CmdSaveNext->click();
    db::exec(other.name(), "ROLLBACK");
    EXPECT_EQ(boxes.last().prompt, "This bill is not saved.");
    EXPECT_FALSE(w.blnNew);
    EXPECT_TRUE(w.blnEdit);
    EXPECT_EQ(w.lngTrnId, 1);
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), "250.00");
    EXPECT_EQ(scalar(db::cnYear, "SELECT PayCredit FROM SP").toDouble(), 300);
}

// The year file was met read-only: the box names it with its -wal and -shm,
// which SQLite made read-only with it; once the data file alone is set
// writable, the same bill saves.
TEST_F(CounterSave, ABillRefusedByAReadOnlyYearFileSavesOnceTheFileIsWritable) {
    const testing_support::FileModesHold modes;
    if (!modes.holds()) GTEST_SKIP() << "file modes do not hold for this test";
    const QString year = reopenReadOnly(db::cnYear);
    FrmSalCounterTP& w = openCreditInvoice();
    putLine(w, "300.00");
    boxes.answer(platform::vbOK).answer(platform::vbOK);

    w.CmdSave->click();

    ASSERT_EQ(bills(), 0);
    const QString names = QStringList{year, year + "-wal", year + "-shm"}.join(", ");
    bool named = false;
    for (const auto& box : boxes.boxes()) named = named || box.prompt.contains(names);
    EXPECT_TRUE(named) << boxes.last().prompt.toStdString();
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), "300.00");

    ASSERT_TRUE(setWritable(year));
    w.CmdSave->click();
    EXPECT_EQ(bills(), 1);
}

// The bill's prescription link waits for a contacts file met read-only:
// the box that tells it keeps its own words and says that the bill is saved
// and what waits, so that nobody keys the bill again.
TEST_F(CounterSave, ABillWhoseLinkMustWaitIsToldSaved) {
    const testing_support::FileModesHold modes;
    if (!modes.holds()) GTEST_SKIP() << "file modes do not hold for this test";
    ASSERT_TRUE(
        db::exec(db::cnCnt, "INSERT INTO CNTOpti (CNTOptiId, CNTId, SPId) VALUES (3, 9, 0)"));
    const QString contacts = reopenReadOnly(db::cnCnt);
    FrmSalCounterTP& w = openCreditInvoice();
    putLine(w, "300.00");
    w.lngPubOptiId = 3;
    boxes.answer(platform::vbOK);

    w.CmdSave->click();

    EXPECT_EQ(bills(), 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    const QString told = boxes.last().prompt;
    EXPECT_TRUE(told.startsWith("Saving 8 The data file is read-only.\nRead-only: " + contacts))
        << told.toStdString();
    EXPECT_FALSE(told.contains("nothing could be saved")) << told.toStdString();
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_TRUE(
        told.contains("\r\rThe document is saved. Waiting to be written at its next save "
                      "or the next opening of the year: the prescription's link to it."))
        << told.toStdString();
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM PendWrite").toInt(), 1);
    EXPECT_TRUE(setWritable(contacts));
}

// A prescription linked to a first bill while the contacts file is
// read-only, then to a second bill once it can be written: the link kept
// for the first bill is not put back at the next opening of the year, and
// the log says that it was dropped.
TEST_F(CounterSave, ALinkKeptForAnEarlierBillDoesNotUndoALaterOne) {
    const testing_support::FileModesHold modes;
    if (!modes.holds()) GTEST_SKIP() << "file modes do not hold for this test";
    ASSERT_TRUE(
        db::exec(db::cnCnt, "INSERT INTO CNTOpti (CNTOptiId, CNTId, SPId) VALUES (3, 9, 0)"));
    const QString contacts = reopenReadOnly(db::cnCnt);
    FrmSalCounterTP& first = openCreditInvoice();
    putLine(first, "300.00");
    first.lngPubOptiId = 3;
    boxes.answer(platform::vbOK);
    first.CmdSave->click();
    ASSERT_EQ(bills(), 1);
    ASSERT_EQ(scalar(db::cnYear, "SELECT count(*) FROM PendWrite").toInt(), 1);
    ASSERT_TRUE(setWritable(contacts));

    FrmSalCounterTP& second = openCreditInvoice();
    putLine(second, "200.00");
    second.lngPubOptiId = 3;
    second.CmdSave->click();
    ASSERT_EQ(bills(), 2);
    const int later = scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt();
    ASSERT_EQ(scalar(db::cnCnt, "SELECT SPId FROM CNTOpti WHERE CNTOptiId = 3").toInt(), later);

    window.reset();
    core::CloseAll();
    ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));

    EXPECT_EQ(scalar(db::cnCnt, "SELECT SPId FROM CNTOpti WHERE CNTOptiId = 3").toInt(), later);
    EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM PendWrite").toInt(), 0);
    QFile log(folder.file("orvane24.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains(
        "A write kept for SP 1 was dropped, as a later save has written its row since: the "
        "prescription's link to it."));
}

// Goods brought back are posted for a customer only: for anyone else
// nothing is saved and the bill stays as it is.
TEST_F(CounterSave, GoodsBroughtBackByANonCustomerSaveNothing) {
    FrmSalCounterTP& w = open(10);
    putLine(w, "300.00");
    ASSERT_TRUE(db::exec(db::cnWork,
                         "INSERT INTO SPT (SPId, DocPref, DocNo, DocDate, ReturnAmt) VALUES (7, "
                         "'R', 1, '2024-06-15', 50)"));
    w.lngRFSId = 7;
    w.IsVisitedChild = true;
    w.CmbParty->setCurrentIndex(-1);
    w.CmbParty->setEditText("Nobody Known");
    bool masterOffered = false;
    sales::counter::FrmCNTMst::setResponder([&](sales::counter::FrmCNTMst& m) {
        masterOffered = true;
        m.cmdClose->click();
    });
    boxes.answer(platform::vbOK);
    w.CmdSave->click();
    sales::counter::FrmCNTMst::setResponder({});
    EXPECT_TRUE(masterOffered);
    EXPECT_EQ(boxes.last().prompt, "The selected party name not found in customer data.");
    EXPECT_EQ(boxes.last().title, "INformative message");
    EXPECT_EQ(bills(), 0);
    EXPECT_EQ(w.lngRFSId, 7);
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), "300.00");
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SPT").toInt(), 1);
}

}  // namespace

namespace {

// A bill on credit: the payment opens on the balance, the limit read is the
// chosen account's own; the walk-in bill after it carries no party of it.
TEST_F(CounterSave, ACreditBillLeavesNoPartyToTheNextBill) {
    const qint32 party = companies.addAccount(newId, "Ramesh Traders", 4);
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO ActLimit (ActLimitId, NewId, ActLimitDr, ActId) VALUES (1, "
                         "?, 20000, ?)",
                         {newId, party}));
    account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
        dialog.ChZero->setChecked(true);
        dialog.CmdSaveClose->click();
    });
    FrmSalCounterTP& w = open(1);
    putLine(w, "120.00");
    w.optCredit->click();
    frmPayMode::setResponder([party](frmPayMode& d) {
        EXPECT_EQ(d.txtBalance->text().toDouble(), 120);
        EXPECT_EQ(d.txtCash->text().toDouble(), 0);
        d.cmbAct->setCurrentIndex(d.cmbAct->findData(party));
        d.cmdSave->click();
    });
    w.CmdSaveNext->click();
    ASSERT_EQ(bills(), 1);
    putLine(w, "50.00");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSaveNext->click();
    account_masters::FrmBilAdjDoc::setResponder({});
    ASSERT_EQ(bills(), 2);
    EXPECT_EQ(scalar(db::cnYear, "SELECT PartyId FROM SF1 ORDER BY SF1Id").toInt(), party);
    EXPECT_EQ(scalar(db::cnYear, "SELECT PartyId FROM SF1 ORDER BY SF1Id DESC").toInt(), 1);
}

class CounterCredit : public CounterSave {
  protected:
    // Ravi Stores, a customer with his own account and a limit of 20000.
    void SetUp() override {
        CounterSave::SetUp();
        ravi = companies.addAccount(newId, "Ravi Stores", 4);
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO ActLimit (ActLimitId, NewId, ActLimitDr, ActId) VALUES "
                             "(1, ?, 20000, ?)",
                             {newId, ravi}));
        ASSERT_TRUE(db::exec(db::cnCnt,
                             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, "
                             "ActId) VALUES (30, ?, 'RS1', 'Ravi', '', 'Stores', ?)",
                             {newId, ravi}));
        leaveBillsOnAccount();
    }
    // What Ravi owes after the bill: the posting's credit line on his
    // account, his ledger's balance and his bill-wise outstanding.
    void expectRaviOwes(double amount) {
        EXPECT_EQ(scalar(db::cnYear, "SELECT ActId FROM File2 WHERE ChqNo = '14'").toInt(), ravi);
        EXPECT_DOUBLE_EQ(
            scalar(db::cnYear, "SELECT sum(Amt) FROM File2 WHERE ChqNo = '14'").toDouble(), amount);
        EXPECT_DOUBLE_EQ(core::GetActBal(ravi, QDate(2024, 6, 15), "Cl", db::cnYear, db::cnMst,
                                         newId, oldId, "1"),
                         amount);
        EXPECT_DOUBLE_EQ(
            scalar(db::cnYear, "SELECT sum(DocAmt) FROM AgA1 WHERE ActId = ?", {ravi}).toDouble(),
            amount);
    }
    qint32 ravi = 0;
};

// A customer chosen in the list, with the mouse or with the keys, is the
// bill's party at once: his code, account and the bill's title show him,
// the payment offers his account (whose limit is no question for 120), and
// what he leaves on credit is in his ledger and his outstanding.
TEST_F(CounterCredit, ACustomerChosenInTheListOwesHisCreditInHisLedger) {
    for (const auto by : {testing_support::ChooseBy::Mouse, testing_support::ChooseBy::Keys}) {
        SCOPED_TRACE(by == testing_support::ChooseBy::Mouse ? "mouse" : "keys");
        ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM File2"));
        ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM File1"));
        ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM AgA1"));
        FrmSalCounterTP& w = open(1);
        QApplication::setActiveWindow(&w);
        testing_support::ChooseInList(w.CmbParty, w.CmbParty->findData(30), by);
        EXPECT_EQ(w.TxtParty->text(), "RS1");
        EXPECT_EQ(w.windowTitle(), "Bill of Ravi Stores");
        EXPECT_EQ(w.lblAct->text(), "Ravi Stores (0.00 Dr)");

        putLine(w, "120.00");
        w.optCredit->click();
        qint32 offered = -1;
        frmPayMode::setResponder([&offered](frmPayMode& d) {
            offered = d.cmbAct->currentData().toInt();
            d.cmdSave->click();
        });
        w.CmdSave->click();
        EXPECT_EQ(offered, ravi);
        expectRaviOwes(120);
    }
}

// A credit invoice whose customer is given by his code takes his account:
// the Account box shows it with its credit days, and the invoice is his.
TEST_F(CounterCredit, ACreditInvoiceForATypedCustomerCodeIsInHisLedger) {
    FrmSalCounterTP& w = open(10);
    QApplication::setActiveWindow(&w);
    w.TxtParty->setFocus();
    w.TxtParty->clear();
    testing_support::TypeAtScannerSpeed("rs1");
    testing_support::PressKey(Qt::Key_Return);
    EXPECT_EQ(w.cmbAct->currentData().toInt(), ravi);
    EXPECT_EQ(w.cmbAct->currentText(), "Ravi Stores");
    EXPECT_EQ(w.lblAct->text(), "Account Balance : 0.00");

    putLine(w, "300.00");
    w.CmdSave->click();
    EXPECT_EQ(scalar(db::cnYear, "SELECT Act1Id FROM SP").toInt(), ravi);
    expectRaviOwes(300);
}

// A credit part with no account behind it is refused with a box that says
// what to choose, and nothing of the bill is saved: a cash bill left on
// credit to the walk-in customer, a credit invoice and a sales return with
// no account chosen.
TEST_F(CounterSave, ACreditPartWithoutAnAccountIsRefusedAndNothingIsSaved) {
    struct Case {
        int intDecide;
        bool onCredit;  // the payment then asks whether to pass the limit of no account
    };
    for (const Case c : {Case{1, true}, Case{10, false}, Case{2, false}}) {
        SCOPED_TRACE(c.intDecide);
        FrmSalCounterTP& w = open(c.intDecide);
        putLine(w, "120.00");
        if (c.onCredit) w.optCredit->click();
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
        if (c.onCredit) boxes.answer(platform::vbYes);
        boxes.answer(platform::vbOK);
        w.CmdSave->click();
        EXPECT_TRUE(boxes.last().prompt.contains("Please select the party's account."))
            << boxes.last().prompt.toStdString();
        EXPECT_EQ(bills(), 0);
        EXPECT_EQ(scalar(db::cnYear, "SELECT count(*) FROM File2").toInt(), 0);
        EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), "120.00");
        boxes.clear();
    }
}

// A credit invoice keyed for an account that is deleted in the Account
// Master before the bill is saved: refused with its box, nothing of the
// bill written, the bill still on the screen.
TEST_F(CounterSave, ACreditInvoiceForAnAccountDeletedMeanwhileIsRefused) {
    FrmSalCounterTP& w = openCreditInvoice();
    putLine(w, "300.00");
    ASSERT_TRUE(account_masters::DeleteAccount(w.document().header.actId, 0).result);
    boxes.answer(platform::vbOK);

    w.CmdSave->click();

    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "The bill posts 300.00 to an account that no longer exists; it is not saved.\r\r"
              "Please select the party's account.");
    EXPECT_EQ(boxes.last().title, "Information message");
    for (const char* table : {"SP", "SPDet", "File1", "File2", "AgA1"})
        EXPECT_EQ(scalar(db::cnYear, QString("SELECT count(*) FROM %1").arg(table)).toInt(), 0)
            << table;
    EXPECT_EQ(w.Fg->TextMatrix(1, sales::colAmount), "300.00");
}

}  // namespace

namespace {

// On a company without bills, the bill just saved is the previous bill that
// Alt+F5 prints.
TEST_F(CounterSave, AltF5PrintsTheBillJustSaved) {
    ASSERT_TRUE(db::exec(db::cnSet, "DELETE FROM PrnFrmt WHERE OldId = 2"));  // no format chosen
    FrmSalCounterTP& w = open(1);
    putLine(w, "120.00");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSaveNext->click();
    ASSERT_EQ(bills(), 1);
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.txtBarCode, Qt::Key_F5, Qt::AltModifier);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Either selected printing format is not valid"));
}

}  // namespace
