// The customer a point-of-sale bill holds stays its customer while the user
// passes the boxes: a saved bill shown and put under Edit gives its lines
// the customer's rates as his code did, and the name list left showing the
// customer chosen asks nothing, on leaving it nor at the save.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "login/frmEdtDelPass.h"
#include "platform/text_print.h"
#include "platform/ui/tags.h"
#include "pos_fixture.h"
#include "printing/print_lookups.h"
#include "sales/counter/frmPayMode.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace {

using namespace pos_testing;
using sales::counter::frmPayMode;

class PosPartyKept : public PosScreens {
  protected:
    void SetUp() override {
        PosScreens::SetUp();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        soap = companies.addProduct(newId, "Soap", "S1");
        ramAct = companies.addAccount(newId, "Ram K Das", 4);
        ASSERT_TRUE(db::exec(db::cnCnt,
                             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, "
                             "ActId) VALUES (20, ?, 'RK1', 'Ram', 'K', 'Das', ?)",
                             {newId, ramAct}));
        // The general rate 100, the customer's own 80.
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, ActId, "
                             "RateDate, SalRate) VALUES (1, ?, ?, '1', 0, '2024-04-01', 100), (2, "
                             "?, ?, '2', ?, '2024-04-01', 80)",
                             {newId, soap, newId, soap, ramAct}));
        login::frmEdtDelPass::setResponder(
            [](login::frmEdtDelPass& prompt) { prompt.cmdOK->click(); });
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
        // F12 saves and prints: the printer takes every bill.
        printing::SetPrinterListSource({});
        platform::setPrinterHandOver([this](const platform::PrinterHandOver&) {
            ++printed;
            return platform::HandOverResult{};
        });
    }
    void TearDown() override {
        platform::setPrinterHandOver({});
        login::frmEdtDelPass::setResponder({});
        frmPayMode::setResponder({});
        PosScreens::TearDown();
    }
    // The customer's code typed and Enter pressed.
    static void typeCode(PosScreen& w, const QString& code) {
        typeIn(w.TxtParty, code);
        QTest::keyClick(w.TxtParty, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The product named on the grid's last row; its rate.
    QString rateOfNamed(PosScreen& w) {
        const int row = w.Fg->Rows() - 1;
        w.Fg->setRow(row);
        w.FillLineFromPrd(soap);
        return w.Fg->TextMatrix(row, col(w, sales::colRate));
    }
    qint32 savedBill() { return scalar(db::cnYear, "SELECT max(SPId) FROM SP").toInt(); }

    qint32 soap = 0, ramAct = 0;
    int printed = 0;
};

// A new bill of the customer takes his rate; saved, shown again and put
// under Edit, the code box passed with Tab, the next product named takes it
// too.
TEST_F(PosPartyKept, AShownBillUnderEditKeepsTheCustomersRates) {
    FrmVXPOS& w = pos(1);
    typeCode(w, "RK1");
    EXPECT_EQ(rateOfNamed(w), "80.00");
    w.CmdSave->click();
    const qint32 bill = savedBill();
    ASSERT_GT(bill, 0) << (boxes.boxes().isEmpty() ? "" : boxes.last().prompt.toStdString());
    ASSERT_EQ(scalar(db::cnYear, "SELECT CNTId FROM SP WHERE SPId = ?", {bill}).toInt(), 20);

    FrmVXPOS& shown = pos(1);
    shown.TxtDocPrefix->setText(
        scalar(db::cnYear, "SELECT DocPref FROM SP WHERE SPId = ?", {bill}).toString());
    shown.TxtDocNo->setText(
        scalar(db::cnYear, "SELECT DocNo FROM SP WHERE SPId = ?", {bill}).toString());
    shown.TxtDocNo_Validate();
    ASSERT_EQ(shown.lngTrnId, bill);
    shown.CmdEdit->click();
    ASSERT_TRUE(shown.blnEdit);
    shown.TxtParty->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(shown.TxtParty, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::Tag(shown.TxtParty), "20");
    EXPECT_EQ(rateOfNamed(shown), "80.00");
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
}

// A customer chosen in the list with the mouse gives the lines named next
// his rates as his code does: the customer's own, and the walk-in's the
// general one.
TEST_F(PosPartyKept, ACustomerChosenInTheListGivesTheNextLinesHisRates) {
    FrmVXPOS& chosen = pos(1);
    QApplication::setActiveWindow(&chosen);
    testing_support::ChooseInList(chosen.CmbParty, chosen.CmbParty->findData(20),
                                  testing_support::ChooseBy::Mouse);
    EXPECT_EQ(platform::Tag(chosen.TxtParty), "20");
    EXPECT_EQ(rateOfNamed(chosen), "80.00");

    FrmVXPOS& w = pos(1);
    QApplication::setActiveWindow(&w);
    typeCode(w, "RK1");
    EXPECT_EQ(rateOfNamed(w), "80.00");
    testing_support::ChooseInList(w.CmbParty, w.CmbParty->findData(9),
                                  testing_support::ChooseBy::Mouse);
    EXPECT_EQ(platform::Tag(w.TxtParty), "9");
    EXPECT_EQ(rateOfNamed(w), "100.00");
}

// The customer taken by his code puts his name in the list; the list
// entered and left with Enter or for the grid, and the bill saved, ask
// nothing and keep him.
TEST_F(PosPartyKept, TheNameListShowingTheChosenCustomerAsksNothing) {
    FrmVXPOS& w = pos(1);
    QApplication::setActiveWindow(&w);
    typeCode(w, "RK1");
    ASSERT_EQ(platform::Tag(w.TxtParty), "20");
    const auto enterList = [&w] {
        w.CmbParty->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        w.CmbParty->hidePopup();
    };
    enterList();
    QTest::keyClick(w.CmbParty, Qt::Key_Return);
    QCoreApplication::processEvents();
    enterList();
    w.Fg->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(rateOfNamed(w), "80.00");
    enterList();
    w.CmdSave->click();
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
    const qint32 bill = savedBill();
    ASSERT_GT(bill, 0);
    EXPECT_EQ(scalar(db::cnYear, "SELECT CNTId FROM SP WHERE SPId = ?", {bill}).toInt(), 20);
}

// The point-of-sale bill, new and edited, saves the customer it shows,
// whichever way he was taken (the list by mouse or keys, his code, his name
// typed, left with Enter or not) and whichever way it is saved while the
// focus is still where the choice left it (the button, F11, F12, Alt+S).
TEST_F(PosPartyKept, TheCustomerShownIsTheCustomerSavedWhateverTheWayAndKey) {
    enum class Choice { Mouse, Keys, Code, Name, NameEnter };
    enum class Save { Button, F11, F12, AltS };
    const qint32 shyamAct = companies.addAccount(newId, "Shyam Lal", 4);
    ASSERT_TRUE(db::exec(db::cnCnt,
                         "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, ActId) "
                         "VALUES (21, ?, 'SL1', 'Shyam', '', 'Lal', ?)",
                         {newId, shyamAct}));
    struct Customer {
        qint32 cntId;
        const char* code;
        const char* name;
    };
    const Customer ram{20, "RK1", "ramkdas"}, shyam{21, "SL1", "shyamlal"};
    auto take = [](FrmVXPOS& w, const Customer& c, Choice how) {
        if (how == Choice::Code) {
            typeCode(w, c.code);
            return;
        }
        if (how == Choice::Mouse || how == Choice::Keys) {
            testing_support::ChooseInList(w.CmbParty, w.CmbParty->findData(c.cntId),
                                          how == Choice::Mouse ? testing_support::ChooseBy::Mouse
                                                               : testing_support::ChooseBy::Keys);
            return;
        }
        w.CmbParty->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        w.CmbParty->hidePopup();
        w.CmbParty->lineEdit()->selectAll();
        QTest::keyClicks(w.CmbParty->lineEdit(), c.name);
        if (how == Choice::NameEnter) QTest::keyClick(w.CmbParty->lineEdit(), Qt::Key_Return);
    };
    auto save = [this](FrmVXPOS& w, Save how) {
        QWidget* focus = QApplication::focusWidget();
        const int printedBefore = printed;
        if (how == Save::Button) {
            w.CmdSave->click();
        } else if (how == Save::F11 || how == Save::F12) {
            QTest::keyClick(focus ? focus : &w, how == Save::F11 ? Qt::Key_F11 : Qt::Key_F12);
            if (how == Save::F12) EXPECT_EQ(printed, printedBefore + 1);
        } else {
            QTest::keyClick(focus ? focus : &w, Qt::Key_S, Qt::AltModifier);
            QTest::qWait(150);  // the mnemonic clicks the button as a short animation
        }
        QCoreApplication::processEvents();
    };
    auto customerOf = [this](qint32 bill) {
        return scalar(db::cnYear, "SELECT CNTId FROM SP WHERE SPId = ?", {bill}).toInt();
    };
    int saveWay = 0;
    for (const Choice how :
         {Choice::Mouse, Choice::Keys, Choice::Code, Choice::Name, Choice::NameEnter}) {
        for (int round = 0; round < 2; ++round) {
            const Save key = static_cast<Save>(saveWay++ % 4);
            SCOPED_TRACE(QString("choice %1, save %2")
                             .arg(static_cast<int>(how))
                             .arg(static_cast<int>(key))
                             .toStdString());
            FrmVXPOS& w = pos(1);
            QApplication::setActiveWindow(&w);
            rateOfNamed(w);
            take(w, ram, how);
            save(w, key);
            const qint32 bill = savedBill();
            ASSERT_GT(bill, 0) << (boxes.boxes().isEmpty() ? ""
                                                           : boxes.last().prompt.toStdString());
            EXPECT_EQ(customerOf(bill), ram.cntId);

            FrmVXPOS& shown = pos(1);
            QApplication::setActiveWindow(&shown);
            shown.TxtDocPrefix->setText(
                scalar(db::cnYear, "SELECT DocPref FROM SP WHERE SPId = ?", {bill}).toString());
            shown.TxtDocNo->setText(
                scalar(db::cnYear, "SELECT DocNo FROM SP WHERE SPId = ?", {bill}).toString());
            shown.TxtDocNo_Validate();
            shown.CmdEdit->click();
            ASSERT_TRUE(shown.blnEdit);
            take(shown, shyam, how);
            save(shown, key);
            EXPECT_EQ(customerOf(bill), shyam.cntId);
            EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
            boxes.clear();
            windows.clear();
        }
    }
}

}  // namespace
