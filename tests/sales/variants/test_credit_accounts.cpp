// Every bill screen that leaves part of a bill on the customer's or the
// party's account, saved for a customer who has no account or a party whose
// account is gone: either the save is refused with a box that says what to
// choose and nothing is written, or the part stands on the customer's own
// account, made for him as the bill is saved. Never is an amount posted to
// no account, nor a credit kept without one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <ostream>
#include <vector>

#include "core/clock.h"
#include "core/company_options.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "retail_save_fixture.h"
#include "sales/bill_document.h"
#include "sales/counter/frmPayMode.h"
#include "sales/trade/TradeDocScreen.h"
#include "sales/variants/common_window/FrmSalCW.h"
#include "sales/variants/frame/PosScreen.h"
#include "sales/variants/mrp/FrmSalMRPPay.h"
#include "sales/variants/mrp/mrp_bill.h"
#include "sales/variants/pos/FrmVXPOS.h"
#include "sales/variants/pos_modes.h"
#include "support/grid_typing.h"
#include "support/typing.h"
#include "support/year_fixture.h"

namespace {

using namespace retail_testing;
using account_masters::FrmBilAdjDoc;
using sales::counter::frmPayMode;
using sales::trade::TradeDocScreen;
using sales::trade::TradeKind;

// What a sound save of the case ends in.
enum class CreditOutcome {
    Refused,             // a box names what to choose; nothing is written
    OnCustomersAccount,  // the credit stands on the customer's own account
};

class CreditAccounts;

struct CreditCase {
    const char* name;
    // Makes a bill with a credit part on the screen and saves it there;
    // gives the contact whose account the credit belongs to (0: none).
    qint32 (CreditAccounts::*saveOnScreen)();
    CreditOutcome outcome;
    const char* box;  // the refusal's text
};

// A failing case is named by its screen.
void PrintTo(const CreditCase& c, std::ostream* os) {
    *os << c.name;
}

class CreditAccounts : public RetailSaveTest, public ::testing::WithParamInterface<CreditCase> {
  protected:
    void SetUp() override {
        RetailSaveTest::SetUp();
        core::SetTodayForTests(QDate(2024, 6, 15));
        core::ctx().strEngnDat = QStringLiteral("FY042003.MDB");
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        contact(30, "RKS", "Ravi", "Kumar", "Shah", 0);
        FrmBilAdjDoc::setResponder([](FrmBilAdjDoc& d) { d.CmdSaveClose->click(); });
    }
    void TearDown() override {
        windows.clear();
        frmPayMode::setResponder({});
        FrmBilAdjDoc::setResponder({});
        FrmBilAdjDoc::Unload();
        core::SetTodayForTests(QDate());
        RetailSaveTest::TearDown();
    }

    template <typename Screen, typename... Args>
    Screen& window(Args... args) {
        auto* w = new Screen(args...);
        windows.emplace_back(w);
        w->show();
        QApplication::setActiveWindow(w);
        return *w;
    }

  public:
    // ---- the cases, each saved on its screen ----

    // The point-of-sale screens: a soap of 90 for the customer, all of it
    // left as the balance in the payment dialog.
    qint32 posScreen(sales::variants::PosScreen& w) {
        const qint32 soap = companies.addProduct(newId, "Soap", "S1");
        w.Fg->setRows(3);
        const auto put = [&w](int lineCol, const QString& text) {
            w.Fg->setTextMatrix(1, sales::variants::PosGridColumn(w.window(), lineCol), text);
        };
        put(sales::colPrdId, QString::number(soap));
        put(sales::colQty, "1");
        put(sales::colMRP, "90.00");
        put(sales::colAmount, "90.00");
        w.LineChanged();
        testing_support::ChooseInList(w.CmbParty, w.CmbParty->findData(30),
                                      testing_support::ChooseBy::Keys);
        EXPECT_TRUE(w.CmbParty_Validate());
        frmPayMode::setResponder([](frmPayMode& d) {
            d.txtBalance->setText("90.00");
            d.txtBalance_Validate();
            d.cmdOk->click();
        });
        boxes.answer(platform::vbYes);  // beyond the customer's credit limit
        w.CmdSave->click();
        return 30;
    }
    qint32 pos() { return posScreen(window<sales::variants::FrmVXPOS>(1)); }
    qint32 commonWindow() { return posScreen(window<sales::variants::FrmSalCW>(1)); }

    // The MRP bill in carry mode: 200 with 150 tendered, 50 carried on.
    qint32 mrp() {
        carryMode();
        auto& w = window<sales::mrp::FrmSalMRPPay>();
        w.CmdNew->click();
        w.CmbParty->setCurrentIndex(w.CmbParty->findText("Ravi Kumar Shah (RKS)"));
        EXPECT_TRUE(w.CmbParty_Validate());
        sales::mrp::MrpLine line;
        line.prdId = companies.addProduct(newId, "Soap", "S1");
        line.name = "Soap";
        line.qty = 1;
        line.price = line.amount = line.total = 200;
        w.Fg->setRowTexts(1, sales::mrp::MrpRowTexts(line, 1));
        w.Fg->setRowTexts(2, sales::mrp::MrpRowTexts({}, 2));
        w.CalcTotals();
        w.CmdPay->click();
        typeInto(w.TxtCardPay, "0");
        typeInto(w.TxtTender, "150");
        w.CmdSave->click();
        return 30;
    }

    // The retail screens: a bill of 100 for the customer whose account is
    // unlinked, or for the party whose account is deleted.
    qint32 retail(RetailKind kind) {
        bill(kind, {100});
        const bool forContact = kind == RetailKind::Counter;
        if (forContact)
            db::exec(db::cnCnt, "Update CNTMst set ActId = 0 where CNTId = 51");
        else
            db::exec(db::cnMst, "Delete from ActMst where ActId = ?", {partyAct});
        boxes.answer(platform::vbOK);
        screen->CmdSave->click();
        return forContact ? 51 : 0;
    }
    qint32 retailCounter() { return retail(RetailKind::Counter); }
    qint32 retailInvoice() { return retail(RetailKind::CreditInvoice); }
    qint32 retailReturn() { return retail(RetailKind::Return); }

    // The trade screens: a document of 100 for the party typed by its code,
    // whose account is deleted before the save.
    qint32 trade(TradeKind kind) {
        addProduct("Pen", 100);
        auto& w = window<TradeDocScreen>(kind);
        boxes.answer(platform::vbYes);  // a new document of the prefix
        w.TxtDocPrefix->setText("A");
        w.CmdNew->click();
        if (kind == TradeKind::Invoice) w.optCredit->click();
        w.TxtParty->setText("G1");
        EXPECT_TRUE(w.TxtParty_Validate());
        testing_support::MakeCurrent(w.Fg, 1, 2);
        QTest::keyClick(w.Fg, Qt::Key_Space);
        w.cmbPrd->setEditText("Pen");
        QTest::keyClick(w.cmbPrd, Qt::Key_Return);
        db::exec(db::cnMst, "Delete from ActMst where ActId = ?", {partyAct});
        boxes.answer(platform::vbOK);
        w.CmdSave->click();
        return 0;
    }
    qint32 tradeInvoice() { return trade(TradeKind::Invoice); }
    qint32 tradeReturn() { return trade(TradeKind::Return); }

  protected:
    // ---- what the year holds ----

    // The accounts the year's postings and bills name, each once.
    std::vector<qint32> accountsNamed() {
        std::vector<qint32> ids;
        QSqlQuery q;
        db::select(db::cnYear,
                   "Select ActId from File1 union Select ActId from File2 union Select Act1Id "
                   "from SP where PayCredit > 0",
                   {}, &q);
        while (q.next()) ids.push_back(q.value(0).toInt());
        return ids;
    }
    bool isAccount(qint32 actId) {
        return actId > 0 &&
               count(db::cnMst, "Select count(*) from ActMst where ActId = ?", {actId}) == 1;
    }
    qint32 accountOf(qint32 cntId) {
        return static_cast<qint32>(
            count(db::cnCnt, "Select ActId from CNTMst where CNTId = ?", {cntId}));
    }

    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // The MRP bill's carry mode (the company's fourteenth option).
    void carryMode() {
        QString text(50, '0');
        text[13] = '1';
        EXPECT_TRUE(core::WriteOptionString(core::OptionString::NewRes1, text));
    }

    testing_support::BoxRecorder boxes;
    std::vector<std::unique_ptr<QWidget>> windows;
};

TEST_P(CreditAccounts, ACreditPartStandsOnARealAccountOrNothingIsSaved) {
    const CreditCase& c = GetParam();
    const qint32 customer = (this->*c.saveOnScreen)();
    for (const qint32 actId : accountsNamed())
        EXPECT_TRUE(isAccount(actId)) << "posted to account " << actId;
    if (c.outcome == CreditOutcome::Refused) {
        ASSERT_FALSE(boxes.boxes().isEmpty());
        EXPECT_EQ(boxes.last().prompt.toStdString(), c.box);
        for (const char* table : {"SP", "File1", "File2", "AgA1"})
            EXPECT_EQ(rows(table), 0) << table;
        return;
    }
    EXPECT_EQ(rows("SP"), 1);
    const qint32 own = accountOf(customer);
    EXPECT_TRUE(isAccount(own));
    EXPECT_EQ(count(db::cnYear, "Select count(*) from File2 where ActId = ?", {own}), 1);
}

constexpr const char* kNoCustomerAccount =
    "The account of this customer is not found.\nPlease define the customer's account in the "
    "customer master.";
constexpr const char* kNoParty = "Please select the party.";

const CreditCase kCreditCases[] = {
    {"PointOfSale", &CreditAccounts::pos, CreditOutcome::OnCustomersAccount, ""},
    {"CommonWindow", &CreditAccounts::commonWindow, CreditOutcome::OnCustomersAccount, ""},
    {"Mrp", &CreditAccounts::mrp, CreditOutcome::OnCustomersAccount, ""},
    {"RetailCounter", &CreditAccounts::retailCounter, CreditOutcome::Refused, kNoCustomerAccount},
    {"RetailCreditInvoice", &CreditAccounts::retailInvoice, CreditOutcome::Refused, kNoParty},
    {"RetailReturn", &CreditAccounts::retailReturn, CreditOutcome::Refused, kNoParty},
    {"TradeInvoice", &CreditAccounts::tradeInvoice, CreditOutcome::Refused, kNoParty},
    {"TradeReturn", &CreditAccounts::tradeReturn, CreditOutcome::Refused, kNoParty},
};

INSTANTIATE_TEST_SUITE_P(EveryScreen, CreditAccounts, ::testing::ValuesIn(kCreditCases),
                         [](const ::testing::TestParamInfo<CreditCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
