// Every kind of the counter window posts its party line to the party its
// screen shows, whichever way the party was chosen: in the list with the
// mouse, the keys or the wheel, by a typed code, or left as it was while the
// user passes the boxes with Tab. What the boxes show is held against the
// saved rows (SP.Act1Id, the party line of File2, the bill-wise record),
// for a new bill and for the same bill edited and saved again.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include "counter_fixture.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "printing/print_lookups.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmPayMode.h"
#include "sales/counter_modes.h"
#include "support/box_recorder.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace {

using namespace counter_testing;
using sales::counter::frmPayMode;
using sales::counter::FrmSalCounterTP;
using testing_support::ChooseBy;

enum class Way { Mouse, Keys, Wheel, Code };

const char* nameOf(Way way) {
    switch (way) {
        case Way::Mouse:
            return "mouse";
        case Way::Keys:
            return "keys";
        case Way::Wheel:
            return "wheel";
        case Way::Code:
            return "code";
    }
    return "";
}

class CounterPartyTable : public OneCounterWindow {
  protected:
    void SetUp() override {
        OneCounterWindow::SetUp();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        soap = companies.addProduct(newId, "Soap", "S1");
        ramesh = companies.addAccount(newId, "Ramesh Traders", 4);
        ravi = companies.addAccount(newId, "Ravi Stores", 4);
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO ActLimit (ActLimitId, NewId, ActLimitDr, ActLimitDays, "
                             "ActId) VALUES (1, ?, 20000, 30, ?), (2, ?, 20000, 20, ?)",
                             {newId, ramesh, newId, ravi}));
        ASSERT_TRUE(db::exec(db::cnCnt,
                             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, "
                             "ActId) VALUES (30, ?, 'RS1', 'Ravi', '', 'Stores', ?), (31, ?, "
                             "'BN', 'Branch', '', 'North', 0), (32, ?, 'BS', 'Branch', '', "
                             "'South', 0)",
                             {newId, ravi, newId, newId}));
        account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
            dialog.ChZero->setChecked(true);
            dialog.CmdSaveClose->click();
        });
        // F12 saves and prints: the challan has the text format the other
        // kinds have in the template, and the printer takes every bill.
        ASSERT_TRUE(db::exec(db::cnSet,
                             "INSERT INTO PrnFrmt (PrnFrmtId, NewId, OldId, DocId, FrmtName) "
                             "VALUES ((SELECT coalesce(max(PrnFrmtId), 0) + 1 FROM PrnFrmt), ?, "
                             "2, 10, '1')",
                             {newId}));
        printing::SetPrinterListSource({});
        platform::setPrinterHandOver([this](const platform::PrinterHandOver&) {
            ++printed;
            return platform::HandOverResult{};
        });
    }
    void TearDown() override {
        platform::setPrinterHandOver({});
        frmPayMode::setResponder({});
        account_masters::FrmBilAdjDoc::setResponder({});
        OneCounterWindow::TearDown();
    }

    FrmSalCounterTP& openKind(int docId) {
        FrmSalCounterTP& w = open(sales::DecideOfDocId(docId));
        QApplication::setActiveWindow(&w);
        EXPECT_EQ(w.intCurDocId(), docId);
        return w;
    }

    // The list's entry of that value chosen as the user does.
    static void choose(QComboBox* list, qint32 value, Way way) {
        const int row = list->findData(value);
        ASSERT_GE(row, 0);
        if (way == Way::Wheel) {
            list->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            list->hidePopup();
            for (int steps = list->count(); steps > 0 && list->currentIndex() != row; --steps) {
                const QPoint delta(0, list->currentIndex() < row ? -120 : 120);
                const QPointF at(list->rect().center());
                QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(list, &wheel);
                QCoreApplication::processEvents();
            }
            return;
        }
        testing_support::ChooseInList(list, row,
                                      way == Way::Mouse ? ChooseBy::Mouse : ChooseBy::Keys);
    }

    // A code typed into the code box and Enter pressed.
    static void typeCode(FrmSalCounterTP& w, const QString& code) {
        w.TxtParty->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        w.TxtParty->selectAll();
        testing_support::TypeAtScannerSpeed(code);
        testing_support::PressKey(Qt::Key_Return);
    }

    // Tab pressed from the box through the header, as a user passes boxes
    // without changing them, until the line grid or the bar code is reached;
    // the boxes passed.
    static QList<QWidget*> tabThroughHeader(FrmSalCounterTP& w, QWidget* from) {
        from->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QList<QWidget*> passed{from};
        for (int presses = 0; presses < 30; ++presses) {
            // A list that dropped open as it took the focus is closed
            // without a choice, as Tab does on a desktop.
            if (QApplication::activePopupWidget()) testing_support::PressKey(Qt::Key_Escape);
            testing_support::PressKey(Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (focus == w.txtBarCode || focus == w.Fg || (focus && focus->parent() == w.Fg)) break;
            passed << focus;
        }
        return passed;
    }

    void putLine(FrmSalCounterTP& w, const QString& amount) { putProductLine(w, soap, amount); }

    qint32 savedBill() { return scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt(); }
    QVariant spValue(qint32 spId, const QString& column) {
        return scalar(db::cnYear, "SELECT " + column + " FROM SP WHERE SPId = ?", {spId});
    }
    // The account of the bill's party line ("14"), 0 without one.
    qint32 partyLineAccount(qint32 spId) {
        return scalar(db::cnYear,
                      "SELECT coalesce(max(File2.ActId), 0) FROM File2 JOIN SP ON SP.File1Id = "
                      "File2.File1Id WHERE SP.SPId = ? AND File2.ChqNo = '14'",
                      {spId})
            .toInt();
    }
    // The account and due date of the bill's bill-wise record; empty without one.
    QString billWise(qint32 spId) {
        return scalar(db::cnYear,
                      "SELECT AgA1.ActId || ' ' || AgA1.DueDate FROM AgA1 JOIN SP ON SP.DocId = "
                      "AgA1.DocId AND SP.DocNo = AgA1.DocNo WHERE SP.SPId = ?",
                      {spId})
            .toString();
    }
    static QString due(const QDate& date) { return date.toString("yyyy-MM-dd"); }

    // The bill put under Edit as the user does: shown, then Edit.
    void edit(FrmSalCounterTP& w, qint32 spId) {
        w.DispDoc(spId);
        w.CmdEdit->click();
        QCoreApplication::processEvents();
    }

    qint32 soap = 0, ramesh = 0, ravi = 0;
    int printed = 0;
    const QDate billDate{2024, 6, 15};
    testing_support::BoxRecorder boxes;
};

// The kinds with the Account box: the account chosen in the list, or given
// by a typed customer code, stays the bill's while the user passes every
// header box; typed due days stay; editing and saving again changes none
// of it. A code that finds the walk-in leaves the account alone.
TEST_F(CounterPartyTable, TheAccountBoxIsWhatTheBillPostsTo) {
    struct Case {
        int docId;
        Way way;
        bool walkInCodeAfter;  // "WI" typed into the code box after the choice
    };
    const std::vector<Case> cases = {
        {141, Way::Mouse, false}, {141, Way::Keys, false}, {141, Way::Wheel, false},
        {141, Way::Code, false},  {141, Way::Mouse, true}, {142, Way::Mouse, false},
        {142, Way::Keys, false},  {142, Way::Code, false}, {142, Way::Keys, true},
        {10, Way::Mouse, false},  {10, Way::Wheel, false}, {10, Way::Code, false},
        {10, Way::Keys, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2%3")
                         .arg(c.docId)
                         .arg(nameOf(c.way))
                         .arg(c.walkInCodeAfter ? " then WI" : "")
                         .toStdString());
        const qint32 party = c.way == Way::Code ? ravi : ramesh;
        FrmSalCounterTP& w = openKind(c.docId);
        EXPECT_EQ(w.TxtParty->text(), "WI");
        if (c.way == Way::Code)
            typeCode(w, "rs1");
        else
            choose(w.cmbAct, party, c.way);
        if (c.walkInCodeAfter) typeCode(w, "WI");
        EXPECT_EQ(w.txtDueDays->text(), party == ravi ? "20" : "30");
        w.txtDueDays->setText("45");
        EXPECT_TRUE(tabThroughHeader(w, w.cmbAct).contains(w.TxtParty));
        EXPECT_EQ(w.cmbAct->currentData().toInt(), party);
        EXPECT_EQ(w.txtDueDays->text(), "45");

        putLine(w, "300.00");
        w.CmdSave->click();
        const qint32 bill = savedBill();
        ASSERT_GT(bill, 0);
        EXPECT_EQ(spValue(bill, "Act1Id").toInt(), party);
        EXPECT_EQ(spValue(bill, "DueDays").toString(), "45");
        const bool posts = c.docId != 10;
        if (posts) {
            EXPECT_EQ(partyLineAccount(bill), party);
            EXPECT_EQ(billWise(bill), QString("%1 %2").arg(party).arg(due(billDate.addDays(45))));
        }

        // Edited: every header box passed again, then saved.
        edit(w, bill);
        EXPECT_EQ(w.cmbAct->currentData().toInt(), party);
        EXPECT_TRUE(tabThroughHeader(w, w.cmbAct).contains(w.TxtParty));
        EXPECT_EQ(w.cmbAct->currentData().toInt(), party);
        EXPECT_EQ(w.txtDueDays->text(), "45");
        w.CmdSave->click();
        EXPECT_EQ(spValue(bill, "Act1Id").toInt(), party);
        EXPECT_EQ(spValue(bill, "DueDays").toString(), "45");
        if (posts) {
            EXPECT_EQ(partyLineAccount(bill), party);
            EXPECT_EQ(billWise(bill), QString("%1 %2").arg(party).arg(due(billDate.addDays(45))));
        }
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        boxes.clear();
    }
}

// The cash bill: a customer chosen in the list (mouse, keys, wheel) or by
// his code owes his credit on his own account, shown in lblAct; edited and
// saved again after the boxes are passed, it stays his.
TEST_F(CounterPartyTable, ACashBillsCreditIsOnTheCustomerShown) {
    for (const Way way : {Way::Mouse, Way::Keys, Way::Wheel, Way::Code}) {
        SCOPED_TRACE(nameOf(way));
        FrmSalCounterTP& w = openKind(135);
        if (way == Way::Code)
            typeCode(w, "rs1");
        else
            choose(w.CmbParty, 30, way);
        EXPECT_EQ(w.TxtParty->text().toUpper(), "RS1");
        EXPECT_TRUE(w.lblAct->text().startsWith("Ravi Stores")) << w.lblAct->text().toStdString();
        EXPECT_TRUE(tabThroughHeader(w, w.CmbParty).contains(w.TxtParty));
        putLine(w, "120.00");
        w.optCredit->click();
        qint32 offered = -1;
        frmPayMode::setResponder([&offered](frmPayMode& d) {
            offered = d.cmbAct->currentData().toInt();
            d.cmdSave->click();
        });
        w.CmdSave->click();
        EXPECT_EQ(offered, ravi);
        const qint32 bill = savedBill();
        EXPECT_EQ(spValue(bill, "Act1Id").toInt(), ravi);
        EXPECT_EQ(spValue(bill, "CNTId").toInt(), 30);
        EXPECT_EQ(partyLineAccount(bill), ravi);
        EXPECT_EQ(billWise(bill), QString("%1 %2").arg(ravi).arg(due(billDate)));

        edit(w, bill);
        EXPECT_TRUE(tabThroughHeader(w, w.CmbParty).contains(w.TxtParty));
        w.CmdSave->click();
        EXPECT_EQ(offered, ravi);
        EXPECT_EQ(spValue(bill, "Act1Id").toInt(), ravi);
        EXPECT_EQ(partyLineAccount(bill), ravi);
        EXPECT_EQ(billWise(bill), QString("%1 %2").arg(ravi).arg(due(billDate)));
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        boxes.clear();
        ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM AgA1"));
    }
}

// A walk-in's balance put on the account chosen in the payment dialog stays
// there when the bill is edited and "Walk In" is taken again in the list
// or the code box is passed: the dialog offers it again.
TEST_F(CounterPartyTable, TheWalkInsPaymentAccountSurvivesAnEdit) {
    for (const Way way : {Way::Keys, Way::Mouse, Way::Code}) {
        SCOPED_TRACE(nameOf(way));
        FrmSalCounterTP& w = openKind(135);
        putLine(w, "120.00");
        w.optCredit->click();
        frmPayMode::setResponder([this](frmPayMode& d) {
            d.cmbAct->setCurrentIndex(d.cmbAct->findData(ramesh));
            d.cmdSave->click();
        });
        w.CmdSave->click();
        const qint32 bill = savedBill();
        ASSERT_EQ(partyLineAccount(bill), ramesh);

        edit(w, bill);
        if (way == Way::Code)
            tabThroughHeader(w, w.TxtParty);
        else
            choose(w.CmbParty, 9, way);
        qint32 offered = -1;
        frmPayMode::setResponder([&offered](frmPayMode& d) {
            offered = d.cmbAct->currentData().toInt();
            d.cmdSave->click();
        });
        w.CmdSave->click();
        EXPECT_EQ(offered, ramesh);
        EXPECT_EQ(spValue(bill, "Act1Id").toInt(), ramesh);
        EXPECT_EQ(partyLineAccount(bill), ramesh);
        EXPECT_EQ(billWise(bill).section(' ', 0, 0).toInt(), ramesh);
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        boxes.clear();
    }
}

// A walk-in paying by cheque has one result whether he was left as the new
// bill shows him or taken again in the list: the cheque stands on his own
// account.
TEST_F(CounterPartyTable, AWalkInsChequeStandsOnHisOwnAccount) {
    for (const bool chosenAgain : {false, true}) {
        SCOPED_TRACE(chosenAgain ? "chosen again" : "as shown");
        FrmSalCounterTP& w = openKind(135);
        if (chosenAgain) choose(w.CmbParty, 9, Way::Keys);
        putLine(w, "120.00");
        frmPayMode::setResponder([](frmPayMode& d) {
            d.txtCheque->setText("120.00");
            d.txtChNo->setText("445566");
            d.cmbBank->setEditText("State Bank");
            d.txtCash->setText("0.00");
            d.cmdSave->click();
        });
        w.CmdSave->click();
        const qint32 bill = savedBill();
        ASSERT_GT(bill, 0) << (boxes.boxes().isEmpty() ? "" : boxes.last().prompt.toStdString());
        EXPECT_EQ(partyLineAccount(bill), 1);
        boxes.clear();
        ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM SP"));
    }
}

// A customer who already owes more than his limit and pays this bill in
// full is not asked about his limit, nor refused, whatever the company's
// option; one who leaves part of it on account is.
TEST_F(CounterPartyTable, OnlyABillLeftOnAccountMeetsTheCreditLimit) {
    ASSERT_TRUE(db::exec(db::cnMst, "UPDATE ActLimit SET ActLimitDr = 0 WHERE ActId = ?", {ravi}));
    ASSERT_TRUE(db::exec(db::cnYear,
                         "INSERT INTO File1 (File1Id, NewId, OldId, SttsId, DocDate, DocId, GrpId, "
                         "ActId, ActEffect, DocAmt) VALUES (900, ?, ?, '1', '2024-06-01', '1', 4, "
                         "?, '1', 500)",
                         {newId, oldId, ravi}));
    FrmSalCounterTP& w = openKind(135);
    choose(w.CmbParty, 30, Way::Mouse);
    putLine(w, "120.00");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSave->click();
    EXPECT_GT(savedBill(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();

    choose(w.CmbParty, 30, Way::Mouse);
    putLine(w, "80.00");
    w.optCredit->click();
    boxes.answer(platform::vbNo);
    boxes.answer(platform::vbOK);  // no payment taken
    w.CmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.boxes().first().prompt.startsWith("Credit limit of Party is 0"));
}

// A credit part never stands on the cash or a bank account: the save names
// where to choose the party's account and saves nothing.
TEST_F(CounterPartyTable, ACreditPartOnTheCashAccountIsRefused) {
    const qint32 cash = 1;
    FrmSalCounterTP& w = openKind(141);
    w.cmbAct->addItem("Cash", cash);  // as an old list or a hand-made entry would offer it
    choose(w.cmbAct, cash, Way::Keys);
    putLine(w, "300.00");
    boxes.answer(platform::vbOK);
    w.CmdSave->click();
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_TRUE(boxes.last().prompt.contains("Please select the party's account."));
    EXPECT_TRUE(boxes.last().prompt.contains("Account box"));
    EXPECT_EQ(savedBill(), 0);
}

// A transfer's branch without an account gets one when chosen, and only
// one however the list is passed (chosen and left with Tab, arrows over the
// closed list, chosen again); it keeps it for the next bill.
TEST_F(CounterPartyTable, ABranchChosenOnceMakesOneAccount) {
    auto accountsOf = [this](const QString& name) {
        return scalar(db::cnMst, "SELECT count(*) FROM ActMst WHERE ActName = ?", {name}).toInt();
    };
    FrmSalCounterTP& w = openKind(196);
    choose(w.CmbParty, 31, Way::Mouse);
    testing_support::PressKey(Qt::Key_Tab);
    EXPECT_EQ(accountsOf("Branch North"), 1);

    w.CmbParty->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    w.CmbParty->hidePopup();
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(w.CmbParty, i < 2 ? Qt::Key_Down : Qt::Key_Up);
        QCoreApplication::processEvents();
    }
    choose(w.CmbParty, 31, Way::Keys);
    testing_support::PressKey(Qt::Key_Tab);
    EXPECT_EQ(accountsOf("Branch North"), 1);
    EXPECT_LE(accountsOf("Branch South"), 1);
    const qint32 linked = scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 31").toInt();
    EXPECT_EQ(scalar(db::cnMst, "SELECT ActName FROM ActMst WHERE ActId = ?", {linked}).toString(),
              "Branch North");
}

// A walk-in's return, his code typed, is a cash refund on his own account,
// saved again as it is under Edit; a walk-in's challan names no account.
TEST_F(CounterPartyTable, AWalkInsReturnIsACashRefundOnHisOwnAccount) {
    const qint32 cash = 1;
    FrmSalCounterTP& w = openKind(142);
    typeCode(w, "WI");
    putLine(w, "120.00");
    w.CmdSave->click();
    const qint32 bill = savedBill();
    ASSERT_GT(bill, 0) << (boxes.boxes().isEmpty() ? "" : boxes.last().prompt.toStdString());
    EXPECT_EQ(spValue(bill, "Act1Id").toInt(), cash);
    EXPECT_EQ(partyLineAccount(bill), cash);

    edit(w, bill);
    EXPECT_EQ(w.cmbAct->currentData().toInt(), cash);
    w.CmdSave->click();
    EXPECT_EQ(spValue(bill, "Act1Id").toInt(), cash);
    EXPECT_EQ(partyLineAccount(bill), cash);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();

    FrmSalCounterTP& challan = openKind(10);
    typeCode(challan, "WI");
    EXPECT_LE(challan.cmbAct->currentData().toInt(), 0);
    putLine(challan, "120.00");
    challan.CmdSave->click();
    const qint32 saved = savedBill();
    ASSERT_NE(saved, bill);
    EXPECT_EQ(spValue(saved, "Act1Id").toInt(), 0);
}

// The customer code passed with Tab as it was accepted (a new bill's
// walk-in, a customer's code, a shown bill under Edit) passes the name list
// and the salesman list over, as an accepted code typed does; an emptied
// code box leaves both to the user.
TEST_F(CounterPartyTable, TabFromAnAcceptedCodePassesTheNameAndSalesmanLists) {
    ASSERT_GT(companies.addAccount(newId, "Mohan Lal", 23), 0);
    auto tabFromCode = [](FrmSalCounterTP& w) {
        w.TxtParty->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        testing_support::PressKey(Qt::Key_Tab);
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    };
    FrmSalCounterTP& w = openKind(135);
    for (const char* step : {"new bill", "code typed", "shown under Edit"}) {
        SCOPED_TRACE(step);
        if (QString(step) == "code typed") typeCode(w, "rs1");
        if (QString(step) == "shown under Edit") {
            putLine(w, "120.00");
            frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
            w.CmdSave->click();
            edit(w, savedBill());
        }
        QWidget* focus = tabFromCode(w);
        EXPECT_NE(focus, w.cmbSalMan);
        EXPECT_NE(focus, w.CmbParty);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(w.CmbParty->focusPolicy(), Qt::ClickFocus);
    }
    w.TxtParty->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    w.TxtParty->selectAll();
    testing_support::PressKey(Qt::Key_Delete);
    testing_support::PressKey(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.CmbParty->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
}

// A walk-in's bill left on credit is refused for the cash account at once:
// no credit-limit question comes first, whose answer could change nothing.
TEST_F(CounterPartyTable, AWalkInsCreditIsRefusedWithoutALimitQuestion) {
    FrmSalCounterTP& w = openKind(135);
    putLine(w, "120.00");
    frmPayMode::setResponder([](frmPayMode& d) {
        d.txtBalance->setText("20");
        ASSERT_TRUE(d.txtBalance_Validate());
        d.cmdSave->click();
    });
    boxes.answer(platform::vbOK);
    w.CmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("The bill leaves 20.00 on credit to Cash"))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(savedBill(), 0);
}

// A cash bill left on credit to a customer who has no account is refused
// for it at once: no credit-limit question comes first, whose answer could
// change nothing.
TEST_F(CounterPartyTable, ACreditToACustomerWithoutAnAccountIsRefusedWithoutALimitQuestion) {
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) "
                         "VALUES (34, ?, 'NL1', 'Nand', '', 'Lal', 0)",
                         {newId}));
    FrmSalCounterTP& w = openKind(135);
    choose(w.CmbParty, 34, Way::Mouse);
    putLine(w, "120.00");
    w.optCredit->click();
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    boxes.answer(platform::vbOK);
    w.CmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 1) << boxes.boxes().first().prompt.toStdString();
    EXPECT_TRUE(boxes.last().prompt.startsWith("The bill posts 120.00 to no account"))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(savedBill(), 0);
}

// Every kind, new and edited, holds the party shown equal to the rows saved,
// whichever way the party was chosen (the list by mouse, keys or wheel, a
// typed code, a typed name, or the boxes passed unchanged with Tab) and
// whichever way the bill is saved while the focus is still where the choice
// left it (the button, F11, F12, Alt+S).
TEST_F(CounterPartyTable, ThePartyShownIsThePartySavedWhateverTheSaveKey) {
    enum class Save { Button, F11, F12, AltS };
    enum class Choice { Mouse, Keys, Wheel, Code, Name, NameEnter, Passed };
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) "
                         "VALUES (33, ?, 'RM1', 'Ramesh', '', 'Traders', ?)",
                         {newId, ramesh}));
    const auto choiceName = [](Choice c) {
        const char* names[] = {"mouse", "keys",           "wheel", "code",
                               "name",  "name and Enter", "passed"};
        return names[static_cast<int>(c)];
    };
    const auto saveName = [](Save s) {
        const char* names[] = {"button", "F11", "F12", "Alt+S"};
        return names[static_cast<int>(s)];
    };
    // The party taken: a customer on the cash bill, an account on the
    // others; the customer's code and name for the typed ways.
    struct Party {
        qint32 cntId, actId;
        const char* code;
        const char* name;
    };
    const Party first{30, ravi, "rs1", "ravistores"};
    const Party second{33, ramesh, "rm1", "rameshtraders"};
    auto take = [this](FrmSalCounterTP& w, const Party& p, Choice c) {
        const bool cashBill = w.intCurDocId() == 135;
        switch (c) {
            case Choice::Code:
                typeCode(w, p.code);
                break;
            case Choice::Name:
            case Choice::NameEnter:
                w.CmbParty->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                w.CmbParty->hidePopup();
                w.CmbParty->lineEdit()->selectAll();
                testing_support::TypeAtScannerSpeed(p.name);
                if (c == Choice::NameEnter) testing_support::PressKey(Qt::Key_Return);
                break;
            case Choice::Passed:
                tabThroughHeader(w, cashBill ? static_cast<QWidget*>(w.CmbParty) : w.cmbAct);
                break;
            default:
                choose(cashBill ? w.CmbParty : w.cmbAct, cashBill ? p.cntId : p.actId,
                       c == Choice::Mouse  ? Way::Mouse
                       : c == Choice::Keys ? Way::Keys
                                           : Way::Wheel);
        }
    };
    auto save = [this](FrmSalCounterTP& w, Save s) {
        QWidget* focus = QApplication::focusWidget();
        const int printedBefore = printed;
        if (s == Save::Button) {
            w.CmdSave->click();
        } else if (s == Save::F11 || s == Save::F12) {
            QTest::keyClick(focus ? focus : &w, s == Save::F11 ? Qt::Key_F11 : Qt::Key_F12);
            if (s == Save::F12) EXPECT_EQ(printed, printedBefore + 1);
        } else {
            QTest::keyClick(focus ? focus : &w, Qt::Key_S, Qt::AltModifier);
            QTest::qWait(150);  // the mnemonic clicks the button as a short animation
        }
        QCoreApplication::processEvents();
    };
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    struct Kind {
        int docId;
        QList<Choice> choices;
    };
    const Kind kinds[] = {
        {135,
         {Choice::Mouse, Choice::Keys, Choice::Wheel, Choice::Code, Choice::Name,
          Choice::NameEnter}},
        {141, {Choice::Mouse, Choice::Keys, Choice::Wheel, Choice::Code}},
        {142, {Choice::Mouse, Choice::Keys, Choice::Code}},
        {10, {Choice::Mouse, Choice::Wheel, Choice::Code}},
    };
    int saveWay = 0;
    for (const Kind& kind : kinds) {
        for (const Choice choice : kind.choices) {
            const Save how = static_cast<Save>(saveWay++ % 4);
            SCOPED_TRACE(QString("%1 %2 %3")
                             .arg(kind.docId)
                             .arg(choiceName(choice), saveName(how))
                             .toStdString());
            const bool cashBill = kind.docId == 135;
            const bool posts = kind.docId != 10;
            FrmSalCounterTP& w = openKind(kind.docId);
            take(w, first, choice);
            putLine(w, "120.00");
            if (cashBill) w.optCredit->click();
            save(w, how);
            const qint32 bill = savedBill();
            ASSERT_GT(bill, 0) << (boxes.boxes().isEmpty() ? ""
                                                           : boxes.last().prompt.toStdString());
            auto expectSaved = [&](const Party& p, const char* step) {
                SCOPED_TRACE(step);
                EXPECT_EQ(spValue(bill, "Act1Id").toInt(), p.actId);
                if (cashBill) EXPECT_EQ(spValue(bill, "CNTId").toInt(), p.cntId);
                if (!posts) return;
                EXPECT_EQ(partyLineAccount(bill), p.actId);
                EXPECT_EQ(billWise(bill).section(' ', 0, 0).toInt(), p.actId);
            };
            expectSaved(first, "new");
            // Edited: the other party taken the same way, then every box
            // passed unchanged; saved the same way each time.
            edit(w, bill);
            take(w, second, choice);
            save(w, how);
            expectSaved(second, "edited");
            FrmSalCounterTP& again = openKind(kind.docId);
            edit(again, bill);
            take(again, second, Choice::Passed);
            save(again, how);
            expectSaved(second, "edited again, boxes passed");
            EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
            boxes.clear();
            ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM SP"));
            ASSERT_TRUE(db::exec(db::cnYear, "DELETE FROM AgA1"));
        }
    }
}

}  // namespace
